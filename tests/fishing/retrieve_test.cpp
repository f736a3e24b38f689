// The retrieve: the step's split and its pure parts, and whole steps over the real models on
// a stepping clock with recording services: the outcomes, the reel-drag, line-snap and
// comment sounds, a fish getting off, the surfacing splash and the water entry's speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "data/record_file.h"
#include "data/trip_state.h"
#include "fishing/fishing_fixture.h"
#include "fishing/fishing_scene.h"
#include "fishing/hooked_object.h"
#include "fishing/reel_line.h"
#include "fishing/retrieve.h"
#include "fishing/rigged_lure.h"
#include "fishing/rod_model.h"

namespace {

TEST(RetrieveParts, StepsSplitSoNoSubStepIsTooLongOrMovesTheTipTooFar) {
  struct CASE {
    float dt, length;
    bool hooked;
    int32_t count;
    float sub_dt, sub_length;
  } cases[] = {
      {0.05f, 0.0f, false, 3, 0.05f / 3, 0.0f}, {0.02f, 0.0f, false, 1, 0.02f, 0.0f},
      {0.05f, 0.0f, true, 1, 0.05f, 0.0f},      {0.1f, 0.0f, true, 3, 0.1f / 3, 0.0f},
      {0.01f, 0.2f, false, 5, 0.008f, 0.04f},  // the tip at 20 m/s: model time slows to 5 m/s
      {0.02f, 0.06f, false, 2, 0.01f, 0.03f},  // a 6 cm move
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dt << " " << c.length << " " << c.hooked);
    const RETRIEVE_SUB_STEPS s = SplitRetrieveStep(c.dt, c.length, c.hooked);
    EXPECT_EQ(s.count, c.count);
    EXPECT_NEAR(s.dt, c.sub_dt, 1e-6f);
    EXPECT_NEAR(s.length, c.sub_length, 1e-6f);
  }
  for (float dt : {0.005f, 0.26f, -1.0f}) EXPECT_EQ(RetrieveStepSeconds(dt), 0.01f);
  for (float dt : {0.01f, 0.1f, 0.25f}) EXPECT_EQ(RetrieveStepSeconds(dt), dt);
}

TEST(RetrieveParts, CoverDepthSpeedClassAndWaterEntry) {
  struct COVER {
    int32_t a, b;
    float depth, cover;
    int32_t stored_a;
  } covers[] = {{3, 0, 2.0f, 0.0f, 2}, {2, 0, 2.0f, 1.6952f, 2}, {0, 2, 2.0f, 1.6952f, 0}, {0, 3, 2.0f, 1.3904f, 0},
                {1, 1, 2.0f, 2.0f, 1}, {2, 3, 2.0f, 1.6952f, 2}, {0, 3, 0.5f, 0.0f, 0}};
  for (const COVER& c : covers) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
    int32_t a = c.a;
    EXPECT_NEAR(CoverDepth(c.depth, &a, c.b), c.cover, 1e-5f);
    EXPECT_EQ(a, c.stored_a);
  }
  EXPECT_EQ(RetrieveSpeedClass(0.0f, 0.3f, 0.76f), 0);
  EXPECT_EQ(RetrieveSpeedClass(0.3f, 0.3f, 0.76f), 1);
  EXPECT_EQ(RetrieveSpeedClass(0.31f, 0.3f, 0.76f), 2);
  EXPECT_EQ(RetrieveSpeedClass(0.77f, 0.3f, 0.76f), 3);
  const VECTOR3 surface = WaterEntryPoint({0, -2, 0}, {1, 0, 4});
  EXPECT_EQ(surface.x, 1.0f);
  EXPECT_EQ(surface.z, 4.0f);
  const VECTOR3 deep = WaterEntryPoint({0, -2, 0}, {2, 2, 4});
  EXPECT_NEAR(deep.x, 1.0f, 1e-6f);
  EXPECT_EQ(deep.y, 0.0f);
  EXPECT_NEAR(deep.z, 2.0f, 1e-6f);
}

class RetrieveTest : public FISHING_TEST {
 protected:
  void SetUp() override {
    FISHING_TEST::SetUp();
    ASSERT_EQ(InitRodTable(), 0);
    rod_ = std::make_unique<ROD_MODEL>("ROD003");  // 1.9 m
    reel_ = std::make_unique<REEL_RECORD>("REE002");
    line_ = std::make_unique<LINE_RECORD>("LIN002");
    scene_.rod = rod_.get();
    scene_.reel = reel_.get();
    scene_.line = line_.get();
    scene_.cast_mode = CAST_MODE_IN_WATER;
    scene_.lure_state.rod_tip = {0.3f, -2.0f, 1.5f};
    Rig("LURE001");
  }
  void TearDown() override {
    delete scene_.hooked;
    scene_.hooked = nullptr;
    FISHING_TEST::TearDown();
  }
  void Rig(const char* name) {
    RECORD_LIST_ENTRY entry{};
    std::snprintf(entry.base, sizeof entry.base, "%s", name);
    lure_ = std::make_unique<RIGGED_LURE>(entry, nullptr);
    scene_.rigged_lure = lure_.get();
  }
  // The lure lands at `at` with `line_out` metres out and starts at rest.
  void Land(VECTOR3 at, float line_out) {
    scene_.lure_state.lure = at;
    scene_.lure_state.line_out = line_out;
    g_fishing.retrieve.last_clock = 0;
    BeginRetrieve(&scene_);
  }
  // Steps until the outcome is set or `steps` are done; the number of steps taken.
  int Run(int steps) {
    for (int i = 0; i < steps; ++i) {
      StepRetrieve(&scene_);
      if (scene_.Outcome() != 0) return i + 1;
    }
    return steps;
  }
  void Hook(int32_t species, VECTOR3 at, int32_t item = 0) {
    scene_.hooked = new HOOKED_OBJECT(species, 1.0f, 0.3f, 0, 0, scene_.RodLength(), scene_.LineStrength(), nullptr, at,
                                      {2.0f, 2.0f, 2.0f}, 1, item);
    scene_.lure_state.hooked_active = 1;
  }

  FISHING_SCENE scene_;
  std::unique_ptr<ROD_MODEL> rod_;
  std::unique_ptr<REEL_RECORD> reel_;
  std::unique_ptr<LINE_RECORD> line_;
  std::unique_ptr<RIGGED_LURE> lure_;
};

TEST_F(RetrieveTest, ALureReeledInEndsAtTheRodTipAndOneBeyondTheRangeBreaksTheLine) {
  scene_.cast_button_pressed = 1;
  scene_.reel_speed = 10 * FISHING_REEL_SPEED_STEP;
  Land({0.3f, 0.0f, 6.0f}, 4.6f);
  Run(2000);
  EXPECT_EQ(scene_.Outcome(), OUTCOME_LURE_BACK);
  EXPECT_TRUE(services_.Logged("fishing").empty());

  Land({0.0f, 0.0f, 36.0f}, 34.0f);
  lure_->outcome = 0;
  EXPECT_EQ(Run(5), 1);
  EXPECT_EQ(scene_.Outcome(), OUTCOME_BROKEN_LURE_ONLY);
  EXPECT_EQ(services_.Logged("fishing"), std::vector<int32_t>{997});
}

TEST_F(RetrieveTest, ASnaggedLurePullsLineOffTheReelWithTheDragSound) {
  scene_.reel_speed = 10 * FISHING_REEL_SPEED_STEP;
  Land({0.0f, 1.0f, 8.0f}, 7.0f);  // a taut line
  // The rod pulls back against the lure, a few centimetres a step.
  auto pull_back = [this](int steps) {
    for (int i = 0; i < steps; ++i) {
      scene_.lure_state.rod_tip.z -= 0.03f;
      StepRetrieve(&scene_);
    }
  };
  pull_back(20);  // a lure still swimming comes along: no drag sound
  EXPECT_TRUE(services_.Logged("fishing").empty());
  lure_->MarkSettled();
  pull_back(40);
  ASSERT_FALSE(services_.Logged("fishing").empty());
  EXPECT_EQ(services_.Logged("fishing")[0], 10801);
  // While the voice plays on, each step queues one more round on it.
  services_.sound_state = 1;
  const size_t played = services_.Logged("fishing").size();
  pull_back(5);
  EXPECT_EQ(services_.Logged("fishing").size(), played);
  EXPECT_EQ(services_.Logged("queue"), std::vector<int32_t>(5, 10801 * 100 + 5));
  EXPECT_EQ(scene_.Outcome(), 0);  // the 10 lb line holds against a 5-step drag
  // Once the rod stops, the reel takes in no line from a snag: the sound is forgotten.
  Run(3);
  EXPECT_EQ(g_fishing.retrieve.drag_voice, -1);
}

TEST_F(RetrieveTest, ASettledLureGetsOneCommentTwoSecondsLater) {
  STEPPING_CLOCK::Step() = 5;
  Land({0.0f, 2.9f, 8.0f}, 8.0f);
  lure_->MarkSettled();
  StepRetrieve(&scene_);
  const int32_t armed = g_fishing.retrieve.comment_due;
  for (int i = 0; i < 400; ++i) StepRetrieve(&scene_);
  const std::vector<int32_t> comments = services_.Logged("comment");
  ASSERT_EQ(comments.size(), 1u);
  EXPECT_EQ(comments[0], 562);  // a draw of 0 below 3
  EXPECT_GT(STEPPING_CLOCK::Now(), armed);
  // Out of the water the settled flag reads as clear: nothing is armed.
  ResetFishingModels();
  services_.log.clear();
  Land({0.0f, 2.9f, 8.0f}, 8.0f);
  lure_->MarkSettled();
  scene_.cast_mode = CAST_MODE_READY;
  for (int i = 0; i < 400; ++i) StepRetrieve(&scene_);
  EXPECT_TRUE(services_.Logged("comment").empty());
  EXPECT_EQ(g_fishing.retrieve.settled_comment, 0);
}

TEST_F(RetrieveTest, ADivingLureThatComesBackUpSplashesOnce) {
  // Reel the floating diver down, then let it float up.
  scene_.reel_speed = 8 * FISHING_REEL_SPEED_STEP;
  scene_.lure_state.rod_tip = {0.0f, -1.5f, 1.0f};
  Land({0.0f, 0.0f, 20.0f}, 18.5f);
  int splashes = 0;
  float deepest = 0.0f;
  for (int i = 0; i < 1500 && scene_.lure_state.lure.z > 6.0f; ++i) {
    StepRetrieve(&scene_);
    deepest = std::max(deepest, scene_.lure_state.lure.y);
    splashes += scene_.lure_state.surfacing_splash;
  }
  ASSERT_GT(deepest, 0.305f);
  EXPECT_EQ(splashes, 0);
  scene_.reel_speed = 0.0f;
  for (int i = 0; i < 1500; ++i) {
    StepRetrieve(&scene_);
    splashes += scene_.lure_state.surfacing_splash;
  }
  EXPECT_EQ(scene_.lure_state.lure.y, 0.0f);
  EXPECT_EQ(splashes, 1);
}

TEST_F(RetrieveTest, TheWaterEntryStartsStillAndNeverMovesFasterThan5MetresASecond) {
  scene_.reel_speed = 10 * FISHING_REEL_SPEED_STEP;
  STEPPING_CLOCK::Step() = 3;
  Land({0.0f, 0.0f, 12.0f}, 10.5f);
  StepRetrieve(&scene_);
  const VECTOR3 first = g_fishing.retrieve.entry_velocity;
  EXPECT_EQ(first.x, 0.0f);
  EXPECT_EQ(first.z, 0.0f);
  float fastest = 0.0f;
  for (int i = 0; i < 300; ++i) {
    // The rod swings to and fro: the entry point runs.
    scene_.lure_state.rod_tip.x = (i % 2) != 0 ? 2.0f : -2.0f;
    StepRetrieve(&scene_);
    fastest = std::max(fastest, VectorLength(g_fishing.retrieve.entry_velocity));
  }
  EXPECT_GT(fastest, 4.9f);
  EXPECT_LE(fastest, 5.0001f);
}

TEST_F(RetrieveTest, AFishThatShakesTheHookLeavesTheLureFishingWhereItWas) {
  Land({0.0f, 1.0f, 10.0f}, 9.0f);
  Hook(1, scene_.lure_state.lure);
  g_fishing.fight.mode = 2;
  // The strike's timer (a draw below 1), action 9 (r 95), the shake (r 10 of 100), the
  // comment (3 of 4: sound 534).
  SCRIPTED_RANDOM::Script({0, ScaledDraw(95, 100), ScaledDraw(9, 100), 3});
  StepRetrieve(&scene_);
  EXPECT_EQ(scene_.hooked, nullptr);
  EXPECT_EQ(scene_.lure_state.hooked_active, 0);
  EXPECT_EQ(scene_.Outcome(), 0);
  EXPECT_EQ(g_fishing.retrieve.last_clock, 0);
  EXPECT_EQ(lure_->start_result, 0);
  EXPECT_EQ(services_.Logged("comment"), std::vector<int32_t>{534});
  EXPECT_EQ(g_fishing.lure_model.p[1], -scene_.lure_state.lure.z);  // restarted where it was
}

TEST_F(RetrieveTest, AHookedObjectsResultBecomesTheCastsOutcome) {
  struct CASE {
    const char* what;
    int32_t species, item;
    float line_out;
    int32_t outcome;
    bool snap;
  } cases[] = {
      {"a boot brought to the rod tip", SPECIES_ID_BOOT, 38, 0.5f, OUTCOME_LANDED, false},
      {"the special fish at the rod tip", SPECIES_ID_SPECIAL, 0, 0.5f, OUTCOME_BROKEN_WITH_CATCH, true},
      {"a pike with 40 m of line out", 3, 0, 40.0f, OUTCOME_FISH_RAN_LINE_OUT, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    services_.log.clear();
    scene_.cast_button_pressed = 1;
    scene_.lure_state.rod_tip = {0.0f, -1.0f, 0.5f};
    Land({0.0f, 0.0f, 1.0f}, c.line_out);
    Hook(c.species, scene_.lure_state.lure, c.item);
    if (c.species == SPECIES_ID_SPECIAL) {
      g_fishing.fight.mode = 6;
      g_fishing.fight.tension = 5.0f;
      g_fishing.fight.timer_running = 1;
      g_fishing.fight.timer_end = 1e9f;
    }
    Run(50);
    EXPECT_EQ(scene_.Outcome(), c.outcome);
    EXPECT_EQ(services_.Logged("fishing").size(), c.snap ? 1u : 0u);
    if (c.outcome == OUTCOME_LANDED) {
      EXPECT_EQ(scene_.lure_state.lure.z, 0.5f);  // at the rod
    }
    delete scene_.hooked;
    scene_.hooked = nullptr;
  }
}

}  // namespace
