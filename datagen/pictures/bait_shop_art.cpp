// The bait shop picture as a whole: its parts in their order, the lamp's light, the palettes
// of a sunny, a cloudy and a rainy day, and the entries of the picture container.
#include "datagen/pictures/bait_shop_art.h"

#include <algorithm>

#include "datagen/art/palette_ramps.h"
#include "datagen/art/pcx_writer.h"
#include "datagen/container_writer.h"

namespace {

// The lamp over the middle of the room, in picture coordinates, and how far its light reaches.
constexpr double kLampX = 313, kLampY = 124, kLampReach = 330;

// One ramp's colours; the inside's ramps take the day's light, the outside's have their own.
struct BAIT_RAMP_STOPS {
  const ART_RAMP* ramp;
  std::vector<ART_COLOUR_STOP> sunny, cloudy, rain;  // cloudy and rain empty: the inside's light
};

const std::vector<BAIT_RAMP_STOPS>& RampStops() {
  static const std::vector<BAIT_RAMP_STOPS> stops = {
      {&BAIT_SKY,
       {{0, 70, 124, 204}, {0.6, 138, 184, 236}, {1, 222, 238, 250}},
       {{0, 124, 132, 146}, {1, 206, 210, 216}},
       {{0, 74, 80, 92}, {1, 150, 156, 166}}},
      {&BAIT_OUTSIDE,
       {{0, 14, 40, 20}, {0.5, 50, 104, 44}, {1, 150, 190, 90}},
       {{0, 16, 34, 26}, {0.5, 46, 78, 50}, {1, 110, 134, 96}},
       {{0, 12, 24, 20}, {0.5, 34, 56, 42}, {1, 84, 102, 82}}},
      {&BAIT_LAKE,
       {{0, 24, 64, 118}, {0.6, 70, 136, 192}, {1, 190, 226, 246}},
       {{0, 40, 54, 64}, {1, 140, 156, 164}},
       {{0, 30, 40, 50}, {1, 108, 120, 130}}},
      {&BAIT_PINE, {{0, 70, 36, 14}, {0.5, 176, 112, 56}, {1, 236, 190, 124}}, {}, {}},
      {&BAIT_BEAM, {{0, 40, 22, 10}, {0.5, 112, 70, 36}, {1, 178, 128, 76}}, {}, {}},
      {&BAIT_FLOOR, {{0, 44, 30, 20}, {0.5, 116, 84, 56}, {1, 180, 142, 100}}, {}, {}},
      {&BAIT_FLOOR_SUN, {{0, 120, 90, 58}, {0.5, 214, 170, 112}, {1, 252, 228, 170}}, {}, {}},
      {&BAIT_COUNTER, {{0, 34, 18, 10}, {0.5, 104, 58, 30}, {1, 172, 110, 64}}, {}, {}},
      {&BAIT_TOP, {{0, 60, 40, 24}, {0.5, 150, 112, 72}, {1, 222, 190, 140}}, {}, {}},
      {&BAIT_PEG, {{0, 88, 70, 46}, {0.6, 170, 146, 108}, {1, 214, 194, 156}}, {}, {}},
      {&BAIT_METAL, {{0, 30, 34, 40}, {0.5, 110, 118, 126}, {1, 220, 226, 232}}, {}, {}},
      {&BAIT_TANK, {{0, 10, 40, 36}, {0.5, 40, 120, 104}, {1, 150, 214, 196}}, {}, {}},
      {&BAIT_GLASS, {{0, 120, 150, 150}, {1, 230, 246, 244}}, {}, {}},
      {&BAIT_SILVER, {{0, 80, 90, 100}, {0.6, 170, 182, 190}, {1, 246, 250, 252}}, {}, {}},
      {&BAIT_RED, {{0, 70, 8, 8}, {0.5, 190, 34, 26}, {1, 252, 128, 96}}, {}, {}},
      {&BAIT_YELLOW, {{0, 110, 76, 0}, {0.5, 230, 184, 20}, {1, 255, 246, 140}}, {}, {}},
      {&BAIT_BLUE, {{0, 14, 30, 90}, {0.5, 40, 84, 170}, {1, 120, 170, 236}}, {}, {}},
      {&BAIT_TACKLE, {{0, 14, 60, 26}, {0.5, 40, 140, 64}, {1, 140, 214, 140}}, {}, {}},
      {&BAIT_WHITE, {{0, 150, 148, 140}, {1, 250, 248, 240}}, {}, {}},
      {&BAIT_DARK, {{0, 8, 6, 4}, {1, 52, 42, 34}}, {}, {}},
      {&BAIT_LAMP, {{0, 180, 130, 40}, {0.5, 252, 220, 120}, {1, 255, 255, 230}}, {}, {}},
      {&BAIT_ROD, {{0, 40, 12, 8}, {0.5, 120, 36, 24}, {1, 220, 120, 90}}, {}, {}},
      {&BAIT_CORK, {{0, 120, 88, 50}, {1, 220, 186, 132}}, {}, {}},
  };
  return stops;
}

const std::vector<ART_COLOUR_STOP>& StopsOf(const ART_RAMP& ramp) {
  for (const BAIT_RAMP_STOPS& row : RampStops()) {
    if (row.ramp == &ramp) return row.sunny;
  }
  return RampStops().front().sunny;
}

// The inside under a day's light: the sun through the door and window warms it; clouds and
// rain leave the lamp to light a greyer, cooler room.
std::vector<ART_COLOUR_STOP> Dimmed(const std::vector<ART_COLOUR_STOP>& stops, BAIT_LIGHT light) {
  if (light == BAIT_LIGHT_SUNNY) return stops;
  const double keep = light == BAIT_LIGHT_CLOUDY ? 0.86 : 0.74;
  std::vector<ART_COLOUR_STOP> out = stops;
  for (ART_COLOUR_STOP& s : out) {
    const int32_t grey = (s.red + s.green + s.blue) / 3;
    auto mix = [&](int32_t v, int32_t tint) {
      return std::clamp(static_cast<int32_t>((v * 0.85 + grey * 0.15) * keep) + tint, 0, 255);
    };
    s.red = mix(s.red, 0);
    s.green = mix(s.green, 2);
    s.blue = mix(s.blue, light == BAIT_LIGHT_RAIN ? 10 : 6);
  }
  return out;
}

// A small picture that carries a palette: one pixel of every shop colour.
ART_CANVAS PaletteSwatch() {
  ART_CANVAS c(16, 13, 0);
  for (int32_t i = BAIT_ART_FIRST; i <= BAIT_ART_LAST; ++i) c.Plot(i % 16, i / 16, static_cast<uint8_t>(i));
  return c;
}

}  // namespace

const BAIT_ART_SPOT g_bait_art_spots[3] = {
    {{0, 20, 46, 33, 46, 338, 0, 378}},          // the screen door out
    {{183, 223, 636, 223, 636, 296, 183, 296}},  // the tackle on the counter
    {{591, 165, 626, 175, 626, 214, 591, 200}},  // the can of repellent
};

void ShadeLit(ART_CANVAS& c, int32_t x, int32_t y, const ART_RAMP& ramp, double level) {
  const double dx = x - kLampX, dy = (y - kLampY) * 1.3;
  const double near = std::max(0.0, 1.0 - (dx * dx + dy * dy) / (kLampReach * kLampReach));
  c.Shade(x, y, ramp, level * (0.78 + 0.3 * near));
}

ART_CANVAS DrawBaitShopPicture() {
  ART_CANVAS c(BAIT_ART_WIDTH, BAIT_ART_HEIGHT, BAIT_DARK.Entry(0));
  DrawBaitShopRoom(c);
  DrawBaitShopFittings(c);
  DrawBaitShopCounter(c);
  return c;
}

std::vector<uint8_t> BaitShopPalette(BAIT_LIGHT light) {
  ART_PALETTE palette;
  palette.SetFixedColours();
  for (const BAIT_RAMP_STOPS& row : RampStops()) {
    const bool outside = !row.cloudy.empty();
    if (outside) {
      palette.FillRamp(*row.ramp, light == BAIT_LIGHT_SUNNY    ? row.sunny
                                  : light == BAIT_LIGHT_CLOUDY ? row.cloudy
                                                               : row.rain);
    } else if (row.ramp == &BAIT_FLOOR_SUN && light != BAIT_LIGHT_SUNNY) {
      // Without the sun its patch is the floor like the rest.
      palette.FillRamp(*row.ramp, Dimmed(StopsOf(BAIT_FLOOR), light));
    } else {
      palette.FillRamp(*row.ramp, Dimmed(row.sunny, light));
    }
  }
  return palette.Rgb();
}

void AddBaitShopPictures(CONTAINER_WRITER& pictures) {
  const std::vector<uint8_t> sunny = BaitShopPalette(BAIT_LIGHT_SUNNY);
  const ART_CANVAS picture = DrawBaitShopPicture();
  pictures.Add("BAITSHOP.TWI", EncodePcx(picture.Width(), picture.Height(), picture.Pixels(), sunny));
  const ART_CANVAS swatch = PaletteSwatch();
  pictures.Add("BAIT-S.TWI", EncodePcx(swatch.Width(), swatch.Height(), swatch.Pixels(), sunny));
  pictures.Add("BAIT-C.TWI",
               EncodePcx(swatch.Width(), swatch.Height(), swatch.Pixels(), BaitShopPalette(BAIT_LIGHT_CLOUDY)));
  pictures.Add("BAIT-R.TWI",
               EncodePcx(swatch.Width(), swatch.Height(), swatch.Pixels(), BaitShopPalette(BAIT_LIGHT_RAIN)));
}
