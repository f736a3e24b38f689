// Tests of the game clock with a scripted clock reading: tick-driven and forced advances,
// the midnight rule, the carried hundredths, the weather drift and the daylight states.
#include "data/game_clock.h"

#include "data/trip_state.h"
#include "game_data_fixture.h"

namespace {

// Time here moves only when a test raises this counter: the trip's clock reads it through an
// installed function, so elapsed ticks are exact and no test has to wait. One tick is a hundredth
// of a second, the same unit as TOOLKIT_TIME. The usual path is to set the game time, start the
// clock, raise the counter, ask for an advance and compare the time, weather or statistics. The
// start must come before the ticks that are to count, because elapsed time is measured from it.
int32_t g_reading = 0;
int32_t ScriptedReading() { return g_reading; }

class GameClockTest : public GAME_DATA_TEST {
 protected:
  void SetUp() override {
    GAME_DATA_TEST::SetUp();
    // The counter is global and outlives a test, so it goes back to one start value here.
    g_reading = 1000;
    SetGameClockSource(&ScriptedReading);
    // May 7: sunrise 5:52, sunset 20:19; start values 20 degrees, 10 km/h, water 10.
    trip_.ComputeDayConditions();
    trip_.air_start = 20.0f;
    trip_.wind_start = 10.0f;
    trip_.water_start = 10.0f;
  }
  void TearDown() override {
    SetGameClockSource(nullptr);
    GAME_DATA_TEST::TearDown();
  }
  // Runs the clock for `ticks` from the given time and makes one tick-driven advance.
  int TickFrom(TOOLKIT_TIME from, int32_t ticks) {
    int h = 0, m = 0, s = 0, c = 0;
    ToolkitTimeExport(from, &h, &m, &s, &c);
    trip_.SetGameTime(h, m, s);
    // SetGameTime takes no hundredths, so a start time such as 10:00:59.50 needs them set
    // separately.
    trip_.clock_hundredths = c;
    trip_.StartClock();
    g_reading += ticks;
    shown_hour_ = h;
    shown_minute_ = m;
    return trip_.AdvanceClock(&shown_hour_, &shown_minute_);
  }

  TRIP_STATE trip_{0, nullptr, 0, nullptr};
  int32_t shown_hour_ = 0, shown_minute_ = 0;
};

TEST_F(GameClockTest, TickDrivenAdvances) {
  // From 10:00:59.50, 101 ticks make 60.51 seconds, so the time is 10:01:00.51 and the result 1.
  // From 23:59:59.50, 100 ticks would pass midnight, so the clock goes back to sunset plus one
  // second and drops its hundredths.
  struct CASE {
    const char* what;
    TOOLKIT_TIME from;
    int32_t ticks;
    TOOLKIT_TIME to;
    int result;
  } cases[] = {
      {"99 ticks are lost", ToolkitTimeImport(10, 0, 0, 0), 99, ToolkitTimeImport(10, 0, 0, 0), 0},
      {"100 ticks are one second", ToolkitTimeImport(10, 0, 0, 0), 100, ToolkitTimeImport(10, 0, 1, 0), 0},
      {"a new minute is shown", ToolkitTimeImport(10, 0, 59, 50), 101, ToolkitTimeImport(10, 1, 0, 51), 1},
      {"hundredths are carried", ToolkitTimeImport(10, 0, 0, 0), 150, ToolkitTimeImport(10, 0, 1, 50), 0},
      {"midnight becomes a second after sunset", ToolkitTimeImport(23, 59, 59, 50), 100,
       ToolkitTimeImport(20, 19, 1, 0), 1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each row, so the check after the loop sees only the last row, the midnight one.
    // Fishing is switched on so that counted time would show up there.
    trip_.statistics = TRIP_STATISTICS{};
    trip_.fishing = 1;
    EXPECT_EQ(TickFrom(c.from, c.ticks), c.result);
    EXPECT_EQ(trip_.GetGameTime(), c.to);
    if (c.result == 1) {
      EXPECT_EQ(shown_hour_, trip_.game_time.hour);
      EXPECT_EQ(shown_minute_, trip_.game_time.minute);
    }
  }
  EXPECT_EQ(trip_.statistics.fishing_seconds, 0) << "the midnight advance counts no time";
}

TEST_F(GameClockTest, ClockRunsTrueOverManyShortTicks) {
  trip_.SetGameTime(10, 0, 0);
  trip_.StartClock();
  for (int i = 0; i < 600; ++i) {
    // Just above the 100-tick threshold, so each advance is accepted and leaves one hundredth
    // over. Dropping it each time would end 6 seconds short, at 10:10:00.
    g_reading += 101;
    trip_.AdvanceClock(&shown_hour_, &shown_minute_);
  }
  EXPECT_EQ(trip_.GetGameTime(), ToolkitTimeImport(10, 10, 6, 0)) << "60,600 hundredths, none lost";
}

TEST_F(GameClockTest, StopKeepsTheTicksForTheNextAdvance) {
  trip_.SetGameTime(10, 0, 0);
  trip_.StartClock();
  g_reading += 300;
  trip_.StopClock();
  g_reading += 5000;  // paused: not counted
  EXPECT_EQ(trip_.AdvanceClock(nullptr, nullptr), 1);
  EXPECT_EQ(trip_.GetGameTime(), ToolkitTimeImport(10, 0, 3, 0));
  EXPECT_EQ(trip_.kept_ticks, 0);
  // These ticks pass before the start, and none pass between start and stop, so nothing is there
  // to keep.
  g_reading += 200;
  trip_.StartClock();
  trip_.StopClock();
  EXPECT_EQ(trip_.kept_ticks, 0) << "the kept ticks are replaced, not added";
}

TEST_F(GameClockTest, AdvanceByAndTravelTime) {
  trip_.SetGameTime(10, 0, 0);
  trip_.AdvanceClockBy(12000);
  EXPECT_EQ(trip_.GetGameTime(), ToolkitTimeImport(10, 2, 0, 0));
  trip_.SetGameTime(23, 59, 0);
  // 12000 hundredths are two minutes, so 23:59:00 would reach 00:01:00; a forced advance follows
  // the midnight rule too.
  trip_.AdvanceClockBy(12000);
  EXPECT_EQ(trip_.GetGameTime(), ToolkitTimeImport(20, 19, 1, 0));

  trip_.SetGameTime(10, 0, 0);
  trip_.AddTravelTime(3000);
  EXPECT_EQ(trip_.GetGameTime(), ToolkitTimeImport(10, 0, 0, 0)) << "the stopped clock stays";
  trip_.StartClock();
  // The statistics also count the call made while the clock was stopped: 30 + 30 seconds give 1
  // minute and 0 seconds, though the game time moved by only 30 seconds.
  trip_.AddTravelTime(3000);
  EXPECT_EQ(trip_.GetGameTime(), ToolkitTimeImport(10, 0, 30, 0));
  EXPECT_EQ(trip_.statistics.travel_minutes, 1);
  EXPECT_EQ(trip_.statistics.travel_seconds, 0);
}

TEST_F(GameClockTest, WeatherDriftsAlongTheDay) {
  // Expected values follow from the start values and the time of day, not from the row before. For
  // the rainy row, 15:00 is 3 of the 8.3167 hours from noon to sunset, so wind is 11 - 0.3 *
  // 0.3607 * 10, about 9.92.
  struct CASE {
    const char* what;
    int32_t sky;
    TOOLKIT_TIME at;
    float air, wind, water;
  } cases[] = {
      {"sunny before sunrise", SKY_SUNNY, ToolkitTimeImport(5, 0, 0, 0), 16.0f, 8.0f, 9.9f},
      {"sunny at sunrise", SKY_SUNNY, ToolkitTimeImport(5, 52, 0, 0), 16.0f, 8.0f, 9.9f},
      {"sunny at noon", SKY_SUNNY, ToolkitTimeImport(12, 0, 0, 0), 26.0f, 11.0f, 10.1f},
      {"sunny at sunset", SKY_SUNNY, ToolkitTimeImport(20, 19, 0, 0), 14.0f, 8.0f, 9.9f},
      {"cloudy at noon", SKY_CLOUDY, ToolkitTimeImport(12, 0, 0, 0), 14.0f, 11.0f, 10.1f},
      {"rainy afternoon", SKY_RAINY, ToolkitTimeImport(15, 0, 0, 0), 20.0f, 11.0f - 0.3f * 3.0f / 8.3167f * 10.0f,
       10.1f - 0.2f * 3.0f / 8.3167f},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    trip_.sky = c.sky;
    // Starting one second early makes the advance land exactly on the row's time.
    TickFrom(c.at - 100, 100);
    EXPECT_EQ(trip_.GetGameTime(), c.at);
    EXPECT_NEAR(trip_.air_now, c.air, 0.001f);
    EXPECT_NEAR(trip_.wind_now, c.wind, 0.001f);
    EXPECT_NEAR(trip_.water_now, c.water, 0.001f);
  }
}

TEST_F(GameClockTest, DaylightStatesAndPeriods) {
  const TOOLKIT_TIME sunset = ToolkitTimeImport(20, 19, 0, 0);
  // The limits lie 90 and 105 minutes before sunset (540000 and 630000 hundredths). Exactly 90
  // minutes before, at 18:49:00, the state is still 1; one second later it is 2.
  struct CASE {
    TOOLKIT_TIME at;
    int daylight;
  } cases[] = {{sunset, 3},          {sunset + 500, 3},    {sunset - 1, 2},      {sunset - 539900, 2},
               {sunset - 540000, 1}, {sunset - 629900, 1}, {sunset - 630000, 0}, {ToolkitTimeImport(9, 0, 0, 0), 0}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.at);
    trip_.SetGameTime(c.at / 360000, c.at / 6000 % 60, c.at / 100 % 60);
    EXPECT_EQ(trip_.DaylightState(), c.daylight);
  }
  // Period 1 runs from four hours after sunrise (9:52:00) to four hours before sunset (16:19:00),
  // both ends included.
  struct PERIOD {
    CLOCK_TIME at;
    int period;
  } periods[] = {{{4, 0, 0}, 0},   {{9, 51, 59}, 0}, {{9, 52, 0}, 1},
                 {{16, 19, 0}, 1}, {{16, 19, 1}, 2}, {{21, 0, 0}, 2}};
  for (const PERIOD& p : periods) {
    SCOPED_TRACE(::testing::Message() << p.at.hour << ":" << p.at.minute << ":" << p.at.second);
    trip_.SetGameTime(p.at.hour, p.at.minute, p.at.second);
    EXPECT_EQ(trip_.TimeOfDayPeriod(), p.period);
  }
}

}  // namespace
