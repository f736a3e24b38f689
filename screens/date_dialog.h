// The Edit Date dialog: a month of the season as a wall calendar to click a day on, Next and
// Previous Month, and OK, which makes the day the trip's and pulls the start into daylight.
#pragma once

#include <cstdint>
#include <string>

#include "screens/dialog_window.h"
#include "screens/screen_object.h"

// The dialog's commands (Next and Previous are also sent to the calendar).
enum : int32_t {
  CMD_DATE_NEXT = 11601,
  CMD_DATE_PREVIOUS = 11602,
  CMD_DATE_OK = 11603,
  CMD_DATE_CANCEL = 11604,
  CMD_DATE_HELP = 11605,
};
// The dialog's help context.
constexpr int32_t DATE_HELP_CONTEXT = 6;
// The calendar grid inside the calendar picture: 7 columns (Sunday first) and 6 rows of
// cells 45 x 31, the first at (14, 51), one every 47 across and 33 down.
constexpr int32_t CALENDAR_COLUMNS = 7, CALENDAR_ROWS = 6;
constexpr int32_t CALENDAR_LEFT = 14, CALENDAR_TOP = 51;
constexpr int32_t CALENDAR_STEP_X = 47, CALENDAR_STEP_Y = 33;
constexpr int32_t CALENDAR_CELL_W = 45, CALENDAR_CELL_H = 31;
// The picture's size and the colour of the chosen day's frame (fixed yellow).
constexpr int32_t CALENDAR_WIDTH = 357, CALENDAR_HEIGHT = 261;
constexpr int32_t CALENDAR_FRAME_COLOUR = 251;
// The picture page the month pictures load into.
constexpr int32_t CALENDAR_PAGE = 5;
// The latest start of a day: two hours before sunset, in hundredths.
constexpr int32_t LATEST_START_BEFORE_SUNSET = 720000;

// The day of the month in the cell under (x, y) of a month's calendar (relative to the
// picture), below 1 or past the month's last day for the blank cells; false outside every
// cell (the gaps between them and the margins).
bool CalendarDayAt(int32_t month_index, int32_t x, int32_t y, int32_t* day);
// The column and row of a day's cell; false for a day the month does not have.
bool CalendarCellOfDay(int32_t month_index, int32_t day, int32_t* column, int32_t* row);
// The month picture of a season month index (0 May): "WINCAL1.TWI" to "WINCAL5.TWI".
std::string CalendarPictureName(int32_t month_index);

// The calendar: the shown month's picture with the chosen day framed when it is shown.
class DATE_WINDOW : public SCREEN_WINDOW_OBJECT {
 public:
  // The calendar of the trip's month (outside the season: May), its date chosen.
  DATE_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height, TRIP_STATE* trip);

  // Clicks choose days; Next and Previous load the shown month's picture.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // The page's picture copied to the screen, the chosen day framed in its own month.
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;
  // Its first layout loads the shown month's picture.
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;
  // Loads the shown month's picture into the page (no palette).
  void LoadMonthPicture();

  int32_t shown_month;   // index 0 to 4 (0 May)
  int32_t chosen_month;  // 5 to 9
  int32_t chosen_day;
  TRIP_STATE* trip;

 private:
  void ChooseAt(int32_t x, int32_t y);
  bool loaded_ = false;
};

class DATE_DIALOG : public DIALOG_WINDOW {
 public:
  DATE_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags, int32_t advanced_flags,
              int32_t help_context, int32_t intro_flag, TRIP_STATE* trip);

  DATE_WINDOW* calendar = nullptr;

 protected:
  bool HandleCommand(TOOLKIT_EVENT& event) override;

 private:
  void StepMonth(int32_t command, int32_t step);
  void Accept();
};

// Builds the dialog for the main window's trip, centred by the main window.
DATE_DIALOG* BuildDateDialog(MAIN_WINDOW* main_window);
