// The bite model: whether something takes the lure and what it is. An activity per bite kind
// is built from the trip's conditions whenever they are rated; each strike test scales it by
// the lure's situation (cover, depth, speed) and draws for every kind. The same rating gives
// the 0..5 fishing rating of the fish finder.
#pragma once

#include <cstdint>

#include "fishing/bite_tables.h"

struct TRIP_STATE;

// A level code (the table value truncated) with its base: 0 gives 0 (never bites), 1 the base,
// 2..7 the base times 0.94 .. 0.64, 8 the base times 500; any other code 1.
float LevelFactor(float code, float base);

class BITE_MODEL {
 public:
  // Builds and keeps the 11 activity rates from the angler, the month, the hot spot, the lure
  // row (lure number - 1; outside 0..37 an all-1 row) and the weather.
  void ComputeActivity(int32_t luck, int32_t level, int32_t month_index, int32_t hot_spot_row, int32_t hot_spot_kind,
                       int32_t lure_index, int32_t time_of_day, int32_t wind_class, int32_t sky,
                       int32_t wind_direction);

  // The fishing rating 0..5 from the weather, the time of day (hours x 100 + minutes), the
  // hot-spot kind and the month.
  int32_t Rate(int32_t wind_class, int32_t wind_direction, int32_t clock_time, int32_t sky, int32_t hot_spot_kind,
               int32_t month_index) const;

  // The kind (0..10) that bites, or -1: the activity scaled by cover, zone, depth and speed,
  // then one draw per kind in the test order. Depths in metres below the surface.
  int32_t DecideBite(int32_t cover_a, int32_t cover_b, float bottom_depth, float lure_depth, int32_t speed_class,
                     float cover_depth, float distance_retrieved, int32_t tests);

  // The working rates of the last DecideBite, before its draws (for the simulation's report).
  const float* WorkingRates() const { return working; }

  float activity[BITE_KINDS] = {};  // as last rated
  float working[BITE_KINDS] = {};   // the last strike test's copy
  int32_t luck = -1, level = -1;    // as last rated
  int32_t hot_spot_row = 0, hot_spot_kind = 0;
  float boost = 0.0f;  // grows while a lucky beginner keeps trying without a bite
};

// Rates the trip's conditions at a hot spot (index -1..19, kind 0 none, 1 structure, 2 hot
// spot) into `model`; the fishing rating 0..5.
int32_t RateFishingConditions(BITE_MODEL* model, const TRIP_STATE& trip, int32_t hot_spot_index, int32_t hot_spot_kind);

// The strike test's bite: -1 none, 1..9 a fish of that species id, 10 a snag, 11 a junk item
// (its item number 38..46 in `junk_item`, else 0). Cover level B above 2 counts as 2; the
// tests since the last bite are capped at 32000.
int32_t TakeBite(BITE_MODEL* model, int32_t cover_a, int32_t cover_b, float bottom_depth, float lure_depth,
                 int32_t speed_class, float distance_retrieved, int32_t tests, float cover_depth, int32_t* junk_item);
