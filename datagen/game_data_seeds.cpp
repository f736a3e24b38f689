// Seeds of the game files fuzz target: one valid file of each kind behind its mode byte,
// and the edge cases next to them (counts one past their limits, cut files, bad names).
#include "datagen/game_data_seeds.h"

#include <filesystem>
#include <system_error>

#include "datagen/byte_writer.h"
#include "datagen/trophies.h"

namespace fs = std::filesystem;

namespace {

// Builds game files in memory, spoils copies of some, and writes each to disk behind one byte that
// picks the reader. The builders lay out a record header and then fixed-width fields, so a field
// sits at a known offset where the patch helpers can overwrite it without changing the file's
// length. WriteGameDataFuzzSeeds runs the chain: make the folder, build, patch or cut, prefix the
// mode, write. Its patch offsets are plain numbers and must be worked out again when an earlier
// field changes size.
std::vector<uint8_t> WithMode(uint8_t mode, const std::vector<uint8_t>& file) {
  std::vector<uint8_t> bytes(file.size() + 1);
  bytes[0] = mode;
  for (size_t i = 0; i < file.size(); ++i) bytes[i + 1] = file[i];
  return bytes;
}

// Writes the closing zero too and stops at the end of the buffer, so the length stays the same.
// Old bytes after that zero are kept.
void PutTextAt(std::vector<uint8_t>* bytes, size_t offset, const std::string& text) {
  for (size_t i = 0; i <= text.size() && offset + i < bytes->size(); ++i)
    (*bytes)[offset + i] = i < text.size() ? static_cast<uint8_t>(text[i]) : 0;
}

// Stores the value low byte first. A field that would run past the end is skipped silently, which
// leaves the seed unchanged.
void PutI32At(std::vector<uint8_t>* bytes, size_t offset, int32_t value) {
  if (offset + 4 > bytes->size()) return;
  for (int i = 0; i < 4; ++i) (*bytes)[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// The body holds two items whatever claimed_items says: 2 matches it, while 41 promises more than
// the file carries and is one past the trip file's 40 slots.
std::vector<uint8_t> TackleFile(int32_t claimed_items) {
  BYTE_WRITER out;
  std::vector<uint8_t> header = MakeRecordHeader(3, 4, 0, "Seed Box");
  out.PutBytes(header.data(), header.size());
  out.PutI32(3);
  out.PutI32(12);
  out.PutI32(claimed_items);
  out.PutText("LURE001", 14);
  out.PutI32(0);
  out.PutI32(3);
  out.PutI32(4);
  out.PutText("LURE035", 14);
  out.PutI32(7);
  out.PutI32(12);
  out.PutI32(12);
  return out.Take();
}

std::vector<uint8_t> NotebookFile(int32_t claimed_length) {
  BYTE_WRITER out;
  std::vector<uint8_t> header = MakeRecordHeader(8, 0, 0, "Seed Notes");
  out.PutBytes(header.data(), header.size());
  out.PutI32(claimed_length);
  // 19 characters and the literal's closing zero make 20, so the claimed length counts that zero.
  out.PutBytes("Walleye on the bar.", 20);
  out.PutI32(0);
  out.PutI32(5);
  return out.Take();
}

}  // namespace

std::vector<uint8_t> BuildSampleTripFile() {
  BYTE_WRITER out;
  std::vector<uint8_t> header = MakeRecordHeader(1, 15, 0, "Sample Trip");
  out.PutBytes(header.data(), header.size());
  out.PutText("DEFAULT_", 14);
  out.PutText("DEFAULT ANGLER", 32);
  out.PutI32(0);  // luck
  out.PutI32(0);  // level
  out.PutText("BO-OSTRL", 14);
  out.PutText("BAY OF OSTREL", 32);
  for (int32_t value : {7, 5, 7, 30, 0, 5, 52, 0, 20, 19, 0, 1, 1, 0}) out.PutI32(value);  // date, times, sky...
  for (float value : {12.5f, 14.0f, 6.5f, 7.0f}) out.PutF32(value);
  out.PutI32(5);  // wind direction
  out.PutF32(8.4f);
  out.PutF32(8.45f);
  out.PutI32(0);  // fishing
  out.PutI32(1);  // one fish kept
  for (int32_t value : {4, 62, 19, 6, 41, 0x00030007, 1000000}) out.PutI32(value);
  // Empty fish slots are written too: 20 slots of 7 integers take 560 bytes however many fish are
  // kept, which fixes the later offsets.
  for (int i = 1; i < 20; ++i)
    for (int k = 0; k < 7; ++k) out.PutI32(0);
  for (int32_t value : {3, 0, -1, 0, 0, 0, 0, 0, 0}) out.PutI32(value);  // sort ... tip number
  out.PutText("+", 14);
  out.PutText("- New Tackle Box -", 32);
  for (int i = 0; i < 3; ++i) out.PutI32(0);
  // 40 empty tackle slots of 26 bytes, the size of an item in TackleFile: 14 of text and three
  // integers.
  for (int i = 0; i < 40 * 26; ++i) out.PutU8(0);
  out.PutI32(0);        // lure filter
  out.PutText("", 14);  // no notebook saved yet
  out.PutText("", 32);
  out.PutI32(1);
  for (int i = 0; i < 8192 + 8; ++i) out.PutU8(0);
  for (int i = 0; i < 17; ++i) out.PutI32(0);  // statistics
  out.PutI32(0);                               // nothing to resume
  for (int i = 0; i < 8; ++i) out.PutI32(0);
  out.PutI32(1);  // map zoom
  out.PutI32(7);
  for (int i = 0; i < 7; ++i) out.PutI32(1);
  out.PutF32(0.0f);
  out.PutI32(0);
  return out.Take();
}

bool WriteGameDataFuzzSeeds(const std::string& dir) {
  std::error_code ec;
  const fs::path folder = fs::path(dir) / "game_files";
  fs::create_directories(folder, ec);
  if (ec) return false;

  std::vector<uint8_t> trip = BuildSampleTripFile();
  std::vector<uint8_t> many_fish = trip;
  // The fish count follows the 48-byte header and 188 bytes of fields, hence 236. The table has 20
  // slots, so 21 is one too many.
  PutI32At(&many_fish, 236, 21);
  std::vector<uint8_t> climbing = trip;
  // The notebook name starts at 1938. This path and its closing zero take 8 of its 14 bytes, so
  // the next field is untouched.
  PutTextAt(&climbing, 1938, "..\\..\\X");
  std::vector<uint8_t> cut_trip = trip;
  cut_trip.pop_back();
  std::vector<uint8_t> trophies = BuildTrophyFile();
  std::vector<uint8_t> cut_trophies = trophies;
  cut_trophies.pop_back();
  std::vector<uint8_t> angler = BuildDefaultAngler();
  std::vector<uint8_t> bad_luck = angler;
  PutI32At(&bad_luck, 48, 3);

  const std::pair<const char*, std::vector<uint8_t>> seeds[] = {
      {"trip", WithMode(GAME_FUZZ_TRIP, trip)},
      {"trip_21_fish", WithMode(GAME_FUZZ_TRIP, many_fish)},
      {"trip_climbing_name", WithMode(GAME_FUZZ_TRIP, climbing)},
      {"trip_10335", WithMode(GAME_FUZZ_TRIP, cut_trip)},
      {"tackle_box", WithMode(GAME_FUZZ_TACKLE_BOX, TackleFile(2))},
      {"tackle_box_41", WithMode(GAME_FUZZ_TACKLE_BOX, TackleFile(41))},
      {"notebook", WithMode(GAME_FUZZ_NOTEBOOK, NotebookFile(20))},
      {"notebook_8193", WithMode(GAME_FUZZ_NOTEBOOK, NotebookFile(8193))},
      {"angler", WithMode(GAME_FUZZ_ANGLER, angler)},
      {"angler_luck_3", WithMode(GAME_FUZZ_ANGLER, bad_luck)},
      {"trophies", WithMode(GAME_FUZZ_TROPHIES, trophies)},
      {"trophies_2287", WithMode(GAME_FUZZ_TROPHIES, cut_trophies)},
  };
  // Stops at the first failed write; seeds written before it stay in the folder.
  for (const auto& [name, bytes] : seeds)
    if (!WriteHostFile((folder / name).string(), bytes)) return false;
  return true;
}
