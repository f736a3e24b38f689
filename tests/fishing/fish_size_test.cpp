// Fish sizes: the class percentages and their cumulative bounds, the sizes drawn in a class,
// the lucky angler's smaller fish, the catch rules' refusals and their draws, the catfish's
// depth, the special fish and the junk items.
#include <gtest/gtest.h>

#include <vector>

#include "fishing/fish_size.h"
#include "fishing/fishing_fixture.h"

namespace {

// Checks how a hooked fish gets its size and whether it is caught at all. DrawClass picks a class
// from the percentage bounds and a size within it, filling a FISH_SIZE; ApplyCatchRules then takes
// that record and may shrink the fish, change its species or refuse it, and DrawCatchSize runs the
// two in turn. All of them consume one shared script of random values, so a draw added, dropped or
// moved shifts what every later step reads. That is why the tests count draws as well as results.
class FishSizeTest : public FISHING_TEST {
 protected:
  // The model counts 35.2 ounces to the kilogram; a more exact factor would miss the tolerances on
  // the heavier fish.
  static float Ounces(float kg) { return kg * 2.2f * 16.0f; }
  static float Inches(float m) { return m / 0.0254f; }
};

TEST_F(FishSizeTest, EverySpeciesSharesAHundredPercentOverItsClasses) {
  for (int s = 0; s < FISH_SIZE_SPECIES; ++s) {
    SCOPED_TRACE(s);
    const FISH_SIZE_SPECIES_ROW& row = g_fish_size_table[s];
    int32_t low[FISH_SIZE_CLASSES], high[FISH_SIZE_CLASSES];
    FishClassBounds(s, low, high);
    int32_t next = 0, last = -1;
    for (int k = 0; k < FISH_SIZE_CLASSES; ++k) {
      // A negative low bound marks a class that no draw can reach. Skipping it leaves next
      // unchanged, so the classes around it must still join up.
      if (low[k] < 0) continue;
      EXPECT_EQ(low[k], next) << k;  // contiguous, each draw in one class
      next = high[k] + 1;
      last = k;
      if (k > 0) {
        EXPECT_GT(row.classes[k].weight, row.classes[k - 1].weight);
        EXPECT_GT(row.classes[k].length, row.classes[k - 1].length);
      }
    }
    EXPECT_EQ(next, 100);
    EXPECT_EQ(last, row.last_class);
  }
  // The smallmouth's bounds, as the class draw reads them.
  int32_t low[FISH_SIZE_CLASSES], high[FISH_SIZE_CLASSES];
  FishClassBounds(0, low, high);
  EXPECT_EQ(std::vector<int32_t>(high, high + 9), (std::vector<int32_t>{0, 10, 36, 68, 83, 89, 95, 98, 99}));
}

TEST_F(FishSizeTest, AClassSpansTheMidpointsToItsNeighboursAndTheLastIsMirrored) {
  // One draw sets weight and length together, in steps of 0.01 oz. Species 3's class 4 starts at
  // 40 oz and is 23 oz wide, so step 500 of 2300 gives 45 oz, with the length moved by the same
  // fraction. The highest step stops one short of the upper edge: 4.99, not 5.
  struct CASE {
    int species, size_class, draw;
    float ounces, inches;
  } cases[] = {
      {0, 0, 0, 4.0f, 4.2f},       {0, 0, 32767, 4.99f, 5.2395f},  // 4.2 .. 5.25 in, 4 .. 5 oz
      {0, 8, 0, 93.5f, 21.85f},    {0, 8, 32767, 114.49f, 23.949f},
      {8, 0, 0, 10582.0f, 118.0f}, {3, 4, ScaledDraw(500, 2300), 45.0f, 19.713f},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.species << " class " << c.size_class << " draw " << c.draw);
    SCRIPTED_RANDOM::Script({c.draw});
    float kg = 0, m = 0;
    DrawInClass(c.species, c.size_class, g_fish_size_table[c.species].last_class, &kg, &m);
    EXPECT_NEAR(Ounces(kg), c.ounces, 0.01f);
    EXPECT_NEAR(Inches(m), c.inches, 0.01f);
  }
}

TEST_F(FishSizeTest, DrawClassPicksClassSizeSpareMiddleAndCategory) {
  // Whether a class counts as middle depends on the species: class 5 does for species 4 and 7 but
  // not for species 0.
  struct CASE {
    int species, r, size_class, middle, category, draws;
  } cases[] = {
      {0, 0, 0, 0, 0, 3},  {0, 99, 8, 0, 2, 3}, {0, 50, 3, 1, 1, 3}, {0, 75, 4, 1, 1, 3},
      {0, 86, 5, 0, 1, 3}, {3, 80, 4, 1, 1, 3}, {4, 85, 5, 1, 1, 3}, {7, 75, 5, 1, 1, 3},
      {7, 88, 8, 1, 2, 3}, {8, 99, 0, 0, 0, 2},  // the special fish: one class, one size
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.species << " r " << c.r);
    SCRIPTED_RANDOM::Script({ScaledDraw(c.r, 100), 0, ScaledDraw(1, 2)});
    FISH_SIZE size;
    EXPECT_EQ(DrawClass(c.species, &size), 1);
    EXPECT_EQ(size.size_class, c.size_class);
    EXPECT_EQ(size.middle, c.middle);
    EXPECT_EQ(size.category, c.category);
    EXPECT_EQ(SCRIPTED_RANDOM::DrawsTaken(), c.draws);
    // The special fish skips the size draw, so its spare comes from the second scripted value, 0.
    EXPECT_EQ(size.spare, c.draws == 3 ? 1 : 0);
  }
  SCRIPTED_RANDOM::Script({0, ScaledDraw(1, 2)});
  FISH_SIZE special;
  DrawClass(8, &special);
  EXPECT_NEAR(special.weight, 300.625f, 0.001f);
  EXPECT_NEAR(Inches(special.length), 118.0f, 0.001f);
}

TEST_F(FishSizeTest, LuckPullsTheFishTowardTheSmallestClass) {
  // The smallmouth's 104 oz top fish: luck 0 keeps 0.48 of its excess over 4 oz (52 oz, class
  // 5), luck 1 keeps 0.74 (78 oz, class 6); the size is then drawn in that class.
  struct CASE {
    int luck, size_class;
  } cases[] = {{0, 5}, {1, 6}, {2, 8}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.luck);
    FISH_SIZE size;
    size.species = 0;
    size.size_class = 8;
    size.weight = 104.0f / 35.2f;
    size.length = 22.9f * 0.0254f;
    SCRIPTED_RANDOM::Script({0});
    // An 8 lb line and a speed of 0.5 cost no draws, so the count below belongs to the luck rule
    // alone.
    EXPECT_EQ(ApplyCatchRules(0, c.luck, 2, 35.5936f, 0.5f, 1.0f, 3.0f, &size), 1);
    EXPECT_EQ(size.size_class, c.size_class);
    EXPECT_EQ(SCRIPTED_RANDOM::DrawsTaken(), c.luck == 2 ? 0 : 1);
  }
  // A class-0 fish is never shrunk.
  FISH_SIZE small;
  small.weight = 4.0f / 35.2f;
  EXPECT_EQ(ApplyCatchRules(0, 0, 2, 35.5936f, 0.5f, 1.0f, 3.0f, &small), 1);
  EXPECT_NEAR(Ounces(small.weight), 4.0f, 1e-4f);
}

TEST_F(FishSizeTest, RefusalsComeInOrderEachDrawingOnlyWhenItCounts) {
  // Only a draw of 1 refuses; 0 holds. A speed of 2.44 refuses without drawing, so the single draw
  // taken in the last row shows that the line is tested before the speed.
  struct CASE {
    const char* what;
    float strength, speed;
    int level;
    std::vector<int> draws;
    int caught, taken;
  } cases[] = {
      {"8 lb line", 35.5936f, 0.5f, 2, {ScaledDraw(1, 16)}, 1, 0},
      {"10 lb line, one in 16", 44.492f, 0.5f, 2, {ScaledDraw(1, 16)}, 0, 1},
      {"10 lb line, held", 44.492f, 0.5f, 2, {0}, 1, 1},
      {"12 lb line, one in 8", 53.3904f, 0.5f, 2, {ScaledDraw(1, 8)}, 0, 1},
      {"too fast", 35.5936f, 2.44f, 2, {}, 0, 0},
      {"fast, one in 2", 35.5936f, 1.6f, 2, {ScaledDraw(1, 2)}, 0, 1},
      {"fast, held", 35.5936f, 1.6f, 2, {0}, 1, 1},
      {"10 lb line refuses first", 44.492f, 2.44f, 2, {ScaledDraw(1, 16)}, 0, 1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    SCRIPTED_RANDOM::Script(c.draws);
    FISH_SIZE size;
    size.species = 3;
    size.size_class = 2;
    size.weight = 1.0f;
    size.length = 0.4f;
    EXPECT_EQ(ApplyCatchRules(0, 2, c.level, c.strength, c.speed, 1.0f, 3.0f, &size), c.caught);
    EXPECT_EQ(SCRIPTED_RANDOM::DrawsTaken(), c.taken);
  }
}

TEST_F(FishSizeTest, BigLuresAreRefusedBySmallFishUnlessTheAnglerIsABeginner) {
  // Lure 30, a 6-inch 1-ounce worm: 1.5 lengths is 0.2286 m, 1.5 masses 0.0426 kg.
  struct CASE {
    // The fish must exceed both limits: exactly 0.2286 m is refused, and so is 0.0426 kg. Level 0
    // skips the rule.
    int level;
    float length, weight;
    int caught;
  } cases[] = {{1, 0.2286f, 0.5f, 0}, {1, 0.23f, 0.0426f, 0}, {1, 0.23f, 0.043f, 1}, {0, 0.1f, 0.02f, 1}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.length << " " << c.weight);
    FISH_SIZE size;
    size.species = 1;
    size.length = c.length;
    size.weight = c.weight;
    EXPECT_EQ(ApplyCatchRules(29, 2, c.level, 35.5936f, 0.5f, 1.0f, 3.0f, &size), c.caught);
  }
}

TEST_F(FishSizeTest, ACatfishBitesOnlyDeepAndNearTheBottom) {
  // Both depths must suit the catfish: a 3.0 m bottom with the lure 1 m above it passes, a lure 2
  // m above fails, and a 2.9 m bottom fails even with the lure lying on it. A failed catfish is
  // not refused but becomes a panfish: of the three draw values, 1 gives species 6 and the others
  // species 5.
  struct CASE {
    float bottom, lure;
    int panfish_draw;
    int species;
  } cases[] = {{3.5f, 3.0f, 0, 7},
               {3.0f, 2.0f, 0, 7},
               {5.0f, 3.0f, 0, 5},
               {5.0f, 3.0f, ScaledDraw(1, 3), 6},
               {2.9f, 2.9f, ScaledDraw(2, 3), 5}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bottom << " " << c.lure);
    FISH_SIZE size;
    size.species = 7;
    size.size_class = 0;
    size.weight = 0.4f;
    size.length = 0.33f;
    size.spare = 1;
    SCRIPTED_RANDOM::Script({c.panfish_draw, ScaledDraw(50, 100), 0});
    EXPECT_EQ(ApplyCatchRules(35, 2, 2, 35.5936f, 0.5f, c.lure, c.bottom, &size), 1);
    EXPECT_EQ(size.species, c.species);
    // The spare value outlives the change of species, because only the class and the size are
    // drawn again.
    EXPECT_EQ(size.spare, 1);
    EXPECT_EQ(SCRIPTED_RANDOM::DrawsTaken(), c.species == 7 ? 0 : 3);  // species, class, size
  }
}

TEST_F(FishSizeTest, DrawCatchSizeDrawsThenAppliesTheRules) {
  // Species counts from 1 here, so 1 is table row 0, the smallmouth. Draw 50 lands in class 3 (37
  // to 68), size draw 0 gives its lower edge, 11 oz, and the fourth draw makes the 10 lb line
  // refuse. The outputs are filled in even though the result is 0.
  SCRIPTED_RANDOM::Script({ScaledDraw(50, 100), 0, 0, ScaledDraw(1, 16)});
  int32_t species = 1, spare = -1, middle = -1, category = -1;
  float kg = 0, m = 0;
  EXPECT_EQ(DrawCatchSize(1, 0.5f, 1.0f, 3.0f, &species, &kg, &m, &spare, &middle, 2, 2, 44.492f, &category), 0);
  EXPECT_EQ(SCRIPTED_RANDOM::DrawsTaken(), 4);
  EXPECT_EQ(species, 1);
  EXPECT_EQ(middle, 1);
  EXPECT_EQ(category, 1);
  EXPECT_NEAR(Ounces(kg), (8.0f + 14.0f) / 2, 0.01f);
}

TEST_F(FishSizeTest, JunkIsAWeedInCoverElseABootOrABranch) {
  // Cover values 1 and 3 act alike, choosing among three items from 44; without cover there are
  // six from 38, so step 3 gives 38 + 3 = 41.
  struct CASE {
    int32_t cover_a;
    int draw;
    int32_t item;
  } cases[] = {{1, 0, 44}, {3, 32767, 46}, {0, 0, 38}, {0, 32767, 43}, {0, ScaledDraw(3, 6), 41}};
  for (const CASE& c : cases) {
    SCRIPTED_RANDOM::Script({c.draw});
    EXPECT_EQ(DrawJunkItem(c.cover_a), c.item) << c.cover_a << " " << c.draw;
  }
}

}  // namespace
