// The toolkit's program-wide state: the display it draws on, its event and window managers,
// the help system, the window-resource storage, the program's error and beep hooks and the
// pop-up menu that is open. One record, owned by the toolkit: the window manager fills its
// entries when it is made and clears them when it goes; the program sets the hooks, the help
// system and the storage.
#pragma once

#include <cstdarg>
#include <cstdint>

class TOOLKIT_DISPLAY;
class TOOLKIT_EVENT_MANAGER;
class TOOLKIT_WINDOW_MANAGER;
class TOOLKIT_HELP_SYSTEM;
class TOOLKIT_POPUP_MENU;
class UI_STORAGE;

// The program's error report: (window manager, flags, printf format, its arguments) -> answer.
using TOOLKIT_ERROR_HOOK = int32_t (*)(TOOLKIT_WINDOW_MANAGER* windows, int32_t flags, const char* format,
                                       va_list args);
// The program's beep for refused input.
using TOOLKIT_BEEP_HOOK = void (*)();

struct TOOLKIT_STATE {
  TOOLKIT_DISPLAY* display = nullptr;                // the display the toolkit draws on
  TOOLKIT_EVENT_MANAGER* event_manager = nullptr;    // the event manager and its devices
  TOOLKIT_WINDOW_MANAGER* window_manager = nullptr;  // the window manager
  TOOLKIT_HELP_SYSTEM* help_system = nullptr;        // the help system (null: no help)
  UI_STORAGE* resources = nullptr;                   // the window-resource storage (null: none)
  TOOLKIT_ERROR_HOOK error_hook = nullptr;           // the error report (null: beep only)
  TOOLKIT_BEEP_HOOK beep_hook = nullptr;             // the beep (null: a log line)
  TOOLKIT_POPUP_MENU* open_popup = nullptr;          // the pop-up menu shown, null when none
};

// The toolkit's state.
extern TOOLKIT_STATE g_toolkit;

// A line "KIND TEXT" in the host's log, for the program's own events a scripted run checks.
void ToolkitLog(const char* kind, const char* text);
