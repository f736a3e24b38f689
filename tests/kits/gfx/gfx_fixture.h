// A small memory bitmap with its port made current, and a picture of its pixels as text, so
// kit tests can state exact pixels.
#pragma once

#include <string>

#include "kits/gfx/gfx_bitmap.h"
#include "kits/gfx/gfx_port.h"

class GFX_TEST_CANVAS {
 public:
  GFX_TEST_CANVAS(int width, int height) {
    bitmap_.width = width;
    bitmap_.height = height;
    bitmap_.bits_per_pixel = 8;
    bitmap_.planes = 1;
    GfxCompleteMemoryBitmap(&bitmap_, GFX_DEVICE_MEMORY);
    GfxPortInit(&port_, &bitmap_);
    GfxSetPort(&port_);
  }
  ~GFX_TEST_CANVAS() { GfxReleaseBitmap(&bitmap_); }
  GFX_TEST_CANVAS(const GFX_TEST_CANVAS&) = delete;
  GFX_TEST_CANVAS& operator=(const GFX_TEST_CANVAS&) = delete;

  GFX_BITMAP& Bitmap() { return bitmap_; }
  GFX_PORT& Port() { return port_; }
  uint8_t At(int x, int y) const { return bitmap_.rows[y][x]; }

  // Rows top..bottom-1, columns left..right-1: '.' for 0, '#' for 1, else a hex digit.
  std::string Picture(int left, int top, int right, int bottom) const {
    std::string out;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const int v = bitmap_.rows[y][x];
        out += v == 0 ? '.' : v == 1 ? '#' : "0123456789ABCDEF"[v & 15];
      }
      out += '\n';
    }
    return out;
  }
  std::string Picture() const { return Picture(0, 0, bitmap_.width, bitmap_.height); }

 private:
  GFX_BITMAP bitmap_ = {};
  GFX_PORT port_ = {};
};
