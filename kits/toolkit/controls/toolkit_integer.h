// The integer field: a string field holding a number, checked against its range text
// ("1....100") when it is entered or left.
#pragma once

#include <cstdint>
#include <string>

#include "kits/toolkit/controls/toolkit_string.h"

// Number flags.
enum : int32_t {
  NMF_HEXADECIMAL = 0x0400,  // shown and entered in hexadecimal
};

class TOOLKIT_INTEGER : public TOOLKIT_STRING {
 public:
  // A number field over `*value` (null: the field keeps its own); `range` gives the low and
  // high bounds separated by dots (null or "": any number).
  TOOLKIT_INTEGER(int32_t left, int32_t top, int32_t width, int32_t* value, const char* range, int32_t number_flags,
                  int32_t object_flags, TOOLKIT_USER_FUNCTION user_function);

  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // Checks the text: 0 and the value taken, or -1 after an error report with the old
  // value shown again.
  int32_t Validate(int32_t ccode) override;

  // The last valid value.
  int32_t Value() const { return value_; }
  // Sets the value and shows it.
  void SetValue(int32_t value);

  int32_t number_flags;

 protected:
  int32_t Commit() override;

 private:
  void Show();

  int32_t* target_;
  int32_t value_;
  std::string range_;
};

// Reads a range text of two bounds separated by dots; false when it holds no range.
bool ToolkitParseRange(const char* range, int32_t* low, int32_t* high);
