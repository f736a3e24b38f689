// Tests of the trip conditions: the season calendar, the sun table, the random settings and
// the day's weather with scripted draws, the date text and the tips.
#include "data/trip_state.h"

#include "data/sun_table.h"
#include "game_data_fixture.h"

namespace {

// Checks how a trip record turns a date into conditions. Month and day give an index into the sun
// table, whose row supplies sunrise as a random trip's starting time and sunset for the date text.
// Scripted draws replace chance, so settings, air, wind and water have exact expected values. The
// script has to be loaded before the call that draws from it.
class TripConditionsTest : public GAME_DATA_TEST {};

// The month index counts from May as 0. A valid day comes back unchanged, a May day before the 7th
// gives -1, and a day or month outside the season gives 0: index 1 is June, so day 31 gives 0.
TEST_F(TripConditionsTest, CheckSeasonDayKnowsMonthsAndSeasonBounds) {
  struct CASE {
    int32_t month_index, day, result;
  } cases[] = {{0, 6, -1},  {0, 7, 7},  {0, 31, 31}, {1, 31, 0}, {1, 0, 0},
               {4, 30, 30}, {4, 31, 0}, {5, 1, 0},   {-1, 3, 0}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.month_index << "/" << c.day);
    EXPECT_EQ(TRIP_STATE::CheckSeasonDay(c.month_index, c.day), c.result);
  }
}

TEST_F(TripConditionsTest, SunTableHoldsTheSurveyedDaysAndRunsSmoothly) {
  struct CASE {
    int32_t month, day, sunrise, sunset;
  } cases[] = {{5, 1, 600, 2012}, {5, 7, 552, 2019}, {6, 21, 525, 2056}, {9, 30, 706, 1850}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.month << "/" << c.day);
    const SUN_TIMES* row = SunTimesOfDay(SeasonDayIndex(c.month, c.day));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->sunrise, c.sunrise);
    EXPECT_EQ(row->sunset, c.sunset);
  }
  EXPECT_EQ(SunTimesOfDay(SUN_TABLE_DAYS), nullptr);
  // Times are stored as hour times 100 plus minute, so plain subtraction jumps at the hour: 600
  // minus 559 is 41, while the conversion gives 360 minus 359, which is 1.
  auto minutes = [](int32_t hhmm) { return hhmm / 100 * 60 + hhmm % 100; };
  for (int i = 0; i < SUN_TABLE_DAYS; ++i) {
    SCOPED_TRACE(i);
    const SUN_TIMES* row = SunTimesOfDay(i);
    EXPECT_LT(row->sunrise % 100, 60);
    EXPECT_LT(row->sunset % 100, 60);
    if (i > 0) {
      EXPECT_LE(std::abs(minutes(row->sunrise) - minutes(SunTimesOfDay(i - 1)->sunrise)), 2);
      EXPECT_LE(std::abs(minutes(row->sunset) - minutes(SunTimesOfDay(i - 1)->sunset)), 3);
    }
  }
}

// A new record stands on May 7, whose row of 552 and 2019 splits into 5:52 and 20:19.
TEST_F(TripConditionsTest, SunTimesOfMaySeventhAsToolkitTimesAndText) {
  TRIP_STATE trip(0, nullptr, 0, nullptr);
  TOOLKIT_TIME rise = 0, set = 0;
  char text[32];
  EXPECT_EQ(trip.GetSunTimes(&rise, &set, text, sizeof text), 1);
  EXPECT_EQ(rise, ToolkitTimeImport(5, 52, 0, 0));
  EXPECT_EQ(set, ToolkitTimeImport(20, 19, 0, 0));
  EXPECT_STREQ(text, "5:52..20:19");
}

// A day is its draw plus one, and a refused day costs one more draw without drawing the month
// again. The last three draws, 8, 4 and 3, leave 2, 1 and 0 when divided by three.
TEST_F(TripConditionsTest, RandomizeSettingsDrawsMonthDayThenClasses) {
  TRIP_STATE trip(0, nullptr, 0, nullptr);
  // May; day 3 (refused, before the season), then day 21; sky 2, temperature 1, wind 0.
  ScriptedDraws() = {5, 2, 20, 8, 4, 3};
  trip.game_time.second = 17;
  trip.RandomizeSettings();
  EXPECT_EQ(trip.month, 5);
  EXPECT_EQ(trip.day, 21);
  const SUN_TIMES* row = SunTimesOfDay(SeasonDayIndex(5, 21));
  EXPECT_EQ(trip.game_time.hour, row->sunrise / 100);
  EXPECT_EQ(trip.game_time.minute, row->sunrise % 100);
  EXPECT_EQ(trip.game_time.second, 17) << "seconds are left alone";
  EXPECT_EQ(trip.sky, 2);
  EXPECT_EQ(trip.temperature, 1);
  EXPECT_EQ(trip.wind, 0);
  EXPECT_TRUE(ScriptedDraws().empty());
}

// Air rises a tenth of a degree per draw: 35 lifts July from 22.3667 to 25.8667. Wind draw 115
// adds 11.5 to 23.2, and 116 wraps round to add nothing.
TEST_F(TripConditionsTest, DayConditionsFollowTheMonthAndClasses) {
  struct CASE {
    const char* what;
    int32_t month, day, temperature, wind;
    std::vector<int> draws;  // air, wind, direction
    // Water moves evenly from the month's first-day value, in thirtieths even in a 31-day month,
    // with half a degree added for hot and taken off for cold. July 10 is nine days on: 18.2 +
    // 0.63 + 0.5 = 19.33.
    float air, wind_speed, water;
    int32_t direction;
    // clang-format off
  } cases[] = {
      {"hot calm July, lowest draws", 7, 10, TEMP_HOT, WIND_CALM, {0, 0, 0}, 22.3667f, 0.0f, 18.2f + 2.1f / 30 * 9 + 0.5f, 0},
      {"hot calm July, highest air draw", 7, 10, TEMP_HOT, WIND_CALM, {35, 0, 1119}, 25.8667f, 0.0f, 18.2f + 2.1f / 30 * 9 + 0.5f, 0},
      {"hot windy July is two degrees colder", 7, 10, TEMP_HOT, WIND_WINDY, {0, 0, 1120}, 20.3667f, 18.9333f, 18.2f + 2.1f / 30 * 9 + 0.5f, 1},
      {"windy May, top of the range", 5, 15, TEMP_MILD, WIND_WINDY, {0, 115, 8697}, 10.6f - 2.0f, 34.7f, 8.2f + 2.8f / 30 * 14, 7},
      {"windy May, n is 116", 5, 15, TEMP_MILD, WIND_WINDY, {0, 116, 8696}, 8.6f, 23.2f, 8.2f + 2.8f / 30 * 14, 6},
      {"mild September 30", 9, 30, TEMP_MILD, WIND_CALM, {0, 0, 0}, 13.2667f, 0.0f, 15.2f, 0},
      {"hot September 30", 9, 30, TEMP_HOT, WIND_CALM, {0, 0, 0}, 16.6333f, 0.0f, 15.7f, 0},
      {"cold May 7", 5, 7, TEMP_COLD, WIND_BREEZY, {0, 0, 0}, 5.9f, 11.6f, 8.2f + 2.8f / 30 * 6 - 0.5f, 0},
  };
  // clang-format on
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    TRIP_STATE trip(0, nullptr, 0, nullptr);
    trip.month = c.month;
    trip.day = c.day;
    trip.temperature = c.temperature;
    trip.wind = c.wind;
    trip.SetGameTime(9, 15, 30);
    trip.statistics.caught = 4;
    ScriptedDraws().assign(c.draws.begin(), c.draws.end());
    trip.ComputeDayConditions();
    EXPECT_NEAR(trip.air_start, c.air, 0.0005f);
    EXPECT_NEAR(trip.wind_start, c.wind_speed, 0.0005f);
    EXPECT_NEAR(trip.water_start, c.water, 0.0005f);
    EXPECT_EQ(trip.wind_direction, c.direction);
    EXPECT_EQ(trip.trip_start.hour, 9);
    EXPECT_EQ(trip.trip_start.second, 30);
    const SUN_TIMES* row = SunTimesOfDay(SeasonDayIndex(c.month, c.day));
    EXPECT_EQ(trip.sunset.hour * 100 + trip.sunset.minute, row->sunset);
    EXPECT_EQ(trip.statistics.caught, 0);
  }
}

TEST_F(TripConditionsTest, DateAndStartShowsSunsetFromSunsetOn) {
  TRIP_STATE trip(0, nullptr, 0, nullptr);
  // A new record's sunset is zero, so the day must be computed before the date text is checked
  // against it.
  trip.ComputeDayConditions();
  char text[40];
  struct CASE {
    int32_t hour, minute;
    const char* text;
  } cases[] = {{5, 52, "May 7  5:52 a.m."},
               {13, 5, "May 7  1:05 p.m."},
               {20, 18, "May 7  8:18 p.m."},
               {20, 19, "May 7  Sunset"},
               {22, 0, "May 7  Sunset"}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.text);
    trip.SetGameTime(c.hour, c.minute, 0);
    trip.FormatDateAndStart(text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
}

// The file number is one above tip_number: category 3, number 2 reads INFWY003. Category 1 has no
// file installed here, and -1 and 8 lie outside the categories.
TEST_F(TripConditionsTest, TipTextIsAlwaysEndedAndEmptyWhenMissing) {
  InstallTexts({{"INFWY003.TWT", "Walleye feed at dusk."}, {"INFSM001.TWT", "Rocks."}});
  TRIP_STATE trip(0, nullptr, 0, nullptr);
  struct CASE {
    int32_t category, number;
    const char* text;
  } cases[] = {{3, 2, "Walleye feed at dusk."}, {0, 0, "Rocks."}, {1, 0, ""}, {-1, 0, ""}, {8, 0, ""}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.category << "/" << c.number);
    // With the buffer full of x, a zero left from before can't hide a missing terminator.
    std::memset(trip.tip_text, 'x', sizeof trip.tip_text);
    trip.tip_category = c.category;
    trip.tip_number = c.number;
    trip.LoadTipText();
    EXPECT_STREQ(trip.tip_text, c.text);
  }
}

// An index outside a table gives an empty string, not a null pointer.
TEST_F(TripConditionsTest, NameTablesGuardTheirIndexes) {
  EXPECT_STREQ(SpeciesName(4), "Walleye");
  EXPECT_STREQ(SpeciesName(13), "");
  EXPECT_STREQ(SpeciesCode(12), "AL");
  EXPECT_STREQ(SpeciesCode(0), "");
  EXPECT_STREQ(MonthAbbreviation(6), "June");
  EXPECT_STREQ(MonthName(0), "");
  EXPECT_STREQ(LureCategoryName(7), "Live Baits");
  EXPECT_STREQ(LuckName(3), "");
}

}  // namespace
