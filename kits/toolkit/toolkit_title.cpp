// Title bars and system buttons.
#include "kits/toolkit/toolkit_title.h"

#include "kits/toolkit/toolkit_display.h"
#include "kits/toolkit/toolkit_look.h"
#include "kits/toolkit/toolkit_window.h"
#include "kits/toolkit/toolkit_window_manager.h"

namespace {

// Paints a window's title bar and system button, and turns presses on the button into opening or
// closing its menu. Both objects take their place from the window's layout, where the button
// covers the left end of the title row, so the bar looks through its parent's support objects for
// a button and starts beyond it. The root's WOS_CURRENT bit picks the bar's colours, so a change
// of current window shows at the next redraw. The menu is a window of its own in the window
// manager, and the button holds a pointer to it until PopupClosed clears it.
bool HasSystemButton(const TOOLKIT_WINDOW_OBJECT* title) {
  const auto* window = dynamic_cast<const UIW_WINDOW*>(title->parent);
  if (window == nullptr) return false;
  for (const TOOLKIT_WINDOW_OBJECT* object : window->Support()) {
    if (object->class_id == WID_SYSTEM_BUTTON) return true;
  }
  return false;
}

}  // namespace

TOOLKIT_TITLE::TOOLKIT_TITLE(const char* text, int32_t title_flags)
    : TOOLKIT_WINDOW_OBJECT(0, 0, 0, 0, WOF_PIXEL_UNITS, 0),
      title_flags(title_flags),
      text_(text != nullptr ? text : "") {
  class_id = search_class_id = WID_TITLE;
}

// A null text counts as empty. ShowMainTitle compares the main window's title with the one last
// shown, so a change in another window's title leaves the host's alone.
void TOOLKIT_TITLE::SetText(const char* text) {
  text_ = text != nullptr ? text : "";
  Draw();
  // The host's window follows the main window's title as it changes.
  if (g_toolkit.window_manager != nullptr) g_toolkit.window_manager->ShowMainTitle();
}

void ToolkitTitleSet(TOOLKIT_TITLE* title, const char* text) {
  if (title != nullptr) title->SetText(text);
}

void TOOLKIT_TITLE::Draw() {
  TOOLKIT_DISPLAY* d = g_toolkit.display;
  const TOOLKIT_RECT& r = true_region;
  if (d == nullptr || r.right < r.left) return;
  TOOLKIT_WINDOW_OBJECT* root = Root();
  const bool current = (root->status & WOS_CURRENT) != 0;
  const int32_t face = current ? LOOK_BLUE : LOOK_GREY;
  const int32_t ink = current ? LOOK_WHITE : LOOK_BLACK;
  // The button is a square as wide as the bar is high; starting at r.left would paint over a
  // button drawn before the bar.
  const int32_t left = HasSystemButton(this) ? r.left + LOOK_TITLE_HEIGHT : r.left;
  // The bottom row is the black line between the bar and what lies below.
  d->DrawRectangle(screen_id, left, r.top, r.right, r.bottom - 1, LookPalette(face, face), 0, 1, 0, nullptr);
  d->DrawLine(screen_id, r.left, r.bottom, r.right, r.bottom, LookPalette(LOOK_BLACK, LOOK_BLACK), 1, 0, nullptr);
  const int32_t width = d->MeasureTextWidth(text_.c_str(), 1 | TOOLKIT_FONT_NO_HOTKEY);
  // Centres the text: with left 0, right 99 and width 40, x is (100 - 40) / 2 = 30. A width of 120
  // gives -10, so x becomes 2 and the clip cuts the text's end, not its start.
  int32_t x = left + (r.right - left + 1 - width) / 2;
  if (x < left + 2) x = left + 2;
  const TOOLKIT_RECT clip{left, r.top, r.right, r.bottom - 1};
  d->DrawText(screen_id, x, r.top + 2, text_.c_str(), LookPalette(ink, face), -1, 0, 0, &clip,
              1 | TOOLKIT_FONT_NO_HOTKEY);
}

int32_t TOOLKIT_TITLE::HandleEvent(TOOLKIT_EVENT& event) {
  if (IsRedisplayEvent(event.type)) {
    Draw();
    return event.type;
  }
  return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
}

TOOLKIT_SYSTEM_BUTTON::TOOLKIT_SYSTEM_BUTTON(int32_t button_flags, int32_t object_flags)
    : TOOLKIT_WINDOW_OBJECT(0, 0, 0, 0, object_flags | WOF_PIXEL_UNITS, 0), button_flags(button_flags) {
  class_id = search_class_id = WID_SYSTEM_BUTTON;
}

TOOLKIT_SYSTEM_BUTTON::~TOOLKIT_SYSTEM_BUTTON() {
  // The menu was built on these items, so it is closed before they are deleted.
  CloseOwnedPopup();
  for (TOOLKIT_POPUP_ITEM* item : items_) delete item;
}

void TOOLKIT_SYSTEM_BUTTON::Draw() {
  TOOLKIT_DISPLAY* d = g_toolkit.display;
  const TOOLKIT_RECT& r = true_region;
  if (d == nullptr || r.right < r.left) return;
  const TOOLKIT_RECT face{r.left, r.top, r.right - 1, r.bottom - 1};
  LookRaised(screen_id, face, nullptr);
  d->DrawLine(screen_id, r.right, r.top, r.right, r.bottom, LookPalette(LOOK_BLACK, LOOK_BLACK), 1, 0, nullptr);
  d->DrawLine(screen_id, r.left, r.bottom, r.right, r.bottom, LookPalette(LOOK_BLACK, LOOK_BLACK), 1, 0, nullptr);
  // The bar of the system menu: a white slot with a dark outline.
  const int32_t cy = (r.top + r.bottom) / 2;
  d->DrawRectangle(screen_id, r.left + 4, cy - 1, r.right - 5, cy + 1, LookPalette(LOOK_BLACK, LOOK_WHITE), 1, 1, 0,
                   nullptr);
}

void TOOLKIT_SYSTEM_BUTTON::OpenMenu() {
  // A set popup_ means a menu is open, so a second call does nothing; a button without items opens
  // no menu.
  if (popup_ != nullptr || g_toolkit.window_manager == nullptr || items_.empty()) return;
  popup_ = new TOOLKIT_POPUP_MENU(true_region.left, true_region.bottom + 1, items_, this);
  g_toolkit.open_popup = popup_;
  g_toolkit.window_manager->Add(popup_);
}

void TOOLKIT_SYSTEM_BUTTON::PopupClosed(TOOLKIT_POPUP_MENU* popup) {
  // Word of another menu must not clear the pointer to the open one.
  if (popup == popup_) popup_ = nullptr;
}

int32_t TOOLKIT_SYSTEM_BUTTON::HandleEvent(TOOLKIT_EVENT& event) {
  if (IsRedisplayEvent(event.type)) {
    Draw();
    return event.type;
  }
  switch (event.type) {
    case DEV_MOUSE:
      if (MapEvent(event) != EVT_BEGIN_SELECT) return event.type;
      if (popup_ != nullptr) {
        g_toolkit.window_manager->CloseWindow(popup_);
      } else {
        OpenMenu();
      }
      return event.type;
    default: return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
  }
}
