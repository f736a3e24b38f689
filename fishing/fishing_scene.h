// The scene's part that the cast, the retrieve and the line drawing read and write: the lure
// state, the tackle slots, the reel settings and the cast mode, and the trip. The scene holds
// one and owns what its slots point to.
#pragma once

#include <cstdint>

#include "fishing/lure_state.h"

struct TRIP_STATE;
class ROD_MODEL;
struct REEL_RECORD;
struct LINE_RECORD;
class RIGGED_LURE;
class HOOKED_OBJECT;

// The cast modes of the fishing play.
enum : int32_t { CAST_MODE_IN_WATER = 0, CAST_MODE_READY = 1, CAST_MODE_PRACTICE = 2 };

// Metres a second the reel takes in per step of its speed setting.
constexpr float FISHING_REEL_SPEED_STEP = 0.07625f;

struct FISHING_SCENE {
  LURE_STATE lure_state;
  ROD_MODEL* rod = nullptr;
  REEL_RECORD* reel = nullptr;
  LINE_RECORD* line = nullptr;
  RIGGED_LURE* rigged_lure = nullptr;
  HOOKED_OBJECT* hooked = nullptr;
  int32_t drag_setting = 5;         // 1..10
  float reel_speed = 0.0f;          // m/s: the speed setting x 0.07625, 0 while the reel is still
  int32_t cast_button_pressed = 0;  // the reel button (both mouse buttons) is held
  int32_t cast_mode = CAST_MODE_READY;
  TRIP_STATE* trip = nullptr;

  // The rod's length (1.9 m without a rod).
  float RodLength() const;
  // The drag setting times the reel's drag force unit, in newtons.
  float DragForce() const;
  // The line's strength in newtons (0 without a line).
  float LineStrength() const;
  // The cast's outcome: 0 out of the water; else the hooked object's, else the rigged lure's.
  int32_t Outcome() const;
};
