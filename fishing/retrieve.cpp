// The retrieve step in its fixed order: the clock, the sub-steps, the model calls, the
// outcome and sounds, the line out, speed and speed class, the surfacing splash, the water
// entry and the bottom under the lure.
#include "fishing/retrieve.h"

#include <cmath>

#include "data/trip_state.h"
#include "fishing/bite_model.h"
#include "fishing/fishing_models.h"
#include "fishing/fishing_scene.h"
#include "fishing/fishing_services.h"
#include "fishing/hooked_object.h"
#include "fishing/rigged_lure.h"
#include "kits/dos/dos_system.h"
#include "platform/ambient_device.h"
#include "platform/random_draws.h"

namespace {

// The sounds of the retrieve (preloaded effects as 10000 + effect).
constexpr int32_t kReelDragSound = 10801;
constexpr int32_t kLineSnapSound = 997;
constexpr int32_t kFishOffComments = 531;  // 531 to 534
constexpr int32_t kSettledComments[3] = {562, 564, 565};

VECTOR3 Minus(const VECTOR3& a, const VECTOR3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Line is going off the reel: the drag sound plays on, one more round queued on its voice.
void ContinueReelDrag(RETRIEVE_STATE* retrieve) {
  FISHING_SERVICES* services = FishingServices();
  if (retrieve->drag_voice >= 0 && services->GetSoundState(retrieve->drag_voice, kReelDragSound) != 0) {
    services->QueueSound(retrieve->drag_voice, kReelDragSound);
  } else {
    retrieve->drag_voice = services->PlayFishingSound(kReelDragSound);
  }
}

}  // namespace

float RetrieveStepSeconds(float dt) { return dt < 0.01f || dt > 0.25f ? 0.01f : dt; }

RETRIEVE_SUB_STEPS SplitRetrieveStep(float dt, float length, bool hooked) {
  const float largest = hooked ? 0.05f : 0.02f;
  if (length / dt > 5.0f) dt = length * 0.2f;
  if (dt > largest || length > 0.05f) {
    const float by_time = dt / largest, by_length = length * 20.0f;
    const int32_t n = static_cast<int32_t>(by_time > by_length ? by_time : by_length) + 1;
    return {n, dt / static_cast<float>(n), length / static_cast<float>(n)};
  }
  return {1, dt, length};
}

int32_t RetrieveSpeedClass(float speed, float slow_threshold, float fast_threshold) {
  if (speed > fast_threshold) return 3;
  if (speed > slow_threshold) return 2;
  return speed > 0.0001f ? 1 : 0;
}

float CoverDepth(float bottom_depth, int32_t* cover_a, int32_t cover_b) {
  float cover = bottom_depth;
  if (*cover_a == 3) {
    *cover_a = 2;
    cover = 0.0f;
  } else if (*cover_a == 2 || cover_b == 2) {
    cover -= 0.3048f;
  } else if (cover_b == 3) {
    cover -= 0.6096f;
  }
  return cover < 0.0f ? 0.0f : cover;
}

VECTOR3 WaterEntryPoint(const VECTOR3& tip, const VECTOR3& lure) {
  if (std::fabs(lure.y) < 0.0001f || lure.y < 0.0f) return {lure.x, 0.0f, lure.z};
  const float s = -tip.y / (lure.y - tip.y);
  return {tip.x + (lure.x - tip.x) * s, 0.0f, tip.z + (lure.z - tip.z) * s};
}

void BeginRetrieve(FISHING_SCENE* scene) {
  int32_t index = -1, kind = 0;
  FishingServices()->HotSpotAtBoat(&index, &kind);
  if (scene->trip != nullptr) RateFishingConditions(&g_fishing.bite, *scene->trip, index, kind);
  if (scene->rigged_lure != nullptr) {
    scene->rigged_lure->StartAtRest(scene->RodLength(), scene->LineStrength(), scene->lure_state.lure,
                                    {0.0f, 0.0f, 0.0f});
  }
  g_fishing.retrieve.drag_voice = -1;
  g_fishing.line.remembered_level = -1;
}

void StepRetrieve(FISHING_SCENE* scene) {
  LURE_STATE& state = scene->lure_state;
  RETRIEVE_STATE& retrieve = g_fishing.retrieve;
  FISHING_SERVICES* services = FishingServices();
  RIGGED_LURE* lure = scene->rigged_lure;
  HOOKED_OBJECT* hooked = scene->hooked;

  // 1 and 2: the clock.
  float previous_speed = state.lure_speed;
  int32_t now = ReadClock();
  VECTOR3 p0 = state.lure;
  state.strike_splash = 0;
  state.surfacing_splash = 0;
  float dt = 0.0f;
  if (retrieve.last_clock == 0) {
    retrieve.previous_rod_tip = state.rod_tip;
    retrieve.previous_entry = state.lure;
  } else {
    retrieve.previous_entry = retrieve.entry;
    while (now == retrieve.last_clock) {
      DosReleaseTimeSlice();
      now = ReadClock();
    }
    dt = static_cast<float>(now - retrieve.last_clock) * 0.01f;
  }
  retrieve.last_clock = now;
  dt = RetrieveStepSeconds(dt);
  const float dt0 = dt;

  // 3: nothing moves once the cast has an outcome.
  state.lure_speed = 0.0f;
  state.tension_pounds = 0.0f;
  if (lure == nullptr) return;
  if ((hooked != nullptr && hooked->outcome != 0) || (hooked == nullptr && lure->outcome != 0)) return;

  // 4: the rod tip's motion, spread over the sub-steps.
  const VECTOR3 moved_tip = Minus(state.rod_tip, retrieve.previous_rod_tip);
  float tip_move = VectorLength(moved_tip);
  VECTOR3 unit = {0.0f, 0.0f, 0.0f};
  if (tip_move < 0.0001f) {
    tip_move = 0.0f;
  } else {
    unit = {moved_tip.x / tip_move, moved_tip.y / tip_move, moved_tip.z / tip_move};
  }
  const RETRIEVE_SUB_STEPS steps = SplitRetrieveStep(dt, tip_move, hooked != nullptr);

  // 5 to 7: the model, sub-step by sub-step.
  const float rod_length = scene->RodLength();
  float L = state.line_out + rod_length;
  const float L0 = L;
  int result = FISHING_STEP_GOING;
  int32_t contacts = 0;
  int32_t settled = 0;
  if (scene->cast_mode != CAST_MODE_IN_WATER) {
    result = 1000;  // the lure is not in the water; its settled flag counts as clear
    state.lure_speed = 0.0f;
  } else {
    const float drag = scene->DragForce();
    for (int32_t i = 0; i < steps.count; ++i) {
      retrieve.previous_rod_tip = {retrieve.previous_rod_tip.x + unit.x * steps.length,
                                   retrieve.previous_rod_tip.y + unit.y * steps.length,
                                   retrieve.previous_rod_tip.z + unit.z * steps.length};
      if (result != FISHING_STEP_GOING) continue;
      int32_t contact = 0;
      if (hooked != nullptr) {
        result = hooked->Step(drag, scene->reel_speed, &L, scene->cast_button_pressed, retrieve.previous_rod_tip,
                              steps.dt, &state.lure, &state.bottom_depth, &contact);
        if (result == FISHING_STEP_SPLASH) {
          state.strike_splash = 1;
          result = FISHING_STEP_GOING;
        }
      } else {
        result = lure->Step(drag, scene->reel_speed, &L, scene->cast_button_pressed, retrieve.previous_rod_tip,
                            steps.dt, &state.lure, &state.bottom_depth, &contact);
      }
      contacts += contact;
    }

    // 8: the outcome and the reel's drag.
    if (hooked != nullptr) {
      state.tension_pounds = hooked->tension_pounds;
      settled = hooked->at_rest;
      if (result == FISHING_STEP_GOING) {
        if (L <= L0 + 0.0001f) {
          retrieve.drag_voice = -1;
        } else {
          ContinueReelDrag(&retrieve);
        }
      } else {
        retrieve.drag_voice = -1;
        hooked->outcome = -result;
        if (result == FISHING_STEP_AT_TIP) {
          state.lure = {0.0f, 0.0f, 0.5f};
          p0 = state.lure;
          previous_speed = 0.0f;
        } else if (result == FISHING_STEP_GOT_OFF) {
          // The fish is gone; the bare lure fishes on from where it was.
          hooked->outcome = 0;
          services->ReleaseHookedObject(scene);
          hooked = nullptr;
          lure->StartAtRest(rod_length, scene->LineStrength(), state.lure, {0.0f, 0.0f, 0.0f});
          retrieve.last_clock = 0;
          services->PlayCommentSound(kFishOffComments + DrawModulo(4));
        }
      }
    } else {
      state.tension_pounds = lure->tension_pounds;
      settled = lure->settled;
      if (result == FISHING_STEP_GOING) {
        if (settled == 0 || L <= L0 + 0.0001f) {
          retrieve.drag_voice = -1;
        } else {
          ContinueReelDrag(&retrieve);  // a snagged lure pulls line off the reel
        }
      } else {
        retrieve.drag_voice = -1;
        lure->outcome = 100 - result;
      }
    }
  }

  // 9: one comment two seconds after the lure or object came to rest.
  if (settled != 0 && retrieve.settled_comment == 0) {
    retrieve.settled_comment = 1;
    retrieve.comment_due = now + 200;
  } else if (retrieve.settled_comment == 1 && now > retrieve.comment_due) {
    services->PlayCommentSound(kSettledComments[DrawModulo(3)]);
    retrieve.settled_comment = 2;
  }

  // 10 and 11: the line snaps; the line out.
  if (result == FISHING_STEP_BROKEN) services->PlayFishingSound(kLineSnapSound);
  state.line_out = L - rod_length;

  // 12 and 13: the lure's speed through the water, and its class.
  if (contacts == 0 && dt0 > 0.01f) {
    const float moved = VectorLength(Minus(p0, state.lure));
    state.lure_speed = moved / dt0;
    if (hooked == nullptr && scene->trip != nullptr) scene->trip->lure_distance += moved;
  } else {
    state.lure_speed = previous_speed;
  }
  state.shown_speed = state.lure_speed;
  state.speed_class =
      hooked == nullptr ? RetrieveSpeedClass(state.lure_speed, lure->slow_threshold, lure->fast_threshold) : 0;

  // 14: a lure that dived comes back up with one splash.
  if (state.lure.y > retrieve.deepest) {
    retrieve.deepest = state.lure.y;
  } else if (hooked == nullptr && result == FISHING_STEP_GOING && state.lure.y < 0.01f && retrieve.deepest > 0.305f) {
    state.surfacing_splash = 1;
    retrieve.deepest = state.lure.y;
  }

  // 15 and 16: where the line enters the water, and how fast that point moves.
  retrieve.entry = WaterEntryPoint(state.rod_tip, state.lure);
  if (contacts == 0 && dt0 > 0.01f) {
    VECTOR3 velocity = {(retrieve.entry.x - retrieve.previous_entry.x) / dt0, 0.0f,
                        (retrieve.entry.z - retrieve.previous_entry.z) / dt0};
    const float speed = VectorLength(velocity);
    if (speed > 5.0f) velocity = {velocity.x * 5.0f / speed, 0.0f, velocity.z * 5.0f / speed};
    retrieve.entry_velocity = velocity;
  }

  // 17: the bottom and its cover under the lure.
  state.lure_world = services->BoatToWorld(state.lure);
  float depth = 0.0f;
  int32_t cover_a = 0, cover_b = 0;
  services->BottomAt(state.lure_world.x, state.lure_world.z, &depth, &cover_a, &cover_b);
  if (result != FISHING_STEP_GOING) state.bottom_depth = depth;
  state.cover_depth = CoverDepth(state.bottom_depth, &cover_a, cover_b);
  state.cover_a = cover_a;
  state.cover_b = cover_b;
}

int32_t GetLineOutMetres(const FISHING_SCENE* scene) { return static_cast<int32_t>(scene->lure_state.line_out); }
