// The intro's input: read through the devices, dropped, and an exit request kept at the front
// of the queue for the main loop, which then ends the program.
#include "screens/intro_input.h"

#include <vector>

#include "kits/dos/dos_bios_keyboard.h"
#include "kits/dos/dos_system.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_state.h"
#include "platform/ambient_device.h"

namespace {

// Strokes read at most in one take: a keyboard the program holds gives none, and must not
// keep the intro waiting.
constexpr int32_t kStrokesPerTake = 64;

bool g_leaving = false;

bool IsInput(int32_t type) { return type == DEV_KEYBOARD || type == DEV_MOUSE || type == EVT_ACTIVATE_MENU; }
bool IsExitRequest(int32_t type) { return type == EVT_EXIT || type == EVT_CLOSE_REQUEST; }

// Takes every queued event and puts back, in their order, all but the input events; true
// when an exit request is among them.
bool DropQueuedInput(TOOLKIT_EVENT_MANAGER* events) {
  std::vector<TOOLKIT_EVENT> kept;
  TOOLKIT_EVENT event;
  bool exit_request = false;
  while (events->Get(&event, QUEUE_GET_NO_WAIT | QUEUE_GET_NO_POLL) != EVT_UNHANDLED) {
    if (IsExitRequest(event.type)) exit_request = true;
    if (!IsInput(event.type)) kept.push_back(event);
  }
  for (const TOOLKIT_EVENT& again : kept) events->PutAgain(again);
  return exit_request;
}

}  // namespace

void BeginIntroInput() { g_leaving = false; }

bool TakeIntroInput() {
  TOOLKIT_EVENT_MANAGER* events = g_toolkit.event_manager;
  if (events == nullptr) return g_leaving;
  // The host hands over what came during the wait; the clock device is left alone, so the
  // ticks come as they would after the intro.
  DosReleaseTimeSlice();
  events->PollHostRequests();
  // One stroke a poll; dropping as it goes keeps a long burst of keys from filling the queue.
  const bool keyboard = events->FindDevice(DEV_KEYBOARD) != nullptr;
  for (int32_t n = 0; keyboard && n < kStrokesPerTake && DosBiosKeyPending(); ++n) {
    events->PollDevices(DEV_KEYBOARD);
    if (DropQueuedInput(events)) g_leaving = true;
  }
  events->PollDevices(DEV_MOUSE);
  if (DropQueuedInput(events)) g_leaving = true;
  return g_leaving;
}

bool IntroWait(int32_t ms) {
  WaitMilliseconds(ms);
  return TakeIntroInput();
}

bool IntroLeaving() { return g_leaving; }
