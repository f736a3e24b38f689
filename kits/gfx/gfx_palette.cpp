// Palette registers over the host palette; out-of-range registers are dropped so a caller's
// range can never reach past the 256 entries.
#include "kits/gfx/gfx_palette.h"

#include <algorithm>

#include "kits/host/host.h"

// Moves a clipped run of colour registers between the caller's 16-bit components and the host's
// 8-bit triples. Both directions clamp the range first, yet index the caller's array from the
// unclamped first, so each register keeps its place there.
void GfxWritePalette(int32_t first, int32_t count, const uint16_t* components) {
  // With first -2 and count 5, registers 0 to 2 are written from components[6] on.
  const int32_t begin = std::max(first, 0), end = std::min(first + count, 256);
  if (components == nullptr || end <= begin) return;
  uint8_t rgb[256 * 3];
  for (int32_t i = begin; i < end; ++i)
    for (int c = 0; c < 3; ++c) rgb[(i - begin) * 3 + c] = static_cast<uint8_t>(components[(i - first) * 3 + c] >> 8);
  Host().SetPalette(begin, end - begin, rgb);
  Host().MarkScreenChanged();
}

void GfxReadPalette(int32_t first, int32_t count, uint16_t* components) {
  const int32_t begin = std::max(first, 0), end = std::min(first + count, 256);
  if (components == nullptr || end <= begin) return;
  uint8_t rgb[256 * 3];
  Host().GetPalette(begin, end - begin, rgb);
  for (int32_t i = begin; i < end; ++i)
    for (int c = 0; c < 3; ++c) components[(i - first) * 3 + c] = static_cast<uint16_t>(rgb[(i - begin) * 3 + c] << 8);
}
