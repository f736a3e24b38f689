// The trip set-up: the builder of the New Fishing Trip dialog and its edit dialogs, the
// Trip menu's handler, and their connection to the main window.
#pragma once

#include <cstdint>

class MAIN_WINDOW;
class TOOLKIT_WINDOW_OBJECT;

// The Trip menu's commands.
enum : int32_t {
  CMD_TRIP_NEW = 10022,
  CMD_TRIP_RESUME = 10023,
  CMD_TRIP_ENTER_DERBY = 10024,
  CMD_TRIP_SAVE = 10025,
  CMD_TRIP_DELETE = 10026,
};

// Builds the dialog of an id from 10210 to 10219 for the main window's trip (null for the
// trip-file, derby and End Of Trip dialogs, which are not built yet, and for other ids).
TOOLKIT_WINDOW_OBJECT* BuildTripSetupDialogs(MAIN_WINDOW* main_window, int32_t id);
// True for the ids of 10210 to 10219 that BuildTripSetupDialogs builds.
bool IsTripSetupDialogBuilt(int32_t id);
// The Trip menu (10020-10099): New, Resume and Enter Derby out of a trip (asked first),
// Save and Delete over the place; a dialog that is not built leaves everything as it is.
int32_t HandleTripMenuCommand(MAIN_WINDOW* main_window, int32_t command, int32_t* point);
// Connects the builder and the Trip menu to the main window's tables.
void InstallTripSetupDialogs();
