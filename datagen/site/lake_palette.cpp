// The lake-view palette's table.
#include "datagen/site/lake_palette.h"

#include <algorithm>

namespace {

ART_COLOUR_STOP Solid(int32_t r, int32_t g, int32_t b) { return ART_COLOUR_STOP{0.0, r, g, b}; }

}  // namespace

const std::vector<LAKE_PALETTE_ROW>& LakePaletteRows() {
  static const std::vector<LAKE_PALETTE_ROW> rows = {
      {0, 1, "black; transparent in sprites (fixed)", {}, false},
      {9, 1, "fan ticks (fixed 164, 202, 241)", {}, true},
      {10, 1, "map boat-marker fill", {Solid(232, 96, 32)}, false},
      {11, 1, "the overview's river", {Solid(96, 150, 206)}, false},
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
      {192, 10, "reel indicator (run time)", {}, false},
      {202, 1, "blinking light (run time)", {}, false},
      {203, 37, "dialog pictures (run time); never in lake or map art", {}, false},
      {243, 1, "map channels and structure areas", {Solid(132, 186, 226)}, false},
      {246, 10, "fixed colours", {}, false},
  };
  return rows;
}

ART_PALETTE BuildLakePalette() {
  ART_PALETTE palette;
  for (const LAKE_PALETTE_ROW& row : LakePaletteRows()) {
    if (row.stops.empty()) continue;
    if (row.stops.size() == 1) {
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
  for (const auto& l : legend) palette.SetBlend(l.entry, {Solid(l.r, l.g, l.b)}, 0.0);
  palette.SetFixedColours();
  return palette;
}

bool IsWaterMaskEntry(int32_t entry) {
  // 76..79 and 96..111 are the lake view's water cycles, set with its ramps.
  if ((entry >= 76 && entry <= 79) || (entry >= 96 && entry <= 111)) return true;
  const auto& rows = LakePaletteRows();
  return std::any_of(rows.begin(), rows.end(), [entry](const LAKE_PALETTE_ROW& row) {
    return row.water_mask && entry >= row.first && entry < row.first + row.count;
  });
}
