// The program's window: fixed flags and the closing of an active menu bar before a click.
#include "platform/window_objects/custom_window.h"

#include "kits/toolkit/toolkit_menu.h"
#include "kits/toolkit/toolkit_window_manager.h"

namespace {

// The menu bar that holds the keyboard: the one of the window's own top-level window first,
// then any other top-level window's (dialogs sit beside the main window, which owns the bar).
TOOLKIT_PULL_DOWN_MENU* ActiveMenuBar(TOOLKIT_WINDOW_OBJECT* object) {
  if (auto* root = dynamic_cast<UIW_WINDOW*>(object->Root()); root != nullptr) {
    TOOLKIT_PULL_DOWN_MENU* menu = root->MenuBar();
    if (menu != nullptr && menu->Active()) return menu;
  }
  if (g_toolkit.window_manager == nullptr) return nullptr;
  for (TOOLKIT_WINDOW_OBJECT* window : g_toolkit.window_manager->Windows()) {
    auto* top = dynamic_cast<UIW_WINDOW*>(window);
    if (top == nullptr) continue;
    TOOLKIT_PULL_DOWN_MENU* menu = top->MenuBar();
    if (menu != nullptr && menu->Active()) return menu;
  }
  return nullptr;
}

}  // namespace

CUSTOM_WINDOW::CUSTOM_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height)
    : UIW_WINDOW(left, top, width, height, CUSTOM_WINDOW_OBJECT_FLAGS, CUSTOM_WINDOW_ADVANCED_FLAGS, 0) {}

int32_t CUSTOM_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  if (MapEvent(event) == EVT_BEGIN_SELECT) {
    // Deactivate clears the bar's current bit and item and redraws it.
    if (TOOLKIT_PULL_DOWN_MENU* menu = ActiveMenuBar(this); menu != nullptr) menu->Deactivate();
  }
  return UIW_WINDOW::HandleEvent(event);
}
