// Golden pictures of the trip set-up's five dialogs over the empty main window and of the
// dock in its three weathers (screen and palette), rewritten with TARNW_UPDATE_GOLDEN=1.
#include <gtest/gtest.h>

#include "data/trip_state.h"
#include "support/golden_screen.h"
#include "trip_fixture.h"

namespace {

class TripGoldenTest : public TRIP_SCREENS_TEST {
 protected:
  void SetUp() override {
    TRIP_SCREENS_TEST::SetUp();
    WriteAngler("DEFAULT_", "DEFAULT ANGLER", LUCK_LUCKY, LEVEL_AMATEUR);
    WriteAngler("JOE_SMIT", "Joe Smith", LUCK_NORMAL, LEVEL_PROFESSIONAL);
  }
  // The screen and the palette shown, hashed, against the kept hash of `name`.
  testing::AssertionResult MatchesScreen(const std::string& name) {
    return MatchesGoldenScreen(name, *display_->ScreenPort()->bitmap);
  }
};

TEST_F(TripGoldenTest, TheFiveDialogsLookAsTheyDid) {
  const struct {
    int32_t id;
    const char* name;
  } dialogs[] = {{WIN_NEW_TRIP, "trip_new_fishing_trip"},
                 {WIN_EDIT_ANGLER, "trip_edit_angler"},
                 {WIN_EDIT_DATE, "trip_edit_date"},
                 {WIN_EDIT_TIME, "trip_edit_time"},
                 {WIN_EDIT_WEATHER, "trip_edit_weather"}};
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.name);
    MakeMainWindow();
    display_->HoldPalette();
    display_->SetFixedColours();
    display_->FadePalette(1, 1, 0, 256, nullptr);
    main_->trip_state->month = 6;
    main_->trip_state->day = 21;
    main_->trip_state->SetGameTime(7, 30, 0);
    main_->trip_state->sky = SKY_CLOUDY;
    main_->trip_state->wind = WIND_BREEZY;
    Open(d.id);
    Run();
    EXPECT_TRUE(MatchesScreen(d.name));
    windows_.reset();
  }
}

TEST_F(TripGoldenTest, TheDockLooksAsItDidInEachWeather) {
  const struct {
    int32_t sky;
    const char* name;
  } weathers[] = {{SKY_SUNNY, "dock_sunny"}, {SKY_CLOUDY, "dock_cloudy"}, {SKY_RAINY, "dock_rainy"}};
  for (const auto& w : weathers) {
    SCOPED_TRACE(w.name);
    MakeMainWindow();
    main_->trip_state->sky = w.sky;
    EnterDock();
    Run();
    EXPECT_TRUE(MatchesScreen(w.name));
    windows_.reset();
  }
}

}  // namespace
