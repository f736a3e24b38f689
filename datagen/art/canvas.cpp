// The canvas's shapes: Bresenham lines, scan-line polygons, ellipses tested pixel by pixel
// and the 4 x 4 ordered dither; no step depends on the library's rounding.
#include "datagen/art/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Draws into a block of one-byte colour indexes stored row by row. The shapes write through Plot,
// which drops points outside the canvas, and neighbours are read through At, which gives the
// background there, so callers may pass shapes that stick out. Outline and FramePixelEllipse work
// from a second pixel block, so that what they write does not affect what they test.
constexpr int32_t kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

ART_CANVAS::ART_CANVAS(int32_t width, int32_t height, uint8_t background)
    : width_(width),
      height_(height),
      background_(background),
      pixels_(static_cast<size_t>(width) * height, background) {}

void ART_CANVAS::Plot(int32_t x, int32_t y, uint8_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

uint8_t ART_CANVAS::At(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return background_;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void ART_CANVAS::Shade(int32_t x, int32_t y, const ART_RAMP& ramp, double level) {
  // Spreads the level over the ramp's steps. With 5 colours, level 0.6 gives 2.4: step 2 with 0.4
  // left over, and the 6 of every 16 pixels whose threshold is below 0.4 move up to step 3.
  const double v = std::clamp(level, 0.0, 1.0) * (ramp.count - 1);
  int32_t step = static_cast<int32_t>(v);
  if (v - step > DitherThreshold(x, y) && step < ramp.count - 1) ++step;
  Plot(x, y, static_cast<uint8_t>(ramp.first + step));
}

void ART_CANVAS::FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour) {
  // The corners may come in either order, and both edges are filled.
  for (int32_t y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
    for (int32_t x = std::min(x0, x1); x <= std::max(x0, x1); ++x) Plot(x, y, colour);
}

void ART_CANVAS::FrameRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour) {
  Line(x0, y0, x1, y0, colour);
  Line(x0, y1, x1, y1, colour);
  Line(x0, y0, x0, y1, colour);
  Line(x1, y0, x1, y1, colour);
}

void ART_CANVAS::Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour) {
  // dy is kept negative, so error weighs the two directions against each other in one sum.
  const int32_t dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int32_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int32_t error = dx + dy;
  for (;;) {
    Plot(x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    // Taken once before either step, so both tests see the same error and a pass may move
    // diagonally. From (0,0) to (4,2) the line plots (0,0), (1,1), (2,1), (3,2) and (4,2).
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

void ART_CANVAS::FillPolygon(const std::vector<double>& xy, uint8_t colour) {
  const size_t n = xy.size() / 2;
  // Fewer than three corners draw nothing; an odd last coordinate is ignored.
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
      // Counting a corner on the scan line with one side only makes an edge pair passing through
      // it cross once. It also skips level edges, which would divide by zero, and keeps the number
      // of crossings even for the pairing below.
      if ((y0 <= cy) != (y1 <= cy)) crossings.push_back(x0 + (cy - y0) * (x1 - x0) / (y1 - y0));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Fills pixels whose centre is at or after the left crossing and before the right one, so
      // shapes sharing an edge do not overlap. Crossings at 2.5 and 6.5 fill pixels 2 to 5.
      for (int32_t x = static_cast<int32_t>(std::ceil(crossings[i] - 0.5)); x + 0.5 < crossings[i + 1]; ++x) {
        Plot(x, y, colour);
      }
    }
  }
}

void ART_CANVAS::FillPolygon(std::initializer_list<int32_t> xy, uint8_t colour) {
  // With whole corners a crossing either lands exactly on a pixel centre or far from
  // every one, so the doubles fill what an exact integer test would.
  FillPolygon(std::vector<double>(xy.begin(), xy.end()), colour);
}

void ART_CANVAS::FillEllipse(double cx, double cy, double rx, double ry, uint8_t colour) {
  if (rx <= 0 || ry <= 0) return;
  // The box is a pixel wider on each side because the casts round toward zero; the test inside
  // decides.
  for (int32_t y = static_cast<int32_t>(cy - ry) - 1; y <= static_cast<int32_t>(cy + ry) + 1; ++y) {
    for (int32_t x = static_cast<int32_t>(cx - rx) - 1; x <= static_cast<int32_t>(cx + rx) + 1; ++x) {
      // Measures from pixel centres, so cx lies on a pixel's left edge when whole: cx 5 and rx 2
      // reach pixels 3 to 6 at most. FillPixelEllipse instead centres on a pixel and spans 2 * rx
      // + 1.
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) Plot(x, y, colour);
    }
  }
}

void ART_CANVAS::FillPixelEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint8_t colour) {
  if (rx <= 0 || ry <= 0) return;
  // Inside when (x/rx)^2 + (y/ry)^2 <= 1, tested on scaled integers with a little slack.
  const int64_t rx2 = static_cast<int64_t>(rx) * rx, ry2 = static_cast<int64_t>(ry) * ry;
  // The slack rounds out small shapes. With both radii 2 the limit is 80 instead of 64, so (2,1),
  // which gives exactly 80, is filled and the corner (2,2) at 128 is not.
  for (int32_t y = -ry; y <= ry; ++y)
    for (int32_t x = -rx; x <= rx; ++x)
      if (4 * (x * x * ry2 + y * y * rx2) <= 4 * rx2 * ry2 + 2 * (rx2 + ry2)) Plot(cx + x, cy + y, colour);
}

void ART_CANVAS::FramePixelEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint8_t colour) {
  // A blank mask of the same size, so the frame depends on the ellipse alone and not on what is
  // already drawn. Where the canvas cuts the ellipse, the frame runs along the canvas edge.
  ART_CANVAS shape(width_, height_, 0);
  shape.FillPixelEllipse(cx, cy, rx, ry, 1);
  for (int32_t y = 0; y < height_; ++y) {
    for (int32_t x = 0; x < width_; ++x) {
      if (shape.At(x, y) != 1) continue;
      if (shape.At(x - 1, y) != 1 || shape.At(x + 1, y) != 1 || shape.At(x, y - 1) != 1 || shape.At(x, y + 1) != 1)
        Plot(x, y, colour);
    }
  }
}

void ART_CANVAS::Outline(uint8_t colour) {
  // Written to a copy while the tests read the old pixels; in place, each new outline pixel would
  // count as a drawn neighbour and the colour would spread. Diagonal neighbours do not count.
  std::vector<uint8_t> ring = pixels_;
  for (int32_t y = 0; y < height_; ++y) {
    for (int32_t x = 0; x < width_; ++x) {
      if (At(x, y) != background_) continue;
      if (At(x - 1, y) != background_ || At(x + 1, y) != background_ || At(x, y - 1) != background_ ||
          At(x, y + 1) != background_)
        ring[static_cast<size_t>(y) * width_ + x] = colour;
    }
  }
  pixels_ = std::move(ring);
}

ART_CANVAS ART_CANVAS::Crop(int32_t x, int32_t y, int32_t width, int32_t height) const {
  ART_CANVAS part(width, height, background_);
  for (int32_t row = 0; row < height; ++row) {
    // Parts of the area outside this canvas come out as background.
    for (int32_t col = 0; col < width; ++col) part.Plot(col, row, At(x + col, y + row));
  }
  return part;
}

void ART_CANVAS::Paste(const ART_CANVAS& other, int32_t x, int32_t y) {
  for (int32_t row = 0; row < other.height_; ++row) {
    // Copies every pixel, the other canvas's background included, so nothing beneath shows
    // through.
    for (int32_t col = 0; col < other.width_; ++col) Plot(x + col, y + row, other.At(col, row));
  }
}

// The mask repeats the table every 4 pixels, for negative coordinates too. Thresholds run from
// 1/32 to 31/32, so a level exactly on a ramp step is not dithered.
double DitherThreshold(int32_t x, int32_t y) { return (kBayer[y & 3][x & 3] + 0.5) / 16.0; }
