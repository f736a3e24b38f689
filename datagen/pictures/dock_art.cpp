// The dock pictures as a whole: the parts in their order, the rain's streaks over the rainy
// one, the palettes of a sunny, a cloudy and a rainy day, and the entries of the container.
#include "datagen/pictures/dock_art.h"

#include "datagen/art/palette_ramps.h"
#include "datagen/art/pcx_writer.h"
#include "datagen/art/repeatable_math.h"
#include "datagen/container_writer.h"

namespace {

// The rain: short slanting streaks whose four colours run down each streak, so turning the
// four entries moves the light down them.
void DrawRainStreaks(ART_CANVAS& c) {
  // Streak i draws its noise from seeds 3i+1, 3i+2 and 3i+3, so no two streaks share a seed and a
  // change to one factor here shifts the whole pattern.
  for (uint32_t i = 0; i < 900; ++i) {
    // Starts may lie up to 40 pixels beyond the right edge, because streaks lean left as they
    // fall. Those columns, and the tails that run below the last row, count on Plot to ignore
    // points off the canvas.
    const int32_t x0 = static_cast<int32_t>(ArtNoise(i * 3 + 1) * (DOCK_ART_WIDTH + 40));
    const int32_t y0 = DOCK_ART_PLACE_Y + static_cast<int32_t>(ArtNoise(i * 3 + 2) * (DOCK_ART_HEIGHT - 80));
    const int32_t length = 8 + static_cast<int32_t>(ArtNoise(i * 3 + 3) * 10);
    for (int32_t s = 0; s < length; ++s) {
      const int32_t y = y0 + s;
      // The streak steps one pixel left every four rows. Its colour comes from the picture row,
      // not from s, so every streak has the same colour on the same row: rows 81 to 83 take entry
      // 3 (81 / 3 = 27, 27 % 4 = 3), rows 84 to 86 entry 0, and the pattern repeats every 12 rows.
      // That shared phase lets one turn of the four entries move all the streaks together.
      c.Plot(x0 - s / 4, y, DOCK_RAIN.Entry((y / 3) % DOCK_RAIN.count));
    }
  }
}

// The stops of each ramp under one light.
struct DOCK_RAMP_STOPS {
  // Points at a ramp constant of dock_art.h, which lives as long as the program, so nothing here
  // owns or frees it.
  const ART_RAMP* ramp;
  // Each stop is a position from 0 (the ramp's first entry) to 1 (its last), then red, green and
  // blue. The table fills these lists by position, so their order here must match its rows.
  std::vector<ART_COLOUR_STOP> sunny, cloudy, rain;
};

// One row for each of the twenty ramps in dock_art.h, which together cover colours 10 to 201
// without a gap. A new ramp needs a row here, or DockPalette gives it no colours. The glint stops
// mirror each other around a bright middle, so swinging the entries shows no jump. The rain ramp
// is a flat grey except under the rain light, as only the rainy picture gets streaks.
const std::vector<DOCK_RAMP_STOPS>& RampStops() {
  static const std::vector<DOCK_RAMP_STOPS> stops = {
      {&DOCK_SKY,
       {{0, 52, 100, 182}, {0.55, 112, 162, 226}, {1, 206, 228, 242}},
       {{0, 118, 128, 142}, {1, 194, 198, 204}},
       {{0, 70, 76, 88}, {1, 150, 156, 166}}},
      {&DOCK_CLOUD,
       {{0, 150, 162, 186}, {0.6, 226, 230, 240}, {1, 255, 255, 255}},
       {{0, 106, 112, 122}, {1, 214, 218, 222}},
       {{0, 56, 60, 70}, {0.7, 118, 124, 134}, {1, 162, 168, 176}}},
      {&DOCK_SUN,
       {{0, 255, 226, 150}, {1, 255, 255, 236}},
       {{0, 160, 166, 176}, {1, 176, 182, 190}},
       {{0, 150, 154, 162}, {1, 170, 174, 180}}},
      {&DOCK_HILLS,
       {{0, 52, 84, 86}, {0.6, 110, 144, 158}, {1, 160, 190, 206}},
       {{0, 70, 84, 90}, {1, 142, 150, 156}},
       {{0, 52, 60, 66}, {1, 110, 118, 126}}},
      {&DOCK_FOREST,
       {{0, 8, 30, 18}, {0.5, 36, 78, 36}, {1, 120, 152, 70}},
       {{0, 12, 28, 22}, {0.5, 34, 60, 40}, {1, 92, 112, 76}},
       {{0, 8, 20, 16}, {0.5, 26, 46, 32}, {1, 70, 88, 62}}},
      {&DOCK_GRASS,
       {{0, 28, 66, 20}, {0.5, 90, 140, 40}, {1, 176, 206, 92}},
       {{0, 34, 58, 30}, {0.5, 74, 108, 50}, {1, 132, 156, 96}},
       {{0, 24, 46, 24}, {0.5, 58, 88, 42}, {1, 104, 128, 78}}},
      {&DOCK_PATH,
       {{0, 88, 72, 52}, {0.5, 168, 148, 112}, {1, 228, 214, 178}},
       {{0, 84, 78, 64}, {0.5, 148, 138, 118}, {1, 196, 188, 166}},
       {{0, 62, 58, 50}, {0.5, 112, 106, 92}, {1, 156, 150, 134}}},
      {&DOCK_LOG,
       {{0, 48, 26, 10}, {0.5, 132, 82, 40}, {1, 218, 164, 104}},
       {{0, 44, 30, 18}, {0.5, 110, 76, 46}, {1, 178, 142, 102}},
       {{0, 34, 24, 16}, {0.5, 84, 60, 40}, {1, 140, 112, 84}}},
      {&DOCK_ROOF,
       {{0, 36, 22, 18}, {0.6, 120, 58, 38}, {1, 172, 100, 70}},
       {{0, 34, 24, 22}, {0.6, 100, 60, 46}, {1, 142, 96, 76}},
       {{0, 26, 20, 20}, {0.6, 74, 48, 40}, {1, 108, 78, 66}}},
      {&DOCK_STONE,
       {{0, 58, 58, 60}, {0.5, 150, 146, 138}, {1, 214, 208, 196}},
       {{0, 60, 60, 62}, {0.5, 130, 128, 126}, {1, 182, 180, 174}},
       {{0, 46, 48, 52}, {0.5, 100, 102, 104}, {1, 146, 148, 148}}},
      {&DOCK_GLASS,
       {{0, 28, 48, 80}, {0.5, 120, 170, 212}, {1, 226, 242, 255}},
       {{0, 48, 58, 74}, {0.5, 128, 142, 158}, {1, 204, 212, 222}},
       {{0, 36, 44, 58}, {0.5, 92, 104, 120}, {1, 156, 166, 178}}},
      {&DOCK_WATER,
       {{0, 14, 42, 78}, {0.45, 40, 100, 150}, {0.8, 108, 168, 210}, {1, 170, 210, 236}},
       {{0, 30, 44, 54}, {0.5, 70, 90, 100}, {1, 158, 174, 180}},
       {{0, 22, 32, 42}, {0.5, 56, 70, 82}, {1, 120, 134, 144}}},
      {&DOCK_GLINT,
       {{0, 64, 124, 174}, {0.25, 118, 176, 216}, {0.5, 255, 255, 240}, {0.75, 118, 176, 216}, {1, 64, 124, 174}},
       {{0, 96, 116, 126}, {0.25, 140, 156, 162}, {0.5, 208, 214, 214}, {0.75, 140, 156, 162}, {1, 96, 116, 126}},
       {{0, 70, 84, 96}, {0.25, 100, 114, 124}, {0.5, 168, 178, 186}, {0.75, 100, 114, 124}, {1, 70, 84, 96}}},
      {&DOCK_PLANK,
       {{0, 58, 52, 46}, {0.5, 150, 140, 124}, {1, 210, 200, 180}},
       {{0, 58, 56, 52}, {0.5, 134, 128, 118}, {1, 182, 176, 166}},
       {{0, 44, 44, 42}, {0.5, 98, 96, 92}, {1, 140, 138, 132}}},
      {&DOCK_RAIN,
       {{0, 150, 150, 150}, {1, 150, 150, 150}},
       {{0, 150, 150, 150}, {1, 150, 150, 150}},
       {{0, 204, 208, 218}, {0.34, 150, 156, 166}, {0.67, 116, 122, 132}, {1, 96, 102, 112}}},
      {&DOCK_PAINT,
       {{0, 78, 10, 10}, {0.5, 192, 40, 30}, {1, 244, 114, 92}},
       {{0, 70, 16, 16}, {0.5, 160, 46, 36}, {1, 204, 102, 88}},
       {{0, 54, 14, 14}, {0.5, 124, 38, 32}, {1, 164, 84, 74}}},
      {&DOCK_WHITE,
       {{0, 160, 160, 154}, {1, 252, 252, 246}},
       {{0, 146, 148, 148}, {1, 226, 226, 224}},
       {{0, 112, 114, 116}, {1, 190, 192, 194}}},
      {&DOCK_SHACK,
       {{0, 18, 58, 38}, {0.5, 48, 120, 80}, {1, 124, 184, 134}},
       {{0, 24, 54, 40}, {0.5, 48, 98, 74}, {1, 100, 144, 116}},
       {{0, 18, 40, 30}, {0.5, 38, 76, 58}, {1, 80, 114, 92}}},
      {&DOCK_FLOWER,
       {{0, 204, 36, 40}, {0.5, 246, 150, 40}, {1, 252, 232, 96}},
       {{0, 170, 46, 48}, {0.5, 206, 134, 56}, {1, 214, 200, 104}},
       {{0, 134, 40, 42}, {0.5, 164, 108, 50}, {1, 172, 160, 90}}},
      {&DOCK_DARK,
       {{0, 10, 8, 6}, {1, 52, 40, 34}},
       {{0, 12, 10, 8}, {1, 50, 42, 38}},
       {{0, 8, 8, 8}, {1, 38, 34, 32}}},
  };
  return stops;
}

// A small picture that carries a palette: one pixel of every dock colour.
ART_CANVAS PaletteSwatch() {
  ART_CANVAS c(16, 12, 0);
  for (int32_t i = DOCK_ART_FIRST; i <= DOCK_ART_LAST; ++i) c.Plot(i % 16, i / 16, static_cast<uint8_t>(i));
  return c;
}

// The pixels are palette indices, so the same canvas can be packed under different palettes.
std::vector<uint8_t> Encode(const ART_CANVAS& c, const std::vector<uint8_t>& palette) {
  return EncodePcx(c.Width(), c.Height(), c.Pixels(), palette);
}

}  // namespace

// Four x, y pairs each, clockwise from the upper left, in window coordinates: add DOCK_ART_PLACE_X
// and DOCK_ART_PLACE_Y to find them on the picture. The sign's first corner (300, 175) is picture
// point (302, 256), just at the left edge of the signpost's boards. If a painted part moves, its
// spot must move with it.
const DOCK_ART_SPOT g_dock_art_spots[5] = {
    {{84, 148, 138, 155, 138, 287, 84, 296}},    // the lodge's entrance
    {{300, 175, 317, 178, 317, 255, 300, 258}},  // the path sign
    {{412, 189, 426, 191, 426, 227, 412, 229}},  // the bait shop's door
    {{574, 217, 636, 217, 636, 229, 566, 229}},  // the moored boat
    {{493, 181, 571, 181, 571, 211, 493, 211}},  // the road out
};

// Later parts paint over earlier ones, so the order of the calls decides what stands in front. The
// streaks come last to fall across everything.
ART_CANVAS DrawDockPicture(bool rain) {
  ART_CANVAS c(DOCK_ART_WIDTH, DOCK_ART_HEIGHT, DOCK_DARK.Entry(0));
  DrawDockLand(c, rain);
  DrawDockBuildings(c, rain);
  DrawDockWaterfront(c, rain);
  if (rain) DrawRainStreaks(c);
  return c;
}

std::vector<uint8_t> DockPalette(DOCK_LIGHT light) {
  ART_PALETTE palette;
  palette.SetFixedColours();
  for (const DOCK_RAMP_STOPS& row : RampStops()) {
    // Any light other than sunny or cloudy takes the rain stops. The ramps keep clear of the fixed
    // colours, so filling them leaves those as they were set.
    palette.FillRamp(*row.ramp, light == DOCK_LIGHT_SUNNY    ? row.sunny
                                : light == DOCK_LIGHT_CLOUDY ? row.cloudy
                                                             : row.rain);
  }
  return palette.Rgb();
}

void AddDockPictures(CONTAINER_WRITER& pictures) {
  const std::vector<uint8_t> sunny = DockPalette(DOCK_LIGHT_SUNNY);
  pictures.Add("START2.TWI", Encode(DrawDockPicture(false), sunny));
  // Rain needs its own picture because the streaks are pixels; a cloudy day needs only the other
  // palette, which SHORE-C.TWI carries for the dry picture.
  pictures.Add("START2R.TWI", Encode(DrawDockPicture(true), DockPalette(DOCK_LIGHT_RAIN)));
  pictures.Add("SHORE-S.TWI", Encode(PaletteSwatch(), sunny));
  pictures.Add("SHORE-C.TWI", Encode(PaletteSwatch(), DockPalette(DOCK_LIGHT_CLOUDY)));
}
