// The lake-view palette, one table by entry as the lake view and the map use them: which
// entries are fixed, which the program rewrites at run time, and the colours of those the
// site's pictures are drawn in. The map's entries are here; the lake view adds its ramps.
// Entries in the water mask (the lake view shows sprites only over them) are used for water
// and the distance fan alone.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/art/palette_ramps.h"

// How a row's colours change with the day's sky and wind: not at all (the map's), dimmed
// under cloud and rain (land and figures), or drawn from the sky (the sky, its clouds and
// far shore) and from sky and wind (the water's cycles).
enum class LAKE_TONE { FIXED, LAND, FIGURE, FOAM, SKY, CLOUD, FAR_SHORE, WATER_NEAR, WATER_FAR, RAIN };

// One row of the table: a run of entries, what they are for, and their colours on a sunny,
// calm day (one stop: one colour for the run; more: a ramp dark to light). No stops:
// written at run time.
struct LAKE_PALETTE_ROW {
  int32_t first, count;
  const char* use;
  std::vector<ART_COLOUR_STOP> stops;
  bool water_mask;  // the lake view counts these entries as water
  LAKE_TONE tone = LAKE_TONE::FIXED;
};

// The table, rows in entry order.
const std::vector<LAKE_PALETTE_ROW>& LakePaletteRows();
// The palette the table gives on a sunny, calm day (the fixed colours at both ends, unset
// entries black): ANGLER01's, the lake view's own.
ART_PALETTE BuildLakePalette();
// The lake-view palette under a sky (0 sunny, 1 cloudy, 2 rainy) and a wind class (0 calm,
// 1 breezy, 2 windy): the "CAST-xy" palettes.
ART_PALETTE BuildLakeViewPalette(int32_t sky, int32_t wind);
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

// The lake view's art entries (all outside the water mask but the water's).
constexpr ART_RAMP LAKE_FOREST_TILE{12, 5};    // forest floor and grass, dark to light
constexpr ART_RAMP LAKE_BAND_RAMP{17, 4};      // surface 1, far (17) to near (20)
constexpr ART_RAMP LAKE_BEACH_TILE{21, 4};     // wet sand, pebbles, sand, pale sand
constexpr int32_t LAKE_DULL_ROD = 25;          // the rod under a cloudy or rainy sky
constexpr int32_t LAKE_FOREST_EARTH = 26;      // earth and fallen needles
constexpr ART_RAMP LAKE_WOODS_RAMP{64, 4};     // surface 0, near (64) to far (67)
constexpr ART_RAMP LAKE_ROCK_RAMP{68, 4};      // surface 3, far (68) to near (71)
constexpr ART_RAMP LAKE_MARSH_RAMP{72, 4};     // surface 2, far (72) to near (75)
constexpr ART_RAMP LAKE_RAIN_CYCLE{76, 4};     // rain rings on the water
constexpr int32_t LAKE_LURE_ENTRY = 82;        // the rigged lure's colour (run time)
constexpr ART_RAMP LAKE_GRANITE_TILE{83, 5};   // granite, dark crack to light
constexpr ART_RAMP LAKE_REED_TILE{88, 6};      // marsh and reeds, dark to straw
constexpr int32_t LAKE_MUD = 94;               // the dark base below the reeds
constexpr int32_t LAKE_WET_ROCK = 95;          // the dark base below a bank
constexpr ART_RAMP LAKE_NEAR_WATER{96, 8};     // near water, one cycle
constexpr ART_RAMP LAKE_FAR_WATER{104, 8};     // far water, one cycle
constexpr ART_RAMP LAKE_SKY_RAMP{112, 16};     // zenith (112) to horizon (127)
constexpr int32_t LAKE_SOLID_SKY_ENTRY = 114;  // the sky with the land option off
constexpr ART_RAMP LAKE_CLOUD_RAMP{128, 8};    // cloud shadow to light
constexpr ART_RAMP LAKE_SHORE_RAMP{136, 8};    // the far tree-lined shore, dark to hazy
constexpr ART_RAMP LAKE_ALUMINIUM{144, 8};     // the boat's hull, dark to bright
constexpr ART_RAMP LAKE_HULL_PAINT{152, 4};    // its painted band
constexpr ART_RAMP LAKE_SEAT_WOOD{156, 4};     // the bench seats
constexpr ART_RAMP LAKE_MOTOR_GREY{160, 4};    // the outboard, black to grey
constexpr ART_RAMP LAKE_MOTOR_RED{164, 2};     // its cowl's stripe
constexpr ART_RAMP LAKE_CAP_RED{166, 2};       // the angler's cap
constexpr ART_RAMP LAKE_VEST{168, 4};          // the fishing vest, khaki
constexpr ART_RAMP LAKE_SHIRT{172, 3};         // the plaid shirt
constexpr ART_RAMP LAKE_SKIN{175, 4};          // hands and neck
constexpr ART_RAMP LAKE_TROUSERS{179, 3};      // trousers
constexpr int32_t LAKE_HAIR = 182;
constexpr int32_t LAKE_BOOTS = 183;
constexpr ART_RAMP LAKE_FOAM{184, 6};  // splash and foam, shadow to white

// The legend swatches and labels the map's toggles recolour (grey while a toggle is off).
constexpr int32_t LAKE_LEGEND_DEPTH[3] = {63, 62, 61};  // shallow to deep
constexpr int32_t LAKE_LEGEND_LAND = 54;
constexpr int32_t LAKE_LEGEND_MARKS[3] = {57, 56, 55};  // top, stem, foot
constexpr int32_t LAKE_LEGEND_WEEDS = 58;
constexpr int32_t LAKE_LEGEND_ROCKS = 59;
// The labels of toggles 1 to 5.
constexpr int32_t LAKE_LEGEND_LABEL[6] = {0, 31, 27, 30, 29, 28};
