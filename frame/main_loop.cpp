// The end of start-up, the main loop and the shutdown.
#include "frame/main_loop.h"

#include <cstdio>

#include "frame/app_window_manager.h"
#include "frame/command_dispatch.h"
#include "frame/cursor_device.h"
#include "frame/error_beep.h"
#include "frame/install_list.h"
#include "frame/main_window.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_path.h"
#include "kits/toolkit/toolkit_storage.h"
#include "platform/ambient_device.h"
#include "platform/display_device.h"
#include "platform/help/error_report.h"
#include "platform/help/help_viewer.h"
#include "platform/keyboard_device.h"
#include "platform/mouse_device.h"

void RunInstallList(const PROGRAM_INSTALLER* installers) {
  for (const PROGRAM_INSTALLER* installer = installers; installer != nullptr && *installer != nullptr; ++installer) {
    (*installer)();
  }
}

int RunProgramLoop(DISPLAY_DEVICE* display, SCENE* scene, TROPHY_TABLE* trophy_table, const TOOLKIT_PATH* search_path,
                   const PROGRAM_INSTALLER* installers) {
  // 22. The mouse.
  auto* mouse = new MOUSE_DEVICE(DEV_STATE_ON, DEV_POINTER_WAIT);
  if (mouse->installed == 0) {
    delete mouse;
    delete display;
    if (g_program.display == display) g_program.display = nullptr;
    std::printf("\nMouse driver not found.");
    return 1;
  }
  g_toolkit.beep_hook = ErrorBeep;
  // 23. The event manager and its devices, in their polling order.
  auto* events = new TOOLKIT_EVENT_MANAGER(display, 100);
  auto* keyboard = new KEYBOARD_DEVICE(DEV_STATE_ON);
  auto* clock = new AMBIENT_DEVICE(DEV_STATE_ON);
  auto* cursor = new CURSOR_DEVICE(DEV_STATE_OFF, DEV_POINTER_ARROW);
  events->Add(keyboard);
  events->Add(mouse);
  events->Add(cursor);
  events->Add(clock);
  // 24. The search path and the window-resource storage; a missing file never stops the run.
  if (search_path != nullptr) ToolkitSetSearchPath(search_path);
  g_toolkit.resources = ToolkitStorageOpen("tarnw.twd", STORAGE_READ);
  // 25. The window manager and the main window.
  auto* windows = new APP_WINDOW_MANAGER(display, events);
  auto* main_window = new MAIN_WINDOW(nullptr, scene, trophy_table);
  windows->Add(main_window);
  windows->main_screen_id = main_window->screen_id;
  ConnectFrameWindowBuilders();
  RunInstallList(installers);
  // 26. The error report for invalid field contents and the help system on "tarnw.twh".
  InstallErrorReport();
  auto* help = new HELP_VIEWER("tarnw.twh", windows, 1);
  g_toolkit.help_system = help;
  // 27 and 28. The pointer hidden until the first screen, which the logo command opens.
  events->DeviceState(DEV_MOUSE, DEV_STATE_HIDE);
  events->Put(TOOLKIT_EVENT(CMD_SHOW_LOGO), QUEUE_PUT_BACK);
  return RunEventLoop(events, windows, help, display);
}

int RunEventLoop(TOOLKIT_EVENT_MANAGER* events, APP_WINDOW_MANAGER* windows, HELP_VIEWER* help,
                 DISPLAY_DEVICE* display) {
  TOOLKIT_EVENT event;
  int32_t answer = 0;
  do {
    events->Get(&event, QUEUE_GET_WAIT);
    answer = windows->HandleEvent(event);
  } while (answer != EVT_EXIT && answer != EVT_NO_WINDOW);

  // Shutdown: storage, window manager (with every window), event manager (with its devices),
  // display; the search path belongs to the caller.
  ToolkitStorageClose(g_toolkit.resources);
  g_toolkit.resources = nullptr;
  g_toolkit.help_system = nullptr;
  delete help;
  g_toolkit.error_hook = nullptr;
  delete windows;
  delete events;
  delete display;
  if (g_program.display == display) g_program.display = nullptr;
  return 0;
}
