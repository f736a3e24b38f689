// The About box and the builder of the About and Credits windows for the main window's
// window factory.
#pragma once

#include <cstdint>

#include "frame/credits_window.h"
#include "kits/toolkit/toolkit_window.h"

class MAIN_WINDOW;

// The About box's buttons.
enum : int32_t {
  CMD_ABOUT_OK = 25601,
  CMD_ABOUT_CREDITS = 25602,
};

// Size of the About box.
constexpr int32_t ABOUT_WIDTH = 263;
constexpr int32_t ABOUT_HEIGHT = 165;

// Builds the window of WIN_ABOUT (10300) or WIN_CREDITS (10301), not yet added; null for
// any other id.
TOOLKIT_WINDOW_OBJECT* BuildAboutWindows(MAIN_WINDOW* main_window, int32_t id);

class ABOUT_WINDOW : public UIW_WINDOW {
 public:
  // The box at (left, top), remembering the main window (not owned).
  ABOUT_WINDOW(int32_t left, int32_t top, MAIN_WINDOW* main_window);

  // OK closes, Credits opens the Credits window in front; other commands below 29000 beep.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;

 private:
  MAIN_WINDOW* main_window_;
};
