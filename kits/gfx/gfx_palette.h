// The graphics kit's palette registers: 16-bit components with the colour in the high byte,
// kept by the host as 8-bit triples.
#pragma once

#include <cstdint>

// Writes registers [first, first + count) from red, green, blue 16-bit components.
void GfxWritePalette(int32_t first, int32_t count, const uint16_t* components);
// Reads registers [first, first + count) as 16-bit components (colour in the high byte).
void GfxReadPalette(int32_t first, int32_t count, uint16_t* components);
