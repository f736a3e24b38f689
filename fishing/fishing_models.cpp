// The fishing models' context and the scene part's derived values.
#include "fishing/fishing_models.h"

#include "fishing/fishing_scene.h"
#include "fishing/hooked_object.h"
#include "fishing/reel_line.h"
#include "fishing/rigged_lure.h"
#include "fishing/rod_model.h"

// Holds the state the fishing models share, and derives the scene's rod, drag, line and outcome
// values with a fallback for each empty slot.
FISHING_MODELS g_fishing;

void ResetFishingModels() { g_fishing = FISHING_MODELS(); }

float FISHING_SCENE::RodLength() const { return rod != nullptr ? rod->rod_length : RodLengthForNumber(-1); }

float FISHING_SCENE::DragForce() const {
  return reel != nullptr ? static_cast<float>(drag_setting) * reel->drag_force_unit : 0.0f;
}

float FISHING_SCENE::LineStrength() const { return line != nullptr ? line->strength : 0.0f; }

// The hooked object hides the rigged lure's outcome, even while its own is still 0.
int32_t FISHING_SCENE::Outcome() const {
  if (cast_mode != CAST_MODE_IN_WATER) return 0;
  if (hooked != nullptr) return hooked->outcome;
  if (rigged_lure != nullptr) return rigged_lure->outcome;
  return 0;
}
