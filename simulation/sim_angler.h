// The simulation's angler: one cast with the models as the fishing play will drive them, the
// lure retrieved at a steady reel speed, a strike test every second of fishing, and a hooked
// fish fought with the reel button held until it is landed or lost.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/record_file.h"
#include "data/trip_state.h"
#include "fishing/fishing_scene.h"
#include "fishing/reel_line.h"
#include "fishing/rod_model.h"
#include "simulation/sim_lake.h"

// The simulation's clock (hundredths), which ReadClock and the host's time read.
int32_t& SimClock();

// The tackle of the catalogue, read once.
struct SIM_TACKLE {
  std::vector<RECORD_LIST_ENTRY> lures;
  std::unique_ptr<ROD_MODEL> rods[3];
  std::unique_ptr<REEL_RECORD> reels[3];
  std::unique_ptr<LINE_RECORD> lines[3];
};

// What one cast is to be.
struct SIM_CAST_SETUP {
  int32_t lure = 0;    // index into the tackle's lures
  int32_t tackle = 1;  // rod, reel and line 0..2
  int32_t drag = 6;    // drag setting
  int32_t reel = 6;    // reel speed setting (1..10)
  int32_t spot = 0, spot_kind = 0;
  int32_t month = 6, day = 15, hour = 9, minute = 0, sky = 0, wind = 0, wind_direction = 5;
  int32_t luck = 2, level = 1;
  float largest = 110.0f, release = 75.0f, side = 0.0f;
  int32_t back_swing = 25;  // hundredths
  bool bites = true;        // strike tests on
  float landing = 0.0f;     // above 0: no cast, the lure put down this far ahead on a straight line
};

// One fish or item hooked, and how it ended.
struct SIM_HOOK {
  int32_t species;       // 1..9 a fish, 10..12 junk
  float weight, length;  // ounces and inches
  int32_t outcome;       // the cast's outcome it ended with (0: not ended in time)
  int32_t got_off;       // the fish shook the hook; the lure fished on
  float fight_seconds;
};

// What came of it.
struct SIM_CAST_RESULT {
  float distance = 0.0f;       // where the lure landed, m forward
  float water_seconds = 0.0f;  // time the lure fished
  int32_t strike_tests = 0;
  int32_t kind = -1;    // what bit last: -1 nothing, 1..9 a fish, 10 a snag, 11 junk
  int32_t refused = 0;  // fish bites the catch rules refused
  std::vector<SIM_HOOK> hooks;
  int32_t outcome = 0;        // the cast's outcome (0: none, cut off by the time limit)
  float max_depth = 0.0f;     // the lure's deepest, m
  float steady_depth = 0.0f;  // its mean depth over the middle of the retrieve
  int32_t cover_class = 0;    // the raster class under the lure at the first strike test
  int32_t not_finite = 0;     // a position or tension that was not a number
};

// Runs one cast on the trip and scene (the caller keeps them); the tackle is the
// catalogue's.
void RunSimCast(const SIM_TACKLE& tackle, const SIM_CAST_SETUP& setup, SIM_SERVICES* services, TRIP_STATE* trip,
                FISHING_SCENE* scene, SIM_CAST_RESULT* result);
