// One simulated cast: the gesture, the flight, the retrieve step by step on the simulation's
// clock, the strike tests of every second, and the fight.
#include "simulation/sim_angler.h"

#include <cmath>

#include "fishing/cast_flight.h"
#include "fishing/fish_size.h"
#include "fishing/fishing_models.h"
#include "fishing/hooked_object.h"
#include "fishing/reel_line.h"
#include "fishing/retrieve.h"
#include "fishing/rigged_lure.h"
#include "fishing/rod_model.h"

namespace {

// A fish tick every tenth of a second, a strike test every second.
constexpr int32_t kTick = 10;
constexpr int32_t kStrikeEvery = 100;
// How long a cast may last, and how long a snagged lure is tugged before the line is cut.
constexpr int32_t kLongestCast = 60000;
constexpr int32_t kSnagPatience = 1500;

bool Finite(const VECTOR3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The rod held for the retrieve (low, toward the line) or lifted into a fish.
VECTOR3 RodTip(float rod_length, bool fighting) {
  const float elevation = fighting ? 60.0f : 30.0f;
  float cosine = 0.0f, sine = 0.0f;
  SinCos(elevation, &cosine, &sine);
  return {0.33f, -1.0f - 0.8f * rod_length * sine, 0.4f + 0.8f * rod_length * cosine};
}

// The strike test: a lure fishing 2 m or more out asks the bite model; a fish the catch
// rules accept, or a junk item, is hooked at the lure.
void StrikeTest(const SIM_CAST_SETUP& setup, TRIP_STATE* trip, FISHING_SCENE* scene, SIM_CAST_RESULT* result) {
  LURE_STATE& state = scene->lure_state;
  RIGGED_LURE* lure = scene->rigged_lure;
  if (scene->hooked != nullptr || lure->outcome != 0 || lure->settled != 0) return;
  if (state.lure.y < 0.0f || std::sqrt(state.lure.x * state.lure.x + state.lure.z * state.lure.z) < 2.0f) return;
  ++result->strike_tests;
  int32_t junk = 0;
  int32_t kind = TakeBite(&g_fishing.bite, state.cover_a, state.cover_b, state.bottom_depth, state.lure.y,
                          state.speed_class, trip->lure_distance, trip->strike_checks, state.cover_depth, &junk);
  ++trip->strike_checks;
  if (kind <= 0) return;
  if (kind == 10) {
    lure->MarkSettled();
    result->kind = 10;
    return;
  }
  int32_t species = kind, spare = 0, middle = 0, category = 1;
  float kg = 0.0f, m = 0.0f;
  if (kind == 11) {
    species = (junk - 38) / 3 + 10;
  } else if (DrawCatchSize(lure->lure_number, state.lure_speed, state.lure.y, state.bottom_depth, &species, &kg, &m,
                           &spare, &middle, setup.luck, setup.level, scene->LineStrength(), &category) == 0) {
    ++result->refused;
    return;
  }
  trip->lure_distance = 0.0f;
  trip->strike_checks = 0;
  scene->hooked = new HOOKED_OBJECT(species, kg, m, spare, middle, scene->RodLength(), scene->LineStrength(), trip,
                                    state.lure, {2.0f, 2.0f, 2.0f}, category, junk);
  state.hooked_active = 1;
  result->kind = kind;
  result->hooks.push_back({species, scene->hooked->weight, scene->hooked->length, 0, 0, 0.0f});
}

}  // namespace

int32_t& SimClock() {
  static int32_t clock = 100;
  return clock;
}

void RunSimCast(const SIM_TACKLE& tackle, const SIM_CAST_SETUP& setup, SIM_SERVICES* services, TRIP_STATE* trip,
                FISHING_SCENE* scene, SIM_CAST_RESULT* result) {
  *result = SIM_CAST_RESULT();
  scene->rod = tackle.rods[setup.tackle].get();
  scene->reel = tackle.reels[setup.tackle].get();
  scene->line = tackle.lines[setup.tackle].get();
  scene->drag_setting = setup.drag;
  scene->trip = trip;
  services->rod_length = scene->RodLength();
  services->spot = setup.spot;
  services->spot_kind = setup.spot_kind;
  trip->month = setup.month;
  trip->day = setup.day;
  trip->sky = setup.sky;
  trip->wind = setup.wind;
  trip->wind_direction = setup.wind_direction;
  trip->angler.luck = setup.luck;
  trip->angler.level = setup.level;
  trip->selected_lure = setup.lure;
  trip->SetGameTime(setup.hour, setup.minute, 0);
  RIGGED_LURE lure(tackle.lures[static_cast<size_t>(setup.lure)], trip);
  scene->rigged_lure = &lure;

  // The cast and its flight, or the lure put down at a fixed distance.
  scene->cast_mode = CAST_MODE_READY;
  scene->lure_state.boat_depth = services->BottomDepthBelow(0.0f, 0.0f);
  scene->lure_state.rod_tip = RodTip(scene->RodLength(), false);
  if (setup.landing > 0.0f) {
    scene->lure_state.lure = {0.0f, 0.0f, setup.landing};
    const LURE_STATE& state = scene->lure_state;
    scene->lure_state.line_out =
        VectorLength({state.lure.x - state.rod_tip.x, state.lure.y - state.rod_tip.y, state.lure.z - state.rod_tip.z});
    result->distance = setup.landing;
    g_fishing.retrieve.last_clock = 0;
  } else {
    int32_t landing = 0;
    result->distance =
        CastLure(scene, static_cast<uint32_t>(setup.back_swing), setup.largest, setup.release, setup.side, &landing);
    SimClock() += landing;
    StepCastFlight(scene, -1);
  }
  if (result->distance < 1.0f) {
    scene->rigged_lure = nullptr;
    return;
  }
  scene->cast_mode = CAST_MODE_IN_WATER;
  BeginRetrieve(scene);

  // The retrieve, tick by tick.
  scene->reel_speed = static_cast<float>(setup.reel) * FISHING_REEL_SPEED_STEP;
  scene->cast_button_pressed = 1;
  const float start_z = scene->lure_state.lure.z;
  float depth_sum = 0.0f;
  int32_t depth_samples = 0, settled_ticks = 0;
  for (int32_t t = 0; t < kLongestCast && scene->Outcome() == 0; t += kTick) {
    SimClock() += kTick;
    const bool fighting = scene->hooked != nullptr;
    scene->lure_state.rod_tip = RodTip(scene->RodLength(), fighting);
    if (fighting) scene->reel_speed = 10 * FISHING_REEL_SPEED_STEP;
    StepRetrieve(scene);
    const LURE_STATE& state = scene->lure_state;
    if (!Finite(state.lure) || !std::isfinite(state.tension_pounds) || !std::isfinite(state.line_out)) {
      result->not_finite = 1;
      break;
    }
    if (fighting) result->hooks.back().fight_seconds += kTick * 0.01f;
    if (fighting && scene->hooked == nullptr) result->hooks.back().got_off = 1;  // the fish shook the hook
    if (scene->hooked == nullptr) {
      result->water_seconds += kTick * 0.01f;
      if (state.lure.y > result->max_depth) result->max_depth = state.lure.y;
      // The middle of the retrieve: between 70 % and 30 % of the way in.
      if (state.lure.z < start_z * 0.7f && state.lure.z > start_z * 0.3f) {
        depth_sum += state.lure.y;
        ++depth_samples;
      }
    }
    if (lure.settled != 0 && scene->hooked == nullptr && (settled_ticks += kTick) > kSnagPatience) break;
    if (setup.bites && t % kStrikeEvery == 0) {
      if (result->strike_tests == 0) result->cover_class = services->RasterAt(state.lure.x, state.lure.z) >> 5;
      StrikeTest(setup, trip, scene, result);
    }
  }
  result->outcome = scene->Outcome();
  if (!result->hooks.empty() && result->hooks.back().got_off == 0) result->hooks.back().outcome = result->outcome;
  result->steady_depth = depth_samples > 0 ? depth_sum / static_cast<float>(depth_samples) : 0.0f;
  delete scene->hooked;
  scene->hooked = nullptr;
  scene->lure_state.hooked_active = 0;
  scene->rigged_lure = nullptr;
}
