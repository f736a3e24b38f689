// The bite model: the eleven activity rates of a known day, the fishing rating, and the
// strike test's draw: cover, the level-0 rule, ties, the top draw and the beginner's boost.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/trip_state.h"
#include "fishing/bite_model.h"
#include "fishing/fishing_fixture.h"

namespace {

class BiteModelTest : public FISHING_TEST {
 protected:
  BITE_MODEL model_;

  // One draw per kind (11), every one giving r.
  static void DrawsOf(int r) { SCRIPTED_RANDOM::Script(std::vector<int>(11, r), r); }
  // Only kind `kind` active.
  void OnlyKind(int kind, float rate) {
    for (float& a : model_.activity) a = 0.0f;
    model_.activity[kind] = rate;
  }
};

TEST_F(BiteModelTest, TheElevenRatesOfAMayMorningOnACalmSunnyDay) {
  struct CASE {
    int luck, level;
    float rates[BITE_KINDS];
  } cases[] = {
      {2,
       2,
       {0.002731f, 0.002187f, 0.001749f, 0.005757f, 0.000167f, 0.003744f, 0.004054f, 0.002506f, 0.000456f, 3e-05f,
        3e-05f}},
      {0,
       0,
       {0.005463f, 0.004374f, 0.003499f, 0.01151f, 0.0003339f, 0.02246f, 0.02432f, 0.01504f, 0.000912f, 3e-05f,
        3e-05f}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.luck);
    // Lure 1, no hot spot, May, morning, calm, sunny, wind from direction 5.
    model_.ComputeActivity(c.luck, c.level, 0, 0, 0, 0, 0, 0, 0, 5);
    for (int i = 0; i < BITE_KINDS; ++i) EXPECT_NEAR(model_.activity[i], c.rates[i], c.rates[i] * 0.0015f) << i;
  }
  EXPECT_EQ(model_.luck, 0);
  EXPECT_EQ(model_.level, 0);
  // A lure number the table lacks (none rigged: -1) reads a row of 1s.
  BITE_MODEL none, row28;
  none.ComputeActivity(2, 2, 0, 0, 0, -2, 0, 0, 0, 5);
  row28.ComputeActivity(2, 2, 0, 0, 0, 27, 0, 0, 0, 5);
  for (int i = 0; i < BITE_KINDS; ++i) EXPECT_EQ(none.activity[i], row28.activity[i]) << i;
}

TEST_F(BiteModelTest, TheRatingAddsItsTermsAndAHotSpotIsAlwaysWorthThree) {
  struct CASE {
    int wind, direction, time, kind, month, rating;
  } cases[] = {
      {0, 6, 1030, 2, 2, 5}, {2, 2, 1630, 2, 4, 3}, {2, 2, 2359, 0, 4, 0},
      {0, 6, 1031, 1, 2, 2}, {1, 0, 1629, 0, 0, 0}, {0, 6, 900, 0, 2, 1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wind << " " << c.direction << " " << c.time << " " << c.kind);
    EXPECT_EQ(model_.Rate(c.wind, c.direction, c.time, 0, c.kind, c.month), c.rating);
  }
}

TEST_F(BiteModelTest, SnagsAndJunkWaitInTheCover) {
  struct CASE {
    float bottom, lure, cover, factor;
  } cases[] = {{2.0f, 1.0f, 0.0f, 20000.0f},      // weed to the surface
               {2.0f, 2.0f, 2.0f, 200.0f},        // no cover: the lure on the bottom
               {2.0f, 1.8f, 1.6952f, 666.6667f},  // in the weed
               {2.0f, 1.0f, 1.6952f, 1.0f}};      // above it
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lure << " " << c.cover);
    OnlyKind(BITE_KIND_SNAG, 1e-4f);
    model_.activity[BITE_KIND_JUNK] = 1e-4f;
    DrawsOf(32767);
    EXPECT_EQ(model_.DecideBite(2, 0, c.bottom, c.lure, 2, c.cover, 0.0f, 0), -1);
    EXPECT_NEAR(model_.WorkingRates()[BITE_KIND_SNAG], 1e-4f * c.factor, 1e-4f * c.factor * 1e-5f);
    EXPECT_NEAR(model_.WorkingRates()[BITE_KIND_JUNK], 1e-4f * c.factor, 1e-4f * c.factor * 1e-5f);
  }
}

TEST_F(BiteModelTest, AKindAtLevelZeroNeverBites) {
  // A still lure: the speed table's level 0 for snags and junk.
  OnlyKind(BITE_KIND_SNAG, 1e6f);
  model_.activity[BITE_KIND_JUNK] = 1e6f;
  DrawsOf(0);
  EXPECT_EQ(model_.DecideBite(0, 0, 4.0f, 1.0f, 0, 4.0f, 0.0f, 0), -1);
  EXPECT_EQ(model_.DecideBite(0, 0, 4.0f, 1.0f, 1, 4.0f, 0.0f, 0), BITE_KIND_SNAG);
}

TEST_F(BiteModelTest, EqualRatesGoToTheKindTestedFirstAndAHigherRateBeatsIt) {
  // Muskie (4) and the special fish (8) take the same factors over a deep bottom.
  for (float muskie : {1.0f, 1.5f}) {
    SCOPED_TRACE(muskie);
    OnlyKind(8, 1.0f);
    model_.activity[4] = muskie;
    DrawsOf(0);
    EXPECT_EQ(model_.DecideBite(0, 0, 4.0f, 2.0f, 2, 4.0f, 0.0f, 0), muskie > 1.0f ? 4 : 8);
    EXPECT_EQ(model_.WorkingRates()[4] == model_.WorkingRates()[8], muskie == 1.0f);
  }
}

TEST_F(BiteModelTest, TheTopDrawIsFivePointFiveAndMustBeBeaten) {
  // A snag over open water with its factors all 1: the working rate is the activity.
  for (float rate : {5.5f, 5.51f}) {
    SCOPED_TRACE(rate);
    OnlyKind(BITE_KIND_SNAG, rate);
    DrawsOf(32767);
    EXPECT_EQ(model_.DecideBite(0, 0, 4.0f, 1.0f, 2, 4.0f, 0.0f, 0), rate > 5.5f ? BITE_KIND_SNAG : -1);
    EXPECT_EQ(model_.WorkingRates()[BITE_KIND_SNAG], rate);
  }
}

TEST_F(BiteModelTest, ALuckyBeginnersBoostGrowsOncePerKindTestedWithoutCompounding) {
  model_.luck = model_.level = 0;
  // Perch (kind 5) is tested seventh: the counter then stands at 7, a factor of 1.7.
  OnlyKind(5, 1.0f);
  DrawsOf(0);
  model_.DecideBite(0, 0, 4.0f, 2.0f, 2, 4.0f, 0.0f, 0);
  const float perch = model_.WorkingRates()[5];
  model_.boost = 0.0f;
  struct CASE {
    float draw_over_rate;
    int result;
  } cases[] = {{1.6f, 5}, {1.8f, -1}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.draw_over_rate);
    // The draw r x 5.5 / 32767 placed at the multiple of the perch's rate.
    const int r = static_cast<int>(std::ceil(c.draw_over_rate * perch * 32767.0f / 5.5f));
    std::vector<int> draws(11, 32767);
    draws[6] = ScaledDraw(r - 1, 32767);
    SCRIPTED_RANDOM::Script(draws, 32767);
    model_.boost = 0.0f;
    EXPECT_EQ(model_.DecideBite(0, 0, 4.0f, 2.0f, 2, 4.0f, 91.0f, 181), c.result);
    EXPECT_EQ(model_.boost, c.result == 5 ? 4.0f : 11.0f);  // a pass sets it back to 0
  }
  // Without the distance and the tests there is no boost.
  std::vector<int> draws(11, 32767);
  draws[6] = ScaledDraw(static_cast<int>(std::ceil(1.6f * perch * 32767.0f / 5.5f)) - 1, 32767);
  SCRIPTED_RANDOM::Script(draws, 32767);
  model_.boost = 0.0f;
  EXPECT_EQ(model_.DecideBite(0, 0, 4.0f, 2.0f, 2, 4.0f, 90.0f, 181), -1);
  EXPECT_EQ(model_.boost, 0.0f);
}

TEST_F(BiteModelTest, TakeBiteNamesTheSpeciesAndDrawsTheJunkItem) {
  struct CASE {
    int kind;
    int32_t cover_a;
    int result, junk_low, junk_high;
  } cases[] = {
      {3, 0, 4, 0, 0}, {BITE_KIND_SNAG, 0, 10, 0, 0}, {BITE_KIND_JUNK, 0, 11, 38, 43}, {BITE_KIND_JUNK, 1, 11, 44, 46}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.kind);
    OnlyKind(c.kind, 1e6f);
    DrawsOf(0);
    int32_t junk = -1;
    EXPECT_EQ(TakeBite(&model_, c.cover_a, 5, 4.0f, 1.0f, 2, 0.0f, 99999, 4.0f, &junk), c.result);
    EXPECT_GE(junk, c.junk_low);
    EXPECT_LE(junk, c.junk_high);
  }
}

TEST_F(BiteModelTest, TheLureRowsKeepTheirFixedColumns) {
  for (int row : {8, 15, 16, 31, 35, 36, 37, 38}) {
    EXPECT_EQ(g_bite_lures[row - 1][BITE_KIND_SNAG], 0.0f) << row;
    EXPECT_EQ(g_bite_lures[row - 1][BITE_KIND_JUNK], 0.0f) << row;
  }
  for (int row : {28, 29})
    for (int i = 0; i < BITE_KINDS; ++i) EXPECT_EQ(g_bite_lures[row - 1][i], 1.0f);
  for (int row = 0; row < BITE_LURE_ROWS; ++row)
    for (int i = 0; i < 9; ++i) {
      EXPECT_GE(g_bite_lures[row][i], 0.88f) << row;
      EXPECT_LE(g_bite_lures[row][i], 1.0f) << row;
    }
  for (int row = 0; row <= BITE_HOT_SPOT_ROWS; ++row)
    for (int i = 0; i < BITE_KINDS; ++i) {
      EXPECT_GE(g_bite_hot_spots[row][i], 1.0f) << row;
      EXPECT_LE(g_bite_hot_spots[row][i], 7.0f) << row;
    }
}

TEST_F(BiteModelTest, ConditionsAreRatedFromTheTripAndItsGameTime) {
  TRIP_STATE trip(0, nullptr, 0, nullptr);
  trip.month = 7;
  trip.day = 10;
  trip.sky = 1;
  trip.wind = 0;
  trip.wind_direction = 6;
  trip.angler.luck = 2;
  trip.angler.level = 1;
  struct CASE {
    int hour, minute, kind, rating;
  } cases[] = {{10, 30, 2, 5}, {10, 31, 2, 4}, {16, 30, 1, 2}, {16, 29, 0, 1}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
    trip.SetGameTime(c.hour, c.minute, 0);
    EXPECT_EQ(RateFishingConditions(&model_, trip, 4, c.kind), c.rating);
    EXPECT_EQ(model_.hot_spot_row, 5);
    EXPECT_EQ(model_.level, 1);
  }
}

}  // namespace
