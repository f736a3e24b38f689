// The About box (product line, version, OK and Credits) and the builder of the About and
// Credits windows.
#include "frame/about_window.h"

#include "frame/command_dispatch.h"
#include "frame/error_beep.h"
#include "frame/main_window.h"
#include "kits/toolkit/controls/toolkit_icon.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/toolkit_title.h"
#include "platform/window_objects/custom_button.h"

namespace {

// Lays out the About box and answers its two buttons, and creates either this box or the Credits
// window by id. The buttons' command values arrive in HandleEvent, which closes the box or asks
// the main window to open Credits. Events that are not commands go to the toolkit's window class,
// which keeps its normal behaviour.
constexpr int32_t kButtonWidth = 95, kButtonHeight = 25;
constexpr int32_t kButtonFlags = 0x200, kButtonObjectFlags = 0x41;
constexpr int32_t kLineLeft = 71, kLineWidth = 166, kLineMaxLength = 100, kLineFlags = 0x441;

// The system button with its one item, as every fixed box of the program has it.
TOOLKIT_SYSTEM_BUTTON* CloseOnlySystemButton() {
  auto* system_button = new TOOLKIT_SYSTEM_BUTTON(0x40, 0);
  // Choosing the item sends EVT_CLOSE, the same event that the OK button posts.
  system_button->AddItem(new TOOLKIT_POPUP_ITEM("&Close", MNIF_SEND_VALUE, 0x40, 0, nullptr, EVT_CLOSE));
  return system_button;
}

// CMD_EXIT is 10000 and falls just below this range, so it is passed on to the base class.
bool IsCommand(int32_t type) { return type >= 10001 && type <= CMD_INTERNAL_LAST; }

}  // namespace

ABOUT_WINDOW::ABOUT_WINDOW(int32_t left, int32_t top, MAIN_WINDOW* main_window)
    : UIW_WINDOW(left, top, ABOUT_WIDTH, ABOUT_HEIGHT, 0x44, 0x1C0, 0), main_window_(main_window) {
  Add(CloseOnlySystemButton());
  Add(new TOOLKIT_TITLE("About...", 5));
  TOOLKIT_ICON* icon = ToolkitIconConstruct(26, 36, "MAIN", nullptr, 0, 0x440);
  // The box still works without its icon, so a null result is simply left out.
  if (icon != nullptr) Add(icon);
  Add(new TOOLKIT_STRING(kLineLeft, 14, kLineWidth, "Zelko Tarnwick", kLineMaxLength, 0, kLineFlags, nullptr));
  Add(new TOOLKIT_STRING(kLineLeft, 34, kLineWidth, "Version 1.00", kLineMaxLength, 0, kLineFlags, nullptr));
  Add(new CUSTOM_BUTTON(20, 103, kButtonWidth, kButtonHeight, "~OK", kButtonFlags, kButtonObjectFlags, nullptr,
                        CMD_ABOUT_OK, nullptr));
  Add(new CUSTOM_BUTTON(148, 103, kButtonWidth, kButtonHeight, "Credits", kButtonFlags, kButtonObjectFlags, nullptr,
                        CMD_ABOUT_CREDITS, nullptr));
}

int32_t ABOUT_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  const int32_t type = event.type;
  if (!IsCommand(type)) return UIW_WINDOW::HandleEvent(event);
  if (type == CMD_ABOUT_OK) {
    // Posted as an event instead of closing here, so this call can finish first.
    ToolkitPost(EVT_CLOSE);
  } else if (type == CMD_ABOUT_CREDITS) {
    // The Credits window opens in front; the About box stays open behind it.
    if (main_window_ != nullptr) main_window_->OpenWindow(WIN_CREDITS);
  } else if (type < CMD_INTERNAL_FIRST) {
    // An unknown command such as 25700 beeps, while internal ones from 29000 up, such as 29001,
    // are ignored silently.
    ErrorBeep();
  }
  return type;
}

TOOLKIT_WINDOW_OBJECT* BuildAboutWindows(MAIN_WINDOW* main_window, int32_t id) {
  int32_t x = 0, y = 0;
  if (id == WIN_ABOUT) {
    // Without a main window x and y keep their zeros and the box is placed at (0, 0).
    if (main_window != nullptr) main_window->CentreWindow(ABOUT_WIDTH, ABOUT_HEIGHT, &x, &y);
    return new ABOUT_WINDOW(x, y, main_window);
  }
  if (id == WIN_CREDITS) {
    if (main_window != nullptr) main_window->CentreWindow(CREDITS_WINDOW_WIDTH, CREDITS_WINDOW_HEIGHT, &x, &y);
    return new CREDITS_WINDOW(x, y);
  }
  // The factory's last range starts at 10300 and is open-ended, so ids such as 10302 can arrive
  // here and build nothing.
  return nullptr;
}
