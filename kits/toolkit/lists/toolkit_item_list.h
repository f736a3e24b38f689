// The items of the list windows: adding in compare order, counting, the current item,
// finding an item by its text and emptying, held the same way by the vertical list and
// the combo box, which differ only in how they show the current item.
#pragma once

#include <cstdint>

#include "kits/toolkit/lists/toolkit_list_rows.h"
#include "kits/toolkit/lists/toolkit_scroll_bar.h"
#include "kits/toolkit/toolkit_window.h"

class TOOLKIT_ITEM_LIST : public UIW_WINDOW {
 public:
  // A window at (left, top) of (width, height); with a compare function the items stay sorted.
  TOOLKIT_ITEM_LIST(int32_t left, int32_t top, int32_t width, int32_t height, TOOLKIT_COMPARE_FUNCTION compare,
                    int32_t object_flags, int32_t advanced_flags);

  // Takes an item (the first becomes current; one already held becomes current) or a
  // TOOLKIT_SCROLL_BAR (one; a second is not taken).
  void Add(TOOLKIT_WINDOW_OBJECT* object);
  // Deletes every item; the scroll bar stays.
  void DestroyChildren() override;
  // Number of items.
  int32_t Count() const { return static_cast<int32_t>(children_.size()); }
  // Item `index` (null out of range).
  TOOLKIT_WINDOW_OBJECT* Item(int32_t index) const { return ChildAt(index); }
  // The current item's index (-1 when empty).
  int32_t CurrentIndex() const { return ChildIndex(current_); }
  // Makes item `index` current and shows it (out of range: no change).
  void SetCurrentIndex(int32_t index);
  // The index of the first item whose text is `text` without regard to case (-1 when none),
  // as dialogs look up the entry that matches a name the user typed.
  int32_t FindItem(const char* text) const;
  // The scroll bar (null without one).
  TOOLKIT_SCROLL_BAR* ScrollBar() const { return scroll_bar_; }

 protected:
  // An item or the scroll bar has just been taken.
  virtual void ItemTaken(TOOLKIT_WINDOW_OBJECT* object) { (void)object; }
  // Every item has just been deleted.
  virtual void ItemsDestroyed() {}
  // SetCurrentIndex made item `index` current: show it.
  virtual void ShowCurrent(int32_t index) = 0;

  TOOLKIT_COMPARE_FUNCTION compare_;
  TOOLKIT_SCROLL_BAR* scroll_bar_ = nullptr;
};
