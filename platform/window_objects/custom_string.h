// The program's string field: the toolkit string with the two style words that choose its
// sunken frame.
#pragma once

#include <cstdint>

#include "kits/toolkit/controls/toolkit_string.h"

class CUSTOM_STRING : public TOOLKIT_STRING {
 public:
  // A string field; the program passes style words 1 and 2 for a sunken frame.
  CUSTOM_STRING(int32_t left, int32_t top, int32_t width, const char* text, int32_t max_length, int32_t string_flags,
                int32_t object_flags, TOOLKIT_USER_FUNCTION user_function, int16_t style_1, int16_t style_2);
};
