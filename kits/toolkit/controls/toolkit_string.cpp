// String fields: the one-line editor with its caret and the item line of lists and combo
// boxes.
#include "kits/toolkit/controls/toolkit_string.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "kits/toolkit/controls/toolkit_palette_map.h"
#include "kits/toolkit/toolkit_display.h"
#include "kits/toolkit/toolkit_look.h"

namespace {

constexpr int32_t kBackspace = 0x08;
// Compared with the high byte of the raw key code, while kBackspace is compared with the low byte.
constexpr int32_t kDeleteScan = 0x53;
// Space between the area's edge and the text.
constexpr int32_t kPad = 2;

// A field in pixel units is one cell high when it has a frame; without one it is a line of
// text, one line high, so lines placed a text line apart do not cover each other.
int32_t FieldHeight(int32_t object_flags) {
  if ((object_flags & WOF_PIXEL_UNITS) == 0) return 1;
  return (object_flags & WOF_BORDER) != 0 ? LookCellHeight() : LookLineHeight();
}

}  // namespace

TOOLKIT_STRING::TOOLKIT_STRING(int32_t left, int32_t top, int32_t width, const char* text, int32_t max_length,
                               int32_t string_flags, int32_t object_flags, TOOLKIT_USER_FUNCTION user_function)
    : TOOLKIT_WINDOW_OBJECT(left, top, width, FieldHeight(object_flags), object_flags, 0),
      string_flags(string_flags),
      max_length_(max_length) {
  class_id = search_class_id = WID_STRING;
  this->user_function = user_function;
  // A negative limit means the length of the starting text: "Anna" allows 4 characters, and a null
  // text allows none. This must be settled before the text is cut to the limit.
  if (max_length_ < 0) max_length_ = text != nullptr ? static_cast<int32_t>(std::strlen(text)) : 0;
  text_ = text != nullptr ? text : "";
  if (static_cast<int32_t>(text_.size()) > max_length_) text_.resize(static_cast<size_t>(max_length_));
  cursor_ = static_cast<int32_t>(text_.size());
}

// Text set by the program replaces any edit in progress: edited_ is cleared, so the text is not
// committed later as if it had been typed. The caret goes to the end, and text beyond the limit is
// cut off.
void TOOLKIT_STRING::DataSet(const char* text) {
  text_ = text != nullptr ? text : "";
  if (static_cast<int32_t>(text_.size()) > max_length_) text_.resize(static_cast<size_t>(max_length_));
  cursor_ = static_cast<int32_t>(text_.size());
  first_shown_ = 0;
  edited_ = false;
  Draw();
}

bool TOOLKIT_STRING::Editable() const {
  return (object_flags & (WOF_VIEW_ONLY | WOF_NON_SELECTABLE | WOF_LIST_ITEM)) == 0;
}

// Works on the low byte of the raw code as the character and the high byte as the scan code. A key
// that can do nothing, such as Backspace at the start, beeps but still counts as handled; a key
// the editor does not know answers EVT_UNHANDLED without a redraw.
int32_t TOOLKIT_STRING::EditKey(TOOLKIT_EVENT& event) {
  const int32_t length = static_cast<int32_t>(text_.size());
  const int32_t character = event.raw_code & 0xFF;
  const int32_t scan = (event.raw_code >> 8) & 0xFF;
  switch (event.raw_code) {
    case KEY_LEFT: cursor_ = std::max(0, cursor_ - 1); break;
    case KEY_RIGHT: cursor_ = std::min(length, cursor_ + 1); break;
    case KEY_HOME: cursor_ = 0; break;
    case KEY_END: cursor_ = length; break;
    default:
      if (character == kBackspace) {
        if (cursor_ == 0) {
          ToolkitBeep();
          break;
        }
        text_.erase(static_cast<size_t>(cursor_ - 1), 1);
        --cursor_;
        Changed();
      } else if (scan == kDeleteScan && (character == 0 || character == 0xE0)) {
        // This branch must stand before the insertion below, because a low byte of 0xE0 would
        // otherwise pass there as a printable character. The same scan code with another low byte
        // goes on to be treated as typed text.
        if (cursor_ >= length) {
          ToolkitBeep();
          break;
        }
        text_.erase(static_cast<size_t>(cursor_), 1);
        Changed();
      } else if (character >= 0x20 && character != 0x7F && (event.key.shift & KEY_SHIFT_ALT) == 0) {
        // The limit counts the characters already in the field, wherever the caret stands; typing
        // inserts and does not overwrite.
        if (length >= max_length_) {
          ToolkitBeep();
          break;
        }
        char c = static_cast<char>(character);
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which characters above 0x7F have where char is signed.
        if ((string_flags & STF_UPPER_CASE) != 0) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        text_.insert(static_cast<size_t>(cursor_), 1, c);
        ++cursor_;
        Changed();
      } else {
        return EVT_UNHANDLED;
      }
      break;
  }
  Draw();
  return event.type;
}

int32_t TOOLKIT_STRING::HandleEvent(TOOLKIT_EVENT& event) {
  switch (event.type) {
    case EVT_REDISPLAY:
    case EVT_REDISPLAY_OBJECT:
    case EVT_REDISPLAY_REGION:
    case EVT_REDISPLAY_CURRENT:
      // The focus can move on without a word to the field: an edit it left behind is taken
      // (or refused) when the field is next drawn.
      if (edited_ && !ToolkitHasFocus(this)) Commit();
      if ((status & WOS_REDRAW) != 0) {
        DrawItem(event, event.type);
      } else {
        Draw();
      }
      return event.type;
    case EVT_NON_CURRENT:
      // A pending edit is committed before the redraw, so the field is drawn with the text that
      // Commit leaves.
      if (edited_) Commit();
      Draw();
      return event.type;
    case DEV_KEYBOARD: {
      if (!Editable()) return EVT_UNHANDLED;
      if ((event.raw_code & 0xFF) == 13) {
        // Enter commits even when nothing was edited. A non-zero answer means the entry was
        // refused: the user function is not called, but the key is still used up.
        if (Commit() != 0) return event.type;
        if (user_function != nullptr) user_function(this, event, EVT_SELECT);
        return event.type;
      }
      return EditKey(event);
    }
    case DEV_MOUSE: {
      if (!Editable()) return EVT_UNHANDLED;
      if (MapEvent(event) == EVT_BEGIN_SELECT) {
        // The caret goes before the first character whose middle lies right of the click.
        const TOOLKIT_RECT area = TextArea();
        const std::string shown = Shown();
        int32_t x = area.left + kPad;
        int32_t position = first_shown_;
        // With a first glyph 8 wide starting at 12, its middle is 16: a click at 15 puts the caret
        // before it, a click at 16 goes on to the next glyph. A click beyond the last glyph puts
        // the caret at the end. Widths come from the shown text, so a password is measured by its
        // stars.
        while (position < static_cast<int32_t>(shown.size())) {
          const char glyph[2] = {shown[static_cast<size_t>(position)], '\0'};
          const int32_t w = LookTextWidth(glyph, false);
          if (event.point.x < x + w / 2) break;
          x += w;
          ++position;
        }
        cursor_ = position;
        Draw();
      }
      return event.type;
    }
    default: return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
  }
}

bool TOOLKIT_STRING::DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) {
  (void)event;
  (void)ccode;
  Draw();
  return true;
}

std::string TOOLKIT_STRING::Shown() const {
  // One star for each character keeps the length equal to text_, so cursor_ and first_shown_ index
  // both strings alike.
  if ((string_flags & STF_PASSWORD) != 0) return std::string(text_.size(), '*');
  return text_;
}

TOOLKIT_RECT TOOLKIT_STRING::TextArea() const {
  // List items and fields without a border use their whole region. Otherwise both style words must
  // ask for the sunken look; if not, the area is the region less a one-pixel frame.
  if ((object_flags & WOF_LIST_ITEM) != 0 || (object_flags & WOF_BORDER) == 0) return true_region;
  const bool sunken = (style_word_1 & 1) != 0 && (style_word_2 & 2) != 0;
  return sunken ? LookSunkenInside(true_region) : LookInset(true_region, 1);
}

void TOOLKIT_STRING::KeepCaretInView(const TOOLKIT_RECT& area) {
  const std::string shown = Shown();
  // A caret moved left of the first shown character pulls the view back to itself; the loop below
  // handles a caret too far to the right.
  first_shown_ = std::clamp(first_shown_, 0, cursor_);
  const int32_t room = area.right - area.left + 1 - 2 * kPad;
  // Drops characters from the left until the text before the caret fits. With glyphs 10 wide, a
  // room of 50 and the caret at 8, the view moves from 0 to 3, leaving 5 glyphs.
  while (first_shown_ < cursor_ &&
         LookTextWidth(
             shown.substr(static_cast<size_t>(first_shown_), static_cast<size_t>(cursor_ - first_shown_)).c_str(),
             false) > room) {
    ++first_shown_;
  }
}

void TOOLKIT_STRING::Draw() {
  const TOOLKIT_RECT& r = true_region;
  if (g_toolkit.display == nullptr || r.right < r.left || r.bottom < r.top) return;
  const TOOLKIT_RECT* clip = clip_region.right >= clip_region.left ? &clip_region : nullptr;
  const bool item = (object_flags & WOF_LIST_ITEM) != 0;
  const bool focus = ToolkitHasFocus(this);
  uint32_t state = ToolkitDrawState(this);
  // An item in its list shows as chosen when current or selected there.
  if (item && ((status & (WOS_CURRENT | WOS_SELECTED)) != 0 || ToolkitIsCurrent(this))) state |= PM_SELECTED;
  const TOOLKIT_PALETTE* palette = ToolkitMapPalette(this, state);
  // Red for a marked field goes before everything; blue for an emphasised one gives way to the
  // palette's ink when the line is selected, so that it keeps the selection's colours.
  int32_t ink = Marked() ? LOOK_RED : PaletteInk(palette);
  if (!Marked() && Emphasised() && (state & PM_SELECTED) == 0) ink = LOOK_BLUE;
  int32_t paper = PalettePaper(palette);
  if (!item && (object_flags & WOF_BORDER) == 0 && !Editable()) paper = LOOK_GREY;

  const TOOLKIT_RECT area = TextArea();
  // The frame style is read back from TextArea: an area starting one pixel inside the region
  // belongs to the plain black frame, any other start to the sunken one.
  if (item || (object_flags & WOF_BORDER) == 0) {
    LookFill(screen_id, r, paper, clip);
  } else if (area.left != r.left + 1) {
    LookSunken(screen_id, r, paper, clip);
  } else {
    LookFill(screen_id, area, paper, clip);
    LookFrame(screen_id, r, LOOK_BLACK, clip);
  }

  // A field without the focus shows its text from the beginning, whatever part was in view during
  // the edit.
  if (Editable() && focus) {
    KeepCaretInView(area);
  } else {
    first_shown_ = 0;
  }
  const std::string shown = Shown().substr(static_cast<size_t>(first_shown_));
  const int32_t width = LookTextWidth(shown.c_str(), false);
  const int32_t room = area.right - area.left + 1;
  int32_t x = area.left + kPad;
  // Justification applies only when the text fits with its padding; a longer text starts at the
  // left edge so that scrolling can follow the caret. In an area from 0 to 99, a text 40 wide is
  // centred at 30 or right-aligned at 58.
  if (width + 2 * kPad <= room) {
    if ((object_flags & WOF_CENTRE_TEXT) != 0) x = area.left + (room - width) / 2;
    if ((object_flags & WOF_RIGHT_TEXT) != 0) x = area.right - kPad - width + 1;
  }
  const int32_t line = LookLineHeight();
  const int32_t y = area.top + (area.bottom - area.top + 1 - line) / 2;
  TOOLKIT_RECT text_clip = area;
  if (clip != nullptr) {
    // The text is limited to the overlap of the field's own area and the clip region, so it cannot
    // run over the frame.
    text_clip = TOOLKIT_RECT{std::max(area.left, clip->left), std::max(area.top, clip->top),
                             std::min(area.right, clip->right), std::min(area.bottom, clip->bottom)};
  }
  LookText(screen_id, x, y, shown.c_str(), ink, paper, &text_clip, false);
  if (Editable() && focus) {
    // The difference is not negative, since KeepCaretInView has run under this same condition and
    // keeps first_shown_ at or before cursor_.
    const std::string before = shown.substr(0, static_cast<size_t>(cursor_ - first_shown_));
    const int32_t caret = x + LookTextWidth(before.c_str(), false);
    g_toolkit.display->DrawLine(screen_id, caret, y, caret, y + line - 1, LookPalette(ink, ink), 1, 0, &text_clip);
  }
}
