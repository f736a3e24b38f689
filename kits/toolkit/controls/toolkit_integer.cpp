// Integer fields: the number shown in decimal or hexadecimal, the range text read once, and
// the check that keeps the last valid value when an entry is refused.
#include "kits/toolkit/controls/toolkit_integer.h"

#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "kits/toolkit/controls/toolkit_error.h"

namespace {

// Characters wide enough for "-2147483648".
constexpr int32_t kMaxDigits = 11;

// Reads an optionally signed decimal number at *p and moves past it.
bool ReadBound(const char** p, int32_t* bound) {
  const char* start = *p;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old value would make a
  // good number look bad.
  errno = 0;
  const long long n = std::strtoll(start, &end, 10);
  if (end == start || errno != 0 || n < INT32_MIN || n > INT32_MAX) return false;
  *bound = static_cast<int32_t>(n);
  *p = end;
  return true;
}

// Reads the whole of `text` (spaces around allowed) as a number; false when it is not one.
bool ParseNumber(const std::string& text, bool hexadecimal, int64_t* number) {
  const char* p = text.c_str();
  while (*p == ' ') ++p;
  if (*p == '\0') return false;
  char* end = nullptr;
  errno = 0;
  const long long n = std::strtoll(p, &end, hexadecimal ? 16 : 10);
  if (end == p || errno != 0) return false;
  while (*end == ' ') ++end;
  // Anything left after the number refuses the entry: "12a" in decimal stops at the "a".
  if (*end != '\0') return false;
  *number = n;
  return true;
}

}  // namespace

// Any run of dots separates the bounds, so "1....100" gives 1 and 100. The outputs are written
// only on success, and a low bound above the high one counts as no range.
bool ToolkitParseRange(const char* range, int32_t* low, int32_t* high) {
  if (range == nullptr) return false;
  const char* p = range;
  while (*p == ' ') ++p;
  int32_t a = 0, b = 0;
  if (!ReadBound(&p, &a)) return false;
  if (*p != '.') return false;
  while (*p == '.') ++p;
  if (!ReadBound(&p, &b)) return false;
  while (*p == ' ') ++p;
  if (*p != '\0' || a > b) return false;
  *low = a;
  *high = b;
  return true;
}

TOOLKIT_INTEGER::TOOLKIT_INTEGER(int32_t left, int32_t top, int32_t width, int32_t* value, const char* range,
                                 int32_t number_flags, int32_t object_flags, TOOLKIT_USER_FUNCTION user_function)
    : TOOLKIT_STRING(left, top, width, "", kMaxDigits, 0, object_flags, user_function),
      number_flags(number_flags),
      target_(value),
      value_(value != nullptr ? *value : 0),
      range_(range != nullptr ? range : "") {
  class_id = WID_INTEGER;
  // With the string class as search class, a palette map without rows for integers falls back to
  // its string rows.
  search_class_id = WID_STRING;
  Show();
}

void TOOLKIT_INTEGER::Show() {
  char text[16];
  if ((number_flags & NMF_HEXADECIMAL) != 0) {
    // Printed as unsigned, so -1 shows as FFFFFFFF.
    std::snprintf(text, sizeof text, "%" PRIX32, static_cast<uint32_t>(value_));
  } else {
    std::snprintf(text, sizeof text, "%" PRId32, value_);
  }
  DataSet(text);
}

// The range is not checked here; Validate does that before it calls this.
void TOOLKIT_INTEGER::SetValue(int32_t value) {
  value_ = value;
  if (target_ != nullptr) *target_ = value;
  Show();
}

int32_t TOOLKIT_INTEGER::Commit() {
  // Cleared before the check, so that a redisplay arriving during an error report does not commit
  // the same entry again.
  edited_ = false;
  return Validate(0);
}

int32_t TOOLKIT_INTEGER::Validate(int32_t ccode) {
  (void)ccode;
  const bool hexadecimal = (number_flags & NMF_HEXADECIMAL) != 0;
  int64_t number = 0;
  // Hexadecimal entries may use all 32 bits: FFFFFFFF passes as 4294967295 and becomes -1 in the
  // conversion below. Decimal entries stop at 2147483647.
  if (!ParseNumber(text_, hexadecimal, &number) || number < INT32_MIN ||
      number > (hexadecimal ? int64_t{UINT32_MAX} : int64_t{INT32_MAX})) {
    // Show replaces text_, so the refused entry is copied first for the report.
    const std::string entry = text_;
    Show();
    ToolkitReportError(0, "\"%s\" is not a number.", entry.c_str());
    return -1;
  }
  const auto value = static_cast<int32_t>(static_cast<uint32_t>(number));
  int32_t low = 0, high = 0;
  // A range text that does not parse sets no limit. The comparison is signed in hexadecimal too:
  // FFFFFFFF is -1 and fails a range of 0 to 100.
  if (ToolkitParseRange(range_.c_str(), &low, &high) && (value < low || value > high)) {
    Show();
    ToolkitReportError(0, "The number %ld is not in the range %ld to %ld.", static_cast<long>(value),
                       static_cast<long>(low), static_cast<long>(high));
    return -1;
  }
  // Taking the value also rewrites the text in its plain form, so "007" becomes "7".
  SetValue(value);
  return 0;
}

int32_t TOOLKIT_INTEGER::HandleEvent(TOOLKIT_EVENT& event) {
  if (event.type == DEV_KEYBOARD && Editable()) {
    // Only what can make a number is typed into the field.
    const int32_t character = event.raw_code & 0xFF;
    const bool hexadecimal = (number_flags & NMF_HEXADECIMAL) != 0;
    // Space, Backspace and Enter are not above 0x20 and pass on to the string editor. The filter
    // looks at single characters, so "1-2" can be typed and is refused later by Validate.
    const bool printable = character > 0x20 && character != 0x7F && (event.key.shift & KEY_SHIFT_ALT) == 0;
    if (printable && !std::isdigit(character) && character != '-' && character != '+' &&
        !(hexadecimal && std::isxdigit(character))) {
      ToolkitBeep();
      return event.type;
    }
  }
  return TOOLKIT_STRING::HandleEvent(event);
}
