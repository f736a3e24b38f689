// The graphics kit's ports: the drawing state of one target (bitmap, rectangles, pen, fill,
// raster mode, font) and the fifteen 8 x 8 pattern slots every port draws with.
#pragma once

#include <cstdint>

#include "kits/gfx/gfx_bitmap.h"

struct GFX_FONT;

// Raster modes: how a source or pen colour s meets the destination pixel d.
enum : int32_t {
  GFX_RASTER_REPLACE = 0,       // s
  GFX_RASTER_OR = 1,            // d | s
  GFX_RASTER_XOR = 2,           // d ^ s
  GFX_RASTER_AND = 7,           // d & s
  GFX_RASTER_OR_NOT_DST = 9,    // s | ~d
  GFX_RASTER_AND_NOT_DST = 11,  // s & ~d
  GFX_RASTER_TRANSPARENT = 16,  // only the set bits of a glyph or pattern are written, as s
};

// Pattern slots; 0 to 7 are the kit's own.
constexpr int32_t GFX_PATTERN_SLOTS = 15;
constexpr int32_t GFX_PATTERN_FIRST_FREE = 8;
constexpr int32_t GFX_PATTERN_HOLLOW = 0;
constexpr int32_t GFX_PATTERN_SOLID = 1;
constexpr int32_t GFX_PATTERN_HALFTONE = 3;

// Text alignment and style values.
constexpr int32_t GFX_ALIGN_LEFT = 0;
constexpr int32_t GFX_ALIGN_TOP = 0;
constexpr int32_t GFX_ALIGN_BASELINE = 1;
constexpr int32_t GFX_TEXT_FIXED = 0;
constexpr int32_t GFX_TEXT_PROPORTIONAL = 1;

// The drawing state of one target.
struct GFX_PORT {
  GFX_BITMAP* bitmap;  // target bitmap
  GFX_RECT port_rect;  // the drawable part of the bitmap
  GFX_RECT clip;       // drawing is limited to clip and port rectangle
  int32_t pen_colour;
  int32_t back_colour;  // colour of pattern holes and glyph cells in mode 0
  int32_t pen_width, pen_height;
  int32_t pen_pattern;              // slot used by lines and frames
  int32_t fill_pattern;             // slot used by fills
  int32_t pattern_x, pattern_y;     // pattern origin
  int32_t raster;                   // GFX_RASTER_ mode
  const GFX_FONT* font;             // null: the built-in font
  int32_t text_width, text_height;  // text size (strike fonts ignore it)
  int32_t text_style;               // GFX_TEXT_ style
  int32_t text_align_x, text_align_y;
  int32_t pen_x, pen_y;  // pen position after the last line or text
};

// Starts a port on a bitmap: the whole bitmap as port rectangle and clip, pen colour 255,
// back colour 0, 1 x 1 solid pen and fill, mode 0, built-in font, top-left text alignment.
void GfxPortInit(GFX_PORT* port, GFX_BITMAP* bitmap);

// Makes a port current (null is refused); the kit's default port is current after start.
void GfxSetPort(GFX_PORT* port);
// The current port.
GFX_PORT* GfxGetPort();
// The default port on the screen bitmap (valid after GfxStart).
GFX_PORT* GfxDefaultPort();
// Rebuilds the default port on the screen bitmap (GfxStart calls this).
void GfxResetDefaultPort();

// Size of the current port's rectangle (from its top-left corner).
void GfxPortSize(int32_t width, int32_t height);
// Clip rectangle of the current port.
void GfxClipRect(const GFX_RECT& clip);
// Pen colour of the current port.
void GfxPenColour(int32_t colour);
// Back colour of the current port.
void GfxBackColour(int32_t colour);
// Pen of width x height pixels (at least 1 x 1).
void GfxPenSize(int32_t width, int32_t height);
// Pattern slot of lines and frames.
void GfxPenPattern(int32_t slot);
// Pattern slot of fills.
void GfxFillPattern(int32_t slot);
// Pixel that the patterns' top-left corner is aligned to.
void GfxPatternOrigin(int32_t x, int32_t y);
// Raster mode (GFX_RASTER_) of the current port.
void GfxRasterMode(int32_t mode);
// Pen back to 1 x 1, solid, mode 0.
void GfxPenNormal();

// Defines pattern slot 8 to 14 from 8 row bytes (bit 7 = leftmost pixel); 0, or -1 for the
// kit's slots 0 to 7 and bad numbers.
int GfxDefinePattern(int32_t slot, const uint8_t rows[8]);
// The 8 row bytes of a slot (slot 1 for a bad number).
const uint8_t* GfxPatternRows(int32_t slot);

// One raster operation on a pixel.
inline uint8_t GfxApplyRaster(int32_t mode, uint8_t d, uint8_t s) {
  switch (mode) {
    case GFX_RASTER_OR: return static_cast<uint8_t>(d | s);
    case GFX_RASTER_XOR: return static_cast<uint8_t>(d ^ s);
    case GFX_RASTER_AND: return static_cast<uint8_t>(d & s);
    case GFX_RASTER_OR_NOT_DST: return static_cast<uint8_t>(s | ~d);
    case GFX_RASTER_AND_NOT_DST: return static_cast<uint8_t>(s & ~d);
    default: return s;
  }
}

// The rectangle drawing may touch: clip, port rectangle and bitmap bounds together.
GFX_RECT GfxDrawableRect(const GFX_PORT& port);

// Paints one horizontal span [x0, x1) of row y in a pattern (pen colour on set bits, back
// colour on holes unless transparent), already limited to the drawable rectangle.
void GfxPaintSpan(GFX_PORT& port, int32_t slot, int32_t y, int32_t x0, int32_t x1);
