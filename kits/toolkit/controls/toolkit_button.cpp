// Buttons: the raised face with a hot-key text or a bitmap, the check-box and radio marks,
// the mouse and keyboard presses, and hot keys looked up through a window.
#include "kits/toolkit/controls/toolkit_button.h"

#include <cctype>

#include "kits/toolkit/controls/toolkit_group.h"
#include "kits/toolkit/controls/toolkit_palette_map.h"
#include "kits/toolkit/toolkit_display.h"
#include "kits/toolkit/toolkit_look.h"
#include "kits/toolkit/toolkit_popup.h"
#include "kits/toolkit/toolkit_storage.h"
#include "kits/toolkit/toolkit_window.h"

namespace {

// Side of the check box and diameter of the radio mark, and the gap before the text.
constexpr int32_t kMarkSize = 12;
constexpr int32_t kMarkGap = 6;

// The tick's points are fixed offsets that suit the 12-pixel box. With box.left 2 and box.top 4
// the first stroke runs (5,9) to (7,11) to (11,7), and the second repeats it one pixel lower.
void DrawCheckMark(int32_t sid, const TOOLKIT_RECT& box, bool ticked, const TOOLKIT_RECT* clip) {
  LookSunken(sid, box, LOOK_WHITE, clip);
  if (!ticked) return;
  const TOOLKIT_PALETTE* ink = LookPalette(LOOK_BLACK, LOOK_BLACK);
  const int32_t x = box.left + 3, y = box.top + 5;
  // A tick two pixels thick: down to the bottom third, then up to the top right.
  for (int32_t t = 0; t < 2; ++t) {
    g_toolkit.display->DrawLine(sid, x, y + t, x + 2, y + 2 + t, ink, 1, 0, clip);
    g_toolkit.display->DrawLine(sid, x + 2, y + 2 + t, x + 6, y - 2 + t, ink, 1, 0, clip);
  }
}

void DrawRadioMark(int32_t sid, const TOOLKIT_RECT& box, bool chosen, const TOOLKIT_RECT* clip) {
  // Rectangle edges are inclusive, so a 12-pixel box gives r = 11 / 2 = 5, and the chosen dot
  // below gets radius 5 / 3 + 1 = 2.
  const int32_t r = (box.right - box.left) / 2;
  const int32_t cx = box.left + r, cy = box.top + r;
  // Dark upper-left arc and light lower-right arc around a white well.
  g_toolkit.display->DrawEllipse(sid, cx, cy, 0, 360, r, r, LookPalette(LOOK_WHITE, LOOK_WHITE), 1, 0, clip);
  // The arcs come after the white ellipse, which would otherwise paint over them. They meet at 225
  // degrees and again at 45 (405 - 360), closing the ring.
  g_toolkit.display->DrawEllipse(sid, cx, cy, 45, 225, r, r, LookPalette(LOOK_DARK_GREY, LOOK_DARK_GREY), 0, 0, clip);
  g_toolkit.display->DrawEllipse(sid, cx, cy, 225, 405, r, r, LookPalette(LOOK_GREY, LOOK_GREY), 0, 0, clip);
  if (chosen) {
    g_toolkit.display->DrawEllipse(sid, cx, cy, 0, 360, r / 3 + 1, r / 3 + 1, LookPalette(LOOK_BLACK, LOOK_BLACK), 1, 0,
                                   clip);
  }
}

}  // namespace

// The height is one cell: the number 1 in cell units, or LookCellHeight() when WOF_PIXEL_UNITS
// says the sizes are pixels. A null bitmap name becomes an empty string, which LoadBitmap treats
// as no image.
TOOLKIT_BUTTON::TOOLKIT_BUTTON(int32_t left, int32_t top, int32_t width, const char* text, int32_t button_flags,
                               int32_t object_flags, TOOLKIT_USER_FUNCTION user_function, int32_t value,
                               const char* bitmap_name)
    : TOOLKIT_WINDOW_OBJECT(left, top, width, (object_flags & WOF_PIXEL_UNITS) != 0 ? LookCellHeight() : 1,
                            object_flags, 0),
      button_flags(button_flags),
      bitmap_name_(bitmap_name != nullptr ? bitmap_name : "") {
  class_id = search_class_id = WID_BUTTON;
  this->user_function = user_function;
  this->value = value;
  SetText(text);
}

// The text is copied, so the caller keeps its own buffer, and null counts as empty. The hot key is
// worked out again each time, and nothing is drawn while true_region is still empty (right less
// than left).
void TOOLKIT_BUTTON::SetText(const char* text) {
  text_ = text != nullptr ? text : "";
  hot_key_ = HotKeyOf(text_.c_str());
  if (true_region.right >= true_region.left) Draw();
}

// The dynamic_cast gives null for a button whose parent is no group. Selected and SetSelected cast
// the parent statically and rely on this test having passed.
bool TOOLKIT_BUTTON::InExclusiveGroup() const {
  const auto* group = dynamic_cast<const TOOLKIT_GROUP*>(parent);
  return (button_flags & BTF_RADIO_BUTTON) != 0 && group != nullptr && (group->group_flags & GPF_EXCLUSIVE) != 0;
}

// Inside an exclusive group WOS_SELECTED is not consulted, as it may be stale after another member
// became current. Draw copies this result back into the bit.
bool TOOLKIT_BUTTON::Selected() const {
  if (InExclusiveGroup()) return static_cast<const UIW_WINDOW*>(parent)->Current() == this;
  return (status & WOS_SELECTED) != 0;
}

void TOOLKIT_BUTTON::SetSelected(bool selected) {
  // The group's current member has to move before the Draw at the end, because Draw asks Selected
  // and rewrites WOS_SELECTED from the answer. Clearing a button that is not the current member
  // leaves the group's choice alone.
  if (InExclusiveGroup()) {
    auto* group = static_cast<TOOLKIT_GROUP*>(parent);
    if (selected) {
      group->SetCurrent(this);
      group->ExcludeOthers(this);
    } else if (group->Current() == this) {
      group->SetCurrent(nullptr);
    }
  }
  if (selected) {
    status |= WOS_SELECTED;
  } else {
    status &= ~WOS_SELECTED;
  }
  if (true_region.right >= true_region.left) Draw();
}

// The mark changes first, so the user function already sees the new state through Selected. A
// check box with BTF_NO_TOGGLE keeps its mark but still posts its value and calls the function.
void TOOLKIT_BUTTON::Press(TOOLKIT_EVENT& event) {
  if ((button_flags & BTF_CHECK_BOX) != 0 && (button_flags & BTF_NO_TOGGLE) == 0) SetSelected(!Selected());
  if ((button_flags & BTF_RADIO_BUTTON) != 0) SetSelected(true);
  if ((button_flags & BTF_SEND_MESSAGE) != 0) ToolkitPost(value);
  if (user_function != nullptr) user_function(this, event, EVT_SELECT);
}

int32_t TOOLKIT_BUTTON::HandleEvent(TOOLKIT_EVENT& event) {
  switch (event.type) {
    case EVT_REDISPLAY:
    case EVT_REDISPLAY_OBJECT:
    case EVT_REDISPLAY_REGION:
    case EVT_REDISPLAY_CURRENT:
      if ((status & WOS_REDRAW) != 0) {
        // DrawItem is virtual, so a derived class with WOS_REDRAW set can paint itself here; other
        // buttons go straight to Draw.
        DrawItem(event, event.type);
      } else {
        Draw();
      }
      return event.type;
    case EVT_NON_CURRENT:
    // Losing the focus or being removed drops a press in progress, so a later button release finds
    // tracking_ false and presses nothing.
    case EVT_SUBTRACT: pressed_ = tracking_ = false; return event.type;
    case DEV_MOUSE: {
      const int32_t logical = MapEvent(event);
      const bool inside = RectContains(true_region, event.point.x, event.point.y);
      if (logical == EVT_BEGIN_SELECT) {
        tracking_ = pressed_ = inside;
        Draw();
      } else if (logical == EVT_MOUSE_MOVE && tracking_ && pressed_ != inside) {
        pressed_ = inside;
        Draw();
      } else if (logical == EVT_END_SELECT && tracking_) {
        // Only a press that began on the button and is released over it counts. Dragging off
        // raises the face but keeps tracking_, so dragging back in lowers it again.
        const bool press = pressed_ && inside;
        // The press state is cleared and the raised face drawn before Press, so the user function
        // runs with the button already at rest.
        tracking_ = pressed_ = false;
        Draw();
        if (press) Press(event);
      }
      return event.type;
    }
    case DEV_KEYBOARD:
      if (MapEvent(event) != EVT_SELECT) return EVT_UNHANDLED;
      Press(event);
      return event.type;
    default: return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
  }
}

bool TOOLKIT_BUTTON::DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) {
  (void)event;
  (void)ccode;
  Draw();
  return true;
}

bool TOOLKIT_BUTTON::LoadBitmap() {
  if (!bitmap_tried_) {
    // Set before the attempt, so a missing image is not looked up again at every Draw. The
    // resources must therefore be in place by the first call, since its outcome is final.
    bitmap_tried_ = true;
    // The marks of check boxes and radio buttons are drawn here, whatever image they name.
    const bool marked = (button_flags & (BTF_CHECK_BOX | BTF_RADIO_BUTTON)) != 0;
    if (!marked && !bitmap_name_.empty() && g_toolkit.resources != nullptr &&
        !ToolkitStorageLoadImage(g_toolkit.resources, "~UI_BITMAP", bitmap_name_, &bitmap_width_, &bitmap_height_,
                                 &bitmap_)) {
      bitmap_.clear();
    }
  }
  return !bitmap_.empty();
}

void TOOLKIT_BUTTON::Draw() {
  TOOLKIT_DISPLAY* d = g_toolkit.display;
  const TOOLKIT_RECT& r = true_region;
  if (d == nullptr || r.right < r.left || r.bottom < r.top) return;
  const TOOLKIT_RECT* clip = clip_region.right >= clip_region.left ? &clip_region : nullptr;
  const bool selected = Selected();
  // Brings the status bit in line with Selected, since a group's choice can move without a
  // SetSelected call on this button.
  if (selected) {
    status |= WOS_SELECTED;
  } else {
    status &= ~WOS_SELECTED;
  }
  // The focus shows as the dotted frame alone: a caption keeps the colours of the plain
  // state (black on the grey face), focused, pressed or under the pointer alike.
  const uint32_t state = ToolkitDrawState(this) & ~(PM_CURRENT | PM_SPECIAL);
  const TOOLKIT_PALETTE* palette = ToolkitMapPalette(this, state);
  const int32_t ink = PaletteInk(palette);
  const int32_t paper = PalettePaper(palette);
  const int32_t text_height = LookLineHeight();
  // The + 1 turns inclusive edges into a height. With top 10, bottom 29 and 16-pixel text, the
  // offset is (20 - 16) / 2 = 2 and the text starts at 12.
  const int32_t text_top = r.top + (r.bottom - r.top + 1 - text_height) / 2;
  const bool current = ToolkitHasFocus(this);

  if ((button_flags & (BTF_CHECK_BOX | BTF_RADIO_BUTTON)) != 0) {
    LookFill(screen_id, r, LOOK_GREY, clip);
    const int32_t mark_top = r.top + (r.bottom - r.top + 1 - kMarkSize) / 2;
    const TOOLKIT_RECT box{r.left + 2, mark_top, r.left + 2 + kMarkSize - 1, mark_top + kMarkSize - 1};
    if ((button_flags & BTF_CHECK_BOX) != 0) {
      DrawCheckMark(screen_id, box, selected, clip);
    } else {
      DrawRadioMark(screen_id, box, selected, clip);
    }
    if (!text_.empty()) {
      const int32_t x = box.right + kMarkGap;
      LookText(screen_id, x, text_top, text_.c_str(), ink, paper, clip, true);
      if (current) {
        const int32_t w = LookTextWidth(text_.c_str(), true);
        // The frame stands two pixels clear of the text at either side and one above and below,
        // inclusive edges again.
        LookFocus(screen_id, TOOLKIT_RECT{x - 2, text_top - 1, x + w + 1, text_top + text_height}, clip);
      }
    }
    return;
  }

  if ((button_flags & BTF_NO_3D) != 0) {
    LookFill(screen_id, r, LOOK_GREY, clip);
  } else {
    LookButton(screen_id, r, pressed_, clip);
  }
  // The face moves one pixel down and right while pressed.
  const int32_t shift = pressed_ ? 1 : 0;
  const TOOLKIT_RECT face = LookButtonFace(r);
  if (LoadBitmap()) {
    // A bitmap replaces the text altogether. On a button from 100 to 179, a 32-pixel image starts
    // at 100 + (80 - 32) / 2 = 124, or 125 while pressed.
    const int32_t x = r.left + (r.right - r.left + 1 - bitmap_width_) / 2 + shift;
    const int32_t y = r.top + (r.bottom - r.top + 1 - bitmap_height_) / 2 + shift;
    d->DrawBitmap(screen_id, x, y, bitmap_width_, bitmap_height_, bitmap_.data(), nullptr, &face, nullptr, nullptr);
  } else if (!text_.empty()) {
    const int32_t w = LookTextWidth(text_.c_str(), true);
    int32_t x = face.left + 2;
    // Left alignment is the default, and right alignment wins if both flags are set. The text is
    // clipped to the face, so a long caption cannot spill outside it.
    if ((object_flags & WOF_CENTRE_TEXT) != 0) x = r.left + (r.right - r.left + 1 - w) / 2;
    if ((object_flags & WOF_RIGHT_TEXT) != 0) x = face.right - 2 - w;
    LookText(screen_id, x + shift, text_top + shift, text_.c_str(), ink, paper, &face, true);
  }
  if (current) {
    const TOOLKIT_RECT focus = LookInset(face, 1);
    LookFocus(screen_id, TOOLKIT_RECT{focus.left + shift, focus.top + shift, focus.right + shift, focus.bottom + shift},
              clip);
  }
}

bool ToolkitButtonHotKey(UIW_WINDOW* window, TOOLKIT_EVENT& event) {
  if (window == nullptr || event.type != DEV_KEYBOARD) return false;
  // Alt with a letter is tried first and skips the text-field test below, so it works even while
  // the user is typing.
  int32_t key = AltKeyLetter(event);
  if (key == 0) {
    // A plain letter is text for a field that has the focus.
    const TOOLKIT_WINDOW_OBJECT* current = window->Current();
    // The mask keeps the value within 0 to 255, the range std::isalnum and std::tolower accept.
    // Digits pass too and stay unchanged, while letters are lowered to match HotKey.
    const int32_t character = event.raw_code & 0xFF;
    if (character == 0 || !std::isalnum(character)) return false;
    if (current != nullptr && (current->class_id == WID_STRING || current->search_class_id == WID_STRING ||
                               current->class_id == WID_TEXT || current->class_id == WID_COMBO_BOX)) {
      return false;
    }
    key = std::tolower(character);
  }
  for (TOOLKIT_WINDOW_OBJECT* child : window->Children()) {
    if (auto* button = dynamic_cast<TOOLKIT_BUTTON*>(child); button != nullptr) {
      // A matching button that cannot be selected does not end the search, so a later one with the
      // same letter may still take the key.
      if (button->HotKey() != key || !button->Selectable()) continue;
      window->SetCurrent(button);
      window->Draw();
      // Press comes last because the user function may change the window; returning at once means
      // the child list is not walked any further.
      button->Press(event);
      return true;
    }
    // Any child window is searched, not just a TOOLKIT_GROUP, but only its direct members: buttons
    // nested deeper are not found.
    if (auto* group = dynamic_cast<UIW_WINDOW*>(child); group != nullptr) {
      for (TOOLKIT_WINDOW_OBJECT* member : group->Children()) {
        auto* button = dynamic_cast<TOOLKIT_BUTTON*>(member);
        if (button == nullptr || button->HotKey() != key || !button->Selectable()) continue;
        // Both levels must be made current, the group in the window and the button in the group,
        // for the focus to lead down to the button.
        window->SetCurrent(group);
        group->SetCurrent(button);
        window->Draw();
        button->Press(event);
        return true;
      }
    }
  }
  return false;
}
