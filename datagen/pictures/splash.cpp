// "SPLASH01.TWI", the splash sheet (108 x 67): the overlay sprites at their rectangles, each
// centred on its hot spot. Rings spread on the water for the small splash (sprites 1 to 3),
// splashes grow and fall back for sequences 0 to 2, a fish's leap throws up a plume that
// falls in spray (sequence 3), and the two 2-pixel lures in the rigged lure's colour
// (entry 82, set at run time). Foam whites on a transparent ground (colour 0).
#include <algorithm>
#include <cmath>

#include "datagen/art/repeatable_math.h"
#include "datagen/pictures/lake_view_art.h"
#include "datagen/site/lake_palette.h"

namespace {

struct BOX {
  int32_t x0, y0, x1, y1, hx, hy;
};

// A ring flattened by the view: its near half lit, its far half in shadow.
void Ring(ART_CANVAS& c, const BOX& b, double rx, double ry, double light) {
  const int32_t steps = 16 + static_cast<int32_t>(rx * 6);
  for (int32_t k = 0; k < steps; ++k) {
    const double a = 2.0 * ART_PI * k / steps;
    const auto x = static_cast<int32_t>(std::floor(b.hx + 0.5 + rx * ArtCos(a)));
    const auto y = static_cast<int32_t>(std::floor(b.hy + 0.5 + ry * ArtSin(a)));
    if (x < b.x0 || x > b.x1 || y < b.y0 || y > b.y1) continue;
    const double level = light * (ArtSin(a) > 0 ? 1.0 : 0.55);
    c.Plot(x, y, LAKE_FOAM.Entry(static_cast<int32_t>(level * 5.0 + 0.5)));
  }
}

// A burst of spray: droplets thrown up and out from the hot spot, with a white crown.
void Spray(ART_CANVAS& c, const BOX& b, double height, double width, double fall, uint32_t seed) {
  const int32_t drops = 10 + static_cast<int32_t>(height * width * 0.6);
  for (int32_t i = 0; i < drops; ++i) {
    const double u = ArtNoise(seed + 2 * i) * 2.0 - 1.0, v = ArtNoise(seed + 2 * i + 1);
    // A parabola of thrown water: higher near the middle, spread with the fall.
    const double x = b.hx + u * width * (0.4 + 0.6 * fall);
    const double y = b.hy - height * (1.0 - u * u) * (1.0 - fall * 0.6) * (0.35 + 0.65 * v);
    const auto px = static_cast<int32_t>(std::floor(x + 0.5)), py = static_cast<int32_t>(std::floor(y + 0.5));
    if (px < b.x0 || px > b.x1 || py < b.y0 || py > b.y1) continue;
    c.Plot(px, py, LAKE_FOAM.Entry(v > 0.5 ? 5 : 3));
  }
}

// A plume: a column of white water over its ring, shaded on the right.
void Plume(ART_CANVAS& c, const BOX& b, double height, double width) {
  for (int32_t y = b.y0; y <= b.y1; ++y) {
    const double t = (b.hy - y) / std::max(1.0, height);
    if (t < 0.0 || t > 1.0) continue;
    const double half = width * (0.35 + 0.65 * std::sqrt(1.0 - t)) * (0.8 + 0.2 * ArtSin(y * 1.7));
    for (int32_t x = b.x0; x <= b.x1; ++x) {
      const double d = (x + 0.5 - b.hx) / std::max(0.5, half);
      if (std::fabs(d) > 1.0) continue;
      c.Shade(x, y, LAKE_FOAM, std::clamp(0.95 - 0.5 * std::max(0.0, d) - 0.2 * t, 0.0, 1.0));
    }
  }
}

}  // namespace

ART_CANVAS SplashSheetPicture() {
  ART_CANVAS c(SPLASH_SHEET_WIDTH, SPLASH_SHEET_HEIGHT, 0);
  // The small splash: rings spreading out (1 to 3).
  Ring(c, {48, 0, 54, 2, 51, 1}, 2.5, 0.9, 1.0);
  Ring(c, {48, 4, 58, 6, 53, 5}, 4.5, 1.1, 0.9);
  Ring(c, {48, 8, 64, 12, 56, 10}, 7.5, 2.0, 0.8);
  // Sequence 0: a light splash, its spray, then its rings (4 to 8) and the unused 9.
  Spray(c, {88, 10, 93, 13, 91, 11}, 2, 2, 0.0, 100);
  Spray(c, {95, 10, 103, 13, 99, 11}, 2.5, 3.5, 0.3, 120);
  Ring(c, {88, 15, 101, 19, 95, 17}, 5.5, 1.6, 1.0);
  Spray(c, {88, 15, 101, 19, 95, 17}, 2, 3, 0.6, 140);
  Ring(c, {88, 21, 104, 26, 96, 23}, 7.0, 2.0, 0.85);
  Ring(c, {88, 28, 105, 32, 97, 30}, 8.0, 1.8, 0.6);
  Ring(c, {88, 34, 94, 38, 91, 36}, 2.8, 1.5, 0.8);
  // Sequence 1: a bigger splash (10 to 13).
  Spray(c, {96, 34, 107, 38, 102, 36}, 3, 4, 0.0, 160);
  Plume(c, {88, 40, 101, 46, 94, 43}, 3, 3);
  Ring(c, {88, 40, 101, 46, 94, 43}, 6.0, 2.2, 0.9);
  Spray(c, {88, 48, 106, 55, 96, 51}, 4, 7, 0.5, 180);
  Ring(c, {88, 48, 106, 55, 96, 51}, 8.0, 2.8, 0.9);
  Ring(c, {88, 57, 107, 66, 97, 61}, 9.0, 3.6, 0.7);
  Spray(c, {88, 57, 107, 66, 97, 61}, 3, 8, 0.9, 200);
  // Sequence 2: a heavy splash (15 to 18) and the unused 14.
  Plume(c, {48, 19, 59, 26, 55, 23}, 5, 3);
  Plume(c, {64, 18, 82, 26, 73, 22}, 4, 5);
  Spray(c, {64, 18, 82, 26, 73, 22}, 4, 8, 0.2, 220);
  Plume(c, {48, 28, 75, 38, 62, 33}, 5, 6);
  Spray(c, {48, 28, 75, 38, 62, 33}, 5, 12, 0.4, 240);
  Ring(c, {48, 28, 75, 38, 62, 33}, 12.0, 3.5, 0.9);
  Spray(c, {48, 40, 82, 51, 64, 45}, 5, 16, 0.7, 260);
  Ring(c, {48, 40, 82, 51, 64, 45}, 15.0, 4.5, 0.9);
  Ring(c, {48, 53, 86, 66, 67, 59}, 17.0, 5.5, 0.7);
  Spray(c, {48, 53, 86, 66, 67, 59}, 3, 18, 1.0, 280);
  // Sequence 3: the leap's plume rising and falling (20 to 23) and the unused 19.
  Plume(c, {0, 1, 14, 9, 7, 6}, 5, 4);
  Plume(c, {16, 0, 41, 9, 28, 5}, 5, 6);
  Spray(c, {16, 0, 41, 9, 28, 5}, 5, 12, 0.0, 300);
  Plume(c, {1, 11, 31, 26, 16, 18}, 7, 7);
  Spray(c, {1, 11, 31, 26, 16, 18}, 7, 14, 0.2, 320);
  Ring(c, {1, 11, 31, 26, 16, 18}, 12.0, 3.0, 0.9);
  Plume(c, {0, 28, 39, 45, 20, 36}, 8, 6);
  Spray(c, {0, 28, 39, 45, 20, 36}, 8, 19, 0.5, 340);
  Ring(c, {0, 28, 39, 45, 20, 36}, 17.0, 4.5, 0.9);
  Spray(c, {0, 47, 46, 66, 24, 56}, 9, 22, 0.9, 360);
  Ring(c, {0, 47, 46, 66, 24, 56}, 21.0, 6.0, 0.85);
  Ring(c, {0, 47, 46, 66, 24, 56}, 13.0, 3.5, 0.6);
  // The lures: the rigged lure's colour with a glint, in the air (24) and resting (27).
  c.Plot(42, 39, LAKE_LURE_ENTRY);
  c.Plot(43, 39, LAKE_LURE_ENTRY);
  c.Plot(42, 40, LAKE_LURE_ENTRY);
  c.Plot(43, 40, LAKE_FOAM.Entry(5));
  c.Plot(59, 0, LAKE_LURE_ENTRY);
  c.Plot(60, 0, LAKE_LURE_ENTRY);
  c.Plot(59, 1, LAKE_FOAM.Entry(2));
  c.Plot(60, 1, LAKE_FOAM.Entry(2));
  return c;
}
