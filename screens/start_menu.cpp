// The start menu: each of its four choices stores the command the main window acts on
// once the menu is gone; Exit fades the screen out first.
#include "screens/start_menu.h"

#include "frame/command_dispatch.h"
#include "platform/display_device.h"

START_MENU_WINDOW::START_MENU_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                                     int32_t advanced_flags, int32_t help_context)
    : DIALOG_WINDOW(left, top, width, height, object_flags, advanced_flags, help_context) {
  result = EVT_EXIT;
}

int32_t StartMenuResult(int32_t command) {
  switch (command) {
    case CMD_START_NEW_TRIP: return CMD_OPEN_NEW_TRIP;
    case CMD_START_RESUME_TRIP: return CMD_OPEN_RESUME_TRIP;
    case CMD_START_DERBY: return CMD_OPEN_DERBY;
    case CMD_START_EXIT: return EVT_EXIT;
    default: return 0;
  }
}

bool START_MENU_WINDOW::HandleCommand(TOOLKIT_EVENT& event) {
  switch (event.type) {
    case CMD_START_EXIT:
      if (g_program.display != nullptr) {
        g_program.display->HoldPalette();
        g_program.display->FadePalette(-1, 10, 0, 256, nullptr);
      }
      [[fallthrough]];
    case CMD_START_NEW_TRIP:
    case CMD_START_RESUME_TRIP:
    case CMD_START_DERBY: CloseWithResult(StartMenuResult(event.type)); return true;
    case CMD_START_HELP: ShowHelp(); return true;
    default: return false;
  }
}
