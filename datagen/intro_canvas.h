// The drawing surface of the logo and intro pictures: an 8-bit picture with ordered
// dithering over colour ramps, filled shapes, a stroke lettering for titles, and the
// arithmetic helpers (sine, arc tangent) written out so every build draws the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A run of palette entries from dark (first) to light (first + count - 1).
struct INTRO_RAMP {
  int32_t first;
  int32_t count;
};

// A whole picture being drawn; writes outside it are dropped.
class INTRO_CANVAS {
 public:
  // A canvas of one colour.
  INTRO_CANVAS(int32_t width, int32_t height, uint8_t colour = 0);
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // Sets one pixel.
  void Plot(int32_t x, int32_t y, uint8_t colour);
  // The pixel at (x, y); 0 outside.
  uint8_t At(int32_t x, int32_t y) const;
  // Plots the ramp's shade at `level` (0 dark to 1 light), dithered by the pixel's place.
  void Shade(int32_t x, int32_t y, const INTRO_RAMP& ramp, double level);
  // Fills an inclusive rectangle.
  void FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour);
  // Fills a polygon (x, y pairs) by the even-odd rule at pixel centres.
  void FillPolygon(const std::vector<double>& xy, uint8_t colour);
  // Fills an ellipse with one colour.
  void FillEllipse(double cx, double cy, double rx, double ry, uint8_t colour);
  // A copy of a rectangle (clipped reads give 0).
  INTRO_CANVAS Crop(int32_t x, int32_t y, int32_t width, int32_t height) const;
  // Copies another canvas in at (x, y), every pixel.
  void Paste(const INTRO_CANVAS& other, int32_t x, int32_t y);
  // The pixels row by row.
  const std::vector<uint8_t>& Pixels() const { return pixels_; }

 private:
  int32_t width_;
  int32_t height_;
  std::vector<uint8_t> pixels_;
};

// The threshold (0 to 1) of the 4 x 4 ordered dither at a pixel.
double DitherThreshold(int32_t x, int32_t y);
// Sine and cosine of an angle in radians, from a fixed polynomial.
double IntroSin(double radians);
double IntroCos(double radians);
// The angle of (x, y) in radians, 0 to 2 pi, counter-clockwise from +x with y up.
double IntroAngle(double x, double y);
// A repeatable pseudo-random value 0 to 1 for an integer seed.
double IntroNoise(uint32_t seed);
constexpr double INTRO_PI = 3.14159265358979323846;

// How a line of lettering is painted.
struct INTRO_LETTERING {
  double x, y;            // top left of the first capital
  double scale;           // pixels per unit of the 6 x 10 capitals
  double thickness;       // half the stroke width in pixels
  double outline;         // extra pixels of outline around the stroke
  double shadow;          // offset of the drop shadow (0: none)
  INTRO_RAMP fill;        // the stroke's ramp, lit from above
  INTRO_RAMP edge;        // the outline's ramp
  uint8_t shadow_colour;  // the shadow's colour
};

// The width in pixels of a line of capitals at a scale.
double LetteringWidth(const std::string& text, double scale);
// Paints capitals (A-Z and space) on the canvas.
void DrawLettering(INTRO_CANVAS& canvas, const std::string& text, const INTRO_LETTERING& style);
