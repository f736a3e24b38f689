// Tests of the trophy table: loading TARNW.TRO, entering a trip's catches, the three
// awards with their tie-breaks, the texts, and saves that never lose the old table.
#include "data/trophy_table.h"

#include "data/field_codec.h"
#include "data/trip_state.h"
#include "game_data_fixture.h"

namespace {

// A test that needs a file writes its own TARNW.TRO with WriteTable, builds a TROPHY_TABLE that
// reads it, and hands trip_, filled by SetTrip, to UpdateFromTrip. Entries lie five to a page:
// entry k is place k % 5 + 1 on page k / 5, so entries 15 to 19 are PageEntries(3), the walleye.
// Pages 5, 6 and 7 are the total-weight, points and booby awards.
class TrophyTableTest : public GAME_DATA_TEST {
 protected:
  // Every place named P<k> with descending weights; awards empty-valued but named.
  static std::vector<TROPHY_ENTRY> Entries() {
    std::vector<TROPHY_ENTRY> entries(TROPHY_ENTRIES);
    for (int32_t k = 0; k < TROPHY_ENTRIES; ++k) {
      TROPHY_ENTRY& e = entries[k];
      std::snprintf(e.name, sizeof e.name, "P%d", k);
      // Within each page the weights fall from 400 to 200 ounces; entry 7, a third place, gets 400
      // - 2 * 50 = 300. The awards from 25 on stay at 0, so a small total or boot count is enough
      // to beat them.
      e.value = k < 25 ? 400 - (k % 5) * 50 : 0;
      e.length = k < 25 ? 30 : 0;
      e.month = 6;
      e.day = 10;
    }
    return entries;
  }
  // The version goes into the record header and `cut` drops that many bytes from the end of the
  // body, so one call can make a wrong version or a short file. `cut` must not exceed
  // TROPHY_BODY_SIZE.
  void WriteTable(const std::vector<TROPHY_ENTRY>& entries, int16_t version = 2, size_t cut = 0) {
    uint8_t body[TROPHY_BODY_SIZE];
    EncodeTrophyEntries(entries.data(), body);
    std::vector<uint8_t> file = MakeRecordHeader(9, version, 0, "Tarnwick Trophies");
    file.insert(file.end(), body, body + TROPHY_BODY_SIZE - cut);
    WriteFile("TARNW.TRO", file);
  }
  // A trip of `angler` on July 14 with the given kept fish (species, ounces).
  void SetTrip(const char* angler, const std::vector<std::pair<int32_t, int32_t>>& fish, int32_t boots = 0) {
    std::strcpy(trip_.angler.name, angler);
    trip_.month = 7;
    trip_.day = 14;
    // Starts the count again so that a trip_ reused for several cases carries no fish over and the
    // first fish's id is 1000.
    trip_.catch_count = 0;
    for (auto [species, ounces] : fish) {
      trip_.SetPendingCatch(species, static_cast<float>(ounces), 20.0f);
      // The id is set before the fish is kept, so that the record in the live well carries it and
      // the table can store it.
      trip_.pending.catch_id = 1000 + trip_.catch_count;
      trip_.KeepPendingCatch();
    }
    trip_.boots = boots;
  }

  TRIP_STATE trip_{0, nullptr, 0, nullptr};
};

TEST_F(TrophyTableTest, LoadsOnlyAWholeSoundFile) {
  std::vector<TROPHY_ENTRY> bad_month = Entries();
  bad_month[7].month = 13;
  std::vector<TROPHY_ENTRY> long_name = Entries();
  // Fills the whole field, leaving no terminator for the loader to find.
  std::memset(long_name[3].name, 'N', sizeof long_name[3].name);
  struct CASE {
    const char* what;
    std::vector<TROPHY_ENTRY> entries;
    int16_t version;
    size_t cut;
    int32_t loaded;
  } cases[] = {
      {"sound file", Entries(), 2, 0, 1}, {"2287 bytes", Entries(), 2, 1, 0},
      {"version 1", Entries(), 1, 0, 0},  {"version 3", Entries(), 3, 0, 0},
      {"month 13", bad_month, 2, 0, 0},   {"a name filling its field", long_name, 2, 0, 1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    WriteTable(c.entries, c.version, c.cut);
    TROPHY_TABLE table;
    EXPECT_EQ(table.IsLoaded(), c.loaded);
    EXPECT_EQ(table.IsChanged(), 0);
    if (c.loaded) {
      // Byte 31 is nonzero only where the name fills its field; that name must come back cut to 31
      // characters, while the sound file keeps the two of "P3".
      EXPECT_EQ(std::strlen(table.Entry(3)->name), c.entries[3].name[31] ? 31u : 2u);
    }
  }
  std::filesystem::remove(drive_.Root() / "TARNW.TRO");
  EXPECT_EQ(TROPHY_TABLE().IsLoaded(), 0);
}

TEST_F(TrophyTableTest, ACatchTakesItsPlaceOnceAndThePlacesBelowMoveDown) {
  std::vector<TROPHY_ENTRY> entries = Entries();
  for (int p = 0; p < 5; ++p) entries[15 + p].value = (12 - 2 * p) * 16;  // walleye 12, 10, 8, 6, 4 lb
  WriteTable(entries);
  TROPHY_TABLE table;
  ASSERT_EQ(table.IsLoaded(), 1);
  SetTrip("Joe Smith", {{SPECIES_WALLEYE, 160}});
  // Places count from 1. 160 ounces beats the 128 in third place but only ties the 160 in second,
  // and a tie leaves the recorded fish above.
  EXPECT_EQ(table.PlaceForCatch(trip_.live_well[0]), 3);
  EXPECT_EQ(table.UpdateFromTrip(trip_), 2) << "the place and the total-weight award";
  const TROPHY_ENTRY* walleye = table.PageEntries(3);
  // 192 and the old 160 stay, the new 160 goes in, 128 and 96 move down one, and the old fifth
  // place, 64, drops off.
  int32_t expected[5] = {192, 160, 160, 128, 96};
  for (int p = 0; p < 5; ++p) EXPECT_EQ(walleye[p].value, expected[p]) << "place " << p + 1;
  EXPECT_STREQ(walleye[2].name, "Joe Smith");
  EXPECT_STREQ(walleye[1].name, "P16") << "the recorded 10-pound fish stays above";
  EXPECT_EQ(walleye[2].month, 7);
  EXPECT_EQ(walleye[2].catch_id, 1000);
  EXPECT_EQ(table.IsChanged(), 0);

  TROPHY_TABLE reread;
  EXPECT_EQ(reread.PageEntries(3)[2].value, 160) << "the table was saved";
  EXPECT_EQ(reread.PlaceForCatch(trip_.live_well[0]), 0) << "already recorded";
  std::vector<uint8_t> saved = ReadFile("TARNW.TRO");
  EXPECT_EQ(saved.size(), static_cast<size_t>(TROPHY_FILE_SIZE));
  EXPECT_EQ(reread.UpdateFromTrip(trip_), 0) << "a second return changes nothing";
  EXPECT_EQ(ReadFile("TARNW.TRO"), saved);
  // At 900 ounces the perch outweighs every recorded fish, so only its species can give the 0.
  CATCH_RECORD perch{SPECIES_PERCH, 900, 10, 9, 0, 1, 1};
  EXPECT_EQ(reread.PlaceForCatch(perch), 0) << "not a trophy species";
}

// A first, second, fourth and fifth place earn 100, 70, 30 and 10 points: Bob's two seconds make
// 140, Ann's first and fifth 110, Dan's second, fourth and fifth also 110. In the second case Ann
// has 900 + 200 = 1100 ounces against Dan's 350 + 250 + 200 = 800. In the third both have 600, and
// Dan's three places beat Ann's two.
TEST_F(TrophyTableTest, PointsAwardRanksPointsThenWeightThenPlaces) {
  struct CASE {
    const char* what;
    std::vector<std::pair<int, const char*>> names;  // entry, angler
    std::vector<std::pair<int, int32_t>> weights;    // entry, ounces
    const char* winner;
    int32_t points;
  } cases[] = {
      {"140 beats 110", {{0, "Ann"}, {4, "Ann"}, {6, "Bob"}, {11, "Bob"}}, {}, "Bob", 140},
      {"equal points: the heavier",
       {{0, "Ann"}, {4, "Ann"}, {6, "Dan"}, {13, "Dan"}, {19, "Dan"}},
       {{0, 900}},
       "Ann",
       110},
      {"equal points and weight: more places",
       {{0, "Ann"}, {4, "Ann"}, {6, "Dan"}, {13, "Dan"}, {19, "Dan"}},
       {{0, 400}, {4, 200}, {6, 350}, {13, 150}, {19, 100}},
       "Dan",
       110},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<TROPHY_ENTRY> entries = Entries();
    for (auto [k, name] : c.names) std::snprintf(entries[k].name, sizeof entries[k].name, "%s", name);
    for (auto [k, ounces] : c.weights) entries[k].value = ounces;
    WriteTable(entries);
    TROPHY_TABLE table;
    ASSERT_EQ(table.IsLoaded(), 1);
    // 201 ounces beats only the fifth muskie place, which stands at 200, so none of the compared
    // anglers loses a place.
    SetTrip("Newbie", {{SPECIES_MUSKIE, 201}});  // takes muskie place 5: 10 points
    table.UpdateFromTrip(trip_);
    EXPECT_STREQ(table.PageEntries(4)[4].name, "Newbie");
    // The one winner fills all five lines of the page.
    for (int k = 0; k < 5; ++k) {
      EXPECT_STREQ(table.PageEntries(6)[k].name, c.winner);
      EXPECT_EQ(table.PageEntries(6)[k].value, c.points);
    }
  }
}

// An equal count, 3 boots against 3, changes nothing. The fish of 190 ounces stay below the fifth
// places at 200, so they take no place, but three of them make 570 and beat 500; the perch's 40 is
// left out of the total.
TEST_F(TrophyTableTest, TotalWeightAndBoobyPrizeNeedToBeBeaten) {
  std::vector<TROPHY_ENTRY> entries = Entries();
  for (int k = 25; k < 30; ++k) entries[k].value = 500;
  for (int k = 35; k < 40; ++k) entries[k].value = 3;
  struct CASE {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> fish;
    int32_t boots;
    int32_t changes;
    int32_t total_award, booby;
  } cases[] = {
      {"nothing kept, no boots", {}, 0, 0, 500, 3},
      {"3 boots against 3", {}, 3, 0, 500, 3},
      {"4 boots", {}, 4, 1, 500, 4},
      {"small fish only", {{SPECIES_PERCH, 30}, {SPECIES_PIKE, 100}}, 0, 0, 500, 3},
      {"a heavier total",
       {{SPECIES_PIKE, 190}, {SPECIES_WALLEYE, 190}, {SPECIES_MUSKIE, 190}, {SPECIES_PERCH, 40}},
       0,
       1,
       570,
       3},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // Written afresh for each case, because a winning trip saves its awards into the file.
    WriteTable(entries);
    TROPHY_TABLE table;
    SetTrip("Joe", c.fish, c.boots);
    EXPECT_EQ(table.UpdateFromTrip(trip_), c.changes);
    EXPECT_EQ(table.PageEntries(5)[4].value, c.total_award);
    EXPECT_EQ(table.PageEntries(7)[0].value, c.booby);
    if (c.booby == 4) {
      EXPECT_STREQ(table.PageEntries(7)[3].name, "Joe");
      EXPECT_EQ(table.PageEntries(7)[3].length, 0);
    }
  }
}

TEST_F(TrophyTableTest, FailedSaveKeepsTheOldTableAndTheChangedFlag) {
  WriteTable(Entries());
  std::vector<uint8_t> before = ReadFile("TARNW.TRO");
  TROPHY_TABLE table;
  SetTrip("Joe", {}, 9);
  SetFieldWriteLimit(100);
  // The result counts the changes made in memory, so it is 1 for the booby prize although the save
  // fails.
  EXPECT_EQ(table.UpdateFromTrip(trip_), 1);
  SetFieldWriteLimit(-1);
  EXPECT_EQ(table.IsChanged(), 1);
  EXPECT_EQ(ReadFile("TARNW.TRO"), before);
  EXPECT_EQ(TROPHY_TABLE().IsLoaded(), 1) << "the program still starts";
  // A directory where the temporary file would go: the new table cannot even be started.
  std::filesystem::create_directories(drive_.Root() / "TARNW.$$$");
  EXPECT_EQ(table.Save(), 0);
  EXPECT_EQ(ReadFile("TARNW.TRO"), before);
  std::filesystem::remove(drive_.Root() / "TARNW.$$$");
  // The same object still holds the nine boots from the failed attempts, so a later Save can write
  // them without the trip.
  EXPECT_EQ(table.Save(), 1);
  EXPECT_EQ(table.IsChanged(), 0);
  EXPECT_EQ(TROPHY_TABLE().PageEntries(7)[0].value, 9);
}

TEST_F(TrophyTableTest, EntryTexts) {
  TROPHY_ENTRY entry{"Joe Smith", 160, 22, 7, 14, 0, 0};
  EXPECT_STREQ(TROPHY_TABLE::FormatWeight(entry), "10 lbs 0 oz");
  // 1700 = 106 * 16 + 4.
  entry.value = 1700;
  EXPECT_STREQ(TROPHY_TABLE::FormatWeight(entry), "106 lbs 4 oz") << "always with ounces";
  EXPECT_STREQ(TROPHY_TABLE::FormatLength(entry), "22\"");
  EXPECT_STREQ(TROPHY_TABLE::FormatDate(entry), "July 14");
  EXPECT_STREQ(TROPHY_TABLE::FormatName(entry), "Joe Smith");
  // Month 0 yields no month name, yet the space before the day stays.
  entry.month = 0;
  EXPECT_STREQ(TROPHY_TABLE::FormatDate(entry), " 14");
}

}  // namespace
