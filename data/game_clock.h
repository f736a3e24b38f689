// The reading the game clock advances by: the standard clock in hundredths of a second since
// the program started, with a stand-in the tests set to script the ticks.
#pragma once

#include <cstdint>

// Hundredths of game time that one advance must reach before a tick shows it.
constexpr int32_t GAME_CLOCK_MIN_TICKS = 100;
// Hundredths from the daylight states' thresholds to sunset: the last 1.5 hours, and the
// 15 minutes before those.
constexpr int32_t GAME_CLOCK_DUSK = 540000;
constexpr int32_t GAME_CLOCK_EVENING = 630000;
// Seconds of the first and last period of the fishing day (4 hours).
constexpr int32_t GAME_CLOCK_PERIOD_SECONDS = 14400;

// The clock reading in hundredths (the standard clock unless a source is set).
int32_t ReadGameClock();

// Replaces the clock reading (tests); null restores the standard clock.
using GAME_CLOCK_SOURCE = int32_t (*)();
void SetGameClockSource(GAME_CLOCK_SOURCE source);
