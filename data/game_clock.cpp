// The game clock: ticks of the standard clock moved into the trip's time of day, the drift
// of air, wind and water along the day's curve, and the daylight periods the screens use.
#include "data/game_clock.h"

#include "data/trip_state.h"
#include "kits/dos/dos_system.h"

namespace {

GAME_CLOCK_SOURCE g_clock_source = nullptr;

constexpr TOOLKIT_TIME kNoon = 12 * 360000;
constexpr TOOLKIT_TIME kOneSecond = 100;

// Air offsets at sunrise, noon and sunset for each sky.
constexpr float kAirOffsets[3][3] = {{-4.0f, 6.0f, -6.0f}, {3.0f, -6.0f, 0.0f}, {-2.0f, 0.0f, 0.0f}};

}  // namespace

int32_t ReadGameClock() { return g_clock_source != nullptr ? g_clock_source() : DosClock(); }

void SetGameClockSource(GAME_CLOCK_SOURCE source) { g_clock_source = source; }

void TRIP_STATE::StartClock() {
  clock_running = 1;
  last_tick = ReadGameClock();
}

// The ticks since the last advance wait for the next advance, replacing any kept before.
void TRIP_STATE::StopClock() {
  clock_running = 0;
  kept_ticks = ReadGameClock() - last_tick;
}

int32_t TRIP_STATE::TakeElapsedTicks() {
  int32_t elapsed;
  if (clock_running != 0) {
    int32_t now = ReadGameClock();
    elapsed = now - last_tick;
    last_tick = now;
  } else {
    elapsed = kept_ticks;
    kept_ticks = 0;
  }
  return elapsed < 0 ? 0 : elapsed;
}

TOOLKIT_TIME TRIP_STATE::GetGameTime() const { return ClockTimeValue(game_time) + clock_hundredths; }

void TRIP_STATE::SetGameTime(int32_t hour, int32_t minute, int32_t second) {
  game_time = CLOCK_TIME{hour, minute, second};
  clock_hundredths = 0;
}

int TRIP_STATE::AdvanceClock(int32_t* shown_hour, int32_t* shown_minute) {
  int32_t elapsed = TakeElapsedTicks();
  bool shown = shown_hour != nullptr && shown_minute != nullptr;
  if (shown && elapsed < GAME_CLOCK_MIN_TICKS) return 0;
  int64_t now = static_cast<int64_t>(GetGameTime()) + elapsed;
  if (now >= TOOLKIT_TIME_DAY) {
    // Midnight never comes: the day is over one second after sunset.
    now = ClockTimeValue(sunset) + kOneSecond;
    elapsed = 0;
  }
  game_time = ClockTimeOf(static_cast<TOOLKIT_TIME>(now));
  clock_hundredths = static_cast<int32_t>(now % 100);
  DriftWeather(static_cast<TOOLKIT_TIME>(now));
  UpdateStatistics(CATCH_CHANGE_NONE, elapsed);
  if (!shown) return 1;
  if (game_time.hour == *shown_hour && game_time.minute == *shown_minute) return 0;
  *shown_hour = game_time.hour;
  *shown_minute = game_time.minute;
  return 1;
}

void TRIP_STATE::AdvanceClockBy(int32_t hundredths) {
  if (hundredths < 0) hundredths = 0;  // the clock never runs back
  int64_t now = static_cast<int64_t>(GetGameTime()) + hundredths;
  if (now > TOOLKIT_TIME_DAY - 1) {
    now = ClockTimeValue(sunset) + kOneSecond;
    hundredths = 0;
  }
  game_time = ClockTimeOf(static_cast<TOOLKIT_TIME>(now));
  clock_hundredths = static_cast<int32_t>(now % 100);
  UpdateStatistics(CATCH_CHANGE_NONE, hundredths);
}

// Boat travel ends before sunset, so it never meets midnight; the clock is only kept below it.
void TRIP_STATE::AddTravelTime(int32_t hundredths) {
  AddClockHundredths(&statistics.travel_hours, &statistics.travel_minutes, &statistics.travel_seconds,
                     &travel_hundredths, hundredths);
  if (clock_running == 0) return;
  int64_t now = static_cast<int64_t>(GetGameTime()) + hundredths;
  if (now > TOOLKIT_TIME_DAY - 1) now = TOOLKIT_TIME_DAY - 1;
  if (now < 0) now = 0;
  game_time = ClockTimeOf(static_cast<TOOLKIT_TIME>(now));
  clock_hundredths = static_cast<int32_t>(now % 100);
}

void TRIP_STATE::DriftWeather(TOOLKIT_TIME now) {
  TOOLKIT_TIME sunrise = 0;
  GetSunTimes(&sunrise, nullptr, nullptr, 0);
  TOOLKIT_TIME sunset_time = ClockTimeValue(sunset);
  bool morning = now <= kNoon;
  float f = 0.0f;
  if (morning) {
    if (now > sunrise && kNoon > sunrise) f = static_cast<float>(now - sunrise) / static_cast<float>(kNoon - sunrise);
  } else if (sunset_time > kNoon) {
    f = static_cast<float>(now - kNoon) / static_cast<float>(sunset_time - kNoon);
  }
  const float* offsets = kAirOffsets[sky >= 0 && sky <= 2 ? sky : 0];
  float a = air_start + (morning ? offsets[0] : offsets[1]);
  float b = air_start + (morning ? offsets[1] : offsets[2]);
  air_now = a + (b - a) * f;
  a = wind_start * (morning ? 0.8f : 1.1f);
  b = wind_start * (morning ? 1.1f : 0.8f);
  wind_now = a + (b - a) * f;
  a = water_start + (morning ? -0.1f : 0.1f);
  b = water_start + (morning ? 0.1f : -0.1f);
  water_now = a + (b - a) * f;
}

int TRIP_STATE::DaylightState() const {
  TOOLKIT_TIME now = GetGameTime();
  TOOLKIT_TIME s = ClockTimeValue(sunset);
  if (now >= s) return 3;
  if (now > s - GAME_CLOCK_DUSK) return 2;
  if (now > s - GAME_CLOCK_EVENING) return 1;
  return 0;
}

int TRIP_STATE::TimeOfDayPeriod() const {
  TOOLKIT_TIME now = GetGameTime();
  TOOLKIT_TIME sunrise = 0;
  GetSunTimes(&sunrise, nullptr, nullptr, 0);
  if ((now - sunrise) / 100 < GAME_CLOCK_PERIOD_SECONDS) return 0;
  if ((ClockTimeValue(sunset) - now) / 100 > GAME_CLOCK_PERIOD_SECONDS - 1) return 1;
  return 2;
}
