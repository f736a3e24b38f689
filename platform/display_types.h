// Records the display shares with its callers: palette entries, picture-page sizes and the
// region list's entries; the toolkit's rectangles and colour entries come from the toolkit.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_types.h"

// One palette entry with 8-bit values (0 to 255) in 16-bit fields; 256 make a palette.
struct RGB_PALETTE {
  int16_t red, green, blue;
};

// Size and lock count of one picture page; a lock count of -1 means locked for good.
struct PAGE_SPEC {
  int32_t width, height, lock_count;
};

// One screen region: the part of the screen a top-level window owns (inclusive).
struct DISPLAY_REGION {
  int32_t screen_id;
  int32_t left, top, right, bottom;
};

// A software pointer image on the screen and what lies under it (the display owns its buffers).
using DISPLAY_POINTER = TOOLKIT_POINTER_IMAGE;

// Screen id that stands for any window.
constexpr int32_t DISPLAY_ANY_SCREEN = TOOLKIT_ANY_SCREEN;
// Font-word bit: the text carries no hot-key marks.
constexpr int32_t DISPLAY_FONT_NO_HOTKEY = TOOLKIT_FONT_NO_HOTKEY;
// Number of picture pages start-up makes.
constexpr int32_t DISPLAY_PAGE_COUNT = 7;
// Entries of the font table.
constexpr int32_t DISPLAY_FONT_COUNT = 10;
