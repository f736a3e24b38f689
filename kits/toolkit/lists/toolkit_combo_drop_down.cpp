// The combo box's drop-down: placement below the box, rows, the mouse and the keys.
#include "kits/toolkit/lists/toolkit_combo_drop_down.h"

#include <algorithm>

#include "kits/toolkit/lists/toolkit_combo_box.h"
#include "kits/toolkit/lists/toolkit_list_rows.h"
#include "kits/toolkit/toolkit_look.h"
#include "kits/toolkit/toolkit_window_manager.h"

// Shows the box's items in a temporary window and lets mouse or keys move a highlight over them.
// The highlight is its own index and changes nothing in the box until Choose hands over an event;
// the box then reads the index back, makes that item current and takes this window out of the
// manager. Items and scroll bar stay the box's, so the box pointer is checked before use. Layout
// must run before rows can be hit or drawn, as it sets the region they are measured from.
TOOLKIT_COMBO_DROP_DOWN::TOOLKIT_COMBO_DROP_DOWN(TOOLKIT_COMBO_BOX* box)
    : TOOLKIT_WINDOW_OBJECT(0, 0, 1, 1, WOF_PIXEL_UNITS | WOF_BORDER,
                            WOAF_TEMPORARY | WOAF_NO_DESTROY | WOAF_NO_SIZE | WOAF_NO_MOVE),
      box_(box) {
  // Rows in the list's colours, recoloured by the box's map.
  class_id = search_class_id = WID_LIST;
  palette_map = box->palette_map;
}

TOOLKIT_COMBO_DROP_DOWN::~TOOLKIT_COMBO_DROP_DOWN() {
  if (box_ == nullptr) return;
  // The scroll bar belongs to the box and can outlive this window, so it must not keep a pointer
  // to it.
  if (box_->ScrollBar() != nullptr && box_->ScrollBar()->Client() == this) box_->ScrollBar()->SetClient(nullptr);
  box_->DropDownDeleted();
}

bool TOOLKIT_COMBO_DROP_DOWN::PressKeepsOpen(int32_t x, int32_t y) const {
  // The box itself answers a press there by closing the open list.
  return box_ != nullptr && RectContains(box_->true_region, x, y);
}

void TOOLKIT_COMBO_DROP_DOWN::Layout(const TOOLKIT_RECT& screen, int32_t id) {
  screen_id = id;
  if (box_ == nullptr) return;
  const TOOLKIT_RECT& field = box_->true_region;
  const int32_t width = std::max<int32_t>(SCROLL_BAR_WIDTH + 8, field.right - field.left + 1);
  // Leaves room for at least one row plus the one-pixel frame above and below.
  const int32_t height = std::max<int32_t>(ListRowHeight() + 2, box_->list_height);
  int32_t top = field.bottom + 1;
  // Goes above the field only if it would overrun the screen below and fits above. With the field
  // at 500 to 522, height 100 and a screen of 0 to 599, a top of 523 would end at 622, so the list
  // starts at 400.
  if (top + height - 1 > screen.bottom && field.top - height >= screen.top) top = field.top - height;
  const int32_t left = std::clamp(field.left, screen.left, std::max(screen.left, screen.right - width + 1));
  // If neither side has room, the list is pushed back onto the screen and may cover the field. The
  // inner max keeps the upper bound from falling below the lower one, which clamp requires.
  top = std::clamp(top, screen.top, std::max(screen.top, screen.bottom - height + 1));
  true_region = TOOLKIT_RECT{left, top, left + width - 1, top + height - 1};
  palette_map = box_->palette_map;
  if (TOOLKIT_SCROLL_BAR* bar = box_->ScrollBar()) {
    bar->PlaceAt(LookInset(true_region, 1), id);
    bar->SetClient(this);
  }
  // The new height may show a different number of rows, so the first row is adjusted again to keep
  // the highlight visible.
  top_ = ListKeepInView(top_, current_, VisibleRows(), ScrollTotal());
}

TOOLKIT_RECT TOOLKIT_COMBO_DROP_DOWN::RowArea() const {
  TOOLKIT_RECT area = LookInset(true_region, 1);
  if (box_ != nullptr && box_->ScrollBar() != nullptr) area.right -= SCROLL_BAR_WIDTH;
  return area;
}

int32_t TOOLKIT_COMBO_DROP_DOWN::ScrollTotal() const { return box_ != nullptr ? box_->Count() : 0; }

int32_t TOOLKIT_COMBO_DROP_DOWN::VisibleRows() const {
  const TOOLKIT_RECT area = RowArea();
  // At least one, so that paging and scrolling have a usable step even when the area is lower than
  // a row.
  return std::max<int32_t>(1, (area.bottom - area.top + 1) / ListRowHeight());
}

int32_t TOOLKIT_COMBO_DROP_DOWN::IndexAt(int32_t x, int32_t y) const {
  const TOOLKIT_RECT area = RowArea();
  if (!RectContains(area, x, y)) return -1;
  // With top_ at 5 and rows 18 pixels high, a point 40 pixels down is in row 2 and gives index 7.
  // A partly visible last row can be hit too; space after the last item gives -1.
  const int32_t index = top_ + (y - area.top) / ListRowHeight();
  return index < ScrollTotal() ? index : -1;
}

void TOOLKIT_COMBO_DROP_DOWN::SetCurrentIndex(int32_t index) {
  // -1 means no highlight, and is also the sole value possible with an empty list.
  current_ = std::clamp(index, -1, ScrollTotal() - 1);
  top_ = ListKeepInView(top_, current_, VisibleRows(), ScrollTotal());
}

void TOOLKIT_COMBO_DROP_DOWN::ScrollTo(int32_t position) {
  // With 30 items and 10 visible rows the first row runs from 0 to 20. The highlight keeps its
  // item and may scroll out of view.
  const int32_t top = std::clamp(position, 0, std::max(0, ScrollTotal() - VisibleRows()));
  if (top == top_) return;
  top_ = top;
  Draw();
}

void TOOLKIT_COMBO_DROP_DOWN::Draw() {
  if (g_toolkit.display == nullptr || box_ == nullptr || screen_id == 0) return;
  LookFrame(screen_id, true_region, LOOK_BLACK, nullptr);
  ListDrawRows(this, box_->Children(), top_, current_, RowArea(), screen_id);
  if (box_->ScrollBar() != nullptr) box_->ScrollBar()->Draw();
}

void TOOLKIT_COMBO_DROP_DOWN::Choose(TOOLKIT_EVENT& event) {
  if (box_ == nullptr || current_ < 0) return;
  // The box reads CurrentIndex during this call, so current_ must be set beforehand. The call also
  // closes the list, which brings EVT_SUBTRACT back to this object before it returns.
  box_->HandleEvent(event);
}

int32_t TOOLKIT_COMBO_DROP_DOWN::HandleEvent(TOOLKIT_EVENT& event) {
  if (IsRedisplayEvent(event.type)) {
    Draw();
    return event.type;
  }
  switch (event.type) {
    case EVT_SUBTRACT:
      // A scroll drag cut off by the closing must not carry over into the next opening, as this
      // object is reused.
      scroll_pressed_ = false;
      if (box_ != nullptr) box_->DropDownClosed();
      return event.type;
    case DEV_MOUSE:
    case DEV_KEYBOARD: break;
    default: return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
  }
  const int32_t logical = MapEvent(event);
  if (event.type == DEV_KEYBOARD) {
    if (logical == EVT_SELECT) {
      Choose(event);  // the stroke itself, so the box can tell Enter from space
      return event.type;
    }
    if (logical == EVT_CLOSE) {
      if (box_ != nullptr) box_->CloseDropDown();
      return event.type;
    }
    const int32_t target = ListMoveIndex(logical, current_, ScrollTotal(), VisibleRows());
    if (target < 0) return EVT_UNHANDLED;
    SetCurrentIndex(target);
    Draw();
    return event.type;
  }
  const int32_t x = event.point.x, y = event.point.y;
  const bool left_down = (event.raw_code & MOUSE_LEFT_DOWN) != 0;
  TOOLKIT_SCROLL_BAR* bar = box_ != nullptr ? box_->ScrollBar() : nullptr;
  if (bar != nullptr && (scroll_pressed_ || (logical == EVT_BEGIN_SELECT && RectContains(bar->true_region, x, y)))) {
    // Once pressed, the bar gets the mouse events even when the pointer leaves it. The release
    // clears the flag but is still passed on, so the bar sees the drag end.
    scroll_pressed_ = left_down;
    return bar->HandleEvent(event);
  }
  const int32_t index = IndexAt(x, y);
  // Pressing or dragging only moves the highlight; the choice is made on release. Releasing
  // outside the rows chooses nothing and leaves the list open.
  if ((logical == EVT_BEGIN_SELECT || (logical == EVT_MOUSE_MOVE && left_down)) && index >= 0 && index != current_) {
    current_ = index;
    Draw();
  } else if (logical == EVT_END_SELECT && index >= 0) {
    current_ = index;
    // A fresh EVT_SELECT is sent because the box would take the mouse event itself as input to its
    // field and button, not as a choice.
    TOOLKIT_EVENT choice(EVT_SELECT);
    choice.point = event.point;
    Choose(choice);
  }
  return event.type;
}
