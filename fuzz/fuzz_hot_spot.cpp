// Fuzz target of the hot-spot reader: any bytes as "O-SPOT01.TWH" (the first byte picks where
// the raster's square lies against the rectangle), its rows handed to a bounded raster as
// the bottom raster receives them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "lakeview/bottom_raster.h"
#include "lakeview/camera.h"
#include "lakeview/site_anchors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > (1u << 22)) return 0;
  const HOT_SPOT_RECT& rect = g_hot_spot_rects[0];
  // A square inside the rectangle, across each of its corners, or off it.
  const int32_t offsets[8][2] = {{300, 300}, {0, 0},      {840, 0},   {0, 690},
                                 {840, 690}, {-150, 400}, {400, 800}, {5000, 5000}};
  const int32_t* o = offsets[data[0] % 8];
  const int32_t square[4] = {rect.x0 + o[0] - 100, rect.z0 + o[1] - 100, rect.x0 + o[0] + 100, rect.z0 + o[1] + 100};
  MEMORY_ENTRY_SOURCE source;
  source.Set("O-SPOT01.TWH", data + 1, static_cast<int32_t>(size - 1));
  std::vector<uint8_t> raster(static_cast<size_t>(RASTER_SIDE) * RASTER_SIDE);
  PaintHotSpotFile(source, 0, rect, square, [&](int32_t column, int32_t row, const uint8_t* bytes, int32_t count) {
    if (column < 0 || row < 0 || row >= RASTER_SIDE || count < 0 || column + count > RASTER_SIDE) __builtin_trap();
    for (int32_t k = 0; k < count; ++k) raster[static_cast<size_t>(row) * RASTER_SIDE + column + k] = bytes[k];
  });
  return 0;
}
