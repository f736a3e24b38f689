// The dock's buildings: the log lodge seen at an angle, with its shingled roof, stone
// chimney, windows, name board and porch over the entrance; the green board bait shop with
// its sign and door; and the signpost where the path forks.
#include <algorithm>
#include <cmath>
#include <string>

#include "datagen/art/lettering.h"
#include "datagen/art/repeatable_math.h"
#include "datagen/fonts.h"
#include "datagen/pictures/dock_art.h"

namespace {

// The lodge's front wall runs away to the right: its top and bottom edges at x.
constexpr double kLodgeRight = 252;
double WallTop(double x) { return 150 + 42 * x / kLodgeRight; }
double WallBottom(double x) { return 412 - 56 * x / kLodgeRight; }
// A point at a fraction f down the wall at x.
double WallAt(double x, double f) { return WallTop(x) + (WallBottom(x) - WallTop(x)) * f; }
constexpr int32_t kLogs = 15;

const TWF_FONT& SignFont() {
  static const TWF_FONT font = GeneratedFont(1);
  return font;
}

void DrawLogWall(ART_CANVAS& c) {
  for (int32_t x = 0; x <= static_cast<int32_t>(kLodgeRight); ++x) {
    const double top = WallTop(x), bottom = WallBottom(x);
    for (int32_t y = static_cast<int32_t>(top); y < bottom; ++y) {
      const double f = (y + 0.5 - top) / (bottom - top);
      const double log = f * kLogs;
      const double across = log - std::floor(log);  // 0 the top of a log, 1 its bottom
      // Round logs: lit on top, shaded under, dark in the seam between them.
      double level = 0.75 - 0.6 * across * across + 0.1 * ArtSin(x * 0.35 + std::floor(log) * 2.1);
      if (across > 0.88) level = 0.08;
      level += 0.06 * (ArtNoise(static_cast<uint32_t>(x / 4 + static_cast<int32_t>(log) * 97)) - 0.5);
      c.Shade(x, y, DOCK_LOG, level - 0.15 * x / kLodgeRight);
    }
  }
  // The log ends at the corner, round and pale.
  for (int32_t k = 0; k < kLogs; ++k) {
    const double y = WallAt(kLodgeRight, (k + 0.5) / kLogs);
    const double r = (WallBottom(kLodgeRight) - WallTop(kLodgeRight)) / kLogs / 2;
    c.FillEllipse(kLodgeRight + 2, y, r * 0.8, r, DOCK_LOG.Entry(12));
    c.FillEllipse(kLodgeRight + 2, y, r * 0.35, r * 0.45, DOCK_LOG.Entry(8));
  }
}

void DrawRoof(ART_CANVAS& c) {
  // From the eave, a little over the wall, up to the ridge above the picture's top rows.
  for (int32_t x = 0; x <= static_cast<int32_t>(kLodgeRight) + 12; ++x) {
    const double eave = WallTop(x) + 6 - (x > kLodgeRight ? (x - kLodgeRight) * 0.3 : 0);
    const double ridge = 76 + 40 * x / (kLodgeRight + 12);
    for (int32_t y = static_cast<int32_t>(ridge); y < eave; ++y) {
      const double f = (y + 0.5 - ridge) / (eave - ridge);
      const double row = f * 16;
      const double within = row - std::floor(row);
      const int32_t course = static_cast<int32_t>(row);
      const int32_t shingle = static_cast<int32_t>((x + course * 5) / 9);
      double level = 0.3 + 0.4 * (1 - within) + 0.15 * (ArtNoise(static_cast<uint32_t>(shingle * 31 + course)) - 0.5);
      if (within > 0.8 || (x + course * 5) % 9 == 0) level = 0.05;
      if (y > eave - 4) level = 0.12;  // the fascia board's shadow
      c.Shade(x, y, DOCK_ROOF, level);
    }
  }
  // The stone chimney through the roof.
  for (int32_t y = 96; y < 140; ++y) {
    for (int32_t x = 196; x < 220; ++x) {
      const int32_t course = (y - 96) / 6;
      const bool joint = (y - 96) % 6 == 0 || (x + course * 5) % 12 == 0;
      c.Shade(x, y, DOCK_STONE, joint ? 0.15 : 0.45 + 0.3 * (x - 196) / 24.0 + 0.1 * ArtNoise(x * 5 + y * 11));
    }
  }
  c.FillRect(194, 92, 222, 96, DOCK_STONE.Entry(2));
}

// A window of the lodge between two fractions down the wall, with its frame and the sky in
// its panes.
void DrawWindow(ART_CANVAS& c, double x0, double x1, double f0, double f1) {
  for (int32_t x = static_cast<int32_t>(x0); x <= x1; ++x) {
    const double top = WallAt(x, f0), bottom = WallAt(x, f1);
    for (int32_t y = static_cast<int32_t>(top); y <= bottom; ++y) {
      const bool frame = x - x0 < 3 || x1 - x < 3 || y - top < 3 || bottom - y < 3;
      const bool bar = std::fabs(x - (x0 + x1) / 2) < 1.5 || std::fabs(y - (top + bottom) / 2) < 1.5;
      if (frame || bar) {
        c.Shade(x, y, DOCK_WHITE, frame ? 0.8 : 0.6);
      } else {
        const double f = (y - top) / (bottom - top);
        c.Shade(x, y, DOCK_GLASS, 0.8 - 0.6 * f + 0.25 * ((x - y) % 17 < 3 ? 1 : 0));
      }
    }
  }
  // A flower box under it.
  for (int32_t x = static_cast<int32_t>(x0) - 2; x <= x1 + 2; ++x) {
    const double y = WallAt(x, f1) + 2;
    for (int32_t k = 0; k < 6; ++k) c.Shade(x, static_cast<int32_t>(y) + k, DOCK_LOG, 0.3);
    if (ArtNoise(static_cast<uint32_t>(x * 17)) > 0.45) {
      c.Shade(x, static_cast<int32_t>(y) - 1 - x % 2, DOCK_FLOWER, ArtNoise(static_cast<uint32_t>(x * 3)));
      c.Shade(x, static_cast<int32_t>(y) - 2, DOCK_FOREST, 0.5);
    }
  }
}

// The entrance: a door under a little porch roof on two posts, and stone steps down to the
// path; the whole of it inside the lodge's first hot spot.
void DrawEntrance(ART_CANVAS& c) {
  // The door in its frame, darker where the porch shades it.
  ForEachInPolygon({96, 246, 130, 251, 130, 350, 96, 356}, [&](int32_t x, int32_t y) {
    const bool frame = x < 99 || x > 127 || y < 250 + (x - 96) / 7;
    const bool panel = (x > 102 && x < 124) && ((y > 262 && y < 296) || (y > 306 && y < 340));
    if (frame) {
      c.Shade(x, y, DOCK_WHITE, 0.45);
    } else {
      c.Shade(x, y, DOCK_PAINT, panel ? 0.45 : 0.25);
    }
  });
  c.FillEllipse(123, 306, 1.6, 1.6, DOCK_SUN.Entry(2));  // the door's brass knob
  // The porch roof and its two posts.
  ForEachInPolygon({78, 224, 148, 232, 148, 240, 78, 234},
                   [&](int32_t x, int32_t y) { c.Shade(x, y, DOCK_ROOF, y < 230 + (x - 78) / 9 ? 0.5 : 0.15); });
  for (const double post : {86.0, 137.0}) {
    for (int32_t y = static_cast<int32_t>(234 + (post - 78) / 9); y < 366; ++y) {
      for (int32_t x = static_cast<int32_t>(post); x < post + 4; ++x) c.Shade(x, y, DOCK_LOG, 0.5 + 0.1 * (x - post));
    }
  }
  // The steps, each a little wider and lower than the one above.
  for (int32_t step = 0; step < 3; ++step) {
    const double top = 350 + step * 9, left = 92 - step * 3, right = 134 + step * 3;
    for (int32_t y = static_cast<int32_t>(top); y < top + 9; ++y) {
      for (int32_t x = static_cast<int32_t>(left); x <= right; ++x) {
        c.Shade(x, y, DOCK_STONE, y < top + 2 ? 0.85 : 0.45 + 0.1 * ArtNoise(x * 3 + y * 29));
      }
    }
  }
}

void DrawNameBoard(ART_CANVAS& c) {
  ForEachInPolygon({70, 196, 156, 208, 156, 222, 70, 211},
                   [&](int32_t x, int32_t y) { c.Shade(x, y, DOCK_LOG, 0.15 + 0.05 * ArtNoise(x + y * 7)); });
  // The name, in white paint, following the board's slope letter by letter.
  const std::string name = "LODGE";
  int32_t x = 86;
  for (char letter : name) {
    const std::string one(1, letter);
    DrawFontText(c, SignFont(), x, 199 + (x - 70) * 12 / 86, one, DOCK_WHITE.Entry(5), 1);
    x += FontTextWidth(SignFont(), one, 1) + 4;
  }
}

void DrawLodge(ART_CANVAS& c) {
  DrawRoof(c);
  DrawLogWall(c);
  // The stone footing along the wall's foot.
  for (int32_t x = 0; x <= static_cast<int32_t>(kLodgeRight) + 4; ++x) {
    const double bottom = WallBottom(std::min<double>(x, kLodgeRight));
    for (int32_t y = static_cast<int32_t>(bottom); y < bottom + 10; ++y) {
      c.Shade(x, y, DOCK_STONE, 0.3 + 0.25 * ArtNoise(static_cast<uint32_t>(x / 5 + y * 13)));
    }
  }
  DrawWindow(c, 18, 64, 0.26, 0.52);
  DrawWindow(c, 166, 230, 0.26, 0.52);
  DrawNameBoard(c);
  DrawEntrance(c);
}

// The bait shop: a gable of green boards under a shingled roof, with a white sign over the
// door.
void DrawBaitShop(ART_CANVAS& c) {
  ForEachInPolygon({372, 240, 422, 214, 472, 246, 472, 310, 372, 314}, [&](int32_t x, int32_t y) {
    const bool seam = (x - 372) % 7 == 0;
    const double board = ArtNoise(static_cast<uint32_t>((x - 372) / 7 * 53 + y / 9));
    c.Shade(x, y, DOCK_SHACK, seam ? 0.15 : 0.45 + 0.25 * board - 0.15 * (x - 372) / 100.0);
  });
  // The roof's two slopes over the gable, with their shadow on the boards.
  ForEachInPolygon({362, 240, 422, 205, 426, 211, 370, 246},
                   [&](int32_t x, int32_t y) { c.Shade(x, y, DOCK_ROOF, (x + y) % 5 == 0 ? 0.1 : 0.45); });
  ForEachInPolygon({422, 205, 482, 246, 474, 251, 418, 211},
                   [&](int32_t x, int32_t y) { c.Shade(x, y, DOCK_ROOF, (x - y) % 5 == 0 ? 0.05 : 0.3); });
  // The window with its sill and the door in its white frame.
  for (int32_t y = 262; y <= 284; ++y) {
    for (int32_t x = 382; x <= 404; ++x) {
      const bool frame = x < 384 || x > 402 || y < 264 || y > 282 || x == 393;
      c.Shade(x, y, frame ? DOCK_WHITE : DOCK_GLASS, frame ? 0.7 : 0.7 - (y - 262) / 40.0);
    }
  }
  ForEachInPolygon({412, 268, 430, 270, 430, 310, 412, 312},
                   [&](int32_t x, int32_t y) { c.Shade(x, y, DOCK_WHITE, 0.6); });
  ForEachInPolygon({415, 272, 427, 274, 427, 308, 415, 310},
                   [&](int32_t x, int32_t y) { c.Shade(x, y, DOCK_DARK, 0.4 + 0.3 * (x - 415) / 12.0); });
  c.Plot(425, 292, DOCK_SUN.Entry(2));
  // The sign over the door.
  c.FillRect(396, 250, 450, 263, DOCK_WHITE.Entry(5));
  c.FrameRect(396, 250, 450, 263, DOCK_PAINT.Entry(1));
  DrawFontText(c, SignFont(), 423 - FontTextWidth(SignFont(), "BAIT", 1) / 2, 251, "BAIT", DOCK_PAINT.Entry(2), 1);
  // A minnow tank beside the door.
  for (int32_t y = 292; y < 314; ++y)
    for (int32_t x = 438; x < 458; ++x) c.Shade(x, y, y < 295 ? DOCK_WHITE : DOCK_PLANK, 0.3 + 0.4 * (x - 438) / 20.0);
}

// The signpost at the fork: a post with two arrow boards, one for each way.
void DrawSignpost(ART_CANVAS& c) {
  for (int32_t y = 256; y < 340; ++y)
    for (int32_t x = 309; x < 313; ++x) c.Shade(x, y, DOCK_LOG, 0.35 + 0.12 * (x - 309));
  c.FillRect(308, 254, 313, 256, DOCK_LOG.Entry(3));
  const std::vector<std::vector<double>> boards = {{302, 266, 305, 262, 319, 262, 319, 272, 305, 272},
                                                   {302, 281, 316, 281, 319, 286, 316, 291, 302, 291}};
  for (size_t b = 0; b < boards.size(); ++b) {
    ForEachInPolygon(boards[b], [&](int32_t x, int32_t y) { c.Shade(x, y, DOCK_LOG, 0.7 - 0.05 * (y % 4)); });
  }
  // White arrows: left to the lodge, right to the bait shop.
  c.Line(305, 267, 316, 267, DOCK_WHITE.Entry(5));
  c.Line(306, 266, 306, 268, DOCK_WHITE.Entry(5));
  c.Line(305, 286, 316, 286, DOCK_WHITE.Entry(5));
  c.Line(315, 285, 315, 287, DOCK_WHITE.Entry(5));
}

// The road out: a small board by the road where it leaves the dock.
void DrawRoadSign(ART_CANVAS& c) {
  for (int32_t y = 272; y < 292; ++y)
    for (int32_t x = 509; x < 511; ++x) c.Shade(x, y, DOCK_LOG, 0.3 + 0.2 * (x - 509));
  c.FillRect(498, 264, 522, 275, DOCK_WHITE.Entry(5));
  c.FrameRect(498, 264, 522, 275, DOCK_LOG.Entry(2));
  DrawFontText(c, SignFont(), 510 - FontTextWidth(SignFont(), "EXIT", 1) / 2, 264, "EXIT", DOCK_SHACK.Entry(1), 1);
}

}  // namespace

void DrawDockBuildings(ART_CANVAS& c, bool rain) {
  (void)rain;
  DrawBaitShop(c);
  DrawSignpost(c);
  DrawRoadSign(c);
  DrawLodge(c);
}
