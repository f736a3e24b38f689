// The program's push button with its exact pixel height.
#include "platform/window_objects/custom_button.h"

#include "platform/display_device.h"

namespace {

// Heights are exact only on a graphics display; text mode keeps the toolkit's cells.
bool GraphicsMode() { return g_toolkit.display != nullptr && g_toolkit.display->is_text == 0; }

}  // namespace

CUSTOM_BUTTON::CUSTOM_BUTTON(int32_t left, int32_t top, int32_t width, int32_t height, const char* text,
                             int32_t button_flags, int32_t object_flags, TOOLKIT_USER_FUNCTION user_function,
                             int32_t value, const char* bitmap_name)
    : TOOLKIT_BUTTON(left, top, width, text, button_flags, object_flags, user_function, value, bitmap_name),
      height_(height) {}

void CUSTOM_BUTTON::ApplyHeight() {
  true_region.bottom = true_region.top + height_ - 1;
  relative_region.bottom = relative_region.top + height_ - 1;
}

int32_t CUSTOM_BUTTON::HandleEvent(TOOLKIT_EVENT& event) {
  const int32_t answer = TOOLKIT_BUTTON::HandleEvent(event);
  if ((event.type == EVT_INITIALISE || event.type == EVT_CREATE) && GraphicsMode()) ApplyHeight();
  return answer;
}

void CUSTOM_BUTTON::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  TOOLKIT_BUTTON::Layout(parent_client, parent_screen_id);
  // The toolkit window lays its children out without sending them EVT_CREATE.
  if (GraphicsMode()) ApplyHeight();
}
