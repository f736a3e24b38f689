// The Edit Time dialog (the field's texts, the day's bounds and the refusal's three lines,
// Earliest and Latest Start) and the Edit Weather dialog (one framed button per column
// through any clicks, OK and Cancel, and classes out of range).
#include <gtest/gtest.h>

#include <algorithm>

#include "data/trip_state.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "platform/window_objects/custom_bitmap_object.h"
#include "screens/time_dialog.h"
#include "screens/weather_dialog.h"
#include "trip_fixture.h"

namespace {

class TimeWeatherTest : public TRIP_SCREENS_TEST {
 protected:
  void SetUp() override {
    TRIP_SCREENS_TEST::SetUp();
    WriteAngler("DEFAULT_", "DEFAULT ANGLER", 0, 0);
    MakeMainWindow();
  }
  template <typename DIALOG>
  void Command(DIALOG* dialog, int32_t command) {
    TOOLKIT_EVENT event(command);
    dialog->HandleEvent(event);
  }
  // Every line of the message box in front.
  std::vector<std::string> FrontLines() const {
    std::vector<std::string> lines;
    auto* box = dynamic_cast<UIW_WINDOW*>(windows_->First());
    for (const TOOLKIT_WINDOW_OBJECT* child : box->Children()) {
      if (auto* line = dynamic_cast<const TOOLKIT_STRING*>(child)) lines.emplace_back(line->DataGet());
    }
    return lines;
  }
};

TEST_F(TimeWeatherTest, OkTakesAStartFromSunriseToTwoHoursBeforeSunsetAndRefusesTheRest) {
  TRIP_STATE& trip = *main_->trip_state;
  trip.month = 6;
  trip.day = 21;  // sunrise 5:25, sunset 20:56
  struct CASE {
    const char* typed;
    bool accepted;
    int32_t hour, minute;
  } cases[] = {
      {"5:25 a.m.", true, 5, 25}, {"6:56 p.m.", true, 18, 56},    {"12:00 p.m.", true, 12, 0},
      {"8:19 p.m.", false, 0, 0}, {"5:24 a.m.", false, 0, 0},     {"6:57 pm", false, 0, 0},
      {"13:30", true, 13, 30},    {"half past ten", false, 0, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.typed);
    trip.SetGameTime(9, 0, 30);
    auto* dialog = dynamic_cast<TIME_DIALOG*>(Open(WIN_EDIT_TIME));
    ASSERT_NE(dialog, nullptr);
    dialog->field->DataSet(c.typed);
    Command(dialog, CMD_TIME_OK);
    const std::vector<int32_t> queued = Drain();
    const bool closed = std::find(queued.begin(), queued.end(), EVT_CLOSE) != queued.end();
    EXPECT_EQ(closed, c.accepted);
    if (c.accepted) {
      EXPECT_EQ(trip.game_time.hour, c.hour);
      EXPECT_EQ(trip.game_time.minute, c.minute);
      EXPECT_EQ(trip.game_time.second, 0);
    } else {
      EXPECT_EQ(trip.game_time.hour, 9);  // the trip keeps its start
      if (dialog != windows_->First()) {
        // A time outside the day: the three lines, uncentred, with 24-hour times.
        EXPECT_EQ(FrontLines(),
                  (std::vector<std::string>{"            Invalid start time!", "       Start time must be between",
                                            "       5:25 and 18:56.", ""}));
        windows_->CloseWindow(windows_->First());
      } else {
        EXPECT_STREQ(dialog->field->DataGet(), "9:00 a.m.");  // no time at all: refused, the last one shown
      }
    }
    windows_->CloseWindow(dialog);
  }
}

TEST_F(TimeWeatherTest, EarliestAndLatestStartShowSunriseAndTwoHoursBeforeSunset) {
  auto* dialog = dynamic_cast<TIME_DIALOG*>(Open(WIN_EDIT_TIME));  // May 7: 5:52 to 20:19
  Command(dialog, CMD_TIME_LATEST);
  EXPECT_STREQ(dialog->field->DataGet(), "6:19 p.m.");
  Command(dialog, CMD_TIME_EARLIEST);
  EXPECT_STREQ(dialog->field->DataGet(), "5:52 a.m.");
  EXPECT_EQ(StartTimeRangeLine(ToolkitTimeImport(5, 52, 0, 0), ToolkitTimeImport(18, 19, 0, 0)),
            "       5:52 and 18:19.");
}

TEST_F(TimeWeatherTest, EachWeatherColumnKeepsExactlyOneFramedButtonAndOkTakesThem) {
  TRIP_STATE& trip = *main_->trip_state;
  trip.sky = SKY_CLOUDY;
  trip.temperature = 9;  // from a damaged trip: counts as the first
  trip.wind = WIND_WINDY;
  auto* dialog = dynamic_cast<WEATHER_DIALOG*>(Open(WIN_EDIT_WEATHER));
  ASSERT_NE(dialog, nullptr);
  auto framed = [&](int32_t column) {
    int count = 0, which = -1;
    for (int32_t k = 0; k < 3; ++k) {
      if (dialog->buttons[column][k]->frame_style != 0) {
        ++count;
        which = k;
      }
    }
    return count == 1 ? which : -1 - count;
  };
  EXPECT_EQ(framed(WEATHER_SKY), SKY_CLOUDY);
  EXPECT_EQ(framed(WEATHER_TEMPERATURE), 0);
  EXPECT_EQ(framed(WEATHER_WIND), WIND_WINDY);
  // Clicks on the buttons themselves, the framed one again among them.
  const int32_t clicks[][2] = {{WEATHER_SKY, 2}, {WEATHER_SKY, 2},  {WEATHER_TEMPERATURE, 1}, {WEATHER_WIND, 0},
                               {WEATHER_SKY, 0}, {WEATHER_WIND, 1}, {WEATHER_TEMPERATURE, 1}};
  for (const auto& click : clicks) {
    int32_t x = 0, y = 0;
    Centre(dialog->buttons[click[0]][click[1]], &x, &y);
    ClickAt(x, y);
    for (int32_t column = 0; column < 3; ++column) EXPECT_GE(framed(column), 0) << "column " << column;
    EXPECT_EQ(framed(click[0]), click[1]);
  }
  Command(dialog, CMD_WEATHER_CANCEL);
  windows_->CloseWindow(dialog);
  EXPECT_EQ(trip.sky, SKY_CLOUDY);  // Cancel: nothing taken
  EXPECT_EQ(trip.wind, WIND_WINDY);

  dialog = dynamic_cast<WEATHER_DIALOG*>(Open(WIN_EDIT_WEATHER));
  Command(dialog, CMD_WEATHER_SKY_FIRST + 2);
  Command(dialog, CMD_WEATHER_TEMPERATURE_FIRST + 1);
  Command(dialog, CMD_WEATHER_OK);
  windows_->CloseWindow(dialog);
  EXPECT_EQ(trip.sky, SKY_RAINY);
  EXPECT_EQ(trip.temperature, TEMP_MILD);
  EXPECT_EQ(trip.wind, WIND_WINDY);
  // Both closes (Cancel's and OK's) lead back to New Fishing Trip.
  EXPECT_EQ(Drain(), (std::vector<int32_t>{EVT_CLOSE, CMD_OPEN_NEW_TRIP, EVT_CLOSE, CMD_OPEN_NEW_TRIP}));
}

}  // namespace
