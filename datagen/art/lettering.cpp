// The lettering: stroke capitals lit like polished metal, measured by their distance to
// the strokes; strike-font lines drawn from the font's strip; and the icons' block marks.
#include "datagen/art/lettering.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "datagen/art/repeatable_math.h"
#include "kits/gfx/gfx_text.h"

namespace {

// A point in glyph units while it sits in the table, and in canvas pixels once GlyphDistance has
// placed and scaled it; y grows downwards in both.
struct POINT2 {
  double x, y;
};
using STROKE = std::vector<POINT2>;

// The width moves the pen and leaves out the gap between letters. Strokes are separate polylines:
// no segment joins the end of one to the start of the next.
struct GLYPH_SHAPE {
  double width;
  std::vector<STROKE> strokes;
};

// An arc of the ellipse (cx, cy, rx, ry) from angle a0 to a1 in degrees (y up), as points.
STROKE Arc(double cx, double cy, double rx, double ry, double a0, double a1, int steps = 14) {
  STROKE points;
  for (int i = 0; i <= steps; ++i) {
    // a1 may be below a0, which walks the arc the other way: 90 to -90 runs from the top through
    // the right side to the bottom, as the bowls of B, P and R need.
    const double a = (a0 + (a1 - a0) * i / steps) * ART_PI / 180.0;
    // Subtracting the sine turns y-up angles into y-down points. B's upper bowl, centre (3.2, 2.4)
    // with ry 2.4, starts at 90 degrees on y = 0 and ends at y = 4.8.
    points.push_back({cx + rx * ArtCos(a), cy - ry * ArtSin(a)});
  }
  return points;
}

// Both ends are kept, so the seam becomes a segment of its own: a straight link when they differ,
// or one of almost no length, which SegmentDistance copes with.
STROKE Join(STROKE a, const STROKE& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The capitals on a 6 x 10 grid (y down), each a list of polylines.
const std::map<char, GLYPH_SHAPE>& Glyphs() {
  // Built once, on the first call, and not changed afterwards, so DrawLettering can hold pointers
  // to the shapes while it paints.
  static const std::map<char, GLYPH_SHAPE> glyphs = [] {
    std::map<char, GLYPH_SHAPE> g;
    g['A'] = {6.4, {{{0, 10}, {3.2, 0}, {6.4, 10}}, {{1.3, 6.6}, {5.1, 6.6}}}};
    g['B'] = {5.8,
              {{{0, 0}, {0, 10}},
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
    g['R'] = {5.8,
              {Join(Join({{0, 10}, {0, 0}, {3.1, 0}}, Arc(3.1, 2.6, 2.5, 2.6, 90, -90)), {{0, 5.2}}),
               {{2.8, 5.2}, {5.8, 10}}}};
    // The upper arc goes over the top and down the left to (2.9, 5); the lower one starts at that
    // same point and turns the other way, which gives the S its change of curve.
    g['S'] = {5.8, {Join(Arc(2.9, 2.5, 2.8, 2.5, 25, 270), Arc(2.9, 7.5, 2.9, 2.5, 90, -155))}};
    g['T'] = {6.0, {{{0, 0}, {6, 0}}, {{3, 0}, {3, 10}}}};
    g['V'] = {6.2, {{{0, 0}, {3.1, 10}, {6.2, 0}}}};
    g['W'] = {8.4, {{{0, 0}, {2.0, 10}, {4.2, 2.4}, {6.4, 10}, {8.4, 0}}}};
    g['Y'] = {6.2, {{{0, 0}, {3.1, 5}, {6.2, 0}}, {{3.1, 5}, {3.1, 10}}}};
    g['Z'] = {6.0, {{{0, 0}, {6, 0}, {0, 10}, {6, 10}}}};
    // No strokes: GlyphDistance returns its starting 1e9, so nothing is painted and the space just
    // moves the pen.
    g[' '] = {3.0, {}};
    return g;
  }();
  return glyphs;
}

// In glyph units, so it grows with the letters.
constexpr double kLetterGap = 2.2;

double SegmentDistance(double px, double py, const POINT2& a, const POINT2& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // A segment of no length would divide by zero; t = 0 measures to its single point instead.
  double t = length2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = a.x + t * dx - px, ey = a.y + t * dy - py;
  return std::sqrt(ex * ex + ey * ey);
}

// Distance in pixels from a point to a glyph placed at (ox, oy) with a scale.
double GlyphDistance(const GLYPH_SHAPE& glyph, double ox, double oy, double scale, double px, double py) {
  double best = 1e9;
  for (const STROKE& stroke : glyph.strokes) {
    // Writing i + 1 < size() keeps an empty stroke from wrapping the unsigned size below zero.
    for (size_t i = 0; i + 1 < stroke.size(); ++i) {
      const POINT2 a{ox + stroke[i].x * scale, oy + stroke[i].y * scale};
      const POINT2 b{ox + stroke[i + 1].x * scale, oy + stroke[i + 1].y * scale};
      best = std::min(best, SegmentDistance(px, py, a, b));
    }
  }
  return best;
}

// The marks on 5 x 7 cells, one string per row, '#' set.
struct MARK {
  char mark;
  const char* rows[7];
};

constexpr MARK kMarks[] = {
    {'?', {".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
};

// The font's index of a code, or -1 when the font has no glyph for it.
int32_t FontGlyph(const GFX_STRIKE& font, char c) {
  // Going through uint8_t keeps codes from 0x80 up positive where char is signed.
  const int32_t code = static_cast<uint8_t>(c);
  if (code < font.first || code > font.last) return -1;
  const int32_t i = code - font.first;
  // An advance of 0xFF marks a hole inside the font's range of codes.
  return font.advances[static_cast<size_t>(i)] == 0xFF ? -1 : i;
}

}  // namespace

double LetteringWidth(const std::string& text, double scale) {
  double width = 0;
  for (char c : text) {
    auto it = Glyphs().find(c);
    width += ((it != Glyphs().end() ? it->second.width : 3.0) + kLetterGap) * scale;
  }
  return text.empty() ? 0 : width - kLetterGap * scale;
}

// Places the glyphs first, then paints the whole line in three passes, testing each pixel of a
// glyph's box by its distance to the strokes. The cost therefore grows with box area times
// segments.
void DrawLettering(ART_CANVAS& canvas, const std::string& text, const ART_LETTERING& style) {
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
  // The extra pixel makes up for the box corners being cut to whole numbers below.
  const double reach = style.thickness + style.outline + 1;
  // Shadows first, then outlines, then strokes, so no letter's shadow falls on its neighbour.
  for (int pass = 0; pass < 3; ++pass) {
    if (pass == 0 && style.shadow <= 0) continue;
    for (const PLACED& p : placed) {
      // The box moves by the shift and the sample point moves back by it, so the shadow is the
      // outlined shape itself, set down and to the right.
      const double shift = pass == 0 ? style.shadow : 0;
      const int32_t x0 = static_cast<int32_t>(p.x - reach + shift),
                    x1 = static_cast<int32_t>(p.x + p.glyph->width * style.scale + reach + shift);
      const int32_t y0 = static_cast<int32_t>(style.y - reach + shift),
                    y1 = static_cast<int32_t>(style.y + height + reach + shift);
      for (int32_t y = y0; y <= y1; ++y) {
        for (int32_t x = x0; x <= x1; ++x) {
          const double d = GlyphDistance(*p.glyph, p.x, style.y, style.scale, x + 0.5 - shift, y + 0.5 - shift);
          const double v = std::clamp((y + 0.5 - style.y) / height, 0.0, 1.0);
          if (pass == 0 && d < style.thickness + style.outline) {
            canvas.Plot(x, y, style.shadow_colour);
          } else if (pass == 1 && d < style.thickness + style.outline) {
            // Along the stroke's edge the level falls from 0.85 at the top of the letter to 0.25
            // at its foot, and it darkens further outwards. The 0.01 keeps the division finite
            // when the outline is 0.
            canvas.Shade(x, y, style.edge, 0.85 - 0.6 * v - 0.3 * (d - style.thickness) / (style.outline + 0.01));
          } else if (pass == 2 && d < style.thickness) {
            // Polished metal: a bright upper band, a dark waist, light again below, with a
            // ridge along the middle of the stroke.
            const double band = v < 0.45 ? 1.0 - 0.9 * v : 0.35 + 0.9 * (v - 0.45);
            // The band drops from about 0.6 to 0.35 at v = 0.45, the hard line of the waist. There
            // the level is 0.53 in the middle of the stroke and 0.23 at its edge.
            canvas.Shade(x, y, style.fill, band * 0.8 + 0.3 * (1 - d / style.thickness) - 0.05);
          }
        }
      }
    }
  }
}

int32_t FontTextWidth(const GFX_STRIKE& font, const std::string& text, int32_t scale) {
  int32_t width = 0;
  for (char c : text) {
    const int32_t i = FontGlyph(font, c);
    if (i >= 0) width += font.advances[static_cast<size_t>(i)];
  }
  return width * scale;
}

void DrawFontText(ART_CANVAS& canvas, const GFX_STRIKE& font, int32_t x, int32_t y, const std::string& text,
                  uint8_t colour, int32_t scale) {
  for (char c : text) {
    const int32_t glyph = FontGlyph(font, c);
    if (glyph < 0) continue;
    const size_t i = static_cast<size_t>(glyph);
    // The left bearing is a signed byte: 0xFF means -1, a glyph that starts one font pixel before
    // the pen.
    const int32_t left = static_cast<int8_t>(font.lefts[i]);
    // A glyph's columns end where the next one's begin, so locations needs one entry beyond the
    // last glyph.
    for (int32_t column = font.locations[i]; column < font.locations[i + 1]; ++column) {
      for (int32_t row = 0; row < font.height; ++row) {
        // All glyphs share one strip, with the leftmost pixel in the top bit: column 19 is in byte
        // 2 of its row, under mask 0x10.
        const uint8_t byte = font.bits[static_cast<size_t>(row) * font.bytes_per_row + column / 8];
        if ((byte & (0x80 >> (column % 8))) == 0) continue;
        const int32_t px = x + (left + column - font.locations[i]) * scale, py = y + row * scale;
        // FillRect includes both corners, hence the -1: at scale 3 a font pixel covers px to px +
        // 2.
        canvas.FillRect(px, py, px + scale - 1, py + scale - 1, colour);
      }
    }
    // The pen moves by the advance, not by the number of columns drawn, which keeps it in step
    // with FontTextWidth.
    x += font.advances[i] * scale;
  }
}

// A character that is not in kMarks draws nothing, and unset cells leave the picture under them as
// it was.
void DrawMark(ART_CANVAS& canvas, char mark, int32_t x, int32_t y, int32_t scale, uint8_t colour) {
  for (const MARK& m : kMarks) {
    if (m.mark != mark) continue;
    for (int32_t row = 0; row < 7; ++row)
      for (int32_t col = 0; col < 5; ++col)
        if (m.rows[row][col] == '#')
          canvas.FillRect(x + col * scale, y + row * scale, x + (col + 1) * scale - 1, y + (row + 1) * scale - 1,
                          colour);
  }
}
