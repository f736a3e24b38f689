// The toolkit's event manager and the base of its input devices: the manager owns the
// devices, polls them in the order they were added and hands out the queued events.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kits/toolkit/toolkit_event.h"
#include "kits/toolkit/toolkit_queue.h"

class TOOLKIT_DISPLAY;
class TOOLKIT_EVENT_MANAGER;

// An input device the event manager polls (keyboard, mouse, cursor, clock).
class TOOLKIT_DEVICE {
 public:
  // A device of a type (DEV_) in a state (DEV_STATE_).
  TOOLKIT_DEVICE(int32_t type, int32_t state) : type(type), state(state) {}
  virtual ~TOOLKIT_DEVICE() = default;
  TOOLKIT_DEVICE(const TOOLKIT_DEVICE&) = delete;
  TOOLKIT_DEVICE& operator=(const TOOLKIT_DEVICE&) = delete;

  // Takes a state command or a toolkit event; returns the device's answer.
  virtual int32_t HandleEvent(const TOOLKIT_EVENT& event) = 0;
  // Runs on every poll of the event manager.
  virtual void Poll() = 0;

  int32_t installed = 0;                           // 1 when the device works
  int32_t type;                                    // DEV_ type
  int32_t state;                                   // DEV_STATE_ value
  TOOLKIT_EVENT_MANAGER* event_manager = nullptr;  // set while the device is added
};

// How long Get sleeps in the host when nothing is queued: one DOS clock step.
constexpr uint32_t EVENT_MANAGER_IDLE_WAIT_MS = 55;

class TOOLKIT_EVENT_MANAGER {
 public:
  // A manager with a queue of `queue_size` events over the display (which may be null).
  TOOLKIT_EVENT_MANAGER(TOOLKIT_DISPLAY* display, int32_t queue_size);
  // Sends EVT_SUBTRACT to every device and deletes it.
  ~TOOLKIT_EVENT_MANAGER();
  TOOLKIT_EVENT_MANAGER(const TOOLKIT_EVENT_MANAGER&) = delete;
  TOOLKIT_EVENT_MANAGER& operator=(const TOOLKIT_EVENT_MANAGER&) = delete;

  // Takes ownership of a device, appends it to the poll order and sends it EVT_INITIALISE.
  void Add(TOOLKIT_DEVICE* device);
  // Removes a device without deleting it (it gets EVT_SUBTRACT); false when not added.
  bool Subtract(TOOLKIT_DEVICE* device);
  // The first device of a type, or null.
  TOOLKIT_DEVICE* FindDevice(int32_t type) const;

  // Copies an event into the queue (QUEUE_PUT_FRONT or QUEUE_PUT_BACK); false when dropped.
  // What windows and the program post is logged ("post N"); the devices' own events (keys,
  // mouse reports, the clock's ticks) are not, as they come many a second.
  bool Put(const TOOLKIT_EVENT& event, int32_t flags);
  // Queues an event taken earlier once more, at the back, without logging it again.
  bool PutAgain(const TOOLKIT_EVENT& event) { return queue_.Put(event, QUEUE_PUT_BACK); }
  // Fills `event` with the next queued event and returns its type. Flags 0 wait (sleeping in
  // the host between polls); QUEUE_GET_NO_WAIT polls once and returns EVT_UNHANDLED when empty.
  // A press of the host window's close button is queued first as EVT_CLOSE_REQUEST.
  int32_t Get(TOOLKIT_EVENT* event, int32_t flags);
  // Polls every device once, in adding order.
  void PollDevices();
  // Polls the devices of one type once (input read while other devices wait).
  void PollDevices(int32_t type);
  // Queues the host's own requests (the window's close button, at the front) as Get does
  // before it polls the devices.
  void PollHostRequests();
  // Sends a state command (DEV_STATE_, pointer image) to the devices of a type (DEV_ALL: all).
  int32_t DeviceState(int32_t type, int32_t state);
  // Sends EVT_POSITION with (x, y) to the devices of a type.
  int32_t DevicePosition(int32_t type, int32_t x, int32_t y);

  // The display the devices draw on (may be null).
  TOOLKIT_DISPLAY* Display() const { return display_; }
  // The queue (tests and diagnostics).
  const TOOLKIT_EVENT_QUEUE& Queue() const { return queue_; }
  // Drops every queued event.
  void ClearQueue() { queue_.Clear(); }

 private:
  TOOLKIT_DISPLAY* display_;
  TOOLKIT_EVENT_QUEUE queue_;
  bool polling_ = false;  // the devices are being polled: what they put is theirs
  std::vector<std::unique_ptr<TOOLKIT_DEVICE>> devices_;
};

// Sends a state command or pointer image to the devices of a type through the toolkit's
// event manager (nothing without one); the devices' answer, or 0.
int32_t ToolkitEventManagerDeviceState(int32_t type, int32_t state);
