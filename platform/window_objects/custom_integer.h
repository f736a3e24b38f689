// The program's number field: the toolkit integer with the two style words that choose its
// sunken frame.
#pragma once

#include <cstdint>

#include "kits/toolkit/controls/toolkit_integer.h"

// The first style word's value that shows and reads the number in hexadecimal ("220" for 544).
constexpr int16_t CUSTOM_INTEGER_STYLE_HEXADECIMAL = 2;

class CUSTOM_INTEGER : public TOOLKIT_INTEGER {
 public:
  // A number field over *value limited to the range text; style words 1 and 2 as the string's,
  // the first with CUSTOM_INTEGER_STYLE_HEXADECIMAL for a hexadecimal field.
  CUSTOM_INTEGER(int32_t left, int32_t top, int32_t width, int32_t* value, const char* range, int32_t number_flags,
                 int32_t object_flags, TOOLKIT_USER_FUNCTION user_function, int16_t style_1, int16_t style_2);
};
