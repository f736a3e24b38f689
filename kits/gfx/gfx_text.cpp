// Strike fonts: the image writer, the checked reader (every offset and table must lie in the
// image, else the built-in font stands in) and text drawing and measuring on the current port.
#include "kits/gfx/gfx_text.h"

#include <algorithm>
#include <cstring>

#include "kits/gfx/gfx_builtin_font.h"
#include "kits/gfx/gfx_port.h"

namespace {

// Builds strike font images, checks images handed in from outside, and draws and measures text
// with them. GfxBuildFontImage writes the layout that GfxInstallFont and GfxBuiltinFont read back
// into a GFX_FONT, whose tables remain offsets into the image, so the image must outlive the font.
// Drawing and measuring take the current port's font and share GlyphIndex and Advance for each
// character, which keeps measured widths in step with the pen.
int32_t U16(const uint8_t* p, int32_t at) { return p[at] | (p[at + 1] << 8); }

int32_t I32(const uint8_t* p, int32_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[at]) | (static_cast<uint32_t>(p[at + 1]) << 8) |
                              (static_cast<uint32_t>(p[at + 2]) << 16) | (static_cast<uint32_t>(p[at + 3]) << 24));
}

void Put16(std::vector<uint8_t>& v, size_t at, int32_t value) {
  v[at] = static_cast<uint8_t>(value & 0xFF);
  v[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& v, size_t at, int32_t value) {
  for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
}

// True when [offset, offset + bytes) lies inside an image of `size` bytes.
bool Fits(int64_t offset, int64_t bytes, int32_t size) { return offset >= 0 && bytes >= 0 && offset + bytes <= size; }

const GFX_FONT& Current() {
  const GFX_PORT* port = GfxGetPort();
  return port->font != nullptr ? *port->font : *GfxBuiltinFont();
}

// The glyph that code c draws: its index in the tables, or -1 for none.
int32_t GlyphIndex(const GFX_FONT& f, int32_t c) {
  // The second pass tries the font's default character; if that has no glyph either, the loop ends
  // instead of retrying it forever.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (c >= f.first && c <= f.last) {
      const int32_t i = c - f.first;
      // An advance and left byte that are both 0xFF mark a code without a glyph; 0xFF in just one
      // of them is ordinary data.
      if (!(f.image[f.info + 2 * i] == 0xFF && f.image[f.info + 2 * i + 1] == 0xFF)) return i;
    }
    c = f.default_char;
  }
  return -1;
}

int32_t Advance(const GFX_FONT& f, int32_t index, int32_t style) {
  // In fixed style even a code without a glyph moves the pen; in proportional style it takes no
  // width.
  if (style != GFX_TEXT_PROPORTIONAL) return f.fixed_advance;
  return index < 0 ? 0 : f.image[f.info + 2 * index];
}

int32_t Length(const char* text, int32_t count) {
  if (text == nullptr) return 0;
  int32_t n = 0;
  // A negative count means up to the terminating zero. Both cases are capped at
  // GFX_TEXT_MAX_CHARS, and the limit is tested before the character is read.
  const int32_t limit = count < 0 ? GFX_TEXT_MAX_CHARS : std::min(count, GFX_TEXT_MAX_CHARS);
  while (n < limit && text[n] != '\0') ++n;
  return n;
}

}  // namespace

std::vector<uint8_t> GfxBuildFontImage(const GFX_STRIKE& s) {
  const int32_t n = s.last - s.first + 1;
  // The tables follow each other without gaps. For codes 32 to 126, n is 95, so loc is 256, info
  // 448 and strip 638. The location table has one entry more than there are glyphs, because a
  // glyph's right edge is the next one's start.
  const int32_t loc = 256, info = loc + 2 * (n + 1), strip = info + 2 * n;
  const int32_t rows = strip + GFX_FONT_STRIP_HEADER_SIZE, bits = rows + 4 * s.height;
  std::vector<uint8_t> v(static_cast<size_t>(bits + s.height * s.bytes_per_row), 0);
  v[0] = 0x52;
  std::memcpy(v.data() + GFX_FONT_SIGNATURE_AT, "METAFONT", 8);
  Put16(v, 64, s.last);
  Put16(v, 66, s.first);
  Put16(v, 86, s.fixed_advance);
  Put16(v, 88, s.height);
  Put16(v, 92, s.baseline);
  Put16(v, 98, s.default_char);
  Put32(v, 110, loc);
  Put32(v, 114, info);
  Put32(v, 126, strip);
  Put32(v, 130, rows);
  Put32(v, 134, bits);
  for (int32_t i = 0; i <= n; ++i) Put16(v, static_cast<size_t>(loc + 2 * i), s.locations[static_cast<size_t>(i)]);
  for (int32_t i = 0; i < n; ++i) {
    v[static_cast<size_t>(info + 2 * i)] = s.advances[static_cast<size_t>(i)];
    v[static_cast<size_t>(info + 2 * i + 1)] = s.lefts[static_cast<size_t>(i)];
  }
  Put16(v, static_cast<size_t>(strip + 8), s.bytes_per_row);
  Put16(v, static_cast<size_t>(strip + 10), s.strip_width);
  Put16(v, static_cast<size_t>(strip + 12), s.height);
  Put16(v, static_cast<size_t>(strip + 18), 1);
  Put16(v, static_cast<size_t>(strip + 20), 1);
  // Missing strike bits stay zero and draw nothing; surplus bytes are cut off.
  const size_t bytes = std::min(s.bits.size(), static_cast<size_t>(s.height * s.bytes_per_row));
  std::copy_n(s.bits.begin(), bytes, v.begin() + bits);
  return v;
}

// The built-in font is copied in first and replaced only after the last check, so every -1 return
// still leaves a usable font.
int GfxInstallFont(const uint8_t* image, int32_t size, GFX_FONT* font) {
  *font = *GfxBuiltinFont();
  if (image == nullptr || size < GFX_FONT_HEADER_SIZE) return -1;
  if (std::memcmp(image + GFX_FONT_SIGNATURE_AT, "METAFONT", 8) != 0) return -1;
  // The signed comparison also rejects bytes from 0x80 up, which read as negative.
  if ((image[0] & 0x0F) != 2 || static_cast<int8_t>(image[0]) < 0x20) return -1;
  if ((U16(image, 74) & 0x0002) != 0) return -1;
  GFX_FONT f = {};
  f.image = image;
  f.size = size;
  f.last = U16(image, 64);
  f.first = U16(image, 66);
  f.fixed_advance = U16(image, 86);
  f.height = U16(image, 88);
  f.baseline = U16(image, 92);
  f.default_char = U16(image, 98);
  f.locations = I32(image, 110);
  f.info = I32(image, 114);
  const int32_t strip = I32(image, 126), rows = I32(image, 130);
  f.bits = I32(image, 134);
  // This must come before the table checks: it bounds n to 1 to 256 and the height to its maximum,
  // so the sizes computed from them are sensible.
  if (f.first > f.last || f.last > 255 || f.height < 1 || f.height > GFX_FONT_MAX_HEIGHT) return -1;
  const int32_t n = f.last - f.first + 1;
  // The strip header has to be known to fit before its fields are read below.
  if (!Fits(f.locations, 2 * (n + 1), size) || !Fits(f.info, 2 * n, size) ||
      !Fits(strip, GFX_FONT_STRIP_HEADER_SIZE, size) || !Fits(rows, 4 * f.height, size))
    return -1;
  f.bytes_per_row = U16(image, strip + 8);
  f.strip_width = U16(image, strip + 10);
  if (U16(image, strip + 12) != f.height || U16(image, strip + 18) != 1 || U16(image, strip + 20) != 1) return -1;
  // Together with the location check below, this keeps every column GfxDrawText reads inside its
  // row of the strip. The 64-bit product cannot overflow.
  if (f.strip_width > 8 * f.bytes_per_row || !Fits(f.bits, int64_t{f.bytes_per_row} * f.height, size)) return -1;
  for (int32_t i = 0; i <= n; ++i)
    if (U16(image, f.locations + 2 * i) > f.strip_width) return -1;
  *font = f;
  return 0;
}

const GFX_FONT* GfxBuiltinFont() {
  // Built once, on the first call, and never changed afterwards, so the pointer the font keeps
  // into it stays valid. It must be declared before the font, whose initialiser reads it.
  static const std::vector<uint8_t> image = GfxBuildFontImage(GfxBuiltinStrike());
  static GFX_FONT font = [] {
    GFX_FONT f = {};
    f.image = image.data();
    f.size = static_cast<int32_t>(image.size());
    f.last = U16(image.data(), 64);
    f.first = U16(image.data(), 66);
    f.fixed_advance = U16(image.data(), 86);
    f.height = U16(image.data(), 88);
    f.baseline = U16(image.data(), 92);
    f.default_char = U16(image.data(), 98);
    f.locations = I32(image.data(), 110);
    f.info = I32(image.data(), 114);
    f.bits = I32(image.data(), 134);
    const int32_t strip = I32(image.data(), 126);
    f.bytes_per_row = U16(image.data(), strip + 8);
    f.strip_width = U16(image.data(), strip + 10);
    f.builtin = 1;
    return f;
  }();
  return &font;
}

// Stores the pointer only, so the font must live as long as the port uses it; null selects the
// built-in font.
void GfxSetFont(const GFX_FONT* font) { GfxGetPort()->font = font; }

void GfxTextSize(int32_t width, int32_t height) {
  GfxGetPort()->text_width = width;
  GfxGetPort()->text_height = height;
}

void GfxTextStyle(int32_t style) { GfxGetPort()->text_style = style; }

void GfxTextAlign(int32_t horizontal, int32_t vertical) {
  GfxGetPort()->text_align_x = horizontal;
  GfxGetPort()->text_align_y = vertical;
}

void GfxDrawText(int32_t x, int32_t y, const char* text, int32_t count) {
  GFX_PORT& port = *GfxGetPort();
  const GFX_FONT& f = Current();
  const int32_t n = Length(text, count);
  // With baseline 9 and y 100 the top is 92, which puts the ninth glyph row on y.
  const int32_t top = port.text_align_y == GFX_ALIGN_BASELINE ? y - (f.baseline - 1) : y;
  const GFX_RECT limit = GfxDrawableRect(port);
  const auto pen = static_cast<uint8_t>(port.pen_colour);
  const auto back = static_cast<uint8_t>(port.back_colour);
  int32_t pen_x = x;
  // An empty limit, which a null bitmap also gives, skips the loop before any row is touched, and
  // the pen stays at x.
  for (int32_t k = 0; k < n && !GfxRectEmpty(limit); ++k) {
    // The cast keeps codes above 127 from turning negative where char is signed.
    const int32_t index = GlyphIndex(f, static_cast<uint8_t>(text[k]));
    const int32_t advance = Advance(f, index, port.text_style);
    // Only replace mode clears the cell, and it does so before the glyph is drawn. The cell is as
    // wide as the advance, so the next cell can wipe a glyph's overhang on its right.
    if (port.raster == GFX_RASTER_REPLACE) {
      const GFX_RECT cell = GfxIntersect(limit, GFX_RECT{pen_x, top, pen_x + advance, top + f.height});
      for (int32_t row = cell.top; row < cell.bottom; ++row)
        std::memset(port.bitmap->rows[row] + cell.left, back, static_cast<size_t>(std::max(cell.right - cell.left, 0)));
    }
    if (index >= 0) {
      const int32_t c0 = U16(f.image, f.locations + 2 * index);
      const int32_t c1 = U16(f.image, f.locations + 2 * index + 2);
      // The left byte is signed: 0xFE starts the glyph two pixels left of the pen.
      const int32_t gx = pen_x + static_cast<int8_t>(f.image[f.info + 2 * index + 1]);
      for (int32_t row = 0; row < f.height; ++row) {
        const int32_t py = top + row;
        if (py < limit.top || py >= limit.bottom) continue;
        const uint8_t* bits = f.image + f.bits + row * f.bytes_per_row;
        uint8_t* out = port.bitmap->rows[py];
        for (int32_t c = c0; c < c1; ++c) {
          const int32_t px = gx + (c - c0);
          if (px < limit.left || px >= limit.right) continue;
          // Column 10 of the strip is bit 5 of byte 1, as the highest bit is leftmost.
          if (((bits[c >> 3] >> (7 - (c & 7))) & 1) == 0) continue;
          out[px] = port.raster == GFX_RASTER_TRANSPARENT ? pen : GfxApplyRaster(port.raster, out[px], pen);
        }
      }
    }
    pen_x += advance;
  }
  port.pen_x = pen_x;
  port.pen_y = y;
  GfxTouchBitmap(port.bitmap);
}

// Sums advances, so overhanging glyph pixels are not counted; null text measures 0.
int32_t GfxTextWidth(const char* text, int32_t count) {
  const GFX_FONT& f = Current();
  const int32_t style = GfxGetPort()->text_style;
  const int32_t n = Length(text, count);
  int32_t width = 0;
  for (int32_t k = 0; k < n; ++k) width += Advance(f, GlyphIndex(f, static_cast<uint8_t>(text[k])), style);
  return width;
}

int32_t GfxCharWidth(uint8_t code) {
  const GFX_FONT& f = Current();
  return Advance(f, GlyphIndex(f, code), GfxGetPort()->text_style);
}

int32_t GfxFontHeight() { return Current().height; }
