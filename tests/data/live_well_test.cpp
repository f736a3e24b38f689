// Tests of the live well: keeping and releasing, the exchange sort, the catch texts and the
// statistics they update.
#include "data/trip_state.h"

#include "game_data_fixture.h"

namespace {

class LiveWellTest : public GAME_DATA_TEST {
 protected:
  // The base SetUp must run first, as it prepares the fixture. trip_ is a member and is built
  // before either SetUp, so work that may depend on the fixture waits until here.
  void SetUp() override {
    GAME_DATA_TEST::SetUp();
    trip_.ComputeDayConditions();
  }
  // Lands and keeps a fish at the given time.
  int32_t Keep(int32_t species, float weight, float length, int32_t hour, int32_t minute) {
    // The clock is set before the catch because SetPendingCatch stamps the fish with the current
    // game time.
    trip_.SetGameTime(hour, minute, 0);
    trip_.SetPendingCatch(species, weight, length);
    // Gives the number of fish in the live well after keeping, or -1 when the well is full.
    return trip_.KeepPendingCatch();
  }
  // Copies just the first catch_count entries of sorted_index, the part that a sort fills. The
  // values are positions in live_well, not fish.
  std::vector<int32_t> Order() const {
    return std::vector<int32_t>(trip_.sorted_index, trip_.sorted_index + trip_.catch_count);
  }

  TRIP_STATE trip_{0, nullptr, 0, nullptr};
};

TEST_F(LiveWellTest, PendingCatchIsRoundedAndStamped) {
  // The two scripted draws become the halves of the catch id: 3 goes to the high 16 bits and 7 to
  // the low ones, giving 196615.
  ScriptedDraws() = {3, 7};
  trip_.SetGameTime(9, 41, 0);
  // Weight and length go to the nearest whole number, so 52.6 becomes 53 and 28.4 becomes 28.
  trip_.SetPendingCatch(SPECIES_PIKE, 52.6f, 28.4f);
  EXPECT_EQ(trip_.pending.weight, 53);
  EXPECT_EQ(trip_.pending.length, 28);
  EXPECT_EQ(trip_.pending.hour, 9);
  EXPECT_EQ(trip_.pending.minute, 41);
  EXPECT_EQ(trip_.pending.catch_id, (3 << 16) + 7);
  EXPECT_GT(trip_.pending.time_stamp, 0);
  trip_.SetPendingCatch(SPECIES_NONE, 9.0f, 9.0f);
  EXPECT_EQ(trip_.pending.species, SPECIES_NONE);
  EXPECT_EQ(trip_.pending.weight, 53) << "no catch leaves the rest";
}

TEST_F(LiveWellTest, TwentyFirstFishIsRefusedWithNothingChanged) {
  for (int i = 0; i < LIVE_WELL_CAPACITY; ++i) ASSERT_EQ(Keep(SPECIES_PERCH, 8.0f, 7.0f, 8, i), i + 1);
  // The statistics are copied after the well is full, so any change seen below can come only from
  // the refused fish.
  TRIP_STATISTICS before = trip_.statistics;
  EXPECT_EQ(Keep(SPECIES_PIKE, 80.0f, 30.0f, 9, 0), -1);
  EXPECT_EQ(trip_.catch_count, LIVE_WELL_CAPACITY);
  EXPECT_EQ(trip_.statistics.caught, before.caught);
  // Keeping a fish selects it, so the selection is on the last one kept. The refusal must not move
  // it.
  EXPECT_EQ(trip_.selected_catch, LIVE_WELL_CAPACITY - 1);
}

// The four fish contain a tie for three of the orders: two walleyes, two weights of 60 and two
// lengths of 25. Weight and length run downwards, time runs upwards.
TEST_F(LiveWellTest, SortOrdersAndTheirTieBreaks) {
  Keep(SPECIES_WALLEYE, 40, 20, 9, 30);  // 0
  Keep(SPECIES_PIKE, 60, 30, 8, 15);     // 1
  Keep(SPECIES_WALLEYE, 60, 25, 10, 0);  // 2
  Keep(SPECIES_PERCH, 12, 25, 7, 5);     // 3
  struct CASE {
    int32_t order;
    std::vector<int32_t> index;
  } cases[] = {
      {SORT_SPECIES, {1, 0, 2, 3}},  // the two walleyes keep their keeping order
      {SORT_WEIGHT, {1, 2, 0, 3}},
      {SORT_LENGTH, {1, 2, 3, 0}},
      {SORT_TIME, {3, 1, 0, 2}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.order);
    trip_.SortCatches(c.order);
    EXPECT_EQ(Order(), c.index);
  }
}

TEST_F(LiveWellTest, ExchangeSortCanPutALaterEqualFishFirst) {
  // Swapping whenever a later fish is strictly heavier takes the indexes from 0,1,2,3 through
  // 1,0,2,3 and 3,0,2,1 and 3,2,0,1 to 3,2,1,0. The two fish of 20 end up reversed, where a stable
  // sort would give 3,1,2,0.
  for (float weight : {10.0f, 20.0f, 20.0f, 30.0f}) Keep(SPECIES_PIKE, weight, 20, 9, 0);
  trip_.SortCatches(SORT_WEIGHT);
  EXPECT_EQ(Order(), (std::vector<int32_t>{3, 2, 1, 0})) << "not what a stable sort gives";
}

TEST_F(LiveWellTest, CatchTextsAndTheirEmptyCases) {
  EXPECT_STREQ(trip_.FormatCatchTitle(0), "") << "empty live well";
  EXPECT_STREQ(trip_.FormatCatchWeight(-1), "");
  // 1599 ounces is the last weight shown with ounces: 99 times 16 is 1584, which leaves 15. From
  // 1600 on, only the pounds are shown. Index -1 stands for the selected catch, here the fish just
  // kept.
  Keep(SPECIES_MUSKIE, 1599, 44, 14, 5);
  struct CASE {
    const char* text;
    // A std::string takes a copy of each text at once, so a later format call cannot change an
    // earlier result.
    std::string got;
  } cases[] = {
      {"Muskie (1)", trip_.FormatCatchTitle(0)},
      {"Muskie", trip_.FormatCatchSpecies(-1)},
      {"99 lbs 15 oz", trip_.FormatCatchWeight(0)},
      {"100 lbs", trip_.FormatCatchWeight(CATCH_WEIGHT_VALUE + 1600)},
      {"0 lbs 0 oz", trip_.FormatCatchWeight(CATCH_WEIGHT_VALUE + 0)},
      {"44 inches", trip_.FormatCatchLength(0)},
      {"2:05 p.m.", trip_.FormatCatchTime(0)},
      {"", trip_.FormatCatchLength(1)},
  };
  for (const CASE& c : cases) EXPECT_EQ(c.got, c.text);
}

TEST_F(LiveWellTest, ReleasesAndTheCountsTheyLeave) {
  Keep(SPECIES_SMALLMOUTH_BASS, 30, 14, 9, 0);
  // The return value is the number of fish left. The bass moves from kept to released but still
  // counts as caught, and the heaviest and total weights fall back to 0.
  EXPECT_EQ(trip_.ReleaseCatch(0), 0);
  EXPECT_EQ(trip_.statistics.kept, 0);
  EXPECT_EQ(trip_.statistics.released, 1);
  EXPECT_EQ(trip_.statistics.caught, 1);
  EXPECT_EQ(trip_.statistics.heaviest, 0);
  EXPECT_EQ(trip_.statistics.total, 0);
  trip_.SetPendingCatch(SPECIES_PERCH, 5, 6);
  // A fish let go without entering the live well still adds one to both caught and released.
  trip_.ReleasePendingCatch();
  EXPECT_EQ(trip_.statistics.caught, 2);
  EXPECT_EQ(trip_.statistics.released, 2);
  EXPECT_EQ(trip_.ReleaseCatch(0), -1) << "nothing left to release";

  Keep(SPECIES_PIKE, 70, 30, 9, 0);
  Keep(SPECIES_SUNFISH, 6, 6, 9, 1);
  Keep(SPECIES_MUSKIE, 200, 40, 9, 2);
  // Releasing the middle fish of three leaves 70 + 200 = 270 as the total. The sunfish no longer
  // counts for its species, so that query gives 0.
  EXPECT_EQ(trip_.ReleaseCatch(1), 2);
  EXPECT_EQ(trip_.live_well[1].species, SPECIES_MUSKIE) << "later fish move down";
  EXPECT_EQ(trip_.statistics.heaviest, 200);
  EXPECT_EQ(trip_.statistics.total, 270);
  EXPECT_EQ(trip_.TotalTrophyWeight(), 270);
  EXPECT_EQ(trip_.HeaviestOfSpecies(SPECIES_PIKE), 70);
  EXPECT_EQ(trip_.HeaviestOfSpecies(SPECIES_SUNFISH), 0);
}

// Without a catch the average is the fishing time itself. 3630 seconds would round to 61 minutes,
// but the cap holds it at 1:00. With catches the time is divided first: 1845 / 3 is 615 seconds,
// or 10 minutes, and 920 / 2 is 460 seconds, which rounds to 8.
TEST_F(LiveWellTest, AverageTimeIsRoundedToTheMinuteAndCappedAtFishingTime) {
  struct CASE {
    const char* what;
    int32_t fishing_seconds;
    int32_t caught;
    int32_t hours, minutes;
  } cases[] = {
      {"no catch: the fishing time rounded down", 3600 + 29, 0, 1, 0},
      {"no catch: capped when rounding up", 3600 + 30, 0, 1, 0},
      {"three catches", 3 * 600 + 45, 3, 0, 10},
      {"two catches round up", 2 * 60 * 7 + 2 * 40, 2, 0, 8},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    trip_.statistics = TRIP_STATISTICS{};
    trip_.statistics.caught = c.caught;
    // The fishing flag is cleared so that UpdateStatistics works from the times set below.
    trip_.fishing = 0;
    trip_.statistics.fishing_hours = c.fishing_seconds / 3600;
    trip_.statistics.fishing_minutes = c.fishing_seconds % 3600 / 60;
    trip_.statistics.fishing_seconds = c.fishing_seconds % 60;
    trip_.UpdateStatistics(CATCH_CHANGE_NONE, 0);
    EXPECT_EQ(trip_.statistics.average_hours, c.hours);
    EXPECT_EQ(trip_.statistics.average_minutes, c.minutes);
  }
}

TEST_F(LiveWellTest, ElapsedAndRemainingTimes) {
  trip_.SetGameTime(5, 0, 0);
  // The day conditions are computed again after the clock is moved to 5:00, which makes that the
  // time from which elapsed time is measured.
  trip_.ComputeDayConditions();
  // The 59 seconds are dropped from the elapsed time: 2:30:59 after the start reads 2 hours 30
  // minutes, not 31.
  trip_.SetGameTime(7, 30, 59);
  trip_.UpdateStatistics(CATCH_CHANGE_NONE, 0);
  EXPECT_EQ(trip_.statistics.elapsed_hours, 2);
  EXPECT_EQ(trip_.statistics.elapsed_minutes, 30);
  EXPECT_EQ(trip_.statistics.remaining_hours, 12);
  EXPECT_EQ(trip_.statistics.remaining_minutes, 48);
}

}  // namespace
