// The lake view's pixel work: rectangles cut once, rows copied with memcpy, and the per-pixel
// passes (masks, the merge) sixteen bytes at a time in the compiler's vector types, with the
// same bytes as one pixel at a time.
#include "lakeview/lake_pixels.h"

#include <algorithm>
#include <cstring>

namespace {

// Sixteen pixels as one value.
using BYTES16 = uint8_t __attribute__((vector_size(16)));

BYTES16 Load16(const uint8_t* p) {
  BYTES16 v;
  // memcpy lets the pointer have any alignment, which clipped row starts need.
  std::memcpy(&v, p, sizeof v);
  return v;
}

void Store16(uint8_t* p, BYTES16 v) { std::memcpy(p, &v, sizeof v); }

// All ones where the lane holds a water colour.
BYTES16 WaterLanes(BYTES16 c) {
  // The lanes are unsigned bytes, so a colour below 96 wraps round to a large value and one
  // comparison tests both ends: 95 gives 255 and fails, 96 gives 0 and 111 gives 15, which pass,
  // 112 gives 16 and fails.
  const BYTES16 ramp = (BYTES16)((c - 96) < 16);
  const BYTES16 rain = (BYTES16)((c - 76) < 4);
  return ramp | rain | (BYTES16)(c == 9) | (BYTES16)(c == 45) | (BYTES16)(c == 47);
}

// Cuts a copy's destination to the clip and the target and its source to the source bitmap,
// moving the source point with it; false when nothing is left.
bool CutCopy(const GFX_BITMAP& source, int32_t* sx, int32_t* sy, const GFX_BITMAP& target, PIXEL_RECT* dest,
             const PIXEL_RECT& clip) {
  PIXEL_RECT r = *dest;
  if (!ClipPixelRect(&r, clip) || !ClipPixelRect(&r, BitmapRect(target))) return false;
  // Columns cut from the left of the destination are skipped in the source as well: a left of -4
  // cut to 0 moves x on by 4, so the remaining pixels keep their places.
  int32_t x = *sx + (r.left - dest->left), y = *sy + (r.top - dest->top);
  // The source's own edges cut both.
  if (x < 0) {
    // x is negative here, so subtracting it moves the left edge right: x = -3 with left 10 gives
    // left 13 and x 0.
    r.left -= x;
    x = 0;
  }
  if (y < 0) {
    r.top -= y;
    y = 0;
  }
  // Both edges are inclusive. A source 100 wide read from x = 90 has ten columns left, so with
  // left 13 the right edge is at most 22. A start beyond the source puts right below left, which
  // the next test rejects.
  r.right = std::min(r.right, r.left + (source.width - 1 - x));
  r.bottom = std::min(r.bottom, r.top + (source.height - 1 - y));
  if (r.right < r.left || r.bottom < r.top) return false;
  *sx = x;
  *sy = y;
  *dest = r;
  return true;
}

}  // namespace

// The edges are inclusive, so a bitmap of width 0 gets right = -1 and every clip against it comes
// out empty.
PIXEL_RECT BitmapRect(const GFX_BITMAP& bitmap) { return PIXEL_RECT{0, 0, bitmap.width - 1, bitmap.height - 1}; }

// The rectangle is changed even when the result is false, so it may then be inverted and must not
// be used.
bool ClipPixelRect(PIXEL_RECT* rect, const PIXEL_RECT& clip) {
  rect->left = std::max(rect->left, clip.left);
  rect->top = std::max(rect->top, clip.top);
  rect->right = std::min(rect->right, clip.right);
  rect->bottom = std::min(rect->bottom, clip.bottom);
  return rect->left <= rect->right && rect->top <= rect->bottom;
}

void FillPixels(GFX_BITMAP& target, PIXEL_RECT rect, const PIXEL_RECT& clip, uint8_t colour) {
  if (!ClipPixelRect(&rect, clip) || !ClipPixelRect(&rect, BitmapRect(target))) return;
  const auto width = static_cast<size_t>(rect.right - rect.left + 1);
  for (int32_t y = rect.top; y <= rect.bottom; ++y) std::memset(target.rows[y] + rect.left, colour, width);
}

void CopyPixels(const GFX_BITMAP& source, int32_t sx, int32_t sy, GFX_BITMAP& target, PIXEL_RECT dest,
                const PIXEL_RECT& clip) {
  if (!CutCopy(source, &sx, &sy, target, &dest, clip)) return;
  const auto width = static_cast<size_t>(dest.right - dest.left + 1);
  // Within one bitmap the rows may overlap: memmove, and bottom up when moving down.
  const bool downward = &source == &target && sy < dest.top;
  for (int32_t k = 0; k <= dest.bottom - dest.top; ++k) {
    // Moving rows 0..9 down by one from the top would overwrite row 1 before it was read; going
    // bottom up reads each row first. The cut shifts sy and dest.top equally, so the direction
    // test holds after it.
    const int32_t i = downward ? dest.bottom - dest.top - k : k;
    std::memmove(target.rows[dest.top + i] + dest.left, source.rows[sy + i] + sx, width);
  }
}

void CopyPixelsMasked(const GFX_BITMAP& source, int32_t sx, int32_t sy, int32_t mx, int32_t my, GFX_BITMAP& target,
                      PIXEL_RECT dest, const PIXEL_RECT& clip) {
  // CutCopy overwrites dest, so its first corner is kept to tell how far the cut moved it.
  const int32_t left = dest.left, top = dest.top;
  if (!CutCopy(source, &sx, &sy, target, &dest, clip)) return;
  // The mask moves with the cut, and keeps to its bitmap too.
  mx += dest.left - left;
  my += dest.top - top;
  PIXEL_RECT m{mx, my, mx + (dest.right - dest.left), my + (dest.bottom - dest.top)};
  // The uncut mask rectangle is kept so that what each side loses below can be taken off the same
  // side of dest, and off the sprite's start for left and top. Sprite, mask and target then stay
  // in step.
  const PIXEL_RECT full = m;
  if (!ClipPixelRect(&m, BitmapRect(source))) return;
  dest.left += m.left - full.left;
  dest.top += m.top - full.top;
  dest.right -= full.right - m.right;
  dest.bottom -= full.bottom - m.bottom;
  sx += m.left - full.left;
  sy += m.top - full.top;
  const int32_t width = dest.right - dest.left + 1;
  for (int32_t i = 0; i <= dest.bottom - dest.top; ++i) {
    uint8_t* out = target.rows[dest.top + i] + dest.left;
    const uint8_t* sprite = source.rows[sy + i] + sx;
    const uint8_t* mask = source.rows[m.top + i] + m.left;
    int32_t x = 0;
    // A mask byte of 255 keeps the target and 0 clears it for the sprite. The sprite is ORed in
    // everywhere, so it has to be 0 where the target should show unchanged. A width of 40 takes
    // two blocks here and leaves 8 pixels to the next loop.
    for (; x + 16 <= width; x += 16) Store16(out + x, (Load16(out + x) & Load16(mask + x)) | Load16(sprite + x));
    for (; x < width; ++x) out[x] = static_cast<uint8_t>((out[x] & mask[x]) | sprite[x]);
  }
}

void AndPixels(const GFX_BITMAP& source, int32_t sx, int32_t sy, GFX_BITMAP& target, PIXEL_RECT dest,
               const PIXEL_RECT& clip) {
  if (!CutCopy(source, &sx, &sy, target, &dest, clip)) return;
  const int32_t width = dest.right - dest.left + 1;
  for (int32_t i = 0; i <= dest.bottom - dest.top; ++i) {
    uint8_t* out = target.rows[dest.top + i] + dest.left;
    const uint8_t* in = source.rows[sy + i] + sx;
    // With masks of 0 and 255 this leaves 255 only where both have it.
    for (int32_t x = 0; x < width; ++x) out[x] &= in[x];
  }
}

void WaterMaskRow(const uint8_t* source, uint8_t* target, int32_t count) {
  int32_t x = 0;
  // A true vector comparison sets all the bits of its lane, so the block writes the same 255 or 0
  // as the single-pixel loop below.
  for (; x + 16 <= count; x += 16) Store16(target + x, WaterLanes(Load16(source + x)));
  for (; x < count; ++x) target[x] = IsLakeWaterColour(source[x]) ? 255 : 0;
}

void WriteWaterMask(const GFX_BITMAP& source, PIXEL_RECT from, GFX_BITMAP& target, int32_t dx, int32_t dy) {
  PIXEL_RECT dest{dx, dy, dx + (from.right - from.left), dy + (from.bottom - from.top)};
  int32_t sx = from.left, sy = from.top;
  // The target's own rectangle serves as the clip. Target pixels outside the cut rectangle keep
  // their old values.
  if (!CutCopy(source, &sx, &sy, target, &dest, BitmapRect(target))) return;
  const int32_t width = dest.right - dest.left + 1;
  for (int32_t i = 0; i <= dest.bottom - dest.top; ++i)
    WaterMaskRow(source.rows[sy + i] + sx, target.rows[dest.top + i] + dest.left, width);
}

void SpeckleRun32(const uint8_t* texels, const uint8_t* mask, uint8_t shade, uint8_t* out) {
  // Adding a scalar to a zero vector copies the shade into all sixteen lanes.
  const BYTES16 fill = BYTES16{} + shade;
  // There is no count or tail: 32 bytes are read from both inputs and 32 written, so each buffer
  // must hold that many.
  for (int32_t x = 0; x < 32; x += 16) {
    const BYTES16 m = Load16(mask + x);
    Store16(out + x, (Load16(texels + x) & ~m) | (fill & m));
  }
}

void MergeTerrainRow(const uint8_t* terrain, const uint8_t* backdrop, uint8_t* target, int32_t count) {
  int32_t x = 0;
  for (; x + 16 <= count; x += 16) {
    const BYTES16 t = Load16(terrain + x);
    const BYTES16 empty = (BYTES16)(t == 0);
    // Terrain colour 0 means see-through. Its lane becomes 255 and lets the backdrop in, while
    // other lanes become 0, so the OR never mixes two colours: terrain 0, 7 over backdrop 30, 30
    // gives 30, 7.
    Store16(target + x, t | (Load16(backdrop + x) & empty));
  }
  for (; x < count; ++x) target[x] = terrain[x] != 0 ? terrain[x] : backdrop[x];
}

void MergeTerrainRowSolid(const uint8_t* terrain, uint8_t backdrop, uint8_t* target, int32_t count) {
  const BYTES16 fill = BYTES16{} + backdrop;
  int32_t x = 0;
  for (; x + 16 <= count; x += 16) {
    const BYTES16 t = Load16(terrain + x);
    Store16(target + x, t | (fill & (BYTES16)(t == 0)));
  }
  // The last count % 16 pixels go one at a time, so nothing is read or written past count.
  for (; x < count; ++x) target[x] = terrain[x] != 0 ? terrain[x] : backdrop;
}
