// The kit's built-in strike font, drawn when a font image is refused or none is given.
#pragma once

#include "kits/gfx/gfx_text.h"

// The built-in font's tables: codes 32 to 255, 8 rows, bit 7 leftmost.
const GFX_STRIKE& GfxBuiltinStrike();
