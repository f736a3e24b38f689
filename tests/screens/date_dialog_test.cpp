// The Edit Date dialog and its calendar: clicks over every month (the days, the blank cells,
// the gaps between cells, the season's first and last days), the frame only on the chosen
// day's own month, Next and Previous at the season's ends, and OK's pull of the start time
// into the chosen day's daylight.
#include "screens/date_dialog.h"

#include <gtest/gtest.h>

#include "data/trip_state.h"
#include "trip_fixture.h"

namespace {

class DateDialogTest : public TRIP_SCREENS_TEST {
 protected:
  void SetUp() override {
    TRIP_SCREENS_TEST::SetUp();
    WriteAngler("DEFAULT_", "DEFAULT ANGLER", 0, 0);
    MakeMainWindow();
  }
  DATE_DIALOG* OpenDialog() { return dynamic_cast<DATE_DIALOG*>(Open(WIN_EDIT_DATE)); }
  void Command(DATE_DIALOG* dialog, int32_t command) {
    TOOLKIT_EVENT event(command);
    dialog->HandleEvent(event);
  }
  // Clicks the calendar at (x, y) of its picture.
  void ClickCalendar(const DATE_WINDOW* calendar, int32_t x, int32_t y) {
    ClickAt(calendar->true_region.left + x, calendar->true_region.top + y);
  }
  // Shows month `index` by Next and Previous from the one shown.
  void ShowMonth(DATE_DIALOG* dialog, int32_t index) {
    while (dialog->calendar->shown_month < index) Command(dialog, CMD_DATE_NEXT);
    while (dialog->calendar->shown_month > index) Command(dialog, CMD_DATE_PREVIOUS);
  }
  // How many screen pixels of the calendar's cell (column, row) ring are in the frame colour.
  int FramedRing(const DATE_WINDOW* calendar, int32_t column, int32_t row) const {
    const int32_t x0 = calendar->true_region.left + CALENDAR_LEFT + CALENDAR_STEP_X * column;
    const int32_t y0 = calendar->true_region.top + CALENDAR_TOP + CALENDAR_STEP_Y * row;
    int framed = 0;
    for (int32_t x = x0; x < x0 + CALENDAR_CELL_W; ++x) {
      framed += Screen(x, y0) == CALENDAR_FRAME_COLOUR ? 1 : 0;
      framed += Screen(x, y0 + CALENDAR_CELL_H - 1) == CALENDAR_FRAME_COLOUR ? 1 : 0;
    }
    return framed;
  }
};

TEST_F(DateDialogTest, TheGridGivesEachMonthsDaysBlankCellsAndNothingInTheGaps) {
  for (int32_t m = 0; m < SEASON_MONTHS; ++m) {
    SCOPED_TRACE(m);
    for (int32_t cell = 0; cell < 42; ++cell) {
      const int32_t j = cell % 7, i = cell / 7;
      const int32_t left = 14 + 47 * j, top = 51 + 33 * i;
      const int32_t expected = cell - g_season_months[m].first_weekday + 1;
      // The corners of the hit area are in the cell; the column and row past it are the gap.
      for (const auto& [x, y] : {std::pair{left, top}, {left + 45, top + 31}, {left + 22, top + 15}}) {
        int32_t day = -99;
        ASSERT_TRUE(CalendarDayAt(m, x, y, &day)) << x << "," << y;
        EXPECT_EQ(day, expected);
      }
      int32_t day = 0;
      EXPECT_FALSE(CalendarDayAt(m, left + 46, top + 10, &day));
      EXPECT_FALSE(CalendarDayAt(m, left + 10, top + 32, &day));
      int32_t column = -1, row = -1;
      const bool real = expected >= 1 && expected <= g_season_months[m].days;
      EXPECT_EQ(CalendarCellOfDay(m, expected, &column, &row), real);
      if (real) {
        EXPECT_EQ(column, j);
        EXPECT_EQ(row, i);
      }
    }
  }
  int32_t day = 0;
  EXPECT_FALSE(CalendarDayAt(0, 13, 60, &day));  // the margin left of the grid
  EXPECT_FALSE(CalendarDayAt(0, 20, 50, &day));  // the weekday row above it
}

TEST_F(DateDialogTest, ClicksChooseSeasonDaysRefuseTheRestAndFrameOnlyTheChosenDaysMonth) {
  DATE_DIALOG* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  DATE_WINDOW* calendar = dialog->calendar;
  EXPECT_EQ(FramedRing(calendar, 6, 0), 2 * CALENDAR_CELL_W);  // May 7, the trip's date
  struct CASE {
    const char* name;
    int32_t month, x, y;  // a point of the calendar picture
    int32_t chosen_month, chosen_day;
    int beeps;
    std::string message;
  } cases[] = {
      {"May 6 is closed", 0, 14 + 47 * 5 + 20, 51 + 15, 5, 7, 0, "Edit Date: Day out of fishing season!"},
      {"May 8", 0, 14 + 20, 51 + 33 + 15, 5, 8, 0, ""},
      {"a gap column", 0, 60 + 47 * 2, 51 + 33 * 2 + 10, 5, 8, 1, ""},
      {"a gap row", 0, 14 + 47 * 3 + 10, 83 + 33, 5, 8, 1, ""},
      {"June 21", 1, 14 + 47 * 2 + 20, 51 + 33 * 3 + 15, 6, 21, 0, ""},
      {"before June 1", 1, 14 + 20, 51 + 15, 6, 21, 1, ""},
      {"September 30", 4, 14 + 47 * 5 + 20, 51 + 33 * 4 + 15, 9, 30, 0, ""},
      {"after September 30", 4, 14 + 47 * 6 + 20, 51 + 33 * 4 + 15, 9, 30, 1, ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    ShowMonth(dialog, c.month);
    MarkBeeps();
    ClickCalendar(calendar, c.x, c.y);
    EXPECT_EQ(calendar->chosen_month, c.chosen_month);
    EXPECT_EQ(calendar->chosen_day, c.chosen_day);
    EXPECT_EQ(Beeps(), c.beeps);
    if (!c.message.empty()) {
      EXPECT_EQ(FrontMessage(), c.message);
      windows_->CloseWindow(windows_->First());
    }
  }
  // September 30 is framed; going back to May shows no frame, and OK keeps the day chosen.
  int32_t column = 0, row = 0;
  ASSERT_TRUE(CalendarCellOfDay(4, 30, &column, &row));
  EXPECT_EQ(FramedRing(calendar, column, row), 2 * CALENDAR_CELL_W);
  ShowMonth(dialog, 0);
  for (int32_t cell = 0; cell < 42; ++cell) ASSERT_EQ(FramedRing(calendar, cell % 7, cell / 7), 0) << cell;
  Command(dialog, CMD_DATE_OK);
  EXPECT_EQ(main_->trip_state->month, 9);
  EXPECT_EQ(main_->trip_state->day, 30);
}

TEST_F(DateDialogTest, NextAndPreviousStopAtTheSeasonsEndsAndLoadTheMonthsPicture) {
  DATE_DIALOG* dialog = OpenDialog();
  MarkBeeps();
  Command(dialog, CMD_DATE_PREVIOUS);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(dialog->calendar->shown_month, 0);
  for (int32_t m = 1; m < SEASON_MONTHS; ++m) {
    Command(dialog, CMD_DATE_NEXT);
    EXPECT_EQ(dialog->calendar->shown_month, m);
    const ART_CANVAS picture = DrawCalendarPicture(m);
    int differences = 0;
    for (int32_t y = 0; y < CALENDAR_HEIGHT; ++y)
      for (int32_t x = 0; x < CALENDAR_WIDTH; ++x)
        differences += display_->GetPagePixel(CALENDAR_PAGE, x, y) != picture.At(x, y);
    EXPECT_EQ(differences, 0) << CalendarPictureName(m);
  }
  Command(dialog, CMD_DATE_NEXT);
  EXPECT_EQ(Beeps(), 2);
  EXPECT_EQ(dialog->calendar->shown_month, 4);
  // Browsing without a click and OK keep the date.
  Command(dialog, CMD_DATE_OK);
  EXPECT_EQ(main_->trip_state->month, 5);
  EXPECT_EQ(main_->trip_state->day, 7);
}

TEST_F(DateDialogTest, OkPullsTheStartIntoTheChosenDaysDaylight) {
  struct CASE {
    int32_t month, day, hour, minute, second;
    int32_t start_hour, start_minute;
  } cases[] = {
      {5, 7, 5, 0, 0, 5, 52},      // before sunrise: sunrise
      {9, 30, 5, 52, 0, 7, 6},     // a later sunrise on the season's last day
      {6, 21, 19, 30, 0, 18, 56},  // after two hours before sunset: that
      {5, 7, 18, 19, 0, 18, 19},   // two hours before sunset itself stays
      {6, 21, 12, 5, 41, 12, 5},   // inside the day: the same minute, the seconds dropped
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.day << " " << c.hour << ":" << c.minute);
    TRIP_STATE& trip = *main_->trip_state;
    trip.month = 5;
    trip.day = 7;
    trip.SetGameTime(c.hour, c.minute, c.second);
    DATE_DIALOG* dialog = OpenDialog();
    dialog->calendar->chosen_month = c.month;
    dialog->calendar->chosen_day = c.day;
    Command(dialog, CMD_DATE_OK);
    EXPECT_EQ(trip.game_time.hour, c.start_hour);
    EXPECT_EQ(trip.game_time.minute, c.start_minute);
    EXPECT_EQ(trip.game_time.second, 0);
    windows_->CloseWindow(dialog);
  }
}

TEST_F(DateDialogTest, AMonthOutsideTheSeasonCountsAsMay) {
  main_->trip_state->month = 12;
  main_->trip_state->day = 25;
  DATE_DIALOG* dialog = OpenDialog();
  EXPECT_EQ(dialog->calendar->shown_month, 0);
  EXPECT_EQ(dialog->calendar->chosen_month, 5);
  EXPECT_EQ(CalendarPictureName(-3), "WINCAL1.TWI");
  EXPECT_EQ(CalendarPictureName(4), "WINCAL5.TWI");
}

}  // namespace
