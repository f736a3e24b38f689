// The base of every window object of the toolkit: flags, status, regions, the slots each
// widget overrides, the logical mapping of raw input and the shared look.
#pragma once

#include <cstdint>
#include <string>

#include "kits/toolkit/toolkit_display.h"
#include "kits/toolkit/toolkit_event.h"
#include "kits/toolkit/toolkit_state.h"

class TOOLKIT_WINDOW_OBJECT;
class UIW_WINDOW;
class TOOLKIT_WINDOW_MANAGER;
class TOOLKIT_EVENT_MANAGER;

// Object flags.
enum : int32_t {
  WOF_CENTRE_TEXT = 0x0001,
  WOF_RIGHT_TEXT = 0x0002,
  WOF_BORDER = 0x0004,
  WOF_CALLER_STORAGE = 0x0008,
  WOF_VIEW_ONLY = 0x0010,
  WOF_SUPPORT_OBJECT = 0x0020,
  WOF_PIXEL_UNITS = 0x0040,
  WOF_NON_FIELD_REGION = 0x0200,
  WOF_NON_SELECTABLE = 0x0400,
};

// Advanced flags.
enum : int32_t {
  WOAF_NO_FOCUS = 0x0002,
  WOAF_TEMPORARY = 0x0004,
  WOAF_NO_DESTROY = 0x0010,
  WOAF_NO_SIZE = 0x0040,
  WOAF_NO_MOVE = 0x0080,
  WOAF_MODAL = 0x0100,
  WOAF_NO_CLOSE = 0x0200,
  WOAF_MDI_WINDOW = 0x4000,
};

// Status bits.
enum : int32_t {
  WOS_CURRENT = 0x0002,
  WOS_SELECTED = 0x0004,
  WOS_MINIMISED = 0x0080,
  WOS_REDRAW = 0x0100,
  WOS_OWNER_DRAW = 0x1000,
};

// Toolkit class ids the palette maps name.
enum : int32_t {
  WID_BUTTON = 2,
  WID_ICON = 6,
  WID_INTEGER = 7,
  WID_PROMPT = 10,
  WID_SCROLL_BAR = 11,
  WID_STRING = 13,
  WID_TEXT = 14,
  WID_TIME = 15,
  WID_WINDOW_OBJECT = 18,
  WID_TITLE = 40,
  WID_SYSTEM_BUTTON = 41,
  WID_POPUP_ITEM = 42,
  WID_POPUP_MENU = 43,
  WID_PULL_DOWN_ITEM = 44,
  WID_PULL_DOWN_MENU = 45,
  WID_COMBO_BOX = 1000,
  WID_LIST = 1001,
  WID_GROUP = 1002,
  WID_WINDOW = 1007,
};

// Query requests.
enum : int32_t {
  QUERY_GET_TITLE = 11,
  QUERY_SET_TITLE = 12,
};

// The colours of the look.
enum : int32_t {
  LOOK_BLACK = 0,
  LOOK_BLUE = 4,
  LOOK_GREY = 7,
  LOOK_WHITE = 246,
  LOOK_DARK_GREY = 248,
  LOOK_RED = 249,
};

// Height of a title bar and of a menu bar in pixels.
constexpr int32_t LOOK_TITLE_HEIGHT = 20;
constexpr int32_t LOOK_MENU_BAR_HEIGHT = 19;
// Second clicks within this many hundredths make a double click.
constexpr int32_t TOOLKIT_DOUBLE_CLICK_TIME = 50;

// One row of a palette map: the colours of a class (WID_) in the drawing states of its mask;
// a map ends with a row of class id -1.
struct TOOLKIT_PALETTE_MAP_ROW {
  int16_t class_id;
  uint32_t state_mask;
  TOOLKIT_PALETTE palette;
};

// A user function: (object, event, logical code) -> code.
using TOOLKIT_USER_FUNCTION = int32_t (*)(TOOLKIT_WINDOW_OBJECT* object, TOOLKIT_EVENT& event, int32_t code);

// The error beep (refused clicks and input); calls the beep hook when one is set.
void ToolkitBeep();

// Posts an event at the end of the toolkit's queue; false when dropped.
bool ToolkitPost(int32_t type);

// A solid toolkit palette entry with a foreground and a background colour.
struct TOOLKIT_PALETTE;
const TOOLKIT_PALETTE* LookPalette(int32_t foreground, int32_t background);

// True when the point lies in the inclusive rectangle.
inline bool RectContains(const TOOLKIT_RECT& r, int32_t x, int32_t y) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

class TOOLKIT_WINDOW_OBJECT {
 public:
  // An object at (left, top) of (width, height) in pixels (WOF_PIXEL_UNITS) or cells.
  TOOLKIT_WINDOW_OBJECT(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                        int32_t advanced_flags);
  virtual ~TOOLKIT_WINDOW_OBJECT() = default;
  TOOLKIT_WINDOW_OBJECT(const TOOLKIT_WINDOW_OBJECT&) = delete;
  TOOLKIT_WINDOW_OBJECT& operator=(const TOOLKIT_WINDOW_OBJECT&) = delete;

  // Answers a request (QUERY_); the base knows the title requests of windows only.
  virtual int32_t Query(int32_t request, void* data);
  // The object's event routine; EVT_UNHANDLED for what it does not take.
  virtual int32_t HandleEvent(TOOLKIT_EVENT& event);
  // Checks the object's contents; 0 when valid.
  virtual int32_t Validate(int32_t ccode) {
    (void)ccode;
    return 0;
  }
  // Draws the object's face; true when it drew.
  virtual bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode);
  // The area inside the object's decorations (inclusive).
  virtual void ClientRegion(TOOLKIT_RECT* region) const { *region = true_region; }
  // Places the object inside its parent's client area (from the relative region).
  virtual void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id);
  // A temporary window: true when a press at (x, y) on the window it was opened over leaves
  // it open (its opener then decides).
  virtual bool PressKeepsOpen(int32_t x, int32_t y) const {
    (void)x;
    (void)y;
    return false;
  }
  // The object's lower-case hot key (0 none), and what a stroke of it does: true when taken.
  virtual int32_t HotKey() const { return 0; }
  virtual bool TakeHotKey(TOOLKIT_EVENT& event) {
    (void)event;
    return false;
  }

  // The logical meaning of a raw event (EVT_BEGIN_SELECT, EVT_SELECT, EVT_UP...), or its type.
  int32_t MapEvent(const TOOLKIT_EVENT& event) const;
  // Sets the name used to find the object.
  void SetName(const char* name) { name_ = name != nullptr ? name : ""; }
  const std::string& Name() const { return name_; }
  // The top-level window that holds the object (itself for a top-level window).
  TOOLKIT_WINDOW_OBJECT* Root();
  // True when the object can take the focus.
  bool Selectable() const;
  // Redraws the object now.
  void Redisplay();

  int32_t screen_id = 0;                                 // the top-level window's screen id
  int32_t object_flags;                                  // WOF_ bits
  int32_t advanced_flags;                                // WOAF_ bits
  int32_t status = 0;                                    // WOS_ bits
  TOOLKIT_RECT true_region{0, 0, -1, -1};                // where the object is on the screen
  TOOLKIT_RECT relative_region;                          // where it is in its parent's client area
  TOOLKIT_RECT clip_region{0, 0, -1, -1};                // the area it may draw in
  TOOLKIT_WINDOW_OBJECT* parent = nullptr;               // the window holding it (null: top level)
  int32_t help_context = 0;                              // the help topic of the object
  TOOLKIT_USER_FUNCTION user_function = nullptr;         // called on selections and double clicks
  int32_t class_id = WID_WINDOW_OBJECT;                  // the toolkit class (WID_)
  int32_t search_class_id = WID_WINDOW_OBJECT;           // the class searches match
  int32_t number_id = 0;                                 // the program's number for the object
  int32_t value = 0;                                     // a button's or menu item's value
  const TOOLKIT_PALETTE_MAP_ROW* palette_map = nullptr;  // the object's colours (null: the default map)

 protected:
  std::string name_;
};
