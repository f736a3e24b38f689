// The scene's main-window subjects on a real main window: the trip the window gives the
// scene, a new trip's and a resumed trip's resets, the toggle colours of the place switch
// and the map's redraw on CMD_REFRESH_VIEW.
#include <gtest/gtest.h>

#include <memory>

#include "data/trip_state.h"
#include "datagen/site/lake_files.h"
#include "frame/app_window_manager.h"
#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "lakeview/lake_fixture.h"
#include "lakeview/scene.h"
#include "lakeview/scene_subjects.h"
#include "platform/ambient_device.h"

namespace {

// The smallest ground the fixture can load: one triangle, with its plane worked out from the same
// three vertices, so mesh and plane agree.
std::vector<uint8_t> TinyModel() {
  const std::vector<SITE_VERTEX> v = {{0, 0, 0}, {10, -1, 0}, {0, -1, 10}};
  return BuildLakeModelFile(v, {{{0, 1, 2}, 0}}, {GroundPlane(v[0], v[1], v[2])});
}

// One triangle of land. At z 3000 it spans x 2500 to 7500, so (5000, 3000) is on land, while the
// start and (16000, 5000) lie outside it.
std::vector<SITE_FEATURE> Land() { return {{2, 0, {{2000, 2000}, {8000, 2000}, {5000, 8000}}, {{{0, 1, 2}, 7}}}}; }

class SceneSubjectsTest : public TOOLKIT_TEST {
 protected:
  void SetUp() override {
    TOOLKIT_TEST::SetUp();
    ASSERT_EQ(display_->CreateWorkBitmap(), 0);
    ASSERT_EQ(display_->CreatePages(DISPLAY_PAGE_COUNT, specs_), 0);
    // The program's buffers 1 to 4 point into the fixture, so a test reads palette writes straight
    // from buffers_[n] under the same index.
    for (int n = 1; n <= 4; ++n) g_program.palette_buffers[n] = buffers_[n];
    ASSERT_EQ(scene_.LoadLakeDatabase(files_.Source()), 0);
    // Installed before the main window is made and added, because the first test expects the scene
    // to have its trip by the end of SetUp with no further call.
    SetMainWindowSubjects(&subjects_);
    windows_ = std::make_unique<APP_WINDOW_MANAGER>(display_.get(), events_.get());
    main_ = new MAIN_WINDOW(nullptr, &scene_, nullptr);
    windows_->Add(main_);
  }
  void TearDown() override {
    // The subjects and the palette arrays are members of the fixture, so the globals must let go
    // of them before it is destroyed.
    SetMainWindowSubjects(nullptr);
    for (int n = 1; n <= 4; ++n) g_program.palette_buffers[n] = nullptr;
    TOOLKIT_TEST::TearDown();
  }
  // Moves the scene away from a new trip's values.
  void Disturb() {
    // Each value here differs from what the new trip test expects, such as drag 8 against 1 and
    // zoom 4 against 0, so a reset that skipped one would show.
    scene_.RestoreCamera(1, 15000, 7000, 10, 30);
    scene_.RestoreReelSettings(1, 8, 12);
    scene_.SetMapZoom(4);
    scene_.display_toggles[0] = 0;
    scene_.display_toggles[4] = 1;
  }

  PAGE_SPEC specs_[DISPLAY_PAGE_COUNT] = {{640, 1391, 0}, {640, 430, 0}, {640, 400, 0}, {640, 480, 0},
                                          {640, 480, 0},  {640, 480, 0}, {202, 202, 0}};
  RGB_PALETTE buffers_[5][256] = {};
  LAKE_FILES files_{TinyModel(), BuildMapFile(Land())};
  SCENE scene_;
  LAKE_SCENE_SUBJECTS subjects_{&scene_};
  MAIN_WINDOW* main_ = nullptr;
};

TEST_F(SceneSubjectsTest, TheMainWindowGivesTheSceneItsTrip) {
  ASSERT_NE(main_->trip_state, nullptr);
  EXPECT_EQ(scene_.trip, main_->trip_state);
}

TEST_F(SceneSubjectsTest, NewTripResetsCameraReelZoomAndToggles) {
  Disturb();
  subjects_.ResetSceneForTrip(main_, 0);
  const CAMERA& camera = scene_.lake.camera;
  EXPECT_EQ(camera.boat[0], 9420.0f);
  EXPECT_EQ(camera.view_heading, 140.0f);
  EXPECT_EQ(scene_.GetDragSetting(), 1);
  EXPECT_EQ(scene_.lake.reel.speed_setting, 0);
  EXPECT_EQ(scene_.GetMapZoom(), 0);
  EXPECT_EQ(scene_.display_toggles[0], 1);
  EXPECT_EQ(scene_.display_toggles[4], 0);
}

TEST_F(SceneSubjectsTest, ResumedTripRestoresItsSavedValues) {
  RESUME_VIEW_STATE& saved = main_->trip_state->resume;
  saved.boat_x = 16000;
  saved.boat_z = 5000;
  // The headings are 20 degrees apart, inside the 100 a restored view may stand from the boat, so
  // both come back unchanged.
  saved.view_heading = 60;
  saved.boat_heading = 40;
  saved.drag_setting = 6;
  saved.reel_speed = 20;
  saved.map_zoom = 3;
  saved.toggle_count = 7;
  const int32_t toggles[7] = {1, 0, 1, 1, 0, 1, 0};
  std::copy(toggles, toggles + 7, saved.toggles);
  subjects_.ResetSceneForTrip(main_, 1);
  // A reference to the live camera: the last check reads it again after the second reset.
  const CAMERA& camera = scene_.lake.camera;
  EXPECT_EQ(camera.boat[0], 16000.0f);
  EXPECT_EQ(camera.boat[2], 5000.0f);
  EXPECT_EQ(camera.view_heading, 60.0f);
  EXPECT_EQ(camera.boat_heading, 40.0f);
  EXPECT_EQ(scene_.GetDragSetting(), 6);
  EXPECT_EQ(scene_.lake.reel.speed_setting, 20);
  EXPECT_EQ(scene_.GetMapZoom(), 3);
  // Toggles 1 and 5 are saved opposite to a new scene's defaults, so these values can only come
  // from the trip.
  EXPECT_EQ(scene_.display_toggles[1], 0);
  EXPECT_EQ(scene_.display_toggles[5], 1);
  // A saved boat on land resumes at the start.
  saved.boat_x = 5000;
  saved.boat_z = 3000;
  subjects_.ResetSceneForTrip(main_, 1);
  EXPECT_EQ(camera.boat[0], 9420.0f);
}

TEST_F(SceneSubjectsTest, ToggleColoursGoToTheBufferThePlaceShows) {
  scene_.display_toggles[2] = 0;
  subjects_.ApplyToggleColours(SCENE_MAP_PALETTE_BUFFER);
  // Toggle 2 is off and its entry goes grey, while entry 63 belongs to toggle 1, still on. Buffer
  // 1 keeps the zeros it started with.
  EXPECT_EQ(buffers_[2][54].red, 128);
  EXPECT_EQ(buffers_[2][63].blue, 212);
  EXPECT_EQ(buffers_[1][63].blue, 0);
}

TEST_F(SceneSubjectsTest, RefreshDrawsTheMapWhileTheMapPaneIsShown) {
  PANEL_WINDOW pane(1, 81, 637, 380);
  scene_.AttachMapView(&pane);
  subjects_.SceneCommand(main_, CMD_REFRESH_VIEW);
  // The boat marker's screen x serves as the sign of a drawing: it stays -1 until the map is
  // drawn.
  EXPECT_EQ(scene_.lake.markers.click_boat[0], -1);  // no map screen: nothing drawn
  main_->map_screen = &pane;
  main_->map_pane = &pane;
  subjects_.SceneCommand(main_, CMD_FISH_TICK);
  EXPECT_EQ(scene_.lake.markers.click_boat[0], -1);
  subjects_.SceneCommand(main_, CMD_REFRESH_VIEW);
  EXPECT_NE(scene_.lake.markers.click_boat[0], -1);
  // The fishing panes come first: the map waits.
  scene_.lake.markers.click_boat[0] = -1;
  main_->fishing_screen = &pane;
  main_->view_pane = &pane;
  subjects_.SceneCommand(main_, CMD_REFRESH_VIEW);
  EXPECT_EQ(scene_.lake.markers.click_boat[0], -1);
  // The pane is local to this test and the window outlives it, so the window's pointers are
  // cleared before it goes.
  main_->map_screen = main_->map_pane = main_->fishing_screen = main_->view_pane = nullptr;
}

}  // namespace
