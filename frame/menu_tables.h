// The item tables of the main window's menu bar: Trip, the Action menu of each place,
// Windows, Options and Help.
#pragma once

#include "kits/toolkit/toolkit_popup.h"

// The tables (each ended by a row with a null text).
extern const TOOLKIT_MENU_ITEM_ENTRY g_trip_menu_with_save[];
extern const TOOLKIT_MENU_ITEM_ENTRY g_trip_menu_no_trip[];
extern const TOOLKIT_MENU_ITEM_ENTRY g_action_menu_dock[];
extern const TOOLKIT_MENU_ITEM_ENTRY g_windows_menu[];
extern const TOOLKIT_MENU_ITEM_ENTRY g_options_menu[];
extern const TOOLKIT_MENU_ITEM_ENTRY g_help_menu[];

// The user function of every menu item: closes the pop-ups and posts the item's value.
int32_t MenuItemSelected(TOOLKIT_WINDOW_OBJECT* item, TOOLKIT_EVENT& event, int32_t code);
