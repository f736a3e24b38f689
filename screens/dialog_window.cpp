// The dialog base: the event order every dialog and screen follows, its closing, and the
// builders' common steps.
#include "screens/dialog_window.h"

#include "frame/main_window.h"
#include "frame/view_area.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_title.h"
#include "kits/toolkit/toolkit_window_manager.h"

namespace {

// Appends an event of the type with every other field 0; dropped when the queue is full.
void PostAppended(int32_t type) {
  if (g_toolkit.event_manager != nullptr) g_toolkit.event_manager->Put(TOOLKIT_EVENT(type), QUEUE_PUT_BACK);
}

}  // namespace

DIALOG_WINDOW::DIALOG_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                             int32_t advanced_flags, int32_t help_context)
    : UIW_WINDOW(left, top, width, height, object_flags, advanced_flags, help_context) {}

bool DIALOG_WINDOW::BeingRemoved() const {
  const TOOLKIT_WINDOW_MANAGER* windows = g_toolkit.window_manager;
  // The manager takes a window out of its list before telling it, and a covering window
  // goes in front of it before it is told: only a removed one is absent or still first.
  return windows == nullptr || !windows->Contains(this) || windows->First() == this;
}

int32_t DIALOG_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  const int32_t type = event.type;
  if (type == EVT_NON_CURRENT && view_area_rule != DIALOG_VIEW_KEEP && intro == 0 && BeingRemoved()) {
    RestoreViewArea(view_area_rule == DIALOG_VIEW_RESTORE_FORGET ? 1 : 0);
  }
  if (type == EVT_SUBTRACT) {
    ClosingStep();
    PostAppended(result);
  }
  if (type < DIALOG_COMMAND_FIRST || type >= DIALOG_TOOLKIT_FROM) return UIW_WINDOW::HandleEvent(event);
  if (HandleCommand(event)) return type;
  if (type < DIALOG_INTERNAL_FIRST) ToolkitBeep();
  return type;
}

void DIALOG_WINDOW::Close() {
  // The window's own close must get past the refusal of foreign close requests.
  advanced_flags &= ~WOAF_NO_CLOSE;
  PostAppended(EVT_CLOSE);
}

void DIALOG_WINDOW::CloseWithResult(int32_t result_command) {
  result = result_command;
  Close();
}

void DIALOG_WINDOW::ShowHelp() const {
  if (g_toolkit.help_system != nullptr) g_toolkit.help_system->ShowTopic(g_toolkit.window_manager, help_context);
}

void DialogCentre(MAIN_WINDOW* main_window, int32_t width, int32_t height, int32_t* left, int32_t* top) {
  if (main_window != nullptr) {
    main_window->CentreWindow(width, height, left, top);
    return;
  }
  *left = (640 - width) / 2;
  *top = (480 - height) / 2;
}

TRIP_STATE* DialogTripState(const MAIN_WINDOW* main_window) {
  return main_window != nullptr ? main_window->trip_state : nullptr;
}

int32_t DialogIntroFlag(const MAIN_WINDOW* main_window) {
  return main_window != nullptr && main_window->intro_screen != nullptr ? 1 : 0;
}

void DialogAddDecorations(UIW_WINDOW* dialog, const char* caption) {
  auto* title = new TOOLKIT_TITLE(caption, DIALOG_TITLE_FLAGS);
  auto* system_button = new TOOLKIT_SYSTEM_BUTTON(64, 0);
  system_button->AddItem(new TOOLKIT_POPUP_ITEM("&Close", MNIF_SEND_VALUE, 64, 0, nullptr, EVT_CLOSE));
  dialog->Add(system_button);
  dialog->Add(title);
}
