// The end of start-up, the main loop and the shutdown of TARNW: devices, event manager,
// storage, window manager and main window, the loop until the exit, and their removal.
#pragma once

#include <cstdint>

class DISPLAY_DEVICE;
class SCENE;
class TROPHY_TABLE;
class UI_STORAGE;
class TOOLKIT_PATH;
class TOOLKIT_EVENT_MANAGER;
class APP_WINDOW_MANAGER;
class HELP_VIEWER;

#include "frame/install_list.h"

// Runs start-up steps 22 to 28, the main loop and the shutdown order; the display is deleted
// on the way out (also when the mouse is missing). The search path (may be null) becomes the
// toolkit's; the installers (may be null) run once the main window exists. Returns the exit
// code.
int RunProgramLoop(DISPLAY_DEVICE* display, SCENE* scene, TROPHY_TABLE* trophy_table, const TOOLKIT_PATH* search_path,
                   const PROGRAM_INSTALLER* installers);
// The loop of both programs: hands each event to the window manager until the exit or until
// no window is left, then shuts down in order: the window-resource storage, the help viewer,
// the window manager (with every window), the event manager (with its devices) and the
// display, which stops being the program's. Returns the exit code 0.
int RunEventLoop(TOOLKIT_EVENT_MANAGER* events, APP_WINDOW_MANAGER* windows, HELP_VIEWER* help,
                 DISPLAY_DEVICE* display);
