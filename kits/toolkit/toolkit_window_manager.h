// The toolkit's window manager: the list of top-level windows (front first), their screen
// regions, closing, modal and temporary windows, help and the exit request.
#pragma once

#include <cstdint>
#include <vector>

#include "kits/toolkit/toolkit_window_object.h"

class DISPLAY_DEVICE;
class TOOLKIT_EVENT_MANAGER;
class TOOLKIT_WINDOW_MANAGER;

// Called for an exit request (a close of the main window); its answer is handed back.
using TOOLKIT_EXIT_FUNCTION = int32_t (*)(DISPLAY_DEVICE* display, TOOLKIT_EVENT_MANAGER* events,
                                          TOOLKIT_WINDOW_MANAGER* windows);
// The help system the toolkit asks for the topic of a help context (F1, help requests).
class TOOLKIT_HELP_SYSTEM {
 public:
  virtual ~TOOLKIT_HELP_SYSTEM() = default;
  // Shows the topic of a context (0: the help system's default context).
  virtual void ShowTopic(TOOLKIT_WINDOW_MANAGER* windows, int32_t help_context) = 0;
};
// The program's help system (null: help requests do nothing).
extern TOOLKIT_HELP_SYSTEM* g_toolkit_help_system;

class TOOLKIT_WINDOW_MANAGER {
 public:
  // A manager over the display and the event manager, with its exit function (may be null).
  TOOLKIT_WINDOW_MANAGER(DISPLAY_DEVICE* display, TOOLKIT_EVENT_MANAGER* events, TOOLKIT_EXIT_FUNCTION exit_function);
  // Deletes every window still in the list.
  virtual ~TOOLKIT_WINDOW_MANAGER();
  TOOLKIT_WINDOW_MANAGER(const TOOLKIT_WINDOW_MANAGER&) = delete;
  TOOLKIT_WINDOW_MANAGER& operator=(const TOOLKIT_WINDOW_MANAGER&) = delete;

  // Puts a window at the front (taking ownership), or brings an added one to the front.
  void Add(TOOLKIT_WINDOW_OBJECT* window);
  // Removes a window without deleting it (EVT_NON_CURRENT, then EVT_SUBTRACT); false when absent.
  bool Subtract(TOOLKIT_WINDOW_OBJECT* window);
  // Handles one event: closes, help, mouse routing with modal refusal; the rest goes to the
  // front window. EVT_EXIT passes through; EVT_NO_WINDOW when no window is left.
  virtual int32_t HandleEvent(TOOLKIT_EVENT& event);

  // The front window (null when none).
  TOOLKIT_WINDOW_OBJECT* First() const { return windows_.empty() ? nullptr : windows_.front(); }
  // The windows, front first.
  const std::vector<TOOLKIT_WINDOW_OBJECT*>& Windows() const { return windows_; }
  // True when the window is in the list.
  bool Contains(const TOOLKIT_WINDOW_OBJECT* window) const;
  // Registers the screen regions again, back to front, and redraws every window.
  void RedrawAll();
  // Removes and (unless WOAF_NO_DESTROY) deletes a window; false when absent.
  bool CloseWindow(TOOLKIT_WINDOW_OBJECT* window);

  TOOLKIT_EXIT_FUNCTION exit_function;
  int32_t main_screen_id = 0;  // screen id of the main window (0 none)

 protected:
  void RebuildRegions();
  void RedrawArea(const TOOLKIT_RECT& area);
  TOOLKIT_WINDOW_OBJECT* WindowAt(int32_t x, int32_t y) const;
  TOOLKIT_WINDOW_OBJECT* ModalWindow() const;
  int32_t RouteMouse(TOOLKIT_EVENT& event);

  DISPLAY_DEVICE* display_;
  TOOLKIT_EVENT_MANAGER* events_;
  std::vector<TOOLKIT_WINDOW_OBJECT*> windows_;
  TOOLKIT_WINDOW_OBJECT* captured_ = nullptr;
  int32_t next_screen_id_ = 1;
};

// Adds a window to the toolkit's window manager.
void ToolkitWindowManagerAdd(TOOLKIT_WINDOW_OBJECT* window);
// Removes a window from the toolkit's window manager without deleting it.
void ToolkitWindowManagerSubtract(TOOLKIT_WINDOW_OBJECT* window);
