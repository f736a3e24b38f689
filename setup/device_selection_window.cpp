// Devices Selection: the display, input and sound device chosen so far, each with its Change
// button, and Accept, Cancel, About and Help.
#include "kits/toolkit/controls/toolkit_group.h"
#include "kits/toolkit/toolkit_title.h"
#include "kits/toolkit/toolkit_window_manager.h"
#include "platform/window_objects/custom_button.h"
#include "platform/window_objects/custom_string.h"
#include "setup/setup_commands.h"
#include "setup/setup_main_window.h"
#include "setup/setup_screens.h"

namespace {

// Shows the owner's current display, input and sound entries and turns button presses into
// commands for the main window. The constructor builds three like groups and keeps their name
// lines in members. A press reaches HandleCommand through the base class's HandleEvent; the
// Change, Accept and Cancel buttons store a command and close, and the base posts that command
// when the window is removed. About and Help leave the window open.
constexpr int32_t kTitleFlags = 5;
constexpr int32_t kGroupWidth = 383, kGroupHeight = 50, kGroupObjectFlags = 64;
constexpr int32_t kLineLeft = 7, kLineTop = 23, kLineWidth = 255, kLineLength = 256, kLineObjectFlags = 1108;
constexpr int32_t kButtonWidth = 105, kButtonHeight = 25, kButtonFlags = 512, kButtonObjectFlags = 65;

// `value` is the number HandleCommand switches on, so each button made here needs a case there.
CUSTOM_BUTTON* Button(int32_t left, int32_t top, const char* text, int32_t value) {
  return new CUSTOM_BUTTON(left, top, kButtonWidth, kButtonHeight, text, kButtonFlags, kButtonObjectFlags, nullptr,
                           value, nullptr);
}

// A group of one kind: the chosen device's name and the button that changes it.
CUSTOM_STRING* AddDeviceGroup(UIW_WINDOW* window, int32_t top, const char* title, const DEVICE_LIST_ENTRY& entry,
                              const char* button_text, int32_t button_value) {
  // Line and button have the same coordinates in each group while only `top` varies, so they are
  // relative to the group. Across, the line ends at 7 + 255 = 262 and the button spans 270 to 375,
  // inside the width of 383.
  auto* group = new TOOLKIT_GROUP(8, top, kGroupWidth, kGroupHeight, title, 0, kGroupObjectFlags);
  // The last argument inverts the entry's flag: a display found present (flag 0) gives 1. Input
  // and sound entries are built with flag 1 and give 0.
  auto* line = new CUSTOM_STRING(kLineLeft, kLineTop, kLineWidth, entry.name, kLineLength, 0, kLineObjectFlags, nullptr,
                                 1, static_cast<int16_t>(1 - entry.flag));
  group->Add(line);
  group->Add(Button(270, 21, button_text, button_value));
  window->Add(group);
  // The group already holds the line; the pointer is returned so that the constructor can keep it
  // in a member.
  return line;
}

}  // namespace

// SETUP_CMD_SHOW_DEVICES is the starting result, so if the window is removed without a button
// having stored another command, Devices Selection is asked for again.
DEVICE_SELECTION_WINDOW::DEVICE_SELECTION_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height,
                                                 int32_t object_flags, int32_t advanced_flags, SETUP_MAIN_WINDOW* owner,
                                                 int32_t help_context)
    : SETUP_DIALOG(left, top, width, height, object_flags, advanced_flags, help_context, SETUP_CMD_SHOW_DEVICES),
      owner_(owner) {
  Add(new TOOLKIT_TITLE("Devices Selection", kTitleFlags));
  // The tops 9, 65 and 121 are 56 apart; with a group height of 50 that leaves a gap of 6.
  display_line = AddDeviceGroup(this, 9, "Display", owner->Display(), "Change Display", SETUP_BUTTON_CHANGE_DISPLAY);
  input_line = AddDeviceGroup(this, 65, "Input", owner->Input(), "Change Input", SETUP_BUTTON_CHANGE_INPUT);
  sound_line = AddDeviceGroup(this, 121, "Sound", owner->Sound(), "Change Sound", SETUP_BUTTON_CHANGE_SOUND);
  Add(Button(415, 13, "~Accept", SETUP_BUTTON_ACCEPT));
  Add(Button(415, 40, "~Cancel", SETUP_BUTTON_CANCEL));
  Add(Button(415, 120, "About", SETUP_BUTTON_ABOUT));
  Add(Button(415, 147, "Help", SETUP_BUTTON_HELP));
}

bool DEVICE_SELECTION_WINDOW::HandleCommand(TOOLKIT_EVENT& event) {
  switch (event.type) {
    // The next window is not opened here. The command is only stored, and goes out when this
    // window is removed.
    case SETUP_BUTTON_CHANGE_DISPLAY: CloseWithResult(SETUP_CMD_CHANGE_DISPLAY); return true;
    case SETUP_BUTTON_CHANGE_INPUT: CloseWithResult(SETUP_CMD_CHANGE_INPUT); return true;
    case SETUP_BUTTON_CHANGE_SOUND: CloseWithResult(SETUP_CMD_CHANGE_SOUND); return true;
    case SETUP_BUTTON_ACCEPT: CloseWithResult(SETUP_CMD_ACCEPT); return true;
    // Cancel ends the whole setup without writing, not just this window.
    case SETUP_BUTTON_CANCEL: CloseWithResult(SETUP_CMD_QUIT); return true;
    case SETUP_BUTTON_HELP: ShowHelp(); return true;
    case SETUP_BUTTON_ABOUT: {
      // About opens over this window, which stays as it is beneath.
      UIW_WINDOW* about = BuildSetupWindow(owner_, SETUP_WIN_ABOUT);
      // If the window could not be built, nothing opens, but the press still counts as handled and
      // does not beep.
      if (about != nullptr && g_toolkit.window_manager != nullptr) g_toolkit.window_manager->Add(about);
      return true;
    }
    // Returning false makes SETUP_DIALOG::HandleEvent beep.
    default: return false;
  }
}
