// The catch pictures: "<cc>CATCH.TWI", each fish or junk item at its large, medium and small
// size in the rectangles the angler holds it up by, and "<cc>WIN.TWI", the Catch dialog's
// picture of it on a water ground. One palette of entries 203-239 for all, colour 0 clear.
#include "datagen/pictures/catch_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "datagen/art/canvas.h"
#include "datagen/art/pcx_writer.h"
#include "datagen/container_writer.h"

namespace {

// The palette's ramps (dark to light) within 203-239.
constexpr ART_RAMP kOlive = {203, 8};   // bass backs, pike and muskie greens
// Each ramp is a first entry and a count, and each begins where the last one ends: bronze is
// 211-216, so gold starts at 217. Changing a count means moving all the ramps and fixed colours
// after it.
constexpr ART_RAMP kBronze = {211, 6};  // smallmouth bronze, catfish brown, the boot's leather
constexpr ART_RAMP kGold = {217, 6};    // walleye and perch gold, bellies
constexpr ART_RAMP kGrey = {223, 6};    // catfish grey, the giant's shadow, bark
constexpr ART_RAMP kOrange = {229, 4};  // perch fins, the sunfish's breast
constexpr ART_RAMP kWater = {233, 3};   // the dialog picture's ground
// CatchPalette fills these four from its own table by position, so they must stay consecutive and
// in this order.
constexpr uint8_t kBlack = 236, kWhite = 237, kEyeGold = 238, kWeed = 239;

// Builds 256 RGB triples. Entries outside the ramps and the four fixed colours stay black.
std::vector<uint8_t> CatchPalette() {
  std::vector<uint8_t> rgb(768, 0);
  const auto ramp = [&](const ART_RAMP& r, int dr, int dg, int db, int lr, int lg, int lb) {
    for (int32_t i = 0; i < r.count; ++i) {
      // Runs from 0 at the dark end to 1 at the light end; a ramp of one entry would otherwise
      // divide by zero.
      const double t = r.count > 1 ? static_cast<double>(i) / (r.count - 1) : 0.0;
      uint8_t* c = &rgb[3 * static_cast<size_t>(r.first + i)];
      c[0] = static_cast<uint8_t>(std::lround(dr + (lr - dr) * t));
      c[1] = static_cast<uint8_t>(std::lround(dg + (lg - dg) * t));
      c[2] = static_cast<uint8_t>(std::lround(db + (lb - db) * t));
    }
  };
  ramp(kOlive, 24, 40, 18, 150, 176, 96);
  ramp(kBronze, 58, 36, 18, 196, 150, 90);
  ramp(kGold, 120, 96, 30, 250, 240, 200);
  ramp(kGrey, 34, 34, 38, 196, 196, 190);
  ramp(kOrange, 150, 50, 10, 250, 150, 40);
  ramp(kWater, 30, 70, 120, 110, 160, 200);
  const uint8_t fixed[4][3] = {{10, 10, 12}, {250, 250, 246}, {230, 200, 90}, {60, 110, 40}};
  for (int32_t i = 0; i < 4; ++i) std::copy_n(fixed[i], 3, &rgb[3 * static_cast<size_t>(kBlack + i)]);
  return rgb;
}

// How one species is drawn.
enum class MARK { NONE, BARS, STRIPE, SPOTS, SADDLES, EAR, WHISKERS, SHADOW };
// The markings decide more than the pattern: DrawFish also picks fin and eye colours by them.
struct FISH_LOOK {
  ART_RAMP back, belly;
  MARK mark;
  double depth;  // body height against its length
};

// A fish facing left in the box (x0, y0)-(x1, y1): a body shaded from the back to the belly,
// the forked tail, the fins, the markings and the eye.
void DrawFish(ART_CANVAS& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const FISH_LOOK& look) {
  const double w = x1 - x0 + 1, h = y1 - y0 + 1;
  // The body is an ellipse over the left 80% of the box, leaving the rest to the tail. For the
  // large SM, 35 x 16, body is 28, the centre is (14, 8) and the radii are 14 and 7.2.
  const double body = w * 0.8, cx = x0 + body / 2.0, cy = y0 + h / 2.0, rx = body / 2.0, ry = h / 2.0 * look.depth;
  // The tail.
  const int32_t tail = static_cast<int32_t>(std::lround(x0 + body - 1));
  // Painted before the body, which then covers its root. The third point lies 6% of the width
  // inside the right edge and cuts the notch of the fork.
  c.FillPolygon({tail, static_cast<int32_t>(std::lround(cy)), x1, y0, x1 - static_cast<int32_t>(w * 0.06),
                 static_cast<int32_t>(std::lround(cy)), x1, y1},
                look.back.Entry(2));
  for (int32_t y = y0; y <= y1; ++y) {
    for (int32_t x = x0; x <= tail; ++x) {
      // Measured from the pixel's centre and scaled by the radii, so the ellipse's edge is at
      // distance 1.
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy > 1.0) continue;
      const double up = (1.0 - dy) / 2.0;  // 1 at the back, 0 at the belly
      // The back colour reaches a little below the middle, to dy = 0.1. It lightens downwards and
      // towards the middle of the length, while the belly is brightest just under this border.
      if (up > 0.45) {
        c.Shade(x, y, look.back, 0.2 + 0.6 * (1.0 - up) + 0.2 * (1.0 - std::fabs(dx)));
      } else {
        c.Shade(x, y, look.belly, 0.5 + up);
      }
      const double along = (x - x0) / body;
      switch (look.mark) {
        case MARK::BARS:
          // Seven bars along the body, each filling the first 0.3 of its period. With a body of 28
          // the period is 4 pixels: offsets 0 and 1 are dark, 2 and 3 are not.
          if (std::fmod(along * 7.0, 1.0) < 0.3 && up > 0.35) c.Plot(x, y, look.back.Entry(0));
          break;
        case MARK::STRIPE:
          if (std::fabs(dy) < 0.16 && along > 0.2) c.Plot(x, y, kBlack);
          break;
        case MARK::SPOTS:
          // Gives one spot in nine pixels of a row, moved two columns right on each row down:
          // columns 0, 9, 18 on row 0, then 2, 11, 20 on row 1. It uses canvas coordinates, so the
          // pattern does not start afresh at each box.
          if (up > 0.3 && ((x * 7 + y * 13) % 9 == 0)) c.Plot(x, y, look.belly.Entry(look.belly.count - 1));
          break;
        case MARK::SADDLES:
          if (std::fmod(along * 6.0, 1.0) < 0.25 && up > 0.4) c.Plot(x, y, kBlack);
          break;
        // Shades over the back and belly colours just laid down, keeping to the dark end of the
        // grey ramp (0.1 to 0.35).
        case MARK::SHADOW: c.Shade(x, y, kGrey, 0.1 + 0.25 * (1.0 - up)); break;
        default: break;
      }
    }
  }
  const int32_t eye_x = x0 + std::max(1, static_cast<int32_t>(w * 0.1)), eye_y = static_cast<int32_t>(cy - ry * 0.25);
  // The ear and the whiskers are placed from the eye rather than by body position, so they wait
  // until the body loop is done and cannot be painted over by it.
  if (look.mark == MARK::EAR) c.FillRect(eye_x + 2, eye_y, eye_x + 3, eye_y + 1, kBlack);
  if (look.mark == MARK::WHISKERS) {
    c.Line(x0, eye_y + 2, x0 + 1, eye_y + 4, kBlack);
    c.Line(x0 + 1, eye_y + 2, x0 + 3, eye_y + 5, kBlack);
  }
  // Fish narrower than 20 pixels get no fins.
  if (w >= 20) {
    // The dorsal and the belly fins.
    const int32_t fx = static_cast<int32_t>(cx), fy = static_cast<int32_t>(cy - ry);
    c.FillPolygon({fx - static_cast<int32_t>(rx * 0.4), fy + 1, fx, fy - std::max(1, static_cast<int32_t>(h * 0.12)),
                   fx + static_cast<int32_t>(rx * 0.3), fy + 1},
                  look.mark == MARK::SADDLES ? kOrange.Entry(2) : look.back.Entry(1));
    const int32_t by = static_cast<int32_t>(cy + ry);
    c.FillPolygon({fx - 3, by - 1, fx, by + 1, fx + 2, by - 1},
                  look.mark == MARK::SADDLES || look.mark == MARK::EAR ? kOrange.Entry(3) : look.belly.Entry(2));
  }
  // Comes after the markings and fins so that it stays visible. The shadow's body is too dark for
  // a black eye, so it gets a gold one.
  c.Plot(eye_x, eye_y, look.mark == MARK::SHADOW ? kEyeGold : kBlack);
  if (w >= 30) c.Plot(eye_x - 1, eye_y, kEyeGold);
}

// The outline is laid out in fractions of the box: the shaft spans the middle half of the width
// and the foot points right.
void DrawBoot(ART_CANVAS& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const int32_t w = x1 - x0, h = y1 - y0;
  c.FillPolygon({x0 + w / 4, y0, x0 + w * 3 / 4, y0, x0 + w * 3 / 4, y0 + h * 3 / 5, x1, y0 + h * 3 / 4, x1, y1, x0, y1,
                 x0 + w / 5, y0 + h * 3 / 5},
                kBronze.Entry(1));
  for (int32_t y = y0; y <= y1; ++y) {
    for (int32_t x = x0; x <= x1; ++x) {
      // The flat fill serves as a mask: only pixels still holding its colour are shaded, lighter
      // on the left. This needs a background without that entry, which holds for both the clear
      // sheet and the water.
      if (c.At(x, y) == kBronze.Entry(1)) c.Shade(x, y, kBronze, 0.15 + 0.5 * (x1 - x) / std::max(1, w));
    }
  }
  c.Line(x0, y1, x1, y1, kBlack);
  c.Line(x0 + w / 4, y0, x0 + w * 3 / 4, y0, kGrey.Entry(4));
}

void DrawBranch(ART_CANVAS& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const int32_t w = x1 - x0, h = y1 - y0;
  const int32_t t = std::max(1, h / 8);
  // Stacks 2t + 1 sloping lines into a limb, cycling through three greys as bark. A height of 36
  // gives t = 4 and nine lines; a height of 10 gives three.
  for (int32_t k = -t; k <= t; ++k) c.Line(x0, y0 + h / 2 + k, x1, y0 + h / 3 + k, kGrey.Entry(1 + (k + t) % 3));
  c.Line(x0 + w / 3, y0 + h / 2, x0 + w / 2, y0, kGrey.Entry(2));
  c.Line(x0 + w * 2 / 3, y0 + h / 3, x1, y1, kGrey.Entry(2));
  c.Line(x0 + w / 2, y0 + h / 2, x0 + w / 2 + w / 6, y1, kBronze.Entry(2));
}

void DrawWeed(ART_CANVAS& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const int32_t w = x1 - x0;
  for (int32_t k = 0; k <= w; k += 2) {
    const int32_t x = x0 + k;
    for (int32_t y = y0; y <= y1; ++y) {
      // The strand's offset k shifts the phase, so neighbouring strands do not bend in step.
      const int32_t sway = static_cast<int32_t>(std::lround(1.5 * std::sin((y + k * 3) * 0.7)));
      // Clamping keeps a swaying strand inside its own rectangle; on the sheet the next size
      // begins in the very next column.
      c.Plot(std::clamp(x + sway, x0, x1), y, (k / 2) % 3 == 0 ? kWeed : kOlive.Entry(2 + (k / 2) % 4));
    }
  }
}

struct CATCH_ART {
  const char* code;
  int32_t kind;  // 0 fish, 1 boot, 2 branch, 3 weed
  // Left empty for the junk items, since it is read for kind 0 alone.
  FISH_LOOK look;
  // Left, top, right and bottom, with the last two inclusive. The three sizes share one sheet and
  // must not overlap.
  int32_t rects[3][4];  // large, medium, small, from the catch table
};

// Each row yields two pictures, named from its code. Columns between rectangles, such as 35-43 of
// SM, stay clear.
const CATCH_ART kArt[12] = {
    {"SM", 0, {kBronze, kGold, MARK::BARS, 0.9}, {{0, 0, 34, 15}, {44, 0, 71, 9}, {72, 0, 83, 4}}},
    {"LM", 0, {kOlive, kGold, MARK::STRIPE, 0.95}, {{0, 0, 44, 17}, {45, 0, 71, 11}, {72, 0, 84, 5}}},
    {"NP", 0, {kOlive, kGold, MARK::SPOTS, 0.75}, {{0, 0, 83, 19}, {84, 0, 141, 13}, {142, 0, 175, 7}}},
    {"WY", 0, {kGold, kGold, MARK::SADDLES, 0.8}, {{0, 0, 68, 25}, {69, 0, 112, 16}, {113, 0, 126, 6}}},
    {"MK", 0, {kOlive, kGrey, MARK::BARS, 0.7}, {{0, 0, 90, 30}, {91, 0, 152, 20}, {153, 0, 186, 14}}},
    {"YP", 0, {kGold, kGold, MARK::SADDLES, 0.9}, {{0, 0, 23, 7}, {24, 0, 32, 3}, {40, 0, 48, 3}}},
    {"SF", 0, {kOlive, kOrange, MARK::EAR, 1.0}, {{0, 0, 17, 8}, {18, 0, 29, 5}, {30, 0, 36, 3}}},
    {"CF", 0, {kGrey, kGrey, MARK::WHISKERS, 0.75}, {{0, 0, 67, 25}, {68, 0, 118, 18}, {119, 0, 151, 13}}},
    {"!!", 0, {kGrey, kGrey, MARK::SHADOW, 0.9}, {{0, 0, 23, 24}, {24, 0, 45, 8}, {46, 0, 61, 6}}},
    {"BO", 1, {}, {{0, 0, 23, 24}, {24, 0, 45, 8}, {46, 0, 61, 6}}},
    {"BR", 2, {}, {{0, 0, 39, 36}, {40, 0, 69, 19}, {70, 0, 94, 10}}},
    {"AL", 3, {}, {{0, 0, 19, 29}, {20, 0, 38, 28}, {39, 0, 59, 30}}},
};

// Any kind other than 1 to 3 is drawn as a fish and needs a filled look.
void DrawItem(ART_CANVAS& c, const CATCH_ART& art, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  switch (art.kind) {
    case 1: DrawBoot(c, x0, y0, x1, y1); break;
    case 2: DrawBranch(c, x0, y0, x1, y1); break;
    case 3: DrawWeed(c, x0, y0, x1, y1); break;
    default: DrawFish(c, x0, y0, x1, y1, art.look); break;
  }
}

// The dialog's picture: the catch large across a water ground that darkens with depth.
std::vector<uint8_t> WinPicture(const CATCH_ART& art) {
  constexpr int32_t kWidth = 190, kHeight = 82;
  ART_CANVAS c(kWidth, kHeight, kWater.Entry(1));
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) c.Shade(x, y, kWater, 1.0 - static_cast<double>(y) / kHeight);
  }
  const bool fish = art.kind == 0;
  // A fish's box is lower for slimmer species: MK with depth 0.7 gets 160 x 37, centred at (15,
  // 22). Junk gets 70 x 60 at (60, 11).
  const int32_t w = fish ? 160 : 70, h = fish ? static_cast<int32_t>(54 * art.look.depth) : 60;
  const int32_t x0 = (kWidth - w) / 2, y0 = (kHeight - h) / 2;
  DrawItem(c, art, x0, y0, x0 + w - 1, y0 + h - 1);
  c.FrameRect(0, 0, kWidth - 1, kHeight - 1, kBlack);
  return c.Pixels();
}

}  // namespace

void AddCatchPictures(CONTAINER_WRITER& pictures) {
  const std::vector<uint8_t> palette = CatchPalette();
  for (const CATCH_ART& art : kArt) {
    int32_t width = 0, height = 0;
    for (const auto& r : art.rects) {
      // The edges are inclusive, hence the + 1: SM reaches column 83 and row 15, so its sheet is
      // 84 x 16. All three sizes are compared because the tallest need not be the first, as with
      // AL.
      width = std::max(width, r[2] + 1);
      height = std::max(height, r[3] + 1);
    }
    ART_CANVAS sheet(width, height, 0);
    for (const auto& r : art.rects) DrawItem(sheet, art, r[0], r[1], r[2], r[3]);
    pictures.Add(std::string(art.code) + "CATCH.TWI", EncodePcx(width, height, sheet.Pixels(), palette));
    // The size must match kWidth and kHeight in WinPicture, which returns bare pixels without
    // their dimensions.
    pictures.Add(std::string(art.code) + "WIN.TWI", EncodePcx(190, 82, WinPicture(art), palette));
  }
}
