// One step of the fight, in its fixed order: line out, the action schedule, landing, the end
// of the opening run, direction and pull, water drag, line, hook-set, movement, the clamps of
// range, bottom, speed, surface and angler, jumps, hook shakes and mode changes.
#include <cmath>

#include "fishing/fish_fight.h"
#include "fishing/fishing_services.h"
#include "fishing/lure_model.h"
#include "platform/ambient_device.h"
#include "platform/random_draws.h"

namespace {

bool Near(float x) { return IsNearZero(x) != 0; }

float Length3(const float a[3]) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

void Set(float a[3], float x, float y, float z) {
  a[0] = x;
  a[1] = y;
  a[2] = z;
}

void Copy(float to[3], const float from[3]) { Set(to, from[0], from[1], from[2]); }

void Put(const float a[3], VECTOR3* out) { *out = {a[0], a[1], a[2]}; }

bool Normalise(float a[3]) {
  const float length = Length3(a);
  if (Near(length)) return false;
  for (int i = 0; i < 3; ++i) a[i] /= length;
  return true;
}

void RandomDirection(float out[3], bool horizontal) {
  for (;;) {
    out[0] = static_cast<float>(DrawScaled(201) - 100) * 0.01f;
    out[1] = static_cast<float>(DrawScaled(201) - 100) * 0.01f;
    out[2] = horizontal ? 0.0f : static_cast<float>(DrawScaled(201) - 100) * 0.01f;
    if (Normalise(out)) return;
  }
}

// Horizontal and perpendicular to `along`, to a random side (a draw below 2); false when it
// cannot be formed.
bool Perpendicular(const float along[3], float out[3]) {
  Set(out, -along[1], along[0], 0.0f);
  if (!Normalise(out)) return false;
  if (DrawScaled(2) == 1) Set(out, -out[0], -out[1], 0.0f);
  return true;
}

// `from` scaled to unit length into `out`; false when it cannot be formed.
bool UnitOf(float x, float y, float z, float out[3]) {
  Set(out, x, y, z);
  return Normalise(out);
}

float Now() { return static_cast<float>(ReadClock()) * 0.01f; }

float SquaredDistance(const float a[3], const VECTOR3& b) {
  const float x = a[0] - b.x, y = a[1] - b.y, z = a[2] - b.z;
  return x * x + y * y + z * z;
}

}  // namespace

void FISH_FIGHT::StartTimer(float now, const FIGHT_DURATION& duration) {
  const int32_t seconds = duration.minimum + DrawScaled(duration.maximum - duration.minimum + 1);
  timer_running = 1;
  timer_start = now;
  timer_end = now + static_cast<float>(seconds);
  timer_started = 1;
}

// The opening sequence's action at the position counter; at the end of the sequence the
// counter goes back to 1 and the run is over (-1).
int32_t FISH_FIGHT::PlaySequenceAction() {
  const int32_t at = sequence_position - 1;
  const int32_t next =
      sequence >= 0 && at >= 0 && at < FIGHT_SEQUENCE_ACTIONS ? g_fight_sequences[species][sequence].actions[at] : 0;
  if (next == 0) {
    sequence_position = 1;
    return -1;
  }
  ++sequence_position;
  return next;
}

void FISH_FIGHT::ChooseAction(float now, int32_t* timer_ran_out) {
  *timer_ran_out = 0;
  if (mode == 1) {
    action = DrawWeightedAction(g_fight_action_weights[species][0]);
    return;
  }
  const bool ran_out = timer_running != 0 && now >= timer_end;
  if (mode == 2) {
    if (timer_running == 0) {
      StartTimer(now, g_fight_strike_durations[species]);
      fight_start = now;
      fatigue = 0.0f;
      action = DrawWeightedAction(g_fight_action_weights[species][1]);
    } else if (ran_out) {
      timer_running = 0;
      *timer_ran_out = 1;
      action = DrawWeightedAction(g_fight_action_weights[species][1]);
    }
    return;
  }
  if (timer_running == 0) {
    StartTimer(now, g_fight_later_durations[species]);
    if (mode == 3) {
      // The sequence is chosen once for the opening run (a draw below 100 against its
      // cumulative percentages), then played action by action.
      const int32_t r = DrawScaled(100);
      int32_t c = 0;
      sequence = -1;
      for (int32_t s = 0; s < FIGHT_SEQUENCES && sequence < 0; ++s) {
        const int32_t percent = g_fight_sequences[species][s].percent;
        if (percent == 0) continue;
        if (r >= c && r <= c + percent - 1) sequence = s;
        c += percent;
      }
      action = PlaySequenceAction();
      if (action < 0) timer_running = 0;
    } else {
      action = DrawWeightedAction(g_fight_action_weights[species][mode - 1]);
    }
  } else if (ran_out) {
    timer_running = 0;
    *timer_ran_out = 1;
    if (mode == 3) {
      action = PlaySequenceAction();
      if (action > 0) StartTimer(now, g_fight_later_durations[species]);
    }
  }
}

void FISH_FIGHT::ChooseDirection(float now, float dt, float swim) {
  Copy(previous_direction, direction);
  const bool changed = action != previous_action;
  float d[3] = {direction[0], direction[1], direction[2]};
  bool formed = true;
  if (mode == 1) {
    Copy(p, saved_p);
    bool keep_velocity = false;
    switch (action) {
      case 1: formed = Perpendicular(start_v, d); break;
      case 2: formed = UnitOf(-start_v[0], -start_v[1], -start_v[2], d); break;
      case 3: formed = UnitOf(start_v[0], start_v[1], start_v[2], d); break;
      case 4: RandomDirection(d, false); break;
      case 5: formed = UnitOf(target.x - p[0], target.y - p[1], target.z - p[2], d); break;
      case 6: Set(d, 0.0f, 0.0f, 1.0f); break;
      case 7: Set(d, 0.0f, 0.0f, -1.0f); break;
      case 8:
        if (start_speed < 0.5f * swim) {
          formed = UnitOf(start_v[0], start_v[1], start_v[2], d);
          keep_velocity = true;
        } else {
          RandomDirection(d, false);
        }
        break;
      default: break;
    }
    if (!formed) RandomDirection(d, false);
    Copy(direction, d);
    if (!keep_velocity) {
      for (int i = 0; i < 3; ++i) v[i] = 0.5f * swim * direction[i];
    }
    return;
  }
  Copy(saved_p, p);
  const bool pulled = !Near(tension);
  switch (action) {
    case 1: Set(d, 0.0f, 0.0f, 0.0f); break;
    case 2: break;
    case 3: Set(d, -d[0], -d[1], -d[2]); break;
    case 4: RandomDirection(d, false); break;
    case 5: formed = UnitOf(target.x - p[0], target.y - p[1], target.z - p[2], d); break;
    case 6: Set(d, 0.0f, 0.0f, 1.0f); break;
    case 7: Set(d, 0.0f, 0.0f, -1.0f); break;
    case 8: {
      // Circling, at the angle the fight has always used (divided by the step, not times it).
      const float turns = std::trunc((now - fight_start) * 72.0f / dt);
      const float angle = std::fmod(turns, 360.0f);
      float cosine = 0.0f, sine = 0.0f;
      SinCos(angle, &cosine, &sine);
      Set(d, cosine, sine, 0.0f);
      break;
    }
    case 9:
      if (mode == 4) {
        if (pulled) {
          formed = UnitOf(-line[0] / tension, -line[1] / tension, -line[2] / tension, d);
        } else if (changed) {
          RandomDirection(d, false);
        }
      }
      break;
    case 10:
      if (mode == 4) {
        formed = pulled && UnitOf(line[0] / tension, line[1] / tension, line[2] / tension, d);
      } else if (mode == 5 && changed) {
        if (pulled) {
          formed = UnitOf(-line[0] / tension, -line[1] / tension, -line[2] / tension, d);
        } else {
          RandomDirection(d, false);
        }
      } else if (mode == 6) {
        formed = UnitOf(anchor.x - p[0], anchor.y - p[1], anchor.z - p[2], d);
      }
      break;
    case 11:
      if (mode == 4) {
        formed = pulled && Perpendicular(line, d);
      } else if (mode == 6) {
        formed = UnitOf(p[0] - anchor.x, p[1] - anchor.y, p[2] - anchor.z, d);
      }
      break;
    case 12:
      if (mode == 6) {
        const float toward[3] = {anchor.x - p[0], anchor.y - p[1], anchor.z - p[2]};
        formed = Perpendicular(toward, d);
      }
      break;
    case 13: RandomDirection(d, true); break;
    default: break;
  }
  if (!formed) RandomDirection(d, false);
  Copy(direction, d);
}

int FISH_FIGHT::Step(float dt, const VECTOR3& rod_tip, float reel_speed, float drag_force, int32_t reel_button,
                     float* line_length, VECTOR3* position, float* speed_out, VECTOR3* velocity_out, float* tension_out,
                     float* bottom_depth_out) {
  // 1 and 2: the depth of the last step, and the line out.
  *bottom_depth_out = bottom_depth;
  const float entry_length = *line_length;
  if (dt < 0.0f) return FISHING_STEP_GOING;
  if (entry_length > 39.0f) return FISHING_STEP_RAN_LINE_OUT;
  if (entry_length > 32.0f && DrawScaled(100) == 0) return FISHING_STEP_RAN_LINE_OUT;
  const float now = Now();
  Set(p, position->x, position->y, position->z);

  // 3: the action; the jump flag belongs to one action.
  timer_started = 0;
  const int32_t action_before = action;
  int32_t timer_ran_out = 0;
  ChooseAction(now, &timer_ran_out);
  if (action != action_before || timer_started != 0) jump_flag = 0;

  auto write_out = [&] {
    Put(p, position);
    Put(v, velocity_out);
    *speed_out = speed;
    *tension_out = tension;
  };

  // 4: landing, only with the reel button held and the fish's pull below the drag.
  if (mode == 6 && rod_tip.z + rod_length > *line_length && tension > 0.0f && pull_magnitude < drag_force &&
      reel_button != 0) {
    write_out();
    previous_action = action;
    return FISHING_STEP_AT_TIP;
  }

  // 5: the end of the opening run.
  if (mode >= 3 && action == -1) {
    mode = SquaredDistance(p, anchor) < 16.0f ? 6 : (Near(tension) ? 4 : 5);
    action = 0;
    timer_running = 0;
    jump_flag = 0;
    write_out();
    previous_action = action;
    return FISHING_STEP_GOING;
  }

  // 6 to 9: the swim speed, the direction, the pull and the water's drag.
  const float swim = cruise_speed * g_fight_mode_factors[mode - 1];
  ChooseDirection(now, dt, swim);
  float pull_factor = 1.0f;
  if (mode >= 3) {
    const int32_t a = DrawScaled(3);
    const int32_t b = DrawScaled(3);
    pull_factor = (0.95f + 0.025f * static_cast<float>(a)) * (0.75f + 0.125f * static_cast<float>(b));
  }
  for (int i = 0; i < 3; ++i) {
    pull[i] = pull_strength * pull_factor * g_fight_mode_factors[mode - 1] * direction[i];
    drag[i] = speed * water_drag * v[i];
  }
  pull_magnitude = Length3(pull);

  // 10: the line.
  if (LineTension(line_length, rod_tip, drag_force, weight) == FISHING_STEP_BROKEN) {
    Put(v, velocity_out);
    *speed_out = speed;
    *tension_out = tension;
    previous_action = action;
    return FISHING_STEP_BROKEN;
  }

  // 11: how firmly the hook is set: the pull over the fish's weight, growing with the time
  // since the strike; a beginner's hook holds better.
  if (mode >= 2) {
    const float t = now - fight_start;
    const float ramp = t < 0.5f ? 0.33f : (t < 1.0f ? 0.5f : (t < 1.5f ? 0.75f : 1.0f));
    float g = tension / (weight * 9.8f) * ramp;
    if (Near(g)) g = 0.2f;
    if (level == 0) g += 0.3f;
    if (level == 1) g += 0.15f;
    if (g > hook_set) hook_set = g;
  }
  // Fatigue is kept as the fight always kept it; nothing weakens with it.
  if (mode >= 3) {
    fatigue += mode == 5 ? -0.1f * dt : dt;
    if (fatigue < 0.0f) fatigue = 0.0f;
    tired = fatigue > endurance ? 1 : 0;
  }

  // 12 and 13: the move, and the line the fish may take.
  Copy(previous_p, p);
  for (int i = 0; i < 3; ++i) {
    total[i] = line[i] + drag[i] + pull[i];
    p[i] += v[i] * dt + total[i] * dt * dt / (4.0f * weight);
  }
  if (std::sqrt(SquaredDistance(p, anchor)) > 39.0f) {
    previous_action = action;
    return FISHING_STEP_RAN_LINE_OUT;
  }

  // 14 and 15: the bottom under the fish; the velocity, eased near the bottom and the
  // surface and held to the swim speed.
  bottom_depth = FishingServices()->BottomDepthBelow(std::trunc(p[0]), std::trunc(-p[1]));
  *bottom_depth_out = bottom_depth;
  const float bottom_height = -bottom_depth;
  for (int i = 0; i < 3; ++i) v[i] = (p[i] - previous_p[i]) / dt;
  if ((v[2] < 0.0f && p[2] - bottom_height < std::fabs(v[2]) * dt) || (v[2] > 0.0f && -p[2] < v[2] * dt)) {
    v[2] *= 0.5f;
  }
  speed = Length3(v);
  if (speed > swim) {
    for (int i = 0; i < 3; ++i) v[i] *= swim / speed;
    speed = Length3(v);
  }

  // 16: reeling, when no line was given.
  if (entry_length >= *line_length || Near(entry_length - *line_length)) *line_length -= dt * reel_speed;

  // 17: a walleye heading up stops a metre above the bottom (half the depth in shallows).
  if (species == 3 && direction[2] > 0.0f) {
    const float rise = bottom_depth < 1.0f ? bottom_depth * 0.5f : 1.0f;
    if (p[2] - bottom_height > rise) timer_end = now;
  }

  // 18: the surface, and the jumps of action 6 there.
  if (p[2] >= 0.0f) {
    p[2] = 0.0f;
    v[2] = 0.0f;
    timer_end = now;
    if (action == 6 && now - last_jump_time >= 5.0f) {
      last_jump_time = now;
      const int32_t r = DrawScaled(100) + 1;
      int32_t& count = jumps[mode - 1];
      if (g_fight_jump_chances[species][mode - 1][count < 3 ? count : 3] >= r && jump_flag == 0) {
        if (count < 3) ++count;
        jump_flag = 1;
      }
    }
  }

  // 19: the bottom; a fish lifted over a ledge keeps its horizontal place.
  if (p[2] <= bottom_height + 0.05f) {
    const float lifted = bottom_height + 0.05f - p[2];
    p[2] = bottom_height + 0.05f;
    v[2] = 0.0f;
    timer_end = now;
    if (lifted > 0.6f) {
      p[0] = previous_p[0];
      p[1] = previous_p[1];
      speed = Length3(v);
      position->z = p[2];
      Put(v, velocity_out);
      *speed_out = speed;
      *tension_out = tension;
      previous_action = action;
      return FISHING_STEP_GOING;
    }
  }

  // 20: never behind the angler.
  if (p[1] >= 0.0f) {
    p[1] = 0.0f;
    timer_end = now;
  }

  // 21 and 22: the result of the move; the strike becomes the opening run once the hook holds.
  speed = Length3(v);
  write_out();
  if (mode == 1) mode = 2;
  if (mode == 2 && timer_ran_out != 0 && hook_set >= 0.21f) {
    mode = 3;
    action = 0;
    timer_running = 0;
    jump_flag = 0;
  }

  // 23: a head shake when its timer starts.
  if (action == 9 && timer_started != 0 && (mode == 2 || mode == 3 || mode == 5 || mode == 6)) {
    float chance = (1.0f - hook_set) * 100.0f;
    if (chance < 0.0f) chance = 1.0f;
    const int32_t r = DrawScaled(100) + 1;
    if (static_cast<float>(r) <= chance) {
      previous_action = action;
      return FISHING_STEP_GOT_OFF;
    }
    timer_running = 0;
  }

  // 24: the later modes follow the line and the distance.
  if (mode >= 4) {
    const int32_t next = SquaredDistance(p, anchor) < 16.0f ? 6 : (Near(tension) ? 4 : 5);
    if (next != mode) {
      mode = next;
      action = 0;
      timer_running = 0;
      jump_flag = 0;
    }
  }
  previous_action = action;
  return jump_flag != 0 ? FISHING_STEP_SPLASH : FISHING_STEP_GOING;
}
