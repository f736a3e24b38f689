// The first screens through the main window: the logo's ready rule and palette rotation,
// the animated and the still intro (sounds and the picture they leave in page 3), the
// intro screen's routing and the start menu's results.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/keyboard_device.h"
#include "platform/mouse_device.h"
#include "screens/intro_screen.h"
#include "screens/logo_window.h"
#include "screens/start_menu.h"
#include "screens_fixture.h"

namespace {

class HELP_RECORDER : public TOOLKIT_HELP_SYSTEM {
 public:
  void ShowTopic(TOOLKIT_WINDOW_MANAGER*, int32_t context) override { contexts.push_back(context); }
  std::vector<int32_t> contexts;
};

class IntroScreensTest : public SCREENS_TEST {
 protected:
  LOGO_WINDOW* Logo() const { return dynamic_cast<LOGO_WINDOW*>(windows_->First()); }
  bool Taken(const std::vector<int32_t>& taken, int32_t type) const {
    return std::find(taken.begin(), taken.end(), type) != taken.end();
  }
  // The keyboard and the mouse, as start-up adds them, reading the test's host.
  void AddInputDevices() {
    events_->Add(new KEYBOARD_DEVICE(DEV_STATE_ON));
    events_->Add(new MOUSE_DEVICE(DEV_STATE_ON, DEV_POINTER_WAIT));
  }
  // The virtual clock in milliseconds.
  uint64_t Now() const { return host_->VirtualMicroseconds() / 1000; }
  // The pixels of the screen's first and last rows and columns that differ from a picture.
  int EdgeDifferences(const ART_CANVAS& picture) const {
    int differences = 0;
    for (int x = 0; x < 640; ++x) {
      differences += Screen(x, 0) != picture.At(x, 0) ? 1 : 0;
      differences += Screen(x, 479) != picture.At(x, 479) ? 1 : 0;
    }
    for (int y = 0; y < 480; ++y) {
      differences += Screen(0, y) != picture.At(0, y) ? 1 : 0;
      differences += Screen(639, y) != picture.At(639, y) ? 1 : 0;
    }
    return differences;
  }
};

TEST_F(IntroScreensTest, LogoDropsEnterBeforeTheRotationAndLeadsToTheIntroAfterIt) {
  PostKey(KEY_ENTER);  // pressed before the logo is ready
  Post(CMD_SHOW_LOGO);
  std::vector<int32_t> taken = Run();
  ASSERT_NE(Logo(), nullptr);
  EXPECT_EQ(Logo()->ready, 1);
  EXPECT_EQ(Logo()->load_result, 0);
  EXPECT_EQ(EdgeDifferences(Art().logo), 0);  // the picture reaches every edge of the screen
  EXPECT_FALSE(Taken(taken, CMD_LOGO_DONE));
  EXPECT_EQ(Played(), std::vector<int32_t>{LOGO_SOUND});

  // The shadow palette's cycle has turned 105 steps; the rest is the logo's own palette.
  const std::vector<uint8_t>& logo = Art().logo_palette;
  const RGB_PALETTE* shadow = display_->ShadowPalette();
  for (int i = 0; i < 256; ++i) {
    int from = i;
    if (i >= LOGO_CYCLE_FIRST && i < LOGO_CYCLE_FIRST + LOGO_CYCLE_COUNT) {
      from = LOGO_CYCLE_FIRST +
             ((i - LOGO_CYCLE_FIRST - LOGO_CYCLE_STEPS) % LOGO_CYCLE_COUNT + LOGO_CYCLE_COUNT) % LOGO_CYCLE_COUNT;
    }
    ASSERT_EQ(shadow[i].red, logo[3 * from]) << "entry " << i;
    ASSERT_EQ(shadow[i].blue, logo[3 * from + 2]) << "entry " << i;
  }

  PostKey(KEY_F1);
  Post(EVT_CLOSE);  // a close the logo did not post itself
  Run();
  ASSERT_NE(Logo(), nullptr);

  PostKey(KEY_ENTER);
  taken = Run();
  EXPECT_EQ(Logo(), nullptr);
  EXPECT_TRUE(Taken(taken, CMD_LOGO_DONE));
  EXPECT_TRUE(Taken(taken, CMD_INTRO_ANIMATED));
  // The preloaded clips play their slots' copies.
  EXPECT_EQ(Played(), (std::vector<int32_t>{LOGO_SOUND, INTRO_SOUND_MUSIC, PreloadedSoundNumber(INTRO_SOUND_CLIP_1),
                                            PreloadedSoundNumber(INTRO_SOUND_CLIP_2), INTRO_SOUND_TILES,
                                            PreloadedSoundNumber(INTRO_SOUND_SPLASH), INTRO_SOUND_TITLE}));
  ASSERT_NE(main_->intro_screen, nullptr);
  ASSERT_NE(main_->start_menu, nullptr);
  EXPECT_EQ(windows_->First(), main_->start_menu);
  // The host log names each window by its id as it opens and closes.
  const std::vector<std::string>& log = host_->LogLines();
  for (const char* line : {"window open 10201", "window close 10201", "window open 10202", "window open 10203"}) {
    EXPECT_EQ(std::count(log.begin(), log.end(), line), 1) << line;
  }
  // Tiles, splash and title, copied by the screen's own steps, make exactly the still.
  int x = 0, y = 0;
  EXPECT_TRUE(PageEquals(INTRO_PAGE_PICTURE, Art().finished, &x, &y)) << "first difference at " << x << "," << y;
}

TEST_F(IntroScreensTest, EscapeGivesTheStillIntroWithoutClipsOrAnimation) {
  Post(CMD_SHOW_LOGO);
  Run();
  PostKey(KEY_ESCAPE);
  const std::vector<int32_t> taken = Run();
  EXPECT_TRUE(Taken(taken, CMD_LOGO_SKIPPED));
  EXPECT_TRUE(Taken(taken, CMD_INTRO_STILL));
  EXPECT_EQ(Played(), (std::vector<int32_t>{LOGO_SOUND, INTRO_SOUND_MUSIC}));
  const int32_t music_voice = g_program.intro_music_voice;
  ASSERT_GE(music_voice, 0);
  ASSERT_NE(main_->start_menu, nullptr);
  int x = 0, y = 0;
  EXPECT_TRUE(PageEquals(INTRO_PAGE_PICTURE, Art().finished, &x, &y)) << "first difference at " << x << "," << y;
  EXPECT_EQ(EdgeDifferences(Art().finished), 0);  // around the start menu, the picture to every edge
  // The intro music stops with the intro's picture object.
  windows_->CloseWindow(main_->start_menu);
  windows_->CloseWindow(main_->intro_screen);
  EXPECT_EQ(Stopped(), std::vector<int32_t>{music_voice});
  EXPECT_EQ(g_program.intro_music_voice, -1);
}

TEST_F(IntroScreensTest, InputDuringTheIntroIsDroppedWhenTheStartMenuAppears) {
  AddInputDevices();
  // Enter in the middle of the tiles, and a click where New Fishing Trip will be.
  host_->KeyAt(Now() + 3500, "Enter");
  host_->Mouse(540, 298, HOST_BUTTON_LEFT);
  host_->Mouse(540, 298, 0);
  Post(CMD_INTRO_ANIMATED);
  Run();
  TOOLKIT_WINDOW_OBJECT* menu = main_->start_menu;
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(host_->timed_keys.empty());  // the stroke came during the intro
  Pump();                                  // the main loop goes on, polling the devices
  EXPECT_EQ(windows_->First(), menu);
  // Input after the menu appeared is the menu's: Enter chooses New Fishing Trip.
  host_->Key("Enter");
  Pump();
  EXPECT_FALSE(windows_->Contains(menu));
}

TEST_F(IntroScreensTest, ExitRequestsEndTheIntroAfterItsCurrentStep) {
  // The intro: two clips (0 to 2.5 s), the fade, half a second, 20 tiles and 19 splash
  // frames of 50 ms each (from about 3.45 s), then the title and the start menu (about 6.5 s).
  struct CASE {
    const char* name;
    uint64_t at_ms;   // when the request comes, from the intro's start
    const char* key;  // null: the window's close button
    uint64_t by_ms;   // the intro has stopped by then
    int32_t front;    // the request waiting at the front of the queue
  } cases[] = {
      {"Ctrl+C during the first clip", 700, "Ctrl+C", 1600, EVT_EXIT},
      {"Ctrl+Break in the tiles", 3500, "Ctrl+Break", 3600, EVT_EXIT},
      {"close button in the splash", 5000, nullptr, 5100, EVT_CLOSE_REQUEST},
  };
  AddInputDevices();
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    if (main_->intro_screen != nullptr) windows_->CloseWindow(main_->intro_screen);
    main_->intro_screen = main_->start_menu = nullptr;
    sound_log_->Mark();
    const uint64_t start = Now();
    if (c.key != nullptr) {
      host_->KeyAt(start + c.at_ms, c.key);
    } else {
      host_->close_at_ms = start + c.at_ms;
    }
    TOOLKIT_EVENT intro(CMD_INTRO_ANIMATED);
    windows_->HandleEvent(intro);
    const uint64_t took = Now() - start;
    EXPECT_GE(took, c.at_ms);
    EXPECT_LT(took, c.by_ms);
    EXPECT_EQ(main_->start_menu, nullptr);
    EXPECT_FALSE(Taken(Played(), INTRO_SOUND_TITLE));
    // The main loop takes the request first and ends: the logo, the intro and the menu run
    // before any trip, so nothing is asked.
    TOOLKIT_EVENT request;
    ASSERT_EQ(events_->Get(&request, QUEUE_GET_NO_WAIT | QUEUE_GET_NO_POLL), c.front);
    EXPECT_EQ(windows_->HandleEvent(request), EVT_EXIT);
    Drain();
  }
}

TEST_F(IntroScreensTest, IntroScreenAnswersCommandsWithoutBeepingAndPassesInternalOnes) {
  TOOLKIT_WINDOW_OBJECT* screen = BuildIntroWindows(main_, WIN_INTRO_STILL);
  ASSERT_NE(screen, nullptr);
  windows_->Add(screen);
  const struct {
    int32_t value, answer;
  } cases[] = {{10010, EVT_UNHANDLED},
               {11301, EVT_UNHANDLED},
               {28999, EVT_UNHANDLED},
               {CMD_QUEUE_MARKER, CMD_QUEUE_MARKER},
               {29030, 29030}};
  const int beeps = host_->CountLog("beep");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value);
    TOOLKIT_EVENT event(c.value);
    EXPECT_EQ(screen->HandleEvent(event), c.answer);
  }
  EXPECT_EQ(host_->CountLog("beep"), beeps);
  // The main window hears the start menu's results through the screen in front of it.
  Post(CMD_OPEN_START_MENU);
  Run();
  EXPECT_NE(dynamic_cast<START_MENU_WINDOW*>(windows_->First()), nullptr);
  EXPECT_EQ(BuildIntroWindows(main_, 10205), nullptr);
  EXPECT_EQ(BuildIntroWindows(main_, 10200), nullptr);
}

TEST_F(IntroScreensTest, StartMenuChoicesPostTheirResultsOnceTheMenuIsGone) {
  HELP_RECORDER help;
  TOOLKIT_HELP_SYSTEM* saved_help = g_toolkit.help_system;
  g_toolkit.help_system = &help;
  const struct {
    int32_t command, result;
  } cases[] = {{CMD_START_NEW_TRIP, CMD_OPEN_NEW_TRIP},
               {CMD_START_RESUME_TRIP, CMD_OPEN_RESUME_TRIP},
               {CMD_START_DERBY, CMD_OPEN_DERBY},
               {CMD_START_EXIT, EVT_EXIT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "command " << c.command);
    display_->FadePalette(1, 1, 0, 256, nullptr);
    auto* menu = dynamic_cast<START_MENU_WINDOW*>(BuildIntroWindows(main_, WIN_START_MENU));
    ASSERT_NE(menu, nullptr);
    windows_->Add(menu);
    EXPECT_EQ(menu->Support().size(), 0u);
    EXPECT_EQ(menu->Children().size(), 5u);
    Post(CMD_START_HELP);
    Post(EVT_CLOSE);
    Run();
    ASSERT_TRUE(windows_->Contains(menu));
    Post(c.command);
    std::vector<int32_t> taken = Run();
    EXPECT_FALSE(windows_->Contains(menu));
    auto close = std::find(taken.begin(), taken.end(), EVT_CLOSE);
    ASSERT_NE(close, taken.end());
    ASSERT_NE(close + 1, taken.end());
    EXPECT_EQ(*(close + 1), c.result);
    RGB_PALETTE hardware[256];
    display_->GetPalette(0, 256, hardware);
    const bool black = std::all_of(hardware, hardware + 256,
                                   [](const RGB_PALETTE& p) { return p.red == 0 && p.green == 0 && p.blue == 0; });
    EXPECT_EQ(black, c.result == EVT_EXIT);
  }
  EXPECT_EQ(help.contexts, std::vector<int32_t>(4, START_MENU_HELP_CONTEXT));
  EXPECT_TRUE(Played().empty());
  g_toolkit.help_system = saved_help;
}

}  // namespace
