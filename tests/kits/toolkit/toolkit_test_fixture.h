// A headless host with scripted keys, mouse reports and shift state, a 640 x 480 display
// and the toolkit's event and window managers, for the toolkit, device and frame tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kits/host/bios_keys.h"
#include "kits/host/headless/headless_backend.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_window_manager.h"
#include "platform/display_device.h"

// The headless backend with input the test pushes and a count of the idle waits.
class SCRIPTED_HOST : public HEADLESS_BACKEND {
 public:
  explicit SCRIPTED_HOST(const HOST_SETTINGS& settings) : HEADLESS_BACKEND(settings, {}) {}
  bool ReadKey(HOST_KEY* key) override {
    if (keys.empty() && TimedKeyDue()) {
      keys.push_back(timed_keys.front().second);
      timed_keys.pop_front();
    }
    if (keys.empty()) return false;
    *key = keys.front();
    keys.pop_front();
    return true;
  }
  bool KeyPending() const override { return !keys.empty() || TimedKeyDue(); }
  bool TakeCloseRequest() override {
    if (close_at_ms != 0 && VirtualMicroseconds() >= close_at_ms * 1000) {
      close_at_ms = 0;
      return true;
    }
    return HEADLESS_BACKEND::TakeCloseRequest();
  }
  uint16_t ShiftState() const override { return shift; }
  bool ReadMouseEvent(HOST_MOUSE_EVENT* event) override {
    if (mouse.empty() && !timed_mouse.empty() && VirtualMicroseconds() >= timed_mouse.front().first * 1000) {
      mouse.push_back(timed_mouse.front().second);
      timed_mouse.pop_front();
    }
    if (mouse.empty()) return false;
    *event = mouse.front();
    mouse.pop_front();
    return true;
  }
  bool MousePresent() const override { return mouse_present; }
  // The live buttons: `held_buttons` until the virtual clock reaches `held_until_ms`.
  void GetMouseState(int* x, int* y, int* buttons) const override {
    HEADLESS_BACKEND::GetMouseState(x, y, buttons);
    if (VirtualMicroseconds() < held_until_ms * 1000) *buttons = held_buttons;
  }
  // Each drawing on the screen is counted.
  void MarkScreenChanged() override { ++screen_changes; }
  void WaitForInput(uint32_t max_ms) override {
    ++waits;
    HEADLESS_BACKEND::WaitForInput(max_ms);
  }
  // Queues the stroke of a key name ("Alt+F4", "Enter", "a").
  void Key(const char* name) {
    HOST_KEY stroke{};
    ASSERT_TRUE(BiosStrokeFromName(name, &stroke)) << name;
    keys.push_back(stroke);
  }
  // Queues the stroke of a key name for when the virtual clock reaches `ms` (in the order given).
  void KeyAt(uint64_t ms, const char* name) {
    HOST_KEY stroke{};
    ASSERT_TRUE(BiosStrokeFromName(name, &stroke)) << name;
    timed_keys.emplace_back(ms, stroke);
  }
  // Queues a mouse report at (x, y) with the buttons down.
  void Mouse(int x, int y, int buttons) { mouse.push_back(HOST_MOUSE_EVENT{x, y, 0, 0, buttons, 0}); }
  // The log lines of one kind.
  int CountLog(const std::string& kind) const {
    return static_cast<int>(std::count_if(LogLines().begin(), LogLines().end(),
                                          [&](const std::string& line) { return line.rfind(kind + " ", 0) == 0; }));
  }

  std::deque<HOST_KEY> keys;
  std::deque<std::pair<uint64_t, HOST_KEY>> timed_keys;
  uint64_t close_at_ms = 0;  // a press of the window's close button when the clock gets there (0 none)
  std::deque<std::pair<uint64_t, HOST_MOUSE_EVENT>> timed_mouse;  // mouse reports for when the clock gets there
  int held_buttons = 0;                                           // the buttons GetMouseState reports while held
  uint64_t held_until_ms = 0;                                     // virtual time the buttons are let go
  std::deque<HOST_MOUSE_EVENT> mouse;
  uint16_t shift = 0;
  bool mouse_present = true;
  int waits = 0;
  int screen_changes = 0;

 private:
  bool TimedKeyDue() const { return !timed_keys.empty() && VirtualMicroseconds() >= timed_keys.front().first * 1000; }
};

class TOOLKIT_TEST : public testing::Test {
 protected:
  void SetUp() override {
    HOST_SETTINGS settings;
    settings.backend = "headless";
    auto host = std::make_unique<SCRIPTED_HOST>(settings);
    host_ = host.get();
    previous_ = HostReplace(std::move(host));
    display_ = std::make_unique<DISPLAY_DEVICE>(0x113, 0);
    ASSERT_EQ(display_->installed, 1);
    g_program.display = display_.get();
    events_ = std::make_unique<TOOLKIT_EVENT_MANAGER>(display_.get(), 100);
  }
  void TearDown() override {
    windows_.reset();
    events_.reset();
    g_program.display = nullptr;
    display_.reset();
    HostReplace(std::move(previous_));
  }
  // Makes the window manager (after the devices, as start-up does).
  void MakeWindowManager(TOOLKIT_EXIT_FUNCTION exit_function = nullptr) {
    windows_ = std::make_unique<TOOLKIT_WINDOW_MANAGER>(display_.get(), events_.get(), exit_function);
  }
  // A mouse report with the button bits `code` at (x, y), handed straight to the window manager.
  int32_t SendMouse(int32_t x, int32_t y, int32_t code) {
    TOOLKIT_EVENT event(DEV_MOUSE);
    event.raw_code = code;
    event.point.x = x;
    event.point.y = y;
    return windows_->HandleEvent(event);
  }
  // A left click at (x, y): the press, then the release.
  void SendClick(int32_t x, int32_t y) {
    SendMouse(x, y, MOUSE_LEFT_CHANGED | MOUSE_LEFT_DOWN);
    SendMouse(x, y, MOUSE_LEFT_CHANGED);
  }
  // The stroke of a key name ("Alt+F4", "Enter", "a") with its shift state and character,
  // handed straight to the window manager; its answer.
  int32_t SendKey(const char* name) {
    HOST_KEY stroke{};
    EXPECT_TRUE(BiosStrokeFromName(name, &stroke)) << name;
    TOOLKIT_EVENT event(DEV_KEYBOARD);
    event.raw_code = stroke.code;
    event.key.shift = stroke.shift;
    event.key.character = stroke.code & 0xFF;
    return windows_->HandleEvent(event);
  }
  // Takes every queued event's type without polling.
  std::vector<int32_t> Drain() {
    std::vector<int32_t> types;
    TOOLKIT_EVENT event;
    while (events_->Get(&event, QUEUE_GET_NO_WAIT | QUEUE_GET_NO_POLL) != EVT_UNHANDLED) types.push_back(event.type);
    return types;
  }
  // Hands every queued event to the window manager until the queue is empty.
  void Pump() {
    TOOLKIT_EVENT event;
    for (int guard = 0; guard < 1000 && events_->Get(&event, QUEUE_GET_NO_WAIT) != EVT_UNHANDLED; ++guard) {
      windows_->HandleEvent(event);
    }
  }
  uint8_t Screen(int x, int y) const { return display_->ScreenPort()->bitmap->rows[y][x]; }

  SCRIPTED_HOST* host_ = nullptr;
  std::unique_ptr<HOST_BACKEND> previous_;
  std::unique_ptr<DISPLAY_DEVICE> display_;
  std::unique_ptr<TOOLKIT_EVENT_MANAGER> events_;
  std::unique_ptr<TOOLKIT_WINDOW_MANAGER> windows_;
};
