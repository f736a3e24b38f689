// The vertical list: items one per row in a sunken well, the current row highlighted,
// chosen with the mouse or the arrow and page keys, optionally kept sorted.
#pragma once

#include <cstdint>

#include "kits/toolkit/lists/toolkit_item_list.h"
#include "kits/toolkit/lists/toolkit_scroll_bar.h"

class TOOLKIT_VERTICAL_LIST : public TOOLKIT_ITEM_LIST, public TOOLKIT_SCROLL_CLIENT {
 public:
  // A list at (left, top) of (width, height); with a compare function the items stay sorted.
  TOOLKIT_VERTICAL_LIST(int32_t left, int32_t top, int32_t width, int32_t height, TOOLKIT_COMPARE_FUNCTION compare,
                        int32_t list_flags, int32_t object_flags, int32_t advanced_flags);

  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // The rows' area (inside the well, left of the scroll bar).
  void ClientRegion(TOOLKIT_RECT* region) const override;
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;

  // The item index of the row at a screen point (-1 when none).
  int32_t IndexAt(int32_t x, int32_t y) const;
  // The first row shown and the whole rows that fit (at least 1).
  int32_t TopIndex() const { return top_; }
  int32_t VisibleRows() const;
  // Draws the list now (only once it is on a window's screen).
  void DrawList();

  int32_t ScrollTotal() const override { return Count(); }
  int32_t ScrollPage() const override { return VisibleRows(); }
  int32_t ScrollPosition() const override { return top_; }
  void ScrollTo(int32_t position) override;

  int32_t list_flags;

 protected:
  // A taken scroll bar scrolls this list; once on screen the list is laid out again.
  void ItemTaken(TOOLKIT_WINDOW_OBJECT* object) override;
  // The view goes back to the top.
  void ItemsDestroyed() override { top_ = 0; }
  // Scrolls the current row into view and redraws.
  void ShowCurrent(int32_t index) override;

 private:
  int32_t HandleMouse(TOOLKIT_EVENT& event);
  int32_t HandleKey(TOOLKIT_EVENT& event);
  // Tells the item's user function, or the list's, of a choice.
  void Choose(TOOLKIT_EVENT& event);

  int32_t top_ = 0;
  bool selecting_ = false;       // a press on a row is held
  bool scroll_pressed_ = false;  // a press on the scroll bar is held
};
