// The season and its calendar, the weather tables of the site's months, and the name tables
// the dialogs show for the trip's values; the operations are TRIP_STATE's.
#pragma once

#include <cstdint>

// Sky of the day.
enum : int32_t { SKY_SUNNY = 0, SKY_CLOUDY = 1, SKY_RAINY = 2 };
// Temperature class of the day.
enum : int32_t { TEMP_HOT = 0, TEMP_MILD = 1, TEMP_COLD = 2 };
// Wind class of the day.
enum : int32_t { WIND_CALM = 0, WIND_BREEZY = 1, WIND_WINDY = 2 };
// The angler's luck.
enum : int32_t { LUCK_VERY_LUCKY = 0, LUCK_LUCKY = 1, LUCK_NORMAL = 2 };
// The angler's level.
enum : int32_t { LEVEL_BEGINNER = 0, LEVEL_AMATEUR = 1, LEVEL_PROFESSIONAL = 2 };
// What comes out of the water.
enum : int32_t {
  SPECIES_NONE = -1,
  SPECIES_UNKNOWN = 0,
  SPECIES_SMALLMOUTH_BASS = 1,
  SPECIES_LARGEMOUTH_BASS = 2,
  SPECIES_PIKE = 3,
  SPECIES_WALLEYE = 4,
  SPECIES_MUSKIE = 5,
  SPECIES_PERCH = 6,
  SPECIES_SUNFISH = 7,
  SPECIES_CATFISH = 8,
  SPECIES_SPECIAL = 9,
  SPECIES_BOOT = 10,
  SPECIES_BRANCH = 11,
  SPECIES_WEED = 12,
};
// Lure categories of the catalogue and the bait shop.
enum : int32_t {
  LURE_CAT_CRANKBAITS = 0,
  LURE_CAT_SPOONS = 1,
  LURE_CAT_SURFACE = 2,
  LURE_CAT_VIBRATING = 3,
  LURE_CAT_JIGS = 4,
  LURE_CAT_SPINNER_BAITS = 5,
  LURE_CAT_MISCELLANEOUS = 6,
  LURE_CAT_LIVE_BAIT = 7,
};

// First and last month of the season (May, September).
constexpr int32_t SEASON_FIRST_MONTH = 5;
constexpr int32_t SEASON_LAST_MONTH = 9;
// Months of the season.
constexpr int SEASON_MONTHS = 5;
// First day of the season in May and last day in September.
constexpr int32_t SEASON_FIRST_DAY = 7;
constexpr int32_t SEASON_LAST_DAY = 30;
// Tip categories (one per fish species 1..8) and tips per category.
constexpr int32_t TIP_CATEGORIES = 8;
constexpr int32_t TIPS_PER_CATEGORY = 4;
// Size of the tip and lure text buffers, the NUL included.
constexpr int TRIP_TEXT_SIZE = 4096;

// One month of the season: weekday of its 1st (0 = Sunday) and its number of days.
struct SEASON_MONTH {
  int32_t first_weekday;
  int32_t days;
};

// One month's weather: (low, high) of air and wind, water on the first and last day.
struct MONTH_WEATHER {
  float air_low, air_high;
  float wind_low, wind_high;
  float water_first, water_last;
};

// The season months, by month index (month - 5).
extern const SEASON_MONTH g_season_months[SEASON_MONTHS];
// The weather of the season months, by month index.
extern const MONTH_WEATHER g_month_weather[SEASON_MONTHS];
// Wind direction weights in percent for directions 0..7.
extern const float g_wind_direction_weights[8];

// The name texts the dialogs show; each gives "" for a value outside its table.
const char* LuckName(int32_t luck);                // "Very Lucky", "Lucky", "Normal"
const char* LevelName(int32_t level);              // "Beginner", "Amateur", "Professional"
const char* SpeciesName(int32_t species);          // ids 0..12, "Unknown" to "Weed"
const char* SpeciesCode(int32_t species);          // ids 1..12, "SM" to "AL"
const char* SortOrderName(int32_t order);          // 0..3, "Order By Species" ...
const char* LureCategoryName(int32_t category);    // 0..7, "Crankbaits" ... "Live Baits"
const char* MonthName(int32_t month);              // 1..12, "January" ...
const char* MonthAbbreviation(int32_t month);      // 1..12, "Jan." ... "May", "June" ...
const char* SkyName(int32_t sky);                  // "Sunny", "Cloudy", "Rainy"
const char* TemperatureName(int32_t temperature);  // "Hot", "Mild", "Cold"
const char* WindName(int32_t wind);                // "Calm", "Breezy", "Windy"

// Days before the trip date since May 1 (the sun table's index); -1 outside the season months.
int SeasonDayIndex(int32_t month, int32_t day);
