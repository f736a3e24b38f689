// The menu bar of a window: pull-down items laid out in a row, each opening a pop-up menu,
// worked with the mouse, with a lone Alt and the arrows, or with Alt and a hot key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kits/toolkit/toolkit_popup.h"

class TOOLKIT_PULL_DOWN_ITEM : public TOOLKIT_WINDOW_OBJECT {
 public:
  // An item with its text, flags and item table (may be null); the table's rows become items.
  TOOLKIT_PULL_DOWN_ITEM(const char* text, int32_t flags, const TOOLKIT_MENU_ITEM_ENTRY* table);
  // Deletes its pop-up items.
  ~TOOLKIT_PULL_DOWN_ITEM() override;

  const std::string& Text() const { return text_; }
  // Takes ownership of a pop-up item, appended at the end.
  void AddItem(TOOLKIT_POPUP_ITEM* item) { items_.push_back(item); }
  // Removes an item without deleting it; false when not held.
  bool SubtractItem(TOOLKIT_POPUP_ITEM* item);
  // Deletes every pop-up item.
  void DestroyItems();
  // The pop-up items.
  const std::vector<TOOLKIT_POPUP_ITEM*>& Items() const { return items_; }

  int32_t flags;

 private:
  std::string text_;
  std::vector<TOOLKIT_POPUP_ITEM*> items_;
};

class TOOLKIT_PULL_DOWN_MENU : public TOOLKIT_WINDOW_OBJECT, public TOOLKIT_POPUP_OWNER {
 public:
  // A menu bar with its indentation and flags.
  TOOLKIT_PULL_DOWN_MENU(int32_t indentation, int32_t object_flags, int32_t advanced_flags);
  // Closes an open pop-up and deletes the items.
  ~TOOLKIT_PULL_DOWN_MENU() override;

  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  void Layout(const TOOLKIT_RECT& bar, int32_t parent_screen_id) override;

  // Takes ownership of an item, appended at the end of the bar.
  void Add(TOOLKIT_PULL_DOWN_ITEM* item);
  // Removes an item without deleting it; false when not held.
  bool Subtract(TOOLKIT_PULL_DOWN_ITEM* item);
  // The items in bar order.
  const std::vector<TOOLKIT_PULL_DOWN_ITEM*>& Items() const { return items_; }
  // True while the bar has the keyboard (after a lone Alt or while a pop-up is open).
  bool Active() const { return (status & WOS_CURRENT) != 0; }
  // The highlighted item (-1 when none).
  int32_t CurrentIndex() const { return current_; }
  // Opens item i's pop-up (closing another); the bar becomes active.
  void OpenItem(int32_t index);
  // Closes the pop-up and leaves the bar.
  void Deactivate();
  // The open pop-up (null when none).
  TOOLKIT_POPUP_MENU* OpenPopup() const { return popup_; }
  // Lays the items out again from their texts (after adding or removing items).
  void LayoutItems();
  // Draws the bar.
  void Draw();

  void PopupClosed(TOOLKIT_POPUP_MENU* popup) override;
  bool MoveToNeighbour(int32_t step) override;

  int32_t indentation;

 private:
  void ClosePopup();
  int32_t ItemAt(int32_t x, int32_t y) const;

  std::vector<TOOLKIT_PULL_DOWN_ITEM*> items_;
  int32_t current_ = -1;
  bool switching_ = false;  // a pop-up closes because another one opens
};
