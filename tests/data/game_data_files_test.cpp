// Tests of the generator's game data: the trophy table and default angler it installs, the
// catalogue and site records, the texts, and the sample trip and fuzz seeds, all read back
// through the game's own readers.
#include "data/trip_file.h"
#include "data/trip_state.h"
#include "data/trophy_table.h"
#include "datagen/catalogue.h"
#include "datagen/game_data_seeds.h"
#include "datagen/texts.h"
#include "datagen/trophies.h"
#include "game_data_fixture.h"

namespace {

// Data built by the generator is written to the temporary drive and then loaded by the game's own
// classes, so a layout the two sides disagree on fails here. Trophy, angler and trip data go
// through plain files, while catalogue, site and text records go through containers. Files must be
// written before the reader that loads them is used. Container readers find their data through
// global pointers, which tests aim at local objects; the teardown clears the site and equipment
// pointers so that none dangles into the next test, even when an assertion ends a test early.
class GameDataFilesTest : public GAME_DATA_TEST {
 protected:
  void TearDown() override {
    g_program.containers[CONTAINER_SITE] = nullptr;
    g_program.containers[CONTAINER_EQUIPMENT] = nullptr;
    GAME_DATA_TEST::TearDown();
  }
};

TEST_F(GameDataFilesTest, InstalledTrophyTableLoadsAndIsBelievable) {
  std::vector<uint8_t> file = BuildTrophyFile();
  ASSERT_EQ(file.size(), static_cast<size_t>(TROPHY_FILE_SIZE));
  WriteFile("TARNW.TRO", file);
  TROPHY_TABLE table;
  ASSERT_EQ(table.IsLoaded(), 1);
  for (int32_t page = 0; page < TROPHY_PAGES; ++page) {
    const TROPHY_ENTRY* entries = table.PageEntries(page);
    for (int p = 0; p < TROPHY_PLACES; ++p) {
      SCOPED_TRACE(::testing::Message() << "page " << page << " place " << p + 1);
      EXPECT_GT(std::strlen(entries[p].name), 0u);
      // The table stores calendar months while the season check counts from May as 0, so month 5
      // is passed as 0.
      EXPECT_GE(TRIP_STATE::CheckSeasonDay(entries[p].month - 5, entries[p].day), 1);
      // Ranking pages must fall strictly from place to place; equal values fail. From page 5 on,
      // the places of a page repeat one award instead, with no length.
      if (page < 5 && p > 0) {
        EXPECT_LT(entries[p].value, entries[p - 1].value);
      }
      if (page >= 5) {
        EXPECT_STREQ(entries[p].name, entries[0].name) << "award copies are identical";
        EXPECT_EQ(entries[p].length, 0);
      }
    }
  }
  EXPECT_STREQ(table.PageEntries(6)[0].name, "Walt Brenner");
  EXPECT_EQ(table.PageEntries(6)[0].value, 230) << "the points his four places give";
}

TEST_F(GameDataFilesTest, DefaultAnglerAndSampleTripLoad) {
  std::vector<uint8_t> angler = BuildDefaultAngler();
  EXPECT_EQ(angler.size(), static_cast<size_t>(ANGLER_FILE_SIZE));
  WriteFile("ANGLERS/DEFAULT_.ANG", angler);
  // No angler is named before the load, so this also checks that a new trip picks up the default
  // file.
  TRIP_STATE trip(0, nullptr, 0, nullptr);
  EXPECT_EQ(trip.LoadAngler(), 1);
  EXPECT_STREQ(trip.angler.name, "DEFAULT ANGLER");

  std::vector<uint8_t> sample = BuildSampleTripFile();
  ASSERT_EQ(sample.size(), static_cast<size_t>(TRIP_FILE_SIZE));
  WriteFile("TRIPS/SAMPLE.TRI", sample);
  ASSERT_EQ(trip.LoadTrip("SAMPLE"), 1);
  EXPECT_EQ(trip.catch_count, 1);
  EXPECT_EQ(trip.live_well[0].species, SPECIES_WALLEYE);
  EXPECT_STREQ(trip.tackle_box.base, "+");
  EXPECT_EQ(trip.resume.toggle_count, 7);
}

TEST_F(GameDataFilesTest, SavedTripMatchesAnIndependentlyBuiltFile) {
  std::vector<uint8_t> sample = BuildSampleTripFile();
  WriteFile("TRIPS/SAMPLE.TRI", sample);
  TRIP_STATE trip(0, nullptr, 0, nullptr);
  ASSERT_EQ(trip.LoadTrip("SAMPLE"), 1);
  // The save overwrites the file just loaded; the bytes in sample stay as the reference.
  ASSERT_EQ(trip.SaveTrip(), 1);
  std::vector<uint8_t> saved = ReadFile("TRIPS/SAMPLE.TRI");
  ASSERT_EQ(saved.size(), sample.size());
  // The forced advance of a save drifts the weather and recomputes the statistics.
  auto recomputed = [](size_t at) {
    return (at >= 208 && at < 212) || (at >= 216 && at < 220) || (at >= 228 && at < 232) || (at >= 10188 && at < 10256);
  };
  for (size_t at = 0; at < saved.size(); ++at)
    if (!recomputed(at)) {
      // A fatal check, so a shifted layout reports its first differing offset and not thousands of
      // them.
      ASSERT_EQ(saved[at], sample[at]) << "offset " << at;
    }
  EXPECT_EQ(I32At(saved, 10188), 1) << "elapsed 5:52 to 7:30 is 1 hour";
  // 5:52 to 7:30 is 98 minutes: 1 hour in the field before and 38 minutes here.
  EXPECT_EQ(I32At(saved, 10192), 38);
}

TEST_F(GameDataFilesTest, SavedTrophyTableMatchesTheInstalledBytes) {
  std::vector<uint8_t> installed = BuildTrophyFile();
  WriteFile("TARNW.TRO", installed);
  TROPHY_TABLE table;
  ASSERT_EQ(table.IsLoaded(), 1);
  ASSERT_EQ(table.Save(), 1);
  // Comparing the vectors covers the length as well as each byte.
  EXPECT_EQ(ReadFile("TARNW.TRO"), installed);
}

TEST_F(GameDataFilesTest, CatalogueAndSiteRecordsList) {
  CONTAINER_WRITER equipment, site;
  AddCatalogueEntries(equipment);
  AddSiteEntries(site);
  ASSERT_TRUE(equipment.Write((drive_.Root() / "TARNW.TCE").string()));
  ASSERT_TRUE(site.Write((drive_.Root() / "SITE.TCS").string()));
  DATA_CONTAINER equipment_file("D:\\TARNW.TCE"), site_file("D:\\SITE.TCS");
  // The listing call takes no container, so the opened ones have to be reachable through the
  // program state first.
  g_program.containers[CONTAINER_EQUIPMENT] = &equipment_file;
  g_program.containers[CONTAINER_SITE] = &site_file;
  struct CASE {
    const char* extension;
    int type;
    int32_t count;
  } cases[] = {{".LUR", REC_LURE, 36}, {".REE", REC_REEL, 3}, {".LIN", REC_LINE, 3}, {".SIT", REC_SITE, 1}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.extension);
    int32_t count = 0;
    // The call allocates the array and the caller owns it, hence the delete[] at the end of each
    // round.
    RECORD_LIST_ENTRY* list = nullptr;
    ListRecordFiles(nullptr, nullptr, c.extension, c.type, 50, &count, &list);
    EXPECT_EQ(count, c.count);
    for (int32_t i = 0; i < count; ++i) {
      if (c.type == REC_LURE) {
        // Live bait is recognised by file name, so the check does not depend on the order of the
        // list.
        bool live = std::strcmp(list[i].base, "LURE035") == 0 || std::strcmp(list[i].base, "LURE036") == 0;
        if (live) {
          EXPECT_EQ(list[i].value, LURE_CAT_LIVE_BAIT) << list[i].base;
        }
        EXPECT_GE(list[i].value, 0);
        EXPECT_LE(list[i].value, 7);
      }
      if (c.type == REC_SITE) {
        EXPECT_STREQ(list[i].base, "BO-OSTRL");
        EXPECT_STREQ(list[i].description, "BAY OF OSTREL");
      }
    }
    delete[] list;
  }
}

TEST_F(GameDataFilesTest, EveryTextIsShortCrLfAndNeverEmpty) {
  CONTAINER_WRITER texts;
  AddTextEntries(texts);
  EXPECT_EQ(texts.Count(), 32u + 36u + 22u + 9u);  // lure numbers 28 and 29 are unused
  ASSERT_TRUE(texts.Write((drive_.Root() / "TEXTS.TCT").string()));
  DATA_CONTAINER container("D:\\TEXTS.TCT");
  ASSERT_EQ(container.Status(), CONTAINER_READY);
  for (int32_t i = 0; i < container.EntryCount(); ++i) {
    std::string name = container.EntryName(i);
    SCOPED_TRACE(name);
    ASSERT_NE(container.OpenEntry(name.c_str(), "rb"), nullptr);
    // The size is that of the entry just opened, so the buffer can only be made after OpenEntry.
    std::string text(static_cast<size_t>(container.EntrySize()), '\0');
    container.ReadEntry(text.data(), 1, container.EntrySize());
    container.CloseEntry();
    EXPECT_GE(text.size(), 1u);
    EXPECT_LE(text.size(), 4095u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    size_t start = 0;
    // Here start is the first character of a line and at its line feed, so at - 1 - start is the
    // length without CR LF. In "one two\r\nthree\r\n" the feeds are at 8 and 15, giving 7 and then
    // 15 - 1 - 9 = 5.
    for (size_t at = text.find('\n'); at != std::string::npos; start = at + 1, at = text.find('\n', start)) {
      // Must be fatal, as the next check reads the character before the line feed.
      ASSERT_GT(at, 0u);
      EXPECT_EQ(text[at - 1], '\r') << "every line ends with CR LF";
      EXPECT_LE(at - 1 - start, TEXT_LINE_WIDTH);
    }
  }
  // The tip is loaded through this global pointer, which has to be set before LoadTipText and
  // cleared before the local container goes away.
  g_program.containers[CONTAINER_TEXTS] = &container;
  TRIP_STATE trip(0, nullptr, 0, nullptr);
  trip.tip_category = 7;
  trip.tip_number = 3;
  trip.LoadTipText();
  EXPECT_NE(std::string(trip.tip_text).find("catfish"), std::string::npos);
  g_program.containers[CONTAINER_TEXTS] = nullptr;
}

// A line may fill the width exactly, as "one two" does with 7. A single line feed in the source
// becomes a paragraph break with a blank line, and a word longer than the width stays whole.
TEST_F(GameDataFilesTest, WrapTextBreaksAtBlanksAndKeepsParagraphs) {
  EXPECT_EQ(WrapText("one two three", 7), "one two\r\nthree\r\n");
  EXPECT_EQ(WrapText("a\nb", 30), "a\r\n\r\nb\r\n");
  EXPECT_EQ(WrapText("unbreakablewordhere", 5), "unbreakablewordhere\r\n");
}

TEST_F(GameDataFilesTest, FuzzSeedsAreWritten) {
  // Fatal because the directory iterator below throws if the seed directory was not created.
  ASSERT_TRUE(WriteGameDataFuzzSeeds(drive_.Root().string()));
  size_t seeds = 0;
  for (const auto& item : std::filesystem::directory_iterator(drive_.Root() / "game_files")) {
    EXPECT_GT(std::filesystem::file_size(item.path()), 1u);
    ++seeds;
  }
  EXPECT_GE(seeds, 10u);
}

}  // namespace
