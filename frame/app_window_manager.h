// The program's window manager: the toolkit's, with the exit request turned into CMD_EXIT
// for the main window to decide, and the flush of queued input.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_window_manager.h"

class APP_WINDOW_MANAGER : public TOOLKIT_WINDOW_MANAGER {
 public:
  // A manager over the display and event manager with an exit function (ExitRequested
  // unless another program passes its own).
  APP_WINDOW_MANAGER(TOOLKIT_DISPLAY* display, TOOLKIT_EVENT_MANAGER* events,
                     TOOLKIT_EXIT_FUNCTION exit_function = nullptr);

  // Every event goes to the toolkit window manager's routine.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
};

// Posts CMD_EXIT and returns it: the main window decides about the end.
int32_t ExitRequested(TOOLKIT_DISPLAY* display, TOOLKIT_EVENT_MANAGER* events, TOOLKIT_WINDOW_MANAGER* windows);

// Drops every queued event up to a marker it posts; it stops too when the queue runs empty
// or the marker could not be queued. Returns the last Get result.
int32_t FlushEventQueue();
