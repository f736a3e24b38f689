// The fishing models' one context: the lure model, the fight, the bite model, the cast
// flight, the retrieve and the line drawing's state, and the current lure and hooked object.
// Tests reset it; the opening-sequence and boost counters persist across fights as they
// always did.
#pragma once

#include <cstdint>

#include "fishing/bite_model.h"
#include "fishing/fish_fight.h"
#include "fishing/lure_model.h"
#include "platform/vector_math.h"

class RIGGED_LURE;
class HOOKED_OBJECT;

// The cast flight: a projectile from the rod tip at the release angle.
struct CAST_FLIGHT {
  VECTOR3 launch_point = {};
  VECTOR3 launch_velocity = {};
  float landing_time = 0.0f;             // seconds
  VECTOR3 gravity = {0.0f, 9.8f, 0.0f};  // m/s^2, down positive
  float gravity_factor = 0.8f;           // set by every cast
  float time_factor = 1.0f;
};

// The retrieve's own state between steps.
struct RETRIEVE_STATE {
  int32_t last_clock = 0;  // 0: the first step after a landing
  VECTOR3 previous_rod_tip = {};
  VECTOR3 entry = {};  // where the line meets the water (y 0)
  VECTOR3 previous_entry = {};
  VECTOR3 entry_velocity = {};  // m/s, at most 5
  float deepest = 0.0f;         // the lure's greatest depth since the landing
  int32_t settled_comment = 0;  // 0, 1 armed, 2 said
  int32_t comment_due = 0;      // clock hundredths
  int32_t drag_voice = -1;      // the reel-drag sound's voice, -1 none
};

// The line drawing's state between steps.
struct LINE_DRAWING_STATE {
  int32_t wake_x = 0, wake_y = 0;  // the wake point, the far end of the drawn line
  int32_t remembered_level = -1;   // the silhouette level last written to the palette
};

struct FISHING_MODELS {
  LURE_MODEL lure_model;
  FISH_FIGHT fight;
  BITE_MODEL bite;
  CAST_FLIGHT cast;
  RETRIEVE_STATE retrieve;
  LINE_DRAWING_STATE line;
  RIGGED_LURE* current_lure = nullptr;      // set by its constructor, cleared by its destructor
  HOOKED_OBJECT* current_hooked = nullptr;  // likewise
};

// The program's fishing models.
extern FISHING_MODELS g_fishing;

// Back to the state of a fresh program (tests; the objects pointed to are not deleted).
void ResetFishingModels();
