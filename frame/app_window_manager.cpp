// The program's window manager and the event-queue flush.
#include "frame/app_window_manager.h"

#include "frame/command_dispatch.h"
#include "kits/toolkit/toolkit_device.h"

// Substitutes ExitRequested when no exit function is given, so a request to quit becomes a queued
// CMD_EXIT, and lets callers discard pending input with a marker event.
APP_WINDOW_MANAGER::APP_WINDOW_MANAGER(TOOLKIT_DISPLAY* display, TOOLKIT_EVENT_MANAGER* events,
                                       TOOLKIT_EXIT_FUNCTION exit_function)
    : TOOLKIT_WINDOW_MANAGER(display, events, exit_function != nullptr ? exit_function : ExitRequested) {}

int32_t APP_WINDOW_MANAGER::HandleEvent(TOOLKIT_EVENT& event) { return TOOLKIT_WINDOW_MANAGER::HandleEvent(event); }

int32_t ExitRequested(TOOLKIT_DISPLAY* display, TOOLKIT_EVENT_MANAGER* events, TOOLKIT_WINDOW_MANAGER* windows) {
  (void)display;
  (void)windows;
  // Queued at the back, behind the events already waiting.
  if (events != nullptr) events->Put(TOOLKIT_EVENT(CMD_EXIT), QUEUE_PUT_BACK);
  return CMD_EXIT;
}

int32_t FlushEventQueue() {
  TOOLKIT_EVENT_MANAGER* events = g_toolkit.event_manager;
  if (events == nullptr) return EVT_UNHANDLED;
  // A full queue drops the marker; waiting for it would then never end.
  if (!events->Put(TOOLKIT_EVENT(CMD_QUEUE_MARKER), QUEUE_PUT_BACK)) return EVT_UNHANDLED;
  TOOLKIT_EVENT event;
  int32_t result = EVT_UNHANDLED;
  do {
    // With a key, a click and the marker queued, the third Get ends the loop; events behind the
    // marker stay queued. Not waiting lets an empty queue end it too.
    result = events->Get(&event, QUEUE_GET_NO_WAIT);
  } while (result != CMD_QUEUE_MARKER && result != EVT_UNHANDLED);
  return result;
}
