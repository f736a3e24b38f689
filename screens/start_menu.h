// The start menu over the intro: new trip, resume, derby, exit and help.
#pragma once

#include <cstdint>

#include "screens/dialog_window.h"

// The start menu's buttons.
enum : int32_t {
  CMD_START_NEW_TRIP = 11301,
  CMD_START_RESUME_TRIP = 11302,
  CMD_START_DERBY = 11303,
  CMD_START_EXIT = 11304,
  CMD_START_HELP = 11305,
};

// The start menu's help context.
constexpr int32_t START_MENU_HELP_CONTEXT = 3;

class START_MENU_WINDOW : public DIALOG_WINDOW {
 public:
  // The menu window (its buttons are added by the builder); result EVT_EXIT at first.
  START_MENU_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                    int32_t advanced_flags, int32_t help_context);

 protected:
  bool HandleCommand(TOOLKIT_EVENT& event) override;
};

// The result a start-menu button leaves (0 for Help and unknown values).
int32_t StartMenuResult(int32_t command);
