// Seed files for the container and record file fuzz targets.
#include "datagen/fuzz_seeds.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "datagen/byte_writer.h"
#include "datagen/container_writer.h"
#include "datagen/rods.h"
#include "datagen/run_directory.h"

namespace fs = std::filesystem;

namespace {

// The head is taken by value, so appending to it leaves a caller's own vector unchanged.
std::vector<uint8_t> Concat(std::vector<uint8_t> head, const std::vector<uint8_t>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Counts up from `first` and wraps after 255: Bytes(10, 'a') gives the letters a to j.
std::vector<uint8_t> Bytes(size_t size, uint8_t first) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(first + i);
  return bytes;
}

// A container header with any count and no directory behind it.
std::vector<uint8_t> BareHeader(int32_t version, int32_t count) {
  // Follows the 16-byte header layout of CONTAINER_WRITER::Build by hand, since that class writes
  // only version 1 and its true entry count. A change of the layout there has to be repeated here.
  BYTE_WRITER out;
  out.PutBytes("ZOZUV", 6);
  out.PutI32(version);
  out.PutI32(count);
  out.PutI16(0);
  return out.Take();
}

bool WriteContainerSeeds(const fs::path& dir) {
  // Four entries with different extensions, the last without data, so its directory entry has size
  // 0 and an offset equal to the end of the file.
  CONTAINER_WRITER catalogue;
  catalogue.Add("A.ROD", Concat(MakeRecordHeader(5, 0, 0, "Light rod"), Bytes(20, 1)));
  catalogue.Add("LURE001.LUR", MakeRecordHeader(4, 0, 3, "Red spinner"));
  catalogue.Add("X.LUR", MakeRecordHeader(4, 0, 1, "Frog"));
  catalogue.Add("EMPTY.TWT", {});

  CONTAINER_WRITER single;
  single.Add("TEXT.TWT", Bytes(10, 'a'));

  // Never given an entry, so it builds to the bare header with count 0.
  CONTAINER_WRITER none;
  std::vector<uint8_t> cut = catalogue.Build();
  // The four entries' directory ends at 16 + 4 * 22 = 104. Cutting at 43 leaves one whole entry
  // and five bytes of the second name, while the header still counts four.
  cut.resize(16 + 22 + 5);  // the file ends inside the directory

  // These last three are malformed in the header itself: another version number, a count of -1,
  // and 12 bytes where a header needs 16.
  return catalogue.Write((dir / "catalogue.tce").string()) && single.Write((dir / "single.tct").string()) &&
         none.Write((dir / "empty.tcs").string()) && WriteHostFile((dir / "cut.tcs").string(), cut) &&
         WriteHostFile((dir / "version2.tcs").string(), BareHeader(2, 0)) &&
         WriteHostFile((dir / "negative.tcs").string(), BareHeader(1, -1)) &&
         WriteHostFile((dir / "short12.tcs").string(), Bytes(12, 0));
}

bool WriteRecordSeeds(const fs::path& dir) {
  // Each damaged record starts from a well-formed header and changes one thing, so a reader's
  // refusal can be traced to that one change.
  std::vector<uint8_t> bad_sixth = MakeRecordHeader(2, 0, 0, "Joe");
  bad_sixth[5] = '!';
  std::vector<uint8_t> full_description = MakeRecordHeader(2, 0, 0, "");
  // The description occupies bytes 16 to 47, the end of the 48-byte header; filling all 32 leaves
  // a reader no terminator to stop at.
  for (size_t i = 16; i < 48; ++i) full_description[i] = 'D';  // no NUL in the field
  std::vector<uint8_t> short47 = MakeRecordHeader(2, 0, 0, "Short");
  // One byte less than a whole header, the nearest length below the bare 48-byte record written
  // beside it.
  short47.pop_back();
  return WriteHostFile((dir / "angler.ang").string(), Concat(MakeRecordHeader(2, 0, 0, "Joe Angler"), Bytes(64, 7))) &&
         WriteHostFile((dir / "header48.ang").string(), MakeRecordHeader(2, 0, 0, "Bare")) &&
         WriteHostFile((dir / "short47.ang").string(), short47) &&
         WriteHostFile((dir / "badsixth.ang").string(), bad_sixth) &&
         WriteHostFile((dir / "fulldesc.ang").string(), full_description) &&
         WriteHostFile((dir / "trip.tri").string(), Concat(MakeRecordHeader(1, 15, 0, "Big Lake Trip"), Bytes(32, 0)));
}

// A whole rod of the catalogue, and the records the rod model refuses.
bool WriteRodSeeds(const fs::path& dir) {
  // All four files rest on the catalogue's second rod: the first is whole, the second differs in
  // the header's second number, the third lacks the table's last byte and the fourth has no table.
  const std::vector<uint8_t> table = MakeRodBendTable(g_catalogue_rods[1]);
  std::vector<uint8_t> cut = table;
  cut.pop_back();
  return WriteHostFile((dir / "rod002.rod").string(), Concat(MakeRecordHeader(5, 2, 0, "Medium rod"), table)) &&
         WriteHostFile((dir / "version1.rod").string(), Concat(MakeRecordHeader(5, 1, 0, "Old rod"), table)) &&
         WriteHostFile((dir / "short.rod").string(), Concat(MakeRecordHeader(5, 2, 0, "Short rod"), cut)) &&
         WriteHostFile((dir / "header.rod").string(), MakeRecordHeader(5, 2, 0, "Bare rod"));
}

// Names as the record lists hold them: reel, line, rod and lure, one a line.
bool WriteTackleNameSeeds(const fs::path& dir) {
  // The sets run from plain names and the catalogue's end numbers, LURE001 and LURE038, to the
  // unused LURE028, LURE047 beyond the end, missing digits, stray letters, empty lines and an
  // overlong number.
  const std::string seeds[] = {"REE002\nLIN002\nROD002\nLURE001\n", "REE003\nLIN001\nROD003\nLURE038\n",
                               "REE\nLIN9\nROD0x1\nLURE028\n", "\n\n\nLURE\n",
                               "REE0011111111111\nLIN\nROD999\nLURE047\n"};
  int index = 0;
  for (const std::string& seed : seeds) {
    const std::string name = (dir / ("names" + std::to_string(index++) + ".txt")).string();
    if (!WriteHostFile(name, std::vector<uint8_t>(seed.begin(), seed.end()))) return false;
  }
  return true;
}

// What a player types in the trip set-up: the answers byte, a start time, then names.
bool WriteTypingSeeds(const fs::path& dir) {
  // In new.txt the escape stands in a string of its own because a hex escape swallows the hex
  // digits that follow it: written as one literal, the 5 of 5:52 would become part of the number.
  const struct {
    const char* file;
    std::string text;
  } seeds[] = {
      {"new.txt", std::string("\x11") + "5:52 a.m.\nTest Angler"},
      {"clash.txt", std::string("\x01") + "8:19 p.m.\nJoe Smithers\nJoe Smith\nDEFAULT ANGLER"},
      {"refused.txt", std::string("\x00") + "12:00\nJoe-Smith\n" + std::string(40, 'A') + "\n\nJ.S."},
  };
  for (const auto& seed : seeds) {
    if (!WriteHostFile((dir / seed.file).string(), std::vector<uint8_t>(seed.text.begin(), seed.text.end()))) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool WriteFuzzSeeds(const std::string& dir) {
  std::error_code ec;
  fs::path root(dir);
  // One subfolder for each group of seeds; the writers below only put files into them, so they
  // must exist first.
  fs::create_directories(root / "container", ec);
  fs::create_directories(root / "record_file", ec);
  fs::create_directories(root / "rod_record", ec);
  fs::create_directories(root / "tackle_names", ec);
  fs::create_directories(root / "trip_typing", ec);
  fs::create_directories(root / "setup_config", ec);
  if (ec) return false;
  // The setup's reader starts from the configuration the generator writes.
  const std::string config = DefaultConfigurationText();
  if (!WriteHostFile((root / "setup_config" / "generated.cfg").string(),
                     std::vector<uint8_t>(config.begin(), config.end())))
    return false;
  // Each writer gets the subfolder made for it above. The first failure ends the chain, and files
  // written before it stay on disk.
  return WriteContainerSeeds(root / "container") && WriteRecordSeeds(root / "record_file") &&
         WriteRodSeeds(root / "rod_record") && WriteTackleNameSeeds(root / "tackle_names") &&
         WriteTypingSeeds(root / "trip_typing");
}
