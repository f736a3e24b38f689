// Lines, rectangles, pixels, row images and block copies on the current port, each clipped
// to the port's drawable rectangle so nothing lands outside its bitmap.
#include "kits/gfx/gfx_draw.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Stores the low 16 bits of v, low byte first, whatever the host's byte order. 640 (0x280) becomes
// the bytes 80 02 in hex; higher bits are dropped, so 65536 would be stored as 0.
void PutU16(uint8_t* p, int32_t v) {
  p[0] = static_cast<uint8_t>(v & 0xFF);
  p[1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

// Reads the two bytes as an unsigned value from 0 to 65535, so a stored -1 comes back as 65535.
int32_t GetU16(const uint8_t* p) { return static_cast<int32_t>(p[0] | (p[1] << 8)); }

// One pen-sized stamp with its top-left pixel at (x, y).
void Stamp(GFX_PORT& port, const GFX_RECT& limit, int32_t x, int32_t y) {
  // The pen hangs right and down from its point rather than being centred: a 3 x 3 pen at (10, 10)
  // covers columns and rows 10 to 12.
  const GFX_RECT r = GfxIntersect(limit, GFX_RECT{x, y, x + port.pen_width, y + port.pen_height});
  for (int32_t row = r.top; row < r.bottom; ++row) GfxPaintSpan(port, port.pen_pattern, row, r.left, r.right);
}

// Combines a row eight pixels at a time (the operations are bitwise, so bytes never mix);
// the source never overlaps the destination here.
template <typename OP>
void CombineRow(uint8_t* out, const uint8_t* in, int32_t w, OP op) {
  int32_t x = 0;
  // The block goes through memcpy because a clipped row can start at any address, aligned or not.
  // A width of 19 takes two blocks of eight and leaves three bytes for the loop below.
  for (; x + 8 <= w; x += 8) {
    uint64_t d, v;
    std::memcpy(&d, out + x, 8);
    std::memcpy(&v, in + x, 8);
    d = op(d, v);
    std::memcpy(out + x, &d, 8);
  }
  // Each byte widens to 64 bits for op, so an inverting op also sets the upper bits; the cast
  // keeps just the pixel's own eight.
  for (; x < w; ++x) out[x] = static_cast<uint8_t>(op(out[x], in[x]));
}

// One line of the pen within the drawable rectangle `limit` (not empty): the walk every
// line and polyline takes.
void WalkLine(GFX_PORT& port, const GFX_RECT& limit, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // Coordinates are the kit's 16-bit ones, which also bounds the steps a line can take.
  x1 = std::clamp(x1, -32768, 32767);
  y1 = std::clamp(y1, -32768, 32767);
  x2 = std::clamp(x2, -32768, 32767);
  y2 = std::clamp(y2, -32768, 32767);
  // The box includes the pen's size because stamps reach right and down of the end points. A line
  // whose box misses the limit is dropped before the walk, which could otherwise take up to 65536
  // steps drawing nothing.
  const GFX_RECT box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + port.pen_width,
                     std::max(y1, y2) + port.pen_height};
  if (GfxRectEmpty(GfxIntersect(box, limit))) return;
  // dy is kept negative so that err can balance both axes in one sum. From (0, 0) to (4, 2), dx is
  // 4, dy is -2 and err starts at 2; the walk visits (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
  const int32_t dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int32_t dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int32_t err = dx + dy;
  int32_t x = x1, y = y1;
  // A one-pixel solid pen replacing what lies below sets one byte a step: the same pixels as
  // its stamp, without the stamp's rectangle arithmetic, which the map's many short edges feel.
  const bool plain = port.pen_width == 1 && port.pen_height == 1 && port.pen_pattern == GFX_PATTERN_SOLID &&
                     port.raster == GFX_RASTER_REPLACE;
  const auto pen = static_cast<uint8_t>(port.pen_colour);
  for (;;) {
    if (!plain) {
      Stamp(port, limit, x, y);
    } else if (x >= limit.left && x < limit.right && y >= limit.top && y < limit.bottom) {
      // This write bypasses the span painter, so the limit test above is its sole clipping.
      port.bitmap->rows[y][x] = pen;
    }
    // Testing after the drawing gives both end points their pixels, and a line of zero length
    // still draws one stamp.
    if (x == x2 && y == y2) break;
    // Both tests below use this one saved value, so a single pass can step in x and y together,
    // which makes the diagonal moves.
    const int32_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace

// The pen moves before any clipping test, so a line that is wholly clipped away still leaves the
// right start for the next GfxLineTo.
void GfxLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  GFX_PORT& port = *GfxGetPort();
  port.pen_x = x2;
  port.pen_y = y2;
  const GFX_RECT limit = GfxDrawableRect(port);
  if (GfxRectEmpty(limit)) return;
  WalkLine(port, limit, x1, y1, x2, y2);
  GfxTouchBitmap(port.bitmap);
}

// The limit is worked out once and the host is told once for the whole run. Each inner point is
// drawn by both lines that meet there. With fewer than two points, nothing is drawn and the pen
// stays put.
void GfxLineRun(int32_t count, const GFX_POINT* points) {
  if (points == nullptr || count < 2) return;
  GFX_PORT& port = *GfxGetPort();
  port.pen_x = points[count - 1].x;
  port.pen_y = points[count - 1].y;
  const GFX_RECT limit = GfxDrawableRect(port);
  if (GfxRectEmpty(limit)) return;
  for (int32_t i = 0; i + 1 < count; ++i)
    WalkLine(port, limit, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
  GfxTouchBitmap(port.bitmap);
}

void GfxMoveTo(int32_t x, int32_t y) {
  GfxGetPort()->pen_x = x;
  GfxGetPort()->pen_y = y;
}

void GfxLineTo(int32_t x, int32_t y) {
  GFX_PORT& port = *GfxGetPort();
  // The old pen position is passed by value, so GfxLine can overwrite the pen fields without
  // disturbing its own start point.
  GfxLine(port.pen_x, port.pen_y, x, y);
}

void GfxFillRect(const GFX_RECT& rect) {
  GFX_PORT& port = *GfxGetPort();
  const GFX_RECT r = GfxIntersect(rect, GfxDrawableRect(port));
  if (GfxRectEmpty(r)) return;
  for (int32_t y = r.top; y < r.bottom; ++y) GfxPaintSpan(port, port.fill_pattern, y, r.left, r.right);
  GfxTouchBitmap(port.bitmap);
}

void GfxFrameRect(const GFX_RECT& rect) {
  GFX_PORT& port = *GfxGetPort();
  if (GfxRectEmpty(rect)) return;
  const GFX_RECT limit = GfxDrawableRect(port);
  const int32_t pw = std::min(port.pen_width, rect.right - rect.left);
  const int32_t ph = std::min(port.pen_height, rect.bottom - rect.top);
  // Top and bottom take the full width and the sides take the rows between, so corners belong to
  // one side each. For a 10 x 6 rectangle at (0, 0) and a pen 2 wide and 1 high, the rows are 0
  // and 5, and the sides are columns 0 to 1 and 8 to 9 over rows 1 to 4.
  const GFX_RECT sides[4] = {
      {rect.left, rect.top, rect.right, rect.top + ph},
      {rect.left, rect.bottom - ph, rect.right, rect.bottom},
      {rect.left, rect.top + ph, rect.left + pw, rect.bottom - ph},
      {rect.right - pw, rect.top + ph, rect.right, rect.bottom - ph},
  };
  // A frame thinner than two pens would paint a side twice, which XOR would undo.
  const int count_rows = (rect.bottom - rect.top) > ph ? 2 : 1;
  const int count_cols = (rect.right - rect.left) > pw ? 2 : 1;
  for (int i = 0; i < 4; ++i) {
    if (i == 1 && count_rows == 1) continue;
    if (i == 3 && count_cols == 1) continue;
    const GFX_RECT r = GfxIntersect(sides[i], limit);
    for (int32_t y = r.top; y < r.bottom; ++y) GfxPaintSpan(port, port.pen_pattern, y, r.left, r.right);
  }
  GfxTouchBitmap(port.bitmap);
}

void GfxSetPixel(int32_t x, int32_t y) {
  GFX_PORT& port = *GfxGetPort();
  const GFX_RECT limit = GfxDrawableRect(port);
  if (x < limit.left || x >= limit.right || y < limit.top || y >= limit.bottom) return;
  // The row table is indexed without a further check, which relies on the drawable rectangle lying
  // inside the bitmap.
  uint8_t& d = port.bitmap->rows[y][x];
  d = GfxApplyRaster(port.raster, d, static_cast<uint8_t>(port.pen_colour));
  GfxTouchBitmap(port.bitmap);
}

// Reading looks at the whole bitmap and ignores the drawable rectangle, unlike the drawing calls.
int32_t GfxGetPixel(int32_t x, int32_t y) {
  const GFX_PORT& port = *GfxGetPort();
  return port.bitmap == nullptr ? 0 : GfxBitmapPixel(*port.bitmap, x, y);
}

// One byte a pixel with no row padding: a width of 640 needs 652 bytes, and a negative width
// counts as 0.
int32_t GfxImageSize(int32_t width) { return GFX_IMAGE_HEADER_SIZE + std::max(width, 0); }

void GfxMakeImageHeader(int32_t width, uint8_t* header) {
  PutU16(header + 0, width);
  PutU16(header + 2, 1);
  PutU16(header + 4, 0);
  // Bytes per row equal the width because pixels are eight bits deep.
  PutU16(header + 6, width);
  PutU16(header + 8, 8);
  PutU16(header + 10, 1);
}

int32_t GfxImageWidth(const uint8_t* image) { return GetU16(image); }

// The caller's buffer must hold GfxImageSize(width) bytes, since the header and all the pixels are
// written even when the row lies outside the bitmap.
int32_t GfxReadImageRow(int32_t x, int32_t y, int32_t width, uint8_t* image) {
  width = std::max(width, 0);
  GfxMakeImageHeader(width, image);
  uint8_t* out = image + GFX_IMAGE_HEADER_SIZE;
  std::memset(out, 0, static_cast<size_t>(width));
  const GFX_PORT& port = *GfxGetPort();
  const GFX_BITMAP* bitmap = port.bitmap;
  if (bitmap != nullptr && y >= 0 && y < bitmap->height) {
    // With x = -3 and width 10, x0 is 0 and x1 is 7: seven pixels go to out + 3, and the first
    // three keep the zeros set above.
    const int32_t x0 = std::max(x, 0), x1 = std::min(x + width, bitmap->width);
    if (x1 > x0) std::memcpy(out + (x0 - x), bitmap->rows[y] + x0, static_cast<size_t>(x1 - x0));
  }
  return GfxImageSize(width);
}

// Of the header, just the width is used here; the image must hold that many pixel bytes after it.
void GfxWriteImageRow(int32_t x, int32_t y, const uint8_t* image) {
  GFX_PORT& port = *GfxGetPort();
  const GFX_RECT limit = GfxDrawableRect(port);
  if (y < limit.top || y >= limit.bottom) return;
  const int32_t width = GfxImageWidth(image);
  const uint8_t* in = image + GFX_IMAGE_HEADER_SIZE;
  const int32_t x0 = std::max(x, limit.left), x1 = std::min(x + width, limit.right);
  if (x1 <= x0) return;
  uint8_t* row = port.bitmap->rows[y];
  // Transparent mode copies every pixel here, just as replace does, so colour 0 is written too.
  if (port.raster == GFX_RASTER_REPLACE || port.raster == GFX_RASTER_TRANSPARENT) {
    std::memcpy(row + x0, in + (x0 - x), static_cast<size_t>(x1 - x0));
  } else {
    for (int32_t i = x0; i < x1; ++i) row[i] = GfxApplyRaster(port.raster, row[i], in[i - x]);
  }
  GfxTouchBitmap(port.bitmap);
}

void GfxCopyBits(const GFX_BITMAP& source, const GFX_RECT& from, int32_t dest_x, int32_t dest_y, int32_t mode) {
  GFX_PORT& port = *GfxGetPort();
  if (port.bitmap == nullptr) return;
  // Limit the source to its bitmap, then the destination to the drawable rectangle.
  GFX_RECT src = GfxIntersect(from, GFX_RECT{0, 0, source.width, source.height});
  // Whatever was cut from the source's left or top shifts the destination equally, keeping pixels
  // in place: from.left = -4 with dest_x = 10 gives 14.
  dest_x += src.left - from.left;
  dest_y += src.top - from.top;
  GFX_RECT dst{dest_x, dest_y, dest_x + (src.right - src.left), dest_y + (src.bottom - src.top)};
  const GFX_RECT limited = GfxIntersect(dst, GfxDrawableRect(port));
  if (GfxRectEmpty(limited) || GfxRectEmpty(src)) return;
  // The second clip works the other way: if the destination starts 6 columns left of the limit,
  // reading starts 6 columns further into the source.
  const int32_t sx = src.left + (limited.left - dst.left);
  const int32_t sy = src.top + (limited.top - dst.top);
  const int32_t w = limited.right - limited.left;
  const int32_t h = limited.bottom - limited.top;
  // Comparing row tables as well catches two records that share the same pixels.
  const bool same = &source == port.bitmap || source.rows == port.bitmap->rows;
  // Rows are visited bottom-up when a copy within one bitmap moves down.
  const bool upward = same && limited.top > sy;
  std::vector<uint8_t> scratch;
  // A combining copy within one bitmap may overlap sideways in a row, which CombineRow does not
  // allow, so each source row is first saved here.
  if (same && mode != GFX_RASTER_REPLACE) scratch.resize(static_cast<size_t>(w));
  for (int32_t i = 0; i < h; ++i) {
    // Moving three rows down by one visits 2, 1, 0; going top-down would overwrite row 1 before it
    // was read.
    const int32_t r = upward ? h - 1 - i : i;
    const uint8_t* in = source.rows[sy + r] + sx;
    uint8_t* out = port.bitmap->rows[limited.top + r] + limited.left;
    if (mode == GFX_RASTER_REPLACE || mode == GFX_RASTER_TRANSPARENT) {
      // memmove copes with source and destination overlapping within the same row.
      std::memmove(out, in, static_cast<size_t>(w));
      continue;
    }
    if (!scratch.empty()) {
      std::memcpy(scratch.data(), in, static_cast<size_t>(w));
      in = scratch.data();
    }
    switch (mode) {
      case GFX_RASTER_OR: CombineRow(out, in, w, [](uint64_t d, uint64_t v) { return d | v; }); break;
      case GFX_RASTER_AND: CombineRow(out, in, w, [](uint64_t d, uint64_t v) { return d & v; }); break;
      case GFX_RASTER_XOR: CombineRow(out, in, w, [](uint64_t d, uint64_t v) { return d ^ v; }); break;
      case GFX_RASTER_OR_NOT_DST: CombineRow(out, in, w, [](uint64_t d, uint64_t v) { return v | ~d; }); break;
      case GFX_RASTER_AND_NOT_DST: CombineRow(out, in, w, [](uint64_t d, uint64_t v) { return v & ~d; }); break;
      // Other modes go pixel by pixel through GfxApplyRaster, using the mode argument rather than
      // the port's own raster.
      default:
        for (int32_t x = 0; x < w; ++x) out[x] = GfxApplyRaster(mode, out[x], in[x]);
        break;
    }
  }
  GfxTouchBitmap(port.bitmap);
}
