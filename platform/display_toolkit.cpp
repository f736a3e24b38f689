// The toolkit's drawing slots on the screen: every operation is cut to the screen, the
// caller's clip and the regions of its window, and runs inside a drawing bracket so the
// software pointers are never drawn over.
#include <algorithm>
#include <cstring>
#include <string>

#include "kits/gfx/gfx_draw.h"
#include "kits/gfx/gfx_shape.h"
#include "platform/display_device.h"
#include "platform/display_fixed_colours.h"

namespace {

// Longest text DrawText copies.
constexpr int32_t kMaxTextCopy = 255;
// Focus frames are drawn in this checkerboard slot.
constexpr int32_t kFocusPattern = 12;

// Toolkit rectangles include their right and bottom edges, while the kit's clip and fill
// rectangles end one past them. A screen of 0,0 to 639,479 becomes 0,0 to 640,480.
GFX_RECT KitRect(const TOOLKIT_RECT& r) { return GFX_RECT{r.left, r.top, r.right + 1, r.bottom + 1}; }

// Edges are inclusive, so equal left and right still hold one column; only crossed edges count as
// empty.
bool Empty(const TOOLKIT_RECT& r) { return r.right < r.left || r.bottom < r.top; }

// Rectangles that do not meet give crossed edges, which Empty recognises: columns 0 to 9 against
// 20 to 29 give left 20 and right 9. Test the result before drawing with it.
TOOLKIT_RECT Intersect(const TOOLKIT_RECT& a, const TOOLKIT_RECT& b) {
  return TOOLKIT_RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
}

bool IsHotKeyMark(char c) { return c == '&' || c == '~'; }

// The toolkit's look names the fixed colours of 256-colour screens; on a 16-colour screen
// each is drawn as the standard colour that stands for it (the two light greys of the look
// become the dark grey, so that dimmed text stays apart from the grey face), and any other
// number by its low bits.
int32_t SixteenColour(int32_t colour) {
  constexpr uint8_t kLow[DISPLAY_FIXED_COUNT] = {0, 4, 2, 6, 1, 5, 3, 7, 7, 11};
  constexpr uint8_t kHigh[DISPLAY_FIXED_COUNT] = {15, 8, 8, 12, 10, 14, 9, 13, 11, 15};
  // The mask keeps the number within 0 to 255, so a negative colour cannot index before the
  // tables. A number between the two fixed ranges keeps its low four bits: 100 would become 4.
  const int32_t c = colour & 255;
  if (c < DISPLAY_FIXED_COUNT) return kLow[c];
  if (c >= DISPLAY_FIXED_HIGH_FIRST) return kHigh[c - DISPLAY_FIXED_HIGH_FIRST];
  return c & 15;
}

}  // namespace

// Cuts the caller's rectangle in place and returns false when nothing is left, in which case it
// must not be drawn with. A null clip leaves the screen as the only limit.
bool DISPLAY_DEVICE::ClipExtent(TOOLKIT_RECT* extent, const TOOLKIT_RECT* clip) const {
  *extent = Intersect(*extent, TOOLKIT_RECT{0, 0, columns - 1, lines - 1});
  if (clip != nullptr) *extent = Intersect(*extent, *clip);
  return !Empty(*extent);
}

// A `which` of 0 asks for the background and anything else for the foreground. Without a palette
// both are 0.
int32_t DISPLAY_DEVICE::LookupColor(const TOOLKIT_PALETTE* palette, int32_t which) const {
  if (palette == nullptr) return 0;
  if (colour_count == 2) return which ? palette->mono_foreground : palette->mono_background;
  // This test has to stand before the next one, which 16 would also pass, leaving the colour
  // number unmapped. Counts below 16 other than 2 fall through to the grey pair.
  if (colour_count == 16) return SixteenColour(which ? palette->colour_foreground : palette->colour_background);
  if (colour_count > 15) return which ? palette->colour_foreground : palette->colour_background;
  return which ? palette->grey_foreground : palette->grey_background;
}

// Stores the pattern and both colours in the last_ fields, which the drawing callbacks read later,
// and resets pen and raster mode. The raster mode belongs to the current port, so the screen port
// must be selected first.
void DISPLAY_DEVICE::SetToolkitColours(const TOOLKIT_PALETTE* palette, int32_t xor_mode) {
  last_pattern_ = palette != nullptr ? palette->fill_pattern : GFX_PATTERN_SOLID;
  last_background_ = LookupColor(palette, 0);
  last_foreground_ = LookupColor(palette, 1);
  GfxFillPattern(last_pattern_);
  GfxPenPattern(GFX_PATTERN_SOLID);
  GfxPenSize(1, 1);
  GfxRasterMode(xor_mode ? GFX_RASTER_XOR : GFX_RASTER_REPLACE);
}

// Common path of the shape, bitmap and text operations. It cuts the extent, opens the bracket,
// sets port and colours, then calls `draw` once for each visible part. `draw` may run several
// times or not at all, so it must draw the whole shape each time, leave the clip alone and put
// back any state the next pass relies on.
template <typename DRAW>
void DISPLAY_DEVICE::ForEachRegion(int32_t screen_id, TOOLKIT_RECT extent, const TOOLKIT_RECT* clip,
                                   const TOOLKIT_PALETTE* palette, int32_t xor_mode, DRAW draw) {
  // Leaving here, before BeginDraw, keeps the bracket balanced when nothing would be visible.
  if (screen_port_ == nullptr || !ClipExtent(&extent, clip)) return;
  GFX_PORT* previous = GfxGetPort();
  BeginDraw(screen_id, extent.left, extent.top, extent.right, extent.bottom);
  GfxSetPort(screen_port_);
  SetToolkitColours(palette, xor_mode);
  // Xor drawing and drawing for any screen ignore who owns which region: they run once, clipped
  // only to the extent.
  if (screen_id == DISPLAY_ANY_SCREEN || xor_mode) {
    GfxClipRect(KitRect(extent));
    draw();
  } else {
    for (const DISPLAY_REGION& region : regions_) {
      // One window can own several regions, because AddScreenRegion splits them, so the loop goes
      // on after the first match.
      if (region.screen_id != screen_id) continue;
      // An extent over columns 100 to 300 and a region over 0 to 199 leave 100 to 199 for this
      // pass; the next region adds its own part.
      const TOOLKIT_RECT part = Intersect(extent, TOOLKIT_RECT{region.left, region.top, region.right, region.bottom});
      if (Empty(part)) continue;
      GfxClipRect(KitRect(part));
      draw();
    }
  }
  // Opens the clip to the whole port again, or later drawing on it would stay confined to the last
  // region's part.
  GfxClipRect(screen_port_->port_rect);
  GfxRasterMode(GFX_RASTER_REPLACE);
  EndDraw(screen_id);
  GfxSetPort(previous);
}

// Draws one byte per pixel, row after row, with no padding between rows. The null palette passed
// on is harmless because each pixel sets its own pen colour.
void DISPLAY_DEVICE::DrawBitmap(int32_t screen_id, int32_t left, int32_t top, int32_t width, int32_t height,
                                const uint8_t* pixels, const void* colour_map, const TOOLKIT_RECT* clip,
                                void* bitmap_handle, void* mask_handle) {
  (void)colour_map;
  (void)bitmap_handle;
  (void)mask_handle;
  if (pixels == nullptr || width <= 0 || height <= 0) return;
  // The extent is inclusive, hence the minus one: left 10 and width 16 cover columns 10 to 25.
  ForEachRegion(screen_id, TOOLKIT_RECT{left, top, left + width - 1, top + height - 1}, clip, nullptr, 0, [&] {
    GfxRasterMode(GFX_RASTER_REPLACE);
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) {
        const uint8_t c = pixels[y * width + x];
        // Value 255 is the transparent pixel: whatever is on the screen there stays.
        if (c == 255) continue;
        GfxPenColour(colour_count == 16 ? SixteenColour(c) : c);
        GfxSetPixel(left + x, top + y);
      }
  });
}

void DISPLAY_DEVICE::DrawEllipse(int32_t screen_id, int32_t x, int32_t y, int32_t start_angle, int32_t end_angle,
                                 int32_t x_radius, int32_t y_radius, const TOOLKIT_PALETTE* palette, int32_t fill,
                                 int32_t xor_mode, const TOOLKIT_RECT* clip) {
  // Both angles move together so that the sweep is kept: -90 to 90 becomes 270 to 450, and the end
  // is then reduced to 90.
  while (start_angle < 0) {
    start_angle += 360;
    end_angle += 360;
  }
  if (start_angle > 360) start_angle %= 360;
  while (end_angle < 0) end_angle += 360;
  // Exactly 360 is left alone, since reducing it to 0 would hide a full turn from the test below.
  // An arc from -360 to 0 arrives here as 0 to 360 and counts as full.
  if (end_angle > 360) end_angle %= 360;
  const bool full = start_angle == 0 && end_angle == 360;
  // The filled shape's box reaches one pixel further right and down than the outline's. For x 50
  // and radius 10 they span 40 to 61 and 40 to 60.
  const GFX_RECT filled{x - x_radius, y - y_radius, x + x_radius + 1, y + y_radius + 1};
  const GFX_RECT outline{x - x_radius, y - y_radius, x + x_radius, y + y_radius};
  ForEachRegion(screen_id, TOOLKIT_RECT{x - x_radius, y - y_radius, x + x_radius, y + y_radius}, clip, palette,
                xor_mode, [&] {
                  if (fill) {
                    // The inside takes the palette's background colour as pen, with the foreground
                    // as the second colour for fill patterns.
                    GfxPenColour(last_background_);
                    GfxBackColour(last_foreground_);
                    if (full)
                      GfxFillEllipse(filled);
                    else
                      GfxFillPie(filled, start_angle, end_angle);
                  }
                  // With equal colours the outline would not stand out from the fill, so it is
                  // left out; an unfilled ellipse still gets it.
                  if (!fill || last_foreground_ != last_background_) {
                    GfxPenColour(last_foreground_);
                    if (full)
                      GfxFrameEllipse(outline);
                    else
                      GfxFrameArc(outline, start_angle, end_angle);
                  }
                });
}

void DISPLAY_DEVICE::DrawLine(int32_t screen_id, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                              const TOOLKIT_PALETTE* palette, int32_t width, int32_t xor_mode,
                              const TOOLKIT_RECT* clip) {
  width = std::max(width, 1);
  // A wide line is shifted right or down from its end points, so the width is added on both axes,
  // whichever way the shift goes.
  const TOOLKIT_RECT extent{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + width, std::max(y1, y2) + width};
  // The equality test comes first to keep the division from dividing by zero. Integer division
  // gives 0 when the line runs more across than down: 4/10 is 0, so copies shift down, while 10/4
  // is 2, so they shift right.
  const bool steep = x1 == x2 || (y1 - y2) / (x1 - x2) != 0;
  ForEachRegion(screen_id, extent, clip, palette, xor_mode, [&] {
    GfxPenColour(last_foreground_);
    // Width is built from parallel one-pixel lines, each shifted one pixel further than the last.
    for (int32_t i = 0; i < width; ++i) {
      const int32_t sx = steep ? i : 0, sy = steep ? 0 : i;
      GfxLine(x1 + sx, y1 + sy, x2 + sx, y2 + sy);
    }
  });
}

void DISPLAY_DEVICE::DrawPolygon(int32_t screen_id, int32_t count, const int32_t* points,
                                 const TOOLKIT_PALETTE* palette, int32_t fill, int32_t xor_mode,
                                 const TOOLKIT_RECT* clip) {
  // `points` must hold two values, x then y, for each of the `count` points.
  if (points == nullptr || count < 1 || count > GFX_MAX_POLYGON_POINTS) return;
  std::vector<GFX_POINT> kit(static_cast<size_t>(count));
  // The bounds start crossed so that the first point within 0 to 4095 sets all four edges.
  TOOLKIT_RECT extent{4095, 4095, 0, 0};
  for (int32_t i = 0; i < count; ++i) {
    const int32_t px = points[2 * i], py = points[2 * i + 1];
    // The kit's points are 16-bit, so coordinates must fit that range, while the extent is
    // gathered from the full values.
    kit[static_cast<size_t>(i)] = GFX_POINT{static_cast<int16_t>(px), static_cast<int16_t>(py)};
    extent = TOOLKIT_RECT{std::min(extent.left, px), std::min(extent.top, py), std::max(extent.right, px),
                          std::max(extent.bottom, py)};
  }
  ForEachRegion(screen_id, extent, clip, palette, xor_mode, [&] {
    if (fill) {
      GfxPenColour(last_background_);
      GfxBackColour(last_foreground_);
      GfxFillPolygon(count, kit.data(), GFX_SHAPE_COMPLEX);
    }
    if (!fill || last_foreground_ != last_background_) {
      GfxPenColour(last_foreground_);
      GfxPolyLine(count, kit.data());
    }
  });
}

// All four edges are inclusive. A border width of -1 asks for the dotted focus frame, and 0 draws
// no border.
void DISPLAY_DEVICE::DrawRectangle(int32_t screen_id, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                   const TOOLKIT_PALETTE* palette, int32_t border_width, int32_t fill, int32_t xor_mode,
                                   const TOOLKIT_RECT* clip) {
  ForEachRegion(screen_id, TOOLKIT_RECT{left, top, right, bottom}, clip, palette, xor_mode, [&] {
    if (fill) {
      GfxPenColour(last_background_);
      GfxBackColour(last_foreground_);
      GfxFillRect(GFX_RECT{left, top, right + 1, bottom + 1});
    }
    // This return leaves only the callback, so the remaining regions are still drawn.
    if (fill && last_foreground_ == last_background_) return;
    GfxPenColour(last_foreground_);
    if (border_width == -1) {
      // Kept so that the next region's pass starts in the mode SetToolkitColours chose, which may
      // be xor.
      const int32_t mode = GfxGetPort()->raster;
      GfxRasterMode(GFX_RASTER_TRANSPARENT);
      GfxPenPattern(kFocusPattern);
      GfxFillPattern(kFocusPattern);
      // The lines stop one pixel short of each corner, so an edge needs at least three pixels:
      // from 10 to 12 only pixel 11 is drawn.
      if (right - left >= 2) {
        GfxLine(left + 1, top, right - 1, top);
        GfxLine(left + 1, bottom, right - 1, bottom);
      }
      if (bottom - top >= 2) {
        GfxLine(left, top + 1, left, bottom - 1);
        GfxLine(right, top + 1, right, bottom - 1);
      }
      GfxPenPattern(GFX_PATTERN_SOLID);
      // The fill at the top of this callback uses the palette's pattern, so it must be back before
      // the next region is drawn.
      GfxFillPattern(last_pattern_);
      GfxRasterMode(mode);
      return;
    }
    // Thicker borders grow inward: 10 to 50 with width 2 gives frames at 10 to 50 and 11 to 49.
    for (int32_t i = 0; i < border_width; ++i) GfxFrameRect(GFX_RECT{left + i, top + i, right - i, bottom - i});
  });
  GfxRasterMode(GFX_RASTER_REPLACE);
}

// Moves a rubber frame. Drawing the old frame again in xor restores what was under it, then the
// new one appears, so `old_rect` must be the frame now on the screen. Equal rectangles would
// cancel out, so nothing is drawn for them.
void DISPLAY_DEVICE::DrawXorFrame(const TOOLKIT_RECT& old_rect, const TOOLKIT_RECT& new_rect) {
  if (std::memcmp(&old_rect, &new_rect, sizeof(TOOLKIT_RECT)) == 0 || screen_port_ == nullptr) return;
  // One area covering both frames lets a single bracket serve the removal and the new drawing.
  TOOLKIT_RECT area{std::min(old_rect.left, new_rect.left), std::min(old_rect.top, new_rect.top),
                    std::max(old_rect.right, new_rect.right), std::max(old_rect.bottom, new_rect.bottom)};
  if (!ClipExtent(&area, nullptr)) return;
  GFX_PORT* previous = GfxGetPort();
  BeginDraw(DISPLAY_ANY_SCREEN, area.left, area.top, area.right, area.bottom);
  GfxSetPort(screen_port_);
  GfxPenNormal();
  GfxPenColour(colour_count == 256 ? 246 : 15);
  GfxRasterMode(GFX_RASTER_XOR);
  // The frame may cross any window, so the clip is the whole port and not a window's regions.
  GfxClipRect(screen_port_->port_rect);
  GfxFrameRect(GFX_RECT{old_rect.left, old_rect.top, old_rect.right, old_rect.bottom});
  GfxFrameRect(GFX_RECT{new_rect.left, new_rect.top, new_rect.right, new_rect.bottom});
  GfxRasterMode(GFX_RASTER_REPLACE);
  EndDraw(DISPLAY_ANY_SCREEN);
  GfxSetPort(previous);
}

// Gives a rectangle to a window by cutting it out of every region already listed. Regions that did
// not overlap before therefore do not overlap afterwards, and each pixel keeps a single owner. A
// region that is wholly covered leaves no pieces and disappears.
void DISPLAY_DEVICE::AddScreenRegion(int32_t screen_id, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  // A rectangle covering the whole screen leaves nothing of the others, so the list starts afresh.
  if (left <= 0 && top <= 0 && right >= columns - 1 && bottom >= lines - 1) {
    regions_.clear();
    regions_.push_back(DISPLAY_REGION{screen_id, 0, 0, columns - 1, lines - 1});
    return;
  }
  TOOLKIT_RECT r{left, top, right, bottom};
  if (Empty(r) || !ClipExtent(&r, nullptr)) return;
  std::vector<DISPLAY_REGION> cut;
  cut.reserve(regions_.size() + 4);
  for (const DISPLAY_REGION& g : regions_) {
    const TOOLKIT_RECT o = Intersect(TOOLKIT_RECT{g.left, g.top, g.right, g.bottom}, r);
    if (Empty(o)) {
      cut.push_back(g);
      continue;
    }
    // Up to four rectangles around the cut-out: above, below, then left and right of it.
    if (g.top < o.top) cut.push_back(DISPLAY_REGION{g.screen_id, g.left, g.top, g.right, o.top - 1});
    // The strips above and below take the full width, and the side pieces only the cut-out's rows,
    // so no two overlap. Cutting 40 to 59 both ways from a region of 0 to 99 leaves rows 0 to 39
    // and 60 to 99 whole, and columns 0 to 39 and 60 to 99 of the rows between.
    if (o.bottom < g.bottom) cut.push_back(DISPLAY_REGION{g.screen_id, g.left, o.bottom + 1, g.right, g.bottom});
    if (g.left < o.left) cut.push_back(DISPLAY_REGION{g.screen_id, g.left, o.top, o.left - 1, o.bottom});
    if (o.right < g.right) cut.push_back(DISPLAY_REGION{g.screen_id, o.right + 1, o.top, g.right, o.bottom});
  }
  cut.push_back(DISPLAY_REGION{screen_id, r.left, r.top, r.right, r.bottom});
  // The new list replaces the old only now, because the loop above was still reading it.
  regions_.swap(cut);
}

// Moves only the pixels; the region list is not changed here, so the caller has to register the
// new place with AddScreenRegion.
void DISPLAY_DEVICE::MoveScreenRegion(const TOOLKIT_RECT& rect, int32_t new_left, int32_t new_top, int32_t screen_id) {
  if (screen_port_ == nullptr || Empty(rect)) return;
  // These are one less than the size in pixels, so adding them to the new corner gives inclusive
  // edges again.
  const int32_t w = rect.right - rect.left, h = rect.bottom - rect.top;
  // The bracket has to cover both places: a pointer over the source would be copied along, and one
  // over the target overwritten.
  TOOLKIT_RECT area{std::min(rect.left, new_left), std::min(rect.top, new_top), std::max(rect.right, new_left + w),
                    std::max(rect.bottom, new_top + h)};
  if (!ClipExtent(&area, nullptr)) return;
  GFX_PORT* previous = GfxGetPort();
  BeginDraw(screen_id, area.left, area.top, area.right, area.bottom);
  GfxSetPort(screen_port_);
  GfxClipRect(screen_port_->port_rect);
  GfxCopyBits(*screen_port_->bitmap, KitRect(rect), new_left, new_top, GFX_RASTER_REPLACE);
  EndDraw(screen_id);
  GfxSetPort(previous);
}

// Strips the hot-key marks first, then measures and draws the stripped text, so that the extent,
// fill and underline agree with what is shown.
void DISPLAY_DEVICE::DrawText(int32_t screen_id, int32_t x, int32_t y, const char* text, const TOOLKIT_PALETTE* palette,
                              int32_t length, int32_t fill, int32_t xor_mode, const TOOLKIT_RECT* clip,
                              int32_t font_word) {
  if (text == nullptr || text[0] == '\0' || palette == nullptr) return;
  int32_t n = static_cast<int32_t>(strnlen(text, kMaxTextCopy));
  // A negative length means up to the terminating zero, still within the copy limit.
  if (length >= 0) n = std::min(n, length);
  std::string shown;
  int32_t hot_index = -1;
  const bool marks = (font_word & DISPLAY_FONT_NO_HOTKEY) == 0;
  for (int32_t i = 0; i < n; ++i) {
    const char c = text[i];
    if (marks && IsHotKeyMark(c)) {
      // A doubled mark stands for the character itself: "a&&b" shows as "a&b" with no underline.
      if (i + 1 < n && text[i + 1] == c) {
        shown += c;
        ++i;
        continue;
      }
      // Only the first single mark sets the hot key: "E&xit" shows "Exit" with index 1, the x.
      // Later single marks, and one at the very end, are simply dropped.
      if (i + 1 < n && hot_index < 0) hot_index = static_cast<int32_t>(shown.size());
      continue;
    }
    shown += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
  }
  // The font must be selected before measuring; the first selection also fills char_widths_, read
  // below.
  SelectScreenFont(font_word);
  GFX_PORT* previous = GfxGetPort();
  GfxSetPort(screen_port_);
  const int32_t width = GfxTextWidth(shown.c_str(), -1);
  int32_t underline_x = -1, underline_width = 0;
  if (hot_index >= 0) {
    underline_x = x + GfxTextWidth(shown.c_str(), hot_index);
    // The cast keeps characters above 127 from becoming negative indexes.
    underline_width = char_widths_[static_cast<uint8_t>(shown[static_cast<size_t>(hot_index)])];
  }
  GfxSetPort(previous);
  const int32_t font = font_word & 0x0FFF;
  const int32_t height = font < DISPLAY_FONT_COUNT ? fonts_[font].cell_height : 0;
  ForEachRegion(screen_id, TOOLKIT_RECT{x, y, x + width, y + height}, clip, palette, xor_mode, [&] {
    if (fill) {
      GfxPenColour(last_background_);
      GfxBackColour(last_background_);
      GfxFillRect(GFX_RECT{x, y, x + width, y + height});
    }
    GfxBackColour(last_background_);
    GfxPenColour(last_foreground_);
    GfxDrawText(x, y + 2, shown.c_str(), -1);
    if (underline_x >= 0 && underline_width > 0) {
      // The underline lies two rows above the cell's lower end: y 100 and height 16 put it on row
      // 114.
      const int32_t row = y + height - 2;
      GfxLine(underline_x, row, underline_x + underline_width - 1, row);
    }
  });
}
