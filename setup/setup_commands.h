// The setup program's window ids, internal commands and button values.
#pragma once

#include <cstdint>

// Internal commands of the setup's main window.
enum : int32_t {
  SETUP_CMD_SHOW_DEVICES = 29001,     // open Devices Selection
  SETUP_CMD_CHANGE_DISPLAY = 29003,   // open Change Display Device
  SETUP_CMD_CHANGE_INPUT = 29004,     // open Change Input Device
  SETUP_CMD_CHANGE_SOUND = 29005,     // open Change Sound Device
  SETUP_CMD_QUIT = 29006,             // end without writing
  SETUP_CMD_ACCEPT = 29007,           // write the configuration and end
  SETUP_CMD_CONFIGURE_SOUND = 29008,  // open Configure Sound Device
  SETUP_CMD_WRITE_FAILED = 29009,     // the write of Accept failed: report it, offer the choice again
};

// The setup's window ids.
enum : int32_t {
  SETUP_WIN_DEVICES = 10201,
  SETUP_WIN_CHANGE_DISPLAY = 10202,
  SETUP_WIN_CHANGE_INPUT = 10203,
  SETUP_WIN_CHANGE_SOUND = 10204,
  SETUP_WIN_CONFIGURE_SOUND = 10205,
  SETUP_WIN_ABOUT = 10206,
};

// Button values of the setup's windows.
enum : int32_t {
  SETUP_BUTTON_CHANGE_DISPLAY = 10301,
  SETUP_BUTTON_CHANGE_INPUT = 10302,
  SETUP_BUTTON_CHANGE_SOUND = 10303,
  SETUP_BUTTON_ACCEPT = 10304,
  SETUP_BUTTON_CANCEL = 10305,
  SETUP_BUTTON_HELP = 10306,
  SETUP_BUTTON_ABOUT = 10307,
  SETUP_CHANGE_OK = 11001,
  SETUP_CHANGE_CANCEL = 11002,
  SETUP_CHANGE_HELP = 11003,
  SETUP_CHANGE_LIST_CHOICE = 11004,
  SETUP_SOUND_OK = 11101,
  SETUP_SOUND_CANCEL = 11102,
  SETUP_SOUND_HELP = 11103,
  SETUP_SOUND_DETECT = 11104,
};

// The toolkit's exit value and the main window's exit command (Alt+F4).
constexpr int32_t SETUP_CMD_EXIT = 10000;
// The own range of the setup's windows: values below go to the toolkit.
constexpr int32_t SETUP_OWN_FIRST = 10001;
constexpr int32_t SETUP_OWN_LAST = 29999;
