// The cast: the player's gesture turned into a launch from the rod tip, and the lure placed on
// its flight parabola until it lands.
#pragma once

#include <cstdint>

struct FISHING_SCENE;

// Past this distance from the angler no cast lands: the line breaks at 35 m.
constexpr float CAST_RANGE_LIMIT = 34.5f;
// The fastest launch, m/s.
constexpr float CAST_SPEED_CAP = 16.0f;

// The rod angle at release and the launch elevation (degrees, up positive, 340 = 20 below
// the horizontal) for a swing from the largest rod angle to the release angle (90 vertical,
// larger further back).
struct CAST_LAUNCH {
  float rod_angle;
  float elevation;
};
CAST_LAUNCH LaunchFromGesture(float largest_angle, float release_angle);

// The launch speed of a swing of `swing` degrees taking `seconds` with a rod of `rod_length`:
// the tip's speed, above 16 m/s replaced by a random 15.2 to 16.0 (one draw).
float LaunchSpeed(float swing, float rod_length, float seconds);

// Seconds until a lure launched at height y0 (negative above the water) with vertical
// velocity vy (down positive) reaches the water under gravity g.
float FlightTime(float vy, float y0, float g);

// Starts a cast: the back-swing time in hundredths, the largest and release rod angles and
// the side angle in degrees. The forward distance where the lure will land (below 1 m: no
// cast), and the flight time in hundredths into `landing_time`. A cast that would land beyond
// CAST_RANGE_LIMIT is launched slower until it lands within; shorter casts are untouched.
float CastLure(FISHING_SCENE* scene, uint32_t back_swing_time, float largest_angle, float release_angle,
               float side_angle, int32_t* landing_time);

// Places the lure at flight time `t` (hundredths); a negative `t` lands it.
void StepCastFlight(FISHING_SCENE* scene, int32_t t);
