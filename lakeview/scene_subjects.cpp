// The scene's main-window subjects and its making at start-up.
#include "lakeview/scene_subjects.h"

#include "data/trip_state.h"
#include "frame/command_dispatch.h"
#include "frame/install_list.h"
#include "frame/main_window.h"
#include "lakeview/scene.h"

// Holds one scene and turns the main window's requests into calls on it, passing commands it does
// not handle to the chained base. Start-up makes the scene, loads it, and only then installs the
// fishing services and these subjects. A trip reset first hands over the trip pointer, then
// restores camera, reel, zoom and toggles from defaults or from the saved view.
void LAKE_SCENE_SUBJECTS::SceneCommand(MAIN_WINDOW* window, int32_t command) {
  const bool fishing_panes = window->fishing_screen != nullptr && window->view_pane != nullptr;
  if (command == CMD_REFRESH_VIEW && fishing_panes) {
    scene_->DrawLakeView(window->view_pane);
    return;
  }
  // Reached only when a fishing pane is absent, so the lake view wins if both screens exist.
  if (command == CMD_REFRESH_VIEW && window->map_screen != nullptr && window->map_pane != nullptr) {
    scene_->DrawMapView(window->map_pane);
    return;
  }
  CHAINED_SUBJECTS::SceneCommand(window, command);
}

void LAKE_SCENE_SUBJECTS::ResetSceneForTrip(MAIN_WINDOW* window, int32_t resume) {
  // Runs before the early return, so a negative resume still hands over the trip; a null window
  // keeps the earlier one.
  if (window != nullptr) scene_->trip = window->trip_state;
  if (resume < 0) return;
  const TRIP_STATE* trip = scene_->trip;
  // A resume without a trip falls back to the new-trip defaults.
  if (resume == 0 || trip == nullptr) {
    scene_->RestoreCamera(0, 0.0f, 0.0f, 0.0f, 0.0f);
    // Flag 0 makes the call ignore the other two arguments: drag becomes 1, not 0, and the reel
    // speed 0.
    scene_->RestoreReelSettings(0, 0, 0);
    scene_->SetMapZoom(0);
    scene_->LoadToggles(-1, nullptr);
    return;
  }
  const RESUME_VIEW_STATE& saved = trip->resume;
  scene_->RestoreCamera(1, saved.boat_x, saved.boat_z, saved.view_heading, saved.boat_heading);
  // The saved speed is clamped to -1..40, and the display's palette is not written here.
  scene_->RestoreReelSettings(1, saved.drag_setting, saved.reel_speed);
  scene_->SetMapZoom(saved.map_zoom);
  scene_->LoadToggles(saved.toggle_count, saved.toggles);
}

void LAKE_SCENE_SUBJECTS::ApplyToggleColours(int32_t palette_buffer) { scene_->ApplyToggleColours(0, palette_buffer); }

int32_t LAKE_SCENE_SUBJECTS::CastMode() { return scene_->cast_mode; }

void LAKE_SCENE_SUBJECTS::SetCastMode(int32_t mode) { scene_->cast_mode = mode; }

int32_t LAKE_SCENE_SUBJECTS::IsBoatAtStartPoint() { return scene_->IsBoatAtStartPoint(); }

int32_t MakeLakeScene(SCENE** made, int32_t* failed_load) {
  // Both live as long as the program and are never deleted: start-up keeps the scene, and
  // its subjects and fishing services stay in place with it (a second making replaces the
  // first subjects).
  static LAKE_SCENE_SUBJECTS* subjects = nullptr;
  auto* scene = new SCENE();
  *made = scene;
  *failed_load = PROGRAM_SCENE_LOAD_MODEL;
  int32_t result = scene->LoadLakeDatabase(0);
  // An early return leaves any earlier subjects and services installed.
  if (result < 0) return result;
  *failed_load = PROGRAM_SCENE_LOAD_SPRITES;
  result = scene->LoadSpriteSheets();
  if (result < 0) return result;
  SetFishingServices(&scene->services);
  // Unlinked before deletion, so the chain never holds a freed object.
  if (subjects != nullptr) subjects->TakeOutOfPlace();
  delete subjects;
  subjects = new LAKE_SCENE_SUBJECTS(scene);
  subjects->PutInPlace();
  return 0;
}
