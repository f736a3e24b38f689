// The lure tied to the line: its number, mass, retrieve-speed thresholds, colour, last tension
// and speed, and the cast's outcome while nothing is hooked. It moves by the lure model, and
// by the resting step once it has settled on the bottom or snagged.
#pragma once

#include <cstdint>

#include "fishing/lure_table.h"
#include "platform/vector_math.h"

struct TRIP_STATE;
struct RECORD_LIST_ENTRY;

class RIGGED_LURE {
 public:
  // Rigs the catalogue lure (its name gives the number, its value the category) under the
  // trip's sky, and becomes the current lure.
  RIGGED_LURE(const RECORD_LIST_ENTRY& lure, const TRIP_STATE* trip);
  // Stops being the current lure.
  ~RIGGED_LURE();
  RIGGED_LURE(const RIGGED_LURE&) = delete;
  RIGGED_LURE& operator=(const RIGGED_LURE&) = delete;

  // Starts the lure model at `position` (boat coordinates) and the resting step; the lure
  // model's result, kept: after a refused start the next step ends the cast quietly.
  int StartAtRest(float rod_length, float line_strength, const VECTOR3& position, const VECTOR3& velocity);

  // One sub-step of the retrieve (boat coordinates): the lure model while not settled (a
  // catch on the bottom settles it and counts as contact), else the resting step. In and out:
  // the line length, the lure position and the bottom depth. FISHING_STEP_GOING, _AT_TIP or
  // _BROKEN.
  int Step(float drag_force, float reel_speed, float* line_length, int32_t reel_button, const VECTOR3& rod_tip,
           float dt, VECTOR3* lure_position, float* bottom_depth, int32_t* bottom_contact);

  // Settles the lure (a snag).
  void MarkSettled() { settled = 1; }

  int32_t lure_number = -1;  // 1..47 by the name, -1 for a name without one
  int32_t category = 0;
  float mass = 0.0f;
  float slow_threshold = 0.0f;
  float fast_threshold = 0.0f;
  LURE_COLOUR colour = {};
  float tension_pounds = 0.0f;
  float lure_speed = 0.0f;
  int32_t outcome = 0;  // 0, 101, 103 or 105
  int32_t settled = 0;
  int32_t start_result = -1;  // the last StartAtRest's; until one succeeds the lure does not fish
};
