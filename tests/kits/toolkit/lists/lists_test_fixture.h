// A headless toolkit with a window manager and one window, with clicks, drags and key
// strokes handed straight to the window manager, for the list and text tests.
#pragma once

#include <gtest/gtest.h>

#include "kits/toolkit/toolkit_test_fixture.h"
#include "kits/toolkit/toolkit_window.h"

class LISTS_TEST : public TOOLKIT_TEST {
 protected:
  void SetUp() override {
    TOOLKIT_TEST::SetUp();
    MakeWindowManager();
    window_ = new UIW_WINDOW(20, 20, 500, 400, WOF_PIXEL_UNITS | WOF_BORDER, 0, 0);
  }
  void TearDown() override {
    if (windows_ != nullptr && !windows_->Contains(window_)) delete window_;
    TOOLKIT_TEST::TearDown();
  }
  // Puts the window (with the children the test added) on the screen.
  void Show() { windows_->Add(window_); }
  // One mouse report at (x, y) with the left button's state and whether it changed.
  void Mouse(int32_t x, int32_t y, bool down, bool changed) {
    SendMouse(x, y, (down ? MOUSE_LEFT_DOWN : 0) | (changed ? MOUSE_LEFT_CHANGED : 0));
  }
  void Click(int32_t x, int32_t y) { SendClick(x, y); }
  // A stroke by key name ("Down", "Enter", "a").
  void Key(const char* name) { SendKey(name); }
  // A stroke by raw code.
  void RawKey(int32_t code) {
    TOOLKIT_EVENT event(DEV_KEYBOARD);
    event.raw_code = code;
    windows_->HandleEvent(event);
  }

  UIW_WINDOW* window_ = nullptr;  // owned by the window manager once shown
};
