// The toolkit's window manager: the list of top-level windows (front first), their screen
// regions, closing, modal and temporary windows, help and the exit request.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kits/toolkit/toolkit_state.h"
#include "kits/toolkit/toolkit_window_object.h"

class TOOLKIT_DISPLAY;
class TOOLKIT_EVENT_MANAGER;
class TOOLKIT_WINDOW_MANAGER;

// Called for an exit request (a close of the main window); its answer is handed back.
using TOOLKIT_EXIT_FUNCTION = int32_t (*)(TOOLKIT_DISPLAY* display, TOOLKIT_EVENT_MANAGER* events,
                                          TOOLKIT_WINDOW_MANAGER* windows);
// The help system the toolkit asks for the topic of a help context (F1, help requests).
class TOOLKIT_HELP_SYSTEM {
 public:
  virtual ~TOOLKIT_HELP_SYSTEM() = default;
  // Shows the topic of a context (0: the help system's default context).
  virtual void ShowTopic(TOOLKIT_WINDOW_MANAGER* windows, int32_t help_context) = 0;
};

class TOOLKIT_WINDOW_MANAGER {
 public:
  // A manager over the display and the event manager, with its exit function (may be null).
  TOOLKIT_WINDOW_MANAGER(TOOLKIT_DISPLAY* display, TOOLKIT_EVENT_MANAGER* events, TOOLKIT_EXIT_FUNCTION exit_function);
  // Deletes every window still in the list.
  virtual ~TOOLKIT_WINDOW_MANAGER();
  TOOLKIT_WINDOW_MANAGER(const TOOLKIT_WINDOW_MANAGER&) = delete;
  TOOLKIT_WINDOW_MANAGER& operator=(const TOOLKIT_WINDOW_MANAGER&) = delete;

  // Puts a window at the front (taking ownership), or brings an added one to the front.
  void Add(TOOLKIT_WINDOW_OBJECT* window);
  // Removes a window without deleting it (EVT_NON_CURRENT, then EVT_SUBTRACT); false when absent.
  bool Subtract(TOOLKIT_WINDOW_OBJECT* window);
  // Handles one event: closes, help, mouse routing with modal refusal; the rest goes to the
  // front window. EVT_EXIT passes through; EVT_NO_WINDOW when no window is left. The close
  // request goes to the main window, and becomes EVT_EXIT when none takes it.
  virtual int32_t HandleEvent(TOOLKIT_EVENT& event);

  // The front window (null when none).
  TOOLKIT_WINDOW_OBJECT* First() const { return windows_.empty() ? nullptr : windows_.front(); }
  // The windows, front first.
  const std::vector<TOOLKIT_WINDOW_OBJECT*>& Windows() const { return windows_; }
  // True when the window is in the list.
  bool Contains(const TOOLKIT_WINDOW_OBJECT* window) const;
  // Removes and (unless WOAF_NO_DESTROY) deletes a window; false when absent.
  bool CloseWindow(TOOLKIT_WINDOW_OBJECT* window);
  // The window of main_screen_id (null when none is in the list).
  TOOLKIT_WINDOW_OBJECT* MainWindow() const;
  // Gives the host's window the main window's title, when it is not shown there yet.
  void ShowMainTitle();

  TOOLKIT_EXIT_FUNCTION exit_function;
  int32_t main_screen_id = 0;  // screen id of the main window (0 none)

 protected:
  void RebuildRegions();
  void RedrawArea(const TOOLKIT_RECT& area);
  TOOLKIT_WINDOW_OBJECT* WindowAt(int32_t x, int32_t y) const;
  TOOLKIT_WINDOW_OBJECT* ModalWindow() const;
  int32_t RouteMouse(TOOLKIT_EVENT& event);

  TOOLKIT_DISPLAY* display_;
  TOOLKIT_EVENT_MANAGER* events_;
  std::vector<TOOLKIT_WINDOW_OBJECT*> windows_;
  TOOLKIT_WINDOW_OBJECT* captured_ = nullptr;
  int32_t next_screen_id_ = 1;
  std::string host_title_;            // the title the host's window shows
  int32_t host_title_screen_id_ = 0;  // the main window it was taken from (0: none yet)
};

// Adds a window to the toolkit's window manager.
void ToolkitWindowManagerAdd(TOOLKIT_WINDOW_OBJECT* window);
// Removes a window from the toolkit's window manager without deleting it.
void ToolkitWindowManagerSubtract(TOOLKIT_WINDOW_OBJECT* window);

// What a nested wait does with one event.
enum : int32_t {
  NESTED_HANDLE = 0,  // hand it to the window manager as usual
  NESTED_KEEP = 1,    // keep it for the windows behind, queued again when the wait ends
  NESTED_END = 2,     // the answer: the wait ends
};
// Decides for one event of a nested wait (NESTED_).
using TOOLKIT_NESTED_STEP = std::function<int32_t(const TOOLKIT_EVENT& event)>;
// The most events a nested wait keeps besides exit requests; later ones are handled.
constexpr size_t TOOLKIT_NESTED_KEEP_LIMIT = 16;

// Runs the toolkit's events while `window` stays in the window manager's list, as a modal
// box waits for its answer: `step` (may be empty) decides for each event, the others go to
// the window manager. Exit requests (EVT_EXIT, the close request) and the events kept are
// queued again, in their order, when the wait ends, so the main loop and the windows behind still get them.
void ToolkitRunNestedLoop(TOOLKIT_WINDOW_OBJECT* window, const TOOLKIT_NESTED_STEP& step);
