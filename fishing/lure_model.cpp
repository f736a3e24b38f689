// The lure model's start and step, in the order the model has always taken them: drag, line,
// lip and buoyancy, the rod-tip check, integration, reeling, the surface, the range, the
// bottom and the damping.
#include "fishing/lure_model.h"

#include <cmath>

#include "fishing/fishing_services.h"
#include "platform/random_draws.h"

namespace {

bool Near(float x) { return IsNearZero(x) != 0; }

float Length3(const float a[3]) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

float Length2(const float a[3]) { return std::sqrt(a[0] * a[0] + a[1] * a[1]); }

bool NotPositive(float x) { return Near(x) || x < 0.0f; }

void Put(const float a[3], VECTOR3* out) { *out = {a[0], a[1], a[2]}; }

}  // namespace

int LURE_MODEL::Start(int32_t lure_index, const VECTOR3& anchor_point, float factor, float strength, float limit,
                      float rod, const VECTOR3& position, const VECTOR3& velocity) {
  if (lure_index < 0 || lure_index >= LURE_TABLE_ROWS) return -1;
  // Rows 28 and 29 have no body: 0.5 / mass would poison every later value.
  if (NotPositive(g_lure_table[lure_index].mass)) return -1;
  if (NotPositive(factor)) return -8;
  if (NotPositive(strength)) return -9;
  if (NotPositive(limit)) return -10;
  if (NotPositive(rod)) return -13;
  index = lure_index;
  row = g_lure_table[lure_index];
  anchor = anchor_point;
  mass_factor = factor;
  line_strength = strength;
  length_limit = limit;
  rod_length = rod;
  p[0] = previous_p[0] = position.x;
  p[1] = previous_p[1] = position.y;
  p[2] = previous_p[2] = position.z;
  v[0] = previous_v[0] = velocity.x;
  v[1] = previous_v[1] = velocity.y;
  v[2] = previous_v[2] = velocity.z;
  speed = previous_speed = Length3(v);
  for (int i = 0; i < 3; ++i) drag[i] = line[i] = force[i] = 0.0f;
  lip = 0.0f;
  tension = 0.0f;
  taut = 0;
  k_h = -0.5f * row.front_drag * 1000.0f * row.width * row.height;
  k_v = -0.5f * row.side_drag * 1000.0f * row.height * row.length;
  half_inverse_mass = 0.5f / row.mass;
  buoyancy = (1000.0f - row.density) * 6.0f * 9.8f * row.width * row.height * row.length;
  k_l = 0.5f * row.front_drag * row.lip_factor * 6.9f * row.width * row.height * row.lip_cos * row.lip_sin *
        row.lip_sin * 1000.0f;
  return 0;
}

int LURE_MODEL::Step(float dt, const VECTOR3& rod_tip, float drag_force, float reel_speed, int32_t reel_button,
                     VECTOR3* position, float* speed_out, VECTOR3* velocity, float* line_length, float* tension_out,
                     float* bottom_height, int32_t* bottom_contact) {
  *bottom_contact = 0;
  p[0] = position->x;
  p[1] = position->y;
  p[2] = position->z;
  float length = *line_length;
  const float entry_length = length;
  const float entry_height = p[2];
  const float entry_p[3] = {p[0], p[1], p[2]};
  const float entry_v[3] = {v[0], v[1], v[2]};
  const float entry_speed = speed;
  const float mass = row.mass;

  // Drag: signed and quadratic, softened at low speed (a component above +3.048 m/s takes the
  // full factor; one below -3.048 keeps the formula, as it always did).
  for (int i = 0; i < 3; ++i) {
    const float c = v[i];
    if (Near(c * c)) {
      drag[i] = 0.0f;
      continue;
    }
    const float f = c > 3.048f ? 1.0f : 1.0f / (0.107f * c * c + 0.1f);
    drag[i] = (i < 2 ? k_h : k_v) * f * c * std::fabs(c);
  }

  // Line geometry.
  float d[3] = {rod_tip.x - p[0], rod_tip.y - p[1], rod_tip.z - p[2]};
  float distance = Length3(d);
  if (Near(distance)) distance = 0.1f;
  if (Near(length)) length = rod_length + 0.1f;
  const float total = distance + rod_length;

  // Line force: slack, the impulse of the first tightening, the stretch, the reel's drag.
  tension = 0.0f;
  for (int i = 0; i < 3; ++i) line[i] = 0.0f;
  if (total > length) {
    if (taut == 0) {
      const float closing = (-(d[0] * v[0] + d[1] * v[1] + d[2] * v[2])) / distance + reel_speed;
      tension =
          LURE_LINE_STIFFNESS * std::sqrt(std::fabs(length * closing * closing * mass / LURE_LINE_STIFFNESS)) / length;
      if (tension < drag_force) {
        for (int i = 0; i < 3; ++i) v[i] = reel_speed * d[i] / distance;
        speed = Length3(v);
      }
      taut = 1;
    } else {
      tension = (total - length) / length * LURE_LINE_STIFFNESS;
    }
    if (tension > drag_force) {
      const bool below_limit = length < length_limit && !Near(length - length_limit);
      if (below_limit) {
        tension = drag_force;
        length = total / (drag_force / LURE_LINE_STIFFNESS + 1.0f);
      }
      if (!below_limit || length >= length_limit || Near(length - length_limit)) {
        length = length_limit;
        tension = (total - length) / length * LURE_LINE_STIFFNESS;
      }
    }
    if (tension > line_strength) {
      Put(entry_p, position);
      Put(entry_v, velocity);
      *speed_out = entry_speed;
      *line_length = length;
      *tension_out = tension;
      *bottom_height = -FishingServices()->BottomDepthBelow(std::trunc(entry_p[0]), std::trunc(-entry_p[1]));
      return FISHING_STEP_BROKEN;
    }
    for (int i = 0; i < 3; ++i) line[i] = tension / distance * d[i];
  }

  // The vibrating baits (lures 24 to 27) make the gauge flicker, not the pull.
  float reported = tension;
  if (index >= 23 && index <= 26 && !Near(tension) && DrawScaled(2) == 1) reported += 0.2f;

  // Lip: the square root of the horizontal speed, on the vertical.
  const float horizontal = v[0] * v[0] + v[1] * v[1];
  lip = !Near(horizontal) && !Near(k_l) ? std::sqrt(std::sqrt(horizontal)) * k_l : 0.0f;

  for (int i = 0; i < 3; ++i) force[i] = line[i] + drag[i];
  force[2] += lip + buoyancy;

  // At the rod tip, only while the reel button is held.
  const float reference = rod_tip.z > 0.0f ? rod_tip.z + rod_length : rod_length + 0.1f;
  if (reference > length && reel_button != 0) {
    Put(p, position);
    Put(v, velocity);
    *speed_out = speed;
    *line_length = length;
    *tension_out = reported;
    *bottom_height = -FishingServices()->BottomDepthBelow(std::trunc(p[0]), std::trunc(-p[1]));
    return FISHING_STEP_AT_TIP;
  }

  // Integration.
  for (int i = 0; i < 3; ++i) {
    previous_p[i] = p[i];
    p[i] += v[i] * dt + force[i] * half_inverse_mass * dt * dt;
    previous_v[i] = v[i];
  }
  previous_speed = speed;
  for (int i = 0; i < 3; ++i) v[i] = (p[i] - previous_p[i]) / dt;
  speed = Length3(v);

  // Reeling, when no line was given this step.
  if (entry_length > length || Near(entry_length - length)) length -= dt * reel_speed;

  // The surface.
  if (p[2] > 0.0f) {
    p[2] = 0.0f;
    v[2] = 0.0f;
    speed = Length2(v);
  }

  // The range.
  const float from_anchor[3] = {p[0] - anchor.x, p[1] - anchor.y, p[2] - anchor.z};
  const float bottom = -FishingServices()->BottomDepthBelow(std::trunc(p[0]), std::trunc(-p[1]));
  if (Length3(from_anchor) > LURE_LINE_RANGE) {
    Put(p, position);
    Put(v, velocity);
    *speed_out = speed;
    *line_length = length;
    *tension_out = reported;
    *bottom_height = bottom;
    return FISHING_STEP_BROKEN;
  }

  // The bottom; a ledge more than 0.6 m above the last height catches the lure.
  *bottom_height = bottom;
  if (p[2] <= bottom) {
    p[2] = bottom;
    v[2] = 0.0f;
    speed = Length2(v);
    if (!Near(p[2] - entry_height)) *bottom_contact = 1;
    if (std::fabs(p[2] - entry_height) > 0.6f) {
      p[0] = previous_p[0];
      p[1] = previous_p[1];
      Put(p, position);
      Put(v, velocity);
      *speed_out = speed;
      *line_length = length;
      *tension_out = reported;
      return FISHING_STEP_SETTLED;
    }
  }

  // Damping: a slack line lets the lure come to rest; a still reel slows it.
  if (Near(tension)) {
    for (int i = 0; i < 2; ++i) {
      const float c = std::fabs(v[i]);
      if (std::fabs(previous_v[i]) < c) continue;
      if (c < 0.01f) {
        v[i] = 0.0f;
      } else if (c < 4.0f) {
        v[i] *= 0.8f;
      }
    }
    if (std::fabs(v[2]) < 0.01f && std::fabs(previous_v[2]) >= std::fabs(v[2])) v[2] = 0.0f;
  } else if (Near(reel_speed)) {
    for (int i = 0; i < 2; ++i) {
      if (std::fabs(v[i]) < 1.0f) v[i] *= 0.95f;
    }
    if (std::fabs(v[2]) < 1.0f && Near(v[0]) && Near(v[1])) v[2] *= 0.95f;
  }

  speed = Length3(v);
  Put(p, position);
  Put(v, velocity);
  *speed_out = speed;
  *line_length = length;
  *tension_out = reported;
  return FISHING_STEP_GOING;
}
