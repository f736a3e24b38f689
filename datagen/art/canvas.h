// The drawing surface of every generated picture: an 8-bit picture with clipped pixel
// shapes, ordered dithering over colour ramps, crops and pastes. Integer shapes for the
// pixel art, doubles for the paintings; both are written out so every build draws the same.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "datagen/art/palette_ramps.h"

// The transparent pixel of the resource files' bitmaps and icons.
constexpr uint8_t ART_CLEAR = 255;

// A picture being drawn; writes outside it are dropped and reads outside it give the
// background it was made with.
class ART_CANVAS {
 public:
  // A canvas of the background colour.
  ART_CANVAS(int32_t width, int32_t height, uint8_t background);
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // The pixels row by row.
  const std::vector<uint8_t>& Pixels() const { return pixels_; }

  // Sets one pixel.
  void Plot(int32_t x, int32_t y, uint8_t colour);
  // The pixel at (x, y); the background outside.
  uint8_t At(int32_t x, int32_t y) const;
  // Plots the ramp's shade at `level` (0 dark to 1 light), dithered by the pixel's place.
  void Shade(int32_t x, int32_t y, const ART_RAMP& ramp, double level);

  // Fills the rectangle with corners (x0, y0) and (x1, y1), both included, in any order.
  void FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour);
  // Draws the border of that rectangle.
  void FrameRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour);
  // Draws a line of width 1 from (x0, y0) to (x1, y1), both ends included.
  void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour);
  // Fills a polygon (x, y pairs; pixel (x, y) spans x to x + 1) by the even-odd rule at
  // pixel centres.
  void FillPolygon(const std::vector<double>& xy, uint8_t colour);
  // The same for corners on whole coordinates, as the pixel art gives them.
  void FillPolygon(std::initializer_list<int32_t> xy, uint8_t colour);
  // Fills the ellipse of centre (cx, cy) and half-axes rx, ry, tested at pixel centres.
  void FillEllipse(double cx, double cy, double rx, double ry, uint8_t colour);
  // Fills an ellipse centred on pixel (cx, cy) with whole half-axes, a little fuller than
  // the exact one so that small circles come out round rather than diamond-shaped.
  void FillPixelEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint8_t colour);
  // Draws the ring of that ellipse, one pixel thick.
  void FramePixelEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint8_t colour);
  // Rings every drawn shape with `colour` on the background pixels next to it.
  void Outline(uint8_t colour);

  // A copy of a rectangle (reads outside give the background).
  ART_CANVAS Crop(int32_t x, int32_t y, int32_t width, int32_t height) const;
  // Copies another canvas in at (x, y), every pixel.
  void Paste(const ART_CANVAS& other, int32_t x, int32_t y);

 private:
  int32_t width_;
  int32_t height_;
  uint8_t background_;
  std::vector<uint8_t> pixels_;
};

// The threshold (0 to 1) of the 4 x 4 ordered dither at a pixel.
double DitherThreshold(int32_t x, int32_t y);
