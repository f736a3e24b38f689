// Golden pictures of the whole screen: the card's pixels and the palette the host shows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kits/gfx/gfx_bitmap.h"
#include "kits/host/host.h"
#include "support/golden.h"

// The screen's rows, then the host's 256 colours, hashed against the kept hash of `name`;
// the host's screenshot is the picture written on a mismatch or an update.
inline testing::AssertionResult MatchesGoldenScreen(const std::string& name, const GFX_BITMAP& screen) {
  uint64_t hash = GOLDEN_HASH_START;
  for (int y = 0; y < screen.height; ++y) hash = GoldenHash(hash, screen.rows[y], static_cast<size_t>(screen.width));
  uint8_t rgb[768];
  Host().GetPalette(0, 256, rgb);
  hash = GoldenHash(hash, rgb, sizeof rgb);
  return MatchesGolden(name, hash, [](const std::string& png) { return Host().SaveScreenshot(png.c_str()) == 0; });
}
