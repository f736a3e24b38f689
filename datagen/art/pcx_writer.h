// The generator's PCX writer: version 5, one 8-bit plane, run-length coded, with the
// 256-colour palette at the end.
#pragma once

#include <cstdint>
#include <vector>

// A PCX file of `width` x `height` pixels (row by row) with xmin = ymin = 0 and the palette
// (768 bytes, or none when empty). Odd widths get one padding byte a line.
std::vector<uint8_t> EncodePcx(int width, int height, const std::vector<uint8_t>& pixels,
                               const std::vector<uint8_t>& palette_rgb);
