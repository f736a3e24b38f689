// The toolkit's shared look: raised and sunken faces, frames, fills and text in the fixed
// colours, so every control draws its decorations the same way.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_window_object.h"

// Text of the look is font 1.
constexpr int32_t LOOK_FONT = 1;

// Fills the rectangle with one colour.
void LookFill(int32_t screen_id, const TOOLKIT_RECT& r, int32_t colour, const TOOLKIT_RECT* clip);
// A one-pixel frame of one colour around the rectangle's edge.
void LookFrame(int32_t screen_id, const TOOLKIT_RECT& r, int32_t colour, const TOOLKIT_RECT* clip);
// A raised face: grey, white top-left edge, dark grey bottom-right edge.
void LookRaised(int32_t screen_id, const TOOLKIT_RECT& r, const TOOLKIT_RECT* clip);
// A pressed face: grey, dark grey top-left edge, white bottom-right edge.
void LookPressed(int32_t screen_id, const TOOLKIT_RECT& r, const TOOLKIT_RECT* clip);
// A push button: a black outline whose corner pixels are left to the background, inside it a
// grey face with a two-pixel bevel (white top-left, dark grey bottom-right), or, pressed, a
// one-pixel shadow along the top and left.
void LookButton(int32_t screen_id, const TOOLKIT_RECT& r, bool pressed, const TOOLKIT_RECT* clip);
// The face of a push button inside its outline and bevel (the caption and bitmap go here).
TOOLKIT_RECT LookButtonFace(const TOOLKIT_RECT& r);
// A sunken well (fields and lists): dark grey and black outer edges at the top-left, white
// and grey at the bottom-right, the inside filled with `paper` (-1: left as it is).
void LookSunken(int32_t screen_id, const TOOLKIT_RECT& r, int32_t paper, const TOOLKIT_RECT* clip);
// The rectangle inside a sunken well's two-pixel edge.
TOOLKIT_RECT LookSunkenInside(const TOOLKIT_RECT& r);
// The dotted focus frame.
void LookFocus(int32_t screen_id, const TOOLKIT_RECT& r, const TOOLKIT_RECT* clip);
// Text with its cell top at (x, y) on its paper (the display fills each glyph cell with the
// paper colour); `hot_keys` draws "~"/"&" marks as underlines.
void LookText(int32_t screen_id, int32_t x, int32_t y, const char* text, int32_t ink, int32_t paper,
              const TOOLKIT_RECT* clip, bool hot_keys);
// Width of a text in the look's font (hot-key marks not counted when `hot_keys`).
int32_t LookTextWidth(const char* text, bool hot_keys);
// Height of one line of text in the look's font.
int32_t LookLineHeight();
// Height of one character cell of the display (a field or a button is one cell high).
int32_t LookCellHeight();
// The rectangle r shrunk by n pixels on every side.
TOOLKIT_RECT LookInset(const TOOLKIT_RECT& r, int32_t n);
