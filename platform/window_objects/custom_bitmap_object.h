// A picture hot spot: shows a rectangle of a picture page, optionally framed, and posts its
// command when pressed.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_window_object.h"

// Class id of the picture object.
constexpr int32_t CUSTOM_BITMAP_CLASS_ID = 3014;
// Palette ids of the dark frame (style 0) and the light frame (other styles).
constexpr int32_t CUSTOM_BITMAP_FRAME_DARK = 0x0834;
constexpr int32_t CUSTOM_BITMAP_FRAME_LIGHT = 0x0835;

class CUSTOM_BITMAP_WINDOW_OBJECT : public TOOLKIT_WINDOW_OBJECT {
 public:
  // An object of (width, height) at (left, top) showing page `page` from (source_x, source_y).
  CUSTOM_BITMAP_WINDOW_OBJECT(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                              int32_t page, int32_t source_x, int32_t source_y, int32_t command, int32_t frame_style);

  // A press posts the command after the toolkit's handling; redisplays draw the picture.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // Copies the page rectangle through the work bitmap to the screen, framed with a border.
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;

  int32_t page;         // the picture page shown
  int32_t source_x;     // left of the shown rectangle in the page
  int32_t source_y;     // top of the shown rectangle in the page
  int32_t command;      // the command posted for a press
  int32_t frame_style;  // 0: dark frame, else light frame
};

// The toolkit palette entry of a frame palette id (0x0834 dark, 0x0835 light).
const TOOLKIT_PALETTE* CustomBitmapFramePalette(int32_t palette_id);
