// The window-object base: layout from relative regions, the logical event mapping and the
// shared look.
#include "kits/toolkit/toolkit_window_object.h"

#include <map>
#include <utility>

#include "kits/host/host.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_display.h"

// The log entry is written whether or not a hook is set, so a refused click leaves a trace even
// when nothing sounds.
void ToolkitBeep() {
  Host().Log("beep", "toolkit");
  if (g_toolkit.beep_hook != nullptr) g_toolkit.beep_hook();
}

// Goes through the shared event manager, so it gives false before one exists. Otherwise the answer
// is that of Put, and a caller that needs the event delivered must check it.
bool ToolkitPost(int32_t type) {
  if (g_toolkit.event_manager == nullptr) return false;
  return g_toolkit.event_manager->Put(TOOLKIT_EVENT(type), QUEUE_PUT_BACK);
}

// Hands out a pointer into a static map. Map nodes do not move when others are inserted, so
// callers may keep the pointer, and asking for the same pair again gives the same one.
const TOOLKIT_PALETTE* LookPalette(int32_t foreground, int32_t background) {
  // Entries live for the whole run; the look uses only a handful of pairs.
  static std::map<std::pair<int32_t, int32_t>, TOOLKIT_PALETTE> entries;
  auto it = entries.find({foreground, background});
  if (it == entries.end()) {
    const TOOLKIT_PALETTE entry{1, foreground, background, foreground, background, foreground, background};
    it = entries.emplace(std::make_pair(foreground, background), entry).first;
  }
  return &it->second;
}

// The region is stored with inclusive edges: left 5 and width 10 give right 14. A size of 0 by 0
// at the origin becomes (0, 0, -1, -1), which Layout accepts as the mark for filling the parent.
TOOLKIT_WINDOW_OBJECT::TOOLKIT_WINDOW_OBJECT(int32_t left, int32_t top, int32_t width, int32_t height,
                                             int32_t object_flags, int32_t advanced_flags)
    : object_flags(object_flags),
      advanced_flags(advanced_flags),
      relative_region{left, top, left + width - 1, top + height - 1} {}

int32_t TOOLKIT_WINDOW_OBJECT::Query(int32_t request, void* data) {
  (void)request;
  (void)data;
  return 0;
}

bool TOOLKIT_WINDOW_OBJECT::DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) {
  (void)event;
  (void)ccode;
  return false;
}

// The base acknowledges the redisplay and life-cycle events by returning their type, even when
// nothing was drawn. All other types give EVT_UNHANDLED, by which an override or caller can tell
// that the event is still open.
int32_t TOOLKIT_WINDOW_OBJECT::HandleEvent(TOOLKIT_EVENT& event) {
  switch (event.type) {
    case EVT_REDISPLAY:
    case EVT_REDISPLAY_OBJECT:
    case EVT_REDISPLAY_REGION:
    case EVT_REDISPLAY_CURRENT:
      // Program-drawn objects paint themselves when asked to.
      if ((status & WOS_REDRAW) != 0) DrawItem(event, event.type);
      return event.type;
    case EVT_CREATE:
    case EVT_MOVED:
    case EVT_INITIALISE:
    case EVT_NON_CURRENT:
    case EVT_SUBTRACT: return event.type;
    default: return EVT_UNHANDLED;
  }
}

// Turns the relative region into screen coordinates. The screen id is set first because the branch
// for objects that fill the client area returns early.
void TOOLKIT_WINDOW_OBJECT::Layout(const TOOLKIT_RECT& client, int32_t parent_screen_id) {
  screen_id = parent_screen_id;
  const TOOLKIT_RECT& r = relative_region;
  if ((object_flags & WOF_NON_FIELD_REGION) != 0 && r.left == 0 && r.top == 0 && r.right <= 0 && r.bottom <= 0) {
    true_region = client;
    return;
  }
  // A factor of 1 serves pixel units and the case without a display. Otherwise cells are scaled,
  // with 8 by 23 standing in for a display that reports no usable cell size.
  int32_t cell_w = 1, cell_h = 1;
  if ((object_flags & WOF_PIXEL_UNITS) == 0 && g_toolkit.display != nullptr) {
    cell_w = g_toolkit.display->cell_width > 0 ? g_toolkit.display->cell_width : 8;
    cell_h = g_toolkit.display->cell_height > 0 ? g_toolkit.display->cell_height : 23;
  }
  // The size is recovered from inclusive edges and scaled as a whole, so the last cell is covered
  // fully. With client left 100, cell width 8, left 2 and width 10, the result runs from 116 to
  // 195.
  const int32_t width = r.right - r.left + 1, height = r.bottom - r.top + 1;
  true_region.left = client.left + r.left * cell_w;
  true_region.top = client.top + r.top * cell_h;
  true_region.right = true_region.left + width * cell_w - 1;
  true_region.bottom = true_region.top + height * cell_h - 1;
}

int32_t TOOLKIT_WINDOW_OBJECT::MapEvent(const TOOLKIT_EVENT& event) const {
  if (event.type == DEV_MOUSE) {
    const int32_t code = event.raw_code;
    // The changed bit decides that this is a click event and the down bit which half of it. Mouse
    // events without a left-button change, those of other buttons included, come out as
    // EVT_MOUSE_MOVE.
    if ((code & MOUSE_LEFT_CHANGED) != 0) return (code & MOUSE_LEFT_DOWN) != 0 ? EVT_BEGIN_SELECT : EVT_END_SELECT;
    return EVT_MOUSE_MOVE;
  }
  if (event.type != DEV_KEYBOARD) return event.type;
  switch (event.raw_code) {
    case KEY_ENTER:
    case KEY_SPACE: return EVT_SELECT;
    case KEY_UP: return EVT_UP;
    case KEY_DOWN: return EVT_DOWN;
    case KEY_LEFT: return EVT_LEFT;
    case KEY_RIGHT: return EVT_RIGHT;
    case KEY_HOME: return EVT_TOP;
    case KEY_END: return EVT_BOTTOM;
    case KEY_PAGE_UP: return EVT_PAGE_UP;
    case KEY_PAGE_DOWN: return EVT_PAGE_DOWN;
    case KEY_F1: return EVT_HELP;
    case KEY_ESCAPE: return EVT_CLOSE;
    default: break;
  }
  // Keypad Enter and other Enter strokes carry character 13 with another scan code.
  if ((event.raw_code & 0xFF) == 13) return EVT_SELECT;
  if ((event.raw_code & 0xFF) == 27) return EVT_CLOSE;
  // An unmapped key yields DEV_KEYBOARD itself, so the caller can still read the character from
  // raw_code.
  return event.type;
}

TOOLKIT_WINDOW_OBJECT* TOOLKIT_WINDOW_OBJECT::Root() {
  TOOLKIT_WINDOW_OBJECT* object = this;
  while (object->parent != nullptr) object = object->parent;
  return object;
}

bool TOOLKIT_WINDOW_OBJECT::Selectable() const {
  return (object_flags & (WOF_NON_SELECTABLE | WOF_SUPPORT_OBJECT)) == 0 && (advanced_flags & WOAF_NO_FOCUS) == 0;
}

// Calls the virtual HandleEvent directly instead of queueing, so the work is finished on return.
// An object that relies on the base routine is drawn only while WOS_REDRAW is set in its status.
void TOOLKIT_WINDOW_OBJECT::Redisplay() {
  TOOLKIT_EVENT event(EVT_REDISPLAY);
  event.region = true_region;
  HandleEvent(event);
}
