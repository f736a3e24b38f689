// The item tables of the main window's menu bar: Trip, the Action menu of each place,
// Windows, Options and Help.
#pragma once

#include "kits/toolkit/toolkit_popup.h"

// The tables (each ended by a row with a null text).
extern const TOOLKIT_MENU_ITEM_ENTRY g_trip_menu_with_save[];
extern const TOOLKIT_MENU_ITEM_ENTRY g_trip_menu_no_trip[];
extern const TOOLKIT_MENU_ITEM_ENTRY g_action_menu_dock[];
extern const TOOLKIT_MENU_ITEM_ENTRY g_action_menu_lodge[];
extern const TOOLKIT_MENU_ITEM_ENTRY g_action_menu_bait_shop[];
extern const TOOLKIT_MENU_ITEM_ENTRY g_action_menu_fishing_ready[];
extern const TOOLKIT_MENU_ITEM_ENTRY g_action_menu_fishing_other[];
extern const TOOLKIT_MENU_ITEM_ENTRY g_action_menu_map[];
extern const TOOLKIT_MENU_ITEM_ENTRY g_windows_menu[];
extern const TOOLKIT_MENU_ITEM_ENTRY g_options_menu[];
extern const TOOLKIT_MENU_ITEM_ENTRY g_help_menu[];

// One row of the Help menu's topic table: a command and its help context (low 16 bits).
struct HELP_TOPIC_ENTRY {
  int32_t command;
  int32_t help_context;
};
// The topic table, ended by a row with command 0.
extern const HELP_TOPIC_ENTRY g_help_topics[];
// The help context of a Help menu command (0 when the table has no row for it).
int32_t HelpTopicContext(int32_t command);

// The user function of every menu item: closes the pop-ups and posts the item's value.
int32_t MenuItemSelected(TOOLKIT_WINDOW_OBJECT* item, TOOLKIT_EVENT& event, int32_t code);
