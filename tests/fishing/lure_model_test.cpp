// The lure model: its derived constants and refusals, the line's tension, stretch and drag,
// the surface, the bottom and its ledges, the rod tip and the vibrating baits' gauge flicker.
#include <gtest/gtest.h>

#include "fishing/fishing_fixture.h"
#include "fishing/lure_model.h"

namespace {

class LureModelTest : public FISHING_TEST {
 protected:
  LURE_MODEL& Model() { return g_fishing.lure_model; }

  // Starts lure `number` at a model-frame point, at rest, on a line of `strength`.
  void StartLure(int number, VECTOR3 at, float strength = 44.492f, float rod = 1.0f) {
    ASSERT_EQ(Model().Start(number - 1, {0, 0, 0}, 1.0f, strength, 100.0f, rod, at, {0, 0, 0}), 0);
  }

  struct STEP {
    int result;
    VECTOR3 position;
    float speed, tension, length, bottom;
    VECTOR3 velocity;
    int32_t contact;
  };
  STEP Step(VECTOR3 tip, float drag, float reel, int button, VECTOR3 at, float length, float dt = 0.02f) {
    STEP s{};
    s.position = at;
    s.length = length;
    s.result = Model().Step(dt, tip, drag, reel, button, &s.position, &s.speed, &s.velocity, &s.length, &s.tension,
                            &s.bottom, &s.contact);
    return s;
  }
};

TEST_F(LureModelTest, StartDerivesTheFiveConstantsFromTheRow) {
  struct CASE {
    int number;
    float k_h, k_v, half_inverse_mass, buoyancy, k_l;
  } cases[] = {
      {1, -0.0617438f, -0.0370463f, 35.2001f, 0.0484132f, -0.105149f},
      {8, -0.3049376f, -0.1219756f, 28.1601f, -0.250488f, 0.0f},
      {39, -2.5f, -1.25f, 0.25f, -3.675f, 0.0f},  // a boot
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.number);
    StartLure(c.number, {0, -5, -1});
    EXPECT_NEAR(Model().k_h, c.k_h, 2e-6f);
    EXPECT_NEAR(Model().k_v, c.k_v, 2e-6f);
    EXPECT_NEAR(Model().half_inverse_mass, c.half_inverse_mass, 1e-3f);
    EXPECT_NEAR(Model().buoyancy, c.buoyancy, 2e-6f);
    EXPECT_NEAR(Model().k_l, c.k_l, 2e-6f);
  }
}

TEST_F(LureModelTest, StartRefusesWhatWouldPoisonTheModel) {
  struct CASE {
    int32_t index;
    float mass_factor, strength, limit, rod;
    int result;
  } cases[] = {
      {-1, 1, 44, 100, 1, -1},  {47, 1, 44, 100, 1, -1}, {27, 1, 44, 100, 1, -1},  // row 28 has no mass
      {28, 1, 44, 100, 1, -1},  {0, 0, 44, 100, 1, -8},  {0, 1, 0.00005f, 100, 1, -9},
      {0, 1, 44, -100, 1, -10}, {0, 1, 44, 100, 0, -13}, {46, 1, 44, 100, 1, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(Model().Start(c.index, {0, 0, 0}, c.mass_factor, c.strength, c.limit, c.rod, {0, -5, -1}, {0, 0, 0}),
              c.result);
  }
}

TEST_F(LureModelTest, TautLineStretchesGivesLineAtTheDragAndBreaksAboveItsStrength) {
  // Rod 1 m, line 10 m, the lure 10 m from the tip: 10 % stretch.
  const VECTOR3 tip = {0, 0, 0}, lure = {0, -10, 0};
  StartLure(1, lure, 100.0f);
  Model().taut = 1;
  STEP s = Step(tip, 100.0f, 0.0f, 0, lure, 10.0f);
  EXPECT_EQ(s.result, FISHING_STEP_GOING);
  EXPECT_NEAR(s.tension, 17.8164f, 1e-3f);
  EXPECT_NEAR(s.tension / 9.8f * 2.2f, 3.9996f, 1e-3f);
  // Against a drag of 10 N the reel gives line until the tension is the drag.
  StartLure(1, lure, 100.0f);
  Model().taut = 1;
  s = Step(tip, 10.0f, 0.0f, 0, lure, 10.0f);
  EXPECT_NEAR(s.tension, 10.0f, 1e-4f);
  EXPECT_NEAR(s.length, 10.4154f, 1e-3f);
  // A 10 lb line breaks once the stretch passes 44.492 / 178.164 = 0.24972.
  for (float stretch : {0.2496f, 0.2499f}) {
    SCOPED_TRACE(stretch);
    const VECTOR3 far = {0, -(10.0f * (1.0f + stretch) - 1.0f), 0};
    StartLure(1, far, 44.492f);
    Model().taut = 1;
    s = Step(tip, 100.0f, 0.0f, 0, far, 10.0f);
    EXPECT_EQ(s.result, stretch < 0.2497f ? FISHING_STEP_GOING : FISHING_STEP_BROKEN);
    if (s.result == FISHING_STEP_BROKEN) {
      EXPECT_EQ(s.position.y, far.y);  // the step's start written out
    }
  }
}

TEST_F(LureModelTest, TheFirstTighteningIsAnImpulseOfTheClosingSpeed) {
  // Lure 8 running away from the tip at 2 m/s when the slack runs out.
  const VECTOR3 tip = {0, 0, 0}, lure = {0, -10, 0};
  ASSERT_EQ(Model().Start(7, {0, 0, 0}, 1.0f, 100.0f, 100.0f, 1.0f, lure, {0, -2, 0}), 0);
  STEP s = Step(tip, 100.0f, 0.0f, 0, lure, 10.0f);
  // 178.164 x sqrt(10 x 2^2 x 0.0177556 / 178.164) / 10
  EXPECT_NEAR(s.tension, 1.12488f, 1e-4f);
  EXPECT_EQ(Model().taut, 1);
  // Below the drag the lure is towed toward the tip at the reel's speed.
  ASSERT_EQ(Model().Start(7, {0, 0, 0}, 1.0f, 100.0f, 100.0f, 1.0f, lure, {0, -2, 0}), 0);
  s = Step(tip, 5.0f, 0.5f, 0, lure, 10.0f, 0.02f);
  EXPECT_GT(s.velocity.y, 0.0f);
}

TEST_F(LureModelTest, AFloatingLureRisesToTheSurfaceAndStaysThere) {
  const VECTOR3 tip = {0, 0, 1};
  VECTOR3 at = {0, -8, -1};
  StartLure(1, at);
  float length = 40.0f;  // slack
  for (int i = 0; i < 1500; ++i) {
    STEP s = Step(tip, 20.0f, 0.0f, 0, at, length);
    ASSERT_EQ(s.result, FISHING_STEP_GOING) << i;
    at = s.position;
    length = s.length;
    ASSERT_LE(at.z, 0.0f);
  }
  EXPECT_EQ(at.z, 0.0f);
  EXPECT_EQ(Model().v[2], 0.0f);
}

TEST_F(LureModelTest, ALedgeMoreThan0point6AboveTheLureCatchesIt) {
  services_.bottom_depth = 3.0f;
  VECTOR3 at = {0, -8, -2.99f};
  StartLure(8, at);  // sinks
  for (int i = 0; i < 200; ++i) at = Step({0, 0, 1}, 20.0f, 0.0f, 0, at, 40.0f).position;
  ASSERT_NEAR(at.z, -3.0f, 1e-5f);
  struct CASE {
    float new_depth;
    int result, contact;
  } cases[] = {{2.5f, FISHING_STEP_GOING, 1}, {2.3f, FISHING_STEP_SETTLED, 0}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.new_depth);
    services_.bottom_depth = 3.0f;
    StartLure(8, at);
    services_.bottom_depth = c.new_depth;
    STEP s = Step({0, 0, 1}, 20.0f, 0.0f, 0, at, 40.0f);
    EXPECT_EQ(s.result, c.result);
    EXPECT_NEAR(s.position.z, -c.new_depth, 1e-5f);
    EXPECT_NEAR(s.bottom, -c.new_depth, 1e-5f);
    if (c.result == FISHING_STEP_SETTLED) {
      EXPECT_EQ(s.position.y, at.y);  // kept its place
    } else {
      EXPECT_EQ(s.contact, 1);
    }
  }
}

TEST_F(LureModelTest, OnlyTheReelButtonBringsTheLureToTheRodTip) {
  const VECTOR3 tip = {0, -1, 1};
  for (int button : {0, 1}) {
    SCOPED_TRACE(button);
    VECTOR3 at = {0, -1.2f, 0};
    StartLure(1, at, 44.492f, 1.5f);
    float length = 1.6f;
    int results_at_tip = 0;
    for (int i = 0; i < 300; ++i) {
      STEP s = Step(tip, 30.0f, 0.3f, button, at, length);
      at = s.position;
      length = s.length;
      if (s.result == FISHING_STEP_AT_TIP) ++results_at_tip;
      if (s.result != FISHING_STEP_GOING) break;
    }
    EXPECT_EQ(results_at_tip, button);
  }
}

TEST_F(LureModelTest, VibratingBaitsFlickerTheGaugeByTwoTenthsOfANewton) {
  const VECTOR3 tip = {0, 0, 0}, lure = {0, -10, 0};
  struct CASE {
    int number;
    int draw;
    float extra;
    int draws;
  } cases[] = {{27, 0, 0.0f, 1},
               {27, ScaledDraw(1, 2), 0.2f, 1},
               {24, ScaledDraw(1, 2), 0.2f, 1},
               {23, ScaledDraw(1, 2), 0.0f, 0}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " " << c.draw);
    StartLure(c.number, lure, 100.0f);
    Model().taut = 1;
    SCRIPTED_RANDOM::Script({c.draw});
    const STEP s = Step(tip, 100.0f, 0.0f, 0, lure, 10.0f);
    EXPECT_EQ(SCRIPTED_RANDOM::DrawsTaken(), c.draws);
    EXPECT_NEAR(s.tension, 17.8164f + c.extra, 1e-4f);
    EXPECT_NEAR(Model().tension, 17.8164f, 1e-4f);  // the pull itself is unchanged
  }
}

}  // namespace
