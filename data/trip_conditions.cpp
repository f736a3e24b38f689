// The trip's conditions: the season calendar, the sun times, the random trip settings, the
// day's weather drawn from the month and the chosen classes, the date text and the tips.
#include "data/trip_conditions.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/sun_table.h"
#include "data/trip_state.h"
#include "platform/dos_services.h"
#include "platform/random_draws.h"

// Turns a trip's date and its three weather classes into the day's numbers, and its ids into
// display texts. RandomizeSettings draws the date, classes and start time. ComputeDayConditions
// then reads them, so all of these must be settled before it runs, and FormatDateAndStart relies
// on the sunset it stores. Sun times are looked up by SeasonDayIndex, and the name functions share
// the bounds check in Pick.
const SEASON_MONTH g_season_months[SEASON_MONTHS] = {{0, 31}, {3, 30}, {5, 31}, {1, 31}, {4, 30}};

// Each month's water_first equals the water_last of the month before (11.0, 18.2, 20.3, 23.4), so
// the water temperature does not jump at a month's end. Keep these pairs equal when changing a
// row.
const MONTH_WEATHER g_month_weather[SEASON_MONTHS] = {
    {6.9f, 18.0f, 0.0f, 34.8f, 8.2f, 11.0f},   {12.2f, 23.3f, 0.0f, 30.8f, 11.0f, 18.2f},
    {15.1f, 26.0f, 0.0f, 28.4f, 18.2f, 20.3f}, {14.2f, 25.1f, 0.0f, 27.8f, 20.3f, 23.4f},
    {9.9f, 20.0f, 0.0f, 26.2f, 23.4f, 15.2f},
};

// The weights add up to 100, which ComputeDayConditions relies on when it compares their running
// sum with a draw from 0 to 99.99.
const float g_wind_direction_weights[8] = {11.2f, 10.85f, 9.66f, 11.83f, 11.43f, 15.23f, 16.77f, 13.03f};

namespace {

const char* const kLuck[] = {"Very Lucky", "Lucky", "Normal"};
const char* const kLevel[] = {"Beginner", "Amateur", "Professional"};
const char* const kSpecies[] = {"Unknown", "Smallmouth Bass", "Largemouth Bass", "Pike", "Walleye", "Muskie",
                                "Perch",   "Sunfish",         "Catfish",         "!",    "Boot",    "Branch",
                                "Weed"};
// Starts at species 1, unlike kSpecies, so SpeciesCode passes 1 as the first index. The codes are
// also part of the tip files' names.
const char* const kSpeciesCodes[] = {"SM", "LM", "NP", "WY", "MK", "YP", "SF", "CF", "!!", "BO", "BR", "AL"};
const char* const kSortOrders[] = {"Order By Species", "Order By Weight", "Order By Length", "Order By Time"};
const char* const kLureCategories[] = {"Crankbaits", "Spoons",        "Surface Lures",       "Vibrating Lures",
                                       "Jigs",       "Spinner Baits", "Miscellaneous Lures", "Live Baits"};
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kMonthShort[] = {"Jan.", "Feb.", "Mar.", "Apr.", "May",  "June",
                                   "July", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
const char* const kSky[] = {"Sunny", "Cloudy", "Rainy"};
const char* const kTemperature[] = {"Hot", "Mild", "Cold"};
const char* const kWind[] = {"Calm", "Breezy", "Windy"};

// The table's length comes from its type, so adding a name widens the accepted range by itself.
// With first = 1, month 5 reads entry 4, "May". The result is never null and can go straight into
// a %s.
template <size_t N>
const char* Pick(const char* const (&table)[N], int32_t index, int32_t first = 0) {
  int32_t at = index - first;
  return at >= 0 && static_cast<size_t>(at) < N ? table[at] : "";
}

// The sun's time of the trip date as a clock time (seconds 0); the May 7 row outside the table.
CLOCK_TIME SunClock(int32_t month, int32_t day, bool sunset) {
  const SUN_TIMES* row = SunTimesOfDay(SeasonDayIndex(month, day));
  // May 1 has index 0, so May 7 has index SEASON_FIRST_DAY - 1 = 6.
  if (row == nullptr) row = SunTimesOfDay(SEASON_FIRST_DAY - 1);
  int32_t value = sunset ? row->sunset : row->sunrise;
  // The table packs a time as hours * 100 + minutes: 552 gives 5 h and 52 min.
  return CLOCK_TIME{value / 100, value % 100, 0};
}

// (rnd % n) tenths above a base, with n = a third of the range in tenths (at least 1).
float DrawAbove(float third) {
  // A third of 3.7 gives n = 37 and draws of 0.0 to 3.6, so the result stays below the next
  // third's base.
  int n = static_cast<int>(std::lround(third * 10.0f));
  // A third under 0.05 rounds to 0, which would leave no values to draw from.
  if (n < 1) n = 1;
  return static_cast<float>(DrawModulo(n)) * 0.1f;
}

}  // namespace

const char* LuckName(int32_t luck) { return Pick(kLuck, luck); }
const char* LevelName(int32_t level) { return Pick(kLevel, level); }
const char* SpeciesName(int32_t species) { return Pick(kSpecies, species); }
const char* SpeciesCode(int32_t species) { return Pick(kSpeciesCodes, species, 1); }
const char* SortOrderName(int32_t order) { return Pick(kSortOrders, order); }
const char* LureCategoryName(int32_t category) { return Pick(kLureCategories, category); }
const char* MonthName(int32_t month) { return Pick(kMonths, month, 1); }
const char* MonthAbbreviation(int32_t month) { return Pick(kMonthShort, month, 1); }
const char* SkyName(int32_t sky) { return Pick(kSky, sky); }
const char* TemperatureName(int32_t temperature) { return Pick(kTemperature, temperature); }
const char* WindName(int32_t wind) { return Pick(kWind, wind); }

// Adds up the full months before this one: May 7 gives 6, June 1 gives 31, September 30 gives 152.
// May 1 to 6 get an index too; only CheckSeasonDay rules them out.
int SeasonDayIndex(int32_t month, int32_t day) {
  int32_t index = month - SEASON_FIRST_MONTH;
  if (index < 0 || index >= SEASON_MONTHS || day < 1 || day > g_season_months[index].days) return -1;
  int total = 0;
  for (int32_t i = 0; i < index; ++i) total += g_season_months[i].days;
  return total + day - 1;
}

// Returns the day itself when it is in season, 0 when the month or day does not exist, and -1 for
// a real day outside the season, such as May 3. Callers must therefore test for > 0, not for
// nonzero.
int32_t TRIP_STATE::CheckSeasonDay(int32_t month_index, int32_t day) {
  if (month_index < 0 || month_index >= SEASON_MONTHS) return 0;
  if (day < 1 || day > g_season_months[month_index].days) return 0;
  if (month_index == 0 && day < SEASON_FIRST_DAY) return -1;
  if (month_index == SEASON_MONTHS - 1 && day > SEASON_LAST_DAY) return -1;
  return day;
}

// Works from the trip date, not from the stored sunset, so it is right even before
// ComputeDayConditions has run. Each output is optional.
int TRIP_STATE::GetSunTimes(TOOLKIT_TIME* sunrise, TOOLKIT_TIME* sunset_time, char* text, size_t size) const {
  TOOLKIT_TIME rise = ClockTimeValue(SunClock(month, day, false));
  TOOLKIT_TIME set = ClockTimeValue(SunClock(month, day, true));
  if (sunrise != nullptr) *sunrise = rise;
  if (sunset_time != nullptr) *sunset_time = set;
  if (text != nullptr && size > 0) {
    char first[16], second[16];
    ToolkitTimeFormat(rise, 0, first, sizeof first);
    ToolkitTimeFormat(set, 0, second, sizeof second);
    std::snprintf(text, size, "%s..%s", first, second);
  }
  return 1;
}

void TRIP_STATE::RandomizeSettings() {
  int32_t index = DrawModulo(SEASON_MONTHS);
  int32_t drawn = 0;
  // The month stays and only the day is redrawn: June 31 gives 0 and May 3 gives -1, and both go
  // round again.
  do {
    drawn = DrawModulo(31) + 1;
  } while (CheckSeasonDay(index, drawn) <= 0);
  day = drawn;
  month = index + SEASON_FIRST_MONTH;
  // The trip starts at sunrise, so day and month must be set before this lookup.
  CLOCK_TIME rise = SunClock(month, day, false);
  game_time.hour = rise.hour;
  game_time.minute = rise.minute;
  clock_hundredths = 0;
  sky = DrawModulo(3);
  temperature = DrawModulo(3);
  wind = DrawModulo(3);
}

void TRIP_STATE::ComputeDayConditions() {
  int32_t index = MonthIndex();
  if (index < 0 || index >= SEASON_MONTHS) index = 0;
  const MONTH_WEATHER& row = g_month_weather[index];

  // Each class owns a third of the month's range. May runs from 6.9 to 18.0, so cold starts at
  // 6.9, mild at 10.6 and hot at 14.3, plus a draw of up to 3.6.
  float third = (row.air_high - row.air_low) / 3.0f;
  float base = temperature == TEMP_COLD   ? row.air_low
               : temperature == TEMP_MILD ? row.air_low + third
                                          : row.air_high - third;
  // The wind class cools the air by 0, 1 or 2 degrees, so a cold windy day can start below
  // air_low.
  air_start = DrawAbove(third) + base - static_cast<float>(wind);

  third = (row.wind_high - row.wind_low) / 3.0f;
  base = wind == WIND_CALM ? row.wind_low : wind == WIND_BREEZY ? row.wind_low + third : row.wind_high - third;
  wind_start = DrawAbove(third) + base;

  float x = static_cast<float>(DrawModulo(10000)) * 0.01f;
  float sum = 0.0f;
  // Direction 7 is what remains when the first seven weights do not reach x, so rounding in the
  // sum cannot leave the direction unset. A draw of 25 passes 11.2 and 22.05 and stops at 31.71,
  // direction 2.
  wind_direction = 7;
  for (int32_t k = 0; k < 7; ++k) {
    sum += g_wind_direction_weights[k];
    if (x < sum) {
      wind_direction = k;
      break;
    }
  }

  // Dividing by days - 1 puts water_first on the 1st and water_last exactly on the last day. May
  // 16 gives 8.2 + 2.8 / 30 * 15 = 9.6 before the half-degree shift.
  int32_t days = g_season_months[index].days;
  water_start =
      row.water_first + (row.water_last - row.water_first) / static_cast<float>(days - 1) * static_cast<float>(day - 1);
  if (temperature == TEMP_HOT) water_start += 0.5f;
  if (temperature == TEMP_COLD) water_start -= 0.5f;

  // Takes the current game time as the start and clears the trip's counters, so a call in the
  // middle of a trip would lose its statistics.
  trip_start = game_time;
  sunset = SunClock(month, day, true);
  fishing = 0;
  statistics = TRIP_STATISTICS{};
  fishing_hundredths = 0;
  travel_hundredths = 0;
}

void TRIP_STATE::FormatDateAndStart(char* text, size_t size) const {
  if (text == nullptr || size == 0) return;
  char clock[24];
  // Seconds are ignored, so the minute of sunset itself already shows "Sunset".
  bool before_sunset = game_time.hour * 60 + game_time.minute < sunset.hour * 60 + sunset.minute;
  if (before_sunset)
    ToolkitTimeFormat(ClockTimeValue(game_time), TOOLKIT_TIME_CLOCK_12, clock, sizeof clock);
  else
    std::snprintf(clock, sizeof clock, "Sunset");
  std::snprintf(text, size, "%s %d  %s", MonthAbbreviation(month), day, clock);
}

// A tip of no category (the buddy dialog's -1) or a missing entry leaves an empty text.
void TRIP_STATE::LoadTipText() {
  std::memset(tip_text, 0, sizeof tip_text);
  // The limit of 998 keeps tip_number + 1 within the three digits of the file name. Category 0
  // with tip 0 reads INFSM001.TWT.
  if (tip_category < 0 || tip_category >= TIP_CATEGORIES || tip_number < 0 || tip_number > 998) return;
  char name[32];
  std::snprintf(name, sizeof name, "INF%s%03d.TWT", SpeciesCode(tip_category + 1), tip_number + 1);
  if (ReadTextFile(name, tip_text, TRIP_TEXT_SIZE) < 0) tip_text[0] = '\0';
}
