// The pixel art of the window-resource files: button bitmaps and icons drawn from simple
// shapes in the fixed colours only (0 to 9 and 246 to 254), since the place palettes
// rewrite every other colour; 255 is transparent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Transparent pixel of a bitmap.
constexpr uint8_t ART_CLEAR = 255;

// One picture: width x height colour bytes row by row.
struct ART_IMAGE {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;
};

// A picture being drawn; everything outside it is clipped away.
class ART_CANVAS {
 public:
  // A transparent canvas.
  ART_CANVAS(int32_t width, int32_t height);
  // Sets one pixel.
  void Plot(int32_t x, int32_t y, uint8_t colour);
  // The pixel at (x, y); ART_CLEAR outside.
  uint8_t At(int32_t x, int32_t y) const;
  // Fills the rectangle with corners (x0, y0) and (x1, y1), both included.
  void FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour);
  // Draws the border of that rectangle.
  void FrameRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour);
  // Draws a line of width 1 from (x0, y0) to (x1, y1).
  void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour);
  // Fills an ellipse centred on (cx, cy) with half-axes rx, ry.
  void FillEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint8_t colour);
  // Draws the ring of that ellipse, one pixel thick.
  void Ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint8_t colour);
  // Fills a polygon (x, y pairs) by the even-odd rule at pixel centres.
  void FillPolygon(const std::vector<int32_t>& xy, uint8_t colour);
  // Draws a small glyph ('?', '!', 'i', '+', '-') of 5 x 7 cells, each `scale` pixels.
  void Glyph(char glyph, int32_t x, int32_t y, int32_t scale, uint8_t colour);
  // Rings every drawn shape with `colour` on the transparent pixels next to it.
  void Outline(uint8_t colour);
  // The finished picture.
  ART_IMAGE Take() { return ART_IMAGE{width_, height_, std::move(pixels_)}; }

 private:
  int32_t width_;
  int32_t height_;
  std::vector<uint8_t> pixels_;
};

// The names of the button bitmaps of "~UI_BITMAP", in file order.
const std::vector<std::string>& ArtBitmapNames();

// The names of the icons of "~UI_ICON" (the setup program keeps only the first two).
const std::vector<std::string>& ArtIconNames();

// Draws the bitmap or icon of that name; an empty picture for an unknown name.
ART_IMAGE DrawArtImage(const std::string& name);
