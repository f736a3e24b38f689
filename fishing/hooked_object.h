// What took the lure: a fish (species 1..9) moved by the fight, or a junk item (10 boot,
// 11 branch, 12 weed) moved by the lure model, and anything come to rest by the resting step;
// with its size, its last tension and motion, and the cast's outcome while it is on.
#pragma once

#include <cstdint>

#include "platform/vector_math.h"

struct TRIP_STATE;
struct FISHING_SCENE;

// The outcomes of a cast (a hooked object's is the negated step result, a rigged lure's 100
// minus it; the cuts are the fishing play's).
enum : int32_t {
  OUTCOME_NONE = 0,
  OUTCOME_LANDED = 1,
  OUTCOME_BROKEN_WITH_CATCH = 3,
  OUTCOME_CUT_WITH_CATCH = 5,
  OUTCOME_FISH_RAN_LINE_OUT = 6,
  OUTCOME_LURE_BACK = 101,
  OUTCOME_BROKEN_LURE_ONLY = 103,
  OUTCOME_CUT_LURE_ONLY = 105,
};

// Species ids beyond the fish.
enum : int32_t { SPECIES_ID_SPECIAL = 9, SPECIES_ID_BOOT = 10, SPECIES_ID_BRANCH = 11, SPECIES_ID_WEED = 12 };

class HOOKED_OBJECT {
 public:
  // Hooks a fish or junk item at `position` (boat coordinates) with the start velocity, and
  // starts its model: the fight for a fish (its target drawn 20 m either side), the lure model
  // with the item's row for junk. Junk is medium-sized, weighing and measuring what its row
  // says. Becomes the current object.
  HOOKED_OBJECT(int32_t species_id, float weight_kg, float length_m, int32_t spare_draw, int32_t middle_flag,
                float rod_length, float line_strength, const TRIP_STATE* trip, const VECTOR3& position,
                const VECTOR3& velocity, int32_t category, int32_t junk_item);
  // Stops being the current object.
  ~HOOKED_OBJECT();
  HOOKED_OBJECT(const HOOKED_OBJECT&) = delete;
  HOOKED_OBJECT& operator=(const HOOKED_OBJECT&) = delete;

  // One sub-step of the retrieve, as RIGGED_LURE::Step. FISHING_STEP_GOING, _SPLASH, _AT_TIP,
  // _GOT_OFF, _BROKEN or _RAN_LINE_OUT (the special fish at the rod tip breaks the line).
  int Step(float drag_force, float reel_speed, float* line_length, int32_t reel_button, const VECTOR3& rod_tip,
           float dt, VECTOR3* position, float* bottom_depth, int32_t* bottom_contact);

  // No pending fish action.
  int32_t GetAction() const { return -1; }
  // The catch has been entered in the trip.
  void MarkRecorded() { recorded = 1; }

  int32_t species = 0;
  int32_t uses_lure_model = 0;  // 1 for junk
  float length = 0.0f;          // inches
  float weight = 0.0f;          // ounces
  float tension_pounds = 0.0f;  // the weight in kg until the first step
  int32_t size_category = 1;
  int32_t spare = 0;
  int32_t middle = 0;
  int32_t junk_item = 0;
  float speed = 0.0f;
  VECTOR3 velocity = {};                  // boat frame
  VECTOR3 heading = {0.0f, 0.0f, -1.0f};  // boat frame, unit
  int32_t jump_flag = 0;                  // a bass that took a lure near the surface
  int32_t outcome = 0;
  int32_t at_rest = 0;
  int32_t recorded = 0;
  int32_t start_result = 0;  // the model's start; a refused fish is off at once
};

// What SCENE::TestStrike (0) does to the line: the hooked object deleted, nothing hooked.
void ReleaseHookedObject(FISHING_SCENE* scene);
