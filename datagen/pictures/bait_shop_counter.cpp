// The bait shop's counter across the front of the room: its panelled front and worn top, and
// what stands on it: the open tackle box with its trays of lures, spools of line, the till,
// a bait cooler, and the can of insect repellent at the right end.
#include <cmath>

#include "datagen/art/lettering.h"
#include "datagen/art/repeatable_math.h"
#include "datagen/fonts.h"
#include "datagen/pictures/bait_shop_art.h"
#include "datagen/pictures/dock_art.h"

namespace {

// The counter's left end: the corner of its top at the back and at the front.
constexpr int32_t kBackLeft = 206, kFrontLeft = 185;

const TWF_FONT& LabelFont() {
  static const TWF_FONT font = GeneratedFont(0);
  return font;
}

void DrawCounterBody(ART_CANVAS& c) {
  // The end of the counter, seen from the left, in shadow.
  ForEachInPolygon(
      {kFrontLeft, BAIT_COUNTER_FRONT, kBackLeft, BAIT_COUNTER_BACK, kBackLeft, 440, kFrontLeft, BAIT_COUNTER_FOOT},
      [&](int32_t x, int32_t y) { c.Shade(x, y, BAIT_COUNTER, 0.18 + 0.06 * ((y / 9) % 2)); });
  // The front: raised panels between stiles, lit from the lamp above.
  for (int32_t y = BAIT_COUNTER_FRONT; y <= BAIT_COUNTER_FOOT; ++y) {
    for (int32_t x = kFrontLeft; x < 640; ++x) {
      const int32_t px = (x - kFrontLeft) % 76, py = y - BAIT_COUNTER_FRONT;
      double level = 0.45;
      if (px < 8 || py < 10 || py > 82) {
        level = 0.5;  // stiles and rails
      } else if (px == 8 || py == 10) {
        level = 0.15;  // the panel's shadowed top and left edge
      } else if (px == 75 || py == 82) {
        level = 0.8;
      } else {
        level = 0.38 + 0.1 * ArtSin(x * 0.13 + ArtSin(y * 0.05) * 3);
      }
      ShadeLit(c, x, y, BAIT_COUNTER, level - 0.2 * py / 93.0);
    }
  }
  // The kick board in shadow under the front.
  c.FillRect(kFrontLeft, BAIT_COUNTER_FOOT + 1, 639, 479, BAIT_DARK.Entry(1));
  // The top, worn paler where hands rest along its front edge.
  ForEachInPolygon(
      {kBackLeft, BAIT_COUNTER_BACK, 640, BAIT_COUNTER_BACK, 640, BAIT_COUNTER_FRONT, kFrontLeft, BAIT_COUNTER_FRONT},
      [&](int32_t x, int32_t y) {
        const double t = (y - BAIT_COUNTER_BACK) / double(BAIT_COUNTER_FRONT - BAIT_COUNTER_BACK);
        const double grain = 0.06 * ArtSin(y * 1.7 + x * 0.02) + 0.05 * ArtNoise(x / 6 + y * 131);
        ShadeLit(c, x, y, BAIT_TOP, 0.4 + 0.35 * t + grain);
      });
  for (int32_t x = kFrontLeft; x < 640; ++x) {
    c.Plot(x, BAIT_COUNTER_FRONT, BAIT_TOP.Entry(9));
    c.Plot(x, BAIT_COUNTER_FRONT + 1, BAIT_COUNTER.Entry(2));
  }
}

// The open tackle box: the lid up behind, two cantilever trays out, lures in their bins.
void DrawTackleBox(ART_CANVAS& c) {
  // The lid, seen from inside.
  ForEachInPolygon({302, 286, 420, 286, 424, 326, 298, 326},
                   [&](int32_t x, int32_t y) { c.Shade(x, y, BAIT_TACKLE, 0.35 + 0.25 * (y - 286) / 40.0); });
  c.FillRect(352, 300, 370, 306, BAIT_WHITE.Entry(4));
  // The body and its two trays, stepped out toward the front.
  ForEachInPolygon({292, 326, 430, 326, 432, 362, 290, 362},
                   [&](int32_t x, int32_t y) { c.Shade(x, y, BAIT_TACKLE, 0.55 - 0.3 * (y - 326) / 36.0); });
  const ART_RAMP* lures[] = {&BAIT_RED, &BAIT_YELLOW, &BAIT_SILVER, &BAIT_BLUE, &BAIT_WHITE, &BAIT_RED, &BAIT_TACKLE};
  for (int32_t tray = 0; tray < 2; ++tray) {
    const int32_t top = 318 + tray * 14, left = 296 - tray * 4, right = 426 + tray * 4;
    c.FillRect(left, top, right, top + 9, BAIT_TACKLE.Entry(6));
    for (int32_t bin = 0; bin < 7; ++bin) {
      const int32_t x0 = left + 2 + bin * (right - left - 2) / 7, x1 = left + (bin + 1) * (right - left - 2) / 7;
      c.FillRect(x0, top + 2, x1 - 1, top + 8, BAIT_TACKLE.Entry(1));
      const ART_RAMP& lure = *lures[(bin + tray * 3) % 7];
      c.FillEllipse((x0 + x1) / 2.0, top + 5, (x1 - x0) / 2.0 - 2, 1.8, lure.Entry(lure.count - 2));
      c.Plot((x0 + x1) / 2 + 2, top + 6, BAIT_METAL.Entry(8));
    }
  }
  c.FillRect(350, 356, 372, 358, BAIT_METAL.Entry(7));  // the latch
}

// A spool of line: its flanges and the wound line between them.
void DrawSpool(ART_CANVAS& c, int32_t cx, int32_t base, const ART_RAMP& line) {
  for (int32_t y = base - 18; y <= base; ++y) {
    for (int32_t x = cx - 7; x <= cx + 7; ++x) {
      const bool flange = y < base - 15 || y > base - 3;
      c.Shade(x, y, flange ? BAIT_WHITE : line, (flange ? 0.5 : 0.3) + 0.5 * (x - cx + 7) / 14.0);
    }
  }
}

void DrawTill(ART_CANVAS& c) {
  ForEachInPolygon({512, 262, 578, 262, 586, 330, 506, 330},
                   [&](int32_t x, int32_t y) { ShadeLit(c, x, y, BAIT_METAL, 0.3 + 0.4 * (586 - x) / 80.0); });
  c.FillRect(520, 268, 570, 282, BAIT_DARK.Entry(1));
  DrawFontText(c, LabelFont(), 525, 270, "$ 4.95", BAIT_TACKLE.Entry(7), 1);
  for (int32_t row = 0; row < 3; ++row) {
    for (int32_t col = 0; col < 5; ++col) {
      c.FillRect(518 + col * 11, 290 + row * 10, 525 + col * 11, 296 + row * 10, BAIT_WHITE.Entry(3 + (row + col) % 2));
    }
  }
  c.FillRect(504, 330, 590, 340, BAIT_METAL.Entry(2));  // the cash drawer
}

// The can of repellent: a yellow aerosol with a red band and a white cap.
void DrawRepellent(ART_CANVAS& c) {
  constexpr int32_t left = 596, right = 622, top = 256, base = 302;
  for (int32_t y = top; y <= base; ++y) {
    for (int32_t x = left; x <= right; ++x) {
      const double across = (x - left) / double(right - left);
      const double round = 0.25 + 0.75 * std::sin(across * ART_PI * 0.85 + 0.2);
      const bool band = y > 270 && y < 286;
      ShadeLit(c, x, y, band ? BAIT_RED : BAIT_YELLOW, round * 0.9);
    }
  }
  c.FillEllipse(609, base, 13, 3, BAIT_YELLOW.Entry(1));
  c.FillRect(602, 246, 616, 256, BAIT_WHITE.Entry(4));
  c.FillEllipse(609, 246, 7, 2, BAIT_WHITE.Entry(5));
  c.FillRect(607, 241, 611, 245, BAIT_WHITE.Entry(2));
  DrawFontText(c, LabelFont(), 600, 273, "BUG", BAIT_WHITE.Entry(5), 1);
}

// A foam cooler of night crawlers with its lid ajar, and a sign on it.
void DrawCooler(ART_CANVAS& c) {
  for (int32_t y = 300; y <= 350; ++y) {
    for (int32_t x = 212; x <= 270; ++x) c.Shade(x, y, BAIT_WHITE, 0.55 + 0.4 * (x - 212) / 58.0 - 0.2 * (y > 312));
  }
  ForEachInPolygon({208, 292, 266, 288, 274, 300, 212, 304},
                   [&](int32_t x, int32_t y) { c.Shade(x, y, BAIT_WHITE, 0.85); });
  DrawFontText(c, LabelFont(), 218, 320, "WORMS", BAIT_RED.Entry(3), 1);
}

}  // namespace

void DrawBaitShopCounter(ART_CANVAS& c) {
  DrawCounterBody(c);
  DrawCooler(c);
  DrawTackleBox(c);
  DrawSpool(c, 448, 356, BAIT_BLUE);
  DrawSpool(c, 466, 350, BAIT_YELLOW);
  DrawSpool(c, 484, 358, BAIT_TACKLE);
  DrawTill(c);
  DrawRepellent(c);
}
