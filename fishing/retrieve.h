// The retrieve: once the lure is in the water, each fish tick measures the elapsed clock time,
// moves the rod tip in sub-steps, hands each to the model of whatever is on the line, turns
// its result into the cast's outcome, plays the reel-drag, line-snap and comment sounds, and
// keeps the lure state that the view, the gauges and the bite test read.
#pragma once

#include <cstdint>

#include "platform/vector_math.h"

struct FISHING_SCENE;

// How a step is split: n sub-steps of dt seconds, each moving the rod tip len metres.
struct RETRIEVE_SUB_STEPS {
  int32_t count;
  float dt;
  float length;
};

// Splits a step of dt seconds in which the rod tip moved `length` metres: no sub-step longer
// than 0.05 s with something hooked (0.02 s without) nor moving the tip more than 0.05 m, and
// the tip never faster than 5 m/s in model time.
RETRIEVE_SUB_STEPS SplitRetrieveStep(float dt, float length, bool hooked);

// The elapsed time a step works with: dt outside 0.01..0.25 s counts as 0.01 s.
float RetrieveStepSeconds(float dt);

// The speed class of a bare lure: 0 still, 1 slow, 2 medium (above the slow threshold), 3 fast.
int32_t RetrieveSpeedClass(float speed, float slow_threshold, float fast_threshold);

// The depth of the top of the cover: weed to the surface (A 3, stored as 2) gives 0, thick
// weed or rock (A 2 or B 2) a foot above the bottom, timber (B 3) two feet; never negative.
float CoverDepth(float bottom_depth, int32_t* cover_a, int32_t cover_b);

// Where the straight line from the rod tip to the lure meets the water (the lure itself
// when it is at or above the surface).
VECTOR3 WaterEntryPoint(const VECTOR3& rod_tip, const VECTOR3& lure);

// After the landing: rates the conditions at the boat's hot spot, starts the lure at rest
// where it landed, forgets the reel-drag voice and the silhouette's colour.
void BeginRetrieve(FISHING_SCENE* scene);

// One retrieve step; the outcome is read back through FISHING_SCENE::Outcome.
void StepRetrieve(FISHING_SCENE* scene);

// The line out in whole metres.
int32_t GetLineOutMetres(const FISHING_SCENE* scene);
