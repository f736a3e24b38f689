// The vertical list: rows, the current item, the mouse and keys, and its scroll bar.
#include "kits/toolkit/lists/toolkit_list.h"

#include <algorithm>

#include "kits/dos/dos_system.h"
#include "kits/toolkit/controls/toolkit_palette_map.h"
#include "kits/toolkit/toolkit_look.h"

// Shows the items as rows of equal height from top_ on and turns mouse and key events into a new
// current item or a choice. HandleEvent passes device events to HandleMouse or HandleKey, and both
// change the current item through SetCurrentIndex, whose ShowCurrent hook scrolls the row into
// view and redraws. The scroll bar reads the view through the scroll client methods and moves it
// with ScrollTo. Rows are counted, hit and drawn within client_, so Layout has to set it first.
TOOLKIT_VERTICAL_LIST::TOOLKIT_VERTICAL_LIST(int32_t left, int32_t top, int32_t width, int32_t height,
                                             TOOLKIT_COMPARE_FUNCTION compare, int32_t list_flags, int32_t object_flags,
                                             int32_t advanced_flags)
    : TOOLKIT_ITEM_LIST(left, top, width, height, compare, object_flags, advanced_flags), list_flags(list_flags) {
  class_id = search_class_id = WID_LIST;
}

void TOOLKIT_VERTICAL_LIST::ClientRegion(TOOLKIT_RECT* region) const { *region = client_; }

void TOOLKIT_VERTICAL_LIST::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  TOOLKIT_WINDOW_OBJECT::Layout(parent_client, parent_screen_id);
  const TOOLKIT_RECT inside = (object_flags & WOF_BORDER) != 0 ? LookSunkenInside(true_region) : true_region;
  if (scroll_bar_ != nullptr) scroll_bar_->PlaceAt(inside, screen_id);
  const int32_t bar = scroll_bar_ != nullptr ? SCROLL_BAR_WIDTH : 0;
  // The bar's width comes off the right side: with inside running from 0 to 99 and a bar of 16,
  // the rows take 1 to 82 and the bar 84 to 99.
  client_ = TOOLKIT_RECT{inside.left + 1, inside.top + 1, inside.right - 1 - bar, inside.bottom - 1};
  // A new size changes how many rows fit, so the old top_ may hide the current row or leave the
  // view past the end.
  top_ = ListKeepInView(top_, CurrentIndex(), VisibleRows(), Count());
}

void TOOLKIT_VERTICAL_LIST::ItemTaken(TOOLKIT_WINDOW_OBJECT* object) {
  if (object == scroll_bar_) scroll_bar_->SetClient(this);
  // Skipped while the region is still empty; the first real Layout then does this work.
  if (true_region.right >= true_region.left) {
    TOOLKIT_RECT client{0, 0, 0, 0};
    if (parent != nullptr) parent->ClientRegion(&client);
    Layout(client, screen_id);
  }
}

void TOOLKIT_VERTICAL_LIST::ShowCurrent(int32_t index) {
  top_ = ListKeepInView(top_, index, VisibleRows(), Count());
  DrawList();
}

int32_t TOOLKIT_VERTICAL_LIST::VisibleRows() const {
  return std::max<int32_t>(1, (client_.bottom - client_.top + 1) / ListRowHeight());
}

int32_t TOOLKIT_VERTICAL_LIST::IndexAt(int32_t x, int32_t y) const {
  if (!RectContains(client_, x, y)) return -1;
  // With top_ at 5 and rows 18 pixels high, a point 40 pixels below the top gives 5 + 2 = 7. A row
  // cut by the bottom edge counts too, as ListDrawRows also draws it.
  const int32_t index = top_ + (y - client_.top) / ListRowHeight();
  return index < Count() ? index : -1;
}

void TOOLKIT_VERTICAL_LIST::ScrollTo(int32_t position) {
  const int32_t top = std::clamp(position, 0, std::max(0, Count() - VisibleRows()));
  if (top == top_) return;
  top_ = top;
  DrawList();
}

void TOOLKIT_VERTICAL_LIST::DrawList() {
  if (g_toolkit.display == nullptr || screen_id == 0 || true_region.right < true_region.left) return;
  const TOOLKIT_PALETTE* palette = ToolkitMapPalette(this, ToolkitDrawState(this) & ~PM_SELECTED);
  if ((object_flags & WOF_BORDER) != 0) {
    LookSunken(screen_id, true_region, PalettePaper(palette), nullptr);
  } else {
    LookFill(screen_id, true_region, PalettePaper(palette), nullptr);
  }
  ListDrawRows(this, children_, top_, CurrentIndex(), client_, screen_id);
  if (scroll_bar_ != nullptr) scroll_bar_->Draw();
}

void TOOLKIT_VERTICAL_LIST::Choose(TOOLKIT_EVENT& event) {
  TOOLKIT_WINDOW_OBJECT* item = current_;
  // The item's own function goes before the list's, and only one of the two is called.
  if (item != nullptr && item->user_function != nullptr) {
    item->user_function(item, event, EVT_SELECT);
  } else if (user_function != nullptr) {
    user_function(this, event, EVT_SELECT);
  }
}

int32_t TOOLKIT_VERTICAL_LIST::HandleMouse(TOOLKIT_EVENT& event) {
  const int32_t logical = MapEvent(event);
  const int32_t x = event.point.x, y = event.point.y;
  const bool left_down = (event.raw_code & MOUSE_LEFT_DOWN) != 0;
  const bool on_bar = scroll_bar_ != nullptr && RectContains(scroll_bar_->true_region, x, y);
  // Once a press begins on the bar, all mouse events go there, even off the bar, up to and
  // including the first one with the button up, so the bar sees its drag end.
  if (scroll_bar_ != nullptr && (scroll_pressed_ || (logical == EVT_BEGIN_SELECT && on_bar))) {
    scroll_pressed_ = left_down;
    return scroll_bar_->HandleEvent(event);
  }
  const int32_t index = IndexAt(x, y);
  if (logical == EVT_BEGIN_SELECT) {
    selecting_ = index >= 0;
    // A second press on the same item soon after the first is the item's double click.
    const int32_t now = DosClock();
    TOOLKIT_WINDOW_OBJECT* item = Item(index);
    if (item != nullptr && item == last_press_ && now - last_press_time_ <= TOOLKIT_DOUBLE_CLICK_TIME &&
        item->user_function != nullptr) {
      // Forgetting the press keeps a quick third press from counting as another double click.
      last_press_ = nullptr;
      item->user_function(item, event, EVT_DOUBLE_CLICK);
      return event.type;
    }
    last_press_ = item;
    last_press_time_ = now;
    if (index >= 0 && index != CurrentIndex()) SetCurrentIndex(index);
  } else if (logical == EVT_MOUSE_MOVE && selecting_ && left_down) {
    // Dragging past the ends walks the selection and the view along.
    const int32_t current = CurrentIndex();
    // Within the rows the selection follows the pointer; above or below them each move event steps
    // it by one row, which scrolls the view when needed.
    if (index >= 0 && index != current) {
      SetCurrentIndex(index);
    } else if (index < 0 && y < client_.top && current > 0) {
      SetCurrentIndex(current - 1);
    } else if (index < 0 && y > client_.bottom && current + 1 < Count()) {
      SetCurrentIndex(current + 1);
    }
  } else if (logical == EVT_END_SELECT && selecting_) {
    selecting_ = false;
    // The choice is the current item, not the row under the pointer, so letting go outside the
    // rows still chooses.
    Choose(event);
  }
  if (!left_down) selecting_ = false;
  return event.type;
}

int32_t TOOLKIT_VERTICAL_LIST::HandleKey(TOOLKIT_EVENT& event) {
  const int32_t logical = MapEvent(event);
  const int32_t target = ListMoveIndex(logical, CurrentIndex(), Count(), VisibleRows());
  if (target >= 0) {
    if (target != CurrentIndex()) SetCurrentIndex(target);
    return event.type;
  }
  // ListMoveIndex gives -1 both for other keys and for an empty list, so the move keys have to be
  // told apart here.
  const bool move_key = logical == EVT_UP || logical == EVT_DOWN || logical == EVT_TOP || logical == EVT_BOTTOM ||
                        logical == EVT_PAGE_UP || logical == EVT_PAGE_DOWN;
  if (move_key) return event.type;  // an empty list still keeps the focus keys
  // With no function to call, the select key is left unhandled so that the caller can use it
  // otherwise.
  const bool chooser = user_function != nullptr || (current_ != nullptr && current_->user_function != nullptr);
  if (logical == EVT_SELECT && chooser) {
    Choose(event);
    return event.type;
  }
  return EVT_UNHANDLED;
}

int32_t TOOLKIT_VERTICAL_LIST::HandleEvent(TOOLKIT_EVENT& event) {
  if (IsRedisplayEvent(event.type)) {
    DrawList();
    return event.type;
  }
  switch (event.type) {
    case DEV_MOUSE: return HandleMouse(event);
    case DEV_KEYBOARD: return HandleKey(event);
    default: return UIW_WINDOW::HandleEvent(event);
  }
}
