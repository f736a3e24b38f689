// Prompts: a line of text in the dialog's colours, as wide as its text unless given a width.
#include "kits/toolkit/controls/toolkit_prompt.h"

#include "kits/toolkit/controls/toolkit_palette_map.h"
#include "kits/toolkit/toolkit_display.h"
#include "kits/toolkit/toolkit_look.h"

// The width of 1 is a placeholder that Layout replaces with the text's width. The height is a cell
// in pixels, or 1 when the object is not in pixel units.
TOOLKIT_PROMPT::TOOLKIT_PROMPT(int32_t left, int32_t top, const char* text, int32_t object_flags)
    : TOOLKIT_WINDOW_OBJECT(left, top, 1, (object_flags & WOF_PIXEL_UNITS) != 0 ? LookCellHeight() : 1,
                            object_flags | WOF_NON_SELECTABLE, 0),
      text_(text != nullptr ? text : ""),
      fit_text_(true) {
  class_id = search_class_id = WID_PROMPT;
}

TOOLKIT_PROMPT::TOOLKIT_PROMPT(int32_t left, int32_t top, int32_t width, const char* text, int32_t object_flags)
    : TOOLKIT_WINDOW_OBJECT(left, top, width, (object_flags & WOF_PIXEL_UNITS) != 0 ? LookCellHeight() : 1,
                            object_flags | WOF_NON_SELECTABLE, 0),
      text_(text != nullptr ? text : ""),
      fit_text_(false) {
  class_id = search_class_id = WID_PROMPT;
}

void TOOLKIT_PROMPT::SetText(const char* text) {
  // Clear the old text's room first: a shorter text would leave its tail behind.
  if (true_region.right >= true_region.left) {
    // The fill has to use the old region and come before the width changes, or the end of a longer
    // text would stay on screen.
    const TOOLKIT_PALETTE* palette = ToolkitMapPalette(this, ToolkitDrawState(this));
    LookFill(screen_id, true_region, PalettePaper(palette), nullptr);
  }
  text_ = text != nullptr ? text : "";
  // A prompt with an empty region keeps it; Layout fits the width when the prompt is placed.
  if (fit_text_ && true_region.right >= true_region.left) {
    true_region.right = true_region.left + LookTextWidth(text_.c_str(), true) + 3;
  }
  Draw();
}

void TOOLKIT_PROMPT::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  TOOLKIT_WINDOW_OBJECT::Layout(parent_client, parent_screen_id);
  // Two pixels are left free on each side: a text 50 wide at left 10 gives a right edge of 63,
  // with the text on 12 to 61.
  if (fit_text_) true_region.right = true_region.left + LookTextWidth(text_.c_str(), true) + 3;
}

void TOOLKIT_PROMPT::Draw() {
  const TOOLKIT_RECT& r = true_region;
  if (g_toolkit.display == nullptr || r.right < r.left || r.bottom < r.top) return;
  const TOOLKIT_RECT* clip = clip_region.right >= clip_region.left ? &clip_region : nullptr;
  const TOOLKIT_PALETTE* palette = ToolkitMapPalette(this, ToolkitDrawState(this));
  LookFill(screen_id, r, PalettePaper(palette), clip);
  const int32_t width = LookTextWidth(text_.c_str(), true);
  int32_t x = r.left + 2;
  // For a region from 0 to 99 and a text 40 wide, centred text starts at 30 and right-aligned text
  // at 58, ending at 97. If both flags are set, the right alignment wins because it is tested
  // last.
  if ((object_flags & WOF_CENTRE_TEXT) != 0) x = r.left + (r.right - r.left + 1 - width) / 2;
  if ((object_flags & WOF_RIGHT_TEXT) != 0) x = r.right - 1 - width;
  const int32_t y = r.top + (r.bottom - r.top + 1 - LookLineHeight()) / 2;
  // Without a clip region the prompt's own rectangle limits the text, since it may be wider than a
  // given width.
  LookText(screen_id, x, y, text_.c_str(), PaletteInk(palette), PalettePaper(palette), clip != nullptr ? clip : &r,
           true);
}

int32_t TOOLKIT_PROMPT::HandleEvent(TOOLKIT_EVENT& event) {
  if (IsRedisplayEvent(event.type)) {
    Draw();
    return event.type;
  }
  return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
}
