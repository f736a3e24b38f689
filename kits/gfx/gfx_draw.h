// The graphics kit's primitives on the current port: lines, rectangles, pixels, row images
// and block copies. Kit rectangles exclude their right column and bottom row.
#pragma once

#include <cstdint>

#include "kits/gfx/gfx_bitmap.h"
#include "kits/gfx/gfx_port.h"

// A line from (x1, y1) to (x2, y2), both ends drawn, with the pen (its size and pattern).
void GfxLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The lines joining consecutive points, as GfxLine draws each; the pen ends on the last.
void GfxLineRun(int32_t count, const GFX_POINT* points);
// Moves the pen without drawing.
void GfxMoveTo(int32_t x, int32_t y);
// A line from the pen position to (x, y); the pen moves there.
void GfxLineTo(int32_t x, int32_t y);

// The rectangle filled in the fill pattern.
void GfxFillRect(const GFX_RECT& rect);
// The rectangle's outline, pen-sized, inside the rectangle.
void GfxFrameRect(const GFX_RECT& rect);

// Sets one pixel in the pen colour through the raster mode (clipped).
void GfxSetPixel(int32_t x, int32_t y);
// Colour of one pixel of the current port's bitmap (0 outside it).
int32_t GfxGetPixel(int32_t x, int32_t y);

// Reads `width` pixels of row y from x into a row image: the 12-byte header {int16 width,
// height 1, start-bit offset 0, bytes per row, bits per pixel, planes} then the pixels.
// Pixels outside the bitmap read as 0. Returns the image size in bytes.
int32_t GfxReadImageRow(int32_t x, int32_t y, int32_t width, uint8_t* image);
// Writes a row image at (x, y) through the raster mode and the clip.
void GfxWriteImageRow(int32_t x, int32_t y, const uint8_t* image);
// Bytes of a row image of that width.
int32_t GfxImageSize(int32_t width);
// Fills the 12-byte header of a row image of that width.
void GfxMakeImageHeader(int32_t width, uint8_t* header);
// Width field of a row image header.
int32_t GfxImageWidth(const uint8_t* image);

// Copies the source rectangle of `source` to (dest_x, dest_y) of the current port's bitmap
// through its drawable rectangle with the raster mode `mode`. Overlapping copies within one
// bitmap give what a copy through a scratch buffer would give.
void GfxCopyBits(const GFX_BITMAP& source, const GFX_RECT& from, int32_t dest_x, int32_t dest_y, int32_t mode);
