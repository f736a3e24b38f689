// Pop-up menus: their items and the temporary window that shows them below a menu-bar
// item or a system button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kits/toolkit/toolkit_state.h"
#include "kits/toolkit/toolkit_window_object.h"

class TOOLKIT_POPUP_MENU;

// Menu-item flags.
enum : int32_t {
  MNIF_SEPARATOR = 0x0001,
  MNIF_NO_ACTION = 0x0080,
  MNIF_SEND_VALUE = 0x0200,
};

// One row of a menu's item table; a null text ends the table.
struct TOOLKIT_MENU_ITEM_ENTRY {
  int32_t value;
  TOOLKIT_USER_FUNCTION user_function;
  const char* text;
  uint16_t flags;
};

// The lower-case hot key of a text marked with "&" (or "~"), or 0.
int32_t HotKeyOf(const char* text);
// The lower-case letter or digit of an Alt+key stroke, or 0.
int32_t AltKeyLetter(const TOOLKIT_EVENT& event);

class TOOLKIT_POPUP_ITEM : public TOOLKIT_WINDOW_OBJECT {
 public:
  // An item with its text, menu-item flags, button and object flags, user function and value.
  TOOLKIT_POPUP_ITEM(const char* text, int32_t item_flags, int32_t button_flags, int32_t object_flags,
                     TOOLKIT_USER_FUNCTION user_function, int32_t value);

  const std::string& Text() const { return text_; }
  bool IsSeparator() const { return (item_flags & MNIF_SEPARATOR) != 0; }
  // Chooses the item: its user function with EVT_SELECT, or the toolkit's own answer
  // (close the temporary windows and post the value).
  void Choose();

  int32_t item_flags;
  int32_t button_flags;

 private:
  std::string text_;
};

// What opened a pop-up menu; told when the menu goes.
class TOOLKIT_POPUP_OWNER {
 public:
  virtual ~TOOLKIT_POPUP_OWNER() = default;
  // The menu is being deleted.
  virtual void PopupClosed(TOOLKIT_POPUP_MENU* popup) = 0;
  // Left or right in the open menu: moves to the neighbouring menu; false when none.
  virtual bool MoveToNeighbour(int32_t step) {
    (void)step;
    return false;
  }

 protected:
  // Closes the open menu, if any, without being told of it (the owner is going away).
  void CloseOwnedPopup();
  TOOLKIT_POPUP_MENU* popup_ = nullptr;  // the menu open for this owner, or null
};

class TOOLKIT_POPUP_MENU : public TOOLKIT_WINDOW_OBJECT {
 public:
  // A temporary window at (left, top) showing borrowed items, for an owner.
  TOOLKIT_POPUP_MENU(int32_t left, int32_t top, const std::vector<TOOLKIT_POPUP_ITEM*>& items,
                     TOOLKIT_POPUP_OWNER* owner);
  // Tells the owner and clears the open-menu record.
  ~TOOLKIT_POPUP_MENU() override;

  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;
  // A press on the window that opened the menu is its owner's (the bar switches or closes it).
  bool PressKeepsOpen(int32_t x, int32_t y) const override {
    (void)x;
    (void)y;
    return true;
  }
  // The highlighted item's index (-1 when none).
  int32_t CurrentIndex() const { return current_; }
  // The item index at a screen point (-1 when none).
  int32_t ItemAt(int32_t x, int32_t y) const;
  // The screen rectangle of item i.
  TOOLKIT_RECT ItemRect(int32_t i) const;
  // Draws the menu.
  void Draw();
  // Forgets the owner (it is going first).
  void DetachOwner() { owner_ = nullptr; }

 private:
  void MoveCurrent(int32_t step);
  void ChooseIndex(int32_t index);

  std::vector<TOOLKIT_POPUP_ITEM*> items_;
  TOOLKIT_POPUP_OWNER* owner_;
  int32_t current_ = -1;
};

// Closes every temporary window at the front of the window manager's list, front first,
// by posting EVT_CLOSE_TEMPORARY for each.
void ToolkitCloseTemporaryWindows();
