// The picture hot spot: a page rectangle copied through the work bitmap, with its frame.
#include "platform/window_objects/custom_bitmap_object.h"

#include "platform/display_device.h"

const TOOLKIT_PALETTE* CustomBitmapFramePalette(int32_t palette_id) {
  // A dark frame sits on light pictures, a light one on dark pictures.
  if (palette_id == CUSTOM_BITMAP_FRAME_DARK) return LookPalette(LOOK_BLACK, LOOK_BLACK);
  return LookPalette(LOOK_WHITE, LOOK_WHITE);
}

CUSTOM_BITMAP_WINDOW_OBJECT::CUSTOM_BITMAP_WINDOW_OBJECT(int32_t left, int32_t top, int32_t width, int32_t height,
                                                         int32_t object_flags, int32_t page, int32_t source_x,
                                                         int32_t source_y, int32_t command, int32_t frame_style)
    : TOOLKIT_WINDOW_OBJECT(left, top, width, height, object_flags, WOAF_NO_FOCUS),
      page(page),
      source_x(source_x),
      source_y(source_y),
      command(command),
      frame_style(frame_style) {
  class_id = CUSTOM_BITMAP_CLASS_ID;
  SetName("CUSTOM_BITMAP_WINDOW_OBJECT");
  // Owner-drawn; this toolkit paints an object on redisplay only while its redraw bit is set.
  status |= WOS_OWNER_DRAW | WOS_REDRAW;
}

int32_t CUSTOM_BITMAP_WINDOW_OBJECT::HandleEvent(TOOLKIT_EVENT& event) {
  const int32_t logical = MapEvent(event);
  if (logical == EVT_BEGIN_SELECT) {
    TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
    ToolkitPost(command);
    return logical;
  }
  return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
}

bool CUSTOM_BITMAP_WINDOW_OBJECT::DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) {
  (void)event;
  (void)ccode;
  DISPLAY_DEVICE* display = g_program.display;
  TOOLKIT_RECT r = true_region;
  if (display == nullptr || display->WorkBitmap() == nullptr || r.right < r.left || r.bottom < r.top) return false;
  display->ClipWorkBitmap(r.left, r.top, r.right, r.bottom);
  display->CopyPageToWork(page, source_x, source_y, 0, r.left, r.top, r.right, r.bottom);
  const TOOLKIT_RECT* clip = clip_region.right >= clip_region.left ? &clip_region : nullptr;
  if ((object_flags & WOF_BORDER) != 0) {
    const int32_t id = frame_style != 0 ? CUSTOM_BITMAP_FRAME_LIGHT : CUSTOM_BITMAP_FRAME_DARK;
    // The display's frames keep their right and bottom edges a pixel inside the rectangle.
    display->DrawRectangle(screen_id, r.left, r.top, r.right + 1, r.bottom + 1, CustomBitmapFramePalette(id), 1, 0, 0,
                           clip);
    r = TOOLKIT_RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
  if (r.right >= r.left && r.bottom >= r.top)
    display->CopyWorkToScreen(screen_id, r.left, r.top, r.right, r.bottom, clip);
  return true;
}
