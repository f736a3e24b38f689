// Fuzz target of the readers of the user's files: the first byte picks a trip, tackle box,
// notebook, angler or trophy file, the rest is the file; a file that loads is then used the
// way the game uses it (texts, sorting, limits, saving).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data/record_file.h"
#include "data/trip_state.h"
#include "data/trophy_table.h"
#include "datagen/byte_writer.h"
#include "datagen/game_data_seeds.h"
#include "fuzz/fuzz_drive.h"
#include "kits/dos/dos_path.h"
#include "platform/program_state.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFuzzDrive = 25;  // Y:, out of the way of the program's own drives

// The setup lambda runs once, on the first call, and later inputs reuse the same directory. The
// returned reference stays valid because it refers to the static scratch object inside FuzzDrive.
// The loads below name only a base such as "FUZZ", so the subdirectories and the run path must be
// in place before any of them.
const fs::path& FuzzRoot() {
  static const fs::path& root = []() -> const fs::path& {
    const fs::path& dir = FuzzDrive("game", kFuzzDrive);
    for (const char* sub : {"ANGLERS", "EQUIPMT", "NOTEBOOK", "TRIPS", "TEXTFILE"}) fs::create_directories(dir / sub);
    g_program.run_path = "Y:\\";
    return dir;
  }();
  return root;
}

// The row starts zeroed, so fields not set here are zero. snprintf cuts a text that is too long
// for its field and still terminates it.
RECORD_LIST_ENTRY Lure(const char* base, const char* description, int32_t category) {
  RECORD_LIST_ENTRY row{};
  std::snprintf(row.base, sizeof row.base, "%s", base);
  std::snprintf(row.description, sizeof row.description, "%s", description);
  row.type = REC_LURE;
  row.value = category;
  return row;
}

// Static, so the pointer passed to each TRIP_STATE stays valid even if the trip keeps it.
const std::vector<RECORD_LIST_ENTRY>& Lures() {
  static const std::vector<RECORD_LIST_ENTRY> lures = {
      Lure("LURE001", "Shad Crankbait", 0), Lure("LURE035", "Fathead Minnows", 7), Lure("LURE036", "Nightcrawlers", 7)};
  return lures;
}

void UseTrip(TRIP_STATE& trip) {
  for (int32_t order = 0; order < 4; ++order) trip.SortCatches(order);
  // Runs past both ends on purpose: with 3 catches, i goes from -2 to 3, so the formatters also
  // get numbers that match no catch.
  for (int32_t i = -2; i < trip.catch_count + 1; ++i) {
    trip.FormatCatchTitle(i);
    trip.FormatCatchWeight(i);
    trip.FormatCatchTime(i);
  }
  char text[64];
  trip.FormatDateAndStart(text, sizeof text);
  trip.GetSunTimes(nullptr, nullptr, text, sizeof text);
  trip.DaylightState();
  trip.TimeOfDayPeriod();
  trip.SelectedLureNumber();
  trip.FormatTackleItem(0);
  trip.AdvanceClockBy(12000);
  trip.AddLureToBox(1);
  trip.RemoveLureFromBox(0);
  // Saved last, so the clock and tackle changes above are part of the state being saved.
  trip.SaveTrip();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const fs::path& root = FuzzRoot();
  const uint8_t mode = data[0] % GAME_FUZZ_MODES;
  // An input of one byte gives an empty file, which is also a case for the readers.
  std::vector<uint8_t> file(data + 1, data + size);
  const std::vector<RECORD_LIST_ENTRY>& lures = Lures();
  // A new trip for each input keeps one input's state from leaking into the next.
  TRIP_STATE trip(0, nullptr, static_cast<int32_t>(lures.size()), lures.data());
  switch (mode) {
    case GAME_FUZZ_TRIP:
      if (!WriteHostFile((root / "TRIPS" / "FUZZ.TRI").string(), file)) return 0;
      if (trip.LoadTrip("FUZZ")) UseTrip(trip);
      break;
    case GAME_FUZZ_TACKLE_BOX:
      if (!WriteHostFile((root / "EQUIPMT" / "FUZZ.TAC").string(), file)) return 0;
      // LoadTackleBox takes no name, so the base must be set first; the notebook and angler cases
      // do the same.
      std::snprintf(trip.tackle_box.base, sizeof trip.tackle_box.base, "FUZZ");
      if (trip.LoadTackleBox()) {
        // Cycles through 0, 1 and 2, so the 50 calls repeat each number 16 or 17 times and try
        // duplicates as well as a filling box.
        for (int i = 0; i < 50; ++i) trip.AddLureToBox(i % 3);
        for (int i = 0; i < 50; ++i) trip.RemoveLureFromBox(i % 3);
        trip.SaveTackleBox();
      }
      break;
    case GAME_FUZZ_NOTEBOOK:
      if (!WriteHostFile((root / "NOTEBOOK" / "FUZZ.NOT").string(), file)) return 0;
      std::snprintf(trip.notebook.base, sizeof trip.notebook.base, "FUZZ");
      if (trip.LoadNotebook()) {
        trip.ExportNotebookText("FUZZ");
        trip.NotebookChanged(*trip.notebook_copy, true);
      }
      break;
    case GAME_FUZZ_ANGLER:
      if (!WriteHostFile((root / "ANGLERS" / "FUZZ.ANG").string(), file)) return 0;
      std::snprintf(trip.angler.base, sizeof trip.angler.base, "FUZZ");
      if (trip.LoadAngler()) {
        LuckName(trip.GetLuck());
        LevelName(trip.GetLevel());
      }
      break;
    default: {
      // The table is given no file name and is tested right after construction, so the file must
      // be on disk before it is built.
      if (!WriteHostFile((root / "TARNW.TRO").string(), file)) return 0;
      TROPHY_TABLE table;
      if (!table.IsLoaded()) break;
      for (int32_t page = 0; page < TROPHY_PAGES; ++page) {
        const TROPHY_ENTRY* entries = table.PageEntries(page);
        for (int p = 0; p < TROPHY_PLACES; ++p) {
          TROPHY_TABLE::FormatName(entries[p]);
          TROPHY_TABLE::FormatWeight(entries[p]);
          TROPHY_TABLE::FormatDate(entries[p]);
        }
      }
      trip.SetPendingCatch(SPECIES_MUSKIE, 700.0f, 50.0f);
      trip.KeepPendingCatch();
      trip.boots = 4;
      // Asked before UpdateFromTrip, while the table still holds what the file gave it.
      table.PlaceForCatch(trip.live_well[0]);
      table.UpdateFromTrip(trip);
      break;
    }
  }
  return 0;
}
