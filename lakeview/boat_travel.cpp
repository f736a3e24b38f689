// Boat travel on the map: the straight trip to the travel target in steps of about 200
// units, refused across land, costing game time at the speed of the angler's level.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/trip_state.h"
#include "lakeview/scene.h"

namespace {

// Steps a unit of distance, and the boat's top speed in metres a second (35 km/h).
constexpr float kStepsPerUnit = 0.005f;
constexpr float kTopSpeed = 9.722222f;
// Trips of one to three steps count as short and get the smaller fixed allowance in
// ComputeTravelTime.
constexpr int32_t kShortTripSteps = 4;

// Tests the straight path against the triangles of each land feature and stops at the first hit.
// The y of a PLANE_POINT holds the map's z here.
bool CrossesLand(const LAKE_DATABASE& database, PLANE_POINT from, PLANE_POINT to) {
  const float least_x = std::fmin(from.x, to.x), greatest_x = std::fmax(from.x, to.x);
  const float least_z = std::fmin(from.y, to.y), greatest_z = std::fmax(from.y, to.y);
  for (int32_t f = 0; f < database.feature_count; ++f) {
    const MAP_FEATURE& feature = database.features[f];
    if (feature.type != FEATURE_LAND || feature.triangles == nullptr) continue;
    for (int32_t i = 0; i < feature.triangle_count; ++i) {
      const LAKE_POLYGON& t = feature.triangles[i];
      const MAP_POINT& a = feature.points[t.index[0]];
      const MAP_POINT& b = feature.points[t.index[1]];
      const MAP_POINT& c = feature.points[t.index[2]];
      // Triangles beside the path's box cannot cross it.
      if (std::fmax(a.x, std::fmax(b.x, c.x)) < least_x || std::fmin(a.x, std::fmin(b.x, c.x)) > greatest_x ||
          std::fmax(a.z, std::fmax(b.z, c.z)) < least_z || std::fmin(a.z, std::fmin(b.z, c.z)) > greatest_z)
        continue;
      if (SegmentCrossesTriangle(from, to, PLANE_POINT{a.x, a.z}, PLANE_POINT{b.x, b.z}, PLANE_POINT{c.x, c.z}) != 0)
        return true;
    }
  }
  return false;
}

// Adds in 64 bits and holds the result within one day, so a trip that would run past midnight ends
// at the day's last hundredth instead of wrapping to the morning.
TOOLKIT_TIME AddHundredths(TOOLKIT_TIME time, int32_t hundredths) {
  return static_cast<TOOLKIT_TIME>(
      std::clamp<int64_t>(static_cast<int64_t>(time) + hundredths, 0, TOOLKIT_TIME_DAY - 1));
}

}  // namespace

// Level 2 travels at top speed, level 1 at 75 and level 0 at 50 percent. The absolute value lets a
// caller pass the negative step count PlanTravel gives for a blocked path. For 1000 units, 5 steps
// and level 2: 103 seconds plus 60 make 163, returned as 16300 hundredths.
int32_t ComputeTravelTime(float distance, int32_t steps, int32_t level) {
  const float speed = (1.0f - static_cast<float>(2 - level) * 0.25f) * kTopSpeed;
  const int32_t seconds = RoundToInt(distance / speed) + (std::abs(steps) < kShortTripSteps ? 30 : 60);
  return seconds * 100;
}

// Returns 0 when the boat is already at the target, the negated step count when land is in the
// way, and the step count otherwise. With commit 0 it only answers; the travel state is written
// just for a clear path that is committed.
int32_t SCENE::PlanTravel(int32_t commit) {
  const CAMERA& camera = lake.camera;
  const float dx = camera.target[0] - camera.boat[0];
  const float dz = camera.target[1] - camera.boat[2];
  if (IsNearZero(dx) != 0 && IsNearZero(dz) != 0) return 0;
  const float distance = std::sqrt(dx * dx + dz * dz);
  // At least one step, because the step count divides below: 60 units give 0.3, which would round
  // to 0.
  const int32_t steps = std::max(RoundToInt(distance * kStepsPerUnit), 1);
  const bool land = database != nullptr && CrossesLand(*database, PLANE_POINT{camera.boat[0], camera.boat[2]},
                                                       PLANE_POINT{camera.target[0], camera.target[1]});
  if (land) return -steps;
  if (commit == 0) return steps;

  TRAVEL_STATE& travel = lake.travel;
  travel.steps = steps;
  travel.dx = dx / static_cast<float>(steps);
  travel.dz = dz / static_cast<float>(steps);
  travel.heading = Atan2Degrees(dz, -dx);
  travel.start =
      trip != nullptr ? ToolkitTimeImport(trip->game_time.hour, trip->game_time.minute, trip->game_time.second, 0) : 0;
  if (travel.start == TOOLKIT_TIME_NONE) travel.start = 0;
  travel.travel_time = ComputeTravelTime(distance, steps, trip != nullptr ? trip->GetLevel() : 2);
  travel.arrival = AddHundredths(travel.start, travel.travel_time);
  // Integer division drops a remainder: 20400 hundredths over 7 steps give 2914 each, 2 short in
  // total. TravelStep makes up for it by showing the stored arrival time on the last step.
  travel.time_per_step = travel.travel_time / steps;
  travel.shown = travel.start;
  travel.active = 1;
  return steps;
}

// Runs a trip committed by PlanTravel: step -1 stops the game clock, then steps 0 to steps - 1
// move the boat. The last step must be reached, since it alone clears the active mark, books the
// travel time and restarts the clock.
void SCENE::TravelStep(TOOLKIT_WINDOW_OBJECT* window, int32_t step) {
  TRAVEL_STATE& travel = lake.travel;
  CAMERA& camera = lake.camera;
  if (step == -1) {
    if (trip != nullptr) trip->StopClock();
    return;
  }
  if (step < travel.steps - 1) {
    SetBoatPosition(*this, camera.boat[0] + travel.dx, camera.boat[2] + travel.dz);
    travel.shown = AddHundredths(travel.shown, travel.time_per_step);
  } else {
    // The last step takes the target itself rather than another increment, so rounding errors
    // summed over the steps do not leave the boat beside it. A one-step trip comes straight here.
    SetBoatPosition(*this, camera.target[0], camera.target[1]);
    // The boat comes to rest on one of the eighteen headings the fishing screen turns by.
    float heading = static_cast<float>(RoundToInt(travel.heading * 0.05f)) * 20.0f;
    // Rounding can reach a full turn: a heading of 355 gives 17.75, so 18, and then 360.
    WrapAngle(&heading);
    camera.boat_heading = heading;
    camera.view_heading = heading;
    MoveCamera(11, 0.0f);
    travel.shown = travel.arrival;
    travel.active = 0;
    if (trip != nullptr) {
      trip->AddTravelTime(travel.travel_time);
      trip->StartClock();
    }
  }
  if (trip != nullptr) {
    int hour = 0, minute = 0, second = 0;
    // The hundredths are not asked for, as the game time is set in whole seconds. The running
    // value in travel.shown keeps them, so they still add up from step to step.
    ToolkitTimeExport(travel.shown, &hour, &minute, &second, nullptr);
    trip->SetGameTime(hour, minute, second);
  }
  RedrawMapMarkers(window, 1);
}
