// Tests of the trip state record: construction with its angler fallbacks, the reset, the
// small accessors, and the angler files it reads and writes.
#include "data/trip_state.h"

#include "data/field_codec.h"
#include "game_data_fixture.h"

namespace {

// Checks what a trip record holds when built, after a reset, and after an angler file is read or
// written. The constructor chooses an angler base name and tries to load its file, with built-in
// values to fall back on; SaveAngler and LoadAngler later find the file through the same
// angler.base. Tests typically change fields by hand, call one method, then look at what was
// replaced and what was kept.
class TripStateTest : public GAME_DATA_TEST {};

// DEFAULT_.ANG wins even when anglers are listed. Without it the first listed base is taken, and
// it stays when its file can't be read, while name, luck and level fall back to the defaults.
TEST_F(TripStateTest, ConstructorPicksTheAnglerFromDefaultFileThenFirstListedAngler) {
  struct CASE {
    const char* what;
    bool default_file;
    bool listed_file;
    bool listed;
    const char* base;
    const char* name;
    int32_t luck, level;
  } cases[] = {
      {"nothing at all", false, false, false, "DEFAULT_", "DEFAULT ANGLER", 0, 0},
      {"DEFAULT_.ANG present", true, true, true, "DEFAULT_", "Old Default", 1, 2},
      {"first listed angler reads", false, true, true, "JOE_SMIT", "Joe Smith", 2, 1},
      {"first listed angler unreadable", false, false, true, "JOE_SMIT", "DEFAULT ANGLER", 0, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // The directory is emptied for each case, since a DEFAULT_.ANG left from the second case would
    // decide the ones after it.
    std::filesystem::remove_all(drive_.Root() / "ANGLERS");
    std::filesystem::create_directories(drive_.Root() / "ANGLERS");
    if (c.default_file) WriteFile("ANGLERS/DEFAULT_.ANG", AnglerFile("Old Default", 1, 2));
    if (c.listed_file) WriteFile("ANGLERS/JOE_SMIT.ANG", AnglerFile("Joe Smith", 2, 1));
    RECORD_LIST_ENTRY listed{};
    std::strcpy(listed.base, "JOE_SMIT");
    std::strcpy(listed.description, "Joe Smith");
    // The pointer leads to a filled entry even when the count is 0, so the constructor must go by
    // the count.
    TRIP_STATE trip(c.listed ? 1 : 0, &listed, 0, nullptr);
    EXPECT_STREQ(trip.angler.base, c.base);
    EXPECT_STREQ(trip.angler.name, c.name);
    EXPECT_EQ(trip.GetLuck(), c.luck);
    EXPECT_EQ(trip.GetLevel(), c.level);
  }
}

TEST_F(TripStateTest, NewRecordHoldsTheFirstSeasonMorning) {
  InstallTexts({{"INFSM001.TWT", "Smallmouth like rocks."}});
  TRIP_STATE trip(0, nullptr, static_cast<int32_t>(lures_.size()), lures_.data());
  EXPECT_STREQ(trip.site_key, "BO-OSTRL");
  EXPECT_STREQ(trip.site_name, "BAY OF OSTREL");
  EXPECT_EQ(trip.month, 5);
  EXPECT_EQ(trip.day, 7);
  EXPECT_EQ(trip.GetGameTime(), ToolkitTimeImport(5, 52, 0, 0));
  EXPECT_EQ(trip.sort_order, SORT_TIME);
  EXPECT_EQ(trip.SelectedLureNumber(), -1);
  EXPECT_EQ(trip.resume.place_id, -1);
  EXPECT_EQ(trip.pending.species, SPECIES_NONE);
  EXPECT_EQ(trip.notebook.length, 1);
  EXPECT_STREQ(trip.tackle_box.base, "");
  EXPECT_STREQ(trip.tip_text, "Smallmouth like rocks.");
  EXPECT_EQ(trip.filtered_count, 1) << "category 0 holds LURE001 only";
  EXPECT_NE(trip.tackle_copy, nullptr);
  EXPECT_NE(trip.notebook_copy, nullptr);
  EXPECT_EQ(trip.clock_running, 0);
  EXPECT_EQ(trip.sunset.hour, 0) << "unset values read as zero, not as garbage";
}

TEST_F(TripStateTest, ResetKeepsTheSiteAndCopiesAndRereadsTheAngler) {
  WriteFile("ANGLERS/JOE_SMIT.ANG", AnglerFile("Joe Smith", 1, 1));
  TRIP_STATE trip(0, nullptr, 0, nullptr);
  // The saved pointer lets the last check show that the reset reuses the allocated copy.
  TACKLE_BOX* copy = trip.tackle_copy;
  std::strcpy(trip.site_key, "OTHER");
  // The base is set without loading its file, so the name and luck seen after the reset must come
  // from JOE_SMIT.ANG.
  std::strcpy(trip.angler.base, "JOE_SMIT");
  std::strcpy(trip.trip_base, "MYTRIP");
  trip.day = 20;
  trip.month = 8;
  trip.SetGameTime(14, 3, 9);
  trip.catch_count = 3;
  trip.NewNotebook();
  trip.ResetForNewTrip();
  EXPECT_STREQ(trip.site_key, "OTHER");
  EXPECT_STREQ(trip.angler.name, "Joe Smith");
  EXPECT_EQ(trip.GetLuck(), 1);
  EXPECT_STREQ(trip.trip_base, "");
  EXPECT_EQ(trip.day, 7);
  EXPECT_EQ(trip.month, 5);
  EXPECT_EQ(trip.GetGameTime(), ToolkitTimeImport(5, 52, 0, 0));
  EXPECT_EQ(trip.catch_count, 0);
  EXPECT_STREQ(trip.notebook.base, "");
  // The reset leaves 0 here, whereas the constructor leaves -1.
  EXPECT_EQ(trip.resume.place_id, 0);
  EXPECT_EQ(trip.tackle_copy, copy);
}

// The digits are read as decimal despite the leading zero, so LURE035 gives 35. A letter among
// them gives -1, as do index -1 and index 2, one past this list of two.
TEST_F(TripStateTest, SelectedLureNumberReadsTheDigitsOfTheBaseName) {
  std::vector<RECORD_LIST_ENTRY> list = {LureRow("LURE035", "Minnows", 7), LureRow("LUREX1Y", "Odd", 0)};
  TRIP_STATE trip(0, nullptr, static_cast<int32_t>(list.size()), list.data());
  struct CASE {
    int32_t selected;
    int32_t number;
  } cases[] = {{-1, -1}, {0, 35}, {1, -1}, {2, -1}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.selected);
    trip.selected_lure = c.selected;
    EXPECT_EQ(trip.SelectedLureNumber(), c.number);
  }
}

TEST_F(TripStateTest, ViewTogglesTakeAtMostSeven) {
  TRIP_STATE trip(0, nullptr, 0, nullptr);
  int32_t toggles[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_TRUE(trip.StoreViewToggles(3, 7, toggles));
  EXPECT_EQ(trip.resume.toggles[6], 7);
  // The count is checked before anything is stored: this call also carries zoom 4, yet the zoom
  // stays 3.
  EXPECT_FALSE(trip.StoreViewToggles(4, 8, toggles));
  EXPECT_EQ(trip.resume.map_zoom, 3) << "a refused count stores nothing";
  trip.StoreViewState(40, 1, 1.5f, 2.5f, 3.5f, 90.0f, 180.0f, 6, 2);
  EXPECT_EQ(trip.resume.place_id, 40);
  EXPECT_EQ(trip.resume.drag_setting, 6);
  EXPECT_EQ(trip.resume.reel_speed, 2);
}

TEST_F(TripStateTest, TalesAndNewsDrawModuloTheirCounts) {
  TRIP_STATE trip(0, nullptr, 0, nullptr);
  // 45 is above both counts, so the remainder matters: it gives tale 1 and news 0.
  ScriptedDraws() = {45, 45};
  trip.PickTale();
  trip.PickNews();
  EXPECT_EQ(trip.tale_number, 45 % 22);
  EXPECT_EQ(trip.news_number, 45 % 9);
}

TEST_F(TripStateTest, SavedAnglerFileHasItsExactBytes) {
  TRIP_STATE trip(0, nullptr, 0, nullptr);
  char base[9];
  // JOE_SMITH would be nine characters, so the last is dropped to leave room for the NUL. The file
  // still stores the full name.
  ASSERT_EQ(TRIP_STATE::MakeAnglerFileName("Joe Smith", base), 1);
  EXPECT_STREQ(base, "JOE_SMIT");
  CopyFieldText(trip.angler.base, sizeof trip.angler.base, base);
  CopyFieldText(trip.angler.name, sizeof trip.angler.name, "Joe Smith");
  trip.angler.luck = 2;
  trip.angler.level = 1;
  ASSERT_EQ(trip.SaveAngler(), 1);
  EXPECT_EQ(ReadFile("ANGLERS/JOE_SMIT.ANG"), AnglerFile("Joe Smith", 2, 1));

  trip.angler.luck = 0;
  std::strcpy(trip.angler.name, "changed");
  ASSERT_EQ(trip.LoadAngler(), 1);
  EXPECT_STREQ(trip.angler.name, "Joe Smith");
  EXPECT_EQ(trip.angler.luck, 2);
}

TEST_F(TripStateTest, AnglerLoadTakesAnyVersionButRefusesBadBodies) {
  std::vector<uint8_t> short_body = AnglerFile("Short", 1, 1);
  // At 52 bytes the file still holds luck but ends before level, so the failure comes after one
  // field has been read.
  short_body.resize(52);
  struct CASE {
    const char* what;
    std::vector<uint8_t> bytes;
    int loaded;
  } cases[] = {
      {"version 7", AnglerFile("Version Seven", 1, 2, 7), 1},
      {"luck 3", AnglerFile("Lucky", 3, 0), 0},
      {"level -1", AnglerFile("Low", 0, -1), 0},
      {"body cut after luck", short_body, 0},
      {"tackle box type", MakeRecordHeader(3, 4, 0, "Box"), 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // A new record for each case keeps values loaded by an earlier one from confusing the checks
    // below.
    TRIP_STATE trip(0, nullptr, 0, nullptr);
    WriteFile("ANGLERS/CASE.ANG", c.bytes);
    std::strcpy(trip.angler.base, "CASE");
    EXPECT_EQ(trip.LoadAngler(), c.loaded);
    if (c.loaded == 0) {
      // Reading straight into the record would break this: the cut file's luck of 1 is read before
      // the missing level is noticed.
      EXPECT_STREQ(trip.angler.name, "DEFAULT ANGLER") << "a refused file changes nothing";
      EXPECT_EQ(trip.angler.luck, 0);
    }
  }
}

TEST_F(TripStateTest, AnglerSaveFailuresKeepTheOldFileAndDeleteReportsFailure) {
  TRIP_STATE trip(0, nullptr, 0, nullptr);
  std::strcpy(trip.angler.base, "JOE");
  std::strcpy(trip.angler.name, "Joe");
  ASSERT_EQ(trip.SaveAngler(), 1);
  std::vector<uint8_t> before = ReadFile("ANGLERS/JOE.ANG");
  trip.angler.luck = 2;
  SetFieldWriteLimit(3);
  EXPECT_EQ(trip.SaveAngler(), 0) << "a short write fails";
  SetFieldWriteLimit(-1);
  EXPECT_EQ(ReadFile("ANGLERS/JOE.ANG"), before);

  std::filesystem::remove_all(drive_.Root() / "ANGLERS");
  // The save doesn't create a missing directory; it fails and reports 0.
  EXPECT_EQ(trip.SaveAngler(), 0) << "no ANGLERS directory";
  EXPECT_EQ(trip.DeleteAngler("JOE"), 0) << "nothing to delete";
  std::filesystem::create_directories(drive_.Root() / "ANGLERS");
  WriteFile("ANGLERS/OTHER.ANG", AnglerFile("Other", 0, 0));
  // The earlier JOE.ANG went with the directory, so it is written again to show that deleting
  // OTHER goes by the argument and not by angler.base.
  ASSERT_EQ(trip.SaveAngler(), 1);
  EXPECT_EQ(trip.DeleteAngler("OTHER"), 1);
  EXPECT_TRUE(Exists("ANGLERS/JOE.ANG")) << "the loaded angler's file is not the one deleted";
  EXPECT_FALSE(Exists("ANGLERS/OTHER.ANG"));
  EXPECT_EQ(trip.DeleteAngler("..\\JOE"), 0);
}

}  // namespace
