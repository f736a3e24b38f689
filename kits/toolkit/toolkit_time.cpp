// Times of day of the window toolkit: hundredths since midnight and their clock texts.
#include "kits/toolkit/toolkit_time.h"

#include <cstdio>

TOOLKIT_TIME ToolkitTimeImport(int hour, int minute, int second, int hundredth) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || hundredth < 0 ||
      hundredth > 99)
    return TOOLKIT_TIME_NONE;
  return ((hour * 60 + minute) * 60 + second) * 100 + hundredth;
}

void ToolkitTimeExport(TOOLKIT_TIME time, int* hour, int* minute, int* second, int* hundredth) {
  int h = -1, m = -1, s = -1, c = -1;
  if (time >= 0) {
    time %= TOOLKIT_TIME_DAY;
    c = time % 100;
    s = time / 100 % 60;
    m = time / 6000 % 60;
    h = time / 360000;
  }
  if (hour != nullptr) *hour = h;
  if (minute != nullptr) *minute = m;
  if (second != nullptr) *second = s;
  if (hundredth != nullptr) *hundredth = c;
}

int ToolkitTimeFormat(TOOLKIT_TIME time, uint32_t flags, char* text, size_t size) {
  if (text == nullptr || size == 0) return 0;
  text[0] = '\0';
  if (time < 0) return 0;
  int hour = 0, minute = 0;
  ToolkitTimeExport(time, &hour, &minute, nullptr, nullptr);
  int length;
  if ((flags & TOOLKIT_TIME_TWELVE_HOUR) != 0) {
    // Noon and midnight read 12 on a 12-hour clock, as every watch of the time showed them.
    int shown = hour % 12 == 0 ? 12 : hour % 12;
    length = std::snprintf(text, size, "%d:%02d %s", shown, minute, hour < 12 ? "a.m." : "p.m.");
  } else {
    length = std::snprintf(text, size, "%d:%02d", hour, minute);
  }
  if (length < 0) {
    text[0] = '\0';
    return 0;
  }
  return static_cast<size_t>(length) < size ? length : static_cast<int>(size - 1);
}
