// The base of the setup's windows: a toolkit window that keeps a result command and posts it
// when the window manager removes it, and beeps for every own value it does not know.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_window.h"

class SETUP_MAIN_WINDOW;

class SETUP_DIALOG : public UIW_WINDOW {
 public:
  // A window at (left, top) of (width, height) with its flags and help context; `result` is
  // what its removal posts unless a button stores another.
  SETUP_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags, int32_t advanced_flags,
               int32_t help_context, int32_t result);

  // Removal posts the result; toolkit values go to the toolkit window; own values to
  // HandleCommand, and those it does not take beep (the internal ones too).
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;

  // Stores the result and closes.
  void CloseWithResult(int32_t result_command);
  // Closes past the refusal of foreign close requests; the result is posted at removal.
  void Close();
  // Shows the window's help topic.
  void ShowHelp() const;

  int32_t result;  // the command posted at removal

 protected:
  // The class's own values; true when `event` was one of them.
  virtual bool HandleCommand(TOOLKIT_EVENT& event) = 0;
};

// Adds the system button with its one "&Close" item, then the caption.
void SetupAddDecorations(UIW_WINDOW* window, const char* caption);
