// The fight: its start and refusals, the line's tension, the line-out limits, landing,
// the hook-set of the strike, the surface and bottom clamps, the tables' integrity and the
// order of its draws.
#include <gtest/gtest.h>

#include <cmath>

#include "fishing/fish_fight.h"
#include "fishing/fishing_fixture.h"

namespace {

class FishFightTest : public FISHING_TEST {
 protected:
  FISH_FIGHT& Fight() { return g_fishing.fight; }

  // A 1 kg, 0.3 m fish of `species` at a model-frame point on a 10 lb line, rod 1 m.
  void StartFish(int species, VECTOR3 at, int level = 2, float rod = 1.0f) {
    ASSERT_EQ(Fight().Start(species, 1.0f, 0.3f, 0, 0, 0, 0, {0, -50, -5}, {0, 0, 0}, at, {0, 0, 0}, 1.0f, 1, 44.492f,
                            100.0f, rod, level),
              0);
  }

  struct STEP {
    int result;
    VECTOR3 position, velocity;
    float speed, tension, length, bottom;
  };
  STEP Step(VECTOR3 tip, float drag, float reel, int button, VECTOR3 at, float length, float dt = 0.05f) {
    STEP s{};
    s.position = at;
    s.length = length;
    s.result =
        Fight().Step(dt, tip, reel, drag, button, &s.length, &s.position, &s.speed, &s.velocity, &s.tension, &s.bottom);
    return s;
  }
};

TEST_F(FishFightTest, StartDerivesPullCruiseDragAndEndurance) {
  StartFish(0, {0, -10, -1});
  EXPECT_NEAR(Fight().pull_strength, 16.17f, 1e-4f);
  EXPECT_NEAR(Fight().cruise_speed, 3.6373f, 1e-4f);
  EXPECT_NEAR(Fight().water_drag, -0.74074f, 1e-5f);
  EXPECT_NEAR(Fight().endurance, 200.0f, 1e-4f);
  EXPECT_EQ(Fight().mode, 1);
  EXPECT_EQ(Fight().action, 1);
  EXPECT_NEAR(Fight().stiffness, 5.0f * 44.492f, 1e-3f);
}

TEST_F(FishFightTest, StartRefusesEachBadArgumentWithItsCode) {
  struct CASE {
    int species;
    float weight, length;
    int spare, middle, a, b;
    float mass_factor;
    int temperature;
    float strength, limit, rod;
    int level, result;
  } cases[] = {
      {9, 1, 0.3f, 0, 0, 0, 0, 1, 1, 44, 100, 1, 2, -1},  {0, 0, 0.3f, 0, 0, 0, 0, 1, 1, 44, 100, 1, 2, -2},
      {0, 1, -1, 0, 0, 0, 0, 1, 1, 44, 100, 1, 2, -3},    {0, 1, 0.3f, 2, 0, 0, 0, 1, 1, 44, 100, 1, 2, -4},
      {0, 1, 0.3f, 0, -1, 0, 0, 1, 1, 44, 100, 1, 2, -5}, {0, 1, 0.3f, 0, 0, 3, 0, 1, 1, 44, 100, 1, 2, -6},
      {0, 1, 0.3f, 0, 0, 0, 2, 1, 1, 44, 100, 1, 2, -7},  {0, 1, 0.3f, 0, 0, 0, 0, 0, 1, 44, 100, 1, 2, -8},
      {0, 1, 0.3f, 0, 0, 0, 0, 1, 1, 0, 100, 1, 2, -9},   {0, 1, 0.3f, 0, 0, 0, 0, 1, 1, 44, 0, 1, 2, -10},
      {0, 1, 0.3f, 0, 0, 0, 0, 1, 4, 44, 100, 1, 2, -11}, {0, 1, 0.3f, 0, 0, 0, 0, 1, 1, 44, 100, 0, 2, -13},
      {0, 1, 0.3f, 0, 0, 0, 0, 1, 1, 44, 100, 1, 3, -14}, {8, 300, 3, 1, 1, 1, 1, 1, 3, 53, 100, 2, 0, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.result);
    EXPECT_EQ(Fight().Start(c.species, c.weight, c.length, c.spare, c.middle, c.a, c.b, {0, -50, -5}, {0, 0, 0},
                            {0, -5, -1}, {0, 0, 0}, c.mass_factor, c.temperature, c.strength, c.limit, c.rod, c.level),
              c.result);
  }
}

TEST_F(FishFightTest, LineTensionStretchesAndTheDragGivesLineAtALittleOverItsSetting) {
  // S = 44.492 N, stiffness 5 S; rod 1 m, line 10 m, the fish 10 m from the tip.
  StartFish(0, {0, -10, 0});
  Fight().taut = 1;
  float length = 10.0f;
  EXPECT_EQ(Fight().ApplyLineTension(&length, {0, 0, 0}, 100.0f), FISHING_STEP_GOING);
  EXPECT_NEAR(Fight().tension, 22.246f, 1e-3f);
  EXPECT_NEAR(Fight().line[1], 22.246f, 1e-3f);  // toward the tip
  length = 10.0f;
  EXPECT_EQ(Fight().ApplyLineTension(&length, {0, 0, 0}, 20.0f), FISHING_STEP_GOING);
  EXPECT_NEAR(Fight().tension, 20.2f, 1e-4f);
  EXPECT_NEAR(length, 10.08432f, 1e-4f);
  // A slack line pulls nothing; a stretch past the strength breaks it.
  length = 12.0f;
  EXPECT_EQ(Fight().ApplyLineTension(&length, {0, 0, 0}, 100.0f), FISHING_STEP_GOING);
  EXPECT_EQ(Fight().tension, 0.0f);
  length = 8.0f;
  EXPECT_EQ(Fight().ApplyLineTension(&length, {0, 0, 0}, 100.0f), FISHING_STEP_BROKEN);
}

TEST_F(FishFightTest, TooMuchLineOutBreaksTheLine) {
  struct CASE {
    float length;
    int draw;
    int result;
  } cases[] = {{40.0f, 0, FISHING_STEP_RAN_LINE_OUT},
               {36.0f, 0, FISHING_STEP_RAN_LINE_OUT},
               {36.0f, ScaledDraw(1, 100), FISHING_STEP_GOING},
               {31.0f, 0, FISHING_STEP_GOING}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " " << c.draw);
    StartFish(0, {0, -20, -1});
    SCRIPTED_RANDOM::Script({c.draw}, ScaledDraw(1, 100));
    EXPECT_EQ(Step({0, 0, 1}, 20.0f, 0.0f, 0, {0, -20, -1}, c.length).result, c.result);
  }
}

TEST_F(FishFightTest, AFishIsLandedOnlyInMode6WithTheButtonHeldAndItsPullBelowTheDrag) {
  struct CASE {
    int mode, button;
    float pull, tension;
    bool landed;
  } cases[] = {{6, 1, 1.0f, 5.0f, true},
               {5, 1, 1.0f, 5.0f, false},
               {6, 0, 1.0f, 5.0f, false},
               {6, 1, 30.0f, 5.0f, false},
               {6, 1, 1.0f, 0.0f, false}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " button " << c.button << " pull " << c.pull);
    StartFish(0, {0, -1.5f, 0}, 2, 1.5f);
    Fight().mode = c.mode;
    Fight().pull_magnitude = c.pull;
    Fight().tension = c.tension;
    Fight().timer_running = 1;
    Fight().timer_end = 1e9f;
    // Tip 1 m up: 1 + 1.5 is more than the 2 m of line.
    EXPECT_EQ(Step({0, 0, 1}, 20.0f, 0.0f, c.button, {0, -1.5f, 0}, 2.0f).result == FISHING_STEP_AT_TIP, c.landed);
  }
}

TEST_F(FishFightTest, ABeginnersHookHoldsWithAnyTensionSoTheStrikeBecomesTheRun) {
  for (int level : {0, 2}) {
    SCOPED_TRACE(level);
    StartFish(0, {0, -10, -1}, level);
    // Every draw 0: action 4 in mode 1, action 2 (against the line) in the strike.
    VECTOR3 at = {0, -10, -1};
    float length = 30.0f;  // slack: no tension to set the hook
    for (int i = 0; i < 150 && Fight().mode <= 2; ++i) {
      STEP s = Step({0, 0, 1}, 20.0f, 0.0f, 0, at, length);
      ASSERT_GE(s.result, 0);
      ASSERT_EQ(s.tension, 0.0f);
      at = s.position;
      length = s.length;
    }
    EXPECT_EQ(Fight().mode, level == 0 ? 3 : 2);
    EXPECT_NEAR(Fight().hook_set, level == 0 ? 0.5f : 0.2f, 1e-5f);
  }
}

TEST_F(FishFightTest, AFishCannotLeaveTheWaterNorSinkIntoTheBottom) {
  services_.bottom_depth = 3.0f;
  for (int action : {6, 7}) {
    SCOPED_TRACE(action);
    StartFish(0, {0, -10, -1.5f});
    Fight().mode = 4;
    Fight().action = Fight().previous_action = action;
    Fight().timer_running = 1;
    Fight().timer_end = 1e9f;
    VECTOR3 at = {0, -10, -1.5f};
    for (int i = 0; i < 200; ++i) {
      STEP s = Step({0, 0, 1}, 20.0f, 0.0f, 0, at, 30.0f);
      at = s.position;
      ASSERT_LE(at.z, 0.0f);
      ASSERT_GE(at.z, -3.0f + 0.05f - 1e-5f);
      Fight().timer_running = 1;  // the clamps end the timer; keep the action
      Fight().mode = 4;
    }
    EXPECT_NEAR(at.z, action == 6 ? 0.0f : -2.95f, 1e-5f);
  }
}

TEST_F(FishFightTest, ActionWeightsAndOpeningSequencesEachMakeAHundredPercent) {
  for (int s = 0; s < FIGHT_SPECIES; ++s) {
    for (int mode : {1, 2, 4, 5, 6}) {
      int sum = 0;
      for (int a = 0; a < FIGHT_ACTIONS; ++a) sum += g_fight_action_weights[s][mode - 1][a];
      EXPECT_EQ(sum, 100) << "species " << s << " mode " << mode;
    }
    int sequences = 0;
    for (const FIGHT_SEQUENCE& q : g_fight_sequences[s]) sequences += q.percent;
    EXPECT_EQ(sequences, 100) << s;
  }
}

TEST_F(FishFightTest, TheDrawsComeInTheirOrder) {
  // A smallmouth (species 0): mode 1 draws its action (r 30: action 6, straight up, no more
  // draws); mode 2 draws its 1-second timer (a draw below 1) and its action (r 95: action 9,
  // the head shake), then at once the shake (r 10 of 100, below the 80 of a loose hook).
  StartFish(0, {0, -10, -1});
  SCRIPTED_RANDOM::Script({ScaledDraw(30, 100), 0, ScaledDraw(95, 100), ScaledDraw(9, 100)}, 32767);
  STEP s = Step({0, 0, 1}, 20.0f, 0.0f, 0, {0, -10, -1}, 30.0f);
  EXPECT_EQ(s.result, FISHING_STEP_GOING);
  EXPECT_EQ(Fight().action, 6);
  EXPECT_EQ(Fight().direction[2], 1.0f);
  EXPECT_EQ(SCRIPTED_RANDOM::DrawsTaken(), 1);
  s = Step({0, 0, 1}, 20.0f, 0.0f, 0, s.position, s.length);
  EXPECT_EQ(Fight().action, 9);
  EXPECT_EQ(SCRIPTED_RANDOM::DrawsTaken(), 4);
  EXPECT_EQ(s.result, FISHING_STEP_GOT_OFF);
}

}  // namespace
