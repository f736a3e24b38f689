// The fishing screen's console in "CASTREEL.TWI": a brushed-metal panel with the position
// button, the sonar, the depth dial, the round cast button with its reel, the rod-needle
// ring and drag lamps, the drag buttons, the three sliders and readouts and the depth bar;
// the pressed images and hit masks beside it, the practice overlay and the map screen's
// position panel. Only the display's fixed colours and the reel ramp, so it looks the same
// under the fishing and the map colours.
#include "datagen/pictures/cast_console.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "datagen/art/lettering.h"
#include "datagen/fonts.h"

namespace {

// The display's fixed colours.
constexpr uint8_t kBlack = 0, kDarkGreen = 2, kNavy = 4, kFace = 7, kPaleBlue = 9, kWhite = 246, kGrey = 247,
                  kShadow = 248, kRed = 249;
// The reel's ramp (the reel indicator's entries), and the depth bar's bottom brown.
constexpr ART_RAMP kReelRamp = {192, 10};
constexpr uint8_t kBottomBrown = 244;

const TWF_FONT& Font() {
  static const TWF_FONT font = GeneratedFont(0);
  return font;
}

void Text(ART_CANVAS& c, int32_t x, int32_t y, const std::string& text, uint8_t colour) {
  DrawFontText(c, Font(), x, y, text, colour, 1);
}
int32_t TextWidth(const std::string& text) { return FontTextWidth(Font(), text, 1); }

void Bevel(ART_CANVAS& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool sunken) {
  const uint8_t light = sunken ? kShadow : kWhite, dark = sunken ? kWhite : kShadow;
  c.Line(x0, y0, x1, y0, light);
  c.Line(x0, y0, x0, y1, light);
  c.Line(x1, y0, x1, y1, dark);
  c.Line(x0, y1, x1, y1, dark);
}

// Brushed metal: the face grey dithered with the light grey and white in horizontal grain.
void Metal(ART_CANVAS& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  for (int32_t y = y0; y <= y1; ++y) {
    const double level = 0.5 + 0.35 * std::sin(y * 0.37) * std::sin(y * 0.11 + 1.0);
    for (int32_t x = x0; x <= x1; ++x) {
      const double t = DitherThreshold(x / 3, y);
      c.Plot(x, y, level > 0.72 + 0.25 * t ? kWhite : level < 0.18 + 0.2 * t ? kGrey : kFace);
    }
  }
}

// An arrow pointing along (dx, dy) with its tip at (x, y).
void Arrow(ART_CANVAS& c, int32_t x, int32_t y, int32_t dx, int32_t dy, uint8_t colour) {
  const int32_t px = -dy, py = dx;
  c.FillPolygon({x, y, x - 9 * dx + 7 * px, y - 9 * dy + 7 * py, x - 9 * dx + 3 * px, y - 9 * dy + 3 * py,
                 x - 20 * dx + 3 * px, y - 20 * dy + 3 * py, x - 20 * dx - 3 * px, y - 20 * dy - 3 * py,
                 x - 9 * dx - 3 * px, y - 9 * dy - 3 * py, x - 9 * dx - 7 * px, y - 9 * dy - 7 * py},
                colour);
}

// A curved turning arrow around (cx, cy), turning left (-1) or right (+1).
void TurnArrow(ART_CANVAS& c, int32_t cx, int32_t cy, int32_t turn, uint8_t colour) {
  for (int32_t a = 200; a <= 340; a += 2) {
    const double r = a * 3.14159265358979 / 180.0;
    const int32_t x = cx + static_cast<int32_t>(std::lround(turn * 9 * std::cos(r)));
    const int32_t y = cy + 6 + static_cast<int32_t>(std::lround(9 * std::sin(r)));
    c.FillRect(x - 1, y - 1, x + 1, y + 1, colour);
  }
  const int32_t tip_x = cx + turn * 10, tip_y = cy + 9;
  c.FillPolygon({tip_x - 4 * turn, tip_y - 1, tip_x + 4 * turn, tip_y - 1, tip_x, tip_y + 5}, colour);
}

void PositionButton(ART_CANVAS& c) {
  Metal(c, 0, 2, 129, 93);
  Bevel(c, 0, 2, 129, 93, false);
  Bevel(c, 4, 6, 125, 89, true);
  // A boat seen from above in the middle, the moves around it.
  c.FillPolygon({68, 36, 76, 46, 76, 62, 60, 62, 60, 46}, kShadow);
  c.FillPolygon({68, 38, 74, 47, 74, 60, 62, 60, 62, 47}, kWhite);
  Arrow(c, 68, 8, 0, -1, kNavy);
  Arrow(c, 68, 90, 0, 1, kNavy);
  Arrow(c, 8, 48, -1, 0, kNavy);
  Arrow(c, 126, 48, 1, 0, kNavy);
  TurnArrow(c, 49, 44, -1, kDarkGreen);
  TurnArrow(c, 86, 44, 1, kDarkGreen);
}

void Sonar(ART_CANVAS& c) {
  c.FillRect(140, 6, 212, 93, kShadow);
  Bevel(c, 140, 6, 212, 93, true);
  c.FillRect(144, 10, 208, 89, kBlack);
  // The fan: 25 degrees either way, its edges as the sonar's mask draws them.
  for (int32_t y = 10; y <= 87; ++y) {
    int32_t k = 0;
    const auto edge_y = [](int32_t n) { return n == 0 ? 10 : n == 1 ? 13 : n == 20 ? 87 : 17 + 4 * (n - 2); };
    while (k < 20 && edge_y(k + 1) <= y) ++k;
    const int32_t left = k < 20 ? 145 + k : 164, right = k < 20 ? 207 - k : 188;
    c.FillRect(left, y, right - 1, y, kFace);
  }
  for (int32_t ring = 1; ring <= 3; ++ring)
    c.Line(166 - ring * 6, 10 + ring * 19, 186 + ring * 6, 10 + ring * 19, kGrey);
}

void Dial(ART_CANVAS& c, int32_t cx, int32_t cy, int32_t inner, int32_t outer) {
  c.FillPixelEllipse(cx, cy, outer + 2, outer + 2, kShadow);
  c.FillPixelEllipse(cx, cy, outer, outer, kBlack);
  c.FillPixelEllipse(cx, cy, inner - 1, inner - 1, kFace);
  for (int32_t a = 0; a < 360; a += 30) {
    const double r = a * 3.14159265358979 / 180.0;
    c.Plot(cx + static_cast<int32_t>(std::lround((outer + 1) * std::cos(r))),
           cy - static_cast<int32_t>(std::lround((outer + 1) * std::sin(r))), kWhite);
  }
}

// The cast button: a round face lit from the top left, light where the program writes its
// caption, with a small reel seen from its side below the caption.
void CastButton(ART_CANVAS& c, int32_t x0, int32_t y0, bool pressed) {
  const int32_t shift = pressed ? 1 : 0;
  const int32_t cx = x0 + 19 + shift, cy = y0 + 19 + shift;
  c.FillPixelEllipse(x0 + 19, y0 + 19, 19, 19, kShadow);
  for (int32_t y = -18; y <= 18; ++y) {
    for (int32_t x = -18; x <= 18; ++x) {
      if (x * x + y * y > 17 * 17) continue;
      const double light = (pressed ? 0.35 : 0.6) - 0.02 * (x + y);
      const double t = DitherThreshold(cx + x, cy + y);
      c.Plot(cx + x, cy + y, light > 0.75 + 0.25 * t ? kWhite : light < 0.1 + 0.3 * t ? kGrey : kFace);
    }
  }
  // The reel: spool, rim and handle in the reel's ramp.
  const int32_t rx = cx + 1, ry = cy + 10;
  for (int32_t y = -5; y <= 5; ++y) {
    for (int32_t x = -5; x <= 5; ++x) {
      if (x * x + y * y <= 25) c.Shade(rx + x, ry + y, kReelRamp, std::clamp(0.7 - 0.06 * (x + y), 0.0, 1.0));
    }
  }
  c.FramePixelEllipse(rx, ry, 5, 5, kBlack);
  c.Plot(rx, ry, kBlack);
  c.Line(rx + 3, ry - 3, rx + 8, ry - 7, kBlack);
  c.FillRect(rx + 8, ry - 8, rx + 10, ry - 6, kRed);
}

void DragButton(ART_CANVAS& c, int32_t x0, int32_t y0, char mark, bool pressed) {
  Metal(c, x0, y0, x0 + 22, y0 + 21);
  Bevel(c, x0, y0, x0 + 22, y0 + 21, pressed);
  DrawMark(c, mark, x0 + 7 + (pressed ? 1 : 0), y0 + 5 + (pressed ? 1 : 0), 2, kBlack);
}

void Console(ART_CANVAS& c) {
  Metal(c, 0, 0, 632, 96);
  Bevel(c, 0, 0, 632, 96, false);
  PositionButton(c);
  Sonar(c);
  Text(c, 150, 0, "SONAR", kNavy);
  Dial(c, 263, 56, 17, 26);
  Text(c, 263 - TextWidth("DEPTH") / 2, 84, "DEPTH", kNavy);
  Dial(c, 362, 54, 34, 43);
  CastButton(c, 343, 35, false);
  for (const auto& lamp : {std::pair{311, 53},
                           {314, 36},
                           {323, 21},
                           {336, 10},
                           {352, 4},
                           {370, 4},
                           {386, 10},
                           {399, 21},
                           {408, 36},
                           {411, 53}}) {
    c.FillRect(lamp.first - 1, lamp.second - 1, lamp.first + 3, lamp.second + 3, kShadow);
    c.FillRect(lamp.first, lamp.second, lamp.first + 2, lamp.second + 2, kBlack);
  }
  DragButton(c, 310, 72, '-', false);
  DragButton(c, 392, 72, '+', false);
  Text(c, 362 - TextWidth("DRAG") / 2, 87, "DRAG", kWhite);
  const char* labels[3] = {"SPEED", "TENSION", "LINE OUT"};
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t y = 14 + 30 * i;
    Text(c, 427, y - 12, labels[i], kNavy);
    c.FillRect(426, y - 1, 548, y + 10, kShadow);
    c.FillRect(427, y, 547, y + 9, kBlack);
    Bevel(c, 550, y - 3, 578, y + 12, true);
    c.FillRect(551, y - 2, 577, y + 11, kFace);
  }
  Bevel(c, 595, 73, 627, 88, true);
  c.FillRect(596, 74, 626, 87, kFace);
  Text(c, 587, 0, "FT", kNavy);
  Bevel(c, 591, 9, 609, 71, true);
  c.FillRect(592, 10, 608, 70, kBottomBrown);
  for (int32_t y = 10; y <= 70; y += 12) c.Line(610, y, 614, y, kBlack);
}

// A pressed image: the released look under its place, darkened and moved one pixel down
// and right, as a button pressed into the panel.
void PressedImage(ART_CANVAS& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t ax, int32_t ay, int32_t cx,
                  int32_t cy) {
  const int32_t left = cx - (ax - x0), top = cy - (ay - y0);
  const ART_CANVAS released = c.Crop(left, top, x1 - x0 + 1, y1 - y0 + 1);
  for (int32_t y = 0; y <= y1 - y0; ++y) {
    for (int32_t x = 0; x <= x1 - x0; ++x) {
      uint8_t p = released.At(x - 1, y - 1);
      if (p == kWhite)
        p = kFace;
      else if (p == kFace)
        p = kGrey;
      c.Plot(x0 + x, y0 + y, p);
    }
  }
  c.Line(x0, y0, x1, y0, kShadow);
  c.Line(x0, y0, x0, y1, kShadow);
}

void PressedImages(ART_CANVAS& c) {
  struct RECORD {
    int32_t x0, y0, x1, y1, ax, ay, cx, cy;
  };
  const RECORD records[] = {
      {0, 97, 79, 124, 40, 111, 68, 17},  {344, 97, 378, 164, 361, 131, 110, 48},
      {0, 126, 79, 152, 40, 139, 68, 80}, {308, 98, 342, 164, 325, 131, 24, 48},
      {0, 153, 37, 201, 19, 177, 49, 48}, {38, 153, 74, 201, 56, 177, 86, 48},
  };
  for (const RECORD& r : records) PressedImage(c, r.x0, r.y0, r.x1, r.y1, r.ax, r.ay, r.cx, r.cy);
  Metal(c, 80, 97, 118, 135);
  CastButton(c, 80, 97, true);
  DragButton(c, 80, 137, '-', true);
  DragButton(c, 103, 137, '+', true);
}

void HitMasks(ART_CANVAS& c) {
  c.FillRect(380, 98, 419, 137, kBlack);
  c.FillPixelEllipse(399, 117, 19, 19, 1);
  c.FillRect(310, 167, 332, 188, 1);
  c.FillRect(392, 167, 414, 188, 2);
  c.FillRect(0, 202, 129, 293, kBlack);
  c.FillRect(28, 204, 108, 230, 1);  // boat forward
  c.FillRect(94, 231, 127, 266, 2);  // boat right
  c.FillRect(28, 267, 108, 292, 3);  // boat backward
  c.FillRect(2, 231, 41, 266, 4);    // boat left
  c.FillRect(42, 231, 67, 266, 5);   // turn left
  c.FillRect(68, 231, 93, 266, 6);   // turn right
}

void PracticeOverlay(ART_CANVAS& c) {
  Metal(c, 135, 97, 302, 193);
  Bevel(c, 135, 97, 302, 193, false);
  const char* labels[4] = {"CASTS", "MISS FT", "TARGETS", "TOTAL"};
  const int32_t boxes[4][2] = {{15, 15}, {15, 62}, {101, 15}, {101, 62}};
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t x = 135 + boxes[i][0], y = 97 + boxes[i][1];
    Text(c, x + 5, y - 12, labels[i], kNavy);
    Bevel(c, x + 4, y - 1, x + 53, y + 23, true);
    c.FillRect(x + 5, y, x + 52, y + 22, kFace);
  }
}

void PositionPanel(ART_CANVAS& c) {
  Metal(c, 445, 237, 639, 322);
  Bevel(c, 445, 237, 639, 322, false);
  const char* labels[3] = {"LATITUDE", "LONGITUDE", "ARRIVAL"};
  const int32_t rows[3] = {3, 32, 67};
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t y = 237 + rows[i];
    Text(c, 452, y + 5, labels[i], kNavy);
    Bevel(c, 445 + 96, y + 1, 445 + 176, y + 18, true);
    c.FillRect(445 + 97, y + 2, 445 + 175, y + 17, kFace);
  }
  // A compass rose in the corner.
  c.FillPolygon({470, 284, 474, 296, 470, 308, 466, 296}, kNavy);
  c.FillPolygon({458, 296, 470, 292, 482, 296, 470, 300}, kShadow);
  Text(c, 468, 272, "N", kRed);
  Metal(c, 135, 224, 368, 308);
  Bevel(c, 135, 224, 368, 308, false);
  Bevel(c, 144, 238, 341, 298, true);
  c.FillRect(146, 240, 339, 296, kPaleBlue);
  Text(c, 146, 227, "ZOOM", kNavy);
}

}  // namespace

void DrawCastConsole(ART_CANVAS& canvas) {
  Console(canvas);
  PressedImages(canvas);
  HitMasks(canvas);
  PracticeOverlay(canvas);
  PositionPanel(canvas);
}
