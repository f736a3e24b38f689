// The toolkit's event manager: device polling, the queue and the idle sleep.
#include "kits/toolkit/toolkit_device.h"

#include <charconv>

#include "kits/toolkit/toolkit_window_object.h"

#include "kits/host/host.h"

// Gathers input from the host and from the devices it owns into one queue and hands events out one
// at a time. Get drives the path: the host is polled, a close request goes to the front of the
// queue, each device's Poll may post through Put, then one event is taken or the host sleeps
// before another round. State and position commands skip the queue and go straight to the devices'
// HandleEvent.
TOOLKIT_EVENT_MANAGER::TOOLKIT_EVENT_MANAGER(TOOLKIT_DISPLAY* display, int32_t queue_size)
    : display_(display), queue_(queue_size) {}

TOOLKIT_EVENT_MANAGER::~TOOLKIT_EVENT_MANAGER() {
  const TOOLKIT_EVENT subtract(EVT_SUBTRACT);
  // Every device hears EVT_SUBTRACT before the first is deleted, so none handles it while another
  // is already gone.
  for (auto& device : devices_) device->HandleEvent(subtract);
  devices_.clear();
}

void TOOLKIT_EVENT_MANAGER::Add(TOOLKIT_DEVICE* device) {
  if (device == nullptr) return;
  for (const auto& added : devices_) {
    // A second unique_ptr to the same device would delete it twice.
    if (added.get() == device) return;
  }
  // Set before EVT_INITIALISE, so the device can already reach its manager while handling it.
  device->event_manager = this;
  devices_.emplace_back(device);
  device->HandleEvent(TOOLKIT_EVENT(EVT_INITIALISE));
}

bool TOOLKIT_EVENT_MANAGER::Subtract(TOOLKIT_DEVICE* device) {
  for (auto it = devices_.begin(); it != devices_.end(); ++it) {
    if (it->get() != device) continue;
    device->HandleEvent(TOOLKIT_EVENT(EVT_SUBTRACT));
    // Letting go before the erase keeps the device alive; the caller owns it from here.
    it->release();
    devices_.erase(it);
    device->event_manager = nullptr;
    return true;
  }
  return false;
}

TOOLKIT_DEVICE* TOOLKIT_EVENT_MANAGER::FindDevice(int32_t type) const {
  for (const auto& device : devices_) {
    if (device->type == type) return device.get();
  }
  return nullptr;
}

bool TOOLKIT_EVENT_MANAGER::Put(const TOOLKIT_EVENT& event, int32_t flags) {
  const bool device_input = event.type == DEV_KEYBOARD || event.type == DEV_MOUSE;
  // During a poll even other event types go unlogged, such as clock ticks.
  if (!polling_ && !device_input) {
    // An int32_t needs at most 11 characters, sign included, so the zero fill always leaves a
    // terminator.
    char number[16] = {};
    std::to_chars(number, number + sizeof number - 1, event.type);
    Host().Log("post", number);
  }
  return queue_.Put(event, flags);
}

void TOOLKIT_EVENT_MANAGER::PollHostRequests() {
  // The window's close button comes first, as an exit request from the keyboard does.
  if (Host().TakeCloseRequest()) queue_.Put(TOOLKIT_EVENT(EVT_CLOSE_REQUEST), QUEUE_PUT_FRONT);
}

void TOOLKIT_EVENT_MANAGER::PollDevices() { PollDevices(DEV_ALL); }

void TOOLKIT_EVENT_MANAGER::PollDevices(int32_t type) {
  // By index: a device may post events, but never adds or removes devices while polled.
  polling_ = true;
  for (size_t i = 0; i < devices_.size(); ++i) {
    if (type == DEV_ALL || devices_[i]->type == type) devices_[i]->Poll();
  }
  polling_ = false;
}

int32_t TOOLKIT_EVENT_MANAGER::Get(TOOLKIT_EVENT* event, int32_t flags) {
  for (;;) {
    if ((flags & QUEUE_GET_NO_POLL) == 0) {
      Host().Poll();
      PollHostRequests();
      PollDevices();
    }
    if (queue_.Take(event, flags)) return event->type;
    // Without polling nothing new could arrive here, so QUEUE_GET_NO_POLL also returns at once
    // instead of sleeping.
    if ((flags & (QUEUE_GET_NO_WAIT | QUEUE_GET_NO_POLL)) != 0) return EVT_UNHANDLED;
    // Nothing to do until the next key, mouse change or clock step: sleep instead of spinning.
    Host().WaitForInput(EVENT_MANAGER_IDLE_WAIT_MS);
  }
}

int32_t TOOLKIT_EVENT_MANAGER::DeviceState(int32_t type, int32_t state) {
  int32_t answer = EVT_UNHANDLED;
  const TOOLKIT_EVENT command(state);
  for (size_t i = 0; i < devices_.size(); ++i) {
    // With several matching devices the last one's answer is returned; with none it stays
    // EVT_UNHANDLED.
    if (type == DEV_ALL || devices_[i]->type == type) answer = devices_[i]->HandleEvent(command);
  }
  return answer;
}

int32_t TOOLKIT_EVENT_MANAGER::DevicePosition(int32_t type, int32_t x, int32_t y) {
  int32_t answer = EVT_UNHANDLED;
  TOOLKIT_EVENT position(EVT_POSITION);
  position.point.x = x;
  position.point.y = y;
  for (size_t i = 0; i < devices_.size(); ++i) {
    if (type == DEV_ALL || devices_[i]->type == type) answer = devices_[i]->HandleEvent(position);
  }
  return answer;
}

int32_t ToolkitEventManagerDeviceState(int32_t type, int32_t state) {
  return g_toolkit.event_manager != nullptr ? g_toolkit.event_manager->DeviceState(type, state) : 0;
}
