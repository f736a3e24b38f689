// The combo box: a field showing the current item's text with a drop-down button; the
// items are chosen in a temporary drop-down list or stepped through with the arrow keys.
// Unless it is view-only, its field also takes typing, so a name can be entered that no
// item holds yet.
#pragma once

#include <cstdint>
#include <string>

#include "kits/toolkit/lists/toolkit_item_list.h"
#include "kits/toolkit/lists/toolkit_scroll_bar.h"

class TOOLKIT_COMBO_DROP_DOWN;

// Raw code of Alt+Down, which opens the drop-down.
constexpr int32_t KEY_ALT_DOWN = 0xA000;

class TOOLKIT_COMBO_BOX : public TOOLKIT_ITEM_LIST {
 public:
  // A box at (left, top), `width` wide and one cell high, whose drop-down is `list_height`
  // pixels high; with a compare function the items stay sorted.
  TOOLKIT_COMBO_BOX(int32_t left, int32_t top, int32_t width, int32_t list_height, TOOLKIT_COMPARE_FUNCTION compare,
                    int32_t combo_flags, int32_t object_flags, int32_t advanced_flags);
  // Closes and deletes the drop-down.
  ~TOOLKIT_COMBO_BOX() override;

  // Opens the drop-down (mouse on the box, Enter, space, Alt+Down), steps the current item
  // (Up/Down/PgUp/PgDn/Home/End), and takes the drop-down's choice (EVT_SELECT while open).
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // The field's area (inside the well, left of the button).
  void ClientRegion(TOOLKIT_RECT* region) const override;
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;

  // The text shown in the field.
  const char* DataGet() const { return shown_.c_str(); }
  // Shows a text in the field (the current item stays); the caret goes to its end.
  void DataSet(const char* text);
  // True when keys may change the field's text (not view-only, not non-selectable).
  bool Editable() const;
  // The caret's place in the field's text (0 to its length).
  int32_t Cursor() const { return cursor_; }

  // Opens the drop-down in the window manager (no change when open or empty).
  void OpenDropDown();
  // Closes the drop-down without a choice.
  void CloseDropDown();
  bool DropDownOpen() const;
  TOOLKIT_COMBO_DROP_DOWN* DropDown() const { return drop_down_; }
  // The drop-down button at the right (screen pixels).
  TOOLKIT_RECT ButtonRect() const;
  // Draws the box now (only once it is on a window's screen).
  void DrawBox();

  // The drop-down has left the window manager: the box is redrawn as current
  // (EVT_REDISPLAY_CURRENT), after any choice was made.
  void DropDownClosed();
  // The drop-down is being deleted (by the window manager going away).
  void DropDownDeleted() { drop_down_ = nullptr; }

  int32_t combo_flags;
  int32_t list_height;       // of the drop-down, in pixels
  int32_t max_length = 100;  // the most characters typing puts into the field

 protected:
  // The first item taken becomes the field's text (the scroll bar is the drop-down's).
  void ItemTaken(TOOLKIT_WINDOW_OBJECT* object) override;
  // The field shows no text.
  void ItemsDestroyed() override { shown_.clear(); }
  // Shows the current item's text and redraws.
  void ShowCurrent(int32_t index) override;

 private:
  // Takes a typing key of an editable field; EVT_UNHANDLED when it is none.
  int32_t EditKey(const TOOLKIT_EVENT& event);

  TOOLKIT_COMBO_DROP_DOWN* drop_down_ = nullptr;  // made on the first opening, owned here
  std::string shown_;
  int32_t cursor_ = 0;
};
