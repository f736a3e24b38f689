// The title bar and the system button of a window: the bar shows the window's name in the
// current window's colours, the button opens the window's system menu.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kits/toolkit/toolkit_popup.h"

class TOOLKIT_TITLE : public TOOLKIT_WINDOW_OBJECT {
 public:
  // A title with its text and title flags.
  TOOLKIT_TITLE(const char* text, int32_t title_flags);

  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // Replaces the text and redraws the bar.
  void SetText(const char* text);
  const std::string& Text() const { return text_; }
  // Draws the bar.
  void Draw();

  int32_t title_flags;

 private:
  std::string text_;
};

// Replaces a title's text.
void ToolkitTitleSet(TOOLKIT_TITLE* title, const char* text);

class TOOLKIT_SYSTEM_BUTTON : public TOOLKIT_WINDOW_OBJECT, public TOOLKIT_POPUP_OWNER {
 public:
  // A system button with its button and object flags; its menu starts empty.
  TOOLKIT_SYSTEM_BUTTON(int32_t button_flags, int32_t object_flags);
  // Closes its menu when open and deletes its items.
  ~TOOLKIT_SYSTEM_BUTTON() override;

  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // Takes ownership of an item of the system menu.
  void AddItem(TOOLKIT_POPUP_ITEM* item) { items_.push_back(item); }
  // The system menu's items.
  const std::vector<TOOLKIT_POPUP_ITEM*>& Items() const { return items_; }
  // Opens the system menu below the button.
  void OpenMenu();
  void PopupClosed(TOOLKIT_POPUP_MENU* popup) override;
  // The open menu (null when closed).
  TOOLKIT_POPUP_MENU* OpenPopup() const { return popup_; }
  // Draws the button.
  void Draw();

  int32_t button_flags;

 private:
  std::vector<TOOLKIT_POPUP_ITEM*> items_;
};
