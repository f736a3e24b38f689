// The program's push button: the toolkit button given an exact height in pixels, so dialog
// buttons keep the size their builders ask for whatever the cell height is.
#pragma once

#include <cstdint>

#include "kits/toolkit/controls/toolkit_button.h"

class CUSTOM_BUTTON : public TOOLKIT_BUTTON {
 public:
  // A button of (width, height) at (left, top); value is the command it stands for.
  CUSTOM_BUTTON(int32_t left, int32_t top, int32_t width, int32_t height, const char* text, int32_t button_flags,
                int32_t object_flags, TOOLKIT_USER_FUNCTION user_function, int32_t value, const char* bitmap_name);

  // The toolkit button, then the exact height after initialising or creating in graphics mode.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // Keeps the exact height when the parent lays the button out again.
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;

  // The height in pixels the button keeps.
  int32_t PixelHeight() const { return height_; }

 private:
  // Makes the bottom of the true and relative regions top + height - 1.
  void ApplyHeight();

  int32_t height_;
};
