// A dialog window on the headless display for the control tests, with clicks and keys
// handed to the window manager and an error report that records its messages.
#pragma once

#include <string>
#include <vector>

#include "kits/toolkit/controls/toolkit_error.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "kits/toolkit/toolkit_window.h"

class CONTROLS_TEST : public TOOLKIT_TEST {
 protected:
  void SetUp() override {
    TOOLKIT_TEST::SetUp();
    MakeWindowManager();
    dialog_ = new UIW_WINDOW(20, 20, 400, 300, WOF_PIXEL_UNITS | WOF_BORDER, 0, 0);
    g_reports.clear();
    g_toolkit.error_hook = RecordReport;
  }
  void TearDown() override {
    g_toolkit.error_hook = nullptr;
    if (!shown_) delete dialog_;
    windows_.reset();
    TOOLKIT_TEST::TearDown();
  }
  // Puts the dialog on the screen (laid out and drawn).
  void Show() {
    windows_->Add(dialog_);
    shown_ = true;
  }
  void Mouse(int32_t x, int32_t y, int32_t code) { SendMouse(x, y, code); }
  // A left press at one point let go at another.
  void Drag(int32_t x, int32_t y, int32_t to_x, int32_t to_y) {
    Mouse(x, y, MOUSE_LEFT_CHANGED | MOUSE_LEFT_DOWN);
    Mouse(to_x, to_y, MOUSE_LEFT_DOWN);
    Mouse(to_x, to_y, MOUSE_LEFT_CHANGED);
  }
  void Click(const TOOLKIT_WINDOW_OBJECT* object) {
    const TOOLKIT_RECT& r = object->true_region;
    Drag(r.left + 3, r.top + 3, r.left + 3, r.top + 3);
  }
  // Hands the strokes of key names to the window manager ("Enter", "a", "Alt+Q").
  void Keys(const std::vector<std::string>& names) {
    for (const std::string& name : names) SendKey(name.c_str());
  }
  // Each character of a text as a key stroke.
  void Type(const std::string& text) {
    for (char c : text) {
      TOOLKIT_EVENT event(DEV_KEYBOARD);
      event.raw_code = c == ' ' ? KEY_SPACE : 0x0200 | static_cast<uint8_t>(c);
      event.key.character = static_cast<uint8_t>(c);
      windows_->HandleEvent(event);
    }
  }
  // How often a type is queued (the queue is emptied).
  int Posted(int32_t type) {
    const std::vector<int32_t> types = Drain();
    return static_cast<int>(std::count(types.begin(), types.end(), type));
  }

  static int32_t RecordReport(TOOLKIT_WINDOW_MANAGER*, int32_t flags, const char* format, va_list args) {
    char message[256];
    ToolkitFormatMessage(message, sizeof message, format, args);
    g_reports.push_back(std::to_string(flags) + ":" + message);
    return 0;
  }
  static inline std::vector<std::string> g_reports;

  UIW_WINDOW* dialog_ = nullptr;
  bool shown_ = false;
};
