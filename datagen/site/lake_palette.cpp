// The lake-view palette's table.
#include "datagen/site/lake_palette.h"

#include <algorithm>
#include <cmath>

#include "datagen/art/repeatable_math.h"

namespace {

// A list holding just this stop marks a row of one flat colour, which the palette builder tells
// from a ramp by the number of stops.
ART_COLOUR_STOP Solid(int32_t r, int32_t g, int32_t b) { return ART_COLOUR_STOP{0.0, r, g, b}; }

using TONE = LAKE_TONE;

}  // namespace

// The table is built on the first call and shared afterwards, so the reference stays valid. Both
// passes of the palette builder and the water mask read it, so a changed range or flag reaches all
// of them.
const std::vector<LAKE_PALETTE_ROW>& LakePaletteRows() {
  // Each row gives its first entry, the number of entries, a note, the colour stops, the
  // water-mask flag and, for some, the tone that picks its treatment under each sky. Rows with the
  // same entry are possible: 60 lies inside the legend's 54 to 63, which works because the legend
  // row has no stops. Rows with a tone must not overlap, or a shared entry would be treated twice.
  static const std::vector<LAKE_PALETTE_ROW> rows = {
      {0, 1, "black; transparent in sprites (fixed)", {}, false},
      {9, 1, "fan ticks (fixed 164, 202, 241)", {}, true},
      {10, 1, "map boat-marker fill", {Solid(232, 96, 32)}, false},
      {11, 1, "the overview's river", {Solid(96, 150, 206)}, false},
      {12,
       5,
       "forest-floor tile: moss to grass",
       {{0.0, 30, 52, 26}, {0.5, 64, 98, 40}, {1.0, 124, 146, 70}},
       false,
       TONE::LAND},
      {17,
       4,
       "surface 1, the waterline band: far (17) to near (20)",
       {{0.0, 142, 146, 132}, {0.4, 160, 156, 128}, {0.7, 178, 166, 126}, {1.0, 196, 178, 132}},
       false,
       TONE::LAND},
      {21,
       4,
       "beach tile: wet sand, pebbles, sand, pale sand",
       {{0.0, 112, 98, 74}, {0.33, 138, 132, 120}, {0.67, 184, 164, 120}, {1.0, 216, 200, 160}},
       false,
       TONE::LAND},
      {25, 1, "the rod under a cloudy or rainy sky", {Solid(84, 80, 74)}, false},
      {26, 1, "forest tile: earth and fallen needles", {Solid(104, 78, 48)}, false, TONE::LAND},
      {27, 5, "legend labels of toggles 2, 5, 4, 3, 1 (run time: black or grey)", {Solid(0, 0, 0)}, false},
      {32, 8, "chart land, dark to light", {{0.0, 138, 112, 70}, {0.55, 206, 184, 132}, {1.0, 246, 236, 204}}, false},
      {40, 1, "overview shoreline", {Solid(74, 60, 44)}, false},
      {41, 1, "chart lettering and compass", {Solid(22, 34, 74)}, false},
      {42, 1, "area-name plate", {Solid(244, 236, 206)}, false},
      {43, 1, "recessed wells of the control strip", {Solid(150, 150, 156)}, false},
      {44, 1, "map zone 3: the flats", {Solid(178, 216, 238)}, false},
      {45, 1, "map zone 2 (15.5 ft); solid water; lake-view water", {Solid(58, 122, 194)}, true},
      {46, 1, "map zone 1 (9 ft)", {Solid(116, 176, 226)}, false},
      {47, 1, "map background (land); distance fan", {Solid(226, 210, 162)}, true},
      {48, 4, "wooded shores and islands, dark to light", {{0.0, 92, 112, 64}, {1.0, 168, 180, 118}}, false},
      {52, 1, "marsh stipple", {Solid(120, 132, 78)}, false},
      {53, 1, "reed beds on the overview", {Solid(96, 150, 88)}, false},
      {54, 10, "legend swatches (run time: their colours or grey)", {}, false},
      {60, 1, "compass needle", {Solid(196, 44, 32)}, false},
      {64,
       4,
       "surface 0, woods: near (64) to far (67)",
       {{0.0, 62, 96, 40}, {0.33, 64, 92, 52}, {0.67, 72, 92, 72}, {1.0, 88, 104, 98}},
       false,
       TONE::LAND},
      {68,
       4,
       "surface 3, rock: far (68) to near (71)",
       {{0.0, 136, 144, 152}, {1.0, 152, 148, 140}},
       false,
       TONE::LAND},
      {72,
       4,
       "surface 2, marsh: far (72) to near (75)",
       {{0.0, 112, 124, 110}, {1.0, 120, 134, 58}},
       false,
       TONE::LAND},
      {76,
       4,
       "rain rings on the water (cycled by the clock on rainy days)",
       {{0.0, 96, 108, 116}, {1.0, 168, 176, 180}},
       true,
       TONE::RAIN},
      {80, 3, "the fish's silhouette, the line, the lure (run time)", {}, false},
      {83,
       5,
       "granite tile: crack to light",
       {{0.0, 68, 66, 64}, {0.6, 148, 144, 136}, {1.0, 200, 196, 186}},
       false,
       TONE::LAND},
      {88,
       6,
       "marsh and reed tile: dark to straw",
       {{0.0, 42, 58, 24}, {0.5, 96, 116, 44}, {1.0, 182, 168, 98}},
       false,
       TONE::LAND},
      {94, 1, "mud below the reeds", {Solid(52, 44, 32)}, false, TONE::LAND},
      {95, 1, "wet rock below a bank", {Solid(38, 40, 42)}, false, TONE::LAND},
      {96, 8, "near water, one cycle (rotated by the clock)", {Solid(40, 92, 150)}, true, TONE::WATER_NEAR},
      {104, 8, "far water, one cycle (rotated by the clock)", {Solid(96, 140, 180)}, true, TONE::WATER_FAR},
      {112,
       16,
       "sky: zenith (112) to horizon (127); 114 the sky with the land option off",
       {{0.0, 64, 112, 196}, {0.55, 122, 166, 222}, {1.0, 202, 220, 234}},
       false,
       TONE::SKY},
      {128, 8, "clouds: shadow to light", {{0.0, 170, 182, 202}, {1.0, 255, 255, 255}}, false, TONE::CLOUD},
      {136,
       8,
       "the far tree-lined shore in the sky: dark to hazy",
       {{0.0, 32, 54, 42}, {1.0, 122, 152, 164}},
       false,
       TONE::FAR_SHORE},
      {144,
       8,
       "the boat's aluminium: dark to bright",
       {{0.0, 58, 62, 68}, {0.6, 150, 156, 162}, {1.0, 226, 230, 232}},
       false,
       TONE::FIGURE},
      {152, 4, "the boat's painted band", {{0.0, 30, 58, 40}, {1.0, 70, 118, 82}}, false, TONE::FIGURE},
      {156, 4, "the bench seats' wood", {{0.0, 92, 60, 32}, {1.0, 178, 132, 82}}, false, TONE::FIGURE},
      {160, 4, "the outboard: black to grey", {{0.0, 20, 20, 22}, {1.0, 104, 106, 110}}, false, TONE::FIGURE},
      {164, 2, "the outboard's red stripe", {{0.0, 132, 26, 22}, {1.0, 200, 48, 36}}, false, TONE::FIGURE},
      {166, 2, "the angler's cap", {{0.0, 150, 30, 26}, {1.0, 214, 58, 42}}, false, TONE::FIGURE},
      {168, 4, "the fishing vest: khaki", {{0.0, 70, 66, 40}, {1.0, 170, 160, 110}}, false, TONE::FIGURE},
      {172, 3, "the plaid shirt", {{0.0, 40, 48, 96}, {1.0, 110, 40, 40}}, false, TONE::FIGURE},
      {175, 4, "skin", {{0.0, 132, 84, 60}, {1.0, 226, 178, 140}}, false, TONE::FIGURE},
      {179, 3, "trousers", {{0.0, 40, 42, 50}, {1.0, 92, 90, 96}}, false, TONE::FIGURE},
      {182, 1, "hair", {Solid(58, 40, 26)}, false, TONE::FIGURE},
      {183, 1, "boots", {Solid(34, 28, 24)}, false, TONE::FIGURE},
      {184, 6, "splash and foam: shadow to white", {{0.0, 150, 170, 186}, {1.0, 255, 255, 255}}, false, TONE::FOAM},
      {192, 10, "reel indicator (run time)", {}, false},
      {202, 1, "blinking light (run time)", {}, false},
      {203, 37, "dialog pictures (run time); never in lake or map art", {}, false},
      {243, 1, "map channels and structure areas", {Solid(132, 186, 226)}, false},
      {244, 1, "the console's depth bar: the bottom's brown", {Solid(120, 88, 52)}, false},
      {246, 10, "fixed colours", {}, false},
  };
  return rows;
}

namespace {

// Channels run from 0 to 255 but are kept as fractions, so a chain of mixing and scaling is
// rounded only once, when the colour is stored.
struct RGB {
  double r, g, b;
};

RGB At(const ART_PALETTE& palette, int32_t entry) {
  // The palette's bytes lie three to an entry, red first, so entry 10 starts at byte 30.
  const std::vector<uint8_t>& rgb = palette.Rgb();
  return RGB{static_cast<double>(rgb[3 * entry]), static_cast<double>(rgb[3 * entry + 1]),
             static_cast<double>(rgb[3 * entry + 2])};
}

void Put(ART_PALETTE& palette, int32_t entry, RGB c) {
  // Rounds to the nearest whole number, halves upward, and holds the result within 0 to 255, since
  // cooling or a bright wave can scale a channel past the end.
  const auto byte = [](double v) { return static_cast<int32_t>(std::clamp(std::floor(v + 0.5), 0.0, 255.0)); };
  palette.SetBlend(entry, {Solid(byte(c.r), byte(c.g), byte(c.b))}, 0.0);
}

// A colour under a duller light: greyed by `grey` toward its own brightness, scaled by
// `light`, and cooled a little with the grey.
RGB Dulled(RGB c, double grey, double light) {
  // The brightness weights add up to 1, so a pure grey is its own brightness and greying leaves it
  // as it is.
  const double y = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
  // Under the cloudy sky (grey 0.3, light 0.88) the earth colour 104, 78, 48 has brightness 82.5
  // and comes out as 84, 70, 53: nearer to grey, darker, with red lowered and blue raised a
  // little. Grey 0 with light 1 returns the colour unchanged, which is what the sunny look relies
  // on.
  const auto one = [&](double v, double cool) { return (v + (y - v) * grey) * light * cool; };
  return RGB{one(c.r, 1.0 - 0.08 * grey), one(c.g, 1.0), one(c.b, 1.0 + 0.1 * grey)};
}

// A share of 0 gives `a` and 1 gives `b`; the share is not clamped.
RGB Mix(RGB a, RGB b, double t) { return RGB{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Per sky (sunny, cloudy, rainy): the sky ramp's stops, the clouds', the far shore's, the
// water's base colour, and how the land and the figures dim.
struct SKY_LOOK {
  std::vector<ART_COLOUR_STOP> sky, clouds, shore;
  RGB water;
  // A grey of 0 keeps the full colour and a light of 1 the full brightness. In both duller skies
  // the figures lose less than the land, so they stand out from it.
  double land_grey, land_light, figure_grey, figure_light;
};

// The sunny look repeats the stops that the table gives for the sky, the clouds and the far shore.
// The looks overwrite those rows, so a new sunny colour for them must be entered here to show.
const SKY_LOOK& SkyLook(int32_t sky) {
  static const SKY_LOOK looks[3] = {
      {{{0.0, 64, 112, 196}, {0.55, 122, 166, 222}, {1.0, 202, 220, 234}},
       {{0.0, 170, 182, 202}, {1.0, 255, 255, 255}},
       {{0.0, 32, 54, 42}, {1.0, 122, 152, 164}},
       {40, 92, 150},
       0.0,
       1.0,
       0.0,
       1.0},
      {{{0.0, 112, 120, 134}, {0.6, 158, 164, 174}, {1.0, 200, 204, 210}},
       {{0.0, 112, 118, 130}, {1.0, 222, 224, 228}},
       {{0.0, 52, 64, 62}, {1.0, 146, 156, 162}},
       {70, 96, 120},
       0.3,
       0.88,
       0.12,
       0.92},
      {{{0.0, 62, 68, 78}, {0.6, 104, 110, 118}, {1.0, 146, 150, 156}},
       {{0.0, 54, 58, 66}, {1.0, 156, 160, 166}},
       {{0.0, 40, 48, 50}, {1.0, 116, 124, 128}},
       {54, 72, 84},
       0.45,
       0.72,
       0.22,
       0.8},
  };
  // A number outside the three skies takes the nearest one: below 0 is sunny, above 2 is rainy.
  return looks[std::clamp(sky, 0, 2)];
}

// One water cycle of 8 entries: the base brightened and darkened around the cycle, harder
// with more wind; in a wind the brightest entry breaks toward white.
void WaterCycle(ART_PALETTE& palette, int32_t first, RGB base, double swing, double crest) {
  for (int32_t k = 0; k < 8; ++k) {
    // The wave is 1 at the first entry, 0 at the third, -1 at the fifth and back to 0 at the
    // seventh. It closes on itself, so rotating the eight entries shows no seam.
    const double wave = ArtCos(2.0 * ART_PI * k / 8.0);
    // One factor for all three channels keeps the hue. With a swing of 0.1 a green of 92 runs
    // between 101 and 83.
    RGB c{base.r * (1.0 + swing * wave), base.g * (1.0 + swing * wave), base.b * (1.0 + swing * wave)};
    // Only the brightest entry gets the crest. In the strongest wind under a sunny sky its red
    // goes from 54.4 to 163, six tenths of the way to 236; a crest of 0 changes nothing.
    if (k == 0) c = Mix(c, RGB{236, 244, 250}, crest);
    Put(palette, first + k, c);
  }
}

}  // namespace

// Sky 0 and wind 0 are the sunny, calm view, in which the land and the figures keep the table's
// colours.
ART_PALETTE BuildLakePalette() { return BuildLakeViewPalette(0, 0); }

// The order matters. The first pass stores the table's colours, the second reads some of them back
// to dim them and replaces others, and the fixed colours come last.
ART_PALETTE BuildLakeViewPalette(int32_t sky, int32_t wind) {
  ART_PALETTE palette;
  for (const LAKE_PALETTE_ROW& row : LakePaletteRows()) {
    // Rows without stops get nothing in this pass; their notes mark them as fixed or set at run
    // time, and the legend's swatches are filled in just below.
    if (row.stops.empty()) continue;
    if (row.stops.size() == 1) {
      // A single stop gives every entry of the row the same colour, as with the five black legend
      // labels 27 to 31.
      for (int32_t i = 0; i < row.count; ++i) palette.SetBlend(row.first + i, row.stops, 0.0);
    } else {
      palette.FillRamp(ART_RAMP{row.first, row.count}, row.stops);
    }
  }
  // The legend's colours as a toggle shows them when on, so the picture looks right as it is.
  const struct {
    int32_t entry, r, g, b;
  } legend[] = {{63, 0, 115, 212}, {62, 0, 97, 179},  {61, 0, 79, 148},    {54, 191, 191, 191}, {59, 163, 163, 163},
                {58, 0, 128, 0},   {57, 255, 255, 0}, {56, 163, 201, 240}, {55, 0, 51, 107}};
  // Entry 60 is missing from this list on purpose of its range: it is the compass needle, coloured
  // by its own row above.
  for (const auto& l : legend) palette.SetBlend(l.entry, {Solid(l.r, l.g, l.b)}, 0.0);

  // The day's light: the sky's ramps replaced, the land and figures dimmed, the water's
  // cycles from the sky's water colour and the wind.
  const SKY_LOOK& look = SkyLook(sky);
  // Wind has three steps: 0 or less, exactly 1, and 2 or more. Swing and crest grow together, and
  // calm water has no crest.
  const double swing = wind <= 0 ? 0.1 : wind == 1 ? 0.22 : 0.36;
  const double crest = wind <= 0 ? 0.0 : wind == 1 ? 0.25 : 0.6;
  // The last sky stop is the colour at the horizon; the far water is mixed from it, so it changes
  // with the sky as well.
  const RGB horizon = RGB{static_cast<double>(look.sky.back().red), static_cast<double>(look.sky.back().green),
                          static_cast<double>(look.sky.back().blue)};
  // The second pass runs over the same rows and goes by their tone alone, so rows with stops and
  // rows without are handled alike.
  for (const LAKE_PALETTE_ROW& row : LakePaletteRows()) {
    const ART_RAMP ramp{row.first, row.count};
    switch (row.tone) {
      case TONE::LAND:
      case TONE::FIGURE:
      case TONE::FOAM:
      case TONE::RAIN: {
        // The rain rings dim with the land, although they lie on the water.
        const bool land = row.tone == TONE::LAND || row.tone == TONE::RAIN;
        // Foam is greyed twice as much as the figures, 0.24 when cloudy and 0.44 when rainy, but
        // shares their light.
        const double grey = row.tone == TONE::FOAM ? look.figure_grey * 2.0 : land ? look.land_grey : look.figure_grey;
        const double light = land ? look.land_light : look.figure_light;
        // Each entry is dulled from the colour the first pass stored, so running this twice on one
        // palette would darken it twice.
        for (int32_t i = 0; i < row.count; ++i)
          Put(palette, row.first + i, Dulled(At(palette, row.first + i), grey, light));
        break;
      }
      // The sky, cloud and shore ramps are replaced whole rather than dimmed, so nothing of the
      // first pass remains in them.
      case TONE::SKY: palette.FillRamp(ramp, look.sky); break;
      case TONE::CLOUD: palette.FillRamp(ramp, look.clouds); break;
      case TONE::FAR_SHORE: palette.FillRamp(ramp, look.shore); break;
      case TONE::WATER_NEAR: WaterCycle(palette, row.first, look.water, swing, crest); break;
      case TONE::WATER_FAR:
        // Far water takes 45 percent of the horizon's colour and has a flatter wave: half the
        // swing and 0.4 of the crest. In the sunny view its base red is 40 + 162 x 0.45, about
        // 113.
        WaterCycle(palette, row.first, Mix(look.water, horizon, 0.45), swing * 0.5, crest * 0.4);
        break;
      // These rows keep what the first pass gave them under every sky and wind.
      case TONE::FIXED: break;
    }
  }
  // Comes after both passes so that no row or tone can overwrite the colours it sets.
  palette.SetFixedColours();
  return palette;
}

bool IsWaterMaskEntry(int32_t entry) {
  // 76..79 and 96..111 are the lake view's water cycles, set with its ramps.
  if ((entry >= 76 && entry <= 79) || (entry >= 96 && entry <= 111)) return true;
  // The rows flagged here cover the cycles above once more and add just 9, 45 and 47.
  const auto& rows = LakePaletteRows();
  return std::any_of(rows.begin(), rows.end(), [entry](const LAKE_PALETTE_ROW& row) {
    // The end is exclusive: the row of 8 from 104 covers 104 to 111, not 112. An entry that no
    // flagged row covers, a negative one included, gives false.
    return row.water_mask && entry >= row.first && entry < row.first + row.count;
  });
}
