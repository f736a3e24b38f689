// The graphics kit's text: strike fonts read from their file image (the kit never writes
// into it), the built-in font used when an image is refused, and drawing and measuring.
#pragma once

#include <cstdint>
#include <vector>

// Most characters one text operation draws or measures.
constexpr int32_t GFX_TEXT_MAX_CHARS = 127;
// Header fields of a strike font image.
constexpr int32_t GFX_FONT_SIGNATURE_AT = 50;
constexpr int32_t GFX_FONT_HEADER_SIZE = 138;
constexpr int32_t GFX_FONT_STRIP_HEADER_SIZE = 256;
constexpr int32_t GFX_FONT_MAX_HEIGHT = 64;

// A font as the kit draws it: the image it reads and the checked layout of that image.
struct GFX_FONT {
  const uint8_t* image;   // the file image (not owned, never written)
  int32_t size;           // bytes of the image
  int32_t first, last;    // character codes held
  int32_t default_char;   // drawn for codes without a glyph
  int32_t fixed_advance;  // advance with the fixed style
  int32_t height;         // rows of every glyph
  int32_t baseline;       // rows from the cell top to the baseline
  int32_t locations;      // offset of the glyph-location table
  int32_t info;           // offset of the character-info table
  int32_t bits;           // offset of the strip bits
  int32_t bytes_per_row;  // of the strip
  int32_t strip_width;    // pixels of the strip
  int32_t builtin;        // 1 for the kit's own font
};

// One strike font given as tables (the kit's built-in font and the data generator's).
struct GFX_STRIKE {
  int32_t first, last, default_char, fixed_advance, height, baseline, strip_width, bytes_per_row;
  std::vector<uint8_t> advances;    // per code first..last; 0xFF with left 0xFF: no glyph
  std::vector<uint8_t> lefts;       // int8 left offsets
  std::vector<uint16_t> locations;  // last - first + 2 entries
  std::vector<uint8_t> bits;        // height rows of bytes_per_row, bit 7 leftmost
};

// Builds the file image of a strike font (the .TWF layout).
std::vector<uint8_t> GfxBuildFontImage(const GFX_STRIKE& strike);

// Reads a font image: 0 when accepted; -1 when refused (signature, format byte, flags or an
// offset or table outside the image), and then `font` is the built-in font.
int GfxInstallFont(const uint8_t* image, int32_t size, GFX_FONT* font);

// The kit's own font (8 rows, Latin-1 with a degree sign at 0xAE).
const GFX_FONT* GfxBuiltinFont();

// Font of the current port (null: the built-in font); the font must outlive its use.
void GfxSetFont(const GFX_FONT* font);
// Text size of the current port (strike fonts draw at their own size).
void GfxTextSize(int32_t width, int32_t height);
// Proportional or fixed advances (GFX_TEXT_).
void GfxTextStyle(int32_t style);
// Text alignment (GFX_ALIGN_); vertical top or baseline.
void GfxTextAlign(int32_t horizontal, int32_t vertical);

// Draws up to 127 characters (count -1: up to the terminating zero) with the cell top at
// (x, y) for top alignment, in pen colour; raster mode 0 fills each cell with the back
// colour first, mode 16 writes only the glyph pixels. The pen ends after the text.
void GfxDrawText(int32_t x, int32_t y, const char* text, int32_t count);
// Width in pixels of up to 127 characters of the text in the current port's font.
int32_t GfxTextWidth(const char* text, int32_t count);
// Advance of one character code in the current port's font.
int32_t GfxCharWidth(uint8_t code);
// Rows of the current port's font.
int32_t GfxFontHeight();
