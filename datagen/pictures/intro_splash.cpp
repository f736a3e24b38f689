// The splash frames of the intro: the water the trout threw up where it left the surface, a
// crown of spray, a jet rising and falling back, drops that land with rings of their own, foam,
// and rings spreading under the fish. Each frame is drawn over the picture inside its own
// rectangle; what no later frame covers again is left as the picture, so the last frame leaves
// calm water with fading rings.
#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen/art/repeatable_math.h"
#include "datagen/pictures/intro_art.h"
#include "datagen/pictures/intro_ramps.h"

namespace {

// Where the fish broke the surface, the middle of the ripple tiles' rings: the frames'
// rectangles grow around it.
constexpr double kCentreX = 322.5, kSurfaceY = 462;
constexpr int32_t kLastRow = 478;  // the frames' last row; the screen's last is the picture's
constexpr int32_t kFrames = 19;
// Perspective: a ring on the water is this much flatter than wide.
constexpr double kFlat = 0.24;

struct SPLASH_FRAME_AREA {
  const INTRO_ART_SPLASH* frame;
  int32_t index;
  // True when the frame may change (x, y): inside its rectangle, and covered again by a
  // later frame (the last frame stays, so all of it).
  bool Allows(int32_t x, int32_t y) const {
    const auto inside = [x, y](const INTRO_ART_SPLASH& f) {
      return x >= f.x && x < f.x + (f.right - f.left) && y >= f.y && y < f.y + (f.bottom - f.top) && y <= kLastRow;
    };
    if (!inside(*frame)) return false;
    const std::vector<INTRO_ART_SPLASH>& all = IntroSplashFrames();
    if (index + 1 == kFrames) return true;
    for (int32_t j = index + 1; j < kFrames; ++j) {
      if (inside(all[static_cast<size_t>(j)])) return true;
    }
    return false;
  }
  // Half the width the frame gives around the centre, and its height above the surface.
  double HalfWidth() const {
    const double left = kCentreX - frame->x, right = frame->x + (frame->right - frame->left) - 1 - kCentreX;
    return std::min(left, right);
  }
  double Headroom() const { return kSurfaceY - frame->y; }
};

// A second dither, offset from the shading's own, decides the see-through spray's coverage.
bool Covered(int32_t x, int32_t y, double coverage) { return DitherThreshold(x + 2, y + 1) < coverage; }

void ShadeAt(ART_CANVAS& c, const SPLASH_FRAME_AREA& area, int32_t x, int32_t y, const ART_RAMP& ramp, double level) {
  if (area.Allows(x, y)) c.Shade(x, y, ramp, level);
}

// Spray lit from behind by the low sun: the side toward it (right) glows warm at its edge.
void ShadeSpray(ART_CANVAS& c, const SPLASH_FRAME_AREA& area, int32_t x, int32_t y, double level, bool sun_edge) {
  if (sun_edge && level > 0.6) {
    ShadeAt(c, area, x, y, RAMP_GLINT, 0.3 + 0.6 * (level - 0.6) / 0.4);
  } else {
    ShadeAt(c, area, x, y, RAMP_SPRAY, level);
  }
}

// A ring on the water: a light crest with a dark trough inside it, lit on its far side,
// fading with `strength` and toward the frames' last row.
void DrawRing(ART_CANVAS& c, const SPLASH_FRAME_AREA& area, double cx, double cy, double rx, double strength) {
  if (rx < 1 || strength <= 0) return;
  const double ry = rx * kFlat;
  for (int32_t y = static_cast<int32_t>(cy - ry - 3); y <= static_cast<int32_t>(cy + ry + 3); ++y) {
    for (int32_t x = static_cast<int32_t>(cx - rx - 3); x <= static_cast<int32_t>(cx + rx + 3); ++x) {
      const double fx = (x + 0.5 - cx) / rx, fy = (y + 0.5 - cy) / ry;
      const double d = (std::sqrt(fx * fx + fy * fy) - 1) * std::max(ry, 1.5);
      if (d > 0.6 || d < -1.8) continue;
      const double edge = std::clamp((kLastRow + 1 - y) / 6.0, 0.0, 1.0);
      const bool far_side = y + 0.5 < cy;
      const double weight = strength * edge * (far_side ? 1.0 : 0.75);
      if (d > -0.6) {
        if (Covered(x, y, weight * 1.3)) ShadeAt(c, area, x, y, RAMP_SPRAY, 0.25 + 0.5 * strength);
      } else if (Covered(x, y, weight) && RAMP_WATER.Holds(c.At(x, y))) {
        ShadeAt(c, area, x, y, RAMP_WATER, 0.04);
      }
    }
  }
}

// The foam where the water broke: dense at first, thinning to a few flecks.
void DrawFoam(ART_CANVAS& c, const SPLASH_FRAME_AREA& area, int32_t k) {
  const double rx = std::min(4.0 + 3.4 * k, std::min(44.0, area.HalfWidth() - 2));
  const double ry = rx * kFlat + 1;
  const double density = k < 2 ? 0.5 + 0.2 * k : k <= 9 ? 0.95 : 0.95 - 0.1 * (k - 9) - (k + 1 == kFrames ? 0.05 : 0);
  for (int32_t y = static_cast<int32_t>(kSurfaceY - ry); y <= static_cast<int32_t>(kSurfaceY + ry); ++y) {
    for (int32_t x = static_cast<int32_t>(kCentreX - rx); x <= static_cast<int32_t>(kCentreX + rx); ++x) {
      const double fx = (x + 0.5 - kCentreX) / rx, fy = (y + 0.5 - kSurfaceY) / ry;
      const double r2 = fx * fx + fy * fy;
      if (r2 >= 1) continue;
      // Clumps of foam two or three pixels across, denser toward the middle, in no pattern.
      const double clump = ArtNoise(static_cast<uint32_t>((x / 3) * 7919 + (y / 2) * 104729 + k / 4));
      const double speck = ArtNoise(static_cast<uint32_t>(x * 31337 + y * 7411 + k));
      if (speck < density * (1.15 - r2) * (0.45 + 0.75 * clump)) {
        ShadeSpray(c, area, x, y, 0.45 + 0.45 * (1 - r2) + 0.1 * clump, false);
      }
    }
  }
}

// The crown: a sheet of water thrown up round the break, ragged at its rim, rising and
// collapsing over the first frames.
void DrawCrown(ART_CANVAS& c, const SPLASH_FRAME_AREA& area, int32_t k) {
  if (k < 1 || k > 12) return;
  const double rc = std::min(2 + 4.5 * k, area.HalfWidth() - 4);
  const double hc = std::min(24 * ArtSin(ART_PI * (k - 0.5) / 12.5), area.Headroom() - 3);
  if (rc < 1 || hc < 1) return;
  constexpr int kStreaks = 40;
  for (int j = 0; j < kStreaks; ++j) {
    const double angle = 2 * ART_PI * (j + 0.5 * ArtNoise(j * 31 + 5)) / kStreaks;
    const double bx = kCentreX + rc * ArtCos(angle), by = kSurfaceY + rc * kFlat * ArtSin(angle);
    const double h = hc * (0.55 + 0.45 * ArtNoise(static_cast<uint32_t>(j * 97 + k)));
    const double lean = (bx - kCentreX) / (rc + 1) * 0.35;  // the sheet opens outward
    const bool front = ArtSin(angle) > 0;
    for (int32_t step = 0; step <= static_cast<int32_t>(h); ++step) {
      const double up = step / h;  // 0 at the water, 1 at the rim
      const int32_t x = static_cast<int32_t>(bx + lean * step);
      const int32_t y = static_cast<int32_t>(by - step);
      // Thick at the foot, broken into beads toward the rim.
      const double coverage = (front ? 0.95 : 0.7) * (1 - 0.55 * up) * (up > 0.7 ? 0.4 + 0.6 * ArtNoise(j + step) : 1);
      if (!Covered(x, y, coverage)) continue;
      const bool sun = bx > kCentreX + rc * 0.3;
      ShadeSpray(c, area, x, y, (front ? 0.5 : 0.3) + 0.45 * up, sun && up > 0.5);
    }
  }
}

// The plume: a fan of jets thrown up where the fish left the surface, the middle ones the
// highest, rising and falling back; a thin mist of spray between them.
void DrawPlume(ART_CANVAS& c, const SPLASH_FRAME_AREA& area, int32_t k) {
  constexpr double kReach[kFrames] = {0, 0, 0, 0, 0, 5, 11, 19, 27, 34, 40, 45, 49, 51, 51, 47, 35, 17, 0};
  const double reach = std::min(kReach[k], area.Headroom() - 3);
  if (reach < 2) return;
  const bool falling = k >= 15;
  constexpr int kJets = 11;
  for (int i = 0; i < kJets; ++i) {
    const double spread = (i - (kJets - 1) / 2.0) / ((kJets - 1) / 2.0);  // -1 left to 1 right
    const double angle = spread * 0.7 + 0.08 * (ArtNoise(i * 17 + 3) - 0.5);
    const double length = reach * (1 - 0.45 * spread * spread) * (0.8 + 0.35 * ArtNoise(i * 29 + 1));
    const double dx = ArtSin(angle), dy = -ArtCos(angle);
    const double foot_x = kCentreX + spread * 5;
    for (double t = 0; t <= length; t += 0.5) {
      const double along = t / length;  // 0 at the water, 1 at the tip
      // A falling jet breaks into beads from its tip down.
      if (falling && along > 0.35 && ArtNoise(static_cast<uint32_t>(i * 131 + t * 2 + k * 7)) < 0.5) continue;
      const double radius = 2.6 - 1.7 * along;
      const double px = foot_x + dx * t, py = kSurfaceY + dy * t;
      for (int32_t y = static_cast<int32_t>(py - radius); y <= static_cast<int32_t>(py + radius); ++y) {
        for (int32_t x = static_cast<int32_t>(px - radius); x <= static_cast<int32_t>(px + radius); ++x) {
          const double ox = (x + 0.5 - px) / radius, oy = (y + 0.5 - py) / radius;
          if (ox * ox + oy * oy >= 1) continue;
          if (!Covered(x, y, 0.98 - 0.35 * along)) continue;
          // The sun behind lights the right edges and the tips; the left side is in shadow.
          ShadeSpray(c, area, x, y, 0.4 + 0.25 * (ox + 1) / 2 + 0.35 * along, ox > 0.4 && spread > -0.3);
        }
      }
    }
  }
  // The mist: fine spray over the fan, thinning upward and outward.
  for (int32_t y = static_cast<int32_t>(kSurfaceY - reach); y <= static_cast<int32_t>(kSurfaceY); ++y) {
    const double up = (kSurfaceY - y) / reach;
    const double half = 4 + reach * 0.55 * up;
    for (int32_t x = static_cast<int32_t>(kCentreX - half); x <= static_cast<int32_t>(kCentreX + half); ++x) {
      const double across = std::fabs(x + 0.5 - kCentreX) / half;
      const double mist = (falling ? 0.12 : 0.22) * (1 - across) * (1 - 0.6 * up);
      if (ArtNoise(static_cast<uint32_t>(x * 7057 + y * 3301 + k * 13)) < mist) ShadeSpray(c, area, x, y, 0.8, false);
    }
  }
}

// One drop thrown out of the crown or off the jet, flying under gravity until it lands.
struct DROP {
  int32_t launch;    // the frame it leaves
  double x0, h0;     // where it leaves: across and its height above the water
  double vx, vh, g;  // pixels a frame, and gravity
  double depth;      // where it comes down: nearer (down) or further (up) on the water
  // Height above the water after `t` frames, and its place across.
  double Height(double t) const { return h0 + vh * t - 0.5 * g * t * t; }
  double X(double t) const { return x0 + vx * t; }
};

std::vector<DROP> Drops() {
  std::vector<DROP> drops;
  const std::vector<INTRO_ART_SPLASH>& frames = IntroSplashFrames();
  for (uint32_t i = 0; i < 120; ++i) {
    DROP d;
    const bool from_jet = i >= 70;
    d.launch = from_jet ? 11 + static_cast<int32_t>(i % 6) : 4 + static_cast<int32_t>(i % 9);
    const double side = ArtNoise(i * 3 + 1) * 2 - 1;  // -1 left to 1 right
    d.x0 = kCentreX + side * (from_jet ? 4 : 8 + 3 * (d.launch - 4));
    d.h0 = from_jet ? 24 + 22 * ArtNoise(i * 3 + 2) : 8 + 10 * ArtNoise(i * 3 + 2);
    d.vx = side * (1.5 + 3.5 * ArtNoise(i * 7 + 3));
    d.vh = from_jet ? 1.5 * ArtNoise(i * 7 + 4) : 2 + 3 * ArtNoise(i * 7 + 4);
    d.g = 1.1;
    d.depth = 6 * ArtNoise(i * 7 + 5) - 3;
    // Kept inside every frame it flies through: flatter and narrower where a frame is small.
    double high = 1, wide = 1;
    for (int32_t k = d.launch; k < kFrames; ++k) {
      const double t = k - d.launch, h = d.Height(t);
      if (h < 0) break;
      const SPLASH_FRAME_AREA area{&frames[static_cast<size_t>(k)], k};
      if (h > 0) high = std::min(high, (area.Headroom() - 4 + d.depth) / h);
      const double off = std::fabs(d.X(t) - kCentreX);
      if (off > 0) wide = std::min(wide, (area.HalfWidth() - 3) / off);
    }
    high = std::max(0.0, high);
    d.h0 *= high;
    d.vh *= high;
    d.g *= high;
    d.x0 = kCentreX + (d.x0 - kCentreX) * std::max(0.0, wide);
    d.vx *= std::max(0.0, wide);
    drops.push_back(d);
  }
  return drops;
}

void DrawDrops(ART_CANVAS& c, const SPLASH_FRAME_AREA& area, int32_t k) {
  static const std::vector<DROP> drops = Drops();
  for (size_t i = 0; i < drops.size(); ++i) {
    const DROP& d = drops[i];
    if (k < d.launch) continue;
    // The frame it lands in: from then on a small ring spreads where it came down.
    int32_t landed = -1;
    for (int32_t f = d.launch; f <= k; ++f) {
      if (d.Height(f - d.launch) < 0) {
        landed = f;
        break;
      }
    }
    const double y_water = kSurfaceY + d.depth;
    if (landed >= 0) {
      const double age = k - landed;
      if (age < 6) DrawRing(c, area, d.X(landed - d.launch), y_water, 1.5 + 1.6 * age, 0.7 - 0.11 * age);
      continue;
    }
    // No drop hangs in the air once the splash is over.
    if (k + 1 == kFrames) continue;
    const double t = k - d.launch;
    const double x = d.X(t), y = y_water - d.Height(t);
    const double size = 0.8 + 1.0 * ArtNoise(static_cast<uint32_t>(i * 11 + 9));
    for (int32_t py = static_cast<int32_t>(y - size - 1); py <= static_cast<int32_t>(y + size + 1); ++py) {
      for (int32_t px = static_cast<int32_t>(x - size - 1); px <= static_cast<int32_t>(x + size + 1); ++px) {
        const double dx = (px + 0.5 - x) / size, dy = (py + 0.5 - y) / (size * 1.3);
        if (dx * dx + dy * dy >= 1) continue;
        // Lit from above and behind: the top of a drop is the brightest.
        ShadeSpray(c, area, px, py, 0.75 + 0.25 * (dy < 0 ? 1 : 0), x > kCentreX + 20 && dy < 0);
      }
    }
  }
}

}  // namespace

void DrawSplashFrame(ART_CANVAS& picture, int32_t frame) {
  const std::vector<INTRO_ART_SPLASH>& frames = IntroSplashFrames();
  if (frame < 0 || frame >= kFrames || frames.size() != static_cast<size_t>(kFrames)) return;
  const SPLASH_FRAME_AREA area{&frames[static_cast<size_t>(frame)], frame};
  // Rings first (on the water), then foam, the crown, the jet and the drops over them.
  for (int32_t start : {2, 7, 12}) {
    if (frame < start) continue;
    const double age = frame - start;
    DrawRing(picture, area, kCentreX, kSurfaceY, std::min(5 + 10 * age, area.HalfWidth() - 2), 0.85 * (1 - age / 14));
  }
  DrawFoam(picture, area, frame);
  DrawCrown(picture, area, frame);
  DrawPlume(picture, area, frame);
  DrawDrops(picture, area, frame);
}
