// The bait shop's fittings on the back wall: the sign, the pegboard hung with carded lures,
// the window on the lake, the rod rack with its rods and reels, and the minnow tank with its
// bubbling pump and the fish in it.
#include <cmath>

#include "datagen/art/lettering.h"
#include "datagen/art/repeatable_math.h"
#include "datagen/fonts.h"
#include "datagen/pictures/bait_shop_art.h"

namespace {

const TWF_FONT& SignFont() {
  static const TWF_FONT font = GeneratedFont(2);
  return font;
}

void DrawSign(ART_CANVAS& c) {
  c.FillRect(196, 122, 430, 138, BAIT_RED.Entry(2));
  c.FrameRect(196, 122, 430, 138, BAIT_WHITE.Entry(4));
  const std::string text = "BAIT & TACKLE";
  DrawFontText(c, SignFont(), 313 - FontTextWidth(SignFont(), text, 1) / 2, 123, text, BAIT_WHITE.Entry(5), 1);
}

// A lure on its card: the card, the hole it hangs by, a body of the lure's colour with a
// hook under it.
void DrawCardedLure(ART_CANVAS& c, int32_t x, int32_t y, uint32_t seed) {
  const ART_RAMP* colours[] = {&BAIT_RED, &BAIT_YELLOW, &BAIT_BLUE, &BAIT_SILVER, &BAIT_TACKLE, &BAIT_WHITE};
  const ART_RAMP& body = *colours[static_cast<int32_t>(ArtNoise(seed) * 6) % 6];
  c.Line(x + 9, y - 4, x + 9, y, BAIT_METAL.Entry(6));  // the peg
  for (int32_t j = 0; j < 28; ++j) {
    for (int32_t i = 0; i < 19; ++i) ShadeLit(c, x + i, y + j, j < 6 ? BAIT_RED : BAIT_WHITE, 0.5 + 0.3 * (j < 6));
  }
  c.FillRect(x + 8, y + 1, x + 10, y + 2, BAIT_PEG.Entry(0));
  // The clear blister with the lure inside it.
  const int32_t kind = static_cast<int32_t>(ArtNoise(seed + 1) * 3);
  if (kind == 0) {  // a crankbait
    c.FillEllipse(x + 9.5, y + 15, 4, 6, body.Entry(body.count / 2));
    c.FillEllipse(x + 8.5, y + 13, 1.5, 3, body.Entry(body.count - 1));
    c.Line(x + 8, y + 8, x + 11, y + 8, BAIT_GLASS.Entry(2));
  } else if (kind == 1) {  // a spoon
    c.FillEllipse(x + 9.5, y + 16, 3.5, 7, BAIT_SILVER.Entry(3));
    c.FillEllipse(x + 8.5, y + 14, 1.5, 4, BAIT_SILVER.Entry(5));
  } else {  // a jig with its skirt
    c.FillEllipse(x + 9.5, y + 11, 3, 3, body.Entry(body.count - 2));
    for (int32_t s = -3; s <= 3; ++s) c.Line(x + 9, y + 13, x + 9 + s, y + 23, body.Entry(body.count / 2 + s % 2));
  }
  c.Line(x + 9, y + 22, x + 9, y + 25, BAIT_METAL.Entry(8));
  c.Plot(x + 10, y + 25, BAIT_METAL.Entry(8));
}

void DrawPegboard(ART_CANVAS& c) {
  constexpr int32_t left = 86, right = 298, top = 146, bottom = 282;
  for (int32_t y = top; y <= bottom; ++y) {
    for (int32_t x = left; x <= right; ++x) {
      const bool hole = (x - left) % 8 == 4 && (y - top) % 8 == 4;
      const bool edge = x < left + 3 || x > right - 3 || y < top + 3 || y > bottom - 3;
      ShadeLit(c, x, y, edge ? BAIT_BEAM : BAIT_PEG, hole ? 0.05 : edge ? 0.45 : 0.55 + 0.1 * (y - top) / 136.0);
    }
  }
  for (int32_t row = 0; row < 4; ++row) {
    for (int32_t col = 0; col < 8; ++col) {
      DrawCardedLure(c, left + 8 + col * 26, top + 8 + row * 33, static_cast<uint32_t>(row * 8 + col + 1) * 37);
    }
  }
}

void DrawWindow(ART_CANVAS& c) {
  constexpr int32_t left = 330, right = 468, top = 150, bottom = 248;
  for (int32_t y = top; y <= bottom; ++y) {
    for (int32_t x = left; x <= right; ++x) {
      const double t = (y - top) / double(bottom - top);
      const double shore = 0.45 + 0.06 * ArtSin(x * 0.09) + 0.04 * ArtNoise(static_cast<uint32_t>(x / 3));
      if (t < shore - 0.12) {
        c.Shade(x, y, BAIT_SKY, 0.45 + 0.5 * t);
      } else if (t < shore) {
        // The pines on the far shore: a ragged line of points.
        const double tip = shore - 0.12 + 0.1 * std::fabs(ArtSin(x * 0.55));
        if (t < tip) {
          c.Shade(x, y, BAIT_SKY, 0.45 + 0.5 * t);
        } else {
          c.Shade(x, y, BAIT_OUTSIDE, 0.15 + 0.2 * ArtNoise(static_cast<uint32_t>(x * 11 + y)));
        }
      } else {
        // A few short glints, lying along the water.
        const bool glint = ArtNoise(static_cast<uint32_t>(x / 4 * 13 + y * 71)) > 0.975 && x % 4 != 0;
        c.Shade(x, y, BAIT_LAKE, glint ? 1.0 : 0.35 + 0.4 * (t - shore));
      }
    }
  }
  // The frame, the muntins and the sill.
  for (int32_t y = top - 4; y <= bottom + 4; ++y) {
    for (int32_t x = left - 4; x <= right + 4; ++x) {
      const bool frame = x < left || x > right || y < top || y > bottom;
      const bool muntin = std::abs(x - (left + right) / 2) < 2 || std::abs(y - (top + bottom) / 2) < 2;
      if (frame || muntin) ShadeLit(c, x, y, BAIT_WHITE, frame && (x > right || y > bottom) ? 0.3 : 0.7);
    }
  }
  c.FillRect(left - 8, bottom + 5, right + 8, bottom + 9, BAIT_BEAM.Entry(6));
  c.FillRect(left - 8, bottom + 10, right + 8, bottom + 11, BAIT_BEAM.Entry(1));
}

void DrawRodRack(ART_CANVAS& c) {
  // The rack's two rails, and seven rods leaning back against the upper one.
  c.FillRect(486, 170, 592, 177, BAIT_BEAM.Entry(6));
  c.FillRect(486, 178, 592, 180, BAIT_BEAM.Entry(1));
  c.FillRect(486, 286, 592, 296, BAIT_BEAM.Entry(5));
  const ART_RAMP* blanks[] = {&BAIT_ROD, &BAIT_DARK, &BAIT_YELLOW, &BAIT_ROD, &BAIT_BLUE, &BAIT_DARK, &BAIT_ROD};
  for (int32_t r = 0; r < 7; ++r) {
    const int32_t foot = 494 + r * 15, tip = foot - 4 + (r % 3);
    for (int32_t y = 124; y < 300; ++y) {
      const int32_t x = tip + (foot - tip) * (y - 124) / 176;
      const int32_t width = y < 200 ? 1 : 2;
      for (int32_t w = 0; w < width; ++w) c.Plot(x + w, y, blanks[r]->Entry(blanks[r]->count - 2 + w));
      if (y % 22 == 5 && y < 250) c.Plot(x + 1, y, BAIT_METAL.Entry(8));  // the guides
    }
    // The cork grip and the reel on its seat.
    for (int32_t y = 258; y < 300; ++y) c.FillRect(foot - 1, y, foot + 2, y, BAIT_CORK.Entry(y % 4 == 0 ? 0 : 2));
    c.FillEllipse(foot + 5, 252, 3.5, 4.5, BAIT_METAL.Entry(r % 2 ? 3 : 6));
    c.FillEllipse(foot + 5, 252, 1.5, 2, BAIT_METAL.Entry(9));
  }
}

void DrawMinnowTank(ART_CANVAS& c) {
  constexpr int32_t left = 74, right = 176, top = 300, water = 310, bottom = 362;
  for (int32_t y = top; y <= bottom; ++y) {
    for (int32_t x = left; x <= right; ++x) {
      const double across = (x - left) / double(right - left);
      if (y < water) {
        c.Shade(x, y, BAIT_GLASS, 0.3 + 0.5 * across);
      } else {
        const double ripple = 0.08 * ArtSin(x * 0.3 + y * 0.15);
        c.Shade(x, y, BAIT_TANK, 0.7 - 0.45 * (y - water) / double(bottom - water) + ripple - 0.1 * across);
      }
    }
  }
  // The minnows, silver flecks all facing one way, and the pump's bubbles.
  for (uint32_t i = 0; i < 26; ++i) {
    const int32_t x = left + 6 + static_cast<int32_t>(ArtNoise(i * 2 + 401) * 84);
    const int32_t y = water + 6 + static_cast<int32_t>(ArtNoise(i * 2 + 402) * 42);
    c.Line(x, y, x + 5, y, BAIT_SILVER.Entry(4));
    c.Plot(x + 1, y - 1, BAIT_SILVER.Entry(5));
    c.Plot(x + 5, y, BAIT_DARK.Entry(1));
  }
  for (int32_t b = 0; b < 9; ++b) c.FramePixelEllipse(164 - (b % 2) * 2, 354 - b * 5, 1, 1, BAIT_GLASS.Entry(5));
  c.FrameRect(left, top, right, bottom, BAIT_METAL.Entry(2));
  c.FillRect(left - 2, top - 3, right + 2, top - 1, BAIT_METAL.Entry(4));
  // The stand, with its label.
  for (int32_t y = bottom + 1; y <= 404; ++y) {
    for (int32_t x = left - 2; x <= right + 2; ++x) {
      ShadeLit(c, x, y, BAIT_TACKLE, (x - left) % 34 == 0 ? 0.1 : 0.45 - 0.2 * (y - bottom) / 42.0);
    }
  }
  c.FillRect(96, 372, 154, 386, BAIT_WHITE.Entry(5));
  DrawFontText(c, SignFont(), 125 - FontTextWidth(SignFont(), "MINNOWS", 1) / 2, 372, "MINNOWS", BAIT_TACKLE.Entry(1),
               1);
}

}  // namespace

void DrawBaitShopFittings(ART_CANVAS& c) {
  DrawSign(c);
  DrawPegboard(c);
  DrawWindow(c);
  DrawRodRack(c);
  DrawMinnowTank(c);
}
