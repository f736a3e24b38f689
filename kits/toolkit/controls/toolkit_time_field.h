// The time field: a string field holding a time of day, shown with ToolkitTimeFormat and
// entered as "h:mm a.m."/"h:mm p.m." or as a 24-hour "h:mm".
#pragma once

#include <cstdint>
#include <string>

#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/toolkit_time.h"

class TOOLKIT_TIME_FIELD : public TOOLKIT_STRING {
 public:
  // A time field over `*time` (null: the field keeps its own); `range` is kept for callers;
  // `time_flags` are ToolkitTimeFormat's (144: 12-hour).
  TOOLKIT_TIME_FIELD(int32_t left, int32_t top, int32_t width, TOOLKIT_TIME* time, const char* range,
                     int32_t time_flags, int32_t object_flags, TOOLKIT_USER_FUNCTION user_function);

  // Checks the text: 0 and the time taken, or -1 after an error report with the old time
  // shown again.
  int32_t Validate(int32_t ccode) override;

  // The last valid time.
  TOOLKIT_TIME Time() const { return time_; }
  void SetTime(TOOLKIT_TIME time);

  int32_t time_flags;

 protected:
  int32_t Commit() override;

 private:
  void Show();

  TOOLKIT_TIME* target_;
  TOOLKIT_TIME time_;
  std::string range_;
};

// Sets and shows the field's time.
void ToolkitTimeFieldSet(TOOLKIT_TIME_FIELD* field, TOOLKIT_TIME time);
// The field's time (TOOLKIT_TIME_NONE for a null field).
TOOLKIT_TIME ToolkitTimeFieldGet(const TOOLKIT_TIME_FIELD* field);

// Reads "h:mm", "h:mm a.m." or "h:mm p.m." (spaces and case free, "am"/"pm" too); the time,
// or TOOLKIT_TIME_NONE when the text is not a time.
TOOLKIT_TIME ToolkitTimeParse(const char* text);
