// The weather picture of the Edit Weather dialog: thermometers for hot, mild and cold; the
// sunny, cloudy and rainy sky; a windsock hanging, lifting and flying straight out; and the
// compass rose the environment dialog draws its wind arrow on. Each cell's first row and
// column stay plain, as a button reads one of them from its neighbour.
#include <cmath>

#include "datagen/art/lettering.h"
#include "datagen/art/repeatable_math.h"
#include "datagen/fonts.h"
#include "datagen/pictures/dialog_art.h"

namespace {

constexpr uint8_t kBlack = 0, kDarkGreen = 2, kNavy = 4, kTeal = 6, kSilver = 7, kPaleGreen = 8, kSky = 9, kWhite = 246,
                  kGrey = 247, kDarkGrey = 248, kRed = 249, kGreen = 250, kYellow = 251, kBlue = 252, kCyan = 254;
constexpr int32_t kCell = CLIMATE_ART_CELL;

void Mix(ART_CANVAS& c, int32_t x, int32_t y, uint8_t a, uint8_t b, double share) {
  c.Plot(x, y, DitherThreshold(x, y) < share ? b : a);
}

// A cell's background: a dithered gradient from `top` to `bottom` inside its plain edge.
void Background(ART_CANVAS& c, int32_t x0, int32_t y0, uint8_t top, uint8_t bottom) {
  for (int32_t y = 1; y < kCell; ++y)
    for (int32_t x = 1; x < kCell; ++x) Mix(c, x0 + x, y0 + y, top, bottom, (y - 1) / static_cast<double>(kCell - 2));
}

void Disc(ART_CANVAS& c, double cx, double cy, double r, uint8_t colour) { c.FillEllipse(cx, cy, r, r, colour); }

// The sun with its rays; `rays` 0 draws the disc alone.
void Sun(ART_CANVAS& c, double cx, double cy, double r, int rays) {
  for (int i = 0; i < rays; ++i) {
    const double a = i * 2 * ART_PI / rays + 0.2;
    const double x0 = cx + (r + 2) * ArtCos(a), y0 = cy - (r + 2) * ArtSin(a);
    const double x1 = cx + (r + 7) * ArtCos(a), y1 = cy - (r + 7) * ArtSin(a);
    c.Line(static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(x1), static_cast<int32_t>(y1),
           kYellow);
  }
  Disc(c, cx, cy, r + 1, kRed);
  for (int32_t y = static_cast<int32_t>(cy - r); y <= cy + r; ++y)
    for (int32_t x = static_cast<int32_t>(cx - r); x <= cx + r; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy < r * r) Mix(c, x, y, kYellow, kWhite, dx < 0 && dy < 0 ? 0.35 : 0);
    }
}

// A round cloud of three puffs, lit from above.
void Cloud(ART_CANVAS& c, double cx, double cy, double scale, uint8_t body, uint8_t light, uint8_t shadow) {
  const double puffs[4][3] = {{-8, 2, 6}, {0, -3, 8}, {8, 1, 6.5}, {2, 4, 7}};
  for (const auto& p : puffs) Disc(c, cx + p[0] * scale, cy + p[1] * scale, p[2] * scale + 1, shadow);
  for (const auto& p : puffs) Disc(c, cx + p[0] * scale, cy + p[1] * scale - 1, p[2] * scale, body);
  for (const auto& p : puffs) Disc(c, cx + p[0] * scale - 1, cy + p[1] * scale - 3, p[2] * scale * 0.45, light);
}

// A thermometer with its column risen to `level` (0 the bulb, 1 the top).
void Thermometer(ART_CANVAS& c, int32_t x0, int32_t y0, double level) {
  const int32_t cx = x0 + 22, top = y0 + 6, bulb = y0 + 36;
  c.FillRect(cx - 4, top, cx + 4, bulb, kBlack);
  Disc(c, cx + 0.5, bulb + 0.5, 6, kBlack);
  c.FillRect(cx - 3, top + 1, cx + 3, bulb, kWhite);
  Disc(c, cx + 0.5, bulb + 0.5, 5, kRed);
  const int32_t column = bulb - static_cast<int32_t>((bulb - top - 3) * level);
  c.FillRect(cx - 1, column, cx + 1, bulb, kRed);
  for (int32_t t = top + 4; t < bulb - 2; t += 4) c.Line(cx + 5, t, cx + 7, t, kBlack);  // the scale
  c.Line(cx - 2, top + 2, cx - 2, bulb - 2, kSilver);                                    // the glass's shine
}

void Snowflake(ART_CANVAS& c, int32_t cx, int32_t cy, int32_t r) {
  for (int i = 0; i < 3; ++i) {
    const double a = i * ART_PI / 3;
    const int32_t dx = static_cast<int32_t>(std::lround(r * ArtCos(a))),
                  dy = static_cast<int32_t>(std::lround(r * ArtSin(a)));
    c.Line(cx - dx, cy - dy, cx + dx, cy + dy, kBlue);
  }
  c.Plot(cx, cy, kWhite);
}

void DrawTemperatures(ART_CANVAS& c) {
  // Hot: the column at the top under a blazing corner sun.
  Background(c, 0, 0, kYellow, kWhite);
  Sun(c, 13, 13, 4, 7);
  Thermometer(c, 0, 0, 0.95);
  // Mild: half way, on a fresh green.
  Background(c, kCell, 0, kPaleGreen, kWhite);
  Thermometer(c, kCell, 0, 0.5);
  // Cold: at the bottom, with frost.
  Background(c, 2 * kCell, 0, kCyan, kWhite);
  Thermometer(c, 2 * kCell, 0, 0.12);
  Snowflake(c, 2 * kCell + 9, 10, 5);
  Snowflake(c, 2 * kCell + 36, 30, 4);
}

void DrawSkies(ART_CANVAS& c) {
  const int32_t y0 = kCell;
  Background(c, 0, y0, kSky, kWhite);
  Sun(c, 22.5, y0 + 22.5, 9, 12);
  Background(c, kCell, y0, kSky, kSilver);
  Sun(c, kCell + 30, y0 + 15, 6, 0);
  Cloud(c, kCell + 18, y0 + 25, 1.0, kSilver, kWhite, kGrey);
  Cloud(c, kCell + 32, y0 + 30, 0.7, kWhite, kWhite, kGrey);
  Background(c, 2 * kCell, y0, kDarkGrey, kGrey);
  for (int i = 0; i < 14; ++i) {
    const int32_t x = 2 * kCell + 6 + static_cast<int32_t>(ArtNoise(40 + i) * 32);
    const int32_t y = y0 + 24 + static_cast<int32_t>(ArtNoise(60 + i) * 14);
    c.Line(x, y, x - 2, y + 5, kBlue);
  }
  Cloud(c, 2 * kCell + 22, y0 + 15, 1.05, kGrey, kSilver, kDarkGrey);
}

// A windsock on its pole: `lift` 0 hangs down, 1 flies straight out to the right.
void Windsock(ART_CANVAS& c, int32_t x0, int32_t y0, double lift, int lines) {
  Background(c, x0, y0, kSky, kPaleGreen);
  c.FillRect(x0 + 1, y0 + 38, x0 + kCell - 1, y0 + kCell - 1, kDarkGreen);  // the field
  for (int32_t x = x0 + 2; x < x0 + kCell - 1; x += 3) {
    const int32_t lean = static_cast<int32_t>(std::lround(lift * 2));
    c.Line(x, y0 + 40, x + lean, y0 + 37, kGreen);  // grass bending with the wind
  }
  c.FillRect(x0 + 8, y0 + 6, x0 + 9, y0 + 40, kDarkGrey);  // the pole
  c.Plot(x0 + 8, y0 + 5, kBlack);
  const double angle = (-90 + 88 * lift) * ART_PI / 180;  // down to nearly level
  const double ux = ArtCos(angle), uy = -ArtSin(angle);
  const double nx = -uy, ny = ux;
  for (int band = 0; band < 4; ++band) {
    const double s0 = band * 6.5, s1 = s0 + 6.5;
    const double w0 = 4.5 - band * 0.8, w1 = 4.5 - (band + 1) * 0.8;
    const double bx = x0 + 10, by = y0 + 8;
    std::vector<double> quad = {bx + ux * s0 + nx * w0, by + uy * s0 + ny * w0, bx + ux * s1 + nx * w1,
                                by + uy * s1 + ny * w1, bx + ux * s1 - nx * w1, by + uy * s1 - ny * w1,
                                bx + ux * s0 - nx * w0, by + uy * s0 - ny * w0};
    c.FillPolygon(quad, band % 2 == 0 ? kRed : kWhite);
  }
  for (int i = 0; i < lines; ++i) {
    const int32_t y = y0 + 14 + i * 6;
    const int32_t x = x0 + 20 + (i % 2) * 4;
    c.Line(x, y, x + 14, y, kWhite);
    c.Plot(x + 15, y - 1, kWhite);
  }
}

void DrawWinds(ART_CANVAS& c) {
  Windsock(c, 0, 2 * kCell, 0.0, 0);
  Windsock(c, kCell, 2 * kCell, 0.55, 2);
  Windsock(c, 2 * kCell, 2 * kCell, 1.0, 4);
}

// The compass rose: a navy dial, the eight points in grey and the cardinal letters in
// yellow; no white, so the arrow drawn on it stands out.
void DrawRose(ART_CANVAS& c) {
  const int32_t x0 = CLIMATE_ART_ROSE_X, size = CLIMATE_ART_ROSE_SIZE;
  const double cx = x0 + size / 2.0, cy = size / 2.0, r = size / 2.0 - 1;
  c.FillRect(x0, 0, x0 + size - 1, size - 1, kSilver);
  Disc(c, cx, cy, r, kDarkGrey);
  Disc(c, cx, cy, r - 1.5, kNavy);
  for (int i = 0; i < 8; ++i) {
    const double a = i * ART_PI / 4 + ART_PI / 2;
    const double length = i % 2 == 0 ? r - 9 : r - 15;
    const double side = a + ART_PI / 2;
    std::vector<double> point = {cx + length * ArtCos(a), cy - length * ArtSin(a), cx + 3 * ArtCos(side),
                                 cy - 3 * ArtSin(side),   cx - 3 * ArtCos(side),   cy + 3 * ArtSin(side)};
    c.FillPolygon(point, i % 2 == 0 ? kGrey : kTeal);
  }
  Disc(c, cx, cy, 2, kDarkGrey);
  static const TWF_FONT font = GeneratedFont(1);
  const struct {
    const char* letter;
    double dx, dy;
  } letters[4] = {{"N", 0, -r + 6}, {"E", r - 6, 0}, {"S", 0, r - 6}, {"W", -r + 6, 0}};
  for (const auto& l : letters) {
    const int32_t w = FontTextWidth(font, l.letter, 1);
    DrawFontText(c, font, static_cast<int32_t>(cx + l.dx) - w / 2, static_cast<int32_t>(cy + l.dy) - font.height / 2,
                 l.letter, kYellow, 1);
  }
}

}  // namespace

ART_CANVAS DrawClimatePicture() {
  ART_CANVAS c(CLIMATE_ART_WIDTH, CLIMATE_ART_HEIGHT, kSilver);
  DrawTemperatures(c);
  DrawSkies(c);
  DrawWinds(c);
  DrawRose(c);
  return c;
}
