// The program's own drawing on the display's targets: pen state, boxes, figures, pattern
// fills, target texts, line buffers, pixels, the polygon hit test and the block copies
// between the work bitmap, the pages and the screen.
#include <algorithm>

#include "kits/gfx/gfx_draw.h"
#include "kits/gfx/gfx_shape.h"
#include "platform/display_device.h"

namespace {

// Most points PointInPolygon takes, as the hot-spot tables hold them.
constexpr int32_t kMaxHitPoints = 32;

// The caller's port comes back when the copy is done.
class PORT_KEEPER {
 public:
  // Each copy method builds this after its early exits, so a refused copy never touches the port.
  PORT_KEEPER() : port_(GfxGetPort()) {}
  ~PORT_KEEPER() { GfxSetPort(port_); }
  PORT_KEEPER(const PORT_KEEPER&) = delete;
  PORT_KEEPER& operator=(const PORT_KEEPER&) = delete;

 private:
  GFX_PORT* port_;
};

// Turns corners that both belong to the area into the kit's form, where right and bottom lie one
// past the end: columns 10 to 19 become 10 to 20, ten columns wide.
GFX_RECT Inclusive(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return GFX_RECT{left, top, right + 1, bottom + 1};
}

// Mode 0 draws the outline, mode 2 fills on the caller's word that the polygon is convex, and
// other modes fill with the shape class passed in. Nothing here checks that the points fit the
// class.
void Figure(int32_t count, const GFX_POINT* points, int32_t mode, int32_t general_shape) {
  if (mode == 0) {
    GfxPolyLine(count, points);
  } else {
    GfxFillPolygon(count, points, mode == 2 ? GFX_SHAPE_CONVEX : general_shape);
  }
}

}  // namespace

void DISPLAY_DEVICE::SetColour(int32_t colour) { GfxPenColour(colour); }

void DISPLAY_DEVICE::SetPenSize(int32_t n) { GfxPenSize(n, n); }

void DISPLAY_DEVICE::SetRasterMode(int32_t mode) { GfxRasterMode(mode); }

void DISPLAY_DEVICE::DrawLineSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { GfxLine(x1, y1, x2, y2); }

// The same corners give two extents: with 0 to 9, the fill gets a right edge of 10 and the frame a
// right edge of 9. Callers who want both to match use DrawBoxInclusive.
void DISPLAY_DEVICE::DrawBox(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t fill) {
  if (fill) {
    GfxFillPattern(GFX_PATTERN_SOLID);
    GfxFillRect(Inclusive(left, top, right, bottom));
  } else {
    GfxFrameRect(GFX_RECT{left, top, right, bottom});
  }
}

void DISPLAY_DEVICE::DrawBoxInclusive(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t fill) {
  if (fill) {
    // DrawBox already counts the last column and row when filling, so only the frame needs
    // converting here.
    DrawBox(left, top, right, bottom, fill);
  } else {
    GfxFrameRect(Inclusive(left, top, right, bottom));
  }
}

// The general class passed here matters only for modes other than 0 and 2; DrawFigureShaped
// differs from this method in nothing else.
void DISPLAY_DEVICE::DrawFigure(int32_t count, const GFX_POINT* points, int32_t mode) {
  Figure(count, points, mode, GFX_SHAPE_COMPLEX);
}

void DISPLAY_DEVICE::DrawFigureShaped(int32_t count, const GFX_POINT* points, int32_t mode) {
  Figure(count, points, mode, GFX_SHAPE_NONCONVEX);
}

// Fills in every mode, even 0, which DrawFigure takes as an outline; mode serves only to choose
// between the convex and nonconvex class.
void DISPLAY_DEVICE::FillFigurePattern(int32_t count, const GFX_POINT* points, int32_t mode, int32_t pattern,
                                       int32_t back_colour, int32_t origin_x, int32_t origin_y) {
  GfxFillPattern(pattern);
  GfxPatternOrigin(origin_x, origin_y);
  // A negative back colour means there is none, so the raster mode becomes transparent and the
  // back colour is left as it was.
  if (back_colour < 0) {
    GfxRasterMode(GFX_RASTER_TRANSPARENT);
  } else {
    GfxBackColour(back_colour);
    GfxRasterMode(GFX_RASTER_REPLACE);
  }
  GfxFillPolygon(count, points, mode == 2 ? GFX_SHAPE_CONVEX : GFX_SHAPE_NONCONVEX);
  // Drawing state goes to fixed defaults, not to what the caller had set: solid patterns, origin
  // 0,0 and replace mode. A back colour set above stays in force.
  GfxPenPattern(GFX_PATTERN_SOLID);
  GfxFillPattern(GFX_PATTERN_SOLID);
  GfxPatternOrigin(0, 0);
  GfxRasterMode(GFX_RASTER_REPLACE);
}

// Text is placed two rows below the given y, and the raster mode is left at replace whatever it
// was before. DrawPageText does the same with the page's font selection.
void DISPLAY_DEVICE::DrawWorkText(int32_t x, int32_t y, const char* text, int32_t font_word) {
  GfxRasterMode(GFX_RASTER_TRANSPARENT);
  SelectWorkFont(font_word);
  GfxDrawText(x, y + 2, text, -1);
  GfxRasterMode(GFX_RASTER_REPLACE);
}

void DISPLAY_DEVICE::DrawPageText(int32_t x, int32_t y, const char* text, int32_t font_word) {
  GfxRasterMode(GFX_RASTER_TRANSPARENT);
  SelectPageFont(font_word);
  GfxDrawText(x, y + 2, text, -1);
  GfxRasterMode(GFX_RASTER_REPLACE);
}

void DISPLAY_DEVICE::ReadLine(LINE_BUFFER& buffer, int32_t x, int32_t y, int32_t count) {
  if (buffer.image == nullptr) return;
  // The clamp keeps the read within the buffer: with a capacity of 640, a count of 700 reads 640
  // pixels and a negative count reads none.
  GfxReadImageRow(x, y, std::clamp(count, 0, buffer.capacity), buffer.image);
}

void DISPLAY_DEVICE::WriteLine(LINE_BUFFER& buffer, int32_t x, int32_t y, int32_t count) {
  if (buffer.image == nullptr) return;
  // The row write takes no count of its own, so the header must be made first to carry the clamped
  // width; it may differ from the width last read.
  GfxMakeImageHeader(std::clamp(count, 0, buffer.capacity), buffer.image);
  GfxWriteImageRow(x, y, buffer.image);
}

// None of these five line methods selects a port, so the caller must have the intended target
// current before calling.
void DISPLAY_DEVICE::GetScreenLine(int32_t x, int32_t y, int32_t count) { ReadLine(screen_line_, x, y, count); }
void DISPLAY_DEVICE::GetWorkLine(int32_t x, int32_t y, int32_t count) { ReadLine(work_line_, x, y, count); }
void DISPLAY_DEVICE::GetPageLine(int32_t x, int32_t y, int32_t count) { ReadLine(page_line_, x, y, count); }
void DISPLAY_DEVICE::PutWorkLine(int32_t x, int32_t y, int32_t count) { WriteLine(work_line_, x, y, count); }
void DISPLAY_DEVICE::PutPageLine(int32_t x, int32_t y, int32_t count) { WriteLine(page_line_, x, y, count); }

// A missing bitmap gives 0, which a caller cannot tell from a real pixel of colour 0.
int32_t DISPLAY_DEVICE::GetWorkPixel(int32_t x, int32_t y) {
  return work_bitmap_ == nullptr ? 0 : GfxBitmapPixel(*work_bitmap_, x, y);
}

int32_t DISPLAY_DEVICE::GetPagePixel(int32_t page, int32_t x, int32_t y) {
  const GFX_BITMAP* bitmap = PageBitmap(page);
  const int32_t colour = bitmap == nullptr ? 0 : GfxBitmapPixel(*bitmap, x, y);
  // The pixel is read before this call changes the attached page, and the call also runs when no
  // bitmap was found, so both paths end with page 0 attached.
  AttachPage(0);
  return colour;
}

// The points are a flat list of x and y pairs, moved by dx and dy before the test: 10,20 with dx 5
// and dy -3 becomes 15,17. A null list, or a count outside 3 to 32, counts as a miss.
int32_t DISPLAY_DEVICE::PointInPolygon(int32_t x, int32_t y, int32_t count, const int32_t* points, int32_t left,
                                       int32_t top, int32_t right, int32_t bottom, int32_t dx, int32_t dy) {
  if (points == nullptr || count < 3 || count > kMaxHitPoints) return 0;
  GFX_POINT kit_points[kMaxHitPoints];
  // The moved coordinates are narrowed to 16 bits, so they must stay within -32768 to 32767 to
  // keep their value.
  for (int32_t i = 0; i < count; ++i)
    kit_points[i] = GFX_POINT{static_cast<int16_t>(points[2 * i] + dx), static_cast<int16_t>(points[2 * i + 1] + dy)};
  return GfxPointInPolygon(x, y, count, kit_points, GFX_RECT{left, top, right, bottom});
}

void DISPLAY_DEVICE::CopyWorkToScreen(int32_t screen_id, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                      const TOOLKIT_RECT* clip) {
  if (work_bitmap_ == nullptr) return;
  TOOLKIT_RECT extent{left, top, right, bottom};
  // Clipping comes before BeginDraw, so an empty extent leaves without an open bracket that nobody
  // would close.
  if (!ClipExtent(&extent, clip)) return;
  PORT_KEEPER keep;
  // The bracket must open before the copy, so that pointer images are off the area and EndDraw can
  // save the new pixels as their background.
  BeginDraw(screen_id, extent.left, extent.top, extent.right, extent.bottom);
  GfxSetPort(screen_port_);
  GfxRasterMode(GFX_RASTER_REPLACE);
  // For DISPLAY_ANY_SCREEN the first pass copies the whole extent and the loop stops. For a given
  // screen, each region with that id receives just the part of the extent inside it.
  for (const DISPLAY_REGION& region : regions_) {
    TOOLKIT_RECT part = extent;
    if (screen_id != DISPLAY_ANY_SCREEN) {
      if (region.screen_id != screen_id) continue;
      // Both edges are inclusive here: an extent of 0 to 799 and a region of 640 to 1279 share
      // columns 640 to 799.
      part = TOOLKIT_RECT{std::max(extent.left, region.left), std::max(extent.top, region.top),
                          std::min(extent.right, region.right), std::min(extent.bottom, region.bottom)};
      // Equal edges still hold one column or row, so only a strictly smaller right or bottom means
      // there is no overlap.
      if (part.right < part.left || part.bottom < part.top) continue;
    }
    const GFX_RECT r = Inclusive(part.left, part.top, part.right, part.bottom);
    GfxClipRect(r);
    GfxCopyBits(*work_bitmap_, r, r.left, r.top, GFX_RASTER_REPLACE);
    if (screen_id == DISPLAY_ANY_SCREEN) break;
  }
  // The clip must be widened again while the screen port is current; otherwise later drawing there
  // would stay confined to the last part copied.
  GfxClipRect(screen_port_->port_rect);
  EndDraw(screen_id);
}

// Unlike CopyWorkToScreen, this ignores the regions and sets no clip rectangle, so the clip
// already held by the screen port applies.
void DISPLAY_DEVICE::CopyWorkToScreenDirect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                            const TOOLKIT_RECT* clip) {
  if (work_bitmap_ == nullptr) return;
  TOOLKIT_RECT extent{left, top, right, bottom};
  if (!ClipExtent(&extent, clip)) return;
  PORT_KEEPER keep;
  BeginDraw(DISPLAY_ANY_SCREEN, extent.left, extent.top, extent.right, extent.bottom);
  GfxSetPort(screen_port_);
  GfxRasterMode(GFX_RASTER_REPLACE);
  const GFX_RECT r = Inclusive(extent.left, extent.top, extent.right, extent.bottom);
  GfxCopyBits(*work_bitmap_, r, r.left, r.top, GFX_RASTER_REPLACE);
  EndDraw(DISPLAY_ANY_SCREEN);
}

// Page 0 is also the page attached after a copy, so it needs no switch; DetachAfterCopy makes the
// same test.
void DISPLAY_DEVICE::AttachForCopy(int32_t page) {
  if (page != 0) AttachPage(page);
}

void DISPLAY_DEVICE::DetachAfterCopy(int32_t page) {
  if (page != 0) AttachPage(0);
}

void DISPLAY_DEVICE::CopyPageArea(int32_t page, int32_t source_x, int32_t source_y, int32_t reserved, int32_t left,
                                  int32_t top, int32_t right, int32_t bottom, int32_t mode) {
  (void)reserved;
  GFX_BITMAP* bitmap = PageBitmap(page);
  if (bitmap == nullptr) return;
  PORT_KEEPER keep;
  AttachForCopy(page);
  GfxSetPort(page_port_);
  // The source size follows from the destination: left 10, right 19 and source_x 100 give source
  // columns 100 up to, but not including, 110.
  const GFX_RECT from{source_x, source_y, source_x + (right - left + 1), source_y + (bottom - top + 1)};
  GfxCopyBits(*bitmap, from, left, top, mode);
  DetachAfterCopy(page);
}

void DISPLAY_DEVICE::CopyPageToWork(int32_t page, int32_t source_x, int32_t source_y, int32_t reserved, int32_t left,
                                    int32_t top, int32_t right, int32_t bottom) {
  (void)reserved;
  GFX_BITMAP* bitmap = PageBitmap(page);
  if (bitmap == nullptr || work_port_ == nullptr) return;
  PORT_KEEPER keep;
  AttachForCopy(page);
  GfxSetPort(work_port_);
  const GFX_RECT from{source_x, source_y, source_x + (right - left + 1), source_y + (bottom - top + 1)};
  // The raster operation is the one the work port holds at this moment, so a mode left there by
  // earlier drawing changes the result. CopyPageArea takes its operation as an argument instead.
  GfxCopyBits(*bitmap, from, left, top, work_port_->raster);
  DetachAfterCopy(page);
}

void DISPLAY_DEVICE::CopyWorkToPage(int32_t page, int32_t source_x, int32_t source_y, int32_t reserved, int32_t left,
                                    int32_t top, int32_t right, int32_t bottom) {
  (void)reserved;
  // The page's bitmap is only tested for presence here; the pixels go through the page port.
  if (PageBitmap(page) == nullptr || work_bitmap_ == nullptr) return;
  PORT_KEEPER keep;
  AttachForCopy(page);
  GfxSetPort(page_port_);
  const GFX_RECT from{source_x, source_y, source_x + (right - left + 1), source_y + (bottom - top + 1)};
  GfxCopyBits(*work_bitmap_, from, left, top, page_port_->raster);
  DetachAfterCopy(page);
}

void DISPLAY_DEVICE::CopyPageToWorkMasked(int32_t page, int32_t source_x, int32_t source_y, int32_t reserved,
                                          int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t mask_x,
                                          int32_t mask_y) {
  (void)reserved;
  GFX_BITMAP* bitmap = PageBitmap(page);
  if (bitmap == nullptr || work_port_ == nullptr) return;
  PORT_KEEPER keep;
  GfxSetPort(work_port_);
  const int32_t w = right - left + 1, h = bottom - top + 1;
  // The mask must go first: where it is 0 the work pixel is cleared, where it is 255 the pixel
  // survives. The OR then adds the picture, which should be 0 wherever the mask is 255. For
  // example, 0x37 with mask 255 and picture 0 stays 0x37; with mask 0 and picture 0x12 it becomes
  // 0x12.
  GfxCopyBits(*bitmap, GFX_RECT{mask_x, mask_y, mask_x + w, mask_y + h}, left, top, GFX_RASTER_AND);
  GfxCopyBits(*bitmap, GFX_RECT{source_x, source_y, source_x + w, source_y + h}, left, top, GFX_RASTER_OR);
  GfxRasterMode(GFX_RASTER_REPLACE);
}

void DISPLAY_DEVICE::ComposePageToWork(int32_t page, int32_t source_x, int32_t source_y, int32_t reserved, int32_t left,
                                       int32_t top, int32_t right, int32_t bottom, int32_t mask_a_x, int32_t mask_a_y,
                                       int32_t mask_b_x, int32_t mask_b_y, int32_t scratch_x, int32_t scratch_y) {
  (void)reserved;
  GFX_BITMAP* bitmap = PageBitmap(page);
  if (bitmap == nullptr || work_port_ == nullptr) return;
  PORT_KEEPER keep;
  const int32_t w = right - left + 1, h = bottom - top + 1;
  const auto at = [&](int32_t x, int32_t y) { return GFX_RECT{x, y, x + w, y + h}; };
  AttachPage(page);
  GfxSetPort(page_port_);
  // The scratch area lies on the same page and is overwritten. This first copy uses the page
  // port's own raster mode, so replace must be in force there for the scratch to hold plain mask
  // A.
  GfxCopyBits(*bitmap, at(mask_a_x, mask_a_y), scratch_x, scratch_y, page_port_->raster);
  // The scratch becomes B OR NOT A. With A at 255 and B at 0 it is 0, which opens the pixel; with
  // B at 255 it is 255, which protects it.
  GfxCopyBits(*bitmap, at(mask_b_x, mask_b_y), scratch_x, scratch_y, GFX_RASTER_OR_NOT_DST);
  GfxSetPort(work_port_);
  GfxCopyBits(*bitmap, at(scratch_x, scratch_y), left, top, GFX_RASTER_AND);
  GfxSetPort(page_port_);
  // Turns the combined mask into the cut-out picture, source AND NOT mask, so it must follow the
  // AND onto the work bitmap, which still needed the mask. Opened pixels keep the source and
  // protected ones become 0, ready for the final OR.
  GfxCopyBits(*bitmap, at(source_x, source_y), scratch_x, scratch_y, GFX_RASTER_AND_NOT_DST);
  GfxRasterMode(GFX_RASTER_REPLACE);
  GfxSetPort(work_port_);
  GfxCopyBits(*bitmap, at(scratch_x, scratch_y), left, top, GFX_RASTER_OR);
  GfxRasterMode(GFX_RASTER_REPLACE);
  AttachPage(0);
}
