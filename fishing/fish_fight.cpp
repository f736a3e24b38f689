// The fight's start, its line tension and resting step, and its 25-step schedule of action,
// direction, pull, line, movement, clamps, jumps, hook-set and mode changes.
#include "fishing/fish_fight.h"

#include <cmath>

#include "fishing/fishing_services.h"
#include "fishing/lure_model.h"
#include "platform/random_draws.h"

namespace {

// Start's 0-or-1 and 0..3 range checks keep the indexes into these tables in bounds.
constexpr float kSpareFactors[2] = {1.0f, 0.95f};
constexpr float kMiddleFactors[2] = {1.0f, 0.95f};
constexpr float kTemperatureFactors[4] = {0.95f, 1.0f, 0.95f, 0.9f};
constexpr float kFactorsA[2] = {1.1f, 0.95f};
constexpr float kFactorsB[2] = {1.0f, 0.95f};

bool Near(float x) { return IsNearZero(x) != 0; }
bool NotPositive(float x) { return Near(x) || x < 0.0f; }
bool ZeroOrOne(int32_t x) { return x == 0 || x == 1; }

float Length3(const float a[3]) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

void Set(float a[3], float x, float y, float z) {
  a[0] = x;
  a[1] = y;
  a[2] = z;
}

void Copy(float to[3], const float from[3]) { Set(to, from[0], from[1], from[2]); }

}  // namespace

// The weights lie end to end as bands of the draw: {30, 0, 70, ...} gives action 1 for 0..29 and
// action 3 for 30..99. A draw that no band holds returns 0, so weights adding up to less than 100
// leave a chance of no action.
int32_t DrawWeightedAction(const int32_t weights[FIGHT_ACTIONS]) {
  const int32_t r = DrawScaled(100);
  int32_t c = 0;
  for (int32_t a = 0; a < FIGHT_ACTIONS; ++a) {
    if (weights[a] == 0) continue;
    const int32_t low = c;
    c += weights[a];
    const int32_t high = c - 1 < 99 ? c - 1 : 99;
    if (r >= low && r <= high) return a + 1;
  }
  return 0;
}

// Every check comes before the first assignment, so a refused call returns its negative code and
// leaves the previous fight's state intact.
int FISH_FIGHT::Start(int32_t species_index, float weight_kg, float length_m, int32_t spare_draw, int32_t middle_flag,
                      int32_t a, int32_t b, const VECTOR3& target_point, const VECTOR3& anchor_point,
                      const VECTOR3& position, const VECTOR3& velocity, float factor, int32_t temperature_class,
                      float strength, float limit, float rod, int32_t angler_level) {
  if (species_index < 0 || species_index >= FIGHT_SPECIES) return -1;
  if (NotPositive(weight_kg)) return -2;
  if (NotPositive(length_m)) return -3;
  if (!ZeroOrOne(spare_draw)) return -4;
  if (!ZeroOrOne(middle_flag)) return -5;
  if (!ZeroOrOne(a)) return -6;
  if (!ZeroOrOne(b)) return -7;
  if (NotPositive(factor)) return -8;
  if (NotPositive(strength)) return -9;
  if (NotPositive(limit)) return -10;
  if (temperature_class < 0 || temperature_class > 3) return -11;
  if (NotPositive(rod)) return -13;
  if (angler_level < 0 || angler_level > 2) return -14;

  // The depth reported before the first step is the one under the last fight's fish.
  bottom_depth = FishingServices()->BottomDepthBelow(std::trunc(p[0]), std::trunc(-p[1]));
  species = species_index;
  weight = weight_kg;
  length = length_m;
  spare = spare_draw;
  middle = middle_flag;
  factor_a = a;
  factor_b = b;
  target = target_point;
  anchor = anchor_point;
  mass_factor = factor;
  temperature = temperature_class;
  line_strength = strength;
  // Tension is the stretch fraction times the stiffness, so the line reaches its strength at a
  // stretch of one fifth.
  stiffness = 5.0f * strength;
  length_limit = limit;
  rod_length = rod;
  level = angler_level;

  Set(p, position.x, position.y, position.z);
  Copy(previous_p, p);
  Copy(saved_p, p);
  Set(v, velocity.x, velocity.y, velocity.z);
  Copy(start_v, v);
  speed = start_speed = Length3(v);
  for (int i = 0; i < 3; ++i) direction[i] = previous_direction[i] = pull[i] = drag[i] = line[i] = total[i] = 0.0f;
  pull_magnitude = tension = 0.0f;
  // Makes the first tight step use the shock formula in LineTension.
  taut = 0;
  mode = 1;
  action = previous_action = 1;
  timer_running = timer_started = 0;
  timer_start = timer_end = fight_start = 0.0f;
  sequence = -1;
  jump_flag = 0;
  for (int32_t& count : jumps) count = 0;
  last_jump_time = 0.0f;
  hook_set = 0.0f;
  fatigue = 0.0f;
  tired = 0;

  // Weight times 9.8 is the fish's weight in newtons. The five condition factors together scale it
  // by about 0.73 at worst and 1.1 at best.
  pull_strength = kSpareFactors[spare] * kTemperatureFactors[temperature] * kMiddleFactors[middle] *
                  kFactorsA[factor_a] * kFactorsB[factor_b] * weight * 9.8f * g_fight_species_pull[species];
  cruise_speed = 0.5f * std::sqrt(176.4f * length);
  // Kept negative; the division relies on the length check above.
  water_drag = -(4.0f * weight) / (18.0f * length);
  endurance = 200.0f * std::sqrt(weight) * kSpareFactors[spare] * kTemperatureFactors[temperature];
  return 0;
}

// Line length here includes the part along the rod, hence the comparison with distance plus
// rod_length. The caller's length is updated even when the line breaks, but the line force then
// stays zero.
int FISH_FIGHT::LineTension(float* line_length, const VECTOR3& rod_tip, float drag_force, float object_weight) {
  float d[3] = {rod_tip.x - p[0], rod_tip.y - p[1], rod_tip.z - p[2]};
  float distance = Length3(d);
  if (Near(distance)) distance = 0.1f;
  float L = *line_length;
  if (Near(L)) L = rod_length + 0.1f;
  const float whole = distance + rod_length;
  for (int i = 0; i < 3; ++i) line[i] = 0.0f;
  // Slack line: no force, and taut keeps its value.
  if (whole <= L) {
    tension = 0.0f;
    *line_length = L;
    return FISHING_STEP_GOING;
  }
  // The first tight step turns the object's motion into a shock load. With L 20, q 4, weight 2 and
  // stiffness 100 it is sqrt(1.6) / 20 * 100, about 6.3.
  if (taut == 0) {
    const float q = ((v[0] * d[0]) * (v[0] * d[0]) + (v[1] * d[1]) * (v[1] * d[1]) + (v[2] * d[2]) * (v[2] * d[2])) /
                    (distance * distance);
    tension = Near(L) || Near(q) || Near(object_weight)
                  ? 0.0f
                  : std::sqrt(std::fabs(L * q * object_weight / stiffness)) / L * stiffness;
    // A shock too weak to slip the drag stops the object dead.
    if (tension < drag_force) Set(v, 0.0f, 0.0f, 0.0f);
    taut = 1;
  } else {
    tension = (whole - L) / L * stiffness;
  }
  // The drag slips: tension is held 1% above it and L is solved to match. With whole 21, tension
  // 10.1 and stiffness 101, L becomes 21 / 1.1, about 19.1.
  if (tension >= drag_force) {
    const bool below_limit = L < length_limit && !Near(L - length_limit);
    if (below_limit) {
      tension = drag_force * 1.01f;
      L = whole / (tension / stiffness + 1.0f);
    }
    // At the length limit no more line can run out, so tension may climb past the drag up to
    // breaking.
    if (!below_limit || L >= length_limit || Near(L - length_limit)) {
      L = length_limit;
      tension = (whole - L) / L * stiffness;
    }
  }
  *line_length = L;
  if (tension > line_strength) return FISHING_STEP_BROKEN;
  for (int i = 0; i < 3; ++i) line[i] = tension / distance * d[i];
  return FISHING_STEP_GOING;
}

int FISH_FIGHT::ApplyLineTension(float* line_length, const VECTOR3& rod_tip, float drag_force) {
  return LineTension(line_length, rod_tip, drag_force, weight);
}

// Uses Start's codes for the same three values and leaves the remaining state, taut included, as
// it was.
int FISH_FIGHT::StartResting(float strength, float limit, float rod) {
  if (NotPositive(strength)) return -9;
  if (NotPositive(limit)) return -10;
  if (NotPositive(rod)) return -13;
  line_strength = strength;
  stiffness = 5.0f * strength;
  length_limit = limit;
  rod_length = rod;
  return 0;
}

int FISH_FIGHT::StepResting(float dt, const VECTOR3& rod_tip, float reel_speed, float drag_force, float* line_length,
                            const VECTOR3& position, float* tension_out) {
  // Neither the length nor tension_out is written here.
  if (dt <= 0.0f) return FISHING_STEP_GOING;
  const float entry_length = *line_length;
  // The object stays where it is.
  Set(p, position.x, position.y, position.z);
  // With no velocity the shock formula gives zero, so the first tight step reports no stretch
  // tension unless the drag branch recomputes it.
  Set(v, 0.0f, 0.0f, 0.0f);
  const int result = LineTension(line_length, rod_tip, drag_force, 10.0f);
  // Holding tension at 1.01 times the drag can shorten the line slightly; with the reel still,
  // that is undone.
  if (Near(reel_speed) && *line_length < entry_length) *line_length = entry_length;
  // Reeling gains line only in a step where the drag paid none out.
  if (!(*line_length > entry_length)) *line_length -= dt * reel_speed;
  *tension_out = tension;
  return result;
}
