// Times of day as the window toolkit holds them: hundredths of a second since midnight, with
// the conversions to hours, minutes and seconds and the clock texts the screens show.
#pragma once

#include <cstddef>
#include <cstdint>

// A time of day in hundredths since midnight (0 to 8,639,999); -1 for no time.
using TOOLKIT_TIME = int32_t;

// No time set.
constexpr TOOLKIT_TIME TOOLKIT_TIME_NONE = -1;
// Hundredths in one day.
constexpr int32_t TOOLKIT_TIME_DAY = 8640000;
// Format flag: 12-hour clock with "a.m." or "p.m.".
constexpr uint32_t TOOLKIT_TIME_TWELVE_HOUR = 0x10;
// Format flag: 24-hour clock (also what no clock flag gives).
constexpr uint32_t TOOLKIT_TIME_TWENTY_FOUR_HOUR = 0x20;
// Format flag: hours and minutes joined by a colon (always the case here).
constexpr uint32_t TOOLKIT_TIME_COLON = 0x80;
// The flags of the catch and date texts: "5:52 a.m.".
constexpr uint32_t TOOLKIT_TIME_CLOCK_12 = TOOLKIT_TIME_TWELVE_HOUR | TOOLKIT_TIME_COLON;

// The time of hour, minute, second and hundredth; TOOLKIT_TIME_NONE when a part is out of
// its range (hour 0..23, minute and second 0..59, hundredth 0..99).
TOOLKIT_TIME ToolkitTimeImport(int hour, int minute, int second, int hundredth);

// Splits a time into its parts (any pointer may be null); all -1 for no time, and a time
// outside one day is first brought into it.
void ToolkitTimeExport(TOOLKIT_TIME time, int* hour, int* minute, int* second, int* hundredth);

// Writes the time's hours and minutes into `text` (at most `size` bytes, always ended): flag
// TOOLKIT_TIME_TWELVE_HOUR gives "5:52 a.m." / "12:05 p.m.", anything else the 24-hour
// "5:52" / "20:19". No time gives an empty text. Returns the text's length.
int ToolkitTimeFormat(TOOLKIT_TIME time, uint32_t flags, char* text, size_t size);
