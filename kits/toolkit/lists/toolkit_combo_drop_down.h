// The combo box's drop-down: a temporary window below the box showing the box's items, one
// per row; a choice with the mouse, Enter or space goes back to the box, Esc closes it.
#pragma once

#include <cstdint>

#include "kits/toolkit/lists/toolkit_scroll_bar.h"
#include "kits/toolkit/toolkit_window_object.h"

class TOOLKIT_COMBO_BOX;

class TOOLKIT_COMBO_DROP_DOWN : public TOOLKIT_WINDOW_OBJECT, public TOOLKIT_SCROLL_CLIENT {
 public:
  // A drop-down for `box`, shown below it (above when the screen ends first).
  explicit TOOLKIT_COMBO_DROP_DOWN(TOOLKIT_COMBO_BOX* box);
  // Tells the box it is gone.
  ~TOOLKIT_COMBO_DROP_DOWN() override;

  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // A press on the box itself is the box's (it closes the drop-down); any other closes it.
  bool PressKeepsOpen(int32_t x, int32_t y) const override;
  // Places itself below the box within the screen.
  void Layout(const TOOLKIT_RECT& screen, int32_t id) override;

  // The highlighted row (the box's current item on opening).
  int32_t CurrentIndex() const { return current_; }
  void SetCurrentIndex(int32_t index);
  // The row index at a screen point (-1 when none).
  int32_t IndexAt(int32_t x, int32_t y) const;
  // The rows' area (inside the frame, left of the scroll bar).
  TOOLKIT_RECT RowArea() const;
  int32_t TopIndex() const { return top_; }
  int32_t VisibleRows() const;
  // The box is going first: nothing is told to it any more.
  void DetachBox() { box_ = nullptr; }
  // Draws the drop-down now.
  void Draw();

  int32_t ScrollTotal() const override;
  int32_t ScrollPage() const override { return VisibleRows(); }
  int32_t ScrollPosition() const override { return top_; }
  void ScrollTo(int32_t position) override;

 private:
  // Hands a choice to the box (which closes the drop-down).
  void Choose(TOOLKIT_EVENT& event);

  TOOLKIT_COMBO_BOX* box_;
  int32_t current_ = -1;
  int32_t top_ = 0;
  bool scroll_pressed_ = false;
};
