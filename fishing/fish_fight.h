// The hooked-fish fight: the fish swims by a schedule of actions drawn per species, pulls on
// the line with a strength from its weight, is slowed by the water and held by the line's
// elastic pull and the reel's drag; it may jump, shake the hook, break the line or be brought
// to the rod tip. Also the resting step that keeps a settled lure or a resting object in
// place while the line is reeled. One fight at a time (the fishing models' context holds it).
//
// Positions are in the lure model's frame (boat x, -z, -y; up positive), the angler at the
// anchor (0, 0, 0); times in seconds from ReadClock.
#pragma once

#include <cstdint>

#include "fishing/fish_fight_tables.h"
#include "platform/vector_math.h"

class FISH_FIGHT {
 public:
  // Starts a fight: 0, or -1 species index outside 0..8, -2 weight, -3 length (near zero or
  // negative), -4 to -7 a 0/1 argument with another value, -8 mass factor, -9 line strength,
  // -10 length limit, -11 temperature class outside 0..3, -13 rod length, -14 level outside
  // 0..2.
  int Start(int32_t species_index, float weight_kg, float length_m, int32_t spare_draw, int32_t middle_flag,
            int32_t factor_a, int32_t factor_b, const VECTOR3& target, const VECTOR3& anchor_point,
            const VECTOR3& position, const VECTOR3& velocity, float mass_factor, int32_t temperature_class,
            float line_strength, float length_limit, float rod_length, int32_t angler_level);

  // One step of the fight. In and out: the line length and the position; out: speed,
  // velocity, tension (N) and the bottom depth under the fish. FISHING_STEP_GOING, _SPLASH (a
  // jump to show), _AT_TIP (landed), _GOT_OFF, _BROKEN or _RAN_LINE_OUT.
  int Step(float dt, const VECTOR3& rod_tip, float reel_speed, float drag_force, int32_t reel_button,
           float* line_length, VECTOR3* position, float* speed_out, VECTOR3* velocity_out, float* tension_out,
           float* bottom_depth_out);

  // Prepares the resting step for a line of this strength and the rod in use (whose length
  // the line's geometry needs): 0, -9, -10 or -13.
  int StartResting(float line_strength, float length_limit, float rod_length);

  // Keeps an object resting at `position` while the line is reeled: the line's tension, the
  // reel giving line and the reeling. FISHING_STEP_GOING or _BROKEN; nothing for dt <= 0.
  int StepResting(float dt, const VECTOR3& rod_tip, float reel_speed, float drag_force, float* line_length,
                  const VECTOR3& position, float* tension_out);

  // The line's pull on the fish at its position: slack, the impulse of the first tightening,
  // the stretch and the reel giving line at 1.01 x the drag. FISHING_STEP_GOING or _BROKEN.
  int ApplyLineTension(float* line_length, const VECTOR3& rod_tip, float drag_force);

  // Clears the opening-sequence counter too (a fresh program).
  void Reset() { *this = FISH_FIGHT(); }

  // The fish and the tackle, as started.
  int32_t species = 0;
  float weight = 1.0f;  // kg
  float length = 1.0f;  // m
  int32_t spare = 0, middle = 0, factor_a = 0, factor_b = 0;
  float mass_factor = 1.0f;
  VECTOR3 target = {}, anchor = {};
  float line_strength = 0.0f, stiffness = 0.0f, length_limit = 100.0f, rod_length = 0.0f;
  int32_t temperature = 1, level = 2;
  // Derived at the start.
  float pull_strength = 0.0f, cruise_speed = 0.0f, water_drag = 0.0f, endurance = 0.0f;

  // The moving state.
  float p[3] = {}, previous_p[3] = {}, saved_p[3] = {};
  float v[3] = {}, start_v[3] = {};
  float speed = 0.0f, start_speed = 0.0f;
  float direction[3] = {}, previous_direction[3] = {};
  float pull[3] = {}, drag[3] = {}, line[3] = {}, total[3] = {};
  float pull_magnitude = 0.0f, tension = 0.0f;
  int32_t taut = 0;
  float bottom_depth = 0.0f;

  // The schedule.
  int32_t mode = 1, action = 1, previous_action = 1;
  int32_t timer_running = 0, timer_started = 0;
  float timer_start = 0.0f, timer_end = 0.0f, fight_start = 0.0f;
  int32_t sequence = -1;          // the opening sequence chosen, -1 none
  int32_t sequence_position = 1;  // carried over from fight to fight
  int32_t jump_flag = 0, jumps[FIGHT_MODES] = {};
  float last_jump_time = 0.0f;
  float hook_set = 0.0f;
  float fatigue = 0.0f;
  int32_t tired = 0;  // fatigue beyond the endurance; nothing reads it

 private:
  int LineTension(float* line_length, const VECTOR3& rod_tip, float drag_force, float object_weight);
  void ChooseAction(float now, int32_t* timer_ran_out);
  void StartTimer(float now, const FIGHT_DURATION& duration);
  int32_t PlaySequenceAction();
  void ChooseDirection(float now, float dt, float swim);
};

// The action drawn from a row of 13 percentages (a draw below 100 against their cumulative
// bounds); 0 when none matches.
int32_t DrawWeightedAction(const int32_t weights[FIGHT_ACTIONS]);
