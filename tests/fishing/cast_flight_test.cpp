// The cast: the gesture's three launch cases, the speed and its cap, the flight time and
// distance of a known cast, the 35 m range, and the flight placed step by step to the landing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "data/record_file.h"
#include "fishing/cast_flight.h"
#include "fishing/fishing_fixture.h"
#include "fishing/fishing_scene.h"
#include "fishing/rigged_lure.h"
#include "fishing/rod_model.h"

namespace {

// Casts a lure with scripted random draws and checks the flight that results. CastLure turns the
// gesture into an angle and a speed, leaves the launch velocity in g_fishing.cast and returns the
// distance; StepCastFlight then places the lure from that launch, so a cast must come first. Times
// are hundredths of a second, and y is negative above the water. Draw order matters: the
// swing-time jitter first, then the cap's draw.
class CastFlightTest : public FISHING_TEST {
 protected:
  void SetUp() override {
    // This override replaces the base fixture's SetUp, so that one has to be called by hand.
    FISHING_TEST::SetUp();
    rod_ = std::make_unique<ROD_MODEL>("ROD003");
    scene_.rod = rod_.get();
  }
  FISHING_SCENE scene_;
  std::unique_ptr<ROD_MODEL> rod_;
};

TEST_F(CastFlightTest, TheGestureSetsTheReleaseAngleAndTheElevation) {
  // The rod angle is the mean of the two angles. A swing across 90 gets a fixed elevation of 25;
  // one released at 90 or more gets the mean less 45, as (115 + 95) / 2 - 45 = 60; one that never
  // exceeds 90 gets 340.
  struct CASE {
    float largest, release, rod_angle, elevation;
  } cases[] = {{120, 60, 90, 25}, {115, 95, 105, 60}, {80, 60, 70, 340}, {90, 50, 70, 340}, {95, 90, 92.5f, 47.5f}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.largest << " " << c.release);
    const CAST_LAUNCH launch = LaunchFromGesture(c.largest, c.release);
    EXPECT_EQ(launch.rod_angle, c.rod_angle);
    EXPECT_EQ(launch.elevation, c.elevation);
  }
}

TEST_F(CastFlightTest, ASwingFasterThanTheCapIsThrownAtARandom15point2To16) {
  // 30 degrees is 0.5236 rad, and 0.5236 x 1.9 / 0.2 = 4.974, below the cap, so no draw is used.
  EXPECT_NEAR(LaunchSpeed(30.0f, 1.9f, 0.2f), 4.97419f, 1e-5f);
  EXPECT_EQ(SCRIPTED_RANDOM::DrawsTaken(), 0);
  for (int k = 0; k < 6; ++k) {
    SCRIPTED_RANDOM::Script({k});
    EXPECT_NEAR(LaunchSpeed(60.0f, 1.9f, 0.01f), 16.0f * (1.0f - 0.01f * k), 1e-5f) << k;
  }
  SCRIPTED_RANDOM::Script({6 + 2});
  EXPECT_NEAR(LaunchSpeed(30.0f, 1.9f, 0.0f), 15.68f, 1e-5f);  // no time at all
}

TEST_F(CastFlightTest, AKnownCastLandsWhereTheParabolaMeetsTheWater) {
  // 30 degrees of swing across the vertical in 0.2 s: 25 degrees up from (0, -2.5, 0.56).
  SCRIPTED_RANDOM::Script({5});  // a jitter of 0
  int32_t landing = 0;
  const float distance = CastLure(&scene_, 20, 110.0f, 80.0f, 0.0f, &landing);
  // The launch is 4.508 m/s forward and 2.102 up. Falling at 7.84 from 2.5 m takes 1.1106 s, and
  // 0.56 + 4.508 x 1.1106 = 5.567 m.
  EXPECT_EQ(landing, 111);
  EXPECT_NEAR(distance, 5.5665f, 1e-3f);
  EXPECT_NEAR(VectorLength(g_fishing.cast.launch_velocity), 4.97419f, 1e-4f);
  EXPECT_EQ(scene_.lure_state.cast_rod_tip.z, 0.56f);
  // The jitter takes or adds up to 5 % of the swing time.
  for (int draw : {0, 10}) {
    SCRIPTED_RANDOM::Script({draw});
    CastLure(&scene_, 20, 110.0f, 80.0f, 0.0f, &landing);
    EXPECT_NEAR(VectorLength(g_fishing.cast.launch_velocity), 4.97419f / (draw == 0 ? 0.95f : 1.05f), 1e-4f);
  }
}

TEST_F(CastFlightTest, NoCastLandsBeyondTheLinesRange) {
  // At 47.5 degrees, 16 m/s carries 256 x sin 95 / 7.84 = 32.5 m back to tip height, and the
  // remaining drop takes it past 35, so the speed is cut. At 60 degrees that figure is only 28.3 m
  // and the speed stands.
  struct CASE {
    float largest, release;
    bool lowered;
  } cases[] = {{95, 90, true}, {100, 90, true}, {120, 90, false}, {110, 60, false}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.largest << " " << c.release);
    SCRIPTED_RANDOM::Script({5, 0});  // no jitter; the full 16 m/s
    int32_t landing = 0;
    const float distance = CastLure(&scene_, 0, c.largest, c.release, 0.0f, &landing);
    EXPECT_LE(distance, CAST_RANGE_LIMIT);
    const float speed = VectorLength(g_fishing.cast.launch_velocity);
    if (c.lowered) {
      EXPECT_LT(speed, 16.0f);
      EXPECT_GT(distance, CAST_RANGE_LIMIT - 0.01f);
    } else {
      EXPECT_NEAR(speed, 16.0f, 1e-5f);
    }
  }
}

TEST_F(CastFlightTest, TheFlightIsPlacedStepByStepAndLandsOnTheWater) {
  RECORD_LIST_ENTRY entry{};
  std::snprintf(entry.base, sizeof entry.base, "LURE001");
  RIGGED_LURE lure(entry, nullptr);
  lure.outcome = 101;
  scene_.rigged_lure = &lure;
  scene_.lure_state.boat_depth = 2.5f;
  SCRIPTED_RANDOM::Script({5});
  int32_t landing = 0;
  const float distance = CastLure(&scene_, 20, 110.0f, 80.0f, 0.0f, &landing);
  StepCastFlight(&scene_, 50);
  const VECTOR3 v = g_fishing.cast.launch_velocity;
  EXPECT_NEAR(scene_.lure_state.lure.y, -2.5f + v.y * 0.5f + 0.5f * 0.25f * 7.84f, 1e-5f);
  EXPECT_NEAR(scene_.lure_state.lure_speed, std::hypot(v.z, v.y + 7.84f * 0.5f), 1e-4f);
  EXPECT_EQ(scene_.lure_state.tension_pounds, -1.0f);
  EXPECT_TRUE(services_.Logged("landing").empty());
  g_fishing.retrieve.last_clock = 1234;
  // A time of -1 ends the flight at the landing point. The outcome 101 and clock 1234 were planted
  // so that their reset to 0 shows.
  StepCastFlight(&scene_, -1);
  EXPECT_EQ(scene_.lure_state.lure.y, 0.0f);
  EXPECT_NEAR(scene_.lure_state.lure.z, distance, 1e-5f);
  EXPECT_NEAR(scene_.lure_state.line_out, std::hypot(distance - 0.56f, 2.5f), 1e-4f);
  EXPECT_EQ(scene_.lure_state.lure_speed, 0.0f);
  EXPECT_EQ(lure.outcome, 0);
  EXPECT_EQ(g_fishing.retrieve.last_clock, 0);
  EXPECT_EQ(scene_.lure_state.bottom_depth, 2.5f);
  EXPECT_EQ(scene_.lure_state.cover_depth, 2.5f);
  EXPECT_EQ(services_.Logged("landing"), std::vector<int32_t>{CAST_MODE_READY});
  EXPECT_EQ(landing, 111);
}

}  // namespace
