// The drawing canvas of the button bitmaps and icons: clipped pixel shapes with integer
// arithmetic only, so the pictures are the same bytes on every build.
#include "datagen/storage_art.h"

#include <algorithm>
#include <cstdlib>

namespace {

// 5 x 7 glyphs, one string per row, '#' set.
struct GLYPH {
  char glyph;
  const char* rows[7];
};

// Each row string must hold at least five characters, as Glyph reads columns 0 to 4 without
// checking. A new character needs only another entry here.
constexpr GLYPH kGlyphs[] = {
    {'?', {".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
};

}  // namespace

// Every pixel starts as ART_CLEAR, which Outline later relies on to tell background from drawn
// shapes. Both sizes must be non-negative, since they are converted to size_t.
ART_CANVAS::ART_CANVAS(int32_t width, int32_t height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, ART_CLEAR) {}

// Most shapes draw through here, so they may run over the edge without checking bounds themselves.
// An index is formed only after the test, because x = width_ would otherwise land on the next row.
void ART_CANVAS::Plot(int32_t x, int32_t y, uint8_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

uint8_t ART_CANVAS::At(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return ART_CLEAR;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void ART_CANVAS::FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour) {
  for (int32_t y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
    for (int32_t x = std::min(x0, x1); x <= std::max(x0, x1); ++x) Plot(x, y, colour);
}

void ART_CANVAS::FrameRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour) {
  Line(x0, y0, x1, y0, colour);
  Line(x0, y1, x1, y1, colour);
  Line(x0, y0, x0, y1, colour);
  Line(x1, y0, x1, y1, colour);
}

// Integer Bresenham for every direction: dx is kept positive and dy negative, and error decides
// which axis steps. From (0,0) to (4,2) it plots (0,0), (1,1), (2,1), (3,2), (4,2). Equal end
// points give one pixel.
void ART_CANVAS::Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour) {
  const int32_t dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int32_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int32_t error = dx + dy;
  for (;;) {
    Plot(x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    // Both tests use this value from before either step, so one round can move diagonally.
    const int32_t twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

void ART_CANVAS::FillEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint8_t colour) {
  if (rx <= 0 || ry <= 0) return;
  // Inside when (x/rx)^2 + (y/ry)^2 <= 1, tested on scaled integers with a little slack so
  // small circles are round rather than diamond-shaped.
  const int64_t rx2 = static_cast<int64_t>(rx) * rx, ry2 = static_cast<int64_t>(ry) * ry;
  // With rx = ry = 2 the test becomes 16 * (x*x + y*y) <= 80, so (2,1) is filled and (2,2) is not;
  // without the slack (2,1) would be lost.
  for (int32_t y = -ry; y <= ry; ++y)
    for (int32_t x = -rx; x <= rx; ++x)
      if (4 * (x * x * ry2 + y * y * rx2) <= 4 * rx2 * ry2 + 2 * (rx2 + ry2)) Plot(cx + x, cy + y, colour);
}

void ART_CANVAS::Ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint8_t colour) {
  // The shape is filled on a scratch canvas first, so that pixels already drawn here cannot be
  // mistaken for part of the ellipse. At gives ART_CLEAR outside, so an ellipse cut by the canvas
  // edge is closed along that edge.
  ART_CANVAS shape(width_, height_);
  shape.FillEllipse(cx, cy, rx, ry, 1);
  for (int32_t y = 0; y < height_; ++y) {
    for (int32_t x = 0; x < width_; ++x) {
      if (shape.At(x, y) != 1) continue;
      if (shape.At(x - 1, y) != 1 || shape.At(x + 1, y) != 1 || shape.At(x, y - 1) != 1 || shape.At(x, y + 1) != 1)
        Plot(x, y, colour);
    }
  }
}

void ART_CANVAS::FillPolygon(const std::vector<int32_t>& xy, uint8_t colour) {
  const size_t n = xy.size() / 2;
  if (n < 3) return;
  for (int32_t y = 0; y < height_; ++y) {
    for (int32_t x = 0; x < width_; ++x) {
      // Even-odd test of the pixel centre (x + 0.5, y + 0.5) in doubled coordinates.
      const int64_t px = 2 * x + 1, py = 2 * y + 1;
      bool inside = false;
      for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const int64_t xi = 2 * xy[2 * i], yi = 2 * xy[2 * i + 1], xj = 2 * xy[2 * j], yj = 2 * xy[2 * j + 1];
        // Vertices have even doubled coordinates and py is odd, so no vertex lies on the tested
        // row. Horizontal edges are skipped here too, which keeps yj - yi from being zero below.
        if ((yi > py) == (yj > py)) continue;
        // Crossing x of the edge at py, compared without division.
        const int64_t lhs = (px - xi) * (yj - yi), rhs = (xj - xi) * (py - yi);
        // Counts edges to the right of the centre; the comparison turns round when yj - yi is
        // negative. The square (0,0), (4,0), (4,4), (0,4) fills columns 0 to 3, unlike FillRect,
        // which includes its far corner.
        if ((yj > yi) ? lhs < rhs : lhs > rhs) inside = !inside;
      }
      if (inside) Plot(x, y, colour);
    }
  }
}

// Each set cell becomes a square of scale pixels: at scale 3, column 2 covers x + 6 to x + 8.
// Unset cells keep what was there, and an unknown character draws nothing.
void ART_CANVAS::Glyph(char glyph, int32_t x, int32_t y, int32_t scale, uint8_t colour) {
  for (const GLYPH& g : kGlyphs) {
    if (g.glyph != glyph) continue;
    for (int32_t row = 0; row < 7; ++row)
      for (int32_t col = 0; col < 5; ++col)
        if (g.rows[row][col] == '#')
          FillRect(x + col * scale, y + row * scale, x + (col + 1) * scale - 1, y + (row + 1) * scale - 1, colour);
  }
}

void ART_CANVAS::Outline(uint8_t colour) {
  // The ring goes into a copy while At still reads the old pixels. Written in place, each new ring
  // pixel would count as drawn and the ring would spread right and down.
  std::vector<uint8_t> ring = pixels_;
  for (int32_t y = 0; y < height_; ++y) {
    for (int32_t x = 0; x < width_; ++x) {
      if (At(x, y) != ART_CLEAR) continue;
      if (At(x - 1, y) != ART_CLEAR || At(x + 1, y) != ART_CLEAR || At(x, y - 1) != ART_CLEAR ||
          At(x, y + 1) != ART_CLEAR)
        ring[static_cast<size_t>(y) * width_ + x] = colour;
    }
  }
  pixels_ = std::move(ring);
}
