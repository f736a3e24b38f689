// Pop-up menus and their items.
#include "kits/toolkit/toolkit_popup.h"

#include <cctype>

#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_display.h"
#include "kits/toolkit/toolkit_window_manager.h"

namespace {

// Shows a pop-up menu as a column of items, tracks the highlighted one and carries out the choice.
// Layout sizes the window from its items, and ItemRect gives the positions that both drawing and
// mouse hits use. Mouse releases, Select and hot keys go through ChooseIndex to the item's Choose,
// which calls the user function or closes the temporary windows and queues the item's value as an
// event. The owner hears of the menu's end through PopupClosed and replaces it by a neighbour
// through MoveToNeighbour. HotKeyOf and AltKeyLetter serve the menu bar too.
constexpr int32_t kItemHeight = 19;
constexpr int32_t kSeparatorHeight = 8;
constexpr int32_t kTextIndent = 16;

// The scan codes of Alt+letter strokes on the PC keyboard, row by row.
constexpr struct {
  int32_t scan;
  char letter;
} kAltScans[] = {
    {0x10, 'q'}, {0x11, 'w'}, {0x12, 'e'}, {0x13, 'r'}, {0x14, 't'}, {0x15, 'y'}, {0x16, 'u'}, {0x17, 'i'}, {0x18, 'o'},
    {0x19, 'p'}, {0x1E, 'a'}, {0x1F, 's'}, {0x20, 'd'}, {0x21, 'f'}, {0x22, 'g'}, {0x23, 'h'}, {0x24, 'j'}, {0x25, 'k'},
    {0x26, 'l'}, {0x2C, 'z'}, {0x2D, 'x'}, {0x2E, 'c'}, {0x2F, 'v'}, {0x30, 'b'}, {0x31, 'n'}, {0x32, 'm'}, {0x78, '1'},
    {0x79, '2'}, {0x7A, '3'}, {0x7B, '4'}, {0x7C, '5'}, {0x7D, '6'}, {0x7E, '7'}, {0x7F, '8'}, {0x80, '9'}, {0x81, '0'},
};

int32_t ItemHeight(const TOOLKIT_POPUP_ITEM* item) { return item->IsSeparator() ? kSeparatorHeight : kItemHeight; }

}  // namespace

int32_t HotKeyOf(const char* text) {
  if (text == nullptr) return 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if ((*p == '&' || *p == '~') && p[1] != '\0') {
      // A doubled mark stands for itself and is skipped as a pair: "Save && E&xit" gives 'x'. A
      // mark at the very end is ignored.
      if (p[1] == *p) {
        ++p;
        continue;
      }
      // The cast keeps Latin-1 characters above 0x7F from reaching tolower as negative values,
      // which it does not accept.
      return std::tolower(static_cast<unsigned char>(p[1]));
    }
  }
  return 0;
}

int32_t AltKeyLetter(const TOOLKIT_EVENT& event) {
  // Alt strokes carry no character, so the low byte must be 0. Alt+F arrives as 0x2100 and gives
  // 'f' from scan 0x21, while a typed "F", 0x2146, gives 0.
  if (event.type != DEV_KEYBOARD || (event.raw_code & 0xFF) != 0) return 0;
  const int32_t scan = (event.raw_code >> 8) & 0xFF;
  for (const auto& row : kAltScans) {
    if (row.scan == scan) return row.letter;
  }
  return 0;
}

TOOLKIT_POPUP_ITEM::TOOLKIT_POPUP_ITEM(const char* text, int32_t item_flags, int32_t button_flags, int32_t object_flags,
                                       TOOLKIT_USER_FUNCTION user_function, int32_t value)
    : TOOLKIT_WINDOW_OBJECT(0, 0, 0, 0, object_flags | WOF_PIXEL_UNITS, 0),
      item_flags(item_flags),
      button_flags(button_flags),
      text_(text != nullptr ? text : "") {
  class_id = search_class_id = WID_POPUP_ITEM;
  // The parameters hide the members of the same name, hence this->.
  this->user_function = user_function;
  this->value = value;
}

void TOOLKIT_POPUP_ITEM::Choose() {
  // Separators and greyed items can be reached by mouse or hot key, so they are turned away here.
  if (IsSeparator() || (object_flags & WOF_NON_SELECTABLE) != 0) return;
  // The item's value becomes the event type, so the program receives it as a command code.
  TOOLKIT_EVENT event(value);
  if (user_function != nullptr) {
    user_function(this, event, EVT_SELECT);
    // A user function replaces the default action entirely: nothing is closed or queued here.
    return;
  }
  if ((item_flags & MNIF_NO_ACTION) != 0) return;
  g_toolkit.open_popup = nullptr;
  ToolkitCloseTemporaryWindows();
  // An item with value 0 closes the menus without sending a command.
  if (value != 0 && g_toolkit.event_manager != nullptr) g_toolkit.event_manager->Put(event, QUEUE_PUT_BACK);
}

void ToolkitCloseTemporaryWindows() {
  if (g_toolkit.window_manager == nullptr) return;
  for (TOOLKIT_WINDOW_OBJECT* window : g_toolkit.window_manager->Windows()) {
    // Temporary windows are expected at the front of the list, and the first other window ends the
    // walk. Two menus in front of a main window give two close events.
    if ((window->advanced_flags & WOAF_TEMPORARY) == 0) break;
    ToolkitPost(EVT_CLOSE_TEMPORARY);
  }
}

TOOLKIT_POPUP_MENU::TOOLKIT_POPUP_MENU(int32_t left, int32_t top, const std::vector<TOOLKIT_POPUP_ITEM*>& items,
                                       TOOLKIT_POPUP_OWNER* owner)
    : TOOLKIT_WINDOW_OBJECT(left, top, 1, 1, WOF_PIXEL_UNITS | WOF_BORDER,
                            WOAF_TEMPORARY | WOAF_NO_SIZE | WOAF_NO_MOVE),
      items_(items),
      owner_(owner) {
  class_id = search_class_id = WID_POPUP_MENU;
}

TOOLKIT_POPUP_MENU::~TOOLKIT_POPUP_MENU() {
  // The global is cleared only if it still names this menu, since another one may have been
  // registered meanwhile.
  if (g_toolkit.open_popup == this) g_toolkit.open_popup = nullptr;
  if (owner_ != nullptr) owner_->PopupClosed(this);
}

void TOOLKIT_POPUP_MENU::Layout(const TOOLKIT_RECT& screen, int32_t parent_screen_id) {
  screen_id = parent_screen_id;
  // The 4 pixels of height are the two-pixel border at top and bottom. Two texts and a separator
  // give 4 + 19 + 19 + 8 = 50, and a text 100 pixels wide needs 100 + 32 + 4 = 136.
  int32_t width = 60, height = 4;
  for (const TOOLKIT_POPUP_ITEM* item : items_) {
    height += ItemHeight(item);
    if (g_toolkit.display != nullptr && !item->IsSeparator()) {
      const int32_t w = g_toolkit.display->MeasureTextWidth(item->Text().c_str(), 1) + 2 * kTextIndent + 4;
      if (w > width) width = w;
    }
  }
  int32_t left = relative_region.left, top = relative_region.top;
  // A menu past the right or bottom edge is moved back: with the screen ending at 639, left 600
  // and width 136 become left 504. The left and top tests come last, so a menu larger than the
  // screen still shows its start.
  if (left + width - 1 > screen.right) left = screen.right - width + 1;
  if (top + height - 1 > screen.bottom) top = screen.bottom - height + 1;
  if (left < screen.left) left = screen.left;
  if (top < screen.top) top = screen.top;
  true_region = TOOLKIT_RECT{left, top, left + width - 1, top + height - 1};
}

TOOLKIT_RECT TOOLKIT_POPUP_MENU::ItemRect(int32_t i) const {
  int32_t top = true_region.top + 2;
  // The heights differ, so they are summed up to item i, which must be a valid index. In a menu at
  // top 100, a text item takes 102 to 120 and a separator after it 121 to 128.
  for (int32_t k = 0; k < i; ++k) top += ItemHeight(items_[static_cast<size_t>(k)]);
  return TOOLKIT_RECT{true_region.left + 2, top, true_region.right - 2,
                      top + ItemHeight(items_[static_cast<size_t>(i)]) - 1};
}

int32_t TOOLKIT_POPUP_MENU::ItemAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < static_cast<int32_t>(items_.size()); ++i) {
    if (RectContains(ItemRect(i), x, y)) return i;
  }
  return -1;
}

void TOOLKIT_POPUP_MENU::Draw() {
  TOOLKIT_DISPLAY* d = g_toolkit.display;
  const TOOLKIT_RECT& r = true_region;
  if (d == nullptr || r.right < r.left) return;
  d->DrawRectangle(screen_id, r.left, r.top, r.right, r.bottom, LookPalette(LOOK_BLACK, LOOK_GREY), 1, 1, 0, nullptr);
  d->DrawLine(screen_id, r.left + 1, r.top + 1, r.right - 2, r.top + 1, LookPalette(LOOK_WHITE, LOOK_WHITE), 1, 0,
              nullptr);
  d->DrawLine(screen_id, r.left + 1, r.top + 1, r.left + 1, r.bottom - 2, LookPalette(LOOK_WHITE, LOOK_WHITE), 1, 0,
              nullptr);
  d->DrawLine(screen_id, r.left + 1, r.bottom - 1, r.right - 1, r.bottom - 1,
              LookPalette(LOOK_DARK_GREY, LOOK_DARK_GREY), 1, 0, nullptr);
  d->DrawLine(screen_id, r.right - 1, r.top + 1, r.right - 1, r.bottom - 1, LookPalette(LOOK_DARK_GREY, LOOK_DARK_GREY),
              1, 0, nullptr);
  for (int32_t i = 0; i < static_cast<int32_t>(items_.size()); ++i) {
    const TOOLKIT_POPUP_ITEM* item = items_[static_cast<size_t>(i)];
    const TOOLKIT_RECT box = ItemRect(i);
    if (item->IsSeparator()) {
      // A dark line with a white one below it looks like a groove; for a box from 121 to 128 they
      // lie at 124 and 125.
      const int32_t y = (box.top + box.bottom) / 2;
      d->DrawLine(screen_id, box.left + 2, y, box.right - 2, y, LookPalette(LOOK_DARK_GREY, LOOK_DARK_GREY), 1, 0,
                  nullptr);
      d->DrawLine(screen_id, box.left + 2, y + 1, box.right - 2, y + 1, LookPalette(LOOK_WHITE, LOOK_WHITE), 1, 0,
                  nullptr);
      continue;
    }
    const bool lit = i == current_;
    const bool greyed = (item->object_flags & WOF_NON_SELECTABLE) != 0;
    const int32_t face = lit ? LOOK_BLUE : LOOK_GREY;
    const int32_t ink = greyed ? LOOK_DARK_GREY : lit ? LOOK_WHITE : LOOK_BLACK;
    d->DrawRectangle(screen_id, box.left, box.top, box.right, box.bottom, LookPalette(face, face), 0, 1, 0, nullptr);
    d->DrawText(screen_id, box.left + kTextIndent, box.top + 2, item->Text().c_str(), LookPalette(ink, face), -1, 0, 0,
                &box, 1);
  }
}

void TOOLKIT_POPUP_MENU::MoveCurrent(int32_t step) {
  const int32_t count = static_cast<int32_t>(items_.size());
  if (count == 0) return;
  // With no highlight the start lies just outside the list, so the first step down lands on item 0
  // and the first step up on the last item.
  int32_t index = current_ < 0 ? (step > 0 ? -1 : count) : current_;
  // The count limits the search, which would otherwise never end in a menu where no item can be
  // selected.
  for (int32_t tries = 0; tries < count; ++tries) {
    index = ((index + step) % count + count) % count;
    const TOOLKIT_POPUP_ITEM* item = items_[static_cast<size_t>(index)];
    if (!item->IsSeparator() && (item->object_flags & WOF_NON_SELECTABLE) == 0) break;
  }
  current_ = index;
  Draw();
}

void TOOLKIT_POPUP_MENU::ChooseIndex(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(items_.size())) return;
  items_[static_cast<size_t>(index)]->Choose();
}

int32_t TOOLKIT_POPUP_MENU::HandleEvent(TOOLKIT_EVENT& event) {
  if (IsRedisplayEvent(event.type)) {
    Draw();
    return event.type;
  }
  switch (event.type) {
    case DEV_MOUSE: {
      const int32_t logical = MapEvent(event);
      const int32_t index = ItemAt(event.point.x, event.point.y);
      // The choice falls on release, so the user can press, drag to an item and let go. A release
      // outside the items chooses nothing.
      if (logical == EVT_END_SELECT) {
        if (index >= 0) ChooseIndex(index);
        return event.type;
      }
      // The highlight follows the mouse only on a press or while a button is held. Dragging off
      // the items gives -1 and clears it, and redrawing only on a change avoids needless work.
      if ((logical == EVT_BEGIN_SELECT || (event.raw_code & 0x0700) != 0) && index != current_) {
        current_ = index;
        Draw();
      }
      return event.type;
    }
    case DEV_KEYBOARD: {
      const int32_t logical = MapEvent(event);
      if (logical == EVT_UP || logical == EVT_DOWN) {
        MoveCurrent(logical == EVT_UP ? -1 : 1);
      } else if (logical == EVT_SELECT) {
        // With no highlight the index is -1, which ChooseIndex ignores.
        ChooseIndex(current_);
      } else if (logical == EVT_CLOSE) {
        ToolkitPost(EVT_CLOSE_TEMPORARY);
      } else if (logical == EVT_LEFT || logical == EVT_RIGHT) {
        // The owner replaces this menu by its neighbour's: nothing of this object is used after.
        if (owner_ != nullptr) owner_->MoveToNeighbour(logical == EVT_LEFT ? -1 : 1);
      } else {
        const int32_t key = std::tolower(event.raw_code & 0xFF);
        const int32_t alt = AltKeyLetter(event);
        for (int32_t i = 0; i < static_cast<int32_t>(items_.size()); ++i) {
          const int32_t hot = HotKeyOf(items_[static_cast<size_t>(i)]->Text().c_str());
          // Inside the menu a hot key works with or without Alt: the plain character is in key,
          // the Alt letter in alt. The test for 0 keeps texts without a mark from matching strokes
          // that carry no character.
          if (hot != 0 && (hot == key || hot == alt)) {
            ChooseIndex(i);
            break;
          }
        }
      }
      return event.type;
    }
    default: return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
  }
}

void TOOLKIT_POPUP_OWNER::CloseOwnedPopup() {
  if (popup_ == nullptr) return;
  TOOLKIT_POPUP_MENU* popup = popup_;
  // Detaching comes before closing so that the menu's destructor does not call back into an owner
  // that may itself be in destruction.
  popup->DetachOwner();
  popup_ = nullptr;
  if (g_toolkit.window_manager != nullptr) g_toolkit.window_manager->CloseWindow(popup);
}
