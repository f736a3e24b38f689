// The intro illustration "TW-I-ILL.TWI": the bay at dawn, with the sun rising behind the
// hills, pines on the shore, their reflections and the sun's glitter on the water, a trout
// leaping out of the water and reeds in the foreground; and its palette.
#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen/art/repeatable_math.h"
#include "datagen/pictures/intro_art.h"
#include "datagen/pictures/intro_ramps.h"

namespace {

constexpr int32_t kHorizon = 262;

// Powers from square roots alone, which every build rounds the same way.
double Power125(double x) { return x * std::sqrt(std::sqrt(x)); }
double Power0625(double x) { return std::sqrt(x) * std::sqrt(std::sqrt(std::sqrt(x))); }
double Power0375(double x) { return std::sqrt(std::sqrt(x)) * std::sqrt(std::sqrt(std::sqrt(x))); }
constexpr double kSunX = 470, kSunY = 244, kSunR = 26;

struct CLOUD {
  double cx, cy, rx, ry;
};
constexpr CLOUD kClouds[] = {{130, 62, 124, 7},  {420, 94, 150, 9}, {566, 148, 104, 6},
                             {250, 176, 160, 5}, {92, 206, 92, 4},  {524, 206, 124, 4}};

double Glow(double x, double y) {
  const double dx = (x - kSunX) / 120, dy = (y - kSunY) / 80;
  return 0.42 / (1 + 3 * (dx * dx + dy * dy));
}

double Ridge(double x) {
  return kHorizon - (17 + 8 * ArtSin(x * 0.011 + 0.5) + 5 * ArtSin(x * 0.027 + 1.3) + 3 * ArtSin(x * 0.061));
}

struct TREE {
  double x, height, width, shade;
};

std::vector<TREE> Trees() {
  std::vector<TREE> trees;
  // The near shore on the left: tall pines thinning out toward the bay.
  for (int i = 0; i < 34; ++i) {
    const double x = i * 7.4 + 6 * ArtNoise(100 + i);
    const double height = 26 + 58 * (1 - x / 260) + 16 * ArtNoise(200 + i);
    trees.push_back({x, height, height * 0.34, 0.12 + 0.2 * ArtNoise(300 + i)});
  }
  // The far point on the right, lower.
  for (int i = 0; i < 12; ++i) {
    const double x = 566 + i * 6.5 + 4 * ArtNoise(400 + i);
    const double height = 14 + 16 * ((x - 566) / 80) + 8 * ArtNoise(500 + i);
    trees.push_back({x, height, height * 0.36, 0.2 + 0.2 * ArtNoise(600 + i)});
  }
  return trees;
}

// The top of the tree line over each column (the horizon where there is none).
std::vector<double> Skyline(const std::vector<TREE>& trees) {
  std::vector<double> top(640, kHorizon);
  for (const TREE& t : trees) {
    for (int32_t x = static_cast<int32_t>(t.x - t.width / 2); x <= static_cast<int32_t>(t.x + t.width / 2); ++x) {
      if (x < 0 || x >= 640) continue;
      const double across = std::fabs(x + 0.5 - t.x) / (t.width / 2);
      top[x] = std::min(top[x], kHorizon - t.height * (1 - across));
    }
  }
  return top;
}

// One lump of a cloud: an ellipse of soft density.
struct PUFF {
  double x, y, ax, ay;
};

// A cloud as a row of puffs of uneven size and height, so its underside is as ragged as its
// top; its density fades at the edges, and the sun below the clouds lights the undersides and
// the thin parts, leaving the tops in violet shade.
void DrawCloud(ART_CANVAS& c, const CLOUD& cloud, uint32_t seed) {
  const int count = 6 + static_cast<int>(cloud.rx / 14);
  std::vector<PUFF> puffs;
  for (int p = 0; p < count; ++p) {
    const uint32_t s = seed * 1000 + static_cast<uint32_t>(p) * 7;
    const double f = (p + 0.5) / count * 2 - 1;  // -1 at the left end to 1 at the right
    const double taper = std::sqrt(1 - 0.85 * f * f);
    PUFF puff;
    puff.ax = cloud.rx / count * 1.9 * (0.8 + 0.5 * ArtNoise(s + 1));
    puff.ay = cloud.ry * (0.9 + 1.3 * ArtNoise(s + 2)) * taper;
    puff.x = cloud.cx + f * cloud.rx * 0.92 + (ArtNoise(s + 3) - 0.5) * cloud.rx / count;
    puff.y = cloud.cy - puff.ay * 0.35 + (ArtNoise(s + 4) - 0.5) * cloud.ry * 1.1;
    puffs.push_back(puff);
  }
  const int32_t left = static_cast<int32_t>(cloud.cx - cloud.rx * 1.15),
                right = static_cast<int32_t>(cloud.cx + cloud.rx * 1.15);
  const int32_t top = static_cast<int32_t>(cloud.cy - cloud.ry * 3.5),
                bottom = static_cast<int32_t>(cloud.cy + cloud.ry * 2.5);
  const int32_t w = right - left + 1, h = bottom - top + 1;
  std::vector<double> density(static_cast<size_t>(w) * h, 0);
  auto at = [&](int32_t x, int32_t y) {
    return x < left || x > right || y < top || y > bottom ? 0.0
                                                          : density[static_cast<size_t>(y - top) * w + (x - left)];
  };
  for (int32_t y = top; y <= bottom; ++y) {
    for (int32_t x = left; x <= right; ++x) {
      double d = 0;
      for (const PUFF& puff : puffs) {
        const double fx = (x + 0.5 - puff.x) / puff.ax, fy = (y + 0.5 - puff.y) / puff.ay;
        d = std::max(d, 1 - fx * fx - fy * fy);
      }
      // Wisps: the density frays in cells a few pixels wide, more along the edges.
      const double fray =
          ArtNoise(static_cast<uint32_t>((x + 3 * y) / 5) * 131 + static_cast<uint32_t>(y / 2) * 17 + seed);
      if (d > 0) d += 0.22 * (fray - 0.5) * (1.2 - std::min(1.0, d * 2));
      density[static_cast<size_t>(y - top) * w + (x - left)] = d;
    }
  }
  // The cloud's extent over each column, so its body can darken upward from the lit base.
  std::vector<int32_t> first(static_cast<size_t>(w), bottom + 1), last(static_cast<size_t>(w), top - 1);
  for (int32_t x = left; x <= right; ++x) {
    for (int32_t y = top; y <= bottom; ++y) {
      if (at(x, y) <= 0.04) continue;
      first[static_cast<size_t>(x - left)] = std::min(first[static_cast<size_t>(x - left)], y);
      last[static_cast<size_t>(x - left)] = y;
    }
  }
  for (int32_t y = top; y <= bottom; ++y) {
    for (int32_t x = left; x <= right; ++x) {
      const double d = at(x, y);
      if (d <= 0.04) continue;
      // Soft edges: the thin rim of a cloud is dithered into the sky.
      const double coverage = d >= 0.42 ? 1 : (d - 0.04) / 0.38;
      if (DitherThreshold(x + 1, y + 3) >= coverage) continue;
      const int32_t from = first[static_cast<size_t>(x - left)], to = last[static_cast<size_t>(x - left)];
      const double down = to > from ? (y - from) / static_cast<double>(to - from) : 1;  // 0 top, 1 base
      const bool underside = at(x, y + 2) < 0.1;
      const double thin = d < 0.35 ? (0.35 - d) / 0.35 : 0;
      const double toward_sun = std::max(0.0, 1 - std::fabs(x + 0.5 - kSunX) / 260);
      double level = 0.14 + 0.34 * down * down + Glow(x, y) * 1.1 + 0.14 * thin + 0.12 * toward_sun;
      if (underside) level += 0.3;  // the lit edge the low sun gives the bottom of a cloud
      c.Shade(x, y, RAMP_CLOUD, level);
    }
  }
}

void DrawSky(ART_CANVAS& c) {
  for (int32_t y = 0; y < kHorizon; ++y) {
    for (int32_t x = 0; x < 640; ++x) {
      const double base = Power125((y + 0.5) / kHorizon);
      c.Shade(x, y, RAMP_SKY, base * 0.9 + Glow(x, y));
    }
  }
  for (size_t n = 0; n < sizeof kClouds / sizeof kClouds[0]; ++n) DrawCloud(c, kClouds[n], static_cast<uint32_t>(n));
  for (int32_t y = static_cast<int32_t>(kSunY - kSunR); y < kHorizon; ++y) {
    for (int32_t x = static_cast<int32_t>(kSunX - kSunR); x <= kSunX + kSunR; ++x) {
      const double dx = x + 0.5 - kSunX, dy = y + 0.5 - kSunY;
      const double r = std::sqrt(dx * dx + dy * dy) / kSunR;
      if (r < 1) c.Shade(x, y, RAMP_SUN, 1 - 0.7 * r * r);
    }
  }
  for (int32_t x = 0; x < 640; ++x) {
    const double ridge = Ridge(x);
    for (int32_t y = static_cast<int32_t>(ridge); y < kHorizon; ++y) {
      c.Shade(x, y, RAMP_HILLS, 0.25 + 0.5 * (y - ridge) / (kHorizon - ridge) + Glow(x, y) * 0.8);
    }
  }
}

void DrawTrees(ART_CANVAS& c, const std::vector<TREE>& trees) {
  for (const TREE& t : trees) {
    for (int32_t y = static_cast<int32_t>(kHorizon - t.height); y < kHorizon + 3; ++y) {
      const double down = (y + 0.5 - (kHorizon - t.height)) / t.height;  // 0 at the tip
      // Three tiers of branches: each widens, then steps in again.
      const double tier = down * 3 - std::floor(down * 3);
      const double half = t.width / 2 * std::min(1.0, down * (0.55 + 0.45 * tier) + 0.04);
      for (int32_t x = static_cast<int32_t>(t.x - half); x <= t.x + half; ++x) {
        const double side = (x + 0.5 - t.x) / (half + 0.01);  // the sun lights the right side
        c.Shade(x, y, RAMP_FOREST, t.shade + 0.25 * std::max(0.0, side) * (1 - down * 0.5));
      }
    }
  }
  for (int32_t x = 0; x < 640; ++x) {
    // A low bank of the shore under the left pines.
    if (x < 250) {
      const int32_t bank = static_cast<int32_t>(3 + 4 * (1 - x / 250.0));
      for (int32_t y = kHorizon; y < kHorizon + bank; ++y) c.Shade(x, y, RAMP_FOREST, 0.08);
    }
  }
}

void DrawWater(ART_CANVAS& c, const std::vector<double>& skyline) {
  for (int32_t y = kHorizon; y < 480; ++y) {
    const double t = (y - kHorizon + 0.5) / (480 - kHorizon);
    for (int32_t x = 0; x < 640; ++x) {
      if (RAMP_FOREST.Holds(c.At(x, y))) continue;
      double level = 0.92 - 0.85 * Power0625(t);
      level += 0.05 * ArtSin(x * 0.045 + y * 0.9 + 3 * ArtSin(y * 0.13)) * (0.4 + t);
      level += Glow(x, kHorizon - (y - kHorizon) * 0.6) * (1 - t) * 0.8;
      // The shore's mirror image, broken by the swell.
      const int32_t wobble =
          std::clamp(static_cast<int32_t>(x + 1.6 * ArtSin(y * 0.37) + 0.8 * ArtSin(y * 1.3)), 0, 639);
      const double tree_height = kHorizon - skyline[wobble];
      if (y - kHorizon < tree_height * (0.74 + 0.08 * ArtNoise(static_cast<uint32_t>(y) * 53)))
        level = 0.06 + 0.08 * ArtNoise(x * 7 + y * 1031) + 0.1 * (1 - t);
      c.Shade(x, y, RAMP_WATER, level);
      // The sun's glitter path: short dashes that widen toward the viewer.
      const double half = 6 + 46 * t;
      const double off = std::fabs(x + 0.5 - kSunX);
      if (off < half && tree_height < 1) {
        const int32_t dash = static_cast<int32_t>((x + 17 * ArtNoise(y)) / (4 + 6 * t));
        if (ArtNoise(static_cast<uint32_t>(y * 977 + dash)) > 0.3 + 0.6 * off / half) {
          c.Shade(x, y, RAMP_GLINT, 1 - off / half - 0.4 * t);
        }
      }
    }
  }
}

// The trout's spine: an arch around (kArcX, kArcY); s runs from the tail (0) to the snout (1).
constexpr double kArcX = 330, kArcY = 392, kArcR = 96;
constexpr double kTailAngle = 155, kHeadAngle = 38;
constexpr double kFishHalfWidth = 21;

double Radians(double degrees) { return degrees * ART_PI / 180; }
double SpineAngle(double s) { return Radians(kTailAngle + (kHeadAngle - kTailAngle) * s); }
double BodyShape(double s) { return std::max(0.14, Power0625(s) * Power0375(std::max(0.0, 1 - s)) * 1.85); }
// A point at spine position s, offset u pixels toward the back.
void FishPoint(double s, double u, std::vector<double>* xy) {
  const double a = SpineAngle(s);
  xy->push_back(kArcX + (kArcR + u) * ArtCos(a));
  xy->push_back(kArcY - (kArcR + u) * ArtSin(a));
}

void DrawFins(ART_CANVAS& c) {
  const double w = kFishHalfWidth;
  std::vector<std::vector<double>> fins(5);
  // Dorsal, adipose, anal, pelvic and pectoral fins, each swept toward the tail.
  FishPoint(0.58, w * BodyShape(0.58) - 2, &fins[0]);
  FishPoint(0.43, w * BodyShape(0.43) + 15, &fins[0]);
  FishPoint(0.38, w * BodyShape(0.38) + 12, &fins[0]);
  FishPoint(0.40, w * BodyShape(0.40) - 2, &fins[0]);
  FishPoint(0.22, w * BodyShape(0.22) - 1, &fins[1]);
  FishPoint(0.17, w * BodyShape(0.17) + 6, &fins[1]);
  FishPoint(0.14, w * BodyShape(0.14) - 1, &fins[1]);
  FishPoint(0.30, -w * BodyShape(0.30) + 2, &fins[2]);
  FishPoint(0.19, -w * BodyShape(0.19) - 11, &fins[2]);
  FishPoint(0.17, -w * BodyShape(0.17) + 1, &fins[2]);
  FishPoint(0.50, -w * BodyShape(0.50) + 2, &fins[3]);
  FishPoint(0.40, -w * BodyShape(0.40) - 12, &fins[3]);
  FishPoint(0.38, -w * BodyShape(0.38) + 2, &fins[3]);
  FishPoint(0.80, -w * BodyShape(0.80) * 0.4, &fins[4]);
  FishPoint(0.66, -w * BodyShape(0.66) - 12, &fins[4]);
  FishPoint(0.70, -w * BodyShape(0.70) * 0.3, &fins[4]);
  for (const auto& fin : fins) c.FillPolygon(fin, static_cast<uint8_t>(RAMP_FIN.first + 2));
  // The forked tail, behind the tail's root.
  const double a = SpineAngle(0);
  const double tx = kArcX + kArcR * ArtCos(a), ty = kArcY - kArcR * ArtSin(a);
  const double bx = -ArtSin(a), by = -ArtCos(a);  // backward along the spine
  const double nx = ArtCos(a), ny = -ArtSin(a);   // toward the back
  std::vector<double> tail = {tx + nx * 5,  ty + ny * 5,  tx + bx * 34 + nx * 24, ty + by * 34 + ny * 24,
                              tx + bx * 21, ty + by * 21, tx + bx * 34 - nx * 22, ty + by * 34 - ny * 22,
                              tx - nx * 5,  ty - ny * 5};
  c.FillPolygon(tail, static_cast<uint8_t>(RAMP_FIN.first + 1));
  // Fin rays: darker streaks from each root.
  for (int32_t y = 250; y < 400; ++y) {
    for (int32_t x = 180; x < 440; ++x) {
      const uint8_t p = c.At(x, y);
      if (p != RAMP_FIN.first + 1 && p != RAMP_FIN.first + 2) continue;
      const double ray = ArtSin(ArtAngle(x - tx, ty - y) * 40);
      c.Shade(x, y, RAMP_FIN, 0.25 + 0.2 * ray + (p == RAMP_FIN.first + 2 ? 0.15 : 0));
    }
  }
}

void DrawFishBody(ART_CANVAS& c) {
  for (int32_t y = 260; y < 400; ++y) {
    for (int32_t x = 200; x < 440; ++x) {
      const double dx = x + 0.5 - kArcX, dy = kArcY - (y + 0.5);
      const double angle = ArtAngle(dx, dy) * 180 / ART_PI;
      if (angle > kTailAngle || angle < kHeadAngle) continue;
      const double s = (kTailAngle - angle) / (kTailAngle - kHeadAngle);
      const double half = kFishHalfWidth * BodyShape(s);
      const double v = (std::sqrt(dx * dx + dy * dy) - kArcR) / half;  // 1 the back, -1 the belly
      if (std::fabs(v) >= 1) continue;
      double level = 0.55 - 0.42 * v + 0.12 * (1 - v * v);
      if (v > 0.75) level -= 0.12;
      const bool band = std::fabs(v - 0.08) < 0.16 && s > 0.12 && s < 0.86;
      if (band) {
        c.Shade(x, y, RAMP_FIN, 0.7 - 0.3 * std::fabs(v - 0.08) / 0.16);
      } else {
        c.Shade(x, y, RAMP_FISH, level);
      }
      // Spots over the back and the tail root.
      const int32_t cell = static_cast<int32_t>(s * 40) * 7 + static_cast<int32_t>((v + 1) * 3.5);
      if (v > 0.2 && ArtNoise(cell * 31 + 7) > 0.55) {
        const double cs = (static_cast<int32_t>(s * 40) + 0.5) / 40,
                     cv = (static_cast<int32_t>((v + 1) * 3.5) + 0.5) / 3.5 - 1;
        const double ds = (s - cs) * 190, dv = (v - cv) * half;
        if (ds * ds + dv * dv < 2.6) c.Plot(x, y, static_cast<uint8_t>(RAMP_FISH.first + 1));
      }
      // The gill cover's edge and the mouth.
      if (std::fabs(s - 0.86 + 0.05 * v * v) < 0.006 && std::fabs(v) < 0.85)
        c.Plot(x, y, static_cast<uint8_t>(RAMP_FISH.first + 2));
      if (s > 0.975 && std::fabs(v + 0.2) < 0.12) c.Plot(x, y, static_cast<uint8_t>(RAMP_FISH.first));
    }
  }
  std::vector<double> eye;
  FishPoint(0.935, kFishHalfWidth * BodyShape(0.935) * 0.3, &eye);
  c.FillEllipse(eye[0], eye[1], 3.6, 3.6, static_cast<uint8_t>(RAMP_EYE.first + 2));
  c.FillEllipse(eye[0], eye[1], 2.1, 2.1, static_cast<uint8_t>(RAMP_EYE.first));
  c.Plot(static_cast<int32_t>(eye[0]), static_cast<int32_t>(eye[1] - 1), static_cast<uint8_t>(RAMP_EYE.first + 3));
}

void DrawDrops(ART_CANVAS& c) {
  // Water streaming off the tail and the rings where the fish broke the surface.
  for (int i = 0; i < 46; ++i) {
    const double a = Radians(kTailAngle + 4 + 26 * ArtNoise(700 + i));
    const double r = kArcR + (ArtNoise(800 + i) - 0.5) * 30;
    const double x = kArcX + r * ArtCos(a), y = kArcY - r * ArtSin(a) + 8 * ArtNoise(900 + i);
    const double size = 0.8 + 1.8 * ArtNoise(1000 + i);
    c.FillEllipse(x, y, size, size * 1.3,
                  static_cast<uint8_t>(RAMP_SPRAY.first + 6 + static_cast<int>(5 * ArtNoise(1100 + i))));
  }
  for (int ring = 0; ring < 3; ++ring) {
    const double rx = 26 + ring * 17, ry = 5 + ring * 3;
    for (int32_t y = 380; y < 420; ++y) {
      for (int32_t x = 150; x < 320; ++x) {
        const double fx = (x + 0.5 - 232) / rx, fy = (y + 0.5 - 400) / ry;
        const double d = std::fabs(std::sqrt(fx * fx + fy * fy) - 1);
        if (d < 0.07 && RAMP_WATER.Holds(c.At(x, y))) {
          c.Shade(x, y, RAMP_SPRAY, 0.7 - ring * 0.2);
        }
      }
    }
  }
}

void DrawReeds(ART_CANVAS& c) {
  for (int i = 0; i < 11; ++i) {
    const double base = 6 + i * 7 + 4 * ArtNoise(1200 + i);
    const double height = 80 + 80 * ArtNoise(1300 + i);
    const double lean = (ArtNoise(1400 + i) - 0.3) * 26;
    for (int32_t y = static_cast<int32_t>(480 - height); y < 480; ++y) {
      const double up = (480 - y) / height;  // 0 at the foot, 1 at the top
      const double x = base + lean * up * up;
      const double half = 2.2 * (1 - up) + 0.6;
      for (int32_t px = static_cast<int32_t>(x - half); px <= x + half; ++px) {
        c.Shade(px, y, RAMP_REED, 0.15 + 0.45 * ((px + 0.5 - x) / (2 * half) + 0.5) * (0.4 + 0.6 * up));
      }
    }
    if (i % 3 == 1) {
      const double x = base + lean * 0.85;
      const double y = 480 - height * 0.88;
      c.FillEllipse(x, y, 3.2, 11, static_cast<uint8_t>(RAMP_REED.first + 3));
      c.FillEllipse(x + 1, y - 2, 1.4, 8, static_cast<uint8_t>(RAMP_REED.first + 6));
    }
  }
}

}  // namespace

std::vector<uint8_t> IntroLakePalette() {
  ART_PALETTE palette;
  palette.SetFixedColours();
  palette.FillRamp(RAMP_SKY, {{0, 14, 12, 48},
                              {0.25, 44, 28, 90},
                              {0.5, 112, 54, 118},
                              {0.7, 200, 92, 108},
                              {0.85, 244, 146, 94},
                              {0.95, 255, 204, 138},
                              {1, 255, 232, 182}});
  palette.FillRamp(RAMP_SUN, {{0, 255, 214, 140}, {1, 255, 254, 236}});
  palette.FillRamp(RAMP_CLOUD, {{0, 70, 40, 86}, {0.5, 170, 90, 120}, {1, 255, 184, 156}});
  palette.FillRamp(RAMP_HILLS, {{0, 70, 44, 92}, {1, 168, 104, 128}});
  palette.FillRamp(RAMP_FOREST, {{0, 6, 14, 20}, {0.5, 22, 40, 44}, {1, 88, 76, 60}});
  palette.FillRamp(RAMP_WATER, {{0, 6, 12, 34},
                                {0.3, 22, 36, 78},
                                {0.55, 74, 56, 110},
                                {0.75, 168, 90, 112},
                                {0.9, 232, 150, 110},
                                {1, 252, 206, 150}});
  palette.FillRamp(RAMP_GLINT, {{0, 250, 186, 110}, {1, 255, 255, 240}});
  palette.FillRamp(RAMP_FISH, {{0, 20, 34, 28}, {0.3, 66, 92, 62}, {0.6, 150, 168, 136}, {1, 244, 238, 214}});
  palette.FillRamp(RAMP_FIN, {{0, 60, 30, 34}, {0.5, 176, 80, 70}, {1, 246, 150, 130}});
  palette.FillRamp(RAMP_EYE, {{0, 4, 4, 4}, {0.34, 90, 60, 10}, {0.67, 220, 170, 40}, {1, 255, 255, 255}});
  palette.FillRamp(RAMP_SPRAY, {{0, 90, 100, 140}, {0.5, 190, 196, 220}, {1, 255, 255, 255}});
  palette.FillRamp(RAMP_REED, {{0, 4, 8, 4}, {0.5, 30, 34, 16}, {1, 104, 84, 40}});
  palette.FillRamp(RAMP_GOLD, {{0, 96, 42, 8}, {0.4, 204, 122, 28}, {0.75, 255, 220, 110}, {1, 255, 255, 224}});
  palette.FillRamp(RAMP_EDGE, {{0, 20, 6, 14}, {1, 126, 44, 30}});
  palette.FillRamp(RAMP_BLUE, {{0, 40, 70, 130}, {0.6, 140, 190, 240}, {1, 236, 248, 255}});
  return palette.Rgb();
}

ART_CANVAS DrawLakePicture() {
  ART_CANVAS c(640, 480, 0);
  const std::vector<TREE> trees = Trees();
  DrawSky(c);
  DrawTrees(c, trees);
  DrawWater(c, Skyline(trees));
  DrawDrops(c);
  DrawFins(c);
  DrawFishBody(c);
  DrawReeds(c);
  return c;
}
