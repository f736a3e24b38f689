// Tests of the trip files: the exact layout of a saved trip, the round trip, loads that are
// refused whole, the notebook taken from its own file, and saves that fail safely.
#include "data/trip_file.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cmath>

#include "data/field_codec.h"
#include "data/game_clock.h"
#include "data/trip_state.h"
#include "game_data_fixture.h"

namespace {

// Exercises the trip file from both ends: a filled record is saved and its bytes compared at fixed
// offsets, then those bytes, whole or with one part spoiled, are loaded into another record.
// SaveTrip names the file from trip_base. The notebook also has a file of its own, which LoadTrip
// reads in preference to the copy inside the trip. The fixture sets a process-wide clock source
// and some tests set a write limit; both have to be put back after each test.
int32_t g_reading = 0;
int32_t ScriptedReading() { return g_reading; }

class TripFileTest : public GAME_DATA_TEST {
 protected:
  // The clock source is replaced before Fill sets the game time. trip_ was built without a lure
  // list and needs one before Fill can add lures by index.
  void SetUp() override {
    GAME_DATA_TEST::SetUp();
    SetGameClockSource(&ScriptedReading);
    trip_.lures = lures_.data();
    trip_.lure_count = static_cast<int32_t>(lures_.size());
    Fill(&trip_);
  }
  // A failed ASSERT leaves a test at once, perhaps with a write limit still set; clearing it here
  // keeps later saves from failing.
  void TearDown() override {
    SetGameClockSource(nullptr);
    SetFieldWriteLimit(-1);
    GAME_DATA_TEST::TearDown();
  }
  // A trip with something in every part.
  void Fill(TRIP_STATE* trip) {
    std::strcpy(trip->trip_base, "SUNDAY");
    std::strcpy(trip->trip_name, "Sunday Trip");
    std::strcpy(trip->angler.base, "JOE_SMIT");
    std::strcpy(trip->angler.name, "Joe Smith");
    trip->angler.luck = 1;
    trip->angler.level = 2;
    trip->month = 7;
    trip->day = 14;
    trip->temperature = TEMP_MILD;
    trip->sky = SKY_CLOUDY;
    // ComputeDayConditions copies the current clock as the trip start, so the settings on either
    // side of it put 6:10 in the start fields and 9:30:15 in the clock fields.
    trip->SetGameTime(6, 10, 0);
    trip->ComputeDayConditions();
    trip->SetGameTime(9, 30, 15);
    trip->SetPendingCatch(SPECIES_WALLEYE, 80.0f, 22.0f);
    trip->KeepPendingCatch();
    trip->SetPendingCatch(SPECIES_PIKE, 120.0f, 30.0f);
    trip->KeepPendingCatch();
    // Pike at 120 sorts ahead of walleye at 80, though walleye was kept first, so stored order and
    // sorted order differ.
    trip->SortCatches(SORT_WEIGHT);
    trip->boots = 2;
    trip->selected_lure = 3;
    trip->rod = 1;
    trip->reel = 2;
    trip->line = 1;
    trip->tip_category = 3;
    trip->tip_number = 2;
    trip->NewTackleBox();
    std::strcpy(trip->tackle_box.base, "MY_BOX");
    std::strcpy(trip->tackle_box.name, "My Box");
    trip->AddLureToBox(0);
    trip->AddLureToBox(3);
    trip->FilterLuresByCategory(LURE_CAT_LIVE_BAIT);
    trip->NewNotebook();
    std::strcpy(trip->notebook.base, "DIARY");
    std::strcpy(trip->notebook.name, "Diary");
    std::strcpy(trip->notebook.text, "in the trip");
    // The length counts the closing NUL: eleven characters plus one.
    trip->notebook.length = 12;
    int32_t toggles[7] = {1, 0, 1, 0, 1, 1, 0};
    trip->StoreViewState(PLACE_FISHING, 1, 100.5f, -3.25f, 7.0f, 45.0f, 90.0f, 5, 3);
    trip->StoreViewToggles(2, 7, toggles);
    trip->lure_distance = 12.5f;
    trip->strike_checks = 17;
  }
  // The check is an EXPECT because an ASSERT can't be used in a function that returns a value.
  std::vector<uint8_t> SavedFile() {
    EXPECT_EQ(trip_.SaveTrip(), 1);
    return ReadFile("TRIPS/SUNDAY.TRI");
  }

  TRIP_STATE trip_{0, nullptr, 0, nullptr};
};

// A catch takes 28 bytes, so the walleye starts at 240, the pike at 268, and twenty slots end at
// 800, where the sort order stands. Near the end, seven toggles fill 10300 to 10327, which puts
// the lure distance at 10328 and the strike checks at 10332, the last four of 10336 bytes.
TEST_F(TripFileTest, SavedTripHasItsLayout) {
  std::vector<uint8_t> file = SavedFile();
  ASSERT_EQ(file.size(), static_cast<size_t>(TRIP_FILE_SIZE));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data()) + 16), "Sunday Trip");
  EXPECT_EQ(file[6], 1);
  EXPECT_EQ(file[8], 15);
  struct FIELD {
    size_t offset;
    int32_t value;
  } fields[] = {
      {94, 1},     {98, 2},    {148, 14},  {152, 7},   {156, 9},   {160, 30},  {164, 15},    {168, 6},
      {172, 10},   {192, 1},   {196, 1},   {236, 2},   {240, 4},   {244, 80},  {268, 3},     {272, 120},
      {800, 1},    {804, 2},   {808, 3},   {812, 1},   {816, 2},   {820, 1},   {828, 3},     {832, 2},
      {882, 1},    {886, 1},   {890, 2},   {1934, 7},  {1984, 12}, {10236, 2}, {10248, 120}, {10252, 200},
      {10256, 40}, {10260, 1}, {10284, 5}, {10288, 3}, {10292, 2}, {10296, 7}, {10300, 1},   {10332, 17},
  };
  for (const FIELD& f : fields) EXPECT_EQ(I32At(file, f.offset), f.value) << "offset " << f.offset;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data()) + 48), "JOE_SMIT");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data()) + 102), "BO-OSTRL");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data()) + 836), "MY_BOX");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data()) + 850), "My Box");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data()) + 894), "LURE035") << "Minnows sort first";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data()) + 1938), "DIARY");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data()) + 1988), "in the trip");
  float boat_x = 0, distance = 0;
  std::memcpy(&boat_x, file.data() + 10264, 4);
  std::memcpy(&distance, file.data() + 10328, 4);
  EXPECT_EQ(boat_x, 100.5f);
  EXPECT_EQ(distance, 12.5f);
  EXPECT_EQ(I32At(file, 240 + 28 * 2), 0) << "unused live-well slots are zero";
}

TEST_F(TripFileTest, SavingTwiceWithoutTimePassingWritesTheSameBytes) {
  std::vector<uint8_t> first = SavedFile();
  EXPECT_EQ(SavedFile(), first);
  // 6000 ticks make a minute, a hundred to the second, and the save first turns them into game
  // time: 9:30 becomes 9:31.
  trip_.kept_ticks = 6000;
  std::vector<uint8_t> later = SavedFile();
  EXPECT_EQ(I32At(later, 160), 31) << "a minute of kept ticks advanced the clock";
}

TEST_F(TripFileTest, LoadRestoresTheTripAndTakesTheNotebookFromItsFile) {
  trip_.SaveNotebook();  // DIARY.NOT holds "in the trip"
  // The text changes after the notebook file is written, so the two copies differ and the loaded
  // text tells which one was used.
  std::strcpy(trip_.notebook.text, "only in the trip");
  trip_.notebook.length = 17;
  ASSERT_EQ(trip_.SaveTrip(), 1);

  TRIP_STATE other(0, nullptr, 6, lures_.data());
  other.clock_running = 1;
  ASSERT_EQ(other.LoadTrip("SUNDAY"), 1);
  EXPECT_STREQ(other.trip_base, "SUNDAY");
  EXPECT_STREQ(other.trip_name, "Sunday Trip");
  EXPECT_STREQ(other.angler.name, "Joe Smith");
  EXPECT_EQ(other.day, 14);
  EXPECT_EQ(other.catch_count, 2);
  EXPECT_EQ(other.sorted_index[0], 1) << "the index is rebuilt in the stored order";
  EXPECT_EQ(other.live_well[1].catch_id, trip_.live_well[1].catch_id);
  EXPECT_EQ(other.air_start, trip_.air_start);
  EXPECT_EQ(other.TackleBoxChanged(trip_.tackle_box), 0);
  EXPECT_EQ(other.tackle_changed, 1) << "the box may differ from its own file";
  EXPECT_STREQ(other.notebook.text, "in the trip");
  EXPECT_STREQ(other.notebook.name, "Diary");
  EXPECT_EQ(other.resume.place_id, PLACE_FISHING);
  EXPECT_EQ(other.resume.toggles[5], 1);
  EXPECT_EQ(other.strike_checks, 17);
  EXPECT_EQ(other.clock_running, 0);
  EXPECT_EQ(other.filtered_count, 2) << "the shop list follows the loaded filter";

  // A missing notebook file doesn't fail the load; it leaves an empty notebook whose length of 1
  // counts the NUL.
  std::filesystem::remove(drive_.Root() / "NOTEBOOK" / "DIARY.NOT");
  ASSERT_EQ(other.LoadTrip("SUNDAY"), 1);
  EXPECT_STREQ(other.notebook.base, "");
  EXPECT_STREQ(other.notebook.name, "");
  EXPECT_EQ(other.notebook.length, 1);
  EXPECT_STREQ(other.notebook.text, "") << "never the text inside the trip file";
}

// Each case starts from a loadable file and spoils one part, so a refusal can be traced to it.
// LoadTrip must check the whole file before it changes the record, or a late error would leave a
// mix of two trips.
TEST_F(TripFileTest, BadTripFilesAreRefusedAndTheCurrentTripStays) {
  std::vector<uint8_t> good = SavedFile();
  auto patched = [&](size_t offset, int32_t value) {
    std::vector<uint8_t> bytes = good;
    PutI32At(&bytes, offset, value);
    return bytes;
  };
  // With fill 0 the value is written with a closing NUL. Otherwise that many letters A cover the
  // whole field: 32 from offset 116 reach the day at 148, so no NUL is found inside.
  auto text = [&](size_t offset, const std::string& value, size_t fill = 0) {
    std::vector<uint8_t> bytes = good;
    std::memset(bytes.data() + offset, fill == 0 ? 0 : 'A', fill == 0 ? value.size() + 1 : fill);
    if (fill == 0) std::memcpy(bytes.data() + offset, value.data(), value.size());
    return bytes;
  };
  std::vector<uint8_t> cut = good;
  cut.pop_back();
  // These are the bits of a quiet NaN. Ordered comparisons with NaN are false, so testing for too
  // small or too large would let it through.
  uint32_t nan_bits = 0x7FC00000;
  // Several numbers sit just past their limit: 21 catches for 20 slots, or lure index 6 in a list
  // numbered 0 to 5.
  struct CASE {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"version 14", patched(8, 14)},
      {"10,335 bytes", cut},
      {"catch count 21", patched(236, 21)},
      {"species 0 in the live well", patched(240, 0)},
      {"catch minute 60", patched(256, 60)},
      {"month 4", patched(152, 4)},
      {"July 32", patched(148, 32)},
      {"May 6",
       [&] {
         // Two fields change together, because day 6 alone is still valid in July, while in May it
         // falls before the season.
         std::vector<uint8_t> bytes = patched(148, 6);
         PutI32At(&bytes, 152, 5);
         return bytes;
       }()},
      {"luck 3", patched(94, 3)},
      {"level -1", patched(98, -1)},
      {"hour 24", patched(156, 24)},
      {"sky 3", patched(192, 3)},
      {"wind direction 8", patched(220, 8)},
      {"air not a number", patched(204, static_cast<int32_t>(nan_bits))},
      {"sort order 4", patched(800, 4)},
      {"lure index past the list", patched(808, 6)},
      {"rod 3", patched(812, 3)},
      {"tip category 8", patched(828, 8)},
      {"tip number 4", patched(832, 4)},
      {"tackle units above the items", patched(882, 2)},
      {"41 tackle items", patched(890, 41)},
      {"lure filter 8", patched(1934, 8)},
      {"notebook length 8193", patched(1984, 8193)},
      {"notebook length 0", patched(1984, 0)},
      {"toggle count 8", patched(10296, 8)},
      {"angler base climbing out", text(48, "..\\X")},
      {"angler base with a slash", text(48, "/ETC")},
      {"tackle base with a drive", text(836, "C:BOX")},
      {"notebook base climbing out", text(1938, "..")},
      {"site name without its NUL", text(116, "", 32)},
      {"angler name without its NUL", text(62, "", 32)},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("TRIPS/BAD.TRI", c.bytes);
    TRIP_STATE current(0, nullptr, 6, lures_.data());
    std::strcpy(current.trip_base, "CURRENT");
    current.day = 20;
    EXPECT_EQ(current.LoadTrip("BAD"), 0);
    EXPECT_STREQ(current.trip_base, "CURRENT") << "the name is taken only with the trip";
    EXPECT_EQ(current.day, 20);
    EXPECT_STREQ(current.angler.base, "DEFAULT_");
  }
  WriteFile("TRIPS/BAD.TRI", good);
  TRIP_STATE current(0, nullptr, 6, lures_.data());
  EXPECT_EQ(current.LoadTrip("BAD"), 1) << "unpatched, the same file loads";
  // The path leads back to the file that just loaded, so it is refused for its form and not
  // because the file is missing.
  EXPECT_EQ(current.LoadTrip("..\\TRIPS\\BAD"), 0);
}

TEST_F(TripFileTest, FailedSavesKeepTheOldFile) {
  std::vector<uint8_t> before = SavedFile();
  // The changed day makes the new bytes differ from the old; without it an overwritten file would
  // look untouched.
  trip_.day = 15;
  // The limits all lie below the file's 10336 bytes, so the write breaks off at its start, early
  // on and near the end.
  for (long limit : {0L, 100L, 10000L}) {
    SCOPED_TRACE(limit);
    SetFieldWriteLimit(limit);
    EXPECT_EQ(trip_.SaveTrip(), 0);
    SetFieldWriteLimit(-1);
    EXPECT_EQ(ReadFile("TRIPS/SUNDAY.TRI"), before);
  }
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(drive_.Root() / "TRIPS"))
    names.push_back(item.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"SUNDAY.TRI"}) << "no temporary file is left";

  // A directory where the temporary file would go: the new file cannot even be started.
  std::filesystem::create_directories(drive_.Root() / "TRIPS" / "SUNDAY.$$$");
  EXPECT_EQ(trip_.SaveTrip(), 0);
  EXPECT_EQ(ReadFile("TRIPS/SUNDAY.TRI"), before);
}

TEST_F(TripFileTest, SaveIntoAReadOnlyDirectoryKeepsTheOldFile) {
  std::vector<uint8_t> before = SavedFile();
  trip_.day = 15;
  const std::filesystem::path trips = drive_.Root() / "TRIPS";
  ::chmod(trips.c_str(), 0555);
  // Root writes into read-only directories, so the save runs as an unprivileged user there.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::exit(3);
        bool kept = trip_.SaveTrip() == 0 && ReadFile("TRIPS/SUNDAY.TRI") == before;
        std::exit(kept ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  ::chmod(trips.c_str(), 0755);
  EXPECT_EQ(ReadFile("TRIPS/SUNDAY.TRI"), before);
}

TEST_F(TripFileTest, DeleteReportsWhetherTheFileWent) {
  SavedFile();
  EXPECT_EQ(trip_.DeleteTrip("SUNDAY"), 1);
  EXPECT_FALSE(Exists("TRIPS/SUNDAY.TRI"));
  EXPECT_EQ(trip_.DeleteTrip("SUNDAY"), 0);
  EXPECT_EQ(trip_.DeleteTrip("../X"), 0);
  char base[9];
  // The name is put in capitals, its space becomes an underscore, and it is cut to eight
  // characters, which with the NUL fill the nine bytes of base.
  EXPECT_EQ(TRIP_STATE::MakeTripFileName("Sunday Trip", base), 1);
  EXPECT_STREQ(base, "SUNDAY_T");
}

}  // namespace
