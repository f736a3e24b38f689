// The scene-wide lure and line values that the cast, the retrieve, the line drawing, the
// gauges and the bite test share; one for the program, kept beside the scene.
#pragma once

#include <cstdint>

#include "platform/vector_math.h"

// Boat coordinates in metres: x lateral, y down (a positive y is a depth), z forward.
struct LURE_STATE {
  VECTOR3 lure = {0.0f, 0.0f, 30.0f};  // the lure in boat coordinates
  VECTOR3 lure_world = {};             // the lure in world coordinates, for the bottom lookup
  VECTOR3 rod_tip = {};                // the drawn rod's tip, boat coordinates
  VECTOR3 cast_rod_tip = {};           // the unbent rod's tip at the release angle
  float line_out = 0.3f;               // metres from the rod tip to the lure
  float lure_speed = 0.0f;             // m/s, read by the bite test
  float shown_speed = 0.0f;            // the gauges' copy of the lure speed
  float tension_pounds = 0.0f;         // -1 while the lure flies (no value)
  float bottom_depth = 0.0f;           // metres, under the lure
  float cover_depth = 0.0f;            // metres, the top of the cover under the lure; never negative
  float boat_depth = 0.0f;             // metres, under the boat
  int32_t speed_class = 0;             // 0 still, 1 slow, 2 medium, 3 fast (bare lure only)
  int32_t cover_a = 0;                 // the bottom raster's cover levels under the lure (0..3)
  int32_t cover_b = 0;
  int32_t flight_active = 0;     // 1 while the cast flight runs
  int32_t strike_splash = 0;     // set for one step when the hooked model asks for a splash
  int32_t surfacing_splash = 0;  // set for one step when the lure breaks the surface
  int32_t hooked_active = 0;     // non-zero while something is hooked
  float screen_x = 0.0f;         // the lure screen point as the view mapping gives it
  float screen_y = 0.0f;
  int32_t screen_ix = 0;  // and rounded
  int32_t screen_iy = 0;
};
