// The toolkit's event record and the event, device and state codes shared by the toolkit,
// the devices and every window of both programs.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_types.h"

// One event: type, raw code, modifier and 20 bytes of data (a point, a rectangle or a pointer).
struct TOOLKIT_EVENT {
  int32_t type = 0;      // EVT_ code, device type or program command
  int32_t raw_code = 0;  // key: scan * 256 + character; mouse: the button word
  int32_t modifier = 0;
  union {
    struct {
      int32_t x, y;  // a point (mouse position, click)
    } point;
    struct {
      int32_t shift;      // the shift state at the stroke
      int32_t character;  // the Latin-1 character
    } key;
    TOOLKIT_RECT region;  // a redisplay region (inclusive)
    void* data;           // a pointer handed along with the event
    int32_t words[5];
  };
  TOOLKIT_EVENT() : words{0, 0, 0, 0, 0} {}
  explicit TOOLKIT_EVENT(int32_t event_type) : type(event_type), words{0, 0, 0, 0, 0} {}
};

// Toolkit event codes; values of 10000 and up belong to the program.
enum : int32_t {
  EVT_UNHANDLED = -2,
  EVT_NO_WINDOW = -3,
  EVT_ACTIVATE_MENU = -6,
  EVT_INITIALISE = -9,
  EVT_CREATE = -10,
  EVT_CLOSE = -11,
  EVT_NON_CURRENT = -13,
  EVT_REDISPLAY_OBJECT = -17,
  EVT_CLOSE_TEMPORARY = -18,
  EVT_SUBTRACT = -20,
  EVT_DEFINE_REGIONS = -21,
  EVT_RESTORE = -25,
  EVT_CLOSE_REQUEST = -40,  // the host window's close button (the main window decides)
  EVT_POSITION = -100,
  EVT_MOVED = -200,
  EVT_REDISPLAY_REGION = -202,
  EVT_REDISPLAY = -203,
  EVT_REDISPLAY_CURRENT = -204,
  EVT_CLOSE_CHILD = -511,
  EVT_EXIT = 1000,
  EVT_MOUSE_MOVE = 1001,
  EVT_SELECT = 1002,
  EVT_BEGIN_SELECT = 1003,
  EVT_END_SELECT = 1005,
  EVT_HELP = 1009,
  EVT_DOUBLE_CLICK = 1012,
  EVT_UP = 1050,
  EVT_DOWN = 1051,
  EVT_LEFT = 1052,
  EVT_RIGHT = 1053,
  EVT_TOP = 1056,
  EVT_BOTTOM = 1057,
  EVT_PAGE_UP = 1058,
  EVT_PAGE_DOWN = 1059,
};

// Device types and device state commands.
enum : int32_t {
  DEV_KEYBOARD = 10,
  DEV_MOUSE = 30,
  DEV_CURSOR = 50,
  DEV_CLOCK = 80,
  DEV_ALL = 99,
  DEV_STATE_OFF = 0x500,
  DEV_STATE_ON = 0x501,
  DEV_STATE_HIDE = 0x502,
  DEV_POINTER_FIRST = 0x510,
  DEV_POINTER_ARROW = 0x510,
  DEV_POINTER_WAIT = 0x512,
  DEV_POINTER_LAST = 0x519,
};

// Bits of a mouse event's raw code (the button word).
enum : int32_t {
  MOUSE_LEFT_DOWN = 0x0100,
  MOUSE_RIGHT_DOWN = 0x0200,
  MOUSE_LEFT_CHANGED = 0x1000,
  MOUSE_RIGHT_CHANGED = 0x2000,
};

// Raw key codes the toolkit itself reads (scan * 256 + character).
enum : int32_t {
  KEY_ENTER = 0x1C0D,
  KEY_ESCAPE = 0x011B,
  KEY_SPACE = 0x3920,
  KEY_TAB = 0x0F09,
  KEY_F1 = 0x3B00,
  KEY_UP = 0x4800,
  KEY_DOWN = 0x5000,
  KEY_LEFT = 0x4B00,
  KEY_RIGHT = 0x4D00,
  KEY_HOME = 0x4700,
  KEY_END = 0x4F00,
  KEY_PAGE_UP = 0x4900,
  KEY_PAGE_DOWN = 0x5100,
  KEY_ALT_F4 = 0x6B00,
  KEY_CTRL_F4 = 0x6100,
  KEY_CTRL_C = 0x2E03,
  KEY_CTRL_BREAK = 0,
};

// Shift-state bit of Alt in key events.
constexpr int32_t KEY_SHIFT_ALT = 0x08;

// True for the four requests to draw an object again.
inline bool IsRedisplayEvent(int32_t type) {
  return type == EVT_REDISPLAY || type == EVT_REDISPLAY_OBJECT || type == EVT_REDISPLAY_REGION ||
         type == EVT_REDISPLAY_CURRENT;
}

// True for the events whose type is a key stroke.
inline bool IsKeyEvent(const TOOLKIT_EVENT& event) { return event.type == DEV_KEYBOARD; }
// True for the events whose type is a mouse report.
inline bool IsMouseEvent(const TOOLKIT_EVENT& event) { return event.type == DEV_MOUSE; }
