// The main window: the 640 x 480 window behind everything, with its title, system menu and
// menu bar, and the program's switchboard that routes every command by its value.
#pragma once

#include <cstdint>

#include "data/record_file.h"
#include "kits/toolkit/toolkit_menu.h"
#include "kits/toolkit/toolkit_title.h"
#include "kits/toolkit/toolkit_window.h"

class SCENE;
class TROPHY_TABLE;
struct TRIP_STATE;
class MOUSE_DEVICE;
class AMBIENT_DEVICE;
class MAIN_WINDOW;

// Places the main window shows (its mode).
enum : int32_t {
  MODE_NONE = -1,
  MODE_NO_TRIP = 0,
  MODE_DOCK = 10,
  MODE_LODGE = 11,
  MODE_BAIT_SHOP = 12,
  MODE_MAP = 30,
  MODE_FISHING = 40,
};

// Sounds the main window plays.
constexpr int32_t SOUND_EXIT = 577;
constexpr int32_t SOUND_DAYLIGHT = 575;
// Longest wait for the exit sound, in hundredths of a second of the C library's clock.
constexpr int32_t MAIN_EXIT_SOUND_LIMIT = 1000;

// One record list: its count and entries (owned).
struct RECORD_LIST {
  int32_t count = 0;
  RECORD_LIST_ENTRY* entries = nullptr;
};

// The view area below the menu bar and the tool bar (inclusive).
constexpr int32_t VIEW_AREA_LEFT = 1, VIEW_AREA_TOP = 80, VIEW_AREA_RIGHT = 638, VIEW_AREA_BOTTOM = 479;
// Height of the band (menu bar and tool bar) above a place's view, for centring dialogs.
constexpr int32_t MAIN_PLACE_BAND = 82;

// The help context the main window gives each place.
enum : int32_t {
  HELP_CONTEXT_DOCK = 12,
  HELP_CONTEXT_LODGE = 13,
  HELP_CONTEXT_BAIT_SHOP = 14,
  HELP_CONTEXT_MAP = 15,
  HELP_CONTEXT_FISHING = 16,
  HELP_CONTEXT_PRACTICE = 36,
};

class MAIN_WINDOW : public UIW_WINDOW {
 public:
  // The main window (window pointer always null) over the scene and the trophy table.
  MAIN_WINDOW(UIW_WINDOW* window, SCENE* scene, TROPHY_TABLE* trophy_table);
  // Frees the record lists and the trip state only when it made them itself for tests.
  ~MAIN_WINDOW() override;

  // Exit, hot keys, the routing table, the internal commands, then the toolkit window.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;

  // Builds the window of an id through the connected builders (null when none).
  TOOLKIT_WINDOW_OBJECT* CreateWindowById(int32_t id);
  // Builds window `id` and adds it to the window manager; false when nothing was built.
  bool OpenWindowDirect(int32_t id);
  // Keeps the five menu items' regions (once).
  void SaveMenuLayout();
  // Trip and Help only in mode 0; all five items with their kept regions in a place.
  void RestoreMenuLayout();
  // Puts the item table of the trip (trip_on) or of the mode's place into the bar.
  void RebuildMenu(int32_t trip_on);
  // Sets the main window's help context from the mode and returns it.
  int32_t UpdateHelpContext(int32_t practising);
  // The Help menu's commands: About, or the topic of the command's help context.
  void HelpCommand(int32_t value);
  // Where a dialog of the given size is placed, below the band while a place is shown.
  void CentreWindow(int32_t width, int32_t height, int32_t* x, int32_t* y) const;
  // Opens window `id`, switching the place for the place ids; returns the mode.
  int32_t OpenWindow(int32_t id);
  // Sets the text of the main window's title.
  void SetTitle(const char* text);

  int32_t mode = MODE_NONE;                               // the place shown (MODE_)
  TOOLKIT_PULL_DOWN_MENU* menu_bar = nullptr;             // the menu bar
  TOOLKIT_PULL_DOWN_ITEM* menu_items[5] = {};             // Trip, Action, Windows, Options, Help
  TOOLKIT_WINDOW_OBJECT* intro_screen = nullptr;          // the intro screen while shown
  TOOLKIT_WINDOW_OBJECT* start_menu = nullptr;            // the start menu while shown
  TOOLKIT_WINDOW_OBJECT* tool_bar = nullptr;              // the tool bar while a place is shown
  int32_t repellent = 0;                                  // 1 while the player carries repellent
  TOOLKIT_WINDOW_OBJECT* repellent_button = nullptr;      // the tool bar's repellent button
  TOOLKIT_WINDOW_OBJECT* dock_view = nullptr;             // the dock's view while shown
  TOOLKIT_WINDOW_OBJECT* lodge_view = nullptr;            // the lodge's view while shown
  TOOLKIT_WINDOW_OBJECT* bait_shop_view = nullptr;        // the bait shop's view while shown
  TOOLKIT_WINDOW_OBJECT* fishing_screen = nullptr;        // the fishing screen while shown
  TOOLKIT_WINDOW_OBJECT* map_screen = nullptr;            // the map screen while shown
  int32_t clock_state[2] = {};                            // kept by the tool bar's clock field
  int32_t daylight_state = 0;                             // 0 day, 1 and 2 running short, 3 after sunset
  int32_t daylight_warned = 0;                            // 1 once the daylight warning was given
  int32_t end_of_trip_opened = 0;                         // 1 once End Of Trip opened for this sunset
  TOOLKIT_WINDOW_OBJECT* clock_field = nullptr;           // the tool bar's clock field
  TOOLKIT_WINDOW_OBJECT* dock_picture = nullptr;          // the dock's picture object
  TOOLKIT_WINDOW_OBJECT* lodge_picture = nullptr;         // the lodge's picture object
  TOOLKIT_WINDOW_OBJECT* bait_shop_picture = nullptr;     // the bait shop's picture object
  TOOLKIT_WINDOW_OBJECT* view_pane = nullptr;             // the fishing screen's 3D pane
  TOOLKIT_WINDOW_OBJECT* cast_info_panel = nullptr;       // the cast-information panel
  TOOLKIT_WINDOW_OBJECT* fishing_panels[3] = {};          // the fishing screen's other panels
  TOOLKIT_WINDOW_OBJECT* position_button = nullptr;       // the position button
  TOOLKIT_WINDOW_OBJECT* map_pane = nullptr;              // the map screen's map pane
  TOOLKIT_WINDOW_OBJECT* position_info_panel = nullptr;   // the map's position-information panel
  SCENE* scene;                                           // the scene (given by start-up)
  TROPHY_TABLE* trophy_table;                             // the trophy table (given by start-up)
  TRIP_STATE* trip_state = nullptr;                       // the trip state, made here
  RECORD_LIST anglers, sites, lures, rods, reels, lines;  // record lists of the data files
  RECORD_LIST tackle_boxes, notebooks;                    // record lists of the player's files
  int32_t menu_layout_saved = 0;                          // 1 once the menu layout was kept
  TOOLKIT_RECT menu_layout[5][2] = {};                    // the five items' true and relative regions

 private:
  int32_t Exit();
  int32_t CloseRequested();
  int32_t RouteInternal(TOOLKIT_EVENT& event);
  int32_t ClockTick();
  void StartFromIntro();
  void StartTrip();
  void ResumeTrip();
  void RemoveIntro();
  void RemoveIntroScreen();
  bool IsPlaceView(const TOOLKIT_WINDOW_OBJECT* object) const;
  void RemoveView(TOOLKIT_WINDOW_OBJECT** view);
  void RemoveModeView();
  void EndTripView(int32_t id);
  void SwitchPlace(int32_t entry_mode, int32_t new_mode, TOOLKIT_WINDOW_OBJECT* built, TOOLKIT_WINDOW_OBJECT** view);
  void SwitchToPlace(int32_t id, int32_t entry, TOOLKIT_WINDOW_OBJECT* view);
  void OpenBuiltWindow(int32_t id, TOOLKIT_WINDOW_OBJECT* window);
  void ShowPlacePalette(int32_t buffer, int32_t count);
  void FillViewArea(int32_t colour);
  void SendRedisplay(const TOOLKIT_RECT& region);
};

// Connects the routing rows of the window ids and the Help menu to the main window.
void ConnectFrameCommands();
// Connects the window builders that exist so far to their id ranges.
void ConnectFrameWindowBuilders();

// The main window's device helpers: the mouse and clock device of the toolkit's manager.
MOUSE_DEVICE* MainMouse();
AMBIENT_DEVICE* MainClockDevice();
