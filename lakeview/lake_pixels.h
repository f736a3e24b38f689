// The lake view's pixel work on the display's bitmaps: fills, copies, masked copies, the
// water mask and the terrain merge, written straight into the rows of the work bitmap and
// the pages with their clipping done once per rectangle, so a frame's byte work runs at
// close to the speed of a memory copy.
#pragma once

#include <cstdint>

#include "kits/gfx/gfx_bitmap.h"

// An inclusive rectangle of pixels: left, top, right, bottom.
struct PIXEL_RECT {
  int32_t left, top, right, bottom;
};

// The whole bitmap as a rectangle.
PIXEL_RECT BitmapRect(const GFX_BITMAP& bitmap);
// Cuts `rect` to `clip`; false when nothing is left.
bool ClipPixelRect(PIXEL_RECT* rect, const PIXEL_RECT& clip);

// Fills the rectangle, cut to the clip and the bitmap.
void FillPixels(GFX_BITMAP& target, PIXEL_RECT rect, const PIXEL_RECT& clip, uint8_t colour);
// Copies the source rectangle starting at (sx, sy) onto `dest`, cut to the clip, the target
// and the source.
void CopyPixels(const GFX_BITMAP& source, int32_t sx, int32_t sy, GFX_BITMAP& target, PIXEL_RECT dest,
                const PIXEL_RECT& clip);
// A sprite through its mask: target = (target AND mask) OR sprite, the sprite at (sx, sy)
// and its mask at (mx, my) of the same source bitmap.
void CopyPixelsMasked(const GFX_BITMAP& source, int32_t sx, int32_t sy, int32_t mx, int32_t my, GFX_BITMAP& target,
                      PIXEL_RECT dest, const PIXEL_RECT& clip);
// target = target AND source (a mask ANDed into another).
void AndPixels(const GFX_BITMAP& source, int32_t sx, int32_t sy, GFX_BITMAP& target, PIXEL_RECT dest,
               const PIXEL_RECT& clip);

// True for the colours the lake view counts as water: 9, 45, 47, 76..79 and 96..111.
constexpr bool IsLakeWaterColour(uint8_t c) {
  return c == 9 || c == 45 || c == 47 || (c >= 76 && c <= 79) || (c >= 96 && c <= 111);
}
// Writes the water mask of the source rectangle `from` (255 water, else 0) to the target
// with its top left at (dx, dy); both cut to their bitmaps.
void WriteWaterMask(const GFX_BITMAP& source, PIXEL_RECT from, GFX_BITMAP& target, int32_t dx, int32_t dy);
// One row of the water mask.
void WaterMaskRow(const uint8_t* source, uint8_t* target, int32_t count);
// 32 texels with a shade laid in where `mask` is 255: out = (texels AND NOT mask) OR
// (shade AND mask).
void SpeckleRun32(const uint8_t* texels, const uint8_t* mask, uint8_t shade, uint8_t* out);
// One row of the merge: every non-zero terrain pixel replaces the backdrop's.
void MergeTerrainRow(const uint8_t* terrain, const uint8_t* backdrop, uint8_t* target, int32_t count);
// The same over a backdrop of one colour.
void MergeTerrainRowSolid(const uint8_t* terrain, uint8_t backdrop, uint8_t* target, int32_t count);
