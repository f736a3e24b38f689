// The setup windows' shared event order and closing.
#include "setup/setup_dialog.h"

#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_title.h"
#include "kits/toolkit/toolkit_window_manager.h"
#include "setup/setup_commands.h"

namespace {

// Title flags of a caption.
constexpr int32_t kTitleFlags = 5;
// Flags of the system button and its item.
constexpr int32_t kSystemButtonFlags = 64;

}  // namespace

SETUP_DIALOG::SETUP_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                           int32_t advanced_flags, int32_t help_context, int32_t result)
    : UIW_WINDOW(left, top, width, height, object_flags, advanced_flags, help_context), result(result) {}

int32_t SETUP_DIALOG::HandleEvent(TOOLKIT_EVENT& event) {
  const int32_t type = event.type;
  // Posting at removal rather than at the button press means a close from the system button sends
  // a result too.
  if (type == EVT_SUBTRACT) ToolkitPost(result);
  // Both bounds are inclusive: 10304 goes to HandleCommand, while 10000, the exit value, goes to
  // the toolkit.
  if (type < SETUP_OWN_FIRST || type > SETUP_OWN_LAST) return UIW_WINDOW::HandleEvent(event);
  if (!HandleCommand(event)) ToolkitBeep();
  return type;
}

void SETUP_DIALOG::Close() {
  // The flag has to be cleared before the close is posted, or the window would refuse its own
  // request.
  advanced_flags &= ~WOAF_NO_CLOSE;
  ToolkitPost(EVT_CLOSE);
}

void SETUP_DIALOG::CloseWithResult(int32_t result_command) {
  // The result is stored first because HandleEvent reads it when the removal arrives.
  result = result_command;
  Close();
}

void SETUP_DIALOG::ShowHelp() const {
  // Until a help system is installed, Help does nothing.
  if (g_toolkit.help_system != nullptr) g_toolkit.help_system->ShowTopic(g_toolkit.window_manager, help_context);
}

void SetupAddDecorations(UIW_WINDOW* window, const char* caption) {
  // The "&Close" item sends a plain EVT_CLOSE, so unlike CloseWithResult it leaves the window's
  // stored result as it is.
  auto* system_button = new TOOLKIT_SYSTEM_BUTTON(kSystemButtonFlags, 0);
  system_button->AddItem(new TOOLKIT_POPUP_ITEM("&Close", MNIF_SEND_VALUE, kSystemButtonFlags, 0, nullptr, EVT_CLOSE));
  window->Add(system_button);
  window->Add(new TOOLKIT_TITLE(caption, kTitleFlags));
}
