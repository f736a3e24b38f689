// The main window's menu item tables, the Help menu's topic table and the items' user function.
#include "frame/menu_tables.h"

#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_window_manager.h"

namespace {
// clang-format off
#define ITEM(value, text) {value, MenuItemSelected, text, 0}
// The text is present but blank, so loops that stop at a null text run on past a separator.
#define SEPARATOR {0, nullptr, "", 1}
// The null text is the end mark RebuildMenu looks for; a table without this row would be read past
// its end.
#define END {0, nullptr, nullptr, 0}
}  // namespace

// Used whenever RebuildMenu gets a nonzero trip_on, as RestoreMenuLayout passes for any mode but
// MODE_NO_TRIP.
const TOOLKIT_MENU_ITEM_ENTRY g_trip_menu_with_save[] = {
    ITEM(10022, "&New"), ITEM(10023, "&Resume"), ITEM(10024, "&Enter Derby"), SEPARATOR, ITEM(10025, "&Save"),
    ITEM(10026, "&Delete"), SEPARATOR, ITEM(10000, "E&xit"), END};

// The Trip menu without Save, taken when trip_on is 0 and the mode is MODE_NO_TRIP.
const TOOLKIT_MENU_ITEM_ENTRY g_trip_menu_no_trip[] = {
    ITEM(10022, "&New"), ITEM(10023, "&Resume"), ITEM(10024, "&Enter Derby"), SEPARATOR, ITEM(10026, "&Delete"),
    SEPARATOR, ITEM(10000, "E&xit"), END};

const TOOLKIT_MENU_ITEM_ENTRY g_action_menu_dock[] = {
    ITEM(10240, "Enter &Lodge"), ITEM(10260, "Enter &Bait Shop"), SEPARATOR, ITEM(10102, "&Snap Shot"),
    ITEM(10103, "&Repellent"), SEPARATOR, ITEM(12005, "&Navigate"), END};

const TOOLKIT_MENU_ITEM_ENTRY g_action_menu_lodge[] = {
    ITEM(12105, "Biggest &Smallmouth Bass"), ITEM(12106, "Biggest &Largemouth Bass"), ITEM(12107, "Biggest &Pike"),
    ITEM(12108, "Biggest &Walleye"), ITEM(12109, "Biggest &Muskie"), SEPARATOR,
    ITEM(12110, "&Ardwin Award "),  // the trailing blank belongs to the item's text
    ITEM(12111, "&Zelko Award"), ITEM(12112, "B&ooby Prize"), SEPARATOR, ITEM(12104, "Fishing &News"),
    ITEM(12103, "Fishing &Tales"), SEPARATOR, ITEM(10102, "&Snap Shot"), ITEM(10103, "&Repellent"), SEPARATOR,
    ITEM(12102, "E&xit Lodge"), END};

const TOOLKIT_MENU_ITEM_ENTRY g_action_menu_bait_shop[] = {
    ITEM(12203, "&Open Tackle Box"), ITEM(12204, "&Pick Up Repellent"), SEPARATOR, ITEM(10102, "&Snap Shot"),
    ITEM(10103, "&Repellent"), SEPARATOR, ITEM(12202, "E&xit Bait Shop"), END};

// Shown while CastMode() is 1. Command 10101 reads Practice here and End Practice in the next
// table, so one value serves both directions.
const TOOLKIT_MENU_ITEM_ENTRY g_action_menu_fishing_ready[] = {
    ITEM(10101, "&Practice"), SEPARATOR, ITEM(11121, "Cut Line"), SEPARATOR, ITEM(11108, "Turn Boat Left"),
    ITEM(11106, "Turn Boat Right"), ITEM(11105, "Move Boat Forward"), ITEM(11107, "Move Boat Backward"), SEPARATOR,
    ITEM(11109, "Turn Left"), ITEM(11110, "Turn Right"), SEPARATOR, ITEM(10102, "&Snap Shot"),
    ITEM(10103, "&Repellent"), SEPARATOR, ITEM(11002, "&Navigate"), END};

// Taken for every cast mode but 1, so both for a lure in the water (0) and for practice (2).
const TOOLKIT_MENU_ITEM_ENTRY g_action_menu_fishing_other[] = {
    ITEM(10101, "&End Practice"), SEPARATOR, ITEM(10102, "&Snap Shot"), ITEM(10103, "&Repellent"), END};

const TOOLKIT_MENU_ITEM_ENTRY g_action_menu_map[] = {
    ITEM(11213, "&Go To Selected Location"), SEPARATOR, ITEM(11210, "Zoom &In"), ITEM(11212, "Zoom &Max"),
    ITEM(11209, "Zoom &Out"), ITEM(11211, "Zoom Mi&n"), SEPARATOR, ITEM(10102, "&Snap Shot"),
    ITEM(10103, "&Repellent"), SEPARATOR, ITEM(11001, "Return To &Dock"), ITEM(11003, "&Cast And Reel"), END};

// RebuildMenu refills only the Trip and Action items, so this table and the two below do not
// change with the place.
const TOOLKIT_MENU_ITEM_ENTRY g_windows_menu[] = {
    ITEM(10221, "&Equipment"), ITEM(10222, "&Catches"), ITEM(10223, "Tarnwick &Buddy"), SEPARATOR,
    ITEM(10224, "Environmental &Info."), ITEM(10225, "&Statistics"), ITEM(10226, "&Notebook"), END};

const TOOLKIT_MENU_ITEM_ENTRY g_options_menu[] = {
    ITEM(10405, "System &Information"), SEPARATOR, ITEM(10401, "&Fishing Options"), ITEM(10402, "S&ound Options"),
    ITEM(10403, "&Save Options"), SEPARATOR, ITEM(10404, "&Pause"), END};

const TOOLKIT_MENU_ITEM_ENTRY g_help_menu[] = {
    ITEM(10504, "&General"), SEPARATOR, ITEM(10501, "&Help On Help"), ITEM(10502, "Help On &Toolbar"), SEPARATOR,
    ITEM(10503, "&About ..."), END};

// The row with command 0 ends the search, so 0 can't be used as a real command here. About (10503)
// has no row.
const HELP_TOPIC_ENTRY g_help_topics[] = {{10504, 2}, {10501, 1}, {10502, 35}, {0, 0}};
// clang-format on

int32_t HelpTopicContext(int32_t command) {
  // For 10502 the third row matches and gives 35; 10503 matches none, reaches the end row and
  // gives 0.
  for (const HELP_TOPIC_ENTRY* row = g_help_topics; row->command != 0; ++row) {
    if (row->command == command) return row->help_context & 0xFFFF;
  }
  return 0;
}

// Turns a selection into a queued command instead of acting on it here. Codes other than
// EVT_SELECT pass through unchanged with no side effect.
int32_t MenuItemSelected(TOOLKIT_WINDOW_OBJECT* item, TOOLKIT_EVENT& event, int32_t code) {
  if (code != EVT_SELECT) return code;
  // The menu is taken down before the command is queued. The item is still read after that, so
  // closing the pop-ups must not destroy it.
  g_toolkit.open_popup = nullptr;
  ToolkitCloseTemporaryWindows();
  // The incoming event is reused: only its type changes, to the command, such as 10022 for New,
  // and its other fields travel along.
  event.type = item->value;
  // Without an event manager the command is dropped, though the menu has closed.
  if (g_toolkit.event_manager != nullptr) g_toolkit.event_manager->Put(event, QUEUE_PUT_BACK);
  return code;
}
