// The hooked object: what it starts and reports before its first step, the size of junk, the
// weed that snags like a lure, and the motion it reports in the boat's frame.
#include <gtest/gtest.h>

#include "fishing/fish_size.h"
#include "fishing/fishing_fixture.h"
#include "fishing/hooked_object.h"

namespace {

class HookedObjectTest : public FISHING_TEST {};

TEST_F(HookedObjectTest, AFishStartsItsFightWithATargetDrawn20MetresEitherSide) {
  struct CASE {
    int draw;
    float target_x;
  } cases[] = {{0, -20.0f}, {25, 5.0f}, {39, 19.0f}, {40 + 7, -13.0f}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.draw);
    SCRIPTED_RANDOM::Script({c.draw});
    HOOKED_OBJECT fish(2, 1.5f, 0.4f, 1, 0, 1.9f, 44.492f, nullptr, {1.0f, 0.1f, 8.0f}, {2, 2, 2}, 1, 0);
    EXPECT_EQ(fish.start_result, 0);
    EXPECT_EQ(SCRIPTED_RANDOM::DrawsTaken(), 1);
    EXPECT_EQ(g_fishing.fight.target.x, c.target_x);
    EXPECT_EQ(g_fishing.fight.species, 1);
    // The fight's frame: boat (1, 0.1, 8) is (1, -8, -0.1); the start velocity as given.
    EXPECT_EQ(g_fishing.fight.p[1], -8.0f);
    EXPECT_EQ(g_fishing.fight.p[2], -0.1f);
    EXPECT_EQ(g_fishing.fight.v[0], 2.0f);
    EXPECT_EQ(g_fishing.current_hooked, &fish);
    // Before its first step the tension field holds the weight in kilograms.
    EXPECT_EQ(fish.tension_pounds, 1.5f);
    EXPECT_NEAR(fish.length, 0.4f * 39.37f, 0.01f);
    EXPECT_NEAR(fish.weight, 1.5f * 35.2f, 0.001f);
    EXPECT_EQ(fish.jump_flag, 1);  // a largemouth taken 0.1 m deep
  }
  EXPECT_EQ(g_fishing.current_hooked, nullptr);
}

TEST_F(HookedObjectTest, JunkIsMediumAndWeighsWhatItsRowSays) {
  struct CASE {
    int32_t species, item;
    float kg, m;
  } cases[] = {
      {SPECIES_ID_BOOT, 38, 2.0f, 0.25f}, {SPECIES_ID_BRANCH, 42, 1.0f, 0.3f}, {SPECIES_ID_WEED, 46, 0.15f, 0.1f}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.item);
    HOOKED_OBJECT junk(c.species, 0.0f, 0.0f, 0, 0, 1.9f, 44.492f, nullptr, {0, 0.5f, 6}, {2, 2, 2}, 0, c.item);
    EXPECT_EQ(junk.start_result, 0);
    EXPECT_EQ(junk.uses_lure_model, 1);
    EXPECT_EQ(junk.size_category, 1);
    EXPECT_NEAR(junk.weight, c.kg * 35.2f, 1e-4f);
    EXPECT_NEAR(junk.length, c.m * 39.37f, 1e-2f);
    EXPECT_EQ(g_fishing.lure_model.index, c.item);
    EXPECT_EQ(SCRIPTED_RANDOM::DrawsTaken(), 0);
  }
}

TEST_F(HookedObjectTest, AWeedCatchesOnALedgeAndRestsThereAfter) {
  services_.bottom_depth = 3.0f;
  HOOKED_OBJECT weed(SPECIES_ID_WEED, 0, 0, 0, 0, 1.9f, 44.492f, nullptr, {0, 2.99f, 8.0f}, {0, 0, 0}, 0, 45);
  ASSERT_EQ(g_fishing.fight.StartResting(44.492f, 100.0f, 1.9f), 0);
  VECTOR3 at = {0, 2.99f, 8.0f};
  float length = 20.0f, depth = 3.0f;
  int32_t contact = 0;
  for (int i = 0; i < 50; ++i) weed.Step(20.0f, 0.0f, &length, 0, {0, -2, 1}, 0.02f, &at, &depth, &contact);
  services_.bottom_depth = 2.2f;  // a ledge 0.8 m higher
  EXPECT_EQ(weed.Step(20.0f, 0.0f, &length, 0, {0, -2, 1}, 0.02f, &at, &depth, &contact), FISHING_STEP_GOING);
  EXPECT_EQ(weed.at_rest, 1);
  EXPECT_EQ(contact, 1);
  const VECTOR3 rest = at;
  for (int i = 0; i < 20; ++i) weed.Step(20.0f, 0.5f, &length, 0, {0, -2, 1}, 0.02f, &at, &depth, &contact);
  EXPECT_EQ(at.z, rest.z);
  EXPECT_EQ(weed.speed, 0.0f);
}

TEST_F(HookedObjectTest, MotionIsReportedInTheBoatFrame) {
  // A boot sinking in front of the boat: down is +y in the boat's frame.
  HOOKED_OBJECT boot(SPECIES_ID_BOOT, 0, 0, 0, 0, 1.9f, 44.492f, nullptr, {0, 0.5f, 6.0f}, {0, 0, 0}, 0, 38);
  VECTOR3 at = {0, 0.5f, 6.0f};
  float length = 20.0f, depth = 3.0f;
  int32_t contact = 0;
  for (int i = 0; i < 10; ++i) boot.Step(20.0f, 0.0f, &length, 0, {0, -2, 1}, 0.02f, &at, &depth, &contact);
  EXPECT_GT(at.y, 0.5f);
  EXPECT_GT(boot.velocity.y, 0.0f);
  EXPECT_NEAR(boot.heading.y, 1.0f, 1e-3f);
  EXPECT_NEAR(boot.speed, boot.velocity.y, 1e-4f);
}

}  // namespace
