// The lure model: a point mass with drag, buoyancy, a diving lip, the line's elastic pull and
// the reel's drag, stepped in the small time steps the retrieve hands it. It also moves the
// junk items on the line. One instance (the fishing models' context holds it).
//
// The model's frame: first axis the boat's x, second the boat's -z, third the boat's -y (up
// positive, the water surface at 0). The callers convert at the call.
#pragma once

#include <cstdint>

#include "fishing/lure_table.h"
#include "platform/vector_math.h"

// What a model step reports (the lure model, the fight and the resting step).
enum : int32_t {
  FISHING_STEP_SPLASH = 0,         // going on, with a jump to show (the fight only)
  FISHING_STEP_GOING = 1,          // going on
  FISHING_STEP_AT_TIP = -1,        // at the rod tip
  FISHING_STEP_GOT_OFF = -2,       // the fish shook the hook
  FISHING_STEP_BROKEN = -3,        // the line broke
  FISHING_STEP_SETTLED = -4,       // caught on the bottom or come to rest
  FISHING_STEP_RAN_LINE_OUT = -6,  // the fish took too much line
};

// The lure line's stiffness: newtons per unit of stretch.
constexpr float LURE_LINE_STIFFNESS = 178.164f;
// Beyond this distance from the angler the line breaks.
constexpr float LURE_LINE_RANGE = 35.0f;

// A point in the model frame from one in the boat frame, and back (the same swap both ways).
inline VECTOR3 BoatToModel(const VECTOR3& boat) { return {boat.x, -boat.z, -boat.y}; }
inline VECTOR3 ModelToBoat(const VECTOR3& model) { return {model.x, -model.z, -model.y}; }

class LURE_MODEL {
 public:
  // Starts the model for table index `index` (0..46): 0, or -1 for an index outside the
  // table or a row without mass, -8 mass factor, -9 line strength, -10 length limit, -13
  // rod length (each when within the tolerance of zero or negative).
  int Start(int32_t index, const VECTOR3& anchor, float mass_factor, float line_strength, float length_limit,
            float rod_length, const VECTOR3& position, const VECTOR3& velocity);

  // One step of `dt` seconds toward the rod tip (model frame) against the drag force, with the
  // reel turning at `reel_speed` and the reel button held or not. In and out: the position and
  // the line length; out: speed, velocity, reported tension (N), bottom height (negative) and
  // the bottom-contact count. FISHING_STEP_GOING, _AT_TIP, _BROKEN or _SETTLED.
  int Step(float dt, const VECTOR3& rod_tip, float drag_force, float reel_speed, int32_t reel_button, VECTOR3* position,
           float* speed, VECTOR3* velocity, float* line_length, float* tension, float* bottom_height,
           int32_t* bottom_contact);

  // What the start fixed.
  int32_t index = -1;
  LURE_ROW row = {};
  VECTOR3 anchor = {};
  float mass_factor = 1.0f;
  float line_strength = 0.0f;
  float length_limit = 100.0f;
  float rod_length = 0.0f;
  // The five constants derived from the row.
  float k_h = 0.0f;                // horizontal drag
  float k_v = 0.0f;                // vertical drag
  float half_inverse_mass = 0.0f;  // 0.5 / mass
  float buoyancy = 0.0f;           // newtons, up positive
  float k_l = 0.0f;                // lip

  // The moving state.
  float p[3] = {}, previous_p[3] = {};
  float v[3] = {}, previous_v[3] = {};
  float speed = 0.0f, previous_speed = 0.0f;
  float drag[3] = {}, line[3] = {}, lip = 0.0f, force[3] = {};
  float tension = 0.0f;
  int32_t taut = 0;  // set at the first tightening after a start
};
