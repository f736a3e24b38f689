// The site's sunrise and sunset for each day of the season months, May 1 to September 30.
#pragma once

#include <cstdint>

// Days in the table: May 1 (index 0) to September 30 (index 152).
constexpr int SUN_TABLE_DAYS = 153;

// One day's sun, each time as hours x 100 + minutes of the local clock.
struct SUN_TIMES {
  int32_t sunrise;
  int32_t sunset;
};

// The row of day `index` (days since May 1), or null outside the table.
const SUN_TIMES* SunTimesOfDay(int index);
