// The records the toolkit shares with its display and with the program: inclusive
// rectangles, colour entries, the pointer-image record, and the screen-id and font-word bits.
#pragma once

#include <cstdint>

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

// A software pointer image on the screen and what lies under it; the display that draws
// the image owns both buffers.
struct TOOLKIT_POINTER_IMAGE {
  int32_t left = -1, top = -1, right = -1, bottom = -1;  // inclusive; -1 never placed
  const uint8_t* pixels = nullptr;                       // the caller's image bytes (255 transparent), not owned
  uint8_t* background = nullptr;                         // screen bytes under the opaque image pixels
  uint8_t* scratch = nullptr;                            // a second buffer of the same size
};

// Screen id that stands for any window.
constexpr int32_t TOOLKIT_ANY_SCREEN = 0xFFFF;
// Font-word bit: the text carries no hot-key marks (the low 12 bits are the font number).
constexpr int32_t TOOLKIT_FONT_NO_HOTKEY = 0x1000;
