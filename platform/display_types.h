// Records the display shares with its callers: palette entries, picture-page sizes, the
// toolkit's inclusive rectangles and colour entries, and the region list's entries.
#pragma once

#include <cstdint>

// One palette entry with 8-bit values (0 to 255) in 16-bit fields; 256 make a palette.
struct RGB_PALETTE {
  int16_t red, green, blue;
};

// Size and lock count of one picture page; a lock count of -1 means locked for good.
struct PAGE_SPEC {
  int32_t width, height, lock_count;
};

// An inclusive rectangle as the toolkit and the program give them.
struct TOOLKIT_RECT {
  int32_t left, top, right, bottom;
};

// A toolkit colour entry: fill pattern, then foreground/background pairs for colour,
// two-colour and grey screens.
struct TOOLKIT_PALETTE {
  int32_t fill_pattern;
  int32_t colour_foreground, colour_background;
  int32_t mono_foreground, mono_background;
  int32_t grey_foreground, grey_background;
};

// One screen region: the part of the screen a top-level window owns (inclusive).
struct DISPLAY_REGION {
  int32_t screen_id;
  int32_t left, top, right, bottom;
};

// A software pointer image on the screen and what lies under it.
struct DISPLAY_POINTER {
  int32_t left = -1, top = -1, right = -1, bottom = -1;  // inclusive; -1 never placed
  const uint8_t* pixels = nullptr;  // the caller's image bytes (255 transparent), not owned
  uint8_t* background = nullptr;    // screen bytes under the opaque image pixels (owned)
  uint8_t* scratch = nullptr;       // a second buffer of the same size (owned)
};

// Screen id that stands for any window.
constexpr int32_t DISPLAY_ANY_SCREEN = 0xFFFF;
// Font-word bit: the text carries no hot-key marks.
constexpr int32_t DISPLAY_FONT_NO_HOTKEY = 0x1000;
// Number of picture pages start-up makes.
constexpr int32_t DISPLAY_PAGE_COUNT = 7;
// Entries of the font table.
constexpr int32_t DISPLAY_FONT_COUNT = 10;
