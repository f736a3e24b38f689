// The bottom raster's pieces that tests and the fuzz target reach on their own: the reading
// of one hot-spot raster file, and the raster built from another source of entries.
#pragma once

#include <cstdint>
#include <functional>

#include "lakeview/lake_database.h"
#include "lakeview/site_anchors.h"

class SCENE;

// The hot-spot raster files' signature, version and names ("O-SPOT01.TWH" .. "O-SPOT20.TWH").
constexpr int16_t HOT_SPOT_VERSION = 1;
constexpr int32_t HOT_SPOT_HEADER_SIZE = 15;
// Longest row a hot-spot file may declare.
constexpr int32_t HOT_SPOT_MAX_ROW = 65536;

// What receives the rows of a hot-spot file: `count` bytes for raster column `column` and
// row `row`.
using HOT_SPOT_ROW_SINK = std::function<void(int32_t column, int32_t row, const uint8_t* bytes, int32_t count)>;

// The entry name of hot-spot file `index` (0..19) into `name` (13 bytes).
void HotSpotEntryName(int32_t index, char name[13]);

// Hands the rows of hot-spot file `index` that fall inside the raster square `square`
// (least x, least z, greatest x, greatest z, far edges included) to `sink`. A file that is
// missing, or whose header is short or foreign, gives nothing; one that ends early gives the
// rows before its end. False when nothing of the file was used.
bool PaintHotSpotFile(LAKE_ENTRY_SOURCE& source, int32_t index, const HOT_SPOT_RECT& rect, const int32_t square[4],
                      const HOT_SPOT_ROW_SINK& sink);

// BuildBottomRaster with the hot-spot files from `source`.
void BuildBottomRasterFrom(SCENE& scene, LAKE_ENTRY_SOURCE& source);
