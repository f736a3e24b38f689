// The Edit Time dialog: the trip's start time in a time field, the earliest and latest
// starts of the day, and the sunrise and sunset beside them.
#pragma once

#include <cstdint>
#include <string>

#include "kits/toolkit/controls/toolkit_time_field.h"
#include "screens/dialog_window.h"

// The dialog's commands.
enum : int32_t {
  CMD_TIME_EARLIEST = 11701,
  CMD_TIME_LATEST = 11702,
  CMD_TIME_OK = 11703,
  CMD_TIME_CANCEL = 11704,
  CMD_TIME_HELP = 11705,
};
// The dialog's help context.
constexpr int32_t TIME_HELP_CONTEXT = 7;

// The start time field: the toolkit's time field under the dialog's own name.
class START_TIME_FIELD : public TOOLKIT_TIME_FIELD {
 public:
  START_TIME_FIELD(int32_t left, int32_t top, int32_t width, int32_t time_flags, int32_t object_flags);
};

class TIME_DIALOG : public DIALOG_WINDOW {
 public:
  TIME_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags, int32_t advanced_flags,
              int32_t help_context, int32_t intro_flag, TRIP_STATE* trip);

  START_TIME_FIELD* field = nullptr;

 protected:
  bool HandleCommand(TOOLKIT_EVENT& event) override;

 private:
  void Accept();
};

// The earliest and latest start of the trip's day: sunrise, and two hours before sunset.
void StartTimeBounds(const TRIP_STATE& trip, TOOLKIT_TIME* earliest, TOOLKIT_TIME* latest);
// The last of the refusal's three lines: "       5:52 and 18:19." (24-hour times).
std::string StartTimeRangeLine(TOOLKIT_TIME earliest, TOOLKIT_TIME latest);
// Builds the dialog for the main window's trip, centred by the main window.
TIME_DIALOG* BuildTimeDialog(MAIN_WINDOW* main_window);
