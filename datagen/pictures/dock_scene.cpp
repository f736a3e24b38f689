// The dock's land and water: the morning sky with its clouds and sun (an overcast sky in
// rain), the hills across the bay, the far water with the sun's glitter, the pines, the
// grass, the gravel path and the road out, and the cove below the road with its glints.
#include <algorithm>
#include <cmath>

#include "datagen/art/repeatable_math.h"
#include "datagen/pictures/dock_art.h"

namespace {

constexpr int32_t kHorizon = 224;    // the far shore of the bay
constexpr int32_t kNearShore = 238;  // where the bay meets the land in front
constexpr int32_t kCoveTop = 296;    // the far bank of the cove below the road
constexpr double kSunX = 468, kSunY = 112, kSunR = 12;

// The cove's left shore, from its top down to the picture's bottom edge.
double CoveShore(double y) { return 548 - (y - kCoveTop) * 0.62; }

double HillRidge(double x) {
  return 184 + 9 * ArtSin(x * 0.013 + 1.0) + 6 * ArtSin(x * 0.031 + 0.4) + 3 * ArtSin(x * 0.071);
}

double SunGlow(double x, double y) {
  const double dx = (x - kSunX) / 150, dy = (y - kSunY) / 90;
  return 0.5 / (1 + 4 * (dx * dx + dy * dy));
}

struct CLOUD {
  double x, y, rx, ry;
};
constexpr CLOUD kClouds[] = {{110, 104, 70, 14}, {300, 132, 90, 11}, {560, 96, 60, 12}, {420, 168, 70, 7}};

// Cumulus of soft puffs: lit tops, grey undersides, edges dithered into the sky.
void DrawCumulus(ART_CANVAS& c, const CLOUD& cloud, uint32_t seed, bool rain) {
  const int puffs = 7;
  for (int32_t y = static_cast<int32_t>(cloud.y - cloud.ry * 2.6); y <= cloud.y + cloud.ry; ++y) {
    for (int32_t x = static_cast<int32_t>(cloud.x - cloud.rx * 1.2); x <= cloud.x + cloud.rx * 1.2; ++x) {
      double d = 0;
      for (int p = 0; p < puffs; ++p) {
        const double f = (p + 0.5) / puffs * 2 - 1;
        const double px = cloud.x + f * cloud.rx * 0.85 + (ArtNoise(seed * 31 + p) - 0.5) * 10;
        const double py = cloud.y - cloud.ry * (0.6 + 0.9 * (1 - f * f)) * (0.7 + 0.5 * ArtNoise(seed * 37 + p));
        const double ax = cloud.rx / puffs * 2.1, ay = cloud.ry * (1.0 + 0.6 * (1 - f * f));
        const double fx = (x + 0.5 - px) / ax, fy = (y + 0.5 - py) / ay;
        d = std::max(d, 1 - fx * fx - fy * fy);
      }
      if (y > cloud.y) d = std::min(d, (cloud.y + cloud.ry - y) / cloud.ry);  // a flat base
      if (d <= 0.02) continue;
      const double coverage = d > 0.35 ? 1 : (d - 0.02) / 0.33;
      if (DitherThreshold(x + 2, y + 1) >= coverage) continue;
      const double up = (cloud.y + cloud.ry - y) / (cloud.ry * 3.6);  // 0 at the base
      c.Shade(x, y, DOCK_CLOUD, (rain ? 0.2 : 0.35) + 0.55 * up + SunGlow(x, y) * 0.4);
    }
  }
}

void DrawSky(ART_CANVAS& c, bool rain) {
  for (int32_t y = 0; y < kHorizon; ++y) {
    for (int32_t x = 0; x < DOCK_ART_WIDTH; ++x) {
      const double down = (y + 0.5) / kHorizon;
      double level = 0.15 + 0.75 * down * down + (rain ? 0 : SunGlow(x, y) * 0.6);
      if (rain) {
        // Low rain clouds in bands across the whole sky.
        level = 0.25 + 0.35 * down + 0.12 * ArtSin(x * 0.02 + y * 0.09 + 2 * ArtSin(y * 0.05)) +
                0.06 * ArtNoise(static_cast<uint32_t>(x / 6 + y * 113));
        c.Shade(x, y, DOCK_CLOUD, level);
        continue;
      }
      c.Shade(x, y, DOCK_SKY, level);
    }
  }
  if (!rain) {
    for (int32_t y = static_cast<int32_t>(kSunY - kSunR) - 1; y <= kSunY + kSunR; ++y) {
      for (int32_t x = static_cast<int32_t>(kSunX - kSunR) - 1; x <= kSunX + kSunR; ++x) {
        const double dx = x + 0.5 - kSunX, dy = y + 0.5 - kSunY;
        const double r = std::sqrt(dx * dx + dy * dy) / kSunR;
        if (r < 1) c.Shade(x, y, DOCK_SUN, 1.05 - 0.5 * r * r);
      }
    }
  }
  for (size_t i = 0; i < sizeof kClouds / sizeof kClouds[0]; ++i) {
    DrawCumulus(c, kClouds[i], static_cast<uint32_t>(i + 1), rain);
  }
}

// The hills across the bay, hazy at their tops, with a dark band of forest at their foot.
void DrawHills(ART_CANVAS& c, bool rain) {
  for (int32_t x = 0; x < DOCK_ART_WIDTH; ++x) {
    const double ridge = HillRidge(x);
    for (int32_t y = static_cast<int32_t>(ridge); y < kHorizon; ++y) {
      const double down = (y - ridge) / (kHorizon - ridge);
      c.Shade(x, y, DOCK_HILLS, (rain ? 0.55 : 0.75) - 0.45 * down + 0.08 * ArtSin(x * 0.09 + y * 0.3));
    }
    const double treetops = kHorizon - 6 - 4 * ArtNoise(static_cast<uint32_t>(x / 3)) - 3 * ArtSin(x * 0.05);
    for (int32_t y = static_cast<int32_t>(treetops); y < kHorizon; ++y) c.Shade(x, y, DOCK_HILLS, 0.1);
  }
}

// The bay between its far shore and the land in front, with the sun's glitter under it.
void DrawFarWater(ART_CANVAS& c, bool rain) {
  for (int32_t y = kHorizon; y < kNearShore; ++y) {
    const double t = (y - kHorizon + 0.5) / (kNearShore - kHorizon);
    for (int32_t x = 0; x < DOCK_ART_WIDTH; ++x) {
      double level = 0.75 - 0.3 * t + 0.06 * ArtSin(x * 0.21 + y * 1.7);
      if (y - kHorizon < 3) level = 0.3;  // the far shore's reflection
      c.Shade(x, y, DOCK_WATER, level);
      const double off = std::fabs(x + 0.5 - kSunX);
      const double half = rain ? 0 : 20 + 30 * t;
      if (off < half && ArtNoise(static_cast<uint32_t>(y * 641 + x / 3)) > 0.35 + 0.5 * off / half) {
        c.Plot(x, y, DOCK_GLINT.Entry(static_cast<int32_t>(x / 2 + y) % DOCK_GLINT.count));
      }
    }
  }
}

// A pine: tiers of branches around a narrow trunk, lit from the right (the sun's side).
void DrawPine(ART_CANVAS& c, double x, double base, double height, double shade) {
  const double width = height * 0.42;
  for (int32_t y = static_cast<int32_t>(base - height); y < base; ++y) {
    const double down = (y + 0.5 - (base - height)) / height;
    const double tier = down * 4 - std::floor(down * 4);
    const double half = width / 2 * std::min(1.0, down * (0.6 + 0.4 * tier) + 0.05);
    for (int32_t px = static_cast<int32_t>(x - half); px <= x + half; ++px) {
      const double side = (px + 0.5 - x) / (half + 0.01);
      const double fleck = 0.08 * ArtNoise(static_cast<uint32_t>(px * 7 + y * 131));
      c.Shade(px, y, DOCK_FOREST, shade + 0.22 * std::max(0.0, side) + fleck - 0.1 * tier);
    }
  }
  for (int32_t y = static_cast<int32_t>(base - 5); y < base + 2; ++y)
    c.Shade(static_cast<int32_t>(x), y, DOCK_LOG, 0.2);
}

void DrawTrees(ART_CANVAS& c) {
  // Between the lodge and the bait shop, behind the path sign.
  for (int i = 0; i < 9; ++i) {
    const double x = 248 + i * 14 + 8 * ArtNoise(500 + i);
    DrawPine(c, x, 252 - 6 * ArtNoise(510 + i), 80 + 40 * ArtNoise(520 + i), 0.1 + 0.15 * ArtNoise(530 + i));
  }
  // Beyond the bait shop, low along the shore.
  for (int i = 0; i < 6; ++i) {
    const double x = 360 + i * 22 + 8 * ArtNoise(540 + i);
    DrawPine(c, x, 244, 38 + 14 * ArtNoise(550 + i), 0.2 + 0.1 * ArtNoise(560 + i));
  }
  // The stand on the right that the road out disappears into.
  for (int i = 0; i < 8; ++i) {
    const double x = 562 + i * 11 + 6 * ArtNoise(570 + i);
    DrawPine(c, x, 270 + 12 * ArtNoise(580 + i), 96 + 40 * ArtNoise(590 + i), 0.08 + 0.14 * ArtNoise(600 + i));
  }
}

void DrawGrass(ART_CANVAS& c, bool rain) {
  for (int32_t y = kNearShore; y < DOCK_ART_HEIGHT; ++y) {
    const double near = (y - kNearShore + 0.5) / (DOCK_ART_HEIGHT - kNearShore);
    for (int32_t x = 0; x < DOCK_ART_WIDTH; ++x) {
      // Tufts grow taller toward the viewer: streaks of noise a few pixels high.
      const double tuft = ArtNoise(static_cast<uint32_t>(x * 3 + static_cast<int32_t>(y / (1 + 3 * near)) * 977));
      double level = (rain ? 0.5 : 0.7) - 0.35 * near + 0.2 * (tuft - 0.5);
      if (y < kNearShore + 3) level -= 0.2;  // the bank's edge above the water
      c.Shade(x, y, DOCK_GRASS, level);
    }
  }
}

bool InPuddle(int32_t x, int32_t y) {
  constexpr double kPuddles[][3] = {{332, 452, 16}, {296, 404, 11}, {352, 372, 8}, {232, 381, 9}, {150, 386, 7},
                                    {372, 333, 7},  {420, 316, 6},  {496, 324, 9}, {540, 300, 6}, {548, 272, 4}};
  for (const auto& p : kPuddles) {
    const double fx = (x + 0.5 - p[0]) / p[2], fy = (y + 0.5 - p[1]) / (p[2] * 0.3);
    if (fx * fx + fy * fy < 1) return true;
  }
  return false;
}

// The gravel: from the bottom edge to the sign, then to the lodge's steps and the shop's
// door, and the landing at the pier's head where the road out begins.
void DrawPaths(ART_CANVAS& c, bool rain) {
  const std::vector<std::vector<double>> paths = {
      {250, 480, 420, 480, 336, 342, 300, 342},  // from the viewer to the fork
      {302, 344, 330, 340, 150, 386, 96, 386},   // to the lodge
      {300, 342, 336, 338, 434, 312, 408, 312},  // to the bait shop
      {404, 330, 470, 296, 580, 296, 520, 352},  // the landing
      {495, 293, 573, 293, 552, 262, 536, 262},  // the road out, into the pines
      {536, 263, 552, 263, 566, 250, 556, 250},
  };
  for (size_t p = 0; p < paths.size(); ++p) {
    ForEachInPolygon(paths[p], [&](int32_t x, int32_t y) {
      const double pebble = ArtNoise(static_cast<uint32_t>(x * 13 + y * 7919 + static_cast<int32_t>(p)));
      double level = 0.45 + 0.35 * (DOCK_ART_HEIGHT - y) / 240.0 + 0.25 * (pebble - 0.5);
      c.Shade(x, y, DOCK_PATH, level);
      // Puddles in the ruts while it rains, flattened by the distance.
      if (rain && InPuddle(x, y)) c.Shade(x, y, DOCK_WATER, 0.45 + 0.25 * (DOCK_ART_HEIGHT - y) / 240.0);
    });
  }
}

// The cove below the road: darker toward the viewer, the far bank mirrored, rings of rain or
// glints of the sun in the cycle's colours.
void DrawCove(ART_CANVAS& c, bool rain) {
  for (int32_t y = kCoveTop; y < DOCK_ART_HEIGHT; ++y) {
    const double t = (y - kCoveTop + 0.5) / (DOCK_ART_HEIGHT - kCoveTop);
    const int32_t shore = static_cast<int32_t>(CoveShore(y));
    for (int32_t x = shore; x < DOCK_ART_WIDTH; ++x) {
      double level = 0.62 - 0.45 * t + 0.07 * ArtSin(x * 0.11 + y * 0.8 + 2 * ArtSin(y * 0.21));
      if (y < kCoveTop + 14) level -= 0.25 * (1 - (y - kCoveTop) / 14.0);  // the pines' reflection
      c.Shade(x, y, DOCK_WATER, level);
      if (x == shore) c.Shade(x, y, DOCK_PATH, 0.3);  // the wet edge of the shore
      const int32_t dash = static_cast<int32_t>((x + 23 * ArtNoise(static_cast<uint32_t>(y))) / (5 + 8 * t));
      const double odds = rain ? 0.93 : 0.8;
      if (ArtSin(y * (1.1 - 0.6 * t)) > 0.6 && ArtNoise(static_cast<uint32_t>(y * 4111 + dash)) > odds) {
        c.Plot(x, y, DOCK_GLINT.Entry(static_cast<int32_t>(x / 2) % DOCK_GLINT.count));
      }
    }
  }
}

}  // namespace

void DrawDockLand(ART_CANVAS& c, bool rain) {
  DrawSky(c, rain);
  DrawHills(c, rain);
  DrawFarWater(c, rain);
  DrawGrass(c, rain);
  DrawTrees(c);
  DrawPaths(c, rain);
  DrawCove(c, rain);
}
