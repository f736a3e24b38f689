// The dock: its five hot spots (inside, in their boxes outside the shape, and beside them),
// the picture and palette of each sky, the colour cycle and ambient slots it turns on and
// off, the loop of each weather and the background sounds switched off and on, the comment
// on coming back, and the empty tackle box's question on the way to the map.
#include "screens/dock_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/trip_state.h"
#include "trip_fixture.h"

namespace {

class DockViewTest : public TRIP_SCREENS_TEST {
 protected:
  void SetUp() override {
    TRIP_SCREENS_TEST::SetUp();
    WriteAngler("DEFAULT_", "DEFAULT ANGLER", 0, 0);
    MakeMainWindow();
  }
  // The screen point of a place-window point.
  static int32_t ScreenX(int32_t x) { return x + DOCK_ART_PLACE_X; }
  static int32_t ScreenY(int32_t y) { return y + DOCK_ART_PLACE_Y; }
  // The commands a click at a screen point posts (the first ones only: what follows them is
  // the main window's business).
  std::vector<int32_t> ClickPosts(int32_t x, int32_t y) {
    SendClick(x, y);
    std::vector<int32_t> posted = Drain();
    posted.erase(std::remove_if(posted.begin(), posted.end(), [](int32_t t) { return t >= 29000; }), posted.end());
    return posted;
  }
};

TEST_F(DockViewTest, EachHotSpotPostsItsCommandForAPressInsideItsShapeOnly) {
  EnterDock();
  Drain();
  struct CASE {
    const char* name;
    int32_t x, y;  // in the place window
    std::vector<int32_t> posted;
  } cases[] = {
      {"the lodge's door", 111, 222, {CMD_DOCK_LODGE}},
      {"the lodge's door, top left corner inside", 86, 152, {CMD_DOCK_LODGE}},
      {"beside the door, in its box", 137, 152, {}},
      {"the path sign", 308, 215, {CMD_DOCK_LODGE}},
      {"the bait shop's door", 419, 209, {CMD_DOCK_BAIT_SHOP}},
      {"the boat", 605, 223, {CMD_DOCK_NAVIGATE}},
      {"left of the boat's top edge, in its box", 568, 218, {}},
      {"the road out", 532, 196, {CMD_DOCK_EXIT}},
      {"the grass", 300, 330, {}},
      {"the sky", 300, 40, {}},
  };
  player_->answers = {0, 0};  // the empty box's question and the abort question: stay
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClickPosts(ScreenX(c.x), ScreenY(c.y)), c.posted);
    Run();
  }
}

TEST_F(DockViewTest, TheSkyPicksThePictureAndThePaletteTheDockShows) {
  const ART_CANVAS dry = DrawDockPicture(false), rain = DrawDockPicture(true);
  const struct {
    int32_t sky;
    const ART_CANVAS* picture;
    DOCK_LIGHT light;
  } cases[] = {
      {SKY_SUNNY, &dry, DOCK_LIGHT_SUNNY}, {SKY_CLOUDY, &dry, DOCK_LIGHT_CLOUDY}, {SKY_RAINY, &rain, DOCK_LIGHT_RAIN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sky);
    MakeMainWindow();
    main_->trip_state->sky = c.sky;
    EnterDock();
    auto* view = dynamic_cast<STARTVIEW_WINDOW*>(main_->dock_picture);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->load_result, 0);
    int page = 0, screen = 0;
    for (int32_t y = 81; y < 480; y += 7)
      for (int32_t x = 1; x < 638; x += 5) {
        page += display_->GetPagePixel(DOCK_PAGE, x, y) != c.picture->At(x, y) ? 1 : 0;
        screen += Screen(x, y) != c.picture->At(x, y) ? 1 : 0;
      }
    EXPECT_EQ(page, 0);
    EXPECT_EQ(screen, 0);  // the picture in screen coordinates, below the tool bar
    const std::vector<uint8_t> palette = DockPalette(c.light);
    const RGB_PALETTE* shown = display_->ShadowPalette();
    int wrong = 0;
    for (int32_t i = DOCK_ART_FIRST; i <= DOCK_ART_LAST; ++i) {
      wrong += buffers_[DOCK_PALETTE_BUFFER][i].red != palette[3 * i] || shown[i].blue != palette[3 * i + 2] ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0);
    windows_.reset();
  }
}

TEST_F(DockViewTest, EnteringTurnsTheCycleSoundsAndLoopOnAndLeavingTurnsThemOff) {
  main_->trip_state->sky = SKY_CLOUDY;
  main_->trip_state->wind = WIND_WINDY;
  EnterDock();
  ASSERT_GE(DockLoopVoice(), 0);
  EXPECT_EQ(Played(), (std::vector<int32_t>{SOUND_DOCK_WINDY}));
  EXPECT_EQ(clock_->Slot(AMBIENT_SLOT_DOCK)[0], 1);
  EXPECT_EQ(std::vector<int32_t>(clock_->Slot(AMBIENT_SLOT_SOUNDS), clock_->Slot(AMBIENT_SLOT_SOUNDS) + 4),
            (std::vector<int32_t>{1, MODE_DOCK, SKY_CLOUDY, WIND_WINDY}));
  // The background sounds switched off stop the loop; switched on again, it starts anew.
  const int32_t voice = DockLoopVoice();
  g_options.background = 0;
  Send(CMD_DOCK_AMBIENCE);
  EXPECT_EQ(DockLoopVoice(), -1);
  EXPECT_EQ(Stopped(), std::vector<int32_t>{voice});
  g_options.background = 1;
  main_->trip_state->sky = SKY_RAINY;
  Send(CMD_DOCK_AMBIENCE);
  EXPECT_GE(DockLoopVoice(), 0);
  EXPECT_EQ(Played().back(), SOUND_DOCK_STORM);
  // Leaving the dock: the view's end switches the cycle and the sounds off.
  const int32_t loop = DockLoopVoice();
  player_->answers = {1};
  Send(10022);  // New in the Trip menu, answered OK
  Run();
  EXPECT_EQ(main_->dock_view, nullptr);
  EXPECT_EQ(clock_->Slot(AMBIENT_SLOT_DOCK)[0], 0);
  EXPECT_EQ(clock_->Slot(AMBIENT_SLOT_SOUNDS)[0], 0);
  EXPECT_EQ(DockLoopVoice(), -1);
  EXPECT_EQ(Stopped().back(), loop);
}

TEST_F(DockViewTest, TheLoopFollowsTheWeatherAndTheCommentTheDaysCatch) {
  const int32_t loops[3][3] = {{216, 216, 756}, {216, 216, 756}, {757, 757, 758}};
  for (int32_t sky = 0; sky < 3; ++sky)
    for (int32_t wind = 0; wind < 3; ++wind) EXPECT_EQ(DockLoopSound(sky, wind), loops[sky][wind]) << sky << wind;
  struct CASE {
    int32_t changes, ounces, draw, comment;
  } cases[] = {{0, 0, 0, 523},    {0, 31, 0, 523},   {0, 32, 4, 521}, {0, 32, 7, 522},
               {0, 1000, 2, 521}, {0, 1001, 0, 524}, {1, 0, 0, 525},  {3, 1001, 1, 525}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.changes << " " << c.ounces << " " << c.draw);
    EXPECT_EQ(DockReturnComment(c.changes, c.ounces, c.draw), c.comment);
  }
  // Back from the map with nothing kept: the clock catches up and the slow day's comment.
  EnterDock();
  TRIP_STATE& trip = *main_->trip_state;
  trip.StopClock();
  const TOOLKIT_TIME before = trip.GetGameTime();
  sound_log_->Mark();
  Send(CMD_DOCK_RETURN);
  EXPECT_EQ(Played(), std::vector<int32_t>{SOUND_BACK_SLOW});
  EXPECT_GE(trip.GetGameTime(), before);
  MarkBeeps();
  Send(12099);
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(DockViewTest, NavigateAsksAboutAnEmptyTackleBoxAndCancelStaysOnTheDock) {
  EnterDock();
  Drain();
  struct CASE {
    int32_t lure_units, live_units;
    std::deque<int32_t> answers;
    bool asked;
    std::vector<int32_t> posted;
  } cases[] = {{0, 0, {0}, true, {}},
               {0, 0, {1}, true, {WIN_MAP_VIEW}},
               {0, 2, {}, false, {WIN_MAP_VIEW}},
               {1, 0, {}, false, {WIN_MAP_VIEW}}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lure_units << " " << c.live_units << " " << c.answers.size());
    main_->trip_state->tackle_box.lure_units = c.lure_units;
    main_->trip_state->tackle_box.live_units = c.live_units;
    player_->answers = c.answers;
    player_->asked.clear();
    Send(CMD_DOCK_NAVIGATE);
    EXPECT_EQ(!player_->asked.empty(), c.asked);
    EXPECT_EQ(Drain(), c.posted);
  }
  // The map is not built: the boat keeps the player on the dock, with a beep.
  MarkBeeps();
  Send(WIN_MAP_VIEW);
  EXPECT_EQ(main_->mode, MODE_DOCK);
  EXPECT_NE(main_->dock_view, nullptr);
  EXPECT_EQ(Beeps(), 1);
}

}  // namespace
