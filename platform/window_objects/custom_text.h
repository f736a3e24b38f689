// The program's multi-line text: the toolkit text that reopens at a saved view and cursor
// position, so a notebook page or a help text is shown where the user left it.
#pragma once

#include <cstdint>

#include "kits/toolkit/lists/toolkit_text.h"

class CUSTOM_TEXT : public TOOLKIT_TEXT {
 public:
  // A text field opening at top_offset (-1: no saved view) with the cursor at cursor_offset.
  CUSTOM_TEXT(int32_t left, int32_t top, int32_t width, int32_t height, const char* text, int32_t max_length,
              int32_t text_flags, int32_t object_flags, TOOLKIT_USER_FUNCTION user_function, int32_t top_offset,
              int32_t cursor_offset);

  // Restores the saved view once, then the toolkit text.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // The offset of the first shown character and of the cursor.
  void GetViewPosition(int32_t* top_offset, int32_t* cursor_offset) const;
  // Replaces the text (maximum length unchanged) and lays it out at the given offsets.
  void SetTextAt(const char* text, int32_t top_offset, int32_t cursor_offset);

  int32_t saved_top;        // the top-of-view offset to restore
  int32_t saved_cursor;     // the cursor offset to restore
  int32_t restore_pending;  // 1 until the saved view has been restored
};
