// The cast flight: launch by the gesture's three cases, a swing-time jitter, the speed cap,
// the projectile with gravity at 0.8 of its weight, and the landing.
#include "fishing/cast_flight.h"

#include <cmath>

#include "fishing/fishing_models.h"
#include "fishing/fishing_scene.h"
#include "fishing/fishing_services.h"
#include "fishing/rigged_lure.h"
#include "platform/dos_services.h"
#include "platform/random_draws.h"
#include "platform/vector_math.h"

namespace {

float Gravity() { return g_fishing.cast.gravity.y * g_fishing.cast.gravity_factor; }

// The landing's forward and side distance from the angler.
float LandingDistance(const VECTOR3& launch, const VECTOR3& velocity, float t) {
  const float x = launch.x + velocity.x * t;
  const float z = launch.z + velocity.z * t;
  return std::sqrt(x * x + z * z);
}

}  // namespace

CAST_LAUNCH LaunchFromGesture(float largest_angle, float release_angle) {
  const float swing = largest_angle - release_angle;
  // Up to the vertical the lure leaves along the tip's path; a swing wholly behind the
  // vertical throws 45 degrees below the rod; one that crosses it launches at 25 degrees.
  if (largest_angle <= 90.0f) {
    const float e = largest_angle - swing * 0.5f;
    return {e, e + 270.0f};
  }
  if (release_angle >= 90.0f) {
    const float e = largest_angle - swing * 0.5f;
    return {e, e - 45.0f};
  }
  return {90.0f, 25.0f};
}

float LaunchSpeed(float swing, float rod_length, float seconds) {
  const float speed = swing * 3.1415927f * rod_length / 180.0f / seconds;
  if (speed <= CAST_SPEED_CAP) return speed;
  // Also a zero time's infinite speed.
  return CAST_SPEED_CAP * (1.0f - static_cast<float>(DrawModulo(6)) * 0.01f);
}

float FlightTime(float vy, float y0, float g) { return (-vy + std::sqrt(vy * vy - 2.0f * g * y0)) / g; }

float CastLure(FISHING_SCENE* scene, uint32_t back_swing_time, float largest_angle, float release_angle,
               float side_angle, int32_t* landing_time) {
  CAST_FLIGHT& cast = g_fishing.cast;
  const float swing = largest_angle - release_angle;
  cast.gravity_factor = 0.8f;
  float side_cos = 0.0f, side_sin = 0.0f;
  SinCos(side_angle, &side_cos, &side_sin);
  const CAST_LAUNCH launch = LaunchFromGesture(largest_angle, release_angle);
  float up_cos = 0.0f, up_sin = 0.0f;
  SinCos(launch.elevation, &up_cos, &up_sin);

  float seconds = static_cast<float>(back_swing_time) * 0.01f * cast.time_factor;
  const int32_t jitter = DrawModulo(11) - 5;
  seconds = seconds * (1.0f + static_cast<float>(jitter) * 0.01f);
  float speed = LaunchSpeed(swing, scene->RodLength(), seconds);

  scene->lure_state.cast_rod_tip = FishingServices()->ComputeRodTip(launch.rod_angle);
  cast.launch_point = scene->lure_state.cast_rod_tip;
  const float g = Gravity();
  auto fly = [&](float launch_speed) {
    cast.launch_velocity = {launch_speed * side_sin * up_cos, -launch_speed * up_sin, launch_speed * side_cos * up_cos};
    return FlightTime(cast.launch_velocity.y, cast.launch_point.y, g);
  };
  float t = fly(speed);
  // Beyond the line's 35 m the first retrieve step would break it: the throw is softened just
  // enough (halving the speed's interval) to land within.
  if (LandingDistance(cast.launch_point, cast.launch_velocity, t) > CAST_RANGE_LIMIT) {
    float low = 0.0f, high = speed;
    for (int i = 0; i < 24; ++i) {
      const float middle = (low + high) * 0.5f;
      const float flight = fly(middle);
      (LandingDistance(cast.launch_point, cast.launch_velocity, flight) > CAST_RANGE_LIMIT ? high : low) = middle;
    }
    t = fly(low);
  }
  cast.landing_time = t;
  *landing_time = static_cast<int32_t>(std::lround(t * 100.0f));
  return cast.launch_point.z + cast.launch_velocity.z * t;
}

void StepCastFlight(FISHING_SCENE* scene, int32_t t) {
  const CAST_FLIGHT& cast = g_fishing.cast;
  LURE_STATE& state = scene->lure_state;
  const bool landed = t < 0;
  const float time = landed ? cast.landing_time : static_cast<float>(t) * 0.01f;
  const float g = Gravity();
  state.lure = {cast.launch_point.x + cast.launch_velocity.x * time,
                cast.launch_point.y + cast.launch_velocity.y * time + 0.5f * time * time * g,
                cast.launch_point.z + cast.launch_velocity.z * time};
  if (landed) state.lure.y = 0.0f;
  const VECTOR3 out = {state.lure.x - cast.launch_point.x, state.lure.y - cast.launch_point.y,
                       state.lure.z - cast.launch_point.z};
  state.line_out = VectorLength(out);
  if (!landed) {
    const VECTOR3 velocity = {cast.launch_velocity.x, cast.launch_velocity.y + g * time, cast.launch_velocity.z};
    state.lure_speed = VectorLength(velocity);
  } else {
    state.lure_speed = 0.0f;
    if (scene->rigged_lure != nullptr) scene->rigged_lure->outcome = 0;
    SeedRandom();
    RETRIEVE_STATE& retrieve = g_fishing.retrieve;
    retrieve.last_clock = 0;
    retrieve.settled_comment = 0;
    retrieve.deepest = 0.0f;
    retrieve.entry_velocity = {0.0f, 0.0f, 0.0f};
    FishingServices()->CountLanding(scene->cast_mode);
  }
  state.shown_speed = state.lure_speed;
  state.tension_pounds = -1.0f;
  state.bottom_depth = state.boat_depth;
  state.cover_depth = state.boat_depth;
}
