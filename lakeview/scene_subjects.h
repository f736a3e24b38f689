// The scene's answers to what the main window asks of it, and start-up's making of the
// scene: the trip it is given, the resets of a new or resumed trip, the map's toggle
// colours and the map's redraw.
#pragma once

#include <cstdint>

#include "frame/main_window_subjects.h"

class SCENE;

class LAKE_SCENE_SUBJECTS : public CHAINED_SUBJECTS {
 public:
  // The subjects of `scene` (kept by the caller).
  explicit LAKE_SCENE_SUBJECTS(SCENE* scene) : scene_(scene) {}
  // On CMD_REFRESH_VIEW the lake view's frame while the fishing panes are shown, else the
  // map's while the map pane is; every other command to the subjects behind.
  void SceneCommand(MAIN_WINDOW* window, int32_t command) override;
  // -1 gives the scene the main window's trip; 0 a new trip's camera, reel, zoom and
  // toggles; 1 the resumed trip's saved ones.
  void ResetSceneForTrip(MAIN_WINDOW* window, int32_t resume) override;
  // The toggles' legend colours into the map's palette buffer.
  void ApplyToggleColours(int32_t palette_buffer) override;
  // The scene's cast mode, and its change.
  int32_t CastMode() override;
  void SetCastMode(int32_t mode) override;
  // 1 while the boat lies at the map's start point.
  int32_t IsBoatAtStartPoint() override;

 private:
  SCENE* scene_;
};

// Start-up step 19: makes the scene, loads the lake database and the sprite sheets and puts
// the scene's subjects and fishing services in place, so that the main window's first call
// already reaches them. 0, or the load's
// negative code with `failed_load` set to the load that failed; the scene is made either way.
int32_t MakeLakeScene(SCENE** scene, int32_t* failed_load);
