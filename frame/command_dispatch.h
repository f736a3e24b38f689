// The program's command values, window ids and the main window's routing table: which
// subject handles each range of command values.
#pragma once

#include <cstdint>

#include "platform/ambient_device.h"

class MAIN_WINDOW;

// Commands of the main window, its menus and its internal work.
enum : int32_t {
  CMD_EXIT = 10000,
  CMD_LOGO_START = 10011,
  CMD_LOGO_CONTINUE = 10012,
  CMD_LOGO_SKIP = 10013,
  CMD_INTRO_ANIMATED = 10015,
  CMD_INTRO_STILL = 10016,
  CMD_DOCK_ENTER = 12001,
  CMD_DOCK_RETURN = 12002,
  CMD_ENTER_FISHING = 11101,
  CMD_ENTER_MAP = 11201,
  CMD_LODGE_ENTER = 12101,
  CMD_BAIT_SHOP_ENTER = 12201,
  CMD_NOTEBOOK_OPEN_FILE = 20501,
  CMD_CATCH_START = 20705,
  CMD_TACKLE_BOX_OPEN_FILE = 25003,
  CMD_CREDITS_START = 25703,
  CMD_GARBAGE_START = 26001,
  CMD_HELP_ABOUT = 10503,
  CMD_INTERNAL_FIRST = 29000,
  CMD_REFRESH_VIEW = 29001,
  CMD_SHOW_LOGO = 29002,
  CMD_LOGO_DONE = 29003,
  CMD_START_TRIP_FROM_INTRO = 29004,
  CMD_QUEUE_MARKER = 29007,
  CMD_OPEN_START_MENU = 29008,
  CMD_OPEN_NEW_TRIP = 29009,
  CMD_OPEN_EDIT_ANGLER = 29010,
  CMD_OPEN_EDIT_DATE = 29011,
  CMD_OPEN_EDIT_TIME = 29012,
  CMD_OPEN_EDIT_WEATHER = 29013,
  CMD_OPEN_RESUME_TRIP = 29014,
  CMD_LOGO_SKIPPED = 29015,
  CMD_START_TRIP = 29019,
  CMD_RESUME_TRIP = 29020,
  CMD_RESUME_TRIP_FROM_INTRO = 29021,
  CMD_APPLY_EQUIPMENT = 29022,
  CMD_OPEN_DERBY = 29024,
  CMD_INTERNAL_LAST = 29999,
  CMD_QUESTION_YES = 29901,
  CMD_QUESTION_NO = 29902,
};

// Window ids the main window's factory builds.
enum : int32_t {
  WIN_LOGO = 10201,
  WIN_START_MENU = 10203,
  WIN_NEW_TRIP = 10210,
  WIN_RESUME_TRIP = 10211,
  WIN_SAVE_TRIP = 10212,
  WIN_DELETE_TRIP = 10213,
  WIN_ENTER_DERBY = 10214,
  WIN_EDIT_ANGLER = 10215,
  WIN_EDIT_DATE = 10216,
  WIN_EDIT_TIME = 10217,
  WIN_EDIT_WEATHER = 10218,
  WIN_END_OF_TRIP = 10219,
  WIN_TOOL_BAR = 10220,
  WIN_EQUIPMENT = 10221,
  WIN_CATCHES = 10222,
  WIN_BUDDY = 10223,
  WIN_ENVIRONMENT = 10224,
  WIN_STATISTICS = 10225,
  WIN_NOTEBOOK = 10226,
  WIN_START_VIEW = 10230,
  WIN_LODGE = 10240,
  WIN_TALL_TALES = 10241,
  WIN_NEWS = 10242,
  WIN_TROPHY_FIRST = 10243,
  WIN_TROPHY_LAST = 10250,
  WIN_BAIT_SHOP = 10260,
  WIN_TACKLE_BOX = 10261,
  WIN_TACKLE_BOX_FILE = 10262,
  WIN_MAP_VIEW = 10270,
  WIN_FISHING_VIEW = 10281,
  WIN_CATCH = 10282,
  WIN_CATCH_AGAIN = 10283,
  WIN_PRACTICE = 10284,
  WIN_GARBAGE_CATCH = 10285,
  WIN_OPTIONS_FIRST = 10290,
  WIN_OPTIONS_LAST = 10293,
  WIN_ABOUT = 10300,
  WIN_CREDITS = 10301,
};

// A subject's command handler: (main window, value, copy of the event's x and y or null).
using COMMAND_HANDLER = int32_t (*)(MAIN_WINDOW* window, int32_t command, int32_t* point);

// One row of the routing table: a range of values, its handler (null until the subject is
// built) and whether the handler takes the click position.
struct COMMAND_ROUTE {
  int32_t first, last;
  COMMAND_HANDLER handler;
  int32_t takes_point;
  const char* subject;
};

// The routing table, first matching row wins (ranges of 10001 to 29999 outside it: none).
COMMAND_ROUTE* CommandRoutes();
// Number of rows of the routing table.
int32_t CommandRouteCount();
// Connects a subject's handler to the row whose range holds `value`; false when none does.
bool SetCommandHandler(int32_t value, COMMAND_HANDLER handler);
// The row for a value from 10001 to 29999 (null for the values no row routes).
const COMMAND_ROUTE* FindCommandRoute(int32_t value);

// Builds a window for an id (null for ids below 10201 and for subjects not built yet).
using WINDOW_BUILDER = class TOOLKIT_WINDOW_OBJECT* (*)(MAIN_WINDOW* window, int32_t id);
// Connects the builder of the id range that holds `id`; false when no range does.
bool SetWindowBuilder(int32_t id, WINDOW_BUILDER builder);
// The builder for an id (null when none is connected).
WINDOW_BUILDER FindWindowBuilder(int32_t id);
