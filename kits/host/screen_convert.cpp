// Screen conversion through the palette table: one table read a pixel, row by row.
#include "kits/host/screen_convert.h"

#include <cstddef>

void HostBuildPaletteLookup(const uint8_t rgb[256 * 3], uint32_t lookup[256]) {
  for (int i = 0; i < 256; ++i) {
    // Red goes to bits 16-23, green to 8-15 and blue to 0-7, so the triple 255, 128, 0 becomes
    // 0xFFFF8000.
    lookup[i] = 0xFF000000u | static_cast<uint32_t>(rgb[i * 3]) << 16 | static_cast<uint32_t>(rgb[i * 3 + 1]) << 8 |
                rgb[i * 3 + 2];
  }
}

void HostConvertScreen(const uint8_t* pixels, int width, int height, int pitch, const uint32_t lookup[256],
                       void* target, int target_pitch) {
  for (int y = 0; y < height; ++y) {
    const uint8_t* source = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
    // Both pitches count bytes, so the row is found on a byte pointer before the cast; a target
    // may pad its rows beyond width * 4.
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target) +
                                                static_cast<size_t>(y) * static_cast<size_t>(target_pitch));
    for (int x = 0; x < width; ++x) row[x] = lookup[source[x]];
  }
}
