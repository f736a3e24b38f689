// The map's logic on a tiny lake: the whole bay water but for one triangle of land in the
// west with a channel through it. What clicks hit, where the boat may go, how travel is
// planned and stepped on the trip's clock, the start point, the strip's buttons and the
// area names.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "data/trip_state.h"
#include "datagen/site/lake_files.h"
#include "lakeview/lake_fixture.h"
#include "lakeview/scene.h"

namespace {

constexpr int32_t kLeft = 1, kTop = 81, kRight = 637, kBottom = 380;

std::vector<SITE_FEATURE> TinyLake() {
  return {
      {2, 0, {{2000, 2000}, {8000, 2000}, {5000, 8000}}, {{{0, 1, 2}, 7}}},
      {0, 0, {{4000, 4000}, {6000, 4000}, {6000, 4200}, {4000, 4200}}, {{{0, 1, 2}, 0}, {{0, 2, 3}, 0}}},
  };
}

std::vector<uint8_t> TinyModel() {
  const std::vector<SITE_VERTEX> v = {{0, 0, 0}, {10, -1, 0}, {0, -1, 10}};
  return BuildLakeModelFile(v, {{{0, 1, 2}, 0}}, {GroundPlane(v[0], v[1], v[2])});
}

class MapLogicTest : public LAKE_DISPLAY_TEST {
 protected:
  void SetUp() override {
    LAKE_DISPLAY_TEST::SetUp();
    ASSERT_EQ(scene_.LoadLakeDatabase(files_.Source()), 0);
    scene_.AttachMapView(&panel_);
    scene_.trip = &trip_;
    trip_.angler.level = 2;
    trip_.SetGameTime(10, 0, 0);
  }
  // The large panel's screen point of a lake point.
  void Screen(float x, float z, int32_t* sx, int32_t* sy) {
    SelectView(scene_, VIEW_LARGE_MAP);
    float fx = 0, fy = 0;
    MapToScreen(scene_, x, z, &fx, &fy);
    *sx = RoundToInt(fx);
    *sy = RoundToInt(fy);
  }
  int32_t Click(int32_t x, int32_t y) {
    int32_t code = 0;
    float lx = 0, lz = 0;
    scene_.ClassifyMapClick(&panel_, x, y, &code, &lx, &lz);
    return code;
  }

  LAKE_FILES files_{TinyModel(), BuildMapFile(TinyLake())};
  PANEL_WINDOW panel_{kLeft, kTop, kRight, kBottom};
  TRIP_STATE trip_{0, nullptr, 0, nullptr};
  SCENE scene_;
};

TEST_F(MapLogicTest, LakePointsClassify) {
  const struct {
    float x, z;
    int32_t code;
  } cases[] = {
      {9420, 9950, MAP_CLICK_WATER},      {5000, 3000, MAP_CLICK_NOT_WATER}, {5000, 4100, MAP_CLICK_CHANNEL},
      {8000, 2000, MAP_CLICK_NOT_WATER},  // a corner of the land is land
      {819, 9000, MAP_CLICK_NOT_WATER},   {820, 9000, MAP_CLICK_WATER},      {25981, 9000, MAP_CLICK_NOT_WATER},
      {9000, -1581, MAP_CLICK_NOT_WATER}, {9000, 15380, MAP_CLICK_WATER},
  };
  for (const auto& c : cases) EXPECT_EQ(scene_.ClassifyLakePoint(c.x, c.z), c.code) << c.x << ", " << c.z;
}

TEST_F(MapLogicTest, ClicksOnTheMarkersAndTheLake) {
  scene_.DrawMapView(&panel_);
  int32_t bx = 0, by = 0;
  Screen(9420, 9950, &bx, &by);
  ASSERT_EQ(scene_.lake.markers.click_boat[0], bx);
  const int32_t* end = scene_.lake.markers.view_ends[0];
  int32_t lx = 0, ly = 0, cx = 0, cy = 0;
  Screen(5000, 3000, &lx, &ly);
  Screen(5000, 4100, &cx, &cy);
  const struct {
    const char* name;
    int32_t x, y, code;
  } cases[] = {
      {"on the boat", bx, by, MAP_CLICK_BOAT},
      {"9 right of the boat", bx + 9, by, MAP_CLICK_BOAT},
      {"9 above and left", bx - 9, by - 9, MAP_CLICK_BOAT},
      {"10 below the boat", bx, by + 10, MAP_CLICK_WATER},
      {"6 from a view line's end", end[0] + 6, end[1] - 6, MAP_CLICK_VIEW_LINE},
      {"7 from it", end[0] + 7, end[1], MAP_CLICK_WATER},
      {"on the land", lx, ly, MAP_CLICK_NOT_WATER},
      {"in the channel", cx, cy, MAP_CLICK_CHANNEL},
      {"the panel's left edge, on the bounds", 199, 200, MAP_CLICK_NOT_WATER},
      {"the overview", 100, 150, MAP_CLICK_OUTSIDE},
      {"the strip", 100, 300, MAP_CLICK_OUTSIDE},
  };
  for (const auto& c : cases) EXPECT_EQ(Click(c.x, c.y), c.code) << c.name;
  // Away from the target the boat and the view lines count 10 more.
  scene_.SetTravelTarget(1, 12000, 9000);
  EXPECT_EQ(Click(bx + 9, by), MAP_CLICK_BOAT + MAP_CLICK_AWAY);
  EXPECT_EQ(Click(end[0], end[1]), MAP_CLICK_VIEW_LINE + MAP_CLICK_AWAY);
}

TEST_F(MapLogicTest, OverviewAndBackgroundAreDrawnWithEveryToggleOff) {
  // The overview is page 4's picture, copied whatever features are shown; the large panel
  // is its background colour, the land's, where no feature is drawn.
  display_->SelectPage(4);
  display_->SetColour(99);
  display_->DrawBox(447, 104, 639, 234, 1);
  display_->EndPage();
  for (int32_t& toggle : scene_.display_toggles) toggle = 0;
  scene_.DrawMapView(&panel_);
  EXPECT_EQ(Work(100, 150), 99);
  EXPECT_EQ(Work(5, 84), 99);
  int32_t x = 0, y = 0;
  Screen(5000, 3000, &x, &y);  // land
  EXPECT_EQ(Work(x, y), 47);
  Screen(20000, 5000, &x, &y);  // water: no zone is drawn either
  EXPECT_EQ(Work(x, y), 47);
  // With the land toggle on, its marked shoreline is drawn in the map's grey.
  scene_.display_toggles[2] = 1;
  scene_.DrawMapView(&panel_);
  Screen(5000, 2000, &x, &y);
  EXPECT_EQ(Work(x, y), 7);
}

TEST_F(MapLogicTest, StripButtonsAreHitFarEdgesIncluded) {
  // The strip's picture lies at (447, 323) of page 4 and at (4, 222) on the screen.
  const struct {
    int32_t x, y, button;
  } cases[] = {
      {107, 305, 1}, {185, 370, 1}, {186, 370, -1}, {106, 305, -1}, {14, 351, 2},
      {14, 281, 3},  {95, 324, 4},  {61, 346, 5},   {62, 346, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(scene_.HitMapButton(&panel_, c.x, c.y), c.button) << c.x << ", " << c.y;
}

TEST_F(MapLogicTest, TravelStepsAndLand) {
  const struct {
    float from_x, from_z, to_x, to_z;
    int32_t steps;
  } cases[] = {
      {20000, 5000, 20000, 5000, 0}, {20000, 5000, 20150, 5000, 1}, {20000, 5000, 20250, 5000, 1},
      {20000, 5000, 20350, 5000, 2}, {20000, 5000, 20000, 6000, 5}, {1000, 5000, 9000, 5000, -40},
      {1000, 1000, 9000, 1000, 40},  // south of the land
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to_x);
    scene_.RestoreCamera(1, c.from_x, c.from_z, 0, 0);
    scene_.SetTravelTarget(1, c.to_x, c.to_z);
    EXPECT_EQ(scene_.PlanTravel(0), c.steps);
    EXPECT_EQ(scene_.lake.travel.active, 0);
  }
}

TEST_F(MapLogicTest, TravelTimes) {
  EXPECT_EQ(ComputeTravelTime(1000, 5, 2), 16300);  // 103 s and a minute
  EXPECT_EQ(ComputeTravelTime(1000, 5, 0), 26600);  // half the speed
  EXPECT_EQ(ComputeTravelTime(1000, 3, 2), 13300);  // a short trip's 30 s
  EXPECT_EQ(ComputeTravelTime(1000, -3, 1), 16700);
}

TEST_F(MapLogicTest, TripRunsOnTheTripsClockAndEndsOnATwentyDegreeHeading) {
  const struct { float heading, snapped; } cases[] = {{37.0f, 40.0f}, {29.9f, 20.0f}, {355.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    trip_.SetGameTime(10, 0, 0);
    trip_.statistics.travel_minutes = trip_.statistics.travel_seconds = 0;
    trip_.StartClock();
    scene_.RestoreCamera(1, 15000, 7000, 100, 100);
    const double radians = c.heading * 3.14159265358979 / 180.0;
    scene_.SetTravelTarget(1, static_cast<float>(15000 - 1000 * std::sin(radians)),
                           static_cast<float>(7000 + 1000 * std::cos(radians)));
    scene_.DrawMapView(&panel_);
    const int32_t steps = scene_.PlanTravel(1);
    ASSERT_EQ(steps, 5);
    EXPECT_NEAR(scene_.lake.travel.heading, c.heading, 0.01f);
    EXPECT_EQ(scene_.lake.travel.time_per_step, 3260);
    scene_.TravelStep(&panel_, -1);
    EXPECT_EQ(trip_.clock_running, 0);
    for (int32_t k = 0; k < steps; ++k) {
      scene_.TravelStep(&panel_, k);
      if (k < steps - 1) {
        // 32.6 s a step, the clock standing meanwhile.
        const int32_t seconds = 3260 * (k + 1) / 100;
        EXPECT_EQ(trip_.game_time.minute * 60 + trip_.game_time.second, seconds) << k;
        EXPECT_EQ(trip_.clock_running, 0);
      }
    }
    // At the target at the arrival time, with the trip in the statistics and the clock going.
    EXPECT_EQ(scene_.lake.camera.boat[0], scene_.lake.camera.target[0]);
    EXPECT_EQ(trip_.game_time.hour, 10);
    EXPECT_EQ(trip_.game_time.minute, 2);
    EXPECT_EQ(trip_.game_time.second, 43);
    EXPECT_EQ(trip_.statistics.travel_minutes * 60 + trip_.statistics.travel_seconds, 163);
    EXPECT_EQ(trip_.clock_running, 1);
    EXPECT_EQ(scene_.lake.camera.boat_heading, c.snapped);
    EXPECT_EQ(scene_.lake.camera.view_heading, c.snapped);
    EXPECT_EQ(scene_.lake.travel.active, 0);
  }
}

TEST_F(MapLogicTest, BoatAtTheStartWithinTheRadius) {
  const struct {
    float dx, dz;
    int32_t at_start;
  } cases[] = {{0, 0, 1}, {200.05f, 0, 1}, {200.2f, 0, 0}, {-200.05f, 200.05f, 1}, {0, -200.2f, 0}};
  for (const auto& c : cases) {
    SetBoatPosition(scene_, 9420.0f + c.dx, 9950.0f + c.dz);
    EXPECT_EQ(scene_.IsBoatAtStartPoint(), c.at_start) << c.dx << ", " << c.dz;
  }
}

TEST_F(MapLogicTest, AreaNameIsTheFirstRowHoldingTheTarget) {
  std::strcpy(scene_.lake.area_name, "Before");
  scene_.SetTravelTarget(1, -500, -5000);
  LookUpAreaName(scene_);
  EXPECT_STREQ(scene_.lake.area_name, "Before");  // no row holds it: the text stays
  scene_.SetTravelTarget(1, 9420, 9950);
  LookUpAreaName(scene_);
  EXPECT_STREQ(scene_.lake.area_name, "Ostrel Landing");
  scene_.SetTravelTarget(1, 12900, 5250);
  LookUpAreaName(scene_);
  EXPECT_STREQ(scene_.lake.area_name, "Ostrel Point");
  scene_.SetTravelTarget(1, 20000, 12000);
  LookUpAreaName(scene_);
  EXPECT_STREQ(scene_.lake.area_name, "East Bay");
}

}  // namespace
