// The combo box: its field and button, the current item, the keys of the closed box and
// the opening, choosing and closing of its drop-down.
#include "kits/toolkit/lists/toolkit_combo_box.h"

#include <algorithm>

#include "kits/toolkit/controls/toolkit_palette_map.h"
#include "kits/toolkit/lists/toolkit_combo_drop_down.h"
#include "kits/toolkit/toolkit_display.h"
#include "kits/toolkit/toolkit_look.h"
#include "kits/toolkit/toolkit_window_manager.h"

namespace {

// Runs a one-cell field with a button whose items appear in a separate drop-down window. The
// field's text and caret are kept apart from the current item, so typing or DataSet can show text
// that belongs to no item. A key goes first to an open drop-down's choice, then to text editing,
// then to opening the list, and last to stepping through the items. The drop-down object is made
// on the first opening and kept after closing, so being open means being in the window manager,
// not having a pointer.
constexpr int32_t kButtonWidth = 18;
constexpr int32_t kBackspace = 0x08;
constexpr int32_t kDeleteScan = 0x53;

int32_t FieldHeight() {
  return g_toolkit.display != nullptr && g_toolkit.display->cell_height > 0 ? g_toolkit.display->cell_height : 23;
}

}  // namespace

// The base list gets a height of 1 because Layout sets the real height; list_height is kept for
// the drop-down, which reads it when it is laid out.
TOOLKIT_COMBO_BOX::TOOLKIT_COMBO_BOX(int32_t left, int32_t top, int32_t width, int32_t list_height,
                                     TOOLKIT_COMPARE_FUNCTION compare, int32_t combo_flags, int32_t object_flags,
                                     int32_t advanced_flags)
    : TOOLKIT_ITEM_LIST(left, top, width, 1, compare, object_flags, advanced_flags),
      combo_flags(combo_flags),
      list_height(list_height) {
  class_id = search_class_id = WID_COMBO_BOX;
}

TOOLKIT_COMBO_BOX::~TOOLKIT_COMBO_BOX() {
  if (drop_down_ == nullptr) return;
  // The drop-down shows our items: it goes before them, telling us nothing.
  TOOLKIT_COMBO_DROP_DOWN* drop_down = drop_down_;
  // Cleared before Subtract, so DropDownOpen already answers false if removing the window leads
  // back into this box.
  drop_down_ = nullptr;
  drop_down->DetachBox();
  if (g_toolkit.window_manager != nullptr) g_toolkit.window_manager->Subtract(drop_down);
  delete drop_down;
}

void TOOLKIT_COMBO_BOX::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  TOOLKIT_WINDOW_OBJECT::Layout(parent_client, parent_screen_id);
  // One field high whatever the units; the box is never taller.
  true_region.bottom = true_region.top + FieldHeight() - 1;
  const TOOLKIT_RECT inside = LookSunkenInside(true_region);
  client_ = TOOLKIT_RECT{inside.left + 1, inside.top, ButtonRect().left - 1, inside.bottom};
}

void TOOLKIT_COMBO_BOX::ClientRegion(TOOLKIT_RECT* region) const { *region = client_; }

TOOLKIT_RECT TOOLKIT_COMBO_BOX::ButtonRect() const {
  const TOOLKIT_RECT inside = LookSunkenInside(true_region);
  // With inside.right at 100 the button spans 83 to 100, 18 pixels, and the text area ends at 82.
  // In a box narrower than the button, the button shrinks to the inside width.
  return TOOLKIT_RECT{std::max(inside.left, inside.right - kButtonWidth + 1), inside.top, inside.right, inside.bottom};
}

void TOOLKIT_COMBO_BOX::ItemTaken(TOOLKIT_WINDOW_OBJECT* object) {
  // Items other than the current one leave the field's text alone, so filling the list does not
  // disturb it.
  if (object != current_) return;
  shown_ = ListItemText(object);
  cursor_ = static_cast<int32_t>(shown_.size());
}

void TOOLKIT_COMBO_BOX::ShowCurrent(int32_t index) {
  shown_ = ListItemText(Item(index));
  cursor_ = static_cast<int32_t>(shown_.size());
  DrawBox();
}

void TOOLKIT_COMBO_BOX::DataSet(const char* text) {
  shown_ = text != nullptr ? text : "";
  cursor_ = static_cast<int32_t>(shown_.size());
  DrawBox();
}

bool TOOLKIT_COMBO_BOX::Editable() const { return (object_flags & (WOF_VIEW_ONLY | WOF_NON_SELECTABLE)) == 0; }

int32_t TOOLKIT_COMBO_BOX::EditKey(const TOOLKIT_EVENT& event) {
  const int32_t length = static_cast<int32_t>(shown_.size());
  const int32_t character = event.raw_code & 0xFF;
  const int32_t scan = (event.raw_code >> 8) & 0xFF;
  // Caret moves and refused keys also end in a redraw and count as taken; a beep does not pass the
  // key on to the item stepping in HandleEvent.
  switch (event.raw_code) {
    // Home and End step to the first and last item, as in every combo box.
    case KEY_LEFT: cursor_ = std::max(0, cursor_ - 1); break;
    case KEY_RIGHT: cursor_ = std::min(length, cursor_ + 1); break;
    default:
      if (character == kBackspace) {
        if (cursor_ == 0) {
          ToolkitBeep();
          break;
        }
        shown_.erase(static_cast<size_t>(cursor_ - 1), 1);
        --cursor_;
      } else if (scan == kDeleteScan && (character == 0 || character == 0xE0)) {
        if (cursor_ >= length) {
          ToolkitBeep();
          break;
        }
        shown_.erase(static_cast<size_t>(cursor_), 1);
      } else if (character >= 0x20 && character != 0x7F && (event.key.shift & KEY_SHIFT_ALT) == 0) {
        // Limits typing alone: DataSet or an item may show a longer text, which can then be
        // shortened but not extended.
        if (length >= max_length) {
          ToolkitBeep();
          break;
        }
        shown_.insert(static_cast<size_t>(cursor_), 1, static_cast<char>(character));
        ++cursor_;
      } else {
        // Alt+Down (0xA000) ends here with character 0 and scan 0xA0, so HandleEvent can go on to
        // open the list.
        return EVT_UNHANDLED;
      }
      break;
  }
  DrawBox();
  return event.type;
}

bool TOOLKIT_COMBO_BOX::DropDownOpen() const {
  return drop_down_ != nullptr && g_toolkit.window_manager != nullptr && g_toolkit.window_manager->Contains(drop_down_);
}

void TOOLKIT_COMBO_BOX::OpenDropDown() {
  if (DropDownOpen() || Count() == 0 || g_toolkit.window_manager == nullptr) return;
  if (drop_down_ == nullptr) drop_down_ = new TOOLKIT_COMBO_DROP_DOWN(this);
  // The highlight restarts at the box's current item on each opening, dropping whatever was
  // highlighted when the list was last closed without a choice.
  drop_down_->SetCurrentIndex(CurrentIndex());
  g_toolkit.window_manager->Add(drop_down_);
  // Redrawn after Add, since the button is drawn pressed only when DropDownOpen finds the window
  // in the manager.
  DrawBox();
}

void TOOLKIT_COMBO_BOX::CloseDropDown() {
  // The redraw with a raised button comes through the drop-down, which answers EVT_SUBTRACT by
  // calling DropDownClosed.
  if (DropDownOpen()) g_toolkit.window_manager->Subtract(drop_down_);
}

void TOOLKIT_COMBO_BOX::DropDownClosed() {
  TOOLKIT_EVENT redisplay(EVT_REDISPLAY_CURRENT);
  redisplay.region = true_region;
  HandleEvent(redisplay);
}

void TOOLKIT_COMBO_BOX::DrawBox() {
  if (g_toolkit.display == nullptr || screen_id == 0 || true_region.right < true_region.left) return;
  // The selected state is masked out so that the field keeps its ordinary colours; being current
  // is shown by the focus frame and caret instead.
  const TOOLKIT_PALETTE* palette = ToolkitMapPalette(this, ToolkitDrawState(this) & ~PM_SELECTED);
  LookSunken(screen_id, true_region, PalettePaper(palette), nullptr);
  // Centres the line in the field: an area 20 pixels high with a 16-pixel line starts the text 2
  // pixels down.
  const int32_t text_top = client_.top + (client_.bottom - client_.top + 1 - LookLineHeight()) / 2;
  LookText(screen_id, client_.left + 2, text_top, shown_.c_str(), PaletteInk(palette), PalettePaper(palette), &client_,
           false);
  if ((status & WOS_CURRENT) != 0) {
    LookFocus(screen_id, client_, nullptr);
    if (Editable()) {
      // The caret of the typed text: a line after the characters before it.
      const std::string before = shown_.substr(0, static_cast<size_t>(std::clamp<int32_t>(cursor_, 0, shown_.size())));
      const int32_t x = client_.left + 2 + LookTextWidth(before.c_str(), false);
      const int32_t ink = PaletteInk(palette);
      g_toolkit.display->DrawLine(screen_id, x, text_top, x, text_top + LookLineHeight() - 1, LookPalette(ink, ink), 1,
                                  0, &client_);
    }
  }
  const TOOLKIT_RECT button = ButtonRect();
  if (DropDownOpen()) {
    LookPressed(screen_id, button, nullptr);
  } else {
    LookRaised(screen_id, button, nullptr);
  }
  LookArrow(screen_id, button, false);
}

int32_t TOOLKIT_COMBO_BOX::HandleEvent(TOOLKIT_EVENT& event) {
  if (IsRedisplayEvent(event.type)) {
    DrawBox();
    return event.type;
  }
  switch (event.type) {
    case DEV_MOUSE:
    case DEV_KEYBOARD:
    case EVT_SELECT: break;
    default: return UIW_WINDOW::HandleEvent(event);
  }
  // A non-selectable box swallows the input unchanged instead of offering it to others as
  // unhandled.
  if ((object_flags & WOF_NON_SELECTABLE) != 0) return event.type;
  const int32_t logical = MapEvent(event);
  if (event.type == DEV_MOUSE) {
    if (logical == EVT_BEGIN_SELECT) {
      // A press on the field of an editable box is for typing there; its button opens the list.
      if (Editable() && !DropDownOpen() && !RectContains(ButtonRect(), event.point.x, event.point.y)) {
        cursor_ = static_cast<int32_t>(shown_.size());
        DrawBox();
      } else if (DropDownOpen()) {
        CloseDropDown();
      } else {
        OpenDropDown();
      }
    }
    return event.type;
  }
  if (DropDownOpen()) {
    // While the list is open its own window handles the movement keys; the box takes nothing but
    // the choice, which arrives through the drop-down's Choose.
    if (logical != EVT_SELECT) return EVT_UNHANDLED;
    // The drop-down's choice: current first, then the drop-down goes, which redraws us.
    const int32_t index = drop_down_->CurrentIndex();
    // The index belongs to the drop-down, so it is checked against the present item count before
    // it is used on children_.
    if (index >= 0 && index < Count()) {
      SetCurrent(children_[static_cast<size_t>(index)]);
      shown_ = ListItemText(current_);
      // The item's own function takes precedence; the box's function is called only for an item
      // that has none.
      if (current_->user_function != nullptr) {
        current_->user_function(current_, event, EVT_SELECT);
      } else if (user_function != nullptr) {
        user_function(this, event, EVT_SELECT);
      }
    }
    CloseDropDown();
    return event.type;
  }
  // Enter (13) bypasses editing so that it still opens the list. A space is a printable character,
  // so in an editable box it is typed, while in a view-only box it can reach the opening below.
  if (Editable() && event.type == DEV_KEYBOARD && (event.raw_code & 0xFF) != 13) {
    const int32_t answer = EditKey(event);
    if (answer != EVT_UNHANDLED) return answer;
  }
  if (logical == EVT_SELECT || event.raw_code == KEY_ALT_DOWN) {
    OpenDropDown();
    return event.type;
  }
  // A page step is as long as the drop-down's visible rows, or a single item before the drop-down
  // has first been made.
  const int32_t target =
      ListMoveIndex(logical, CurrentIndex(), Count(), drop_down_ != nullptr ? drop_down_->VisibleRows() : 1);
  if (target >= 0) {
    // A step that lands on the same item is still taken, but the field is not rewritten, so typed
    // text survives it.
    if (target != CurrentIndex()) SetCurrentIndex(target);
    return event.type;
  }
  return EVT_UNHANDLED;
}
