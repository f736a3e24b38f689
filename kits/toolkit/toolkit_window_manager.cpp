// The window manager: list order, regions, closes, modal refusal and mouse routing.
#include "kits/toolkit/toolkit_window_manager.h"

#include <algorithm>
#include <string>

#include "kits/host/host.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_display.h"
#include "kits/toolkit/toolkit_window.h"

namespace {

// Keeps the top-level windows in one list, front first, and handles opening, raising, closing,
// redrawing and the first step of input routing. Showing walks the list from the back so nearer
// windows end up on top, while hit tests walk it from the front. A change of the list is followed
// by a rebuild of the display's screen regions before windows are redrawn. Temporary windows, such
// as menus, sit in front without taking the current look from the window below, and a modal window
// keeps presses from the others. The nested loop at the end runs the same event handling until one
// window is gone.
bool Overlap(const TOOLKIT_RECT& a, const TOOLKIT_RECT& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The region sent is the whole window, so a redisplay sent this way asks for all of it.
void Send(TOOLKIT_WINDOW_OBJECT* window, int32_t type) {
  TOOLKIT_EVENT event(type);
  event.region = window->true_region;
  window->HandleEvent(event);
}

// A window of another class than UIW_WINDOW, or a null one, counts as untitled.
std::string TitleOf(const TOOLKIT_WINDOW_OBJECT* window) {
  const auto* titled = dynamic_cast<const UIW_WINDOW*>(window);
  return titled != nullptr ? titled->TitleText() : std::string();
}

// "window open N TITLE" or "window close N TITLE": N is the window's number (its window id
// when it was built by one), the title may be empty.
void LogWindow(const char* what, const TOOLKIT_WINDOW_OBJECT* window) {
  std::string line = std::string(what) + " " + std::to_string(window->number_id);
  const std::string title = TitleOf(window);
  if (!title.empty()) line += " " + title;
  Host().Log("window", line.c_str());
}

}  // namespace

TOOLKIT_WINDOW_MANAGER::TOOLKIT_WINDOW_MANAGER(TOOLKIT_DISPLAY* display, TOOLKIT_EVENT_MANAGER* events,
                                               TOOLKIT_EXIT_FUNCTION exit_function)
    : exit_function(exit_function), display_(display), events_(events) {
  // The newest manager is the toolkit's (one a run; tests make one after the other).
  g_toolkit.display = display;
  g_toolkit.event_manager = events;
  g_toolkit.window_manager = this;
}

TOOLKIT_WINDOW_MANAGER::~TOOLKIT_WINDOW_MANAGER() {
  // Temporary windows first: they point back at the windows that opened them.
  while (!windows_.empty()) {
    TOOLKIT_WINDOW_OBJECT* window = windows_.front();
    // Leaves the list before it is deleted, so a destructor that calls back finds it no longer
    // held. WOAF_NO_DESTROY is not looked at here: a window that is to outlive the manager must be
    // subtracted first.
    windows_.erase(windows_.begin());
    LogWindow("close", window);
    delete window;
  }
  // A newer manager may have taken the toolkit over by now; its pointers must stay.
  if (g_toolkit.window_manager == this) {
    g_toolkit.window_manager = nullptr;
    g_toolkit.event_manager = nullptr;
    g_toolkit.display = nullptr;
  }
}

bool TOOLKIT_WINDOW_MANAGER::Contains(const TOOLKIT_WINDOW_OBJECT* window) const {
  return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

// Adding a held window brings it to the front with its screen id and place unchanged, and without
// the creation events; adding the front window does nothing. A new window belongs to the manager
// from here on.
void TOOLKIT_WINDOW_MANAGER::Add(TOOLKIT_WINDOW_OBJECT* window) {
  if (window == nullptr) return;
  TOOLKIT_WINDOW_OBJECT* old_front = First();
  if (old_front == window) return;
  const bool known = Contains(window);
  if (known) windows_.erase(std::find(windows_.begin(), windows_.end(), window));
  windows_.insert(windows_.begin(), window);
  // A pop-up menu leaves the window that opened it current, as its title bar shows.
  const bool temporary = (window->advanced_flags & WOAF_TEMPORARY) != 0;
  if (old_front != nullptr && !temporary) {
    old_front->status &= ~WOS_CURRENT;
    Send(old_front, EVT_NON_CURRENT);
  }
  window->status |= WOS_CURRENT;
  if (!known) {
    LogWindow("open", window);
    // The id comes before the layout, which hands it down to the objects inside; an id set by the
    // caller is kept.
    if (window->screen_id == 0) window->screen_id = next_screen_id_++;
    window->parent = nullptr;
    const int32_t width = display_ != nullptr ? display_->columns : 640;
    const int32_t height = display_ != nullptr ? display_->lines : 480;
    window->Layout(TOOLKIT_RECT{0, 0, width - 1, height - 1}, window->screen_id);
    Send(window, EVT_CREATE);
    Send(window, EVT_INITIALISE);
  }
  // The regions have to match the new order before the windows draw through their screen ids. The
  // old front is redrawn as well, because its title bar loses the current colours.
  RebuildRegions();
  if (old_front != nullptr && !temporary) Send(old_front, EVT_REDISPLAY);
  Send(window, EVT_REDISPLAY);
}

// Gives the window back without deleting it. It is off the list before its events go out, so a
// handler that asks Contains gets false.
bool TOOLKIT_WINDOW_MANAGER::Subtract(TOOLKIT_WINDOW_OBJECT* window) {
  auto it = std::find(windows_.begin(), windows_.end(), window);
  if (it == windows_.end()) return false;
  const bool was_front = it == windows_.begin();
  windows_.erase(it);
  LogWindow("close", window);
  if (captured_ == window) captured_ = nullptr;
  window->status &= ~WOS_CURRENT;
  Send(window, EVT_NON_CURRENT);
  Send(window, EVT_SUBTRACT);
  RebuildRegions();
  // The new front is marked before the area is redrawn, so its title bar is drawn in the current
  // colours.
  if (was_front && First() != nullptr) First()->status |= WOS_CURRENT;
  RedrawArea(window->true_region);
  // RedrawArea reaches the windows that touch the freed area; the new front may lie clear of it
  // and still needs its title bar redrawn.
  if (was_front && First() != nullptr) Send(First(), EVT_REDISPLAY);
  return true;
}

bool TOOLKIT_WINDOW_MANAGER::CloseWindow(TOOLKIT_WINDOW_OBJECT* window) {
  if (!Subtract(window)) return false;
  // The pointer is dead after a true answer, unless the window has WOAF_NO_DESTROY and so stays
  // with its owner.
  if ((window->advanced_flags & WOAF_NO_DESTROY) == 0) delete window;
  return true;
}

void TOOLKIT_WINDOW_MANAGER::RebuildRegions() {
  if (display_ == nullptr) return;
  // Screen id 0 is the bare screen and goes in first, then the windows from back to front, so a
  // nearer window is entered after those it covers.
  display_->AddScreenRegion(0, 0, 0, display_->columns - 1, display_->lines - 1);
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    const TOOLKIT_RECT& r = (*it)->true_region;
    display_->AddScreenRegion((*it)->screen_id, r.left, r.top, r.right, r.bottom);
  }
}

void TOOLKIT_WINDOW_MANAGER::RedrawArea(const TOOLKIT_RECT& area) {
  if (display_ != nullptr) {
    display_->DrawRectangle(0, area.left, area.top, area.right, area.bottom, LookPalette(LOOK_BLACK, LOOK_BLACK), 0, 1,
                            0, nullptr);
  }
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    // Edges are inclusive: a window that ends at column 99 overlaps an area that starts at 99, but
    // not one that starts at 100.
    if (Overlap((*it)->true_region, area)) Send(*it, EVT_REDISPLAY);
  }
}

TOOLKIT_WINDOW_OBJECT* TOOLKIT_WINDOW_MANAGER::WindowAt(int32_t x, int32_t y) const {
  for (TOOLKIT_WINDOW_OBJECT* window : windows_) {
    if (RectContains(window->true_region, x, y)) return window;
  }
  return nullptr;
}

TOOLKIT_WINDOW_OBJECT* TOOLKIT_WINDOW_MANAGER::MainWindow() const {
  // Id 0 means that no main window has been named yet.
  if (main_screen_id == 0) return nullptr;
  for (TOOLKIT_WINDOW_OBJECT* window : windows_) {
    if (window->screen_id == main_screen_id) return window;
  }
  return nullptr;
}

TOOLKIT_WINDOW_OBJECT* TOOLKIT_WINDOW_MANAGER::ModalWindow() const {
  for (TOOLKIT_WINDOW_OBJECT* window : windows_) {
    // Skipping temporary windows keeps a modal window in force while a menu is open over it. The
    // first other window decides alone, so a modal window behind a plain one blocks nothing.
    if ((window->advanced_flags & WOAF_TEMPORARY) != 0) continue;
    return (window->advanced_flags & WOAF_MODAL) != 0 ? window : nullptr;
  }
  return nullptr;
}

int32_t TOOLKIT_WINDOW_MANAGER::RouteMouse(TOOLKIT_EVENT& event) {
  // A press needs a bit of 0x0700 together with the bit four places above it: 0x1100 gives 0x0100
  // & 0x0110 = 0x0100, a press; 0x0100 alone is a button held down; 0x1000 alone leaves no button
  // down.
  const bool press = (event.raw_code & 0x0700 & (event.raw_code >> 4)) != 0;
  const bool any_down = (event.raw_code & 0x0700) != 0;
  TOOLKIT_WINDOW_OBJECT* target = captured_ != nullptr ? captured_ : WindowAt(event.point.x, event.point.y);
  if (press) {
    // A press is aimed afresh by position, whatever held the capture before.
    target = WindowAt(event.point.x, event.point.y);
    TOOLKIT_WINDOW_OBJECT* front = First();
    // A press outside the open temporary window closes it, unless it lands where the window
    // it was opened over handles it (a menu bar switching menus, a combo box's own field).
    if (front != nullptr && (front->advanced_flags & WOAF_TEMPORARY) != 0 && target != front) {
      // The base is the frontmost window that is not temporary; a press on another window closes
      // the menus without asking PressKeepsOpen.
      TOOLKIT_WINDOW_OBJECT* base = nullptr;
      for (TOOLKIT_WINDOW_OBJECT* window : windows_) {
        if ((window->advanced_flags & WOAF_TEMPORARY) == 0) {
          base = window;
          break;
        }
      }
      const bool kept = target != nullptr && target == base && front->PressKeepsOpen(event.point.x, event.point.y);
      // A press on another temporary window leaves the open ones alone, so a chain of them stays
      // up. Otherwise they are closed from the front until a lasting window is first.
      if (target == nullptr || (!kept && (target->advanced_flags & WOAF_TEMPORARY) == 0)) {
        while (First() != nullptr && (First()->advanced_flags & WOAF_TEMPORARY) != 0) CloseWindow(First());
      }
    }
    TOOLKIT_WINDOW_OBJECT* modal = ModalWindow();
    if (modal != nullptr && target != nullptr && target != modal && (target->advanced_flags & WOAF_TEMPORARY) == 0) {
      ToolkitBeep();
      return EVT_UNHANDLED;
    }
    // A window is not raised while a temporary one is still in front, as that would put it over
    // the open menu.
    if (target != nullptr && target != First() && (target->advanced_flags & WOAF_TEMPORARY) == 0 &&
        (First() == nullptr || (First()->advanced_flags & WOAF_TEMPORARY) == 0)) {
      Add(target);
    }
    captured_ = target;
  }
  // Raising and closing run handlers that may remove windows, and a captured window may be gone
  // too, so the target is looked up in the list before it is used.
  if (target == nullptr || !Contains(target)) return EVT_UNHANDLED;
  TOOLKIT_WINDOW_OBJECT* modal = ModalWindow();
  if (modal != nullptr && target != modal && (target->advanced_flags & WOAF_TEMPORARY) == 0) {
    captured_ = nullptr;
    return EVT_UNHANDLED;  // motion and releases outside a modal window go nowhere either
  }
  // The capture ends before the call, since the handler may close the target; the target still
  // gets this last report.
  if (!any_down) captured_ = nullptr;
  return target->HandleEvent(event);
}

void TOOLKIT_WINDOW_MANAGER::ShowMainTitle() {
  const TOOLKIT_WINDOW_OBJECT* main = MainWindow();
  // Nothing is recorded without a main window, so HandleEvent tries again at the next event.
  if (main == nullptr) return;
  const std::string title = TitleOf(main);
  // The host is told when the title or the main window's id differs from the last time, so
  // repeated calls cost no more than a comparison.
  const bool shown = host_title_screen_id_ == main_screen_id && title == host_title_;
  host_title_screen_id_ = main_screen_id;
  if (shown) return;
  host_title_ = title;
  Host().SetTitle(title.c_str());
}

int32_t TOOLKIT_WINDOW_MANAGER::HandleEvent(TOOLKIT_EVENT& event) {
  // The main window is known once start-up has named it: the first event after that shows
  // its title; later changes of the title show themselves.
  if (main_screen_id != host_title_screen_id_) ShowMainTitle();
  if (event.type == EVT_EXIT) return EVT_EXIT;
  if (windows_.empty()) return EVT_NO_WINDOW;
  TOOLKIT_WINDOW_OBJECT* front = First();
  switch (event.type) {
    case EVT_CLOSE:
      // Closing the main window is left to the exit function, whose answer becomes the result;
      // without one the window stays and EVT_CLOSE is returned.
      if (main_screen_id != 0 && front->screen_id == main_screen_id) {
        return exit_function != nullptr ? exit_function(display_, events_, this) : EVT_CLOSE;
      }
      if ((front->advanced_flags & WOAF_NO_CLOSE) != 0) return EVT_UNHANDLED;
      CloseWindow(front);
      return windows_.empty() ? EVT_NO_WINDOW : EVT_CLOSE;
    case EVT_CLOSE_TEMPORARY:
      // Takes down one temporary window per event, so nested menus need one event each.
      if ((front->advanced_flags & WOAF_TEMPORARY) != 0) CloseWindow(front);
      return EVT_CLOSE_TEMPORARY;
    case EVT_HELP:
      if (g_toolkit.help_system != nullptr) g_toolkit.help_system->ShowTopic(this, front->help_context);
      return EVT_HELP;
    case EVT_CLOSE_REQUEST: {
      // The main window decides what closing the program's window means; without one that
      // takes it, the program ends.
      TOOLKIT_WINDOW_OBJECT* main = MainWindow();
      const int32_t answer = main != nullptr ? main->HandleEvent(event) : EVT_UNHANDLED;
      return answer == EVT_UNHANDLED ? EVT_EXIT : answer;
    }
    case DEV_MOUSE: return RouteMouse(event);
    default: break;
  }
  // An open pop-up takes the keyboard; commands and ticks go on to the window below it.
  const bool input = event.type == DEV_KEYBOARD || event.type == EVT_ACTIVATE_MENU;
  if (!input) {
    for (TOOLKIT_WINDOW_OBJECT* window : windows_) {
      if ((window->advanced_flags & WOAF_TEMPORARY) == 0) return window->HandleEvent(event);
    }
  }
  // Also reached by other events when the list holds nothing but temporary windows.
  return front->HandleEvent(event);
}

void ToolkitWindowManagerAdd(TOOLKIT_WINDOW_OBJECT* window) {
  if (g_toolkit.window_manager != nullptr) g_toolkit.window_manager->Add(window);
}

// Does not delete the window; the caller has to.
void ToolkitWindowManagerSubtract(TOOLKIT_WINDOW_OBJECT* window) {
  if (g_toolkit.window_manager != nullptr) g_toolkit.window_manager->Subtract(window);
}

void ToolkitRunNestedLoop(TOOLKIT_WINDOW_OBJECT* window, const TOOLKIT_NESTED_STEP& step) {
  TOOLKIT_EVENT_MANAGER* events = g_toolkit.event_manager;
  TOOLKIT_WINDOW_MANAGER* windows = g_toolkit.window_manager;
  if (events == nullptr || windows == nullptr) return;
  // Any drawing bracket left open would keep the pointer off the screen.
  if (g_toolkit.display != nullptr) g_toolkit.display->EndDraw(0);
  std::vector<TOOLKIT_EVENT> kept;
  size_t kept_commands = 0;
  TOOLKIT_EVENT event;
  // Asks by pointer whether the window is still listed and does not touch it, so handling an event
  // may delete it.
  while (windows->Contains(window)) {
    events->Get(&event, QUEUE_GET_WAIT);
    const int32_t what = step ? step(event) : NESTED_HANDLE;
    // The event that ends the loop is dropped: it is neither handled nor put back.
    if (what == NESTED_END) break;
    const bool exit_request = event.type == EVT_EXIT || event.type == EVT_CLOSE_REQUEST;
    // Exit requests are held back without counting towards the limit, so they cannot be lost to
    // it. Other kept events past TOOLKIT_NESTED_KEEP_LIMIT are handled at once.
    if (exit_request || (what == NESTED_KEEP && kept_commands < TOOLKIT_NESTED_KEEP_LIMIT)) {
      if (!exit_request) ++kept_commands;
      kept.push_back(event);
      continue;
    }
    windows->HandleEvent(event);
  }
  // Put back after the loop, in the order they came; doing so inside it would make Get return them
  // again and again.
  for (const TOOLKIT_EVENT& again : kept) events->PutAgain(again);
}
