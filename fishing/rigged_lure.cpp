// The rigged lure over the lure model and the resting step, in boat coordinates.
#include "fishing/rigged_lure.h"

#include "data/record_file.h"
#include "data/trip_state.h"
#include "fishing/fishing_models.h"

// Registers one lure as the shared current lure and carries its cast from start to finish.
// StartAtRest has to come before Step, because start_result begins at -1 and Step ends the cast on
// any value but 0. Step then runs the moving model until settled is set, and the resting step
// after that. Positions cross into model coordinates on the way in and back on the way out.
RIGGED_LURE::RIGGED_LURE(const RECORD_LIST_ENTRY& lure, const TRIP_STATE* trip) {
  lure_number = LureNumberFromName(lure.base);
  category = lure.value;
  const int32_t index = lure_number - 1;
  // A name without a number gives -1, so index is -2 and the mass and thresholds keep their zeros.
  if (index >= 0 && index < LURE_TABLE_ROWS) {
    mass = g_lure_table[index].mass;
    slow_threshold = g_lure_thresholds[index].slow;
    fast_threshold = g_lure_thresholds[index].fast;
  }
  colour = LureColour(index, trip != nullptr ? trip->GetSky() : 0);
  g_fishing.current_lure = this;
}

RIGGED_LURE::~RIGGED_LURE() {
  // If a newer lure was rigged before this one is destroyed, its registration must survive.
  if (g_fishing.current_lure == this) g_fishing.current_lure = nullptr;
}

int RIGGED_LURE::StartAtRest(float rod_length, float line_strength, const VECTOR3& position, const VECTOR3& velocity) {
  start_result = g_fishing.lure_model.Start(lure_number - 1, {0.0f, 0.0f, 0.0f}, 1.0f, line_strength, 100.0f,
                                            rod_length, BoatToModel(position), BoatToModel(velocity));
  g_fishing.fight.StartResting(line_strength, 100.0f, rod_length);
  settled = 0;
  return start_result;
}

int RIGGED_LURE::Step(float drag_force, float reel_speed, float* line_length, int32_t reel_button,
                      const VECTOR3& rod_tip, float dt, VECTOR3* lure_position, float* bottom_depth,
                      int32_t* bottom_contact) {
  *bottom_contact = 0;
  // A lure the model refused is at the rod tip at once: the cast ends without fishing stale
  // state.
  if (start_result != 0) return FISHING_STEP_AT_TIP;
  const VECTOR3 tip = BoatToModel(rod_tip);
  float tension = 0.0f;
  int result = FISHING_STEP_GOING;
  if (settled == 0) {
    VECTOR3 position = BoatToModel(*lure_position), velocity = {};
    // The model counts height upward and the caller counts depth downward: depth 5 goes in as -5
    // and is negated again afterwards.
    float speed = 0.0f, bottom_height = -*bottom_depth;
    result = g_fishing.lure_model.Step(dt, tip, drag_force, reel_speed, reel_button, &position, &speed, &velocity,
                                       line_length, &tension, &bottom_height, bottom_contact);
    if (result == FISHING_STEP_SETTLED) {
      // Settling is reported as still going, so the cast continues and the next call takes the
      // resting branch.
      settled = 1;
      *bottom_contact = 1;
      result = FISHING_STEP_GOING;
    }
    *lure_position = ModelToBoat(position);
    *bottom_depth = -bottom_height;
    lure_speed = speed;
  } else {
    // A resting lure stays put: its position is only read here, and the bottom depth is left as
    // the caller gave it.
    result = g_fishing.fight.StepResting(dt, tip, reel_speed, drag_force, line_length, BoatToModel(*lure_position),
                                         &tension);
    lure_speed = 0.0f;
  }
  // Newtons to pounds by way of kilograms: 49 / 9.8 x 2.2 gives 11.
  tension_pounds = tension / 9.8f * 2.2f;
  return result;
}
