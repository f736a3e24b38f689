// The main window's menu item tables and their user function.
#include "frame/menu_tables.h"

#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_window_manager.h"

namespace {
#define ITEM(value, text) {value, MenuItemSelected, text, 0}
#define SEPARATOR {0, nullptr, "", 1}
#define END {0, nullptr, nullptr, 0}
}  // namespace

const TOOLKIT_MENU_ITEM_ENTRY g_trip_menu_with_save[] = {
    ITEM(10022, "&New"), ITEM(10023, "&Resume"), ITEM(10024, "&Enter Derby"), SEPARATOR, ITEM(10025, "&Save"),
    ITEM(10026, "&Delete"), SEPARATOR, ITEM(10000, "E&xit"), END};

const TOOLKIT_MENU_ITEM_ENTRY g_trip_menu_no_trip[] = {
    ITEM(10022, "&New"), ITEM(10023, "&Resume"), ITEM(10024, "&Enter Derby"), SEPARATOR, ITEM(10026, "&Delete"),
    SEPARATOR, ITEM(10000, "E&xit"), END};

const TOOLKIT_MENU_ITEM_ENTRY g_action_menu_dock[] = {
    ITEM(10240, "Enter &Lodge"), ITEM(10260, "Enter &Bait Shop"), SEPARATOR, ITEM(10102, "&Snap Shot"),
    ITEM(10103, "&Repellent"), SEPARATOR, ITEM(12005, "&Navigate"), END};

const TOOLKIT_MENU_ITEM_ENTRY g_windows_menu[] = {
    ITEM(10221, "&Equipment"), ITEM(10222, "&Catches"), ITEM(10223, "Tarnwick &Buddy"), SEPARATOR,
    ITEM(10224, "Environmental &Info."), ITEM(10225, "&Statistics"), ITEM(10226, "&Notebook"), END};

const TOOLKIT_MENU_ITEM_ENTRY g_options_menu[] = {
    ITEM(10405, "System &Information"), SEPARATOR, ITEM(10401, "&Fishing Options"), ITEM(10402, "S&ound Options"),
    ITEM(10403, "&Save Options"), SEPARATOR, ITEM(10404, "&Pause"), END};

const TOOLKIT_MENU_ITEM_ENTRY g_help_menu[] = {
    ITEM(10504, "&General"), SEPARATOR, ITEM(10501, "&Help On Help"), ITEM(10502, "Help On &Toolbar"), SEPARATOR,
    ITEM(10503, "&About ..."), END};

int32_t MenuItemSelected(TOOLKIT_WINDOW_OBJECT* item, TOOLKIT_EVENT& event, int32_t code) {
  if (code != EVT_SELECT) return code;
  g_toolkit_open_popup = nullptr;
  ToolkitCloseTemporaryWindows();
  event.type = item->value;
  if (g_toolkit_event_manager != nullptr) g_toolkit_event_manager->Put(event, QUEUE_PUT_BACK);
  return code;
}
