// The dock's waterfront and foreground: the pier running out over the cove with its posts,
// the boat moored at its head with its reflection, reeds along the shore and flowers by the
// lodge's steps.
#include <algorithm>
#include <cmath>

#include "datagen/art/repeatable_math.h"
#include "datagen/pictures/dock_art.h"

namespace {

// The pier's deck: its near end on the bottom edge, its head by the boat.
constexpr double kNearY = 480, kFarY = 314;
constexpr double kNearLeft = 450, kNearRight = 560, kFarLeft = 540, kFarRight = 562;
constexpr int32_t kPlanks = 26;

double Along(double y) { return (kNearY - y) / (kNearY - kFarY); }  // 0 near, 1 at the head
double DeckLeft(double y) { return kNearLeft + (kFarLeft - kNearLeft) * Along(y); }
double DeckRight(double y) { return kNearRight + (kFarRight - kNearRight) * Along(y); }

void DrawPier(ART_CANVAS& c) {
  // Posts under the deck's right edge, standing in the water.
  for (int k = 0; k < 7; ++k) {
    const double y = kFarY + (kNearY - kFarY) * (k / 6.0) * (k / 6.0);
    const double x = DeckRight(y);
    const double w = 2 + 5 * (1 - Along(y)), h = 6 + 22 * (1 - Along(y));
    for (int32_t py = static_cast<int32_t>(y); py < y + h; ++py)
      for (int32_t px = static_cast<int32_t>(x - w); px < x; ++px) {
        c.Shade(px, py, DOCK_PLANK, 0.15 + 0.25 * (px - (x - w)) / w);
      }
  }
  // The deck: boards across, narrower toward the head, each its own shade of weathered grey.
  for (int32_t y = static_cast<int32_t>(kFarY); y < kNearY; ++y) {
    const double a = Along(y + 0.5);
    const double board = std::sqrt(1 - a) * kPlanks;  // more boards crowd toward the head
    const double within = board - std::floor(board);
    const int32_t index = static_cast<int32_t>(board);
    for (int32_t x = static_cast<int32_t>(DeckLeft(y)); x < DeckRight(y); ++x) {
      double level = 0.55 + 0.2 * (ArtNoise(static_cast<uint32_t>(index * 71 + 3)) - 0.5) +
                     0.08 * ArtSin(x * 0.6 + index) - 0.25 * a;
      if (within < 0.12) level = 0.08;  // the gap between boards
      c.Shade(x, y, DOCK_PLANK, level);
    }
    // The deck's edge facing the viewer's right: a darker fascia a few pixels high.
    const int32_t edge = static_cast<int32_t>(DeckRight(y));
    for (int32_t x = edge; x < edge + 1 + static_cast<int32_t>(3 * (1 - a)); ++x) c.Shade(x, y, DOCK_PLANK, 0.1);
  }
  // The mooring post at the head.
  for (int32_t y = 294; y < 318; ++y)
    for (int32_t x = 557; x < 562; ++x) c.Shade(x, y, DOCK_PLANK, y < 296 ? 0.7 : 0.2 + 0.1 * (x - 557));
}

// The boat, bow to the left against the pier's head, inside the boat's hot spot: white
// gunwale, red hull, dark bottom, an outboard on the stern and a rope to the post.
void DrawBoat(ART_CANVAS& c) {
  // Its reflection first, broken by the ripples.
  for (int32_t y = 311; y < 322; ++y) {
    for (int32_t x = 570; x < 640; ++x) {
      if (ArtSin(y * 2.3 + x * 0.05) < -0.2) continue;
      c.Shade(x, y, DOCK_PAINT, 0.15 + 0.1 * ArtNoise(static_cast<uint32_t>(x + y * 7)));
    }
  }
  ForEachInPolygon({576, 298, 640, 298, 640, 311, 568, 311}, [&](int32_t x, int32_t y) {
    if (y < 301) {
      c.Shade(x, y, DOCK_WHITE, y == 298 ? 0.95 : 0.7);
    } else if (y < 308) {
      c.Shade(x, y, DOCK_PAINT, 0.75 - 0.08 * (y - 301) + (y == 302 ? 0.15 : 0));
    } else {
      c.Shade(x, y, DOCK_DARK, 0.5);
    }
  });
  // Ribs of the planking, and a seat showing over the gunwale.
  for (int32_t x = 584; x < 634; x += 9) c.Line(x, 302, x - 1, 307, DOCK_PAINT.Entry(2));
  c.FillRect(598, 294, 612, 297, DOCK_PLANK.Entry(5));
  // The outboard motor on the stern.
  c.FillRect(628, 286, 637, 297, DOCK_STONE.Entry(2));
  c.FillRect(629, 287, 636, 291, DOCK_WHITE.Entry(4));
  c.FillRect(631, 298, 633, 314, DOCK_STONE.Entry(1));
  // The rope from the bow to the post.
  c.Line(561, 298, 570, 301, DOCK_PATH.Entry(9));
  c.Line(570, 301, 577, 300, DOCK_PATH.Entry(9));
}

void DrawReeds(ART_CANVAS& c) {
  for (int i = 0; i < 14; ++i) {
    const double y0 = 330 + i * 11 + 5 * ArtNoise(700 + i);
    const double x0 = 548 - (y0 - 296) * 0.62 + 2 + 6 * ArtNoise(710 + i);
    const double height = 14 + 16 * ArtNoise(720 + i) * (y0 - 296) / 180;
    const double lean = 3 + 4 * ArtNoise(730 + i);
    for (int32_t y = static_cast<int32_t>(y0 - height); y < y0; ++y) {
      const double up = (y0 - y) / height;
      c.Shade(static_cast<int32_t>(x0 + lean * up * up), y, DOCK_FOREST, 0.3 + 0.3 * up);
    }
  }
}

// Flowers along the path and by the lodge's steps.
void DrawFlowers(ART_CANVAS& c) {
  const struct {
    double x, y, spread;
  } beds[] = {{70, 396, 18}, {160, 382, 20}, {250, 420, 26}, {360, 360, 16}, {470, 318, 10}};
  for (const auto& bed : beds) {
    for (int i = 0; i < 26; ++i) {
      const uint32_t s = static_cast<uint32_t>(bed.x * 13 + i);
      const int32_t x = static_cast<int32_t>(bed.x + (ArtNoise(s) - 0.5) * 2 * bed.spread);
      const int32_t y = static_cast<int32_t>(bed.y + (ArtNoise(s + 500) - 0.5) * bed.spread * 0.5);
      c.Shade(x, y + 1, DOCK_FOREST, 0.4);
      c.Shade(x, y, DOCK_FLOWER, ArtNoise(s + 900));
      if (i % 3 == 0) c.Shade(x + 1, y, DOCK_FLOWER, ArtNoise(s + 901));
    }
  }
}

}  // namespace

void DrawDockWaterfront(ART_CANVAS& c, bool rain) {
  (void)rain;
  DrawPier(c);
  DrawBoat(c);
  DrawReeds(c);
  DrawFlowers(c);
}
