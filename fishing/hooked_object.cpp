// The hooked fish or item over the fight, the lure model and the resting step, in boat
// coordinates.
#include "fishing/hooked_object.h"

#include "data/trip_state.h"
#include "fishing/fish_size.h"
#include "fishing/fishing_models.h"
#include "fishing/fishing_scene.h"
#include "platform/random_draws.h"

// Runs whatever took the lure by handing each step to one of two models and translating between
// boat and model coordinates. The constructor chooses the model by species and starts it; Step
// then advances that model, or the resting step once the object has settled, and stores speed,
// velocity, heading and tension for other code such as the line drawing. The object registers
// itself in g_fishing while it lives.
HOOKED_OBJECT::HOOKED_OBJECT(int32_t species_id, float weight_kg, float length_m, int32_t spare_draw,
                             int32_t middle_flag, float rod_length, float line_strength, const TRIP_STATE* trip,
                             const VECTOR3& position, const VECTOR3& start_velocity, int32_t category, int32_t item) {
  species = species_id;
  uses_lure_model = species_id >= SPECIES_ID_BOOT ? 1 : 0;
  size_category = category;
  spare = spare_draw;
  middle = middle_flag;
  junk_item = item;
  // Replaces the caller's weight and length, so it must come before the conversions below.
  if (uses_lure_model != 0) JunkItemSize(item, &weight_kg, &length_m, &size_category);
  // Metres to feet to inches: 0.5 m becomes about 19.7.
  length = length_m * 3.28084f * 12.0f;
  weight = weight_kg * 2.2f * 16.0f;
  tension_pounds = weight_kg;
  jump_flag = (species_id == 1 || species_id == 2) && position.y < 0.15f ? 1 : 0;
  g_fishing.current_hooked = this;
  if (uses_lure_model != 0) {
    start_result = g_fishing.lure_model.Start(item, {0.0f, 0.0f, 0.0f}, 1.0f, line_strength, 100.0f, rod_length,
                                              BoatToModel(position), start_velocity);
  } else {
    const VECTOR3 target = {static_cast<float>(DrawModulo(40) - 20), -50.0f, -5.0f};
    // The fight counts species from 0, and without a trip it gets temperature class 1 and level 2.
    start_result = g_fishing.fight.Start(species_id - 1, weight_kg, length_m, spare_draw, middle_flag, 0, 0, target,
                                         {0.0f, 0.0f, 0.0f}, BoatToModel(position), start_velocity, 1.0f,
                                         trip != nullptr ? trip->GetTemperatureClass() : 1, line_strength, 100.0f,
                                         rod_length, trip != nullptr ? trip->GetLevel() : 2);
  }
}

HOOKED_OBJECT::~HOOKED_OBJECT() {
  // A newer object may have registered since, and its entry must survive this one's end.
  if (g_fishing.current_hooked == this) g_fishing.current_hooked = nullptr;
}

int HOOKED_OBJECT::Step(float drag_force, float reel_speed, float* line_length, int32_t reel_button,
                        const VECTOR3& rod_tip, float dt, VECTOR3* position, float* bottom_depth,
                        int32_t* bottom_contact) {
  *bottom_contact = 0;
  // A fish or item its model refused gets off at once.
  if (start_result != 0) return FISHING_STEP_GOT_OFF;
  const VECTOR3 tip = BoatToModel(rod_tip);
  VECTOR3 model_position = BoatToModel(*position), model_velocity = {};
  float tension = 0.0f;
  int result = FISHING_STEP_GOING;
  if (at_rest != 0) {
    result = g_fishing.fight.StepResting(dt, tip, reel_speed, drag_force, line_length, model_position, &tension);
    speed = 0.0f;
  } else if (uses_lure_model != 0) {
    // The lure model takes the bottom as a height, the negative of the depth, so the sign is
    // turned before and after the call.
    float bottom_height = -*bottom_depth;
    result = g_fishing.lure_model.Step(dt, tip, drag_force, reel_speed, reel_button, &model_position, &speed,
                                       &model_velocity, line_length, &tension, &bottom_height, bottom_contact);
    *bottom_depth = -bottom_height;
  } else {
    result = g_fishing.fight.Step(dt, tip, reel_speed, drag_force, reel_button, line_length, &model_position, &speed,
                                  &model_velocity, &tension, bottom_depth);
  }
  // Settling is kept from the caller, who sees a step still going with bottom contact. Later calls
  // take the resting branch, as nothing here clears at_rest.
  if (result == FISHING_STEP_SETTLED) {
    at_rest = 1;
    *bottom_contact = 1;
    result = FISHING_STEP_GOING;
  }
  *position = ModelToBoat(model_position);
  // Newtons to kilograms to pounds: 49 N is 5 kg, or 11 pounds.
  tension_pounds = tension / 9.8f * 2.2f;
  // The motion goes back into the boat frame, as the line drawing reads it.
  velocity = ModelToBoat(model_velocity);
  // A nearly still object keeps its last heading, which also avoids dividing by zero.
  if (IsNearZero(speed) == 0) heading = {velocity.x / speed, velocity.y / speed, velocity.z / speed};
  if (result == FISHING_STEP_AT_TIP && species == SPECIES_ID_SPECIAL) result = FISHING_STEP_BROKEN;
  return result;
}

void ReleaseHookedObject(FISHING_SCENE* scene) {
  // The destructor clears g_fishing.current_hooked; clearing the slot and the flag here stops the
  // line drawing from using the deleted object.
  delete scene->hooked;
  scene->hooked = nullptr;
  scene->lure_state.hooked_active = 0;
}
