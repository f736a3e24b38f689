// The window factory and place controller on a headless main window: dialog centring, the
// place switches with their menus, title, colours, sounds and start commands, the view-area
// copy and its page lock, the menu tables of each mode and the Help menu.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/config_file.h"
#include "data/data_container.h"
#include "data/trip_state.h"
#include "datagen/container_writer.h"
#include "frame/app_window_manager.h"
#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "frame/main_window_subjects.h"
#include "frame/view_area.h"
#include "kits/toolkit/toolkit_menu.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "platform/program_state.h"
#include "platform/sound_effects.h"
#include "support/temp_drive.h"

namespace {

// Drives a headless main window through OpenWindow, HandleEvent and its menu calls, and checks
// what each step built, posted, played, coloured or locked. Stub builders stand in for the real
// child windows and log the ids asked for in g_built, while Drain() empties the event queue and
// Played() reads on through the host's log. These records keep growing across steps, so a test
// clears or drains them before a step whose exact result it compares. The program state, window
// builders and command routes are global, so SetUp points them at the fixture's own objects and
// TearDown puts them back or clears them.
std::vector<int32_t> g_built;
// Every id gets a plain window, so views, the tool bar and dialogs are real objects.
TOOLKIT_WINDOW_OBJECT* BuildPlain(MAIN_WINDOW*, int32_t id) {
  // The id is logged at the moment of the call, so g_built also proves the order in which windows
  // were asked for, such as a view before its tool bar.
  g_built.push_back(id);
  return new UIW_WINDOW(0, 0, 100, 100, WOF_PIXEL_UNITS, 0, 0);
}
// Plays a build that fails: the request is still logged, but the caller gets null and must cope
// without a window.
TOOLKIT_WINDOW_OBJECT* BuildNothing(MAIN_WINDOW*, int32_t id) {
  g_built.push_back(id);
  return nullptr;
}
std::vector<int32_t> g_toggle_buffers;
// Returned by SCENE_SUBJECTS::CastMode(), so a test picks the cast mode by assigning here; SetUp
// sets it back to 0.
int32_t g_cast_mode = 0;
// A scene's part of the main window's subjects: the toggle colours and the cast mode.
class SCENE_SUBJECTS : public FRAME_SUBJECTS {
 public:
  void ApplyToggleColours(int32_t buffer) override { g_toggle_buffers.push_back(buffer); }
  int32_t CastMode() override { return g_cast_mode; }
};
// A static object, because the main window code keeps using it through SetMainWindowSubjects until
// TearDown passes null.
SCENE_SUBJECTS g_scene_subjects;

// Stands in for the help system and keeps the topic numbers in the order they were asked for,
// without opening a help window.
struct RECORDING_HELP : TOOLKIT_HELP_SYSTEM {
  void ShowTopic(TOOLKIT_WINDOW_MANAGER* windows, int32_t context) override {
    EXPECT_EQ(windows, g_toolkit.window_manager);
    contexts.push_back(context);
  }
  std::vector<int32_t> contexts;
};

// Separator rows come out as empty strings, so an expected list must hold "" at their places.
std::vector<std::string> Texts(const TOOLKIT_PULL_DOWN_ITEM* item) {
  std::vector<std::string> texts;
  for (const TOOLKIT_POPUP_ITEM* row : item->Items()) texts.push_back(row->Text());
  return texts;
}
std::vector<std::string> BarTexts(const TOOLKIT_PULL_DOWN_MENU* bar) {
  std::vector<std::string> texts;
  for (const TOOLKIT_PULL_DOWN_ITEM* item : bar->Items()) texts.push_back(item->Text());
  return texts;
}

// The effects the place switches play, with the preloads SoundInit needs, as container 7.
constexpr int32_t kEffects[] = {31, 67, 350, 351, 353, 601, 602, 704, 753};

// Gives each test a fresh main window with stub builders and three recognisable palette buffers.
// Sound is left off unless the test calls StartSound(), which keeps the other tests free of the
// container work.
class WindowFactoryTest : public TOOLKIT_TEST {
 protected:
  void SetUp() override {
    TOOLKIT_TEST::SetUp();
    g_built.clear();
    g_toggle_buffers.clear();
    g_cast_mode = 0;
    windows_ = std::make_unique<APP_WINDOW_MANAGER>(display_.get(), events_.get());
    main_ = new MAIN_WINDOW(nullptr, nullptr, nullptr);
    windows_->Add(main_);
    windows_->main_screen_id = main_->screen_id;
    // Stores the full bar of five items before a test changes it; RestoreMenuLayout needs this
    // layout to bring the items and their positions back.
    main_->SaveMenuLayout();
    // Both ends of the range are included, and TearDown clears the same range. An id used by a new
    // test must lie inside it, or it keeps whatever builder it had.
    for (int32_t id = 10201; id <= 10301; ++id) SetWindowBuilder(id, BuildPlain);
    SetMainWindowSubjects(&g_scene_subjects);
    // Buffer n holds colour (n, i & 63, 0) at entry i, so each write shows its buffer.
    for (int n = 1; n <= 3; ++n) {
      // The old pointer is kept because the global one now leads into this fixture, which is gone
      // after the test.
      saved_buffers_[n] = g_program.palette_buffers[n];
      g_program.palette_buffers[n] = buffers_[n];
      // The mask keeps green within 0 to 63, so it repeats every 64 entries: entry 70 holds green
      // 6. Red alone names the buffer.
      for (int i = 0; i < 256; ++i) g_program.palette_buffers[n][i] = RGB_PALETTE{int16_t(n), int16_t(i & 63), 0};
    }
  }
  void TearDown() override {
    // Sound stops first, while the container it was started on is still open and still in the
    // global table.
    if (IsSoundInitialised()) SoundShutdown();
    // A non-null sounds_ marks a test that called StartSound(); in the others the global entry was
    // never replaced and must not be overwritten.
    if (sounds_ != nullptr) g_program.containers[CONTAINER_SOUNDS] = saved_sounds_;
    // The route table is global, so a handler left in it would carry over from this test's main
    // window to the next test.
    for (int32_t i = 0; i < CommandRouteCount(); ++i) CommandRoutes()[i].handler = nullptr;
    for (int32_t id = 10201; id <= 10301; ++id) SetWindowBuilder(id, nullptr);
    SetMainWindowSubjects(nullptr);
    g_toolkit.help_system = nullptr;
    g_program.background_loop_voice = -1;
    RestoreViewArea(1);  // no copy or unlock carries over to the next test
    for (int n = 1; n <= 3; ++n) g_program.palette_buffers[n] = saved_buffers_[n];
    TOOLKIT_TEST::TearDown();
  }
  // Starts the sound manager on a container of the place sounds.
  void StartSound() {
    CONTAINER_WRITER writer;
    char name[16];
    // The preloaded sounds are short blocks of 2205 bytes and the place effects below are ten
    // times as long; all hold the same constant sample, since the tests look at the sound numbers
    // and not at the audio.
    for (int slot = 0; slot < SOUND_PRELOAD_COUNT; ++slot) {
      FormatSoundName(PreloadEffect(slot), name);
      writer.Add(name, std::vector<uint8_t>(2205, 140));
    }
    for (int32_t effect : kEffects) {
      FormatSoundName(effect, name);
      writer.Add(name, std::vector<uint8_t>(22050, 140));
    }
    ASSERT_TRUE(writer.Write((drive_.Root() / "SOUNDS.TCR").string()));
    sounds_ = std::make_unique<DATA_CONTAINER>(drive_.Dos("SOUNDS.TCR"));
    ASSERT_EQ(sounds_->Status(), 0);
    saved_sounds_ = g_program.containers[CONTAINER_SOUNDS];
    // The container has to be in the global table before SoundInit runs, because its preloads are
    // read from there.
    g_program.containers[CONTAINER_SOUNDS] = sounds_.get();
    ASSERT_EQ(SoundInit(0xE015, 0x220, 7, 1), 0);
    // Both options are switched on so that a missing sound in a test comes from the code under
    // test and not from a setting.
    g_options.sound_on = g_options.action = 1;
  }
  // The numbers of the sounds played since the last call.
  std::vector<int32_t> Played() {
    std::vector<int32_t> played;
    const std::vector<std::string>& log = host_->LogLines();
    // log_seen_ moves past every line, also those that are not sounds, so no line is looked at
    // twice. The prefix "sound play " is 11 characters long, so the number starts at position 11
    // and stoi stops at the first character after its digits.
    for (; log_seen_ < log.size(); ++log_seen_) {
      if (log[log_seen_].rfind("sound play ", 0) == 0) played.push_back(std::stoi(log[log_seen_].substr(11)));
    }
    return played;
  }
  // True when shadow entries 10 to 10 + count - 1 hold buffer n's colours.
  bool ShowsBuffer(int n, int count) const {
    const RGB_PALETTE* shadow = display_->ShadowPalette();
    for (int i = 10; i < 10 + count; ++i) {
      // Red shows which buffer the colour came from and green that it sits at its own index; a
      // copy shifted by one entry would fail on green. With a count of 192 the entries checked are
      // 10 to 201.
      if (shadow[i].red != n || shadow[i].green != (i & 63)) return false;
    }
    return true;
  }
  // Hands the event straight to the main window, past the queue and the window manager, so it is
  // handled before the call returns.
  int32_t Send(int32_t type) {
    TOOLKIT_EVENT event(type);
    return main_->HandleEvent(event);
  }

  // Declared before sounds_ so that it is destroyed after it: the container is closed before the
  // drive holding its file goes away.
  TEMP_DRIVE drive_;
  std::unique_ptr<DATA_CONTAINER> sounds_;
  DATA_CONTAINER* saved_sounds_ = nullptr;
  size_t log_seen_ = 0;
  // Row 0 stays unused so that the row number equals the palette buffer number, 1 to 3.
  RGB_PALETTE buffers_[4][256] = {};
  RGB_PALETTE* saved_buffers_[4] = {};
  MAIN_WINDOW* main_ = nullptr;
};

// On the 640 x 480 screen x is (640 - width) / 2, so 389 gives 125. Without a place y is centred
// too: (480 - 377) / 2 = 51. In a place it lies 41 lower, 51 + 41 = 92, but the bottom edge may
// not pass 480: the lodge's 450 would start at 15 + 41 = 56 and is pulled up to 30.
TEST_F(WindowFactoryTest, CentreWindowKeepsDialogsBelowThePlaceBandAndOnTheScreen) {
  struct CASE {
    int32_t mode, width, height, x, y;
  } cases[] = {
      {MODE_DOCK, 389, 377, 125, 92},       {MODE_NO_TRIP, 389, 377, 125, 51}, {MODE_NONE, 389, 377, 125, 51},
      {MODE_FISHING, 389, 399, 125, 81},    {MODE_MAP, 200, 398, 220, 82},     {MODE_LODGE, 640, 450, 0, 30},
      {MODE_BAIT_SHOP, 290, 225, 175, 168}, {MODE_NO_TRIP, 100, 479, 270, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.width << " x " << c.height);
    main_->mode = c.mode;
    // No case expects -1, so an output that CentreWindow leaves unwritten fails the check.
    int32_t x = -1, y = -1;
    main_->CentreWindow(c.width, c.height, &x, &y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

// WIN_NEW_TRIP arrives twice. The first time the main window drops its place, changes to the short
// menu bar and posts the same id again; the second time, with the window already empty, the dialog
// is built.
TEST_F(WindowFactoryTest, NewTripFromTheDockEmptiesTheMainWindowBeforeTheDialogOpens) {
  EXPECT_EQ(main_->OpenWindow(WIN_START_VIEW), MODE_DOCK);  // from the intro
  EXPECT_EQ(g_built, (std::vector<int32_t>{WIN_START_VIEW, WIN_TOOL_BAR}));
  ASSERT_NE(main_->dock_view, nullptr);
  ASSERT_NE(main_->tool_bar, nullptr);
  EXPECT_EQ(main_->TitleText(), "Zelko Tarnwick - [Bay of Ostrel Site]");
  EXPECT_EQ(Texts(main_->menu_items[1]).front(), "Enter &Lodge");
  EXPECT_EQ(main_->help_context, HELP_CONTEXT_DOCK);
  EXPECT_EQ(Drain(), (std::vector<int32_t>{CMD_DOCK_ENTER}));
  EXPECT_TRUE(ShowsBuffer(3, 192));

  g_built.clear();
  const size_t windows = windows_->Windows().size();
  // Set to a value other than 0 so that the reset by the new trip can be seen below.
  main_->repellent = 1;
  EXPECT_EQ(main_->OpenWindow(WIN_NEW_TRIP), MODE_NO_TRIP);
  EXPECT_TRUE(g_built.empty());  // the dialog waits for the id to come back
  EXPECT_EQ(main_->dock_view, nullptr);
  EXPECT_EQ(main_->tool_bar, nullptr);
  EXPECT_TRUE(main_->Children().empty());
  EXPECT_EQ(main_->repellent, 0);
  EXPECT_EQ(BarTexts(main_->menu_bar), (std::vector<std::string>{"&Trip", "&Help"}));
  EXPECT_EQ(Texts(main_->menu_items[0]),
            (std::vector<std::string>{"&New", "&Resume", "&Enter Derby", "", "&Delete", "", "E&xit"}));
  EXPECT_EQ(main_->TitleText(), "Zelko Tarnwick");
  EXPECT_EQ(main_->help_context, 0);
  EXPECT_TRUE(ShowsBuffer(1, 236));
  EXPECT_EQ(Drain(), (std::vector<int32_t>{WIN_NEW_TRIP}));

  // Drain() has already taken the posted id off the queue, so the test has to deliver it by hand.
  Send(WIN_NEW_TRIP);  // its second arrival, through the routing table
  EXPECT_EQ(g_built, (std::vector<int32_t>{WIN_NEW_TRIP}));
  EXPECT_EQ(windows_->Windows().size(), windows + 1);
  EXPECT_EQ(main_->mode, MODE_NO_TRIP);

  // The first place after the trip dialogs brings the whole bar back with the trip's table.
  g_built.clear();
  main_->OpenWindow(WIN_START_VIEW);
  EXPECT_EQ(BarTexts(main_->menu_bar), (std::vector<std::string>{"&Trip", "&Action", "&Windows", "&Options", "&Help"}));
  // Row 4 tells the two trip tables apart: here it is "&Save", while the table without a trip has
  // "&Delete" there.
  EXPECT_EQ(Texts(main_->menu_items[0])[4], "&Save");
  EXPECT_EQ(g_built, (std::vector<int32_t>{WIN_START_VIEW, WIN_TOOL_BAR}));
}

TEST_F(WindowFactoryTest, EachPlaceAndTheWayBackToTheDockHaveTheirSoundsColoursAndStarts) {
  StartSound();
  main_->OpenWindow(WIN_START_VIEW);
  // Opening the dock posted its own start command and may have played a sound; both are thrown
  // away so that the loop sees just what its own steps cause.
  Drain();
  Played();
  struct CASE {
    int32_t id, mode;
    // colours is the number of palette entries to check from entry 10 on, which is 193 for the
    // lodge and 192 for the other two.
    int32_t sound, start, buffer, colours;
    int32_t back_sound, back_start;
    // A pointer to member, so one loop can check a different view field of the main window for
    // each place.
    TOOLKIT_WINDOW_OBJECT* MAIN_WINDOW::*view;
  } cases[] = {
      {WIN_LODGE, MODE_LODGE, 350, CMD_LODGE_ENTER, 3, 193, 351, CMD_DOCK_ENTER, &MAIN_WINDOW::lodge_view},
      {WIN_BAIT_SHOP, MODE_BAIT_SHOP, 601, CMD_BAIT_SHOP_ENTER, 3, 192, 602, CMD_DOCK_ENTER,
       &MAIN_WINDOW::bait_shop_view},
      {WIN_MAP_VIEW, MODE_MAP, 704, CMD_ENTER_MAP, 2, 192, 31, CMD_DOCK_RETURN, &MAIN_WINDOW::map_screen},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.id);
    g_built.clear();
    EXPECT_EQ(main_->OpenWindow(c.id), c.mode);
    EXPECT_EQ(g_built, (std::vector<int32_t>{c.id}));  // the tool bar stays
    EXPECT_EQ(main_->dock_view, nullptr);
    ASSERT_NE(main_->*c.view, nullptr);
    // The view and the tool bar: the new view has replaced the dock's and was not added beside it.
    EXPECT_EQ(main_->Children().size(), 2u);
    EXPECT_EQ(Played(), (std::vector<int32_t>{c.sound}));
    EXPECT_EQ(Drain(), (std::vector<int32_t>{c.start}));
    EXPECT_TRUE(ShowsBuffer(c.buffer, c.colours));

    main_->trip_state->selected_lure = 5;
    g_program.background_loop_voice = c.mode == MODE_MAP ? PlaySound(753, 1, SOUND_DEFAULT_VOLUME) : -1;
    // Kept in a local because leaving the map sets the global voice back to -1, and the old voice
    // is still needed to ask for its state.
    const int32_t loop = g_program.background_loop_voice;
    // Discards the loop sound just started, which would otherwise show up before the sound of the
    // way back.
    Played();
    EXPECT_EQ(main_->OpenWindow(WIN_START_VIEW), MODE_DOCK);
    EXPECT_EQ(main_->*c.view, nullptr);
    ASSERT_NE(main_->dock_view, nullptr);
    EXPECT_EQ(Played(), (std::vector<int32_t>{c.back_sound}));
    EXPECT_EQ(Drain(), (std::vector<int32_t>{c.back_start}));
    EXPECT_TRUE(ShowsBuffer(3, 192));
    // Only leaving the map drops the tied-on lure and stops the background loop.
    EXPECT_EQ(main_->trip_state->selected_lure, c.mode == MODE_MAP ? -1 : 5);
    if (c.mode == MODE_MAP) {
      ASSERT_GE(loop, 0);
      EXPECT_EQ(GetSoundState(loop, 753), 0);  // the voice may carry the next sound
      EXPECT_EQ(g_program.background_loop_voice, -1);
      // The map is the last case and the list is never cleared inside the loop, so a single 2 also
      // proves that the dock, lodge and bait shop applied no toggle colours.
      EXPECT_EQ(g_toggle_buffers, (std::vector<int32_t>{2}));  // the map's own colours
    }
  }
}

// Some windows post a follow-up command once they are built and others post none. The place stays
// MODE_FISHING throughout, as these windows open over it.
TEST_F(WindowFactoryTest, FishingAndOtherWindowsOpenWithTheirFollowers) {
  main_->OpenWindow(WIN_START_VIEW);
  main_->OpenWindow(WIN_MAP_VIEW);
  main_->OpenWindow(WIN_FISHING_VIEW);
  EXPECT_EQ(main_->mode, MODE_FISHING);
  EXPECT_EQ(main_->map_screen, nullptr);
  EXPECT_EQ(main_->help_context, HELP_CONTEXT_FISHING);
  EXPECT_TRUE(ShowsBuffer(1, 192));
  // The queue was not drained between the three places, so their start commands stand here in the
  // order of the visits.
  EXPECT_EQ(Drain(), (std::vector<int32_t>{CMD_DOCK_ENTER, CMD_ENTER_MAP, CMD_ENTER_FISHING}));
  // A reset notebook has no file name; a new tackle box ("+") has its own.
  strcpy(main_->trip_state->notebook.base, "");
  strcpy(main_->trip_state->tackle_box.base, "+");
  struct CASE {
    int32_t id;
    std::vector<int32_t> built, posted;
  } cases[] = {
      {WIN_NOTEBOOK, {WIN_NOTEBOOK}, {CMD_NOTEBOOK_OPEN_FILE}},
      {WIN_TACKLE_BOX, {WIN_TACKLE_BOX}, {}},
      {WIN_CATCH, {WIN_CATCH}, {CMD_CATCH_START}},
      {WIN_GARBAGE_CATCH, {WIN_GARBAGE_CATCH}, {CMD_GARBAGE_START}},
      {WIN_CREDITS, {WIN_CREDITS}, {CMD_CREDITS_START}},
      {WIN_STATISTICS, {WIN_STATISTICS}, {}},
      {WIN_TROPHY_LAST, {WIN_TROPHY_LAST}, {}},
      {10251, {}, {}},  // no row
      {10209, {}, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.id);
    g_built.clear();
    EXPECT_EQ(main_->OpenWindow(c.id), MODE_FISHING);
    EXPECT_EQ(g_built, c.built);
    EXPECT_EQ(Drain(), c.posted);
  }
  // A builder that gives nothing leaves the window manager's list alone.
  SetWindowBuilder(WIN_ABOUT, BuildNothing);
  const size_t windows = windows_->Windows().size();
  main_->OpenWindow(WIN_ABOUT);
  EXPECT_EQ(windows_->Windows().size(), windows);
}

// Two kinds of failure are told apart: a place that cannot be built beeps and keeps the old place,
// while another window that cannot be built fails without a beep. Sound is running, so an empty
// Played() means that the failed open stayed silent.
TEST_F(WindowFactoryTest, WhatIsNotBuiltKeepsThePlayerWhereTheyAreAndLeavesNothingBehind) {
  StartSound();
  main_->OpenWindow(WIN_START_VIEW);
  // The address is compared later, which shows that the same dock view survived and was not torn
  // down and built again.
  TOOLKIT_WINDOW_OBJECT* dock = main_->dock_view;
  Drain();
  Played();
  // Places without a view: a beep, and the dock stays as it was.
  for (int32_t id : {WIN_LODGE, WIN_BAIT_SHOP, WIN_MAP_VIEW, WIN_FISHING_VIEW}) {
    SCOPED_TRACE(id);
    SetWindowBuilder(id, BuildNothing);
    // The host's log keeps growing, so beeps are counted as a difference around the call.
    const int beeps = host_->CountLog("beep");
    EXPECT_EQ(main_->OpenWindow(id), MODE_DOCK);
    EXPECT_EQ(main_->dock_view, dock);
    EXPECT_EQ(host_->CountLog("beep") - beeps, 1);
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(Drain().empty());
  }
  // Windows without a builder's window: no sound, no copy of the view area, no follower.
  main_->mode = MODE_MAP;
  for (int32_t id : {WIN_EQUIPMENT, WIN_CATCHES, WIN_TACKLE_BOX, WIN_NEWS, WIN_CATCH}) {
    SCOPED_TRACE(id);
    SetWindowBuilder(id, BuildNothing);
    const size_t windows = windows_->Windows().size();
    const int beeps = host_->CountLog("beep");
    EXPECT_EQ(main_->OpenWindow(id), MODE_MAP);
    EXPECT_EQ(windows_->Windows().size(), windows);
    EXPECT_EQ(ViewAreaSaved(), 0);
    EXPECT_EQ(host_->CountLog("beep"), beeps);
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(Drain().empty());
  }
}

TEST_F(WindowFactoryTest, ViewAreaCopyComesBackAndKeepsPageZeroLockBalanced) {
  ASSERT_EQ(display_->CreateWorkBitmap(), 0);
  PAGE_SPEC pages[4] = {{640, 480, 0}, {16, 16, 0}, {16, 16, 0}, {640, 480, 0}};
  ASSERT_EQ(display_->CreatePages(4, pages), 0);
  g_program.lock_cast = 1;
  display_->LockPage(0);
  display_->LockPage(0);  // held twice, so a lost unlock cannot hide behind the floor of 0
  ASSERT_EQ(display_->PageLockCount(0), 2);
  // Draws into the work bitmap and then goes back to the screen. The box covers 100 to 110 both
  // ways, so the pixel probed at (105, 105) always shows the last colour painted or restored.
  auto paint = [&](int32_t colour) {
    display_->SelectWorkBitmap();
    display_->ClipWorkBitmap(0, 0, 639, 479);
    display_->SetColour(colour);
    display_->DrawBox(100, 100, 110, 110, 1);
    display_->SelectScreen();
  };

  paint(40);
  // On the fishing screen, saving also gives up one lock on page 0. The count goes 2, then 1 on
  // the first save, stays 1 on the second, and returns to 2 when RestoreViewArea(1) ends the copy.
  SaveViewArea(MODE_FISHING);
  EXPECT_EQ(ViewAreaSaved(), 1);
  EXPECT_EQ(display_->PageLockCount(0), 1);
  paint(50);
  // With 0 the pixels come back but the copy is not finished with, so the lock is still given up;
  // with 1 the copy is dropped and the lock taken again.
  RestoreViewArea(0);
  EXPECT_EQ(display_->GetWorkPixel(105, 105), 40);
  SaveViewArea(MODE_FISHING);  // the second save overwrites the copy, not the lock
  EXPECT_EQ(display_->PageLockCount(0), 1);
  RestoreViewArea(1);
  EXPECT_EQ(ViewAreaSaved(), 0);
  EXPECT_EQ(ViewAreaUnlocked(), 0);
  EXPECT_EQ(display_->PageLockCount(0), 2);
  // A restore without a copy must not lock again, or the count would climb to 3 and page 0 would
  // stay locked for good.
  RestoreViewArea(1);  // nothing saved: nothing to do
  EXPECT_EQ(display_->PageLockCount(0), 2);

  SaveViewArea(MODE_DOCK);  // outside the map and fishing screen nothing is kept
  EXPECT_EQ(ViewAreaSaved(), 0);
  SaveViewArea(MODE_MAP);  // the map keeps a copy without touching the lock
  EXPECT_EQ(ViewAreaSaved(), 1);
  EXPECT_EQ(ViewAreaUnlocked(), 0);
  // Drops the map's copy so that the window checks below start with nothing saved.
  RestoreViewArea(1);

  main_->mode = MODE_FISHING;
  // Statistics opens without saving the view area, so the count stays at 2; the catches window
  // does save it and brings the count to 1.
  main_->OpenWindow(WIN_STATISTICS);
  EXPECT_EQ(display_->PageLockCount(0), 2);
  main_->OpenWindow(WIN_CATCHES);
  EXPECT_EQ(display_->PageLockCount(0), 1);
  RestoreViewArea(1);
  EXPECT_EQ(display_->PageLockCount(0), 2);
  // lock_cast is global and TearDown does not touch it, so the test sets it back itself.
  g_program.lock_cast = 0;
}

// A nonzero trip_on fills the Trip item, number 0, and zero fills the Action item, number 1, from
// the table of the mode. MODE_NO_TRIP is the exception: it fills item 0 even with zero. The order
// of the cases matters, since the last one expects the rows left by the one before it.
TEST_F(WindowFactoryTest, RebuildMenuPutsEachModesTableIntoItsItem) {
  struct CASE {
    int32_t mode, cast_mode, trip_on, item;
    const char* first;
    size_t count;
  } cases[] = {
      {MODE_DOCK, 0, 1, 0, "&New", 8},
      {MODE_NO_TRIP, 0, 0, 0, "&New", 7},
      {MODE_DOCK, 0, 0, 1, "Enter &Lodge", 7},
      {MODE_LODGE, 0, 0, 1, "Biggest &Smallmouth Bass", 17},
      {MODE_BAIT_SHOP, 0, 0, 1, "&Open Tackle Box", 7},
      {MODE_MAP, 0, 0, 1, "&Go To Selected Location", 12},
      {MODE_FISHING, 1, 0, 1, "&Practice", 16},
      {MODE_FISHING, 2, 0, 1, "&End Practice", 4},
      {MODE_NONE, 0, 0, 1, "&End Practice", 4},  // no place: the bar stays as it was
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " cast " << c.cast_mode << " trip " << c.trip_on);
    main_->mode = c.mode;
    g_cast_mode = c.cast_mode;
    main_->RebuildMenu(c.trip_on);
    const TOOLKIT_PULL_DOWN_ITEM* item = main_->menu_items[c.item];
    // Stops the test on a wrong size, because the lines below index into the rows.
    ASSERT_EQ(item->Items().size(), c.count);
    EXPECT_EQ(item->Items()[0]->Text(), c.first);
    EXPECT_EQ(item->Items()[0]->button_flags, 0x40);
  }
  main_->mode = MODE_LODGE;
  main_->RebuildMenu(0);
  EXPECT_EQ(main_->menu_items[1]->Items()[6]->Text(), "&Ardwin Award ");
  EXPECT_TRUE(main_->menu_items[1]->Items()[5]->IsSeparator());
}

// Without a trip the three middle items leave the bar and Help moves left by d to where Action
// began. If Action started at 60 and Help ran from 240 to 290, d would be 180 and Help would run
// from 60 to 110, its width unchanged.
TEST_F(WindowFactoryTest, NoTripBarSlidesHelpNextToTripAndBack) {
  // For each item, slot 0 holds true_region and slot 1 relative_region; both have to move
  // together.
  TOOLKIT_RECT saved[5][2];
  for (int i = 0; i < 5; ++i) {
    saved[i][0] = main_->menu_items[i]->true_region;
    saved[i][1] = main_->menu_items[i]->relative_region;
  }
  // Help must start to the right of Action, or d would not be positive and the slide would prove
  // nothing.
  ASSERT_GT(saved[4][0].left, saved[1][0].left);
  const int32_t d = saved[4][0].left - saved[1][0].left;
  main_->mode = MODE_NO_TRIP;
  main_->RestoreMenuLayout();
  // The new position has to be worked out from the saved layout; subtracting d from the current
  // one would push Help further left with each call.
  main_->RestoreMenuLayout();  // twice: Help stays where the first call put it
  EXPECT_EQ(BarTexts(main_->menu_bar), (std::vector<std::string>{"&Trip", "&Help"}));
  const TOOLKIT_PULL_DOWN_ITEM* help = main_->menu_items[4];
  EXPECT_EQ(help->true_region.left, saved[1][0].left);
  EXPECT_EQ(help->true_region.right, saved[4][0].right - d);
  EXPECT_EQ(help->relative_region.left, saved[4][1].left - d);

  main_->mode = MODE_DOCK;
  main_->RestoreMenuLayout();
  EXPECT_EQ(BarTexts(main_->menu_bar), (std::vector<std::string>{"&Trip", "&Action", "&Windows", "&Options", "&Help"}));
  for (int i = 1; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(main_->menu_items[i]->true_region.left, saved[i][0].left);
    EXPECT_EQ(main_->menu_items[i]->true_region.right, saved[i][0].right);
  }
  // Restoring the layout for a place also puts the trip's own table back into the Trip item.
  EXPECT_EQ(Texts(main_->menu_items[0])[4], "&Save");
}

TEST_F(WindowFactoryTest, HelpCommandsShowTheirTopicsAndAboutOpensItsWindow) {
  RECORDING_HELP help;
  // help lives on this test's stack; TearDown clears the global pointer afterwards.
  g_toolkit.help_system = &help;
  // 10999 matches no help topic of its own and falls back to context 0, the last entry of the
  // expected list.
  for (int32_t value : {10502, 10504, 10501, 10999}) Send(value);
  EXPECT_EQ(help.contexts, (std::vector<int32_t>{35, 2, 1, 0}));
  Send(CMD_HELP_ABOUT);
  EXPECT_EQ(g_built, (std::vector<int32_t>{WIN_ABOUT}));
  // Still four: About built its window and asked the help system for nothing.
  EXPECT_EQ(help.contexts.size(), 4u);
  struct CASE {
    // practising changes the topic on the fishing screen, from 16 to 36; the map is passed 1 as
    // well and stays at 15. The two modes without a place give 0.
    int32_t mode, practising, context;
  } cases[] = {{MODE_DOCK, 0, 12},    {MODE_LODGE, 0, 13},   {MODE_BAIT_SHOP, 0, 14}, {MODE_MAP, 1, 15},
               {MODE_FISHING, 0, 16}, {MODE_FISHING, 1, 36}, {MODE_NO_TRIP, 0, 0},    {MODE_NONE, 0, 0}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.mode);
    main_->mode = c.mode;
    EXPECT_EQ(main_->UpdateHelpContext(c.practising), c.context);
    EXPECT_EQ(main_->help_context, c.context);
  }
}

}  // namespace
