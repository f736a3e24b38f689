// The tool bar of a trip and the in-trip windows' builder: the twelve picture buttons, the
// clock field with the trip's date and time, the tool-bar and Action commands, and the
// main window's subjects part that keeps the clock field up to the game clock.
#pragma once

#include <cstdint>

#include "frame/main_window_subjects.h"
#include "kits/toolkit/toolkit_types.h"

class MAIN_WINDOW;
class TOOLKIT_WINDOW_OBJECT;

// The tool bar's commands.
enum : int32_t {
  CMD_TOOL_DOCK = 11001,
  CMD_TOOL_MAP = 11002,
  CMD_TOOL_CAST = 11003,
  CMD_TOOL_TACKLE_BOX = 11004,
  CMD_TOOL_CATCHES = 11005,
  CMD_TOOL_BUDDY = 11006,
  CMD_TOOL_WEATHER = 11007,
  CMD_TOOL_STATISTICS = 11008,
  CMD_TOOL_NOTEBOOK = 11009,
  CMD_TOOL_PHOTO = 11010,
  CMD_TOOL_REPELLENT = 11011,
  CMD_TOOL_HELP = 11012,
};
// The Action menu's commands.
enum : int32_t {
  CMD_PRACTICE = 10101,
  CMD_SNAPSHOT = 10102,
  CMD_REPELLENT = 10103,
};
// The cast button's redraw, sent to it when practice starts or ends.
constexpr int32_t CMD_REDRAW_CAST_BUTTON = 11115;
// The sounds: the repellent spray, and the comment when the evening comes.
constexpr int32_t SOUND_REPELLENT = 65;
constexpr int32_t SOUND_EVENING = 574;
// Where the repellent button goes once the repellent is picked up.
constexpr int32_t TOOL_BAR_REPELLENT_X = 398;
// The clock field: where it stands, its width and its longest text.
constexpr int32_t CLOCK_FIELD_X = 454, CLOCK_FIELD_Y = 9, CLOCK_FIELD_WIDTH = 126, CLOCK_FIELD_LENGTH = 40;

// Builds the tool bar (10220) and the Equipment dialog (10221); the other in-trip dialogs
// (10222-10227) are not built yet and give null, as every other id does.
TOOLKIT_WINDOW_OBJECT* BuildTripWindows(MAIN_WINDOW* main_window, int32_t id);
// Makes the repellent button, keeps it in the main window and adds it to the tool bar.
void AddRepellentButton(MAIN_WINDOW* main_window, TOOLKIT_WINDOW_OBJECT* tool_bar);
// The tool bar's commands (11000-11099): a command whose place does not allow it beeps.
int32_t HandleToolBarCommand(MAIN_WINDOW* main_window, int32_t command, int32_t* point);
// The Action menu's commands (10100-10199): practice, snap shot, repellent.
int32_t HandleActionCommand(MAIN_WINDOW* main_window, int32_t command, int32_t* point);
// Brings the clock field up to the game clock (advance 1: the clock moves first, and a tick
// that leaves the shown minute alone changes nothing); marks it from the evening on and
// says so once.
void UpdateClockField(MAIN_WINDOW* main_window, int32_t advance);
// The place shown, as the snap shot takes it: the place window inside its frame (on the
// fishing screen only the 3D view above the panels); false without a place.
bool SnapshotRectangle(const MAIN_WINDOW* main_window, TOOLKIT_RECT* rectangle);
// Asks the empty-tackle-box question when the dock's tackle box holds nothing; true when
// the player goes on (OK, or a box that holds something).
bool GoFishingFromTheDock(MAIN_WINDOW* main_window);

// The tool bar's part of the main window's subjects, the clock field, in front of the subjects
// that answer the rest.
class TRIP_WINDOW_SUBJECTS : public CHAINED_SUBJECTS {
 public:
  void UpdateClockField(MAIN_WINDOW* window, int32_t advance) override;
};

// Connects the builder, the two handlers and the clock field's subjects.
void InstallTripWindows();
