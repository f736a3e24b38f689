// "WATERSKY.TWI" and, for rainy days, "WATERSKR.TWI": the lake view's backdrop. Rows 0 to
// 279 are the water from the horizon to the boat, its wavelets laid out on the water plane
// as the viewer sees it (long and bold near the boat, fine and hazy far off) in the two
// cycles the clock rotates; rain adds rings in the rain cycle. Rows 280 to 358 are the sky,
// dithered from the zenith to a pale horizon, fair-weather clouds (a heavy deck and rain
// streaks on the rainy one) and a far tree-lined shore along its bottom rows.
#include <algorithm>
#include <cmath>

#include "datagen/art/repeatable_math.h"
#include "datagen/pictures/lake_view_art.h"
#include "datagen/pictures/lake_view_camera.h"
#include "datagen/site/lake_palette.h"

namespace {

constexpr int32_t kWaterRows = 280;
constexpr int32_t kSkyTop = 280, kSkyBottom = 358;
// The water's first row is the screen's row 101, its first column the screen's column 2.
constexpr int32_t kScreenRow = 101, kScreenColumn = 2;

double Smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// Smooth value noise over the plane (not wrapped).
double PlaneNoise(double x, double y, uint32_t seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const auto ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
  const double tx = Smooth(x - fx), ty = Smooth(y - fy);
  const auto at = [seed](int32_t a, int32_t b) {
    return ArtNoise(static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u ^ seed * 83492791u);
  };
  const double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
  const double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

double Fraction(double v) { return v - std::floor(v); }

// The water: each pixel's place on the water plane gives its wavelet's phase, one of the
// eight entries of a cycle; the near cycle gives way to the hazier far one with distance.
void DrawWater(ART_CANVAS& c) {
  for (int32_t r = 0; r < kWaterRows; ++r) {
    const double sy = r + kScreenRow;
    double x0 = 0.0, z0 = 0.0, x1 = 0.0, z1 = 0.0;
    const bool seen = WaterPointAt(320.0, sy, &x0, &z0) && WaterPointAt(320.0, sy + 1.0, &x1, &z1);
    // Metres of water a row spans: wavelets never finer than three rows, so the far water
    // shimmers in bands rather than breaking into noise.
    const double footprint = seen ? std::max(0.01, z0 - z1) : 50.0;
    const double wavelength = std::max(0.75, 3.0 * footprint);
    for (int32_t px = 0; px < c.Width(); ++px) {
      double wx = 0.0, wz = 0.0;
      if (!seen || !WaterPointAt(px + kScreenColumn, sy, &wx, &wz)) {
        // Above the horizon line: the haze of the far water.
        c.Plot(px, r, LAKE_FAR_WATER.Entry(static_cast<int32_t>(Fraction(px / 97.0 + r / 3.0) * 8.0)));
        continue;
      }
      // Wind ripples: short crests across the view, broken and bent by two noises, and a
      // weaker train crossing them.
      const double bend =
          1.6 * PlaneNoise(wx / 1.9, wz / (0.9 * wavelength), 5) + 0.8 * PlaneNoise(wx / 5.3, wz / 4.1, 6);
      const double cross = 0.3 * ArtSin((0.55 * wx + 0.83 * wz) / (0.6 * wavelength));
      const double phase = wz / wavelength + bend + cross + 0.15 * PlaneNoise(px / 7.0, r / 2.0, 7);
      const auto step = static_cast<int32_t>(Fraction(phase) * 8.0);
      const double nearness = Smooth((70.0 - wz) / 58.0);
      const ART_RAMP& cycle = DitherThreshold(px, r) < nearness ? LAKE_NEAR_WATER : LAKE_FAR_WATER;
      c.Plot(px, r, cycle.Entry(step));
    }
  }
}

// Rain rings: small ellipses flattened by the view, their quarters in the four entries of
// the rain cycle so they flicker as the clock turns it; more and larger near the boat.
void DrawRainRings(ART_CANVAS& c) {
  for (int32_t i = 0; i < 520; ++i) {
    const double u = ArtNoise(3000 + i), v = ArtNoise(4000 + i);
    const double r = 280.0 * (1.0 - (1.0 - v) * (1.0 - v));
    const double px = u * c.Width();
    double wx = 0.0, wz = 0.0;
    if (!WaterPointAt(px + kScreenColumn, r + kScreenRow, &wx, &wz)) continue;
    const double radius = std::clamp(24.0 / wz, 1.0, 6.0);
    const double squash = std::clamp(0.2 + 0.5 * (r / 280.0), 0.2, 0.6);
    const int32_t steps = 8 + static_cast<int32_t>(radius * 5);
    for (int32_t k = 0; k < steps; ++k) {
      const double a = 2.0 * ART_PI * k / steps;
      const auto x = static_cast<int32_t>(std::floor(px + radius * ArtCos(a) + 0.5));
      const auto y = static_cast<int32_t>(std::floor(r + radius * squash * ArtSin(a) + 0.5));
      if (y >= 0 && y < kWaterRows) c.Plot(x, y, LAKE_RAIN_CYCLE.Entry(k * 4 / steps));
    }
  }
}

// The sky: the ramp from the zenith (row 280) to the horizon (row 358), dithered.
void DrawSkyRamp(ART_CANVAS& c) {
  for (int32_t r = kSkyTop; r <= kSkyBottom; ++r) {
    const double t = static_cast<double>(r - kSkyTop) / (kSkyBottom - kSkyTop);
    for (int32_t px = 0; px < c.Width(); ++px) c.Shade(px, r, LAKE_SKY_RAMP, t * t * 0.4 + t * 0.6);
  }
}

// Clouds from a noise field, flattening toward the horizon; their tops catch the light.
void DrawClouds(ART_CANVAS& c, double cover, uint32_t seed) {
  for (int32_t r = kSkyTop; r <= kSkyBottom - 6; ++r) {
    const double height = static_cast<double>(r - kSkyTop) / (kSkyBottom - kSkyTop);
    const double squash = 6.0 + 26.0 * (1.0 - height);
    for (int32_t px = 0; px < c.Width(); ++px) {
      const double n =
          0.6 * PlaneNoise(px / 70.0, r / squash, seed) + 0.4 * PlaneNoise(px / 23.0, r / (squash * 0.4), seed + 1);
      const double density = n - (1.0 - cover) - 0.25 * height;
      if (density <= 0.0) continue;
      const double above = 0.6 * PlaneNoise(px / 70.0, (r - 3) / squash, seed) +
                           0.4 * PlaneNoise(px / 23.0, (r - 3) / (squash * 0.4), seed + 1);
      // Lit where the cloud thins above, shadowed in its thick lower parts.
      const double light = std::clamp(0.55 + 2.5 * (n - above) + 0.35 * (1.0 - Smooth(density * 4.0)), 0.0, 1.0);
      c.Shade(px, r, LAKE_CLOUD_RAMP, light);
    }
  }
}

// Rain falling from the deck: thin slanting streaks a shade darker than the sky.
void DrawRainStreaks(ART_CANVAS& c) {
  for (int32_t i = 0; i < 140; ++i) {
    const double x = ArtNoise(5000 + i) * (c.Width() + 40);
    const double y = kSkyTop + ArtNoise(6000 + i) * (kSkyBottom - kSkyTop - 12);
    const int32_t length = 6 + static_cast<int32_t>(ArtNoise(7000 + i) * 10);
    for (int32_t k = 0; k < length; ++k) {
      const auto px = static_cast<int32_t>(x - k * 0.35);
      const int32_t py = static_cast<int32_t>(y) + k;
      if (py > kSkyBottom - 8) break;
      c.Plot(px, py, LAKE_CLOUD_RAMP.Entry(2));
    }
  }
}

// The far shore: a hazy ridge and, before it, a ragged line of spruce tops.
void DrawFarShore(ART_CANVAS& c) {
  for (int32_t px = 0; px < c.Width(); ++px) {
    const double ridge =
        kSkyBottom - 9.0 - 5.0 * PlaneNoise(px / 140.0, 0.5, 81) - 2.0 * PlaneNoise(px / 37.0, 0.5, 82);
    // Spruce tops: a saw edge of small points over a wavering line.
    const double line = kSkyBottom - 3.5 - 2.5 * PlaneNoise(px / 60.0, 1.5, 83);
    const double spike = std::fabs(Fraction(px / (3.0 + 2.0 * PlaneNoise(px / 17.0, 2.5, 84))) - 0.5) * 2.0;
    const double trees = line - 3.0 * (1.0 - spike) * PlaneNoise(px / 5.0, 3.5, 85);
    for (int32_t r = kSkyBottom - 20; r <= kSkyBottom; ++r) {
      if (r >= trees) {
        c.Shade(px, r, LAKE_SHORE_RAMP, 0.05 + 0.25 * (kSkyBottom - r) / 6.0);
      } else if (r >= ridge) {
        c.Shade(px, r, LAKE_SHORE_RAMP, 0.7 + 0.25 * (r - ridge) / 10.0);
      }
    }
  }
}

}  // namespace

ART_CANVAS LakeBackdropPicture(bool rain) {
  ART_CANVAS canvas(LAKE_BACKDROP_WIDTH, LAKE_BACKDROP_HEIGHT, LAKE_SKY_RAMP.Entry(8));
  DrawWater(canvas);
  if (rain) DrawRainRings(canvas);
  DrawSkyRamp(canvas);
  DrawClouds(canvas, rain ? 0.75 : 0.36, rain ? 91 : 71);
  if (rain) DrawRainStreaks(canvas);
  DrawFarShore(canvas);
  return canvas;
}
