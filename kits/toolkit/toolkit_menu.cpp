// The menu bar and its pull-down items.
#include "kits/toolkit/toolkit_menu.h"

#include <algorithm>
#include <cctype>

#include "kits/toolkit/toolkit_display.h"
#include "kits/toolkit/toolkit_window_manager.h"

namespace {
// Runs a window's menu bar: it lays the pull-down items out in a row, keeps one highlighted, and
// opens a pop-up menu under it. The bar owns its pull-down items, and each of these owns the
// pop-up items that the open menu shows. Mouse and keyboard events end in OpenItem or Deactivate,
// or just move the highlight. The WOS_CURRENT status bit marks the bar as active, and current_
// holds the highlighted index. When a pop-up goes away it reports to PopupClosed, where switching_
// tells a change of menu from a real close.
constexpr int32_t kItemGap = 14;  // pixels of bar around each item text
}  // namespace

TOOLKIT_PULL_DOWN_ITEM::TOOLKIT_PULL_DOWN_ITEM(const char* text, int32_t flags, const TOOLKIT_MENU_ITEM_ENTRY* table)
    : TOOLKIT_WINDOW_OBJECT(0, 0, 0, 0, WOF_PIXEL_UNITS, 0), flags(flags), text_(text != nullptr ? text : "") {
  class_id = search_class_id = WID_PULL_DOWN_ITEM;
  // The table ends at the first row with a null text; a null table leaves the item without a
  // pop-up. Each row becomes a new item that this object must delete.
  for (const TOOLKIT_MENU_ITEM_ENTRY* row = table; row != nullptr && row->text != nullptr; ++row) {
    items_.push_back(new TOOLKIT_POPUP_ITEM(row->text, row->flags, 0x40, 0, row->user_function, row->value));
  }
}

TOOLKIT_PULL_DOWN_ITEM::~TOOLKIT_PULL_DOWN_ITEM() { DestroyItems(); }

bool TOOLKIT_PULL_DOWN_ITEM::SubtractItem(TOOLKIT_POPUP_ITEM* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return false;
  // Only the pointer leaves the list, so the caller now has to delete the item.
  items_.erase(it);
  return true;
}

void TOOLKIT_PULL_DOWN_ITEM::DestroyItems() {
  for (TOOLKIT_POPUP_ITEM* item : items_) delete item;
  // Clearing the list lets the destructor call this again after an explicit call without deleting
  // anything twice.
  items_.clear();
}

TOOLKIT_PULL_DOWN_MENU::TOOLKIT_PULL_DOWN_MENU(int32_t indentation, int32_t object_flags, int32_t advanced_flags)
    : TOOLKIT_WINDOW_OBJECT(0, 0, 0, 0, object_flags | WOF_SUPPORT_OBJECT | WOF_PIXEL_UNITS, advanced_flags),
      indentation(indentation) {
  class_id = search_class_id = WID_PULL_DOWN_MENU;
}

TOOLKIT_PULL_DOWN_MENU::~TOOLKIT_PULL_DOWN_MENU() {
  // The pop-up goes first because it shows items that the pull-down items own and delete.
  // CloseOwnedPopup also detaches the bar, so no PopupClosed call reaches it during destruction.
  CloseOwnedPopup();
  for (TOOLKIT_PULL_DOWN_ITEM* item : items_) delete item;
}

void TOOLKIT_PULL_DOWN_MENU::Add(TOOLKIT_PULL_DOWN_ITEM* item) {
  // A second entry for the same item would be deleted twice by the destructor.
  if (item == nullptr || std::find(items_.begin(), items_.end(), item) != items_.end()) return;
  item->parent = this;
  items_.push_back(item);
  LayoutItems();
}

bool TOOLKIT_PULL_DOWN_MENU::Subtract(TOOLKIT_PULL_DOWN_ITEM* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return false;
  items_.erase(it);
  item->parent = nullptr;
  // Removal shifts the later indices, so the old highlight could point at another item or past the
  // end.
  current_ = -1;
  LayoutItems();
  return true;
}

void TOOLKIT_PULL_DOWN_MENU::Layout(const TOOLKIT_RECT& bar, int32_t parent_screen_id) {
  // Must be set before LayoutItems, which copies the screen and the bar's rectangle into the
  // items.
  screen_id = parent_screen_id;
  true_region = bar;
  LayoutItems();
}

void TOOLKIT_PULL_DOWN_MENU::LayoutItems() {
  int32_t x = true_region.left + 2 + indentation;
  for (TOOLKIT_PULL_DOWN_ITEM* item : items_) {
    // Without a display each character counts as 8 pixels, hot-key marks included.
    const int32_t width = (g_toolkit.display != nullptr ? g_toolkit.display->MeasureTextWidth(item->Text().c_str(), 1)
                                                        : 8 * static_cast<int32_t>(item->Text().size())) +
                          kItemGap;
    item->screen_id = screen_id;
    // Boxes are inclusive and touch each other. With the bar at left 0, no indentation and a text
    // 30 pixels wide, the width is 44, the box spans x 2 to 45 and the next starts at 46. The
    // bottom row is left out for the bar's black line.
    item->true_region = TOOLKIT_RECT{x, true_region.top, x + width - 1, true_region.bottom - 1};
    item->relative_region = item->true_region;
    x += width;
  }
}

void TOOLKIT_PULL_DOWN_MENU::Draw() {
  TOOLKIT_DISPLAY* d = g_toolkit.display;
  const TOOLKIT_RECT& r = true_region;
  if (d == nullptr || r.right < r.left) return;
  d->DrawRectangle(screen_id, r.left, r.top, r.right, r.bottom - 1, LookPalette(LOOK_GREY, LOOK_GREY), 0, 1, 0,
                   nullptr);
  d->DrawLine(screen_id, r.left, r.bottom, r.right, r.bottom, LookPalette(LOOK_BLACK, LOOK_BLACK), 1, 0, nullptr);
  for (int32_t i = 0; i < static_cast<int32_t>(items_.size()); ++i) {
    const TOOLKIT_PULL_DOWN_ITEM* item = items_[static_cast<size_t>(i)];
    const TOOLKIT_RECT& box = item->true_region;
    // The index alone is not enough: the highlight shows only while the bar is active.
    const bool lit = i == current_ && Active();
    const int32_t face = lit ? LOOK_BLUE : LOOK_GREY;
    // A non-selectable item keeps its dark grey ink even when highlighted.
    const int32_t ink = (item->object_flags & WOF_NON_SELECTABLE) != 0 ? LOOK_DARK_GREY : lit ? LOOK_WHITE : LOOK_BLACK;
    if (lit)
      d->DrawRectangle(screen_id, box.left, box.top, box.right, box.bottom, LookPalette(face, face), 0, 1, 0, nullptr);
    // Half the gap, 7 pixels, goes before the text and the rest after it.
    d->DrawText(screen_id, box.left + kItemGap / 2, box.top + 2, item->Text().c_str(), LookPalette(ink, face), -1, 0, 0,
                &box, 1);
  }
}

int32_t TOOLKIT_PULL_DOWN_MENU::ItemAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < static_cast<int32_t>(items_.size()); ++i) {
    if (RectContains(items_[static_cast<size_t>(i)]->true_region, x, y)) return i;
  }
  return -1;
}

void TOOLKIT_PULL_DOWN_MENU::ClosePopup() {
  if (popup_ == nullptr) return;
  TOOLKIT_POPUP_MENU* popup = popup_;
  // If the pop-up is destroyed during CloseWindow, its destructor calls PopupClosed. The flag
  // makes that call leave the bar active and its highlight alone, because the caller sets both
  // itself.
  switching_ = true;
  if (g_toolkit.window_manager != nullptr) g_toolkit.window_manager->CloseWindow(popup);
  switching_ = false;
  popup_ = nullptr;
}

void TOOLKIT_PULL_DOWN_MENU::OpenItem(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(items_.size())) return;
  // The old menu must go before current_ and popup_ are overwritten, or it would no longer be
  // recognised as this bar's pop-up.
  ClosePopup();
  status |= WOS_CURRENT;
  current_ = index;
  Draw();
  const TOOLKIT_PULL_DOWN_ITEM* item = items_[static_cast<size_t>(index)];
  // An item without pop-up items is only highlighted, and the bar stays active.
  if (item->Items().empty() || g_toolkit.window_manager == nullptr) return;
  popup_ = new TOOLKIT_POPUP_MENU(item->true_region.left, true_region.bottom + 1, item->Items(), this);
  g_toolkit.open_popup = popup_;
  g_toolkit.window_manager->Add(popup_);
}

void TOOLKIT_PULL_DOWN_MENU::Deactivate() {
  ClosePopup();
  status &= ~WOS_CURRENT;
  current_ = -1;
  Draw();
}

void TOOLKIT_PULL_DOWN_MENU::PopupClosed(TOOLKIT_POPUP_MENU* popup) {
  // A menu that is no longer the bar's current one must not reset the bar.
  if (popup != popup_) return;
  popup_ = nullptr;
  if (switching_) return;
  // Closed from outside (a choice, Esc, a click elsewhere): the bar lets the keyboard go.
  status &= ~WOS_CURRENT;
  current_ = -1;
  Draw();
}

bool TOOLKIT_PULL_DOWN_MENU::MoveToNeighbour(int32_t step) {
  const int32_t count = static_cast<int32_t>(items_.size());
  if (count == 0) return false;
  // Adding count before the second remainder keeps the index positive, since C++ gives a negative
  // remainder for a negative number. With 3 items, index 0 and step -1 this gives (-1 + 3) % 3 =
  // 2.
  OpenItem(((current_ + step) % count + count) % count);
  return true;
}

int32_t TOOLKIT_PULL_DOWN_MENU::HandleEvent(TOOLKIT_EVENT& event) {
  if (IsRedisplayEvent(event.type)) {
    Draw();
    return event.type;
  }
  switch (event.type) {
    case EVT_DEFINE_REGIONS: LayoutItems(); return event.type;
    case EVT_ACTIVATE_MENU:
      // Activating the menu toggles the bar. Turning it on highlights the first item without
      // opening its pop-up.
      if (Active()) {
        Deactivate();
      } else if (!items_.empty()) {
        status |= WOS_CURRENT;
        current_ = 0;
        Draw();
      }
      return event.type;
    case DEV_MOUSE: {
      if (MapEvent(event) != EVT_BEGIN_SELECT) return event.type;
      const int32_t index = ItemAt(event.point.x, event.point.y);
      if (index < 0) return event.type;
      // Pressing the title of the open menu closes it; another title, or one without an open
      // pop-up, is opened.
      if (popup_ != nullptr && index == current_) {
        Deactivate();
      } else {
        OpenItem(index);
      }
      return event.type;
    }
    case DEV_KEYBOARD: {
      // Alt with a letter is tried before the active test, so it opens a menu even when the bar
      // does not have the keyboard.
      const int32_t letter = AltKeyLetter(event);
      if (letter != 0) {
        for (int32_t i = 0; i < static_cast<int32_t>(items_.size()); ++i) {
          if (HotKeyOf(items_[static_cast<size_t>(i)]->Text().c_str()) == letter) {
            OpenItem(i);
            return event.type;
          }
        }
      }
      // Tells the caller that the bar did not use the stroke.
      if (!Active()) return EVT_UNHANDLED;
      const int32_t logical = MapEvent(event);
      const int32_t count = static_cast<int32_t>(items_.size());
      if (logical == EVT_LEFT || logical == EVT_RIGHT) {
        // Moves the highlight only; the pop-up waits for Down or Select.
        current_ = ((current_ + (logical == EVT_LEFT ? -1 : 1)) % count + count) % count;
        Draw();
      } else if (logical == EVT_DOWN || logical == EVT_SELECT) {
        OpenItem(current_);
      } else if (logical == EVT_CLOSE) {
        Deactivate();
      } else {
        // The low byte is the character, so an active bar takes a hot key without Alt. Keys such
        // as F1 (0x3B00) give 0, which must not match the 0 that HotKeyOf returns for a text
        // without a mark.
        const int32_t key = std::tolower(event.raw_code & 0xFF);
        for (int32_t i = 0; i < count; ++i) {
          if (key != 0 && HotKeyOf(items_[static_cast<size_t>(i)]->Text().c_str()) == key) {
            OpenItem(i);
            break;
          }
        }
      }
      return event.type;
    }
    default: return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
  }
}
