// The scene's side of the fishing play: the outcome by cast mode and the line cut by the
// strike block, the strike test's gates, the splash of a strike or a jump by the lure's
// distance, the practice targets and counters, and the toggles loaded from an outside count.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "data/record_file.h"
#include "data/trip_state.h"
#include "fishing/fishing_models.h"
#include "fishing/hooked_object.h"
#include "fishing/rigged_lure.h"
#include "lakeview/scene.h"

namespace {

class ScenePlayTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetFishingModels();
    scene_.trip = &trip_;
    RECORD_LIST_ENTRY entry{};
    std::snprintf(entry.base, sizeof entry.base, "%s", "LURE001");
    ASSERT_EQ(scene_.RigLure(&entry), 0);
    trip_.selected_lure = 0;
  }
  void Hook(int32_t species) {
    delete scene_.hooked;
    scene_.hooked = new HOOKED_OBJECT(species, 1.2f, 0.4f, 0, 0, scene_.RodLength(), scene_.LineStrength(), nullptr,
                                      scene_.lure_state.lure, {2, 2, 2}, 1, 0);
  }
  TRIP_STATE trip_{0, nullptr, 0, nullptr};
  SCENE scene_;
};

TEST_F(ScenePlayTest, TheOutcomeIsReadOnlyWithTheLureInTheWater) {
  scene_.rigged_lure->outcome = OUTCOME_BROKEN_LURE_ONLY;
  for (int32_t mode : {CAST_MODE_READY, CAST_MODE_PRACTICE}) {
    scene_.cast_mode = mode;
    EXPECT_EQ(scene_.GetOutcome(), 0) << mode;
  }
  scene_.cast_mode = CAST_MODE_IN_WATER;
  EXPECT_EQ(scene_.GetOutcome(), OUTCOME_BROKEN_LURE_ONLY);
  Hook(4);
  scene_.hooked->outcome = OUTCOME_FISH_RAN_LINE_OUT;
  EXPECT_EQ(scene_.GetOutcome(), OUTCOME_FISH_RAN_LINE_OUT);
  // Back to a cast: the lure's outcome is cleared with the line.
  scene_.SetCastMode(CAST_MODE_READY);
  EXPECT_EQ(scene_.rigged_lure->outcome, 0);
  EXPECT_FLOAT_EQ(scene_.lure_state.line_out, 0.3f);
}

TEST_F(ScenePlayTest, CuttingTheLineGivesFiveWithACatchAndOneHundredFiveWithout) {
  scene_.cast_mode = CAST_MODE_IN_WATER;
  scene_.SetStrikeBlock(-1);
  EXPECT_EQ(scene_.GetOutcome(), OUTCOME_CUT_LURE_ONLY);
  EXPECT_NE(scene_.GetStrikeBlock(), 0);
  scene_.rigged_lure->outcome = 0;
  Hook(2);
  scene_.SetStrikeBlock(-1);
  EXPECT_EQ(scene_.GetOutcome(), OUTCOME_CUT_WITH_CATCH);
  EXPECT_EQ(scene_.rigged_lure->outcome, 0);
}

TEST_F(ScenePlayTest, TheStrikeTestHooksNothingNearTheRodBlockedOrSettled) {
  scene_.cast_mode = CAST_MODE_IN_WATER;
  scene_.lure_state.lure = {0.0f, 1.0f, 1.9f};
  EXPECT_EQ(scene_.TestStrike(-1), 0);
  EXPECT_EQ(trip_.strike_checks, 0);  // the bite model was not asked
  scene_.lure_state.lure = {0.0f, 1.0f, 12.0f};
  scene_.rigged_lure->MarkSettled();
  EXPECT_EQ(scene_.TestStrike(-1), 0);
  EXPECT_EQ(trip_.strike_checks, 0);
  // Mode 0 takes off what is on; with the block set nothing at all happens.
  Hook(3);
  scene_.SetStrikeBlock(1);
  EXPECT_EQ(scene_.TestStrike(0), 0);
  EXPECT_NE(scene_.hooked, nullptr);
  scene_.SetStrikeBlock(0);
  EXPECT_EQ(scene_.TestStrike(0), 0);
  EXPECT_EQ(scene_.hooked, nullptr);
  EXPECT_EQ(scene_.GetHookedSpecies(), 0);
}

TEST_F(ScenePlayTest, TheStrikeSplashFollowsTheJumpAndTheLuresDistance) {
  int32_t sound = 0;
  EXPECT_EQ(scene_.ChooseStrikeAnimation(0, &sound), -1);  // nothing on
  EXPECT_EQ(sound, -1);
  Hook(4);
  EXPECT_EQ(scene_.ChooseStrikeAnimation(0, &sound), 4);
  EXPECT_EQ(sound, 10310);
  const struct {
    float z;
    int32_t sequence, sound;
  } cases[] = {{1.4f, 3, 10034}, {3.0f, 2, 10034}, {9.4f, 1, 10037}, {10.0f, 0, 10035}};
  for (const auto& c : cases) {
    scene_.lure_state.lure.z = c.z;
    EXPECT_EQ(scene_.ChooseStrikeAnimation(1, &sound), c.sequence) << c.z;
    EXPECT_EQ(sound, c.sound) << c.z;
  }
  EXPECT_EQ(scene_.ChooseStrikeAnimation(2, &sound), -1);
  Hook(9);  // the special fish makes no splash
  EXPECT_EQ(scene_.ChooseStrikeAnimation(1, &sound), -1);
}

TEST_F(ScenePlayTest, PracticeTargetsComeFromTheTableAndCountOnce) {
  const int32_t targets = scene_.practice.counters[2];
  scene_.SetPracticeTarget(nullptr, 1);
  EXPECT_NEAR(scene_.practice.x, 0.0f, 1e-5f);
  EXPECT_NEAR(scene_.practice.z, 9.144f, 1e-4f);
  EXPECT_NEAR(scene_.practice.radius, 1.276f, 1e-3f);
  EXPECT_STREQ(scene_.practice.label, "30");
  EXPECT_EQ(scene_.practice.counters[2], targets + 1);
  scene_.SetPracticeTarget(nullptr, 3);
  EXPECT_STREQ(scene_.practice.label, "45");
  scene_.SetPracticeTarget(nullptr, 9);  // 20 degrees to the left of the bow, 17.5 yards
  EXPECT_NEAR(scene_.practice.x, -16.002f * 0.342020f, 1e-3f);
  EXPECT_NEAR(scene_.practice.z, 16.002f * 0.939693f, 1e-3f);
  // Entering practice counts one target, not two.
  const int32_t before = scene_.practice.counters[2];
  scene_.SetCastMode(CAST_MODE_PRACTICE);
  EXPECT_EQ(scene_.practice.counters[2], before + 1);
}

TEST_F(ScenePlayTest, TheRingHoldsItsEdgeAndAMissIsCountedInFeet) {
  scene_.SetPracticeTarget(nullptr, 1);
  const float r = scene_.practice.radius, z = scene_.practice.z;
  scene_.lure_state.lure = {0.0f, 0.0f, z + r};
  EXPECT_EQ(scene_.IsLureInPracticeRing(), 1);
  scene_.lure_state.lure = {0.0f, 0.0f, z + r + 0.01f};
  EXPECT_EQ(scene_.IsLureInPracticeRing(), 0);
  scene_.CountPracticeCast(0);
  scene_.lure_state.lure = {0.0f, 0.0f, z + r + 1.0f};
  EXPECT_EQ(scene_.CountPracticeCast(1), 3);  // a metre past the ring: 3 feet
  scene_.lure_state.lure = {0.0f, 0.0f, z};
  EXPECT_EQ(scene_.CountPracticeCast(1), 1);
  EXPECT_EQ(scene_.practice.counters[0], 2);
  EXPECT_EQ(scene_.practice.counters[3], 0);
  scene_.CountPracticeCast(0);
  for (int32_t c : scene_.practice.counters) EXPECT_EQ(c, 0);
}

TEST_F(ScenePlayTest, ALandedCatchBecomesThePendingOne) {
  EXPECT_EQ(scene_.RecordLandedCatch(), 0);
  Hook(4);
  EXPECT_EQ(scene_.RecordLandedCatch(), 1);
  EXPECT_EQ(trip_.pending.species, 4);
  EXPECT_EQ(scene_.hooked->recorded, 1);
}

TEST_F(ScenePlayTest, ToggleCountsFromATripFileStayInsideTheSeven) {
  // A count far past the seven toggles (read from a trip file) is refused, not copied.
  std::vector<int32_t> saved(1000, 0);
  scene_.LoadToggles(1000, saved.data());
  EXPECT_EQ(scene_.display_toggles[0], 1);
  EXPECT_EQ(scene_.display_toggles[3], 0);
  const int32_t seven[7] = {0, 1, 0, 1, 0, 1, 0};
  scene_.LoadToggles(7, seven);
  for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(scene_.display_toggles[i], seven[i]);
}

}  // namespace
