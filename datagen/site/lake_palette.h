// The lake-view palette, one table by entry as the lake view and the map use them: which
// entries are fixed, which the program rewrites at run time, and the colours of those the
// site's pictures are drawn in. The map's entries are here; the lake view adds its ramps.
// Entries in the water mask (the lake view shows sprites only over them) are used for water
// and the distance fan alone.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/art/palette_ramps.h"

// One row of the table: a run of entries, what they are for, and their colours (one stop:
// one colour for the run; more: a ramp dark to light). No stops: written at run time.
struct LAKE_PALETTE_ROW {
  int32_t first, count;
  const char* use;
  std::vector<ART_COLOUR_STOP> stops;
  bool water_mask;  // the lake view counts these entries as water
};

// The table, rows in entry order.
const std::vector<LAKE_PALETTE_ROW>& LakePaletteRows();
// The palette the table gives (the fixed colours at both ends, unset entries black).
ART_PALETTE BuildLakePalette();
// True when the lake view counts `entry` as water.
bool IsWaterMaskEntry(int32_t entry);

// The map art's entries and ramps.
constexpr int32_t LAKE_BOAT_MARKER = 10;
constexpr int32_t LAKE_RIVER_INK = 11;      // the overview's river
constexpr ART_RAMP LAKE_LAND_RAMP{32, 8};   // chart land, shaded by the hills
constexpr int32_t LAKE_SHORE_INK = 40;      // the overview's shoreline
constexpr int32_t LAKE_CHART_INK = 41;      // lettering and the compass
constexpr int32_t LAKE_PLATE_PAPER = 42;    // the area-name plate
constexpr int32_t LAKE_PANEL_SHADE = 43;    // the strip's recessed wells
constexpr int32_t LAKE_FLATS_BLUE = 44;     // map zone 3: the flats
constexpr int32_t LAKE_DEEP_BLUE = 45;      // map zone 2 (15.5 ft); solid water
constexpr int32_t LAKE_MID_BLUE = 46;       // map zone 1 (9 ft)
constexpr int32_t LAKE_MAP_LAND = 47;       // the large panel's background: land; the fan
constexpr ART_RAMP LAKE_WOOD_RAMP{48, 4};   // wooded islands and shores on the overview
constexpr int32_t LAKE_MARSH_TINT = 52;     // marsh stipple
constexpr int32_t LAKE_REED_TINT = 53;      // reed beds on the overview
constexpr int32_t LAKE_COMPASS_RED = 60;    // the compass needle's north half
constexpr int32_t LAKE_CHANNEL_FILL = 243;  // the map's channels (and structure areas)

// The legend swatches and labels the map's toggles recolour (grey while a toggle is off).
constexpr int32_t LAKE_LEGEND_DEPTH[3] = {63, 62, 61};  // shallow to deep
constexpr int32_t LAKE_LEGEND_LAND = 54;
constexpr int32_t LAKE_LEGEND_MARKS[3] = {57, 56, 55};  // top, stem, foot
constexpr int32_t LAKE_LEGEND_WEEDS = 58;
constexpr int32_t LAKE_LEGEND_ROCKS = 59;
// The labels of toggles 1 to 5.
constexpr int32_t LAKE_LEGEND_LABEL[6] = {0, 31, 27, 30, 29, 28};
