// The scene and its camera: a new scene, the camera's moves and refusals, a trip's camera
// restored, the view slots, the point list and the 2D tests, the reel indicator and the
// map's toggle colours.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "datagen/site/lake_files.h"
#include "lakeview/lake_fixture.h"
#include "lakeview/scene.h"
#include "platform/ambient_device.h"

namespace {

// A little land south-west of the start: the boat's first move forward lands on it.
std::vector<SITE_FEATURE> LandBesideTheStart() {
  return {{2, 0, {{9000, 9000}, {9418, 9000}, {9418, 9948}, {9000, 9948}}, {{{0, 1, 2}, 0}, {{0, 2, 3}, 0}}}};
}

std::vector<uint8_t> TinyModel() {
  const std::vector<SITE_VERTEX> v = {{0, 0, 0}, {10, -1, 0}, {0, -1, 10}};
  return BuildLakeModelFile(v, {{{0, 1, 2}, 0}}, {GroundPlane(v[0], v[1], v[2])});
}

class SceneTest : public LAKE_DISPLAY_TEST {
 protected:
  void SetUp() override {
    LAKE_DISPLAY_TEST::SetUp();
    ASSERT_EQ(scene_.LoadLakeDatabase(files_.Source()), 0);
  }
  bool CameraIs(const CAMERA& expected) const {
    return std::memcmp(&scene_.lake.camera, &expected, sizeof expected) == 0;
  }

  LAKE_FILES files_{TinyModel(), BuildMapFile(LandBesideTheStart())};
  SCENE scene_;
};

TEST(NewSceneTest, StartsClearWithTheDefaultToggles) {
  for (int run = 0; run < 20; ++run) {
    SCENE scene;
    EXPECT_GE(scene.landed_cast_count, 0);
    EXPECT_LE(scene.landed_cast_count, 2);
    EXPECT_EQ(scene.trip, nullptr);
    EXPECT_EQ(scene.map_view_window, nullptr);
    EXPECT_EQ(scene.database, nullptr);
    EXPECT_EQ(scene.hooked, nullptr);
    const int32_t toggles[FEATURE_TYPE_COUNT] = {1, 1, 1, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(scene.display_toggles, toggles, sizeof toggles), 0);
    // The fan runs from -34.9 to 34.9 degrees.
    EXPECT_NEAR(std::atan2(scene.lake.fan_angles[0][1], scene.lake.fan_angles[0][0]) * 57.29578, -34.9, 0.2);
    EXPECT_NEAR(std::atan2(scene.lake.fan_angles[20][1], scene.lake.fan_angles[20][0]) * 57.29578, 34.9, 0.2);
  }
}

TEST_F(SceneTest, ResetPutsTheBoatAtTheStartWithEveryPlayValue) {
  scene_.cast_mode = 0;
  scene_.lure_state.line_out = 12.0f;
  scene_.hooked_species = 4;
  SetBoatPosition(scene_, 12000.0f, 8000.0f);
  EXPECT_EQ(scene_.MoveCamera(-1, 0.0f), 0);
  const CAMERA& camera = scene_.lake.camera;
  EXPECT_EQ(camera.boat[0], 9420.0f);
  EXPECT_EQ(camera.boat[2], 9950.0f);
  EXPECT_EQ(camera.boat_heading, 140.0f);
  EXPECT_EQ(camera.view_heading, 140.0f);
  EXPECT_EQ(camera.target[0], 9420.0f);
  EXPECT_EQ(scene_.cast_mode, 1);
  EXPECT_EQ(scene_.lure_state.line_out, 0.3f);
  EXPECT_EQ(scene_.lure_state.lure.z, 30.0f);
  EXPECT_EQ(scene_.hooked_species, 1);
  EXPECT_EQ(scene_.hooked_size, 2.0f);
  EXPECT_EQ(scene_.rod_elevation, 20.0f);
  EXPECT_EQ(scene_.cast_angle, 70.0f);
  EXPECT_EQ(camera.eye_offset[1], -2.8f);
  // The boat's origin comes back from the world through the two matrices.
  const float boat[4] = {9420.0f, 0.0f, 9950.0f, 1.0f};
  float local[4], back[4];
  VectorTimesMatrix(boat, camera.world_to_boat, local);
  VectorTimesMatrix(local, camera.boat_to_world, back);
  EXPECT_NEAR(local[0], 0.0f, 1e-3f);
  EXPECT_NEAR(local[2], 0.0f, 1e-3f);
  EXPECT_NEAR(back[0], 9420.0f, 1e-2f);
}

TEST_F(SceneTest, MoveCameraRefusesAndThenChangesNothing) {
  const struct {
    const char* name;
    float x, z, heading;
    int32_t kind;
    float value;
    int32_t result;
  } cases[] = {
      // View turns: the view may stand 100 degrees to either side of the boat, no more.
      {"view 100 right of the boat", 9420, 9950, 140, 11, -100.0f, 0},
      {"view 101", 9420, 9950, 140, 11, -101.0f, -1},
      {"view 259", 9420, 9950, 140, 11, -259.0f, -1},
      {"view 260", 9420, 9950, 140, 11, -260.0f, 0},
      // Boat moves forward (5 units along the heading).
      {"onto land", 9420, 9950, 140, 102, -5.0f, -2},
      {"within 20 of the least x", 824.9f, 5000, 90, 102, -5.0f, -2},
      {"to 20 from the least x", 825, 5000, 90, 102, -5.0f, 0},
      {"within 20 of the greatest z", 20000, 15376, 0, 102, -5.0f, -2},
      {"open water", 20000, 5000, 0, 102, -5.0f, 0},
      // Kinds with no effect.
      {"kind 5", 9420, 9950, 140, 5, 30.0f, 0},
      {"kind 113", 9420, 9950, 140, 113, 30.0f, 0},
      {"kind 199", 9420, 9950, 140, 199, 30.0f, 0},
      {"kind 200", 9420, 9950, 140, 200, 30.0f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetCamera(scene_);
    scene_.RestoreCamera(1, c.x, c.z, c.heading, c.heading);
    const CAMERA before = scene_.lake.camera;
    EXPECT_EQ(scene_.MoveCamera(c.kind, c.value), c.result);
    const bool moved = c.result == 0 && (c.kind == 11 || c.kind == 102);
    EXPECT_EQ(CameraIs(before), !moved);
  }
}

TEST_F(SceneTest, TurnsMoveAndTurnTheBoat) {
  EXPECT_EQ(scene_.MoveCamera(11, 20.0f), 0);
  EXPECT_EQ(scene_.lake.camera.view_heading, 120.0f);
  EXPECT_EQ(scene_.MoveCamera(111, 20.0f), 0);
  EXPECT_EQ(scene_.lake.camera.view_heading, 100.0f);
  EXPECT_EQ(scene_.lake.camera.boat_heading, 120.0f);
  // Forward at heading 0 is north.
  scene_.RestoreCamera(1, 20000, 5000, 0, 0);
  EXPECT_EQ(scene_.MoveCamera(102, -5.0f), 0);
  EXPECT_NEAR(scene_.lake.camera.boat[2], 5005.0f, 1e-3f);
  EXPECT_NEAR(scene_.lake.camera.boat[0], 20000.0f, 1e-3f);
}

TEST_F(SceneTest, PerspectivePutsTheFocalDistanceAtWOneAndTheFarDistanceAtItsDepth) {
  const CAMERA& camera = scene_.lake.camera;
  const float at_focal[4] = {0.0f, 0.0f, camera.focal, 1.0f};
  const float at_far[4] = {0.0f, 0.0f, camera.far_distance, 1.0f};
  float clip[4];
  VectorTimesMatrix(at_focal, camera.perspective, clip);
  EXPECT_NEAR(clip[3], 1.0f, 1e-6f);
  EXPECT_NEAR(clip[2], 0.0f, 1e-6f);
  VectorTimesMatrix(at_far, camera.perspective, clip);
  EXPECT_NEAR(clip[2] / clip[3], 1.0f, 1e-5f);
  // The outcode's bits, one a side of the clip volume.
  const struct {
    float x, y, z, w;
    int32_t code;
  } cases[] = {{0, 0, 1, 2, 0},
               {-3, 0, 1, 2, OUTCODE_LEFT},
               {3, 0, 1, 2, OUTCODE_RIGHT},
               {0, 3, 1, 2, OUTCODE_TOP},
               {0, -3, 1, 2, OUTCODE_BOTTOM},
               {0, 0, 0, 0.5f, OUTCODE_NEAR},
               {0, 0, 3, 2, OUTCODE_FAR},
               {-9, 9, 9, 0.5f, OUTCODE_LEFT | OUTCODE_TOP | OUTCODE_NEAR | OUTCODE_FAR}};
  for (const auto& c : cases) {
    const float point[4] = {c.x, c.y, c.z, c.w};
    EXPECT_EQ(ClipOutcode(camera, point), c.code) << c.x << ", " << c.y << ", " << c.z << ", " << c.w;
  }
}

TEST_F(SceneTest, TurnLimits) {
  int32_t lower = 0, upper = 0;
  scene_.GetTurnLimits(0, &lower, &upper);
  EXPECT_EQ(lower, -180);
  EXPECT_EQ(upper, 180);
  scene_.RestoreCamera(1, 20000, 5000, 350, 10);
  scene_.GetTurnLimits(1, &lower, &upper);
  EXPECT_EQ(lower, -120);
  EXPECT_EQ(upper, 80);
}

TEST_F(SceneTest, RestoredCameraChecksTheTripsValues) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* name;
    float x, z, view, boat;
    float want_x, want_view, want_boat;  // want_x 9420: a new trip's camera
  } cases[] = {
      {"saved values", 20000, 5000, 150, 120, 20000, 150, 120},
      {"a view 150 right of the boat goes to 100", 20000, 5000, 270, 120, 20000, 220, 120},
      {"a view 150 left of the boat goes to 100", 20000, 5000, 330, 120, 20000, 20, 120},
      {"headings beyond a turn are wrapped", 20000, 5000, 370, 365, 20000, 10, 5},
      {"a boat on land", 9100, 9100, 150, 150, 9420, 140, 140},
      {"a boat at the bounds", 810, 5000, 150, 150, 9420, 140, 140},
      {"a boat that is not a number", nan, 5000, 150, 150, 9420, 140, 140},
      {"a heading that is not a number", 20000, 5000, nan, 150, 9420, 140, 140},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetBoatPosition(scene_, 15000, 4000);
    scene_.RestoreCamera(1, c.x, c.z, c.view, c.boat);
    const CAMERA& camera = scene_.lake.camera;
    EXPECT_EQ(camera.boat[0], c.want_x);
    EXPECT_NEAR(camera.view_heading, c.want_view, 1e-3f);
    EXPECT_NEAR(camera.boat_heading, c.want_boat, 1e-3f);
    // The yaw follows the view heading it ends with.
    MATRIX4 yaw;
    RotationMatrix(&yaw, 1, -camera.view_heading);
    EXPECT_EQ(std::memcmp(&yaw, &camera.yaw, sizeof yaw), 0);
  }
}

TEST_F(SceneTest, LargeMapWindowFollowsTheZoomInsideTheBounds) {
  const struct {
    int32_t zoom;
    float tx, tz;
    VIEW_RECT window;
  } cases[] = {
      {0, 12000, 7000, {800, 15400, 26000, -1600}},
      {1, 12000, 7000, {5700, 11250, 18300, 2750}},
      {1, 1000, 15000, {800, 15400, 13400, 6900}},     // moved back inside at the north-west
      {1, 25900, -1500, {13400, 6900, 26000, -1600}},  // and at the south-east
      {5, 12000, 7000, {11606.25f, 7265.625f, 12393.75f, 6734.375f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom);
    scene_.SetMapZoom(c.zoom);
    scene_.SetTravelTarget(1, c.tx, c.tz);
    SelectView(scene_, VIEW_LARGE_MAP);
    const VIEW_RECT& w = scene_.lake.views.window;
    EXPECT_FLOAT_EQ(w.x0, c.window.x0);
    EXPECT_FLOAT_EQ(w.y0, c.window.y0);
    EXPECT_FLOAT_EQ(w.x1, c.window.x1);
    EXPECT_FLOAT_EQ(w.y1, c.window.y1);
  }
}

TEST_F(SceneTest, RasterSlotMapsItsNewSquareOneToOne) {
  // The slot keeps the window it sets itself (not the one current before), one unit a pixel.
  SelectView(scene_, VIEW_LAKE);
  SetBoatPosition(scene_, 5000.4f, 6000.6f);
  SelectView(scene_, VIEW_BOTTOM_RASTER);
  const VIEW_SET& views = scene_.lake.views;
  EXPECT_EQ(views.raster_square[0], 4900);
  EXPECT_EQ(views.raster_square[1], 5901);
  EXPECT_EQ(views.raster_square[2], 5100);
  EXPECT_EQ(views.raster_square[3], 6101);
  float sx = 0, sy = 0;
  MapToScreen(scene_, 4900.0f, 6101.0f, &sx, &sy);
  EXPECT_EQ(sx, 0.0f);
  EXPECT_EQ(sy, 0.0f);
  MapToScreen(scene_, 5100.0f, 5901.0f, &sx, &sy);
  EXPECT_EQ(sx, 200.0f);
  EXPECT_EQ(sy, 200.0f);
}

TEST_F(SceneTest, PointListDrawsWhatItHolds) {
  display_->SelectWorkBitmap();
  display_->ClipWorkBitmap(0, 0, 639, 479);
  display_->SetColour(0);
  display_->DrawBox(0, 0, 639, 479, 1);
  POINT_LIST& list = scene_.lake.point_list;
  list.fill_colour = 5;
  list.outline_colour = 6;
  // A filled figure of two points draws nothing; the open polyline of the same does.
  BeginPointList(scene_, 1);
  DrawLine2D(scene_, 10, 10, 20, 10);
  EndPointList(scene_, 1, 1);
  EXPECT_EQ(Work(15, 10), 0);
  display_->SetColour(4);
  BeginPointList(scene_, 1);
  DrawLine2D(scene_, 10, 10, 20, 10);
  EndPointList(scene_, 0, 0);
  EXPECT_EQ(Work(15, 10), 4);
  // A filled triangle with its closed outline in another colour: every rim pixel, the
  // closing edge too.
  BeginPointList(scene_, 1);
  DrawLine2D(scene_, 100, 100, 140, 100);
  DrawLine2D(scene_, 140, 100, 100, 140);
  EndPointList(scene_, 1, 1);
  EXPECT_EQ(Work(110, 110), 5);
  EXPECT_EQ(Work(120, 100), 6);
  EXPECT_EQ(Work(100, 120), 6);
  // Lines in clip coordinates are divided by their w and mapped by the current view (the
  // raster's, one unit a pixel), then collected; the list can be moved as a whole.
  SetBoatPosition(scene_, 5000.0f, 6000.0f);
  SelectView(scene_, VIEW_BOTTOM_RASTER);
  BeginPointList(scene_, 1);
  const float a[4] = {2 * 4910.0f, 2 * 6090.0f, 0.0f, 2.0f}, b[4] = {4 * 4950.0f, 4 * 6050.0f, 7.0f, 4.0f};
  DrawLine3D(scene_, a, b);
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.points[0].x, 10);
  EXPECT_EQ(list.points[0].y, 10);
  EXPECT_EQ(list.points[1].x, 50);
  EXPECT_EQ(list.points[1].y, 50);
  OffsetPointList(scene_, 3, -2);
  OffsetPointListY(scene_, 1);
  EXPECT_EQ(list.points[1].x, 53);
  EXPECT_EQ(list.points[1].y, 49);
  EndPointList(scene_, -1, 0);
  // Past 128 points the list drops the rest.
  BeginPointList(scene_, 1);
  for (int k = 0; k < 200; ++k) DrawLine2D(scene_, k, 0, k + 1, 0);
  EXPECT_EQ(list.count, POINT_LIST_CAPACITY);
  EXPECT_EQ(list.points[127].x, 127);
  GetPointListBounds(scene_);
  EXPECT_EQ(list.bounds[2], 127);
  EndPointList(scene_, -1, 0);
  display_->SelectScreen();
}

TEST(PlaneGeometryTest, SidesTrianglesAndCrossings) {
  const PLANE_POINT a{0, 0}, b{10, 0}, c{0, 10};
  EXPECT_EQ(SameSideOfLine({5, 5}, {1, 1}, a, a), 0);   // no line through one point
  EXPECT_EQ(SameSideOfLine({5, 0}, {1, -1}, a, b), 1);  // on the line
  EXPECT_EQ(SameSideOfLine({5, 5}, {1, -1}, a, b), 0);
  EXPECT_EQ(SameSideOfLine({3, 5}, {1, 8}, a, c), 1);  // the vertical line x = 0
  EXPECT_EQ(PointInTriangle({2, 2}, a, b, c), 1);
  EXPECT_EQ(PointInTriangle({5, 5}, a, b, c), 1);  // on the long edge
  EXPECT_EQ(PointInTriangle({6, 6}, a, b, c), 0);
  EXPECT_EQ(SegmentCrossesTriangle({-5, 2}, {3, 2}, a, b, c), 1);     // into it
  EXPECT_EQ(SegmentCrossesTriangle({-5, 2}, {-1, 2}, a, b, c), 0);    // short of it
  EXPECT_EQ(SegmentCrossesTriangle({-5, 17}, {17, -5}, a, b, c), 0);  // beside the long edge
}

TEST_F(SceneTest, ReelIndicatorRampsFromWhereTheBlackEntryStands) {
  const auto red = [&](int entry) { return g_program.palette_buffers[1][entry].red; };
  EXPECT_EQ(scene_.SetReelSpeed(-1, 1), 0);
  EXPECT_EQ(red(192), 0);
  EXPECT_EQ(red(193), 195);
  EXPECT_EQ(red(201), 195);
  display_->FadePalette(1, 1, 0, 256, nullptr);
  // The clock has turned the ten entries: the black one stands at 195.
  RGB_PALETTE turned[10];
  for (int i = 0; i < 10; ++i) turned[i] = RGB_PALETTE{static_cast<int16_t>(i == 3 ? 0 : 90), 0, 0};
  display_->SetPalette(192, 10, turned);
  EXPECT_EQ(scene_.SetReelSpeed(0, 0), 0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(red(192 + i), i == 3 ? 0 : 195) << i;
  display_->SetPalette(192, 10, turned);
  EXPECT_EQ(scene_.SetReelSpeed(40, 0), 40);
  // Ramp 9 laid after the black entry and wrapped round before it; the rotation is fastest.
  const int16_t ramp[10] = {151, 131, 115, 99, 83, 67, 47, 31, 15, 0};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(red(192 + i), ramp[6 + i]) << i;
  EXPECT_EQ(red(195), 0);
  for (int i = 4; i < 10; ++i) EXPECT_EQ(red(192 + i), ramp[i - 4]) << i;
  EXPECT_EQ(g_ambient.rotation_threshold, 0);
  EXPECT_FLOAT_EQ(scene_.reel_speed, 3.05f);
  scene_.RestoreReelSettings(0, 7, 9);
  EXPECT_EQ(scene_.GetDragSetting(), 1);
  EXPECT_EQ(scene_.lake.reel.speed_setting, 0);
  scene_.RestoreReelSettings(1, 7, 9);
  EXPECT_EQ(scene_.GetDragSetting(), 7);
  EXPECT_EQ(scene_.lake.reel.speed_setting, 9);
}

TEST_F(SceneTest, ToggleColoursGoToTheMapsBuffer) {
  RGB_PALETTE* lake = g_program.palette_buffers[1];
  RGB_PALETTE* map = g_program.palette_buffers[2];
  lake[57] = map[57] = RGB_PALETTE{1, 2, 3};
  scene_.LoadToggles(-1, nullptr);
  EXPECT_EQ(map[63].blue, 212);  // toggle 1 on
  EXPECT_EQ(map[57].red, 128);   // toggle 5 off: grey
  EXPECT_EQ(map[28].red, 128);
  EXPECT_EQ(lake[57].red, 1);  // the lake view's colours untouched
  display_->FadePalette(1, 1, 0, 256, nullptr);
  scene_.ToggleDisplay(5);
  EXPECT_EQ(scene_.display_toggles[5], 1);
  EXPECT_EQ(map[57].red, 255);
  EXPECT_EQ(map[55].blue, 107);
  EXPECT_EQ(map[28].red, 0);
  // The toggle writes the map's 10 to 201 to the display.
  EXPECT_EQ(display_->ShadowPalette()[57].green, 255);
  const int32_t saved[FEATURE_TYPE_COUNT] = {1, 0, 1, 1, 0, 0, 0};
  scene_.LoadToggles(7, saved);
  for (int entry : {63, 62, 61, 31}) EXPECT_EQ(map[entry].red, 128) << entry;
  EXPECT_EQ(map[59].red, 163);
}

}  // namespace
