// The program's multi-line text, reopening once at its saved view and cursor.
#include "platform/window_objects/custom_text.h"

#include <cstring>

// Any top_offset from 0 up arms the restore, so a view saved at the very start of the text counts
// as saved, while -1 leaves the flag at 0.
CUSTOM_TEXT::CUSTOM_TEXT(int32_t left, int32_t top, int32_t width, int32_t height, const char* text, int32_t max_length,
                         int32_t text_flags, int32_t object_flags, TOOLKIT_USER_FUNCTION user_function,
                         int32_t top_offset, int32_t cursor_offset)
    : TOOLKIT_TEXT(left, top, width, height, text, max_length, text_flags, object_flags, user_function),
      saved_top(top_offset),
      saved_cursor(cursor_offset),
      restore_pending(top_offset >= 0 ? 1 : 0) {}

int32_t CUSTOM_TEXT::HandleEvent(TOOLKIT_EVENT& event) {
  const int32_t logical = MapEvent(event);
  if (restore_pending != 0 && (logical == EVT_REDISPLAY_CURRENT || logical == EVT_NON_CURRENT)) {
    // Cleared before the relayout, so an event that came back here during it could not restore a
    // second time.
    restore_pending = 0;
    RequestView(saved_top, saved_cursor);
    Relayout(logical == EVT_REDISPLAY_CURRENT);
  }
  return TOOLKIT_TEXT::HandleEvent(event);
}

// Either pointer may be null when the caller wants only the other offset.
void CUSTOM_TEXT::GetViewPosition(int32_t* top_offset, int32_t* cursor_offset) const {
  if (top_offset != nullptr) *top_offset = TopOffset();
  if (cursor_offset != nullptr) *cursor_offset = CursorOffset();
}

void CUSTOM_TEXT::SetTextAt(const char* text, int32_t top_offset, int32_t cursor_offset) {
  if (text == nullptr) text = "";
  RequestView(top_offset, cursor_offset);
  // The size counts the terminating zero: "abc" is passed as 4, and a null text, replaced by ""
  // above, as 1.
  ToolkitTextSet(this, text, static_cast<int32_t>(std::strlen(text)) + 1);
}
