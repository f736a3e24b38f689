// The items of the list windows: sorted adding, the current item, finding and emptying.
#include "kits/toolkit/lists/toolkit_item_list.h"

#include <algorithm>

#include "kits/host/host_text.h"

// Keeps the items of a list window in compare order and tracks the current one, leaving the
// derived class to show it. Items go into children_ and the scroll bar into support_, so indexes
// and counts cover the items alone. Once something is taken, emptied or made current by index, the
// hooks ItemTaken, ItemsDestroyed and ShowCurrent let the derived class bring its view up to date.
TOOLKIT_ITEM_LIST::TOOLKIT_ITEM_LIST(int32_t left, int32_t top, int32_t width, int32_t height,
                                     TOOLKIT_COMPARE_FUNCTION compare, int32_t object_flags, int32_t advanced_flags)
    : UIW_WINDOW(left, top, width, height, object_flags, advanced_flags, 0), compare_(compare) {}

void TOOLKIT_ITEM_LIST::Add(TOOLKIT_WINDOW_OBJECT* object) {
  if (object == nullptr) return;
  // Adding a held item again only makes it current, so it does not enter children_ twice.
  auto held = std::find(children_.begin(), children_.end(), object);
  if (held != children_.end()) {
    SetCurrentIndex(static_cast<int32_t>(held - children_.begin()));
    return;
  }
  if (auto* bar = dynamic_cast<TOOLKIT_SCROLL_BAR*>(object)) {
    if (scroll_bar_ != nullptr) return;  // one bar; a second is not taken
    bar->parent = this;
    support_.push_back(bar);
    scroll_bar_ = bar;
  } else {
    object->parent = this;
    // Without a compare function this index is the count, which appends the item.
    const int32_t index = ListSortedIndex(children_, object, compare_);
    children_.insert(children_.begin() + index, object);
    if (current_ == nullptr) SetCurrent(object);
  }
  ItemTaken(object);
}

void TOOLKIT_ITEM_LIST::DestroyChildren() {
  UIW_WINDOW::DestroyChildren();
  ItemsDestroyed();
}

void TOOLKIT_ITEM_LIST::SetCurrentIndex(int32_t index) {
  if (index < 0 || index >= Count()) return;
  SetCurrent(children_[static_cast<size_t>(index)]);
  ShowCurrent(index);
}

int32_t TOOLKIT_ITEM_LIST::FindItem(const char* text) const {
  if (text == nullptr) return -1;
  for (int32_t i = 0; i < Count(); ++i) {
    if (EqualsIgnoringCase(ListItemText(children_[static_cast<size_t>(i)]), text)) return i;
  }
  return -1;
}
