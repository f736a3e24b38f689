// Time fields: the time shown with the toolkit's clock text and read back from a 12-hour
// or 24-hour entry, the last valid time kept when an entry is refused.
#include "kits/toolkit/controls/toolkit_time_field.h"

#include <cctype>
#include <cstring>

#include "kits/toolkit/controls/toolkit_error.h"

namespace {

// Characters wide enough for "12:00 p.m.".
constexpr int32_t kMaxTimeText = 12;

// Reads one or two digits at *p.
bool ReadTwoDigits(const char** p, int* number) {
  if (!std::isdigit(static_cast<unsigned char>(**p))) return false;
  int n = **p - '0';
  ++*p;
  if (std::isdigit(static_cast<unsigned char>(**p))) {
    n = n * 10 + (**p - '0');
    ++*p;
  }
  *number = n;
  return true;
}

// Reads "am", "a.m.", "a", "pm", "p.m." or "p" in any case; 0 for a.m., 12 for p.m., -1 for
// anything else.
int ReadHalfDay(const char* p) {
  const int first = std::tolower(static_cast<unsigned char>(*p));
  if (first != 'a' && first != 'p') return -1;
  ++p;
  if (*p == '.') ++p;
  if (*p == ' ') ++p;
  if (std::tolower(static_cast<unsigned char>(*p)) == 'm') {
    ++p;
    if (*p == '.') ++p;
  }
  while (*p == ' ') ++p;
  if (*p != '\0') return -1;
  return first == 'a' ? 0 : 12;
}

}  // namespace

TOOLKIT_TIME ToolkitTimeParse(const char* text) {
  if (text == nullptr) return TOOLKIT_TIME_NONE;
  const char* p = text;
  while (*p == ' ') ++p;
  int hour = 0, minute = 0;
  if (!ReadTwoDigits(&p, &hour) || *p != ':') return TOOLKIT_TIME_NONE;
  ++p;
  const char* minutes = p;
  if (!ReadTwoDigits(&p, &minute) || p - minutes != 2) return TOOLKIT_TIME_NONE;
  while (*p == ' ') ++p;
  if (*p != '\0') {
    const int half = ReadHalfDay(p);
    if (half < 0 || hour < 1 || hour > 12) return TOOLKIT_TIME_NONE;
    hour = hour % 12 + half;
  }
  return ToolkitTimeImport(hour, minute, 0, 0);
}

TOOLKIT_TIME_FIELD::TOOLKIT_TIME_FIELD(int32_t left, int32_t top, int32_t width, TOOLKIT_TIME* time, const char* range,
                                       int32_t time_flags, int32_t object_flags, TOOLKIT_USER_FUNCTION user_function)
    : TOOLKIT_STRING(left, top, width, "", kMaxTimeText, 0, object_flags, user_function),
      time_flags(time_flags),
      target_(time),
      time_(time != nullptr ? *time : TOOLKIT_TIME_NONE),
      range_(range != nullptr ? range : "") {
  class_id = WID_TIME;
  search_class_id = WID_STRING;
  Show();
}

void TOOLKIT_TIME_FIELD::Show() {
  char text[kMaxTimeText + 4];
  ToolkitTimeFormat(time_, static_cast<uint32_t>(time_flags), text, sizeof text);
  DataSet(text);
}

void TOOLKIT_TIME_FIELD::SetTime(TOOLKIT_TIME time) {
  time_ = time;
  if (target_ != nullptr) *target_ = time;
  Show();
}

int32_t TOOLKIT_TIME_FIELD::Commit() {
  edited_ = false;
  return Validate(0);
}

int32_t TOOLKIT_TIME_FIELD::Validate(int32_t ccode) {
  (void)ccode;
  const TOOLKIT_TIME time = ToolkitTimeParse(text_.c_str());
  if (time == TOOLKIT_TIME_NONE) {
    const std::string entry = text_;
    Show();
    ToolkitReportError(0, "\"%s\" is not a time of day.", entry.c_str());
    return -1;
  }
  SetTime(time);
  return 0;
}

void ToolkitTimeFieldSet(TOOLKIT_TIME_FIELD* field, TOOLKIT_TIME time) {
  if (field != nullptr) field->SetTime(time);
}

TOOLKIT_TIME ToolkitTimeFieldGet(const TOOLKIT_TIME_FIELD* field) {
  return field != nullptr ? field->Time() : TOOLKIT_TIME_NONE;
}
