// The Edit Weather dialog: three columns of picture buttons (sky, temperature, wind), one
// framed per column, whose choice OK makes the trip's weather classes.
#pragma once

#include <cstdint>

#include "screens/dialog_window.h"

class CUSTOM_BITMAP_WINDOW_OBJECT;

// The dialog's commands.
enum : int32_t {
  CMD_WEATHER_SKY_FIRST = 11801,          // 11801-11803: sunny, cloudy, rainy
  CMD_WEATHER_TEMPERATURE_FIRST = 11804,  // 11804-11806: hot, mild, cold
  CMD_WEATHER_WIND_FIRST = 11807,         // 11807-11809: calm, breezy, windy
  CMD_WEATHER_OK = 11810,
  CMD_WEATHER_CANCEL = 11811,
  CMD_WEATHER_HELP = 11812,
};
// The dialog's help context.
constexpr int32_t WEATHER_HELP_CONTEXT = 8;
// The weather picture: 45 x 45 cells, temperatures in row 0, skies at 45, winds at 90; the
// page it loads into.
inline constexpr char WEATHER_PICTURE[] = "CLIMAT.TWI";
constexpr int32_t WEATHER_CELL = 45;
constexpr int32_t WEATHER_PAGE = 5;

// The weather columns, in the dialog's order.
enum : int32_t { WEATHER_SKY = 0, WEATHER_TEMPERATURE = 1, WEATHER_WIND = 2 };

class WEATHER_DIALOG : public DIALOG_WINDOW {
 public:
  // The dialog over the trip; loads the weather picture into its page.
  WEATHER_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags, int32_t advanced_flags,
                 int32_t help_context, int32_t intro_flag, TRIP_STATE* trip);

  // The class (0 to 2) of the framed button of a column.
  int32_t ChosenClass(int32_t column) const;

  CUSTOM_BITMAP_WINDOW_OBJECT* buttons[3][3] = {};  // [column][class]
  CUSTOM_BITMAP_WINDOW_OBJECT* chosen[3] = {};      // the framed button of each column

 protected:
  bool HandleCommand(TOOLKIT_EVENT& event) override;

 private:
  void Choose(int32_t column, int32_t weather_class);
};

// Builds the dialog for the main window's trip, centred by the main window.
WEATHER_DIALOG* BuildWeatherDialog(MAIN_WINDOW* main_window);
