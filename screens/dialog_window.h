// The shared base of every dialog and screen: a toolkit window that keeps a result command,
// posts it only when the window manager removes the window, beeps for command values it
// does not know and ignores the internal ones; plus the common steps of the builders.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_window.h"

class MAIN_WINDOW;
class SCENE;
struct TRIP_STATE;

// Flags every dialog is built with.
constexpr int32_t DIALOG_OBJECT_FLAGS = 68;
constexpr int32_t DIALOG_ADVANCED_FLAGS = 448;
// The start menu's and the logo's flags: the dialog's plus the refusal of close requests.
constexpr int32_t DIALOG_ADVANCED_FLAGS_NO_CLOSE = 960;
// Title flags of a dialog's caption.
constexpr int32_t DIALOG_TITLE_FLAGS = 5;
// Value ranges of the event routine: below and above go to the toolkit window.
constexpr int32_t DIALOG_COMMAND_FIRST = 10001;
constexpr int32_t DIALOG_INTERNAL_FIRST = 29000;
constexpr int32_t DIALOG_INTERNAL_LAST = 29999;
constexpr int32_t DIALOG_TOOLKIT_FROM = 30000;

// What a dialog does with the saved view area when it goes.
enum : int32_t {
  DIALOG_VIEW_KEEP = 0,            // nothing (the dialog does not cover a place)
  DIALOG_VIEW_RESTORE = 1,         // copy the saved area back, keep it saved
  DIALOG_VIEW_RESTORE_FORGET = 2,  // copy it back and forget it
};

class DIALOG_WINDOW : public UIW_WINDOW {
 public:
  // A dialog at (left, top) of (width, height) with its flags and help context.
  DIALOG_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags, int32_t advanced_flags,
                int32_t help_context);

  // The common order: non-current, subtract (posts the result), toolkit values, own
  // commands, then a beep for unknown values below 29000.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;

  // Stores the result and closes.
  void CloseWithResult(int32_t result_command);
  // Lets its own close through (clears WOAF_NO_CLOSE) and posts EVT_CLOSE; the result
  // stored at removal is posted then.
  void Close();
  // Shows the dialog's help context.
  void ShowHelp() const;
  // True while the window is being removed rather than covered (it is no longer behind
  // another window in the manager's list).
  bool BeingRemoved() const;

  int32_t result = 0;                         // the command posted at removal (0: nothing acts on it)
  int32_t intro = 0;                          // 1 when built while the intro screen is shown
  int32_t view_area_rule = DIALOG_VIEW_KEEP;  // DIALOG_VIEW_ rule for the saved view area
  TRIP_STATE* trip_state = nullptr;           // the trip the dialog edits (when it does)
  SCENE* scene = nullptr;                     // the scene (when the dialog needs it)
  MAIN_WINDOW* main_window = nullptr;         // the main window that built it

 protected:
  // The class's own command values; true when `event` was one of them.
  virtual bool HandleCommand(TOOLKIT_EVENT& event) {
    (void)event;
    return false;
  }
  // The class's own closing step, run before the result is posted.
  virtual void ClosingStep() {}
};

// Centres a dialog of (width, height) through the main window (the whole screen without
// one); gives its left and top.
void DialogCentre(MAIN_WINDOW* main_window, int32_t width, int32_t height, int32_t* left, int32_t* top);
// The trip a dialog built for `main_window` works on (none without one).
TRIP_STATE* DialogTripState(const MAIN_WINDOW* main_window);
// 1 when a dialog for `main_window` opens over the intro (its Cancel then goes back to it).
int32_t DialogIntroFlag(const MAIN_WINDOW* main_window);
// Adds the system button with its one "&Close" item, then the caption.
void DialogAddDecorations(UIW_WINDOW* dialog, const char* caption);
