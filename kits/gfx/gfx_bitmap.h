// The graphics kit's bitmaps and device: 8-bit bitmaps addressed through row tables, the
// screen bitmap over the host's frame buffer, and memory bitmaps for the program's pages.
#pragma once

#include <cstdint>

// A kit rectangle: the right column and the bottom row are outside it.
struct GFX_RECT {
  int32_t left, top, right, bottom;
};

// A kit point (the program's figure operations pass these).
struct GFX_POINT {
  int16_t x, y;
};

// Device code 1 completes a bitmap as a memory bitmap.
constexpr int32_t GFX_DEVICE_MEMORY = 1;
// The device code that a configured 0 stands for (640 x 480, 16 colours).
constexpr int32_t GFX_DEVICE_VGA16 = 3139;
// Largest memory bitmap side the kit accepts.
constexpr int32_t GFX_MAX_BITMAP_SIDE = 4096;
// Bytes of the image header in front of the pixels of a row image.
constexpr int32_t GFX_IMAGE_HEADER_SIZE = 12;

// Display modes of GfxSetDisplay.
constexpr int32_t GFX_DISPLAY_TEXT = 0;
constexpr int32_t GFX_DISPLAY_GRAPHICS = 0x100;

// Start errors of GfxStart.
constexpr int32_t GFX_ERR_UNKNOWN_DEVICE = -4;
constexpr int32_t GFX_ERR_NO_SCREEN = -2;

// A bitmap: one byte a pixel, reached through its row table.
struct GFX_BITMAP {
  int32_t width;           // pixels
  int32_t height;          // rows
  int32_t bits_per_pixel;  // 8 (1 for font strips)
  int32_t planes;          // 1
  int32_t bytes_per_row;   // distance between rows in bytes
  int32_t device;          // 0 screen, GFX_DEVICE_MEMORY memory
  uint8_t** rows;          // row table (height entries), owned by the kit
  uint8_t* pixels;         // pixel block of a memory bitmap, owned by the kit
};

// Completes a record holding width, height, bits per pixel and planes as a memory bitmap
// (device code 1): 0, or -1 for a bad size or layout, -2 when memory is refused.
int GfxCompleteMemoryBitmap(GFX_BITMAP* bitmap, int32_t device);

// Releases the row table and pixels of a memory bitmap and clears the record.
void GfxReleaseBitmap(GFX_BITMAP* bitmap);

// Starts the kit on a device code (0 means GFX_DEVICE_VGA16): opens the host screen. 0 or a
// negative GFX_ERR_ value.
int GfxStart(int32_t device_code);

// Stops the kit; the screen bitmap goes away and the host screen is closed.
void GfxStop();

// Graphics (0x100) or text (0) display; text mode closes nothing, it only stops presenting.
void GfxSetDisplay(int32_t mode);

// Largest colour value of the started device: 255, or 15 for the 16-colour device.
int32_t GfxMaxColour();

// 1 when the device of that code is present (every known code is, on this host).
int GfxDetectDevice(int32_t device_code);

// The screen bitmap (null before GfxStart).
GFX_BITMAP* GfxScreenBitmap();

// Tells the host that the bitmap's pixels changed when it is the screen.
void GfxTouchBitmap(const GFX_BITMAP* bitmap);

// Colour of one pixel of a bitmap, or 0 outside it.
inline uint8_t GfxBitmapPixel(const GFX_BITMAP& bitmap, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return 0;
  return bitmap.rows[y][x];
}

// Intersection of two kit rectangles (empty when right <= left or bottom <= top).
inline GFX_RECT GfxIntersect(const GFX_RECT& a, const GFX_RECT& b) {
  return GFX_RECT{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                  a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
}

// True when the rectangle holds no pixel.
inline bool GfxRectEmpty(const GFX_RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
