// The road from the logo to the dock, walked by the real TARNW headless from its script
// (tests/frame/trip_road.txt) on a fixed calendar and the virtual clock: a new angler, a
// date, a time and a weather chosen in their dialogs, the trip started, the dock's empty
// tackle box question, the map and back to the dock; the bait shop, where a new tackle box
// is filled and saved, the repellent picked up twice and Equipment refuses a lure off the
// water; the dock again, the map at once with lures in the box, and Exit by the road out.
// Then the road onto the lake, and the whole road from the logo to a kept fish.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "datagen/run_directory.h"
#include "support/log_road.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class TripRoadTest : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    base_ = fs::temp_directory_path() / ("tarnw-road-" + std::to_string(random()) + std::to_string(random()));
    game_ = base_ / "game";
    fs::create_directories(game_);
    ASSERT_EQ(WriteRunDirectory(game_.string()), 0);
    fs::copy_file(fs::path(TARNW_GAME_DIR) / "TARNW", game_ / "TARNW");
    fs::permissions(game_ / "TARNW", fs::perms::owner_all, fs::perm_options::add);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  // Runs the script; the exit code.
  int Run(const fs::path& script) {
    const std::string command = "cd '" + game_.string() +
                                "' && env TARNW_HOST=headless TARNW_EPOCH=800000000 TARNW_SCRIPT='" + script.string() +
                                "' TARNW_SHOTS='" + (base_ / "shots").string() + "' TARNW_LOG='" +
                                (base_ / "run.log").string() + "' ./TARNW > '" + (base_ / "out.txt").string() +
                                "' 2> '" + (base_ / "err.txt").string() + "' < /dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // True when a shot named "NN_..." was taken for each NN from 1 to `count`.
  testing::AssertionResult ShotsTaken(int count) const {
    for (int shot = 1; shot <= count; ++shot) {
      const std::string prefix = (shot < 10 ? "0" : "") + std::to_string(shot) + "_";
      bool found = false;
      for (const auto& entry : fs::directory_iterator(base_ / "shots")) {
        found = found || entry.path().filename().string().rfind(prefix, 0) == 0;
      }
      if (!found) return testing::AssertionFailure() << "no shot " << prefix;
    }
    return testing::AssertionSuccess();
  }
  fs::path base_, game_;
};

TEST_F(TripRoadTest, FromTheLogoThroughTheTripDialogsToTheDockAndTheBaitShopAndOutByTheRoad) {
  ASSERT_EQ(Run(fs::path(TARNW_SOURCE_DIR) / "tests" / "frame" / "trip_road.txt"), 0) << ReadFile(base_ / "err.txt");
  EXPECT_EQ(ReadFile(base_ / "err.txt"), "");
  const std::vector<std::string> log = Lines(ReadFile(base_ / "run.log"));
  // The milestones of the road, in their order.
  const std::vector<std::string> road = {
      "window open 10201",  // the logo
      "window open 10203",  // the start menu over the still intro
      "window open 10210 New Fishing Trip",
      "window open 10215 Edit Angler",
      "window open 10210 New Fishing Trip",  // rebuilt with the new angler
      "window open 10216 Edit Date",
      "window open 10217 Edit Time",
      "window open 10218 Edit Weather",
      "sound play 501",  // the amateur's comment as the trip starts
      "post 29004",
      "window close 10204",  // the intro goes
      "post 12001",          // the dock
      "sound play 216",      // its fair-weather loop
      "post 12005",          // the boat...
      "post 29901",          // ...after the empty tackle box's question, answered OK
      "post 10270",
      "post 11201",  // the map
      "post 11001",  // the tool bar's dock button
      "post 12002",  // back at the dock
      "post 12004",  // the bait shop's door
      "post 10260",
      "sound play 601",  // in through the door
      "post 12201",
      "sound play 602",
      "sound play 362",
      "sound play 999",  // the shop's loop
      "post 12203",      // the tackle on the counter
      "window open 10261 Tackle Box",
      "post 25003",  // the box has no file yet: its file dialog at once
      "window open 10262 Tackle Box File",
      "post 25102",  // New
      "window close 10262 Tackle Box File",
      "post 25011",  // the file dialog's notice to the Tackle Box
      "post 25002",  // a crankbait chosen, two added
      "post 25005",
      "post 25005",
      "post 25001",  // the live baits
      "post 25002",
      "post 25005",  // three night crawlers
      "post 25005",
      "post 25005",
      "post 25003",  // the box's own button
      "window open 10262 Tackle Box File",
      "post 25104",  // Save
      "window close 10262 Tackle Box File",
      "post 25011",
      "post 25007",  // OK keeps the box
      "window close 10261 Tackle Box",
      "post 12204",  // the repellent...
      "post 12204",  // ...and again
      "sound play 503",
      "window open 0 Zelko Tarnwick",  // "Anymore and you'll sink!"
      "post 11004",                    // Equipment from the tool bar
      "window open 10221 Equipment",
      "post 20001",  // the night crawlers chosen
      "post 20002",  // OK: refused off the water
      "window open 0 Equipment",
      "post 20003",  // Cancel
      "window close 10221 Equipment",
      "post 12202",  // out by the screen door
      "sound play 601",
      "post 10230",
      "sound stop",  // the shop's loop ends with its view
      "post 12001",  // the dock again
      "post 12005",  // the boat: with lures in the box nothing is asked
      "post 10270",
      "post 11201",  // the map
      "post 11001",  // the tool bar's dock button
      "post 12002",  // back at the dock
      "post 12006",  // the road out
      "post 10000",
      "sound play 577",
      "post 1000",
  };
  size_t at = 0;
  for (const std::string& milestone : road) {
    while (at < log.size() && log[at].rfind(milestone, 0) != 0) ++at;
    ASSERT_LT(at, log.size()) << "not logged in its place: " << milestone;
    ++at;
  }
  // The new angler's file: the header's name, then luck 1 (Lucky) and level 1 (Amateur).
  const std::string angler = ReadFile(game_ / "ANGLERS" / "TEST_ANG.ANG");
  ASSERT_EQ(angler.size(), 56u);
  EXPECT_EQ(angler.compare(16, 12, std::string("Test Angler\0", 12)), 0);
  EXPECT_EQ(angler[48], 1);
  EXPECT_EQ(angler[52], 1);
  // The saved tackle box, read back: type 3, version 4, "Lake Box"; 2 lure units, 3 of live
  // bait, two items sorted by description (Baby Red Crankbait 2 of 4, Nightcrawlers 3 of 12).
  const std::string box = ReadFile(game_ / "EQUIPMT" / "LAKE_BOX.TAC");
  ASSERT_EQ(box.size(), 48u + 12u + 2u * 26u);
  const auto i32 = [&](size_t at) {
    return static_cast<int32_t>(static_cast<uint8_t>(box[at]) | static_cast<uint8_t>(box[at + 1]) << 8 |
                                static_cast<uint8_t>(box[at + 2]) << 16 | static_cast<uint8_t>(box[at + 3]) << 24);
  };
  EXPECT_EQ(box.compare(0, 6, std::string("TARNW\0", 6)), 0);
  EXPECT_EQ(box[6], 3);
  EXPECT_EQ(box[8], 4);
  EXPECT_EQ(box.compare(16, 9, std::string("Lake Box\0", 9)), 0);
  EXPECT_EQ(i32(48), 2);
  EXPECT_EQ(i32(52), 3);
  EXPECT_EQ(i32(56), 2);
  const struct {
    const char* lure;
    int32_t category, count, limit;
  } items[] = {{"LURE003", 0, 2, 4}, {"LURE036", 7, 3, 12}};
  for (size_t i = 0; i < 2; ++i) {
    const size_t at = 60 + 26 * i;
    SCOPED_TRACE(items[i].lure);
    EXPECT_EQ(box.compare(at, 8, std::string(items[i].lure) + std::string(1, '\0')), 0);
    EXPECT_EQ(i32(at + 14), items[i].category);
    EXPECT_EQ(i32(at + 18), items[i].count);
    EXPECT_EQ(i32(at + 22), items[i].limit);
  }
  for (int shot = 1; shot <= 24; ++shot) {
    bool found = false;
    for (const auto& entry : fs::directory_iterator(base_ / "shots")) {
      found =
          found || entry.path().filename().string().rfind((shot < 10 ? "0" : "") + std::to_string(shot) + "_", 0) == 0;
    }
    EXPECT_TRUE(found) << "shot " << shot;
  }
}

// The road onto the lake (tests/frame/fishing_road.txt): the map with a target, the zooms and
// the boat trip there, the fishing screen, a cast with no lure tied on, the position and
// drag buttons, back to the map, the boat marker clicked and dragged, and the window closed
// in the middle of a drag.
TEST_F(TripRoadTest, FromTheDockOverTheMapToTheFishingScreenAndBack) {
  ASSERT_EQ(Run(fs::path(TARNW_SOURCE_DIR) / "tests" / "frame" / "fishing_road.txt"), 0) << ReadFile(base_ / "err.txt");
  EXPECT_EQ(ReadFile(base_ / "err.txt"), "");
  const std::vector<std::string> log = Lines(ReadFile(base_ / "run.log"));
  const std::vector<std::string> road = {
      "post 12001",      // the dock
      "post 10270",      // the boat, after the empty tackle box's question
      "post 11201",      // the map
      "post 11215",      // a click on open water...
      "post 29001",      // ...sets the target
      "post 11210",      // zoom in
      "sound play 360",  // with its sound
      "post 11209",      // zoom out
      "post 11213",      // the trip
      "sound play 90",   // the motor's start,
      "sound queue 91",  // its run
      "sound queue 92",  // and its stop
      "post 29001",      // the map drawn at the arrival
      "post 11003",      // the tool bar's cast button
      "post 10281",      // the fishing screen
      "post 11101",      // entered
      "post 11102",      // the cast button
      "window open 0",   // no lure: the message
      "post 11106",      // the boat turned right
      "sound play 998",  // under motor
      "post 29001",      // and the view drawn again
      "post 11109",      // the view turned left
      "post 11103",      // drag up
      "post 11103",      // drag up
      "post 11104",      // drag down
      "post 11002",      // the tool bar's map button
      "post 10270",      // the map again
      "post 11215",      // a quick click on the boat marker...
      "post 1005",       // ...whose turn ends with the release it already had
      "post 11215",      // so the next click is the map's: a target on water
      "post 29001",
      "post 11215",  // the boat marker while the boat is away: the target back on the boat
      "post 29001",
      "post 11215",  // the marker dragged
      "post 1005",
      "post 11215",     // held again
      "close",          // the window's close button in the middle of the drag
      "post 1005",      // ends the drag
      "window open 0",  // and reaches the main window: the abort question
      "post 29901",     // answered OK
      "post 1000",      // the program ends
  };
  size_t at = 0;
  for (const std::string& milestone : road) {
    while (at < log.size() && log[at].rfind(milestone, 0) != 0) ++at;
    ASSERT_LT(at, log.size()) << "not logged in its place: " << milestone;
    ++at;
  }
  // The view turned without the motor: no motor sound between the turn and the drag.
  const auto turn = std::find(log.begin(), log.end(), "post 11109");
  ASSERT_NE(turn, log.end());
  EXPECT_EQ(std::find_if(turn, log.end(), [](const std::string& l) { return l.rfind("sound play 998", 0) == 0; }),
            log.end());
  for (int shot = 1; shot <= 13; ++shot) {
    bool found = false;
    for (const auto& entry : fs::directory_iterator(base_ / "shots")) {
      found =
          found || entry.path().filename().string().rfind((shot < 10 ? "0" : "") + std::to_string(shot) + "_", 0) == 0;
    }
    EXPECT_TRUE(found) << "shot " << shot;
  }
}

// The whole road (tests/frame/catch_road.txt): the default trip, the bait shop with a tackle
// box filled and saved, the map and a boat trip, the fishing screen, Equipment tying the
// crankbait on, casts and retrieves until a fish bites, fights and is landed, the Catch
// dialog and Keep, the boat trip back to the landing, the dock, and Exit. The fish is the
// models' under the fixed calendar, seen from outside: the log's line for the kept fish, the
// trophy table as the dock leaves it, the saved box read back.
TEST_F(TripRoadTest, FromTheLogoToAKeptFishAndBackToTheDock) {
  const std::string trophies_before = ReadFile(game_ / "TARNW.TRO");
  ASSERT_FALSE(trophies_before.empty());
  ASSERT_EQ(Run(fs::path(TARNW_SOURCE_DIR) / "tests" / "frame" / "catch_road.txt"), 0) << ReadFile(base_ / "err.txt");
  EXPECT_EQ(ReadFile(base_ / "err.txt"), "");
  const std::vector<std::string> log = Lines(ReadFile(base_ / "run.log"));
  EXPECT_TRUE(LoggedInOrder(log, {
                                     "window open 10201",  // the logo
                                     "window open 10210 New Fishing Trip",
                                     "post 12001",  // the dock
                                     "post 12201",  // the bait shop
                                     "window open 10261 Tackle Box",
                                     "post 25102",  // New
                                     "post 25104",  // Save
                                     "post 25007",  // OK
                                     "post 12202",  // out by the screen door
                                     "post 12001",  // the dock again
                                     "post 11201",  // the map
                                     "post 11213",  // the boat trip
                                     "sound queue 92",
                                     "post 11101",  // the fishing screen
                                     "window open 10221 Equipment",
                                     "post 20001",  // the crankbait chosen
                                     "post 20002",  // OK
                                     "window close 10221 Equipment",
                                     "post 29022",      // ...which ties it on
                                     "post 11102",      // the cast
                                     "post 11102",      // the retrieve
                                     "sound play 300",  // a fish landed
                                     "post 11111",      // the catch landed
                                     "window open 10282 Catch",
                                     "post 20701",  // Keep
                                     "catch kept ",
                                     "window close 10282 Catch",
                                     "post 11112",
                                     "post 11201",  // the map
                                     "post 11213",  // the boat trip back to the landing
                                     "post 11001",  // the tool bar's dock button
                                     "post 12002",  // back at the dock
                                     "post 12006",  // the road out
                                     "post 29901",  // OK
                                     "post 1000",   // the program ends
                                 }));
  // No retrieve before the one that landed the fish was cut short: each ended with the lure
  // back at the boat (the loop's end) before the next cast.
  const auto landed = std::find(log.begin(), log.end(), "post 11111");
  ASSERT_NE(landed, log.end());
  EXPECT_EQ(std::count(log.begin(), landed, "post 11102"), 16);
  // The kept fish, as the Catch dialog showed it: a perch of 3 ounces, 6 inches, the only fish
  // in the live well.
  const auto kept =
      std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("catch ", 0) == 0; });
  ASSERT_NE(kept, log.end());
  std::smatch fish;
  ASSERT_TRUE(std::regex_match(
      *kept, fish,
      std::regex(R"(catch kept (\w+) (\d+) lbs (\d+) oz (\d+) inches (\d+:\d\d [ap]\.m\.), live well (\d+))")))
      << *kept;
  EXPECT_EQ(fish[1], "Perch");
  EXPECT_EQ(std::stoi(fish[2]) * 16 + std::stoi(fish[3]), 3);
  EXPECT_EQ(fish[4], "6");
  EXPECT_EQ(fish[6], "1");
  // A perch is no trophy fish: the dock leaves the table as it was, and does not rewrite it.
  EXPECT_EQ(ReadFile(game_ / "TARNW.TRO"), trophies_before);
  // The box the lures came from, saved in the shop: "Lake Box" with its two items.
  const std::string box = ReadFile(game_ / "EQUIPMT" / "LAKE_BOX.TAC");
  ASSERT_EQ(box.size(), 48u + 12u + 2u * 26u);
  EXPECT_EQ(box.compare(16, 9, std::string("Lake Box\0", 9)), 0);
  EXPECT_EQ(box.compare(60, 8, std::string("LURE003\0", 8)), 0);
  EXPECT_TRUE(ShotsTaken(21));
}

}  // namespace
