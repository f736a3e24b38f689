// The intro pictures' canvas: dithered shading, polygons, ellipses, crops, the arithmetic
// helpers and the stroke capitals of the titles.
#include "datagen/intro_canvas.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Draws into a picture of one byte a pixel; the drawing methods all end in Plot, whose bounds
// check lets shapes hang over the edges. Shade picks between two neighbouring ramp entries with
// this 4 x 4 table and the pixel's place alone, so redrawing gives the same bytes. Titles take a
// longer path: DrawLettering fetches polylines from Glyphs, measures each pixel's distance to
// them, and shades by that distance and the height within the letter.
constexpr int32_t kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

struct POINT2 {
  double x, y;
};
using STROKE = std::vector<POINT2>;

struct GLYPH_SHAPE {
  double width;
  std::vector<STROKE> strokes;
};

// An arc of the ellipse (cx, cy, rx, ry) from angle a0 to a1 in degrees (y up), as points.
STROKE Arc(double cx, double cy, double rx, double ry, double a0, double a1, int steps = 14) {
  // Both ends are included, so steps + 1 points come out, and steps must not be 0. The upper bowl
  // of B, centre (3.2, 2.4), radii 2.3 and 2.4, 90 to -90 degrees, runs from (3.2, 0) through
  // (5.5, 2.4) to (3.2, 4.8).
  STROKE points;
  for (int i = 0; i <= steps; ++i) {
    const double a = (a0 + (a1 - a0) * i / steps) * INTRO_PI / 180.0;
    points.push_back({cx + rx * IntroCos(a), cy - ry * IntroSin(a)});
  }
  return points;
}

// Pieces are put end to end as they are: a gap becomes a straight line, and a shared point is kept
// twice, which SegmentDistance can handle.
STROKE Join(STROKE a, const STROKE& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The capitals on a 6 x 10 grid (y down), each a list of polylines.
const std::map<char, GLYPH_SHAPE>& Glyphs() {
  // Built on the first call and constant afterwards, so DrawLettering can hold pointers to the
  // glyphs.
  static const std::map<char, GLYPH_SHAPE> glyphs = [] {
    std::map<char, GLYPH_SHAPE> g;
    g['A'] = {6.4, {{{0, 10}, {3.2, 0}, {6.4, 10}}, {{1.3, 6.6}, {5.1, 6.6}}}};
    g['B'] = {5.8, {{{0, 0}, {0, 10}},
                    Join(Join({{0, 0}, {3.2, 0}}, Arc(3.2, 2.4, 2.3, 2.4, 90, -90)), {{0, 4.8}}),
                    Join(Join({{0, 4.8}, {3.4, 4.8}}, Arc(3.4, 7.4, 2.4, 2.6, 90, -90)), {{0, 10}})}};
    g['C'] = {6.0, {Arc(3.3, 5, 3.3, 5, 50, 310, 20)}};
    g['E'] = {5.4, {{{5.4, 0}, {0, 0}, {0, 10}, {5.4, 10}}, {{0, 5}, {4.2, 5}}}};
    g['F'] = {5.4, {{{5.4, 0}, {0, 0}, {0, 10}}, {{0, 5}, {4.2, 5}}}};
    g['I'] = {1.0, {{{0.5, 0}, {0.5, 10}}}};
    g['K'] = {5.8, {{{0, 0}, {0, 10}}, {{5.8, 0}, {0.6, 5.9}}, {{2.2, 4.2}, {5.8, 10}}}};
    g['L'] = {5.2, {{{0, 0}, {0, 10}, {5.2, 10}}}};
    g['N'] = {6.0, {{{0, 10}, {0, 0}, {6, 10}, {6, 0}}}};
    g['O'] = {6.6, {Arc(3.3, 5, 3.3, 5, 0, 360, 28)}};
    g['P'] = {5.6, {Join(Join({{0, 10}, {0, 0}, {3.1, 0}}, Arc(3.1, 2.6, 2.5, 2.6, 90, -90)), {{0, 5.2}})}};
    g['R'] = {5.8, {Join(Join({{0, 10}, {0, 0}, {3.1, 0}}, Arc(3.1, 2.6, 2.5, 2.6, 90, -90)), {{0, 5.2}}),
                    {{2.8, 5.2}, {5.8, 10}}}};
    // The upper arc ends at (2.9, 5), where the lower one begins, so the halves meet.
    g['S'] = {5.8, {Join(Arc(2.9, 2.5, 2.8, 2.5, 25, 270), Arc(2.9, 7.5, 2.9, 2.5, 90, -155))}};
    g['T'] = {6.0, {{{0, 0}, {6, 0}}, {{3, 0}, {3, 10}}}};
    g['V'] = {6.2, {{{0, 0}, {3.1, 10}, {6.2, 0}}}};
    g['W'] = {8.4, {{{0, 0}, {2.0, 10}, {4.2, 2.4}, {6.4, 10}, {8.4, 0}}}};
    g['Y'] = {6.2, {{{0, 0}, {3.1, 5}, {6.2, 0}}, {{3.1, 5}, {3.1, 10}}}};
    g['Z'] = {6.0, {{{0, 0}, {6, 0}, {0, 10}, {6, 10}}}};
    // With no strokes GlyphDistance stays at 1e9 and nothing is painted, but the pen still moves
    // on.
    g[' '] = {3.0, {}};
    return g;
  }();
  return glyphs;
}

constexpr double kLetterGap = 2.2;

// Projects the point onto the segment and clamps to its ends, which rounds the ends of strokes.
// For (5, 3) and the segment (0, 0) to (4, 0), t is 20 / 16, cut to 1, so the distance is taken to
// (4, 0): about 3.16. A segment of no length counts as its start point.
double SegmentDistance(double px, double py, const POINT2& a, const POINT2& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = a.x + t * dx - px, ey = a.y + t * dy - py;
  return std::sqrt(ex * ex + ey * ey);
}

// Distance in pixels from a point to a glyph placed at (ox, oy) with a scale.
double GlyphDistance(const GLYPH_SHAPE& glyph, double ox, double oy, double scale, double px, double py) {
  double best = 1e9;
  for (const STROKE& stroke : glyph.strokes) {
    for (size_t i = 0; i + 1 < stroke.size(); ++i) {
      const POINT2 a{ox + stroke[i].x * scale, oy + stroke[i].y * scale};
      const POINT2 b{ox + stroke[i + 1].x * scale, oy + stroke[i + 1].y * scale};
      best = std::min(best, SegmentDistance(px, py, a, b));
    }
  }
  return best;
}

}  // namespace

INTRO_CANVAS::INTRO_CANVAS(int32_t width, int32_t height, uint8_t colour)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, colour) {}

void INTRO_CANVAS::Plot(int32_t x, int32_t y, uint8_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

uint8_t INTRO_CANVAS::At(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

// With 5 entries and level 0.6, v is 2.4: the base step is 2, and the 6 of 16 places whose
// threshold is below 0.4 take step 3 instead. The last entry is never passed.
void INTRO_CANVAS::Shade(int32_t x, int32_t y, const INTRO_RAMP& ramp, double level) {
  const double v = std::clamp(level, 0.0, 1.0) * (ramp.count - 1);
  int32_t step = static_cast<int32_t>(v);
  if (v - step > DitherThreshold(x, y) && step < ramp.count - 1) ++step;
  Plot(x, y, static_cast<uint8_t>(ramp.first + step));
}

void INTRO_CANVAS::FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour) {
  for (int32_t y = y0; y <= y1; ++y) {
    for (int32_t x = x0; x <= x1; ++x) Plot(x, y, colour);
  }
}

void INTRO_CANVAS::FillPolygon(const std::vector<double>& xy, uint8_t colour) {
  const size_t n = xy.size() / 2;
  if (n < 3) return;
  double top = xy[1], bottom = xy[1];
  for (size_t i = 0; i < n; ++i) {
    top = std::min(top, xy[2 * i + 1]);
    bottom = std::max(bottom, xy[2 * i + 1]);
  }
  for (int32_t y = std::max(0, static_cast<int32_t>(top)); y <= std::min(height_ - 1, static_cast<int32_t>(bottom) + 1);
       ++y) {
    const double cy = y + 0.5;
    std::vector<double> crossings;
    for (size_t i = 0; i < n; ++i) {
      const double x0 = xy[2 * i], y0 = xy[2 * i + 1];
      const double x1 = xy[2 * ((i + 1) % n)], y1 = xy[2 * ((i + 1) % n) + 1];
      // A point exactly on the scan line counts as above it, so a corner passed through counts
      // once, crossings come in pairs, and a level edge is skipped before it could divide by zero.
      if ((y0 <= cy) != (y1 <= cy)) crossings.push_back(x0 + (cy - y0) * (x1 - x0) / (y1 - y0));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Takes pixels whose centre is at or after the left crossing and before the right one: 2.3
      // to 5.5 fills 2, 3 and 4. Shapes sharing an edge therefore do not overlap there.
      for (int32_t x = static_cast<int32_t>(std::ceil(crossings[i] - 0.5)); x + 0.5 < crossings[i + 1]; ++x) {
        Plot(x, y, colour);
      }
    }
  }
}

void INTRO_CANVAS::FillEllipse(double cx, double cy, double rx, double ry, uint8_t colour) {
  if (rx <= 0 || ry <= 0) return;
  // The cast rounds toward zero, so the box gets a spare pixel on each side; the centre test
  // decides.
  for (int32_t y = static_cast<int32_t>(cy - ry) - 1; y <= static_cast<int32_t>(cy + ry) + 1; ++y) {
    for (int32_t x = static_cast<int32_t>(cx - rx) - 1; x <= static_cast<int32_t>(cx + rx) + 1; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) Plot(x, y, colour);
    }
  }
}

INTRO_CANVAS INTRO_CANVAS::Crop(int32_t x, int32_t y, int32_t width, int32_t height) const {
  INTRO_CANVAS part(width, height);
  for (int32_t row = 0; row < height; ++row) {
    for (int32_t col = 0; col < width; ++col) part.Plot(col, row, At(x + col, y + row));
  }
  return part;
}

void INTRO_CANVAS::Paste(const INTRO_CANVAS& other, int32_t x, int32_t y) {
  for (int32_t row = 0; row < other.height_; ++row) {
    for (int32_t col = 0; col < other.width_; ++col) Plot(x + col, y + row, other.At(col, row));
  }
}

// Thresholds run from 1/32 to 31/32, so a level that falls exactly on an entry is not dithered.
double DitherThreshold(int32_t x, int32_t y) { return (kBayer[y & 3][x & 3] + 0.5) / 16.0; }

double IntroSin(double radians) {
  // Reduce to -pi..pi, then to -pi/2..pi/2, where the odd polynomial is good to 1e-9.
  double x = radians - 2 * INTRO_PI * std::floor((radians + INTRO_PI) / (2 * INTRO_PI));
  if (x > INTRO_PI / 2) x = INTRO_PI - x;
  if (x < -INTRO_PI / 2) x = -INTRO_PI - x;
  const double x2 = x * x;
  // The sine series up to the 13th power, nested: the divisors are 2 * 3 = 6, 4 * 5 = 20 and so on
  // to 12 * 13 = 156.
  return x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42 * (1 - x2 / 72 * (1 - x2 / 110 * (1 - x2 / 156))))));
}

double IntroCos(double radians) { return IntroSin(radians + INTRO_PI / 2); }

double IntroAngle(double x, double y) {
  if (x == 0 && y == 0) return 0;
  const double ax = std::fabs(x), ay = std::fabs(y);
  const double z = std::min(ax, ay) / std::max(ax, ay);
  const double z2 = z * z;
  double a = z * (0.9998660 + z2 * (-0.3302995 + z2 * (0.1801410 + z2 * (-0.0851330 + z2 * 0.0208351))));
  // These three corrections must keep their order. For (-1, -2), z = 0.5 gives 0.464; the steep
  // slope makes it 1.107, the negative x 2.034, and the negative y 4.249.
  if (ay > ax) a = INTRO_PI / 2 - a;
  if (x < 0) a = INTRO_PI - a;
  if (y < 0) a = 2 * INTRO_PI - a;
  return a;
}

double IntroNoise(uint32_t seed) {
  uint32_t h = seed * 0x9E3779B1u;
  h ^= h >> 15;
  h *= 0x85EBCA77u;
  h ^= h >> 13;
  h *= 0xC2B2AE3Du;
  h ^= h >> 16;
  // 24 bits divided by 2 to the 24th, so the result stays below 1. Seed 0 gives exactly 0.
  return (h & 0xFFFFFF) / 16777216.0;
}

double LetteringWidth(const std::string& text, double scale) {
  double width = 0;
  for (char c : text) {
    auto it = Glyphs().find(c);
    width += ((it != Glyphs().end() ? it->second.width : 3.0) + kLetterGap) * scale;
  }
  // Takes off the gap after the last letter: "TO" at scale 2 is (6.0 + 2.2 + 6.6) * 2 = 29.6
  // pixels. Empty text has no gap to take off.
  return text.empty() ? 0 : width - kLetterGap * scale;
}

void DrawLettering(INTRO_CANVAS& canvas, const std::string& text, const INTRO_LETTERING& style) {
  struct PLACED {
    const GLYPH_SHAPE* glyph;
    double x;
  };
  std::vector<PLACED> placed;
  double pen = style.x;
  for (char c : text) {
    auto it = Glyphs().find(c);
    if (it == Glyphs().end()) continue;
    placed.push_back({&it->second, pen});
    pen += (it->second.width + kLetterGap) * style.scale;
  }
  const double height = 10 * style.scale;
  const double reach = style.thickness + style.outline + 1;
  // Shadows first, then outlines, then strokes, so no letter's shadow falls on its neighbour.
  for (int pass = 0; pass < 3; ++pass) {
    if (pass == 0 && style.shadow <= 0) continue;
    for (const PLACED& p : placed) {
      // The box moves by the shift and the sample point moves back by it, so the shadow is the
      // same shape set off to the right and down.
      const double shift = pass == 0 ? style.shadow : 0;
      const int32_t x0 = static_cast<int32_t>(p.x - reach + shift), x1 = static_cast<int32_t>(p.x + p.glyph->width * style.scale + reach + shift);
      const int32_t y0 = static_cast<int32_t>(style.y - reach + shift), y1 = static_cast<int32_t>(style.y + height + reach + shift);
      for (int32_t y = y0; y <= y1; ++y) {
        for (int32_t x = x0; x <= x1; ++x) {
          const double d = GlyphDistance(*p.glyph, p.x, style.y, style.scale, x + 0.5 - shift, y + 0.5 - shift);
          const double v = std::clamp((y + 0.5 - style.y) / height, 0.0, 1.0);
          if (pass == 0 && d < style.thickness + style.outline) {
            canvas.Plot(x, y, style.shadow_colour);
          } else if (pass == 1 && d < style.thickness + style.outline) {
            // This pass also colours the area under the stroke, which the last pass paints over.
            // The 0.01 keeps the division defined when there is no outline.
            canvas.Shade(x, y, style.edge, 0.85 - 0.6 * v - 0.3 * (d - style.thickness) / (style.outline + 0.01));
          } else if (pass == 2 && d < style.thickness) {
            // Polished metal: a bright upper band, a dark waist, light again below, with a
            // ridge along the middle of the stroke.
            const double band = v < 0.45 ? 1.0 - 0.9 * v : 0.35 + 0.9 * (v - 0.45);
            // Shade clamps what goes past the range: at the top of a letter, on the stroke's
            // middle line, 0.8 + 0.3 - 0.05 = 1.05 becomes 1. At v = 0.45 the band drops from
            // about 0.6 to 0.35.
            canvas.Shade(x, y, style.fill, band * 0.8 + 0.3 * (1 - d / style.thickness) - 0.05);
          }
        }
      }
    }
  }
}
