// The Edit Date dialog and its calendar: the grid's hit test, the month pictures, the
// chosen day's frame, the season check and the start time held to the day's daylight.
#include "screens/date_dialog.h"

#include <cstdio>

#include "data/trip_state.h"
#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "kits/toolkit/toolkit_device.h"
#include "platform/display_device.h"
#include "platform/pcx_picture.h"
#include "screens/dialog_parts.h"

namespace {

constexpr int32_t kWidth = 484, kHeight = 291;
constexpr int32_t kCalendarObjectFlags = 64, kCalendarAdvancedFlags = 2;
constexpr const char* kOutOfSeason = "Day out of fishing season!";

// A month outside the season turns into the first month, so the answer is usable as a table index:
// July (7) gives 2, while December (12) gives 0.
int32_t SeasonIndex(int32_t month) {
  return ValueInRange(month, SEASON_FIRST_MONTH, SEASON_LAST_MONTH) - SEASON_FIRST_MONTH;
}

}  // namespace

// Tests the cells row by row. Both edges of a cell belong to it: the first covers x 14 to 59 and
// the next starts at 61, so x 60 is a gap. The day is not bounded here, which leaves that check to
// the caller; `*day` stays untouched when no cell is hit.
bool CalendarDayAt(int32_t month_index, int32_t x, int32_t y, int32_t* day) {
  const int32_t m = ValueInRange(month_index, 0, SEASON_MONTHS - 1);
  for (int32_t i = 0; i < CALENDAR_ROWS; ++i) {
    for (int32_t j = 0; j < CALENDAR_COLUMNS; ++j) {
      const int32_t left = CALENDAR_LEFT + CALENDAR_STEP_X * j, top = CALENDAR_TOP + CALENDAR_STEP_Y * i;
      if (x >= left && x <= left + CALENDAR_CELL_W && y >= top && y <= top + CALENDAR_CELL_H) {
        *day = 7 * i + j - g_season_months[m].first_weekday + 1;
        return true;
      }
    }
  }
  return false;
}

// The inverse of CalendarDayAt: with a first weekday of 3, day 7 is cell 9, so column 2, row 1.
// The outputs are written only on success.
bool CalendarCellOfDay(int32_t month_index, int32_t day, int32_t* column, int32_t* row) {
  // The month index is tested first because the last test reads the season table with it.
  if (month_index < 0 || month_index >= SEASON_MONTHS || day < 1 || day > g_season_months[month_index].days) {
    return false;
  }
  const int32_t cell = day + g_season_months[month_index].first_weekday - 1;
  *column = cell % CALENDAR_COLUMNS;
  *row = cell / CALENDAR_COLUMNS;
  return true;
}

std::string CalendarPictureName(int32_t month_index) {
  char name[24];
  std::snprintf(name, sizeof name, "WINCAL%d.TWI", static_cast<int>(ValueInRange(month_index, 0, 4) + 1));
  return name;
}

// chosen_month is computed from shown_month, so shown_month must stay declared before it. A trip
// month outside the season is replaced by May, but the trip's day is taken over as it is.
DATE_WINDOW::DATE_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height, TRIP_STATE* trip_state)
    : SCREEN_WINDOW_OBJECT(left, top, width, height, kCalendarObjectFlags, kCalendarAdvancedFlags, CLASS_DATE_WINDOW,
                           "DATE_WINDOW_OBJECT"),
      shown_month(trip_state != nullptr ? SeasonIndex(trip_state->month) : 0),
      chosen_month(shown_month + SEASON_FIRST_MONTH),
      chosen_day(trip_state != nullptr ? trip_state->day : SEASON_FIRST_DAY),
      trip(trip_state) {}

void DATE_WINDOW::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  // The flag keeps later layouts from loading the picture again.
  SCREEN_WINDOW_OBJECT::Layout(parent_client, parent_screen_id);
  // The picture is there before the window is first drawn.
  if (!loaded_) LoadMonthPicture();
}

// Reads shown_month, so a caller changes that first. The page holds one picture at a time, and
// loading draws nothing by itself.
void DATE_WINDOW::LoadMonthPicture() {
  loaded_ = true;
  LoadPicture(CalendarPictureName(shown_month).c_str(), 0, 640, 480, 0, 0, CALENDAR_PAGE, nullptr, 0, 0, 0);
}

int32_t DATE_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  switch (event.type) {
    case CMD_DATE_NEXT:
    // Only the page changes here; StepMonth follows with a redisplay event that brings it to the
    // screen.
    case CMD_DATE_PREVIOUS: LoadMonthPicture(); return event.type;
    default: break;
  }
  const int32_t logical = MapEvent(event);
  // The base class handles the press first and its answer is what the caller gets. A select from
  // another device than the mouse chooses no day.
  if (logical == EVT_BEGIN_SELECT && event.type == DEV_MOUSE) {
    const int32_t answer = SCREEN_WINDOW_OBJECT::HandleEvent(event);
    ChooseAt(event.point.x - true_region.left, event.point.y - true_region.top);
    return answer;
  }
  return SCREEN_WINDOW_OBJECT::HandleEvent(event);
}

// Changes only the calendar's own choice; the trip keeps its date until Accept. A negative answer
// shows the season message, 0 just beeps, and a positive one is the day to take.
void DATE_WINDOW::ChooseAt(int32_t x, int32_t y) {
  int32_t day = 0;  // no cell: no day, which the season check refuses as it does a blank cell
  if (!CalendarDayAt(shown_month, x, y, &day)) day = 0;
  const int32_t answer = TRIP_STATE::CheckSeasonDay(shown_month, day);
  if (answer < 0) {
    if (auto* dialog = dynamic_cast<UIW_WINDOW*>(Root())) ShowDialogRefusal(dialog, kOutOfSeason);
    return;
  }
  if (answer == 0) {
    ToolkitBeep();
    return;
  }
  chosen_day = answer;
  chosen_month = shown_month + SEASON_FIRST_MONTH;
  // Redrawing the whole region also removes the old frame, since DrawItem copies the picture
  // afresh before it draws the new one.
  TOOLKIT_EVENT redisplay(EVT_REDISPLAY_REGION);
  redisplay.region = true_region;
  HandleEvent(redisplay);
}

bool DATE_WINDOW::DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) {
  (void)event;
  (void)ccode;
  DISPLAY_DEVICE* display = g_program.display;
  const TOOLKIT_RECT& r = true_region;
  // This return comes before the mouse is hidden, so a failed draw does not leave the pointer off.
  if (display == nullptr || display->WorkBitmap() == nullptr || r.right < r.left) return false;
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_STATE_HIDE);
  // Picture and frame are put together in the work bitmap and reach the screen in one copy.
  display->SelectWorkBitmap();
  display->ClipWorkBitmap(r.left, r.top, r.right, r.bottom);
  display->CopyPageToWork(CALENDAR_PAGE, 0, 0, 0, r.left, r.top, r.right, r.bottom);
  int32_t column = 0, row = 0;
  // The frame stands on the chosen day only while its own month is shown.
  if (shown_month + SEASON_FIRST_MONTH == chosen_month && CalendarCellOfDay(shown_month, chosen_day, &column, &row)) {
    // Same origin and steps as the hit test, so the frame surrounds the area that was clickable:
    // column 2, row 1 starts at 14 + 94 = 108 across and 51 + 33 = 84 down.
    const int32_t x = r.left + CALENDAR_LEFT + CALENDAR_STEP_X * column;
    const int32_t y = r.top + CALENDAR_TOP + CALENDAR_STEP_Y * row;
    display->SetColour(CALENDAR_FRAME_COLOUR);
    display->DrawBox(x, y, x + CALENDAR_CELL_W, y + CALENDAR_CELL_H, 0);
  }
  display->SelectScreen();
  CopyRegionToScreen();
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_STATE_ON);
  return true;
}

DATE_DIALOG::DATE_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                         int32_t advanced_flags, int32_t help_context, int32_t intro_flag, TRIP_STATE* trip)
    : DIALOG_WINDOW(left, top, width, height, object_flags, advanced_flags, help_context) {
  intro = intro_flag;
  trip_state = trip;
  // The base class posts this command when the window is taken away, so OK and Cancel both lead to
  // it.
  result = CMD_OPEN_NEW_TRIP;
  // The base class acts on this rule only when intro is 0.
  view_area_rule = DIALOG_VIEW_RESTORE;
}

bool DATE_DIALOG::HandleCommand(TOOLKIT_EVENT& event) {
  switch (event.type) {
    case CMD_DATE_NEXT: StepMonth(event.type, 1); return true;
    case CMD_DATE_PREVIOUS: StepMonth(event.type, -1); return true;
    case CMD_DATE_OK: Accept(); return true;
    // Cancel drops the calendar's choice simply by never copying it to the trip.
    case CMD_DATE_CANCEL: Close(); return true;
    case CMD_DATE_HELP: ShowHelp(); return true;
    default: return false;
  }
}

// The season does not wrap: a step before May or past September beeps and changes nothing. The
// chosen date stays, so OK can accept a day of a month no longer shown.
void DATE_DIALOG::StepMonth(int32_t command, int32_t step) {
  if (calendar == nullptr) return;
  const int32_t shown = calendar->shown_month + step;
  if (shown < 0 || shown >= SEASON_MONTHS) {
    ToolkitBeep();
    return;
  }
  // Set before the load event, because the calendar names its picture from this field.
  calendar->shown_month = shown;
  TOOLKIT_EVENT load(command);
  calendar->HandleEvent(load);
  TOOLKIT_EVENT redisplay(EVT_REDISPLAY_OBJECT);
  redisplay.region = calendar->true_region;
  calendar->HandleEvent(redisplay);
}

void DATE_DIALOG::Accept() {
  if (trip_state != nullptr && calendar != nullptr) {
    // The date goes in before the sun times are asked for, as GetSunTimes is given no date of its
    // own.
    trip_state->month = calendar->chosen_month;
    trip_state->day = calendar->chosen_day;
    TOOLKIT_TIME sunrise = 0, sunset = 0;
    trip_state->GetSunTimes(&sunrise, &sunset, nullptr, 0);
    // A sunset at 20:30 makes 18:30 the latest start; a trip set to 19:00 is then moved back to
    // 18:30.
    const TOOLKIT_TIME latest = sunset - LATEST_START_BEFORE_SUNSET;
    TOOLKIT_TIME start = trip_state->GetGameTime();
    if (start < sunrise) {
      start = sunrise;
    } else if (start > latest) {
      start = latest;
    }
    int hour = 0, minute = 0;
    // Only hour and minute are taken, so the start loses its seconds even when it was already
    // within daylight.
    ToolkitTimeExport(start, &hour, &minute, nullptr, nullptr);
    trip_state->SetGameTime(hour, minute, 0);
  }
  Close();
}

DATE_DIALOG* BuildDateDialog(MAIN_WINDOW* main_window) {
  TRIP_STATE* trip = DialogTripState(main_window);
  int32_t left = 0, top = 0;
  DialogCentre(main_window, kWidth, kHeight, &left, &top);
  const int32_t intro = DialogIntroFlag(main_window);
  auto* dialog = new DATE_DIALOG(left, top, kWidth, kHeight, DIALOG_OBJECT_FLAGS, DIALOG_ADVANCED_FLAGS,
                                 DATE_HELP_CONTEXT, intro, trip);
  dialog->main_window = main_window;
  DialogAddDecorations(dialog, "Edit Date");
  // The dialog keeps this pointer besides adding the window, since StepMonth and Accept work on
  // the calendar directly.
  dialog->calendar = new DATE_WINDOW(7, 4, CALENDAR_WIDTH, CALENDAR_HEIGHT, trip);
  dialog->Add(dialog->calendar);
  AddDialogButton(dialog, 370, 10, 105, "~OK", CMD_DATE_OK);
  AddDialogButton(dialog, 370, 40, 105, "~Cancel", CMD_DATE_CANCEL);
  AddDialogButton(dialog, 370, 100, 105, "Next Month", CMD_DATE_NEXT);
  AddDialogButton(dialog, 370, 130, 105, "Previous Month", CMD_DATE_PREVIOUS);
  AddDialogButton(dialog, 370, 236, 105, "Help", CMD_DATE_HELP);
  return dialog;
}
