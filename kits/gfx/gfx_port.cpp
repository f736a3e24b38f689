// Ports and patterns: the current and default ports, their state setters, and the span
// painter that every filled primitive ends in.
#include "kits/gfx/gfx_port.h"

#include <algorithm>
#include <cstring>

namespace {

// Slots 0 to 7: hollow, solid, light lines, halftone, diagonal, cross-hatch, dots, dense.
uint8_t g_patterns[GFX_PATTERN_SLOTS][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xFF, 0, 0, 0, 0xFF, 0, 0, 0},
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},
    {0x88, 0, 0x22, 0, 0x88, 0, 0x22, 0},
    {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD},
};

// All zero until GfxResetDefaultPort runs; the null bitmap gives it an empty drawable rectangle.
GFX_PORT g_default_port = {};
// Never null: it starts on the default port and GfxSetPort ignores null, so the setters
// dereference it unchecked. The port is not copied and must outlive its time as current.
GFX_PORT* g_current_port = &g_default_port;

}  // namespace

void GfxPortInit(GFX_PORT* port, GFX_BITMAP* bitmap) {
  *port = GFX_PORT{};
  port->bitmap = bitmap;
  const int32_t w = bitmap != nullptr ? bitmap->width : 0;
  const int32_t h = bitmap != nullptr ? bitmap->height : 0;
  port->port_rect = GFX_RECT{0, 0, w, h};
  port->clip = port->port_rect;
  port->pen_colour = 255;
  port->pen_width = port->pen_height = 1;
  port->pen_pattern = port->fill_pattern = GFX_PATTERN_SOLID;
  port->text_style = GFX_TEXT_PROPORTIONAL;
}

void GfxSetPort(GFX_PORT* port) {
  if (port != nullptr) g_current_port = port;
}

GFX_PORT* GfxGetPort() { return g_current_port; }

GFX_PORT* GfxDefaultPort() { return &g_default_port; }

// Discards every setting made on the default port and makes it current, whichever port was current
// before.
void GfxResetDefaultPort() {
  GfxPortInit(&g_default_port, GfxScreenBitmap());
  g_current_port = &g_default_port;
}

void GfxPortSize(int32_t width, int32_t height) {
  // Only the port rectangle changes; the clip keeps its old size, so growing the port does not by
  // itself widen the drawable area.
  GFX_RECT& r = g_current_port->port_rect;
  r.right = r.left + std::max(width, 0);
  r.bottom = r.top + std::max(height, 0);
}

void GfxClipRect(const GFX_RECT& clip) { g_current_port->clip = clip; }
void GfxPenColour(int32_t colour) { g_current_port->pen_colour = colour; }
void GfxBackColour(int32_t colour) { g_current_port->back_colour = colour; }

void GfxPenSize(int32_t width, int32_t height) {
  g_current_port->pen_width = std::max(width, 1);
  g_current_port->pen_height = std::max(height, 1);
}

// The slot is stored unchecked; GfxPatternRows turns a bad number into solid when a span is
// painted.
void GfxPenPattern(int32_t slot) { g_current_port->pen_pattern = slot; }
void GfxFillPattern(int32_t slot) { g_current_port->fill_pattern = slot; }

void GfxPatternOrigin(int32_t x, int32_t y) {
  g_current_port->pattern_x = x;
  g_current_port->pattern_y = y;
}

void GfxRasterMode(int32_t mode) { g_current_port->raster = mode; }

// Colours, fill pattern and pattern origin are left as they are.
void GfxPenNormal() {
  GfxPenSize(1, 1);
  g_current_port->pen_pattern = GFX_PATTERN_SOLID;
  g_current_port->raster = GFX_RASTER_REPLACE;
}

int GfxDefinePattern(int32_t slot, const uint8_t rows[8]) {
  if (slot < GFX_PATTERN_FIRST_FREE || slot >= GFX_PATTERN_SLOTS || rows == nullptr) return -1;
  // The slots are shared, so a new definition affects later drawing through every port that uses
  // the slot. The rows are copied and the caller's array need not stay alive.
  std::memcpy(g_patterns[slot], rows, 8);
  return 0;
}

const uint8_t* GfxPatternRows(int32_t slot) {
  if (slot < 0 || slot >= GFX_PATTERN_SLOTS) slot = GFX_PATTERN_SOLID;
  return g_patterns[slot];
}

GFX_RECT GfxDrawableRect(const GFX_PORT& port) {
  if (port.bitmap == nullptr) return GFX_RECT{0, 0, 0, 0};
  GFX_RECT r = GfxIntersect(port.clip, port.port_rect);
  return GfxIntersect(r, GFX_RECT{0, 0, port.bitmap->width, port.bitmap->height});
}

void GfxPaintSpan(GFX_PORT& port, int32_t slot, int32_t y, int32_t x0, int32_t x1) {
  if (x1 <= x0) return;
  uint8_t* row = port.bitmap->rows[y];
  // The mask also wraps negative distances: one row above the origin gives -1 & 7 = 7, the
  // pattern's last row, so the tiling continues unbroken on both sides.
  const uint8_t bits = GfxPatternRows(slot)[(y - port.pattern_y) & 7];
  const auto pen = static_cast<uint8_t>(port.pen_colour);
  const auto back = static_cast<uint8_t>(port.back_colour);
  const int32_t mode = port.raster;
  // Solid rows in replace mode need no per-pixel test. The check is on the row's bits, not the
  // slot, so a full row of another pattern takes this path too.
  if (bits == 0xFF && mode == GFX_RASTER_REPLACE) {
    std::memset(row + x0, pen, static_cast<size_t>(x1 - x0));
    return;
  }
  for (int32_t x = x0; x < x1; ++x) {
    // Bit 7 is the leftmost pixel: two columns right of the origin the shift is 5, which picks the
    // third bit from the left.
    const bool set = ((bits >> (7 - ((x - port.pattern_x) & 7))) & 1) != 0;
    if (mode == GFX_RASTER_TRANSPARENT) {
      if (set) row[x] = pen;
    } else {
      // Holes go through the raster operation as well, with the back colour: back colour 0 leaves
      // the pixel alone under XOR but clears it under AND.
      row[x] = GfxApplyRaster(mode, row[x], set ? pen : back);
    }
  }
}
