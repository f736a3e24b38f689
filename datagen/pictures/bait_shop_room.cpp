// The bait shop's room: the plank ceiling with its beam and hanging lamp, the knotty pine
// back and side walls, the screen door out on the left wall with the summer day behind its
// mesh, and the plank floor with the patch of sun the door lets in.
#include <cmath>

#include "datagen/art/repeatable_math.h"
#include "datagen/pictures/bait_shop_art.h"
#include "datagen/pictures/dock_art.h"

namespace {

// The side walls meet the ceiling and the floor along lines through the vanishing point.
double LeftTop(double x) { return BAIT_VANISH_Y - 71.0 * (BAIT_VANISH_X - x) / 249.0; }
double LeftBottom(double x) { return BAIT_VANISH_Y + 216.0 * (BAIT_VANISH_X - x) / 249.0; }
double RightTop(double x) { return BAIT_VANISH_Y - 71.0 * (x - BAIT_VANISH_X) / 287.0; }
double RightBottom(double x) { return BAIT_VANISH_Y + 216.0 * (x - BAIT_VANISH_X) / 287.0; }
// The screen door's edges on the left wall.
constexpr int32_t kDoorLeft = 2, kDoorRight = 48;

// Knotty pine boards: `u` runs across the boards, `v` along them.
double PineLevel(double u, double v, uint32_t seed) {
  const int32_t board = static_cast<int32_t>(std::floor(u));
  const double across = u - board;
  if (across < 0.05) return 0.1;  // the groove between two boards
  const uint32_t b = static_cast<uint32_t>(board * 131 + seed);
  double level = 0.52 + 0.18 * (ArtNoise(b) - 0.5) + 0.08 * ArtSin(v * 0.21 + across * 5 + ArtNoise(b + 7) * 6);
  // A knot or two per board, with the grain bending round it.
  const double knot_v = 40 + ArtNoise(b + 3) * 240, dv = (v - knot_v) / 4.5, du = (across - 0.5) * 3;
  const double knot = dv * dv + du * du;
  if (knot < 1) return 0.12 + 0.2 * knot;
  if (knot < 3) level -= 0.12 * (3 - knot) / 2;
  return level - 0.08 * across;
}

void DrawCeiling(ART_CANVAS& c) {
  ForEachInPolygon(
      {0, 0, 640, 0, 640, RightTop(640), BAIT_BACK_RIGHT, BAIT_BACK_TOP, BAIT_BACK_LEFT, BAIT_BACK_TOP, 0, LeftTop(0)},
      [&](int32_t x, int32_t y) {
        // Planks across the room: nearer ones wider, as the ceiling comes closer.
        const double depth = 71.0 / (BAIT_VANISH_Y - y + 0.5);
        const double row = depth * 6;
        const double within = row - std::floor(row);
        double level = within < 0.08 ? 0.08 : 0.35 + 0.2 * within;
        level += 0.1 * (ArtNoise(static_cast<uint32_t>(static_cast<int64_t>(std::floor(row))) * 17 + 5) - 0.5);
        ShadeLit(c, x, y, BAIT_BEAM, level);
      });
  // The beam across the middle of the ceiling.
  for (int32_t x = 0; x < 640; ++x) {
    for (int32_t y = 96; y < 107; ++y) ShadeLit(c, x, y, BAIT_BEAM, y < 99 ? 0.7 : 0.4 - 0.02 * (y - 99));
  }
}

void DrawWalls(ART_CANVAS& c) {
  for (int32_t y = BAIT_BACK_TOP; y <= BAIT_BACK_BOTTOM; ++y) {
    for (int32_t x = BAIT_BACK_LEFT; x <= BAIT_BACK_RIGHT; ++x) {
      ShadeLit(c, x, y, BAIT_PINE, PineLevel((x - BAIT_BACK_LEFT) / 17.0, y - BAIT_BACK_TOP, 11));
    }
  }
  // The side walls, their boards narrowing toward the back.
  ForEachInPolygon({0, LeftTop(0), BAIT_BACK_LEFT, BAIT_BACK_TOP, BAIT_BACK_LEFT, BAIT_BACK_BOTTOM, 0, LeftBottom(0)},
                   [&](int32_t x, int32_t y) {
                     const double t = (y - LeftTop(x)) / (LeftBottom(x) - LeftTop(x));
                     const double u = 249.0 / (BAIT_VANISH_X - x + 0.5) * 3;
                     c.Shade(x, y, BAIT_PINE, 0.8 * PineLevel(u, t * 280, 29));
                   });
  ForEachInPolygon(
      {BAIT_BACK_RIGHT, BAIT_BACK_TOP, 640, RightTop(640), 640, RightBottom(640), BAIT_BACK_RIGHT, BAIT_BACK_BOTTOM},
      [&](int32_t x, int32_t y) {
        const double t = (y - RightTop(x)) / (RightBottom(x) - RightTop(x));
        const double u = 287.0 / (x - BAIT_VANISH_X + 0.5) * 3;
        c.Shade(x, y, BAIT_PINE, 0.62 * PineLevel(u, t * 280, 43));
      });
  // The corner posts and the skirting board along the back wall.
  for (int32_t y = BAIT_BACK_TOP; y <= BAIT_BACK_BOTTOM; ++y) {
    for (int32_t d = 0; d < 4; ++d) {
      c.Shade(BAIT_BACK_LEFT + d, y, BAIT_BEAM, 0.3 + 0.1 * d);
      c.Shade(BAIT_BACK_RIGHT - d, y, BAIT_BEAM, 0.3 + 0.1 * d);
    }
  }
  for (int32_t x = BAIT_BACK_LEFT; x <= BAIT_BACK_RIGHT; ++x) {
    for (int32_t y = BAIT_BACK_BOTTOM - 8; y <= BAIT_BACK_BOTTOM; ++y) {
      ShadeLit(c, x, y, BAIT_BEAM, y == BAIT_BACK_BOTTOM - 8 ? 0.75 : 0.35);
    }
  }
}

// What shows through the screen door: sky, the pines across the cove, the water by the pier.
void DrawDoorView(ART_CANVAS& c, int32_t x, int32_t y, double t) {
  const bool mesh = (x + y) % 3 == 0 || y % 3 == 0;
  double level;
  const ART_RAMP* ramp;
  if (t < 0.42) {
    ramp = &BAIT_SKY;
    level = 0.35 + 0.6 * t / 0.42;
  } else if (t < 0.62 - 0.05 * ArtSin(y * 0.4 + x)) {
    ramp = &BAIT_OUTSIDE;
    level = 0.2 + 0.35 * ArtNoise(static_cast<uint32_t>(x * 7 + y * 3));
  } else if (t < 0.74) {
    ramp = &BAIT_LAKE;
    level = 0.4 + 0.4 * (t - 0.62) / 0.12;
  } else {
    ramp = &BAIT_FLOOR_SUN;
    level = 0.55 - 0.2 * (t - 0.74);  // the porch boards in the sun
  }
  c.Shade(x, y, *ramp, mesh ? level * 0.7 : level);
}

void DrawScreenDoor(ART_CANVAS& c) {
  for (int32_t x = kDoorLeft; x <= kDoorRight; ++x) {
    const double top = LeftTop(x) + 1, bottom = LeftBottom(x) - 1;
    for (int32_t y = static_cast<int32_t>(top); y <= bottom; ++y) {
      const double t = (y - top) / (bottom - top);
      // The white frame: stiles at the sides, rails at the top, the middle and the foot.
      const bool stile = x < kDoorLeft + 5 || x > kDoorRight - 4;
      const bool rail = t < 0.04 || std::fabs(t - 0.55) < 0.025 || t > 0.9;
      if (stile || rail) {
        c.Shade(x, y, BAIT_WHITE, x > kDoorRight - 4 ? 0.3 : 0.55 + 0.3 * t);
      } else {
        DrawDoorView(c, x, y, t);
      }
    }
  }
  // The spring across the middle rail and the handle.
  for (int32_t x = kDoorLeft + 8; x < kDoorRight - 4; ++x) {
    const double y = LeftTop(x) + (LeftBottom(x) - LeftTop(x)) * 0.5;
    c.Plot(x, static_cast<int32_t>(y + (x % 2)), BAIT_METAL.Entry(7));
  }
  c.FillRect(kDoorRight - 9, 282, kDoorRight - 6, 290, BAIT_METAL.Entry(4));
  // The door frame on the wall.
  for (int32_t y = static_cast<int32_t>(LeftTop(kDoorRight + 1)); y < LeftBottom(kDoorRight + 1); ++y) {
    c.Shade(kDoorRight + 1, y, BAIT_BEAM, 0.2);
    c.Shade(kDoorRight + 2, y, BAIT_BEAM, 0.6);
  }
}

void DrawFloor(ART_CANVAS& c) {
  ForEachInPolygon({0, LeftBottom(0), BAIT_BACK_LEFT, BAIT_BACK_BOTTOM, BAIT_BACK_RIGHT, BAIT_BACK_BOTTOM, 640,
                    RightBottom(640), 640, 480, 0, 480},
                   [&](int32_t x, int32_t y) {
                     // Boards run toward the back: the same slope from the vanishing point is one board.
                     const double u = (x - BAIT_VANISH_X) / (y - BAIT_VANISH_Y + 0.5) * 9;
                     const double within = u - std::floor(u);
                     const double depth = (y - BAIT_BACK_BOTTOM) / double(480 - BAIT_BACK_BOTTOM);
                     double level = within < 0.06 ? 0.1 : 0.4 + 0.15 * depth;
                     level +=
                         0.12 * (ArtNoise(static_cast<uint32_t>(static_cast<int64_t>(std::floor(u) * 57 + 9))) - 0.5);
                     // The board ends, staggered along each board.
                     const double along = 2400.0 / (y - BAIT_VANISH_Y + 0.5) +
                                          ArtNoise(static_cast<uint32_t>(static_cast<int64_t>(std::floor(u) * 5))) * 7;
                     if (along - std::floor(along / 7) * 7 < 0.25) level = 0.12;
                     // The sun through the door falls in a slanting patch near it.
                     const bool sun = x < 130 - (y - 420) * 0.4 && y > 412 && x > 18 + (480 - y) * 0.3;
                     ShadeLit(c, x, y, sun ? BAIT_FLOOR_SUN : BAIT_FLOOR, sun ? level + 0.15 : level);
                   });
}

void DrawLamp(ART_CANVAS& c) {
  c.Line(313, 0, 313, 102, BAIT_DARK.Entry(1));
  // A green enamel shade, lit inside, and the bulb's glow under it.
  ForEachInPolygon({298, 102, 328, 102, 346, 120, 280, 120}, [&](int32_t x, int32_t y) {
    c.Shade(x, y, BAIT_TACKLE, 0.25 + 0.5 * (x - 280) / 66.0 - 0.1 * (y - 102) / 18.0);
  });
  c.FillRect(308, 98, 318, 102, BAIT_METAL.Entry(5));
  for (int32_t x = 281; x < 346; ++x) c.Plot(x, 120, BAIT_TACKLE.Entry(7));
  c.FillEllipse(313, 122, 9, 3, BAIT_LAMP.Entry(5));
  c.FillEllipse(313, 122, 5, 2, BAIT_WHITE.Entry(5));
}

}  // namespace

void DrawBaitShopRoom(ART_CANVAS& c) {
  DrawCeiling(c);
  DrawWalls(c);
  DrawScreenDoor(c);
  DrawFloor(c);
  DrawLamp(c);
}
