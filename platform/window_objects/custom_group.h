// The program's group box: the toolkit group with the two style words that can hide its
// frame and title.
#pragma once

#include <cstdint>

#include "kits/toolkit/controls/toolkit_group.h"

class CUSTOM_GROUP : public TOOLKIT_GROUP {
 public:
  // A group box; the program passes style words 4 and 1 for a group without frame or title.
  CUSTOM_GROUP(int32_t left, int32_t top, int32_t width, int32_t height, const char* title, int32_t group_flags,
               int32_t object_flags, int16_t style_1, int16_t style_2);
};
