// The kit's built-in strike font, drawn when a font image is refused or none is given.
#pragma once

#include "kits/gfx/gfx_text.h"

// A strike font as rendered and stored in code: codes 32 to 255, strip bits with bit 7
// leftmost, written as hex text.
struct GFX_STRIKE_TABLES {
  int height, baseline, strip_width, bytes_per_row;
  unsigned char advances[224];    // 255: no glyph
  signed char lefts[224];         // -1 with advance 255: no glyph
  unsigned short locations[225];  // strip x of each glyph and the end of the last
  const char* hex;                // the strip, two hex digits a byte
};

// The strike record of stored tables, with `fixed_advance` for the fixed-width style.
GFX_STRIKE GfxStrikeFromTables(const GFX_STRIKE_TABLES& tables, int32_t fixed_advance);

// The built-in font's tables: codes 32 to 255, 8 rows, bit 7 leftmost.
const GFX_STRIKE& GfxBuiltinStrike();
