// The vertical list: items one per row in a sunken well, the current row highlighted,
// chosen with the mouse or the arrow and page keys, optionally kept sorted.
#pragma once

#include <cstdint>

#include "kits/toolkit/lists/toolkit_list_rows.h"
#include "kits/toolkit/lists/toolkit_scroll_bar.h"
#include "kits/toolkit/toolkit_window.h"

class TOOLKIT_VERTICAL_LIST : public UIW_WINDOW, public TOOLKIT_SCROLL_CLIENT {
 public:
  // A list at (left, top) of (width, height); with a compare function the items stay sorted.
  TOOLKIT_VERTICAL_LIST(int32_t left, int32_t top, int32_t width, int32_t height, TOOLKIT_COMPARE_FUNCTION compare,
                        int32_t list_flags, int32_t object_flags, int32_t advanced_flags);

  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // The rows' area (inside the well, left of the scroll bar).
  void ClientRegion(TOOLKIT_RECT* region) const override;
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;

  // Takes an item (the first becomes current; one already held becomes current) or a
  // TOOLKIT_SCROLL_BAR.
  void Add(TOOLKIT_WINDOW_OBJECT* object);
  // The current item's index (-1 when empty).
  int32_t CurrentIndex() const { return ChildIndex(current_); }
  // Makes item `index` current and shows it (out of range: no change).
  void SetCurrentIndex(int32_t index);
  int32_t Count() const { return static_cast<int32_t>(children_.size()); }
  // Item `index` (null out of range).
  TOOLKIT_WINDOW_OBJECT* Item(int32_t index) const { return ChildAt(index); }
  // The item index of the row at a screen point (-1 when none).
  int32_t IndexAt(int32_t x, int32_t y) const;
  // The first row shown and the whole rows that fit (at least 1).
  int32_t TopIndex() const { return top_; }
  int32_t VisibleRows() const;
  TOOLKIT_SCROLL_BAR* ScrollBar() const { return scroll_bar_; }
  // Draws the list now (only once it is on a window's screen).
  void DrawList();

  int32_t ScrollTotal() const override { return Count(); }
  int32_t ScrollPage() const override { return VisibleRows(); }
  int32_t ScrollPosition() const override { return top_; }
  void ScrollTo(int32_t position) override;

  int32_t list_flags;

 private:
  int32_t HandleMouse(TOOLKIT_EVENT& event);
  int32_t HandleKey(TOOLKIT_EVENT& event);
  // Tells the item's user function, or the list's, of a choice.
  void Choose(TOOLKIT_EVENT& event);

  TOOLKIT_COMPARE_FUNCTION compare_;
  TOOLKIT_SCROLL_BAR* scroll_bar_ = nullptr;
  int32_t top_ = 0;
  bool selecting_ = false;       // a press on a row is held
  bool scroll_pressed_ = false;  // a press on the scroll bar is held
};
