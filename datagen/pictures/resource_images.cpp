// The bitmaps and icons of the resource files: one small drawing per tool-bar, zoom and
// dialog button and per message icon, made to read clearly on a light grey button face.
#include "datagen/pictures/resource_images.h"

#include <functional>
#include <map>

#include "datagen/art/lettering.h"

namespace {

// The fixed colours of the 256-colour screens.
constexpr uint8_t kBlack = 0, kDarkRed = 1, kDarkGreen = 2, kOlive = 3, kNavy = 4, kTeal = 6, kPaleGreen = 8,
                  kSkyBlue = 9, kWhite = 246, kSilver = 247, kGrey = 248, kRed = 249, kGreen = 250, kYellow = 251,
                  kBlue = 252, kCyan = 254;

// The side of most pictures here; the compass is 48 and the two dialog buttons are 16, so callers
// must take the size from the canvas.
constexpr int32_t kSize = 32;

// A fish facing left, body centred on (cx, cy).
void Fish(ART_CANVAS* c, int32_t cx, int32_t cy, int32_t length, uint8_t body, uint8_t belly) {
  // All parts scale from the length: 24 gives half-axes of 8 and 4 and a tail ending 14 right of
  // the centre. The tail's point starts two pixels inside the body, which is painted over it to
  // hide the joint.
  const int32_t rx = length / 3, ry = length / 6;
  c->FillPolygon({cx + rx - 2, cy, cx + rx + length / 4, cy - ry - 1, cx + rx + length / 4, cy + ry + 1}, body);
  c->FillPixelEllipse(cx, cy, rx, ry, body);
  // Centred half-way down the body with half its height, so the lighter colour stays in the lower
  // half.
  c->FillPixelEllipse(cx, cy + ry / 2, rx - 2, ry / 2, belly);
  c->Plot(cx - rx + 3, cy - 1, kBlack);
  c->Line(cx - rx / 3, cy - ry + 1, cx - rx / 3, cy + ry - 1, kDarkGreen);
}

// A magnifying glass whose lens holds `inside`.
ART_CANVAS Magnifier(const std::function<void(ART_CANVAS*)>& inside) {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  // The handle goes first so that the rim covers its upper end. The lens has radius 8 about (12,
  // 12), and nothing here clips `inside` to it, so the callback must keep within that circle.
  c.FillPolygon({18, 21, 21, 18, 30, 27, 27, 30}, kOlive);
  c.FillPixelEllipse(12, 12, 10, 10, kBlack);
  c.FillPixelEllipse(12, 12, 8, 8, kWhite);
  inside(&c);
  return c;
}

// Four arrow heads pointing out of (outward) or into the centre of the lens.
void Arrows(ART_CANVAS* c, bool outward) {
  // The signs mirror one right-angled triangle into four corners. At the lower right, outward puts
  // the right angle at (18, 18) with legs back to 14; inward puts it at (14, 14) with legs out to
  // 18.
  const int32_t t = outward ? 1 : 5, b = outward ? 5 : 1;  // tip and base distance from the corner
  for (int32_t sx : {-1, 1})
    for (int32_t sy : {-1, 1}) {
      const int32_t x = 12 + sx * 7, y = 12 + sy * 7;
      c->FillPolygon({x - sx * t, y - sy * t, x - sx * b, y - sy * t, x - sx * t, y - sy * b}, kRed);
    }
  // Painted after the arrows, so it covers the inward tips, which reach 14.
  c->FillRect(10, 10, 14, 14, kBlue);
}

ART_CANVAS Buddy() {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  // The centre is on the bottom row, so only the upper half of the ellipse falls on the picture.
  c.FillPixelEllipse(16, 31, 12, 10, kBlue);  // shoulders
  c.FillPixelEllipse(16, 13, 7, 8, kYellow);  // face
  c.FillRect(8, 4, 24, 7, kRed);              // cap
  c.FillRect(4, 7, 24, 8, kDarkRed);          // peak
  c.FillRect(13, 11, 13, 12, kBlack);
  c.FillRect(19, 11, 19, 12, kBlack);
  // The two dots one row higher at the ends turn the straight line into a smile.
  c.Line(13, 16, 19, 16, kBlack);
  c.Plot(12, 15, kBlack);
  c.Plot(20, 15, kBlack);
  // Outline works on the shapes already drawn, so it closes the picture; anything added later gets
  // no border.
  c.Outline(kBlack);
  return c;
}

ART_CANVAS Cast() {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  // Two strokes one pixel apart make the rod two pixels thick, and the handle and reel are then
  // painted over it.
  c.Line(2, 30, 24, 3, kOlive);
  c.Line(3, 30, 25, 3, kDarkRed);
  c.FillRect(2, 25, 5, 28, kBlack);        // handle
  c.FillPixelEllipse(8, 23, 2, 2, kGrey);  // reel
  // Starts at the rod's tip, and the next stroke starts where this one ends; moving the rod means
  // moving both.
  c.Line(25, 3, 29, 12, kBlack);           // line
  c.Line(29, 12, 28, 22, kBlack);
  c.FillPixelEllipse(28, 24, 2, 2, kRed);  // lure
  c.Plot(28, 27, kBlack);
  c.Line(20, 28, 31, 28, kBlue);
  c.Line(17, 30, 31, 30, kBlue);
  return c;
}

ART_CANVAS Catches() {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  // The upper fish ends at row 13 and the lower one starts at row 16, which leaves room for a
  // separate border round each.
  Fish(&c, 13, 9, 20, kGreen, kPaleGreen);
  Fish(&c, 12, 21, 24, kTeal, kSkyBlue);
  c.Outline(kBlack);
  return c;
}

ART_CANVAS Dock() {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  // Painted from back to front: water, ripples, deck, then posts, each covering part of what lies
  // behind.
  c.FillRect(0, 22, 31, 31, kBlue);
  for (int32_t x = 2; x < 32; x += 6) c.Line(x, 25, x + 3, 25, kCyan);
  c.FillPolygon({0, 14, 22, 14, 31, 19, 8, 19}, kOlive);  // deck
  for (int32_t x = 4; x < 30; x += 5) c.Line(x, 14, x + 3, 19, kDarkRed);
  for (int32_t x : {3, 12, 21}) c.FillRect(x, 19, x + 2, 29, kDarkRed);  // posts
  c.FillRect(26, 10, 28, 27, kDarkRed);
  c.FillPixelEllipse(27, 10, 2, 1, kOlive);
  return c;
}

// A question mark on a disc: the help button (blue) and the question icon (green).
ART_CANVAS QuestionDisc(uint8_t disc) {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  // The disc's colour is the only thing that differs between the two pictures made here.
  c.FillPixelEllipse(16, 16, 14, 14, disc);
  DrawMark(c, '?', 9, 6, 3, kWhite);
  c.Outline(kBlack);
  return c;
}

ART_CANVAS Map() {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  // The three panels share the edges at x = 11 and x = 21 and slant in turn; with the darker
  // middle one they look like folded paper.
  c.FillPolygon({2, 6, 11, 3, 11, 27, 2, 30}, kPaleGreen);
  c.FillPolygon({11, 3, 21, 6, 21, 30, 11, 27}, kGreen);
  c.FillPolygon({21, 6, 30, 3, 30, 27, 21, 30}, kPaleGreen);
  c.FillPixelEllipse(16, 16, 7, 5, kSkyBlue);  // the lake
  c.FillPixelEllipse(15, 15, 4, 2, kBlue);
  // x % 6 alternates between 5 and 2, so the dots zigzag between rows 19 and 22.
  for (int32_t x = 5; x < 25; x += 3) c.Plot(x, 24 - (x % 6), kRed);  // the route
  c.Line(23, 8, 27, 12, kRed);
  c.Line(27, 8, 23, 12, kRed);
  c.Outline(kBlack);
  return c;
}

ART_CANVAS Navigate() {
  constexpr int32_t kNav = 48;
  ART_CANVAS c(kNav, kNav, ART_CLEAR);
  c.FillPixelEllipse(24, 24, 22, 22, kNavy);
  c.FillPixelEllipse(24, 24, 19, 19, kWhite);
  for (int32_t d : {-13, 13}) {  // quarter ticks
    // d / 13 is just the sign of d, so each tick runs one pixel towards the centre, from (37, 37)
    // to (36, 36) for d = 13.
    c.Line(24 + d, 24 + d, 24 + d - d / 13, 24 + d - d / 13, kGrey);
    c.Line(24 + d, 24 - d, 24 + d - d / 13, 24 - d + d / 13, kGrey);
  }
  c.FillPolygon({24, 6, 28, 24, 20, 24}, kRed);      // north
  c.FillPolygon({24, 42, 28, 24, 20, 24}, kBlack);   // south
  // The side points are painted after north and south and cover part of their bases; the yellow
  // hub then hides where all four meet.
  c.FillPolygon({6, 24, 24, 20, 24, 28}, kSilver);   // west
  c.FillPolygon({42, 24, 24, 20, 24, 28}, kSilver);  // east
  c.FillPixelEllipse(24, 24, 2, 2, kYellow);
  c.Outline(kBlack);
  return c;
}

ART_CANVAS Notebook() {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  c.FillRect(7, 2, 28, 30, kDarkRed);  // cover
  // Smaller than the cover on all sides, so a dark red margin remains around it.
  c.FillRect(9, 3, 27, 28, kWhite);    // page
  for (int32_t y = 8; y <= 24; y += 4) c.Line(12, y, 25, y, kSkyBlue);
  c.Line(11, 4, 11, 27, kRed);
  // The rings reach from the clear ground at x = 4 across the cover to the page, and come before
  // the outline so that it takes them in.
  for (int32_t y = 4; y <= 28; y += 4) c.FillRect(4, y, 9, y + 1, kGrey);  // rings
  c.Line(20, 13, 25, 8, kBlack);                                           // pencil stroke
  c.Outline(kBlack);
  return c;
}

ART_CANVAS Photo() {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  c.FillRect(2, 9, 29, 27, kGrey);
  // Shares row 9 with the body, so the two grey shapes join without a gap.
  c.FillRect(9, 5, 17, 9, kGrey);
  c.FillRect(22, 6, 27, 8, kWhite);  // flash
  c.FillPixelEllipse(16, 18, 7, 7, kBlack);
  c.FillPixelEllipse(16, 18, 5, 5, kNavy);
  c.FillPixelEllipse(14, 16, 1, 1, kSkyBlue);
  c.FillRect(4, 11, 6, 12, kRed);
  c.Outline(kBlack);
  return c;
}

ART_CANVAS Repellent() {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  c.FillRect(9, 10, 19, 30, kGreen);
  c.FillRect(9, 16, 19, 23, kYellow);  // label
  c.FillRect(11, 6, 17, 9, kSilver);   // cap
  c.FillRect(13, 3, 15, 5, kBlack);    // nozzle
  c.Outline(kBlack);
  const int32_t mist[][2] = {{19, 3}, {22, 1}, {22, 5}, {25, 3}, {26, 7}, {28, 1}, {29, 5}};
  // The mist follows the outline; drawn earlier, each single dot would be given a black border.
  for (const auto& p : mist) c.Plot(p[0], p[1], kTeal);
  return c;
}

ART_CANVAS Stats() {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  c.FillRect(5, 18, 10, 28, kRed);
  c.FillRect(13, 10, 18, 28, kGreen);
  c.FillRect(21, 4, 26, 28, kBlue);
  c.Outline(kBlack);
  // The axes follow the outline so that they stay one pixel thick.
  c.Line(1, 2, 1, 30, kBlack);
  c.Line(1, 30, 30, 30, kBlack);
  return c;
}

ART_CANVAS TackleBox() {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  c.FillRect(2, 13, 29, 28, kDarkGreen);
  c.FillRect(2, 13, 29, 16, kGreen);    // lid edge
  c.FillRect(14, 15, 17, 18, kSilver);  // latch
  // Two nested frames give a handle two pixels thick, open in the middle and resting on the box,
  // whose top row is 13.
  c.FrameRect(10, 6, 21, 12, kGrey);    // handle
  c.FrameRect(11, 7, 20, 12, kGrey);
  c.FillRect(6, 20, 9, 24, kRed);  // lures in the tray
  c.FillRect(22, 20, 25, 24, kYellow);
  c.Outline(kBlack);
  return c;
}

ART_CANVAS Weather() {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  for (int32_t i = 0; i < 8; ++i) {  // rays
    static const int32_t kRay[8][2] = {{0, -13}, {9, -9}, {13, 0}, {9, 9}, {0, 13}, {-9, 9}, {-13, 0}, {-9, -9}};
    c.Line(12, 12, 12 + kRay[i][0], 12 + kRay[i][1], kYellow);
  }
  // The disc covers the inner part of the rays, leaving only what lies beyond radius 7; the cloud
  // then covers the sun's lower right.
  c.FillPixelEllipse(12, 12, 7, 7, kYellow);
  c.FillPixelEllipse(20, 22, 8, 6, kWhite);
  c.FillPixelEllipse(13, 24, 6, 5, kWhite);
  c.FillPixelEllipse(26, 25, 5, 4, kWhite);
  // Fills the gaps between the puffs and gives the cloud a flat base.
  c.FillRect(10, 25, 29, 28, kWhite);
  c.Outline(kBlack);
  return c;
}

ART_CANVAS RadioButton() {
  ART_CANVAS c(16, 16, ART_CLEAR);
  // A sunken ring: dark above and to the left, light below and to the right.
  c.FillPixelEllipse(7, 7, 6, 6, kWhite);
  c.FramePixelEllipse(7, 7, 6, 6, kGrey);
  // Only ring pixels are grey at this point, so the white face is left alone. The diagonal through
  // the centre has x + y = 14: (1, 7) turns black, (13, 7) stays grey.
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x)
      if (c.At(x, y) == kGrey && x + y < 14) c.Plot(x, y, kBlack);
  return c;
}

ART_CANVAS CheckBox() {
  ART_CANVAS c(16, 16, ART_CLEAR);
  c.FillRect(1, 1, 13, 13, kWhite);
  c.FrameRect(1, 1, 13, 13, kGrey);
  // Both dark lines stop at 12, so the corners at 13 stay with the light edges.
  c.Line(1, 1, 12, 1, kBlack);  // sunken: the dark edge above and to the left
  c.Line(1, 1, 1, 12, kBlack);
  return c;
}

ART_CANVAS MainIcon() {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  c.FillPixelEllipse(16, 16, 15, 15, kSkyBlue);
  // Recolours only the sky pixels from row 21 down, so the water keeps the disc's round edge and
  // the corners stay clear.
  for (int32_t y = 21; y < 32; ++y)
    for (int32_t x = 0; x < 32; ++x)
      if (c.At(x, y) == kSkyBlue) c.Plot(x, y, kBlue);
  c.Line(4, 24, 10, 24, kCyan);
  c.Line(20, 27, 27, 27, kCyan);
  c.FillPolygon({22, 7, 28, 3, 28, 12}, kGreen);  // tail of the jumping fish
  c.FillPixelEllipse(14, 14, 9, 5, kGreen);
  c.FillPixelEllipse(13, 16, 7, 2, kPaleGreen);
  c.Plot(8, 12, kBlack);
  c.Line(4, 15, 7, 15, kDarkRed);  // mouth
  // The rim goes on last and crosses the tail, which reaches beyond the disc.
  c.FramePixelEllipse(16, 16, 15, 15, kNavy);
  return c;
}

ART_CANVAS Asterisk() {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  c.FillPixelEllipse(16, 16, 14, 14, kWhite);
  c.FramePixelEllipse(16, 16, 14, 14, kBlue);
  DrawMark(c, 'i', 9, 5, 3, kBlue);
  c.Outline(kBlack);
  return c;
}

ART_CANVAS Exclamation() {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  c.FillPolygon({16, 1, 31, 29, 1, 29}, kYellow);
  // The bar and the dot share columns 14 to 17, with two rows of yellow between them.
  c.FillRect(14, 9, 17, 19, kBlack);
  c.FillRect(14, 22, 17, 25, kBlack);
  c.Outline(kBlack);
  return c;
}

ART_CANVAS Pause() {
  ART_CANVAS c(kSize, kSize, ART_CLEAR);
  c.FillPixelEllipse(16, 16, 14, 14, kBlue);
  c.FillRect(10, 8, 14, 24, kWhite);
  c.FillRect(18, 8, 22, 24, kWhite);
  c.Outline(kBlack);
  return c;
}

// Holds functions, not pictures, so each lookup paints a fresh canvas. Painters with arguments are
// wrapped in lambdas to fit the common type. A new picture needs an entry here and the same
// spelling in one of the two name lists.
const std::map<std::string, std::function<ART_CANVAS()>>& Painters() {
  static const std::map<std::string, std::function<ART_CANVAS()>> kPainters = {
      {"b-buddy", Buddy},
      {"b-cast", Cast},
      {"b-catches", Catches},
      {"b-dock", Dock},
      {"b-help", [] { return QuestionDisc(kBlue); }},
      {"b-map", Map},
      {"b-navig", Navigate},
      {"b-notebook", Notebook},
      {"b-photo", Photo},
      {"b-repellent", Repellent},
      {"b-stats", Stats},
      {"b-tacklebox", TackleBox},
      {"b-weather", Weather},
      {"b-zmax", [] { return Magnifier([](ART_CANVAS* c) { Arrows(c, true); }); }},
      {"b-zmin", [] { return Magnifier([](ART_CANVAS* c) { Arrows(c, false); }); }},
      {"b-zmoin", [] { return Magnifier([](ART_CANVAS* c) { DrawMark(*c, '-', 5, 2, 3, kRed); }); }},
      {"b-zplus", [] { return Magnifier([](ART_CANVAS* c) { DrawMark(*c, '+', 5, 2, 3, kRed); }); }},
      {"radioButton", RadioButton},
      {"checkBox", CheckBox},
      {"MAIN", MainIcon},
      {"ASTERISK", Asterisk},
      {"QUESTION", [] { return QuestionDisc(kGreen); }},
      {"EXCLAMATION", Exclamation},
      {"PAUSE", Pause},
  };
  return kPainters;
}

}  // namespace

const std::vector<std::string>& ArtBitmapNames() {
  // Listed by hand because the map above iterates in sorted order, which would lose the file
  // order.
  static const std::vector<std::string> kNames = {"b-buddy", "b-cast",      "b-catches",   "b-dock",  "b-help",
                                                  "b-map",   "b-navig",     "b-notebook",  "b-photo", "b-repellent",
                                                  "b-stats", "b-tacklebox", "b-weather",   "b-zmax",  "b-zmin",
                                                  "b-zmoin", "b-zplus",     "radioButton", "checkBox"};
  return kNames;
}

const std::vector<std::string>& ArtIconNames() {
  static const std::vector<std::string> kNames = {"MAIN", "ASTERISK", "QUESTION", "EXCLAMATION", "PAUSE"};
  return kNames;
}

ART_CANVAS DrawArtImage(const std::string& name) {
  auto found = Painters().find(name);
  // A misspelt name raises no error; the caller can tell it only by the canvas of size 0 x 0.
  return found == Painters().end() ? ART_CANVAS(0, 0, ART_CLEAR) : found->second();
}
