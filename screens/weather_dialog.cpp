// The Edit Weather dialog: the picture buttons cut from the weather picture, the one frame
// per column that moves with a click, and OK taking the framed classes into the trip.
#include "screens/weather_dialog.h"

#include "data/trip_state.h"
#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "kits/toolkit/controls/toolkit_prompt.h"
#include "platform/pcx_picture.h"
#include "platform/window_objects/custom_bitmap_object.h"
#include "screens/dialog_parts.h"

namespace {

// Lets the player pick one of three classes each for sky, temperature and wind. BuildWeatherDialog
// makes nine picture buttons and frames the trip's present classes; a click returns as a command,
// which HandleCommand turns into a column and a class for Choose to move the frame. The choice is
// held only in the chosen pointers until OK writes it to the trip, so Cancel has nothing to undo.
constexpr int32_t kWidth = 299, kHeight = 215;
constexpr int32_t kButtonSize = 46, kButtonObjectFlags = 68;

// The rows of kColumns must stand in the order of WEATHER_SKY, WEATHER_TEMPERATURE and
// WEATHER_WIND, since one column number indexes kColumns, buttons and chosen alike.
struct COLUMN {
  const char* title;
  int32_t prompt_x, button_x, source_y, first_command;
};
// Sun, Temp. and Wind, each with its row of the picture.
constexpr COLUMN kColumns[3] = {
    {"Sun", 28, 18, WEATHER_CELL, CMD_WEATHER_SKY_FIRST},
    {"Temp.", 79, 71, 0, CMD_WEATHER_TEMPERATURE_FIRST},
    {"Wind", 134, 124, 2 * WEATHER_CELL, CMD_WEATHER_WIND_FIRST},
};
// Each button starts 53 below the last, which leaves a gap of 7: 26 + 46 = 72, and the next top is
// 79.
constexpr int32_t kButtonTops[3] = {26, 79, 132};

// The result is used to pick a button, so it is held to 0 to 2 and each column opens with one
// framed. Without a trip that is class 0.
int32_t TripClass(const TRIP_STATE* trip, int32_t column) {
  if (trip == nullptr) return 0;
  const int32_t value = column == WEATHER_SKY           ? trip->sky
                        : column == WEATHER_TEMPERATURE ? trip->temperature
                                                        : trip->wind;
  return ValueInRange(value, 0, 2);
}

void RedrawButton(CUSTOM_BITMAP_WINDOW_OBJECT* button) {
  TOOLKIT_EVENT event(EVT_REDISPLAY_OBJECT);
  event.region = button->true_region;
  button->HandleEvent(event);
}

}  // namespace

WEATHER_DIALOG::WEATHER_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                               int32_t advanced_flags, int32_t help_context, int32_t intro_flag, TRIP_STATE* trip)
    : DIALOG_WINDOW(left, top, width, height, object_flags, advanced_flags, help_context) {
  intro = intro_flag;
  trip_state = trip;
  // Set once here and not changed by OK or Cancel, so both close with the same result.
  result = CMD_OPEN_NEW_TRIP;
  view_area_rule = DIALOG_VIEW_RESTORE;
  // The buttons name their picture only by page number, so the page is filled before
  // BuildWeatherDialog makes them.
  LoadPicture(WEATHER_PICTURE, 0, 640, 480, 0, 0, WEATHER_PAGE, nullptr, 0, 0, 0);
}

int32_t WEATHER_DIALOG::ChosenClass(int32_t column) const {
  for (int32_t c = 0; c < 3; ++c) {
    // The null test keeps an empty place from matching a column that has no choice yet; such a
    // column counts as class 0.
    if (buttons[column][c] != nullptr && buttons[column][c] == chosen[column]) return c;
  }
  return 0;
}

bool WEATHER_DIALOG::HandleCommand(TOOLKIT_EVENT& event) {
  const int32_t type = event.type;
  for (int32_t column = 0; column < 3; ++column) {
    const int32_t first = kColumns[column].first_command;
    // Command 11805 falls in the column that starts at 11804, temperature, and 11805 - 11804 = 1
    // gives its class, mild.
    if (type >= first && type < first + 3) {
      Choose(column, type - first);
      return true;
    }
  }
  switch (type) {
    case CMD_WEATHER_OK:
      if (trip_state != nullptr) {
        trip_state->sky = ChosenClass(WEATHER_SKY);
        trip_state->temperature = ChosenClass(WEATHER_TEMPERATURE);
        trip_state->wind = ChosenClass(WEATHER_WIND);
      }
      Close();
      return true;
    case CMD_WEATHER_CANCEL: Close(); return true;
    case CMD_WEATHER_HELP: ShowHelp(); return true;
    default: return false;
  }
}

void WEATHER_DIALOG::Choose(int32_t column, int32_t weather_class) {
  CUSTOM_BITMAP_WINDOW_OBJECT* clicked = buttons[column][weather_class];
  // A click on the framed button changes nothing and draws nothing.
  if (clicked == nullptr || clicked == chosen[column]) return;
  // The old button loses its frame before chosen is overwritten, as that pointer is the only note
  // of which one had it.
  if (chosen[column] != nullptr) {
    chosen[column]->frame_style = 0;
    RedrawButton(chosen[column]);
  }
  chosen[column] = clicked;
  clicked->frame_style = 1;
  RedrawButton(clicked);
}

WEATHER_DIALOG* BuildWeatherDialog(MAIN_WINDOW* main_window) {
  TRIP_STATE* trip = DialogTripState(main_window);
  int32_t left = 0, top = 0;
  DialogCentre(main_window, kWidth, kHeight, &left, &top);
  const int32_t intro = DialogIntroFlag(main_window);
  auto* dialog = new WEATHER_DIALOG(left, top, kWidth, kHeight, DIALOG_OBJECT_FLAGS, DIALOG_ADVANCED_FLAGS,
                                    WEATHER_HELP_CONTEXT, intro, trip);
  dialog->main_window = main_window;
  DialogAddDecorations(dialog, "Edit Weather");
  for (int32_t column = 0; column < 3; ++column) {
    const COLUMN& c = kColumns[column];
    dialog->Add(new TOOLKIT_PROMPT(c.prompt_x, 9, c.title, DIALOG_PROMPT_FLAGS));
    const int32_t current = TripClass(trip, column);
    for (int32_t k = 0; k < 3; ++k) {
      // The last Wind button (k = 2) is cut from 90, 90 in the picture and sends 11807 + 2 =
      // 11809.
      auto* button = new CUSTOM_BITMAP_WINDOW_OBJECT(c.button_x, kButtonTops[k], kButtonSize, kButtonSize,
                                                     kButtonObjectFlags, WEATHER_PAGE, k * WEATHER_CELL, c.source_y,
                                                     c.first_command + k, k == current ? 1 : 0);
      dialog->buttons[column][k] = button;
      // Must be the same button that was made with frame 1, or Choose would later leave two frames
      // in the column.
      if (k == current) dialog->chosen[column] = button;
      dialog->Add(button);
    }
  }
  AddDialogButton(dialog, 183, 26, 95, "~OK", CMD_WEATHER_OK);
  AddDialogButton(dialog, 183, 54, 95, "~Cancel", CMD_WEATHER_CANCEL);
  AddDialogButton(dialog, 183, 155, 95, "Help", CMD_WEATHER_HELP);
  return dialog;
}
