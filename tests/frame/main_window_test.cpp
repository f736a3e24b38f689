// The main window on the real toolkit: the routing of every command range (a recording
// handler over the range boundaries), the exit in each mode, the hot keys, Ctrl+F4, the
// internal commands' guards, the resume places and the queue flush.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config_file.h"
#include "data/trip_state.h"
#include "frame/app_window_manager.h"
#include "frame/command_dispatch.h"
#include "frame/game_messages.h"
#include "frame/main_window.h"
#include "frame/main_window_subjects.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "platform/ambient_device.h"
#include "platform/sound_effects.h"
#include "support/sound_container.h"
#include "support/sound_log.h"
#include "support/temp_drive.h"

namespace {

// One handler call as Record saw it. The defaulted comparison goes member by member, so a test can
// compare a whole list of calls in one EXPECT_EQ.
struct CALL {
  std::string subject;
  int32_t value;
  // Whether the handler got a non-null point. The boundary test expects one for the ranges from
  // 11100 to 28999 and none below them.
  bool with_point;
  bool operator==(const CALL&) const = default;
};
// Global because a route's handler is a plain function that carries no test object. SetUp empties
// it, and the boundary test empties it again for each row.
std::vector<CALL> g_calls;

// Stands in for the real range handlers. It answers with the command itself, so in the boundary
// test a handled row has the same number as its value and its answer.
int32_t Record(MAIN_WINDOW* window, int32_t command, int32_t* point) {
  (void)window;
  // The subject is looked up from the command a second time, so the entry names the range the
  // table assigns to it. The result is dereferenced at once: Record needs a command that has a
  // route.
  g_calls.push_back(CALL{FindCommandRoute(command)->subject, command, point != nullptr});
  return command;
}

// Subjects that answer the abort question as told and count what the main window asks.
class RECORDING_SUBJECTS : public FRAME_SUBJECTS {
 public:
  // Answers at once from `answer`, so no question box opens and no nested loop has to be fed. 1
  // lets the exit go on, 0 is Cancel.
  int32_t ConfirmAbortTrip(MAIN_WINDOW*) override {
    ++questions;
    return answer;
  }
  void ShowGameMessage(MAIN_WINDOW*, int32_t message) override { messages.push_back(message); }
  void UpdateClockField(MAIN_WINDOW*, int32_t) override { ++clock_updates; }
  void ResetSceneForTrip(MAIN_WINDOW*, int32_t resume) override { resets.push_back(resume); }

  int32_t answer = 1;
  int questions = 0, clock_updates = 0;
  std::vector<int32_t> messages, resets;
};

// The ids BuildNothing was asked for, in order and with repeats, so a test sees both a wrong
// window and one requested twice.
std::vector<int32_t> g_built;
// Notes the request and returns null, so no window appears and the main window meets the case of a
// dialog that could not be built. The start menu test depends on that null.
TOOLKIT_WINDOW_OBJECT* BuildNothing(MAIN_WINDOW*, int32_t id) {
  g_built.push_back(id);
  return nullptr;
}

class MainWindowTest : public TOOLKIT_TEST {
 protected:
  // Order matters here: the subjects, the sound driver and the clock device are in place before
  // the main window is constructed, because its constructor already resets the scene and starts
  // the trip clock.
  void SetUp() override {
    TOOLKIT_TEST::SetUp();
    g_calls.clear();
    g_built.clear();
    SetMainWindowSubjects(&subjects_);
    // The exit comment and the daylight warning play through a running sound manager.
    sounds_ = std::make_unique<TEST_SOUND_CONTAINER>(drive_);
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs with main_
    // still null.
    ASSERT_TRUE(sounds_->Ready());
    ASSERT_EQ(SoundInit(0xE015, 0x220, 7, 1), 0);
    g_options.sound_on = g_options.comments = 1;
    sound_log_ = std::make_unique<SOUND_LOG>(host_);
    clock_ = new AMBIENT_DEVICE(DEV_STATE_ON);
    events_->Add(clock_);
    windows_ = std::make_unique<APP_WINDOW_MANAGER>(display_.get(), events_.get());
    main_ = new MAIN_WINDOW(nullptr, nullptr, nullptr);
    windows_->Add(main_);
    windows_->main_screen_id = main_->screen_id;
  }
  // Routes, window builders and subjects are program-wide tables, so what one test puts there
  // would reach the next. The loop covers the same ids, 10201 to 10300, that the tests fill.
  void TearDown() override {
    for (int32_t i = 0; i < CommandRouteCount(); ++i) CommandRoutes()[i].handler = nullptr;
    for (int32_t id = 10201; id <= 10300; ++id) SetWindowBuilder(id, nullptr);
    // The installed pointer refers to subjects_, a member of this fixture, and has to be withdrawn
    // before the fixture is destroyed.
    SetMainWindowSubjects(nullptr);
    // The log was built on host_, which belongs to the base fixture, so it goes before the base is
    // torn down; it also goes before the sounds it listens to.
    sound_log_.reset();
    sounds_.reset();
    TOOLKIT_TEST::TearDown();
  }
  // Hands the event straight to the main window, past the queue and the window manager. What the
  // window posts in reply stays queued until Drain() collects it. The point only has to be
  // present: the handlers record whether they got one, not where it lies.
  int32_t Send(int32_t type) {
    TOOLKIT_EVENT event(type);
    event.point.x = 7;
    event.point.y = 9;
    return main_->HandleEvent(event);
  }
  AMBIENT_DEVICE* clock_ = nullptr;
  MAIN_WINDOW* main_ = nullptr;
  RECORDING_SUBJECTS subjects_;
  TEMP_DRIVE drive_;
  std::unique_ptr<TEST_SOUND_CONTAINER> sounds_;
  std::unique_ptr<SOUND_LOG> sound_log_;
};

TEST_F(MainWindowTest, ConstructionGivesTitleMenuBarAndTheTripClock) {
  EXPECT_EQ(main_->TitleText(), "Zelko Tarnwick - [Bay of Ostrel Site]");
  ASSERT_NE(main_->menu_bar, nullptr);
  ASSERT_EQ(main_->menu_bar->Items().size(), 5u);
  EXPECT_EQ(main_->menu_bar->Items()[4]->Text(), "&Help");
  TOOLKIT_RECT client;
  main_->ClientRegion(&client);
  // Counted with both edges, 1 to 638 is 638 columns, the width the Ctrl+F4 test gives its tool
  // bar and dock.
  EXPECT_EQ(client.left, 1);
  EXPECT_EQ(client.top, 40);  // below the title and the menu bar
  EXPECT_EQ(client.right, 638);
  EXPECT_EQ(clock_->Slot(AMBIENT_SLOT_CLOCK)[0], 1);
  EXPECT_EQ(main_->mode, MODE_NONE);
  // One column is sampled downwards. Row 39 is the last one above the client area, which begins at
  // 40, so a menu bar one row too high or too low shows up here.
  EXPECT_EQ(Screen(320, 5), LOOK_BLUE);    // the current window's title bar
  EXPECT_EQ(Screen(320, 30), LOOK_GREY);   // the menu bar
  EXPECT_EQ(Screen(320, 39), LOOK_BLACK);  // its bottom line
  EXPECT_EQ(Screen(320, 200), LOOK_GREY);  // the client area
}

TEST_F(MainWindowTest, EveryRangeBoundaryReachesItsHandlerOrNone) {
  for (int32_t i = 0; i < CommandRouteCount(); ++i) {
    // The internal range keeps what it has, so its rows, such as 29000, answer with their own
    // value while nothing is recorded.
    if (CommandRoutes()[i].first != CMD_INTERNAL_FIRST) CommandRoutes()[i].handler = Record;
  }
  struct CASE {
    int32_t value;
    const char* subject;  // null: no handler called
    bool with_point;
    int32_t answer;
  } cases[] = {
      {10001, nullptr, false, EVT_UNHANDLED}, {10010, nullptr, false, EVT_UNHANDLED},
      {10014, nullptr, false, EVT_UNHANDLED}, {10015, "intro", false, 10015},
      {10019, "intro", false, 10019},         {10020, "trip menu", false, 10020},
      {10099, "trip menu", false, 10099},     {10100, "action menu", false, 10100},
      {10199, "action menu", false, 10199},   {10200, "open window", false, 10200},
      {10399, "open window", false, 10399},   {10400, "options menu", false, 10400},
      {10499, "options menu", false, 10499},  {10500, "help", false, 10500},
      {10999, "help", false, 10999},          {11000, "tool bar", false, 11000},
      {11099, "tool bar", false, 11099},      {11100, "fishing screen", true, 11100},
      {11199, "fishing screen", true, 11199}, {11200, "map screen", true, 11200},
      {11999, "map screen", true, 11999},     {12000, "dock", true, 12000},
      {12099, "dock", true, 12099},           {12100, "lodge", true, 12100},
      {12199, "lodge", true, 12199},          {12200, "bait shop", true, 12200},
      {28999, "bait shop", true, 28999},      {29000, nullptr, false, 29000},
      {29025, nullptr, false, 29025},         {29030, nullptr, false, 29030},
      {29901, nullptr, false, 29901},         {30000, nullptr, false, EVT_UNHANDLED},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.value);
    g_calls.clear();
    // Both sides of each border are sent: 11199 must still reach the fishing screen and 11200
    // already the map screen, so a range that is off by one fails on one of the two.
    EXPECT_EQ(Send(c.value), c.answer);
    if (c.subject == nullptr) {
      // An empty list fits both an unhandled value and an internal command; the answer above tells
      // them apart, EVT_UNHANDLED for 10001 but 29000 for 29000.
      EXPECT_TRUE(g_calls.empty());
    } else {
      EXPECT_EQ(g_calls, (std::vector<CALL>{{c.subject, c.value, c.with_point}}));
    }
  }
  // A subject not connected yet is not faked: its values are unhandled.
  CommandRoutes()[1].handler = nullptr;
  g_calls.clear();
  // 12201 lies in the bait shop's range, so the test counts on entry 1 of the route table being
  // that range. If the table is reordered, the index above has to follow.
  EXPECT_EQ(Send(12201), EVT_UNHANDLED);
  EXPECT_TRUE(g_calls.empty());
}

// The exit takes two steps: Alt+F4 only posts CMD_EXIT, and handling that command asks the
// question, plays the comment and posts EVT_EXIT. The test drains the queue after each step to see
// them apart.
TEST_F(MainWindowTest, ExitFollowsTheModeAndWaitsForTheExitSound) {
  struct CASE {
    int32_t mode, answer;
    int questions;
    std::vector<int32_t> posted;
  } cases[] = {
      {MODE_NONE, 1, 0, {}},  // logo and intro: ignored
      {MODE_NO_TRIP, 1, 0, {EVT_EXIT}},
      {MODE_DOCK, 0, 1, {}},  // Cancel
      {MODE_DOCK, 1, 1, {EVT_EXIT}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " answer " << c.answer);
    main_->mode = c.mode;
    subjects_.answer = c.answer;
    subjects_.questions = 0;
    // One main window serves all rows, so the question count and the sound log are set back here
    // and each row sees its own share.
    sound_log_->Mark();
    SendKey("Alt+F4");  // the hot key posts the exit command
    EXPECT_EQ(Drain(), (std::vector<int32_t>{CMD_EXIT}));
    // Read before the command is handled, because the wait for the sound happens inside that call.
    const uint32_t before = host_->Milliseconds();
    TOOLKIT_EVENT exit(CMD_EXIT);
    windows_->HandleEvent(exit);
    EXPECT_EQ(subjects_.questions, c.questions);
    EXPECT_EQ(Drain(), c.posted);
    if (!c.posted.empty()) {
      // The comment of a second and a half played to its end before the exit was posted.
      EXPECT_EQ(sound_log_->Played(), std::vector<int32_t>{SOUND_EXIT});
      // The difference is unsigned, so it stays right even if the millisecond counter wraps
      // between the two readings.
      EXPECT_GE(host_->Milliseconds() - before, 1500u);
      EXPECT_EQ(GetSoundState(-1, SOUND_EXIT), 0);
    } else {
      EXPECT_TRUE(sound_log_->Played().empty());
    }
  }
}

// Without a trip the request is answered with EVT_EXIT directly and nothing is posted. In
// MODE_DOCK it turns into the exit command: the answer is CMD_EXIT, and EVT_EXIT is posted only if
// the player agrees.
TEST_F(MainWindowTest, WindowCloseButtonEndsWithoutATripAndAsksDuringOne) {
  struct CASE {
    int32_t mode, answer;
    bool dialog_in_front;
    int questions;
    int32_t handled;
    std::vector<int32_t> posted;
  } cases[] = {
      {MODE_NONE, 1, false, 0, EVT_EXIT, {}},     // logo, intro and start menu: ends at once
      {MODE_NONE, 1, true, 0, EVT_EXIT, {}},      // whatever window is in front
      {MODE_NO_TRIP, 1, false, 0, EVT_EXIT, {}},  // a trip has ended
      {MODE_DOCK, 0, false, 1, CMD_EXIT, {}},     // Cancel keeps the trip
      {MODE_DOCK, 1, true, 1, CMD_EXIT, {EVT_EXIT}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " answer " << c.answer << " dialog " << c.dialog_in_front);
    main_->mode = c.mode;
    subjects_.answer = c.answer;
    subjects_.questions = 0;
    sound_log_->Mark();
    // A modal window in front could swallow the request. The rows that have one expect the same
    // kind of result as those without, so the request must be dealt with before it gets that far.
    auto* dialog = c.dialog_in_front ? new UIW_WINDOW(100, 100, 200, 100, 0x44, WOAF_MODAL, 0) : nullptr;
    if (dialog != nullptr) windows_->Add(dialog);
    host_->RequestClose();
    TOOLKIT_EVENT event;
    // Without waiting, a close request that did not arrive fails the row at once instead of
    // blocking the test.
    ASSERT_EQ(events_->Get(&event, QUEUE_GET_NO_WAIT), EVT_CLOSE_REQUEST);
    EXPECT_EQ(windows_->HandleEvent(event), c.handled);
    EXPECT_EQ(subjects_.questions, c.questions);
    EXPECT_EQ(Drain(), c.posted);
    // As Ctrl+Break, no exit comment without a trip; after the question, as Alt+F4.
    EXPECT_EQ(sound_log_->Played(), c.posted.empty() ? std::vector<int32_t>{} : std::vector<int32_t>{SOUND_EXIT});
    // The next row must start with the main window alone in front.
    if (dialog != nullptr) windows_->CloseWindow(dialog);
  }
}

TEST_F(MainWindowTest, SystemMenuCloseAsksForTheExit) {
  main_->mode = MODE_NO_TRIP;
  // The first support object's region is copied, and the press lands two pixels inside its corner,
  // so the test follows the button if the layout moves.
  const TOOLKIT_RECT box = main_->Support()[0]->true_region;  // the system button
  TOOLKIT_EVENT press(DEV_MOUSE);
  press.raw_code = MOUSE_LEFT_CHANGED | MOUSE_LEFT_DOWN;
  press.point.x = box.left + 2;
  press.point.y = box.top + 2;
  windows_->HandleEvent(press);
  ASSERT_EQ(windows_->Windows().size(), 2u);  // the system menu is open
  SendKey("c");                               // the hot key of "&Close"
  // The order is part of the check: the menu is closed first, and only then does the exit command
  // run, with the main window in front again.
  EXPECT_EQ(Drain(), (std::vector<int32_t>{EVT_CLOSE_TEMPORARY, CMD_EXIT}));
  TOOLKIT_EVENT close(EVT_CLOSE_TEMPORARY), exit(CMD_EXIT);
  windows_->HandleEvent(close);
  EXPECT_EQ(windows_->Windows().size(), 1u);
  EXPECT_EQ(windows_->HandleEvent(exit), CMD_EXIT);
  EXPECT_EQ(Drain(), (std::vector<int32_t>{EVT_EXIT}));
  EXPECT_EQ(host_->CountLog("beep"), 0);
}

// The main window knows the protected children by its tool_bar and dock_view pointers, not by
// their kind: all three children are plain windows, and only the one held in neither pointer
// closes.
TEST_F(MainWindowTest, CtrlF4NeverClosesTheToolBarOrAPlaceView) {
  auto* tool_bar = new UIW_WINDOW(0, 0, 638, 40, WOF_PIXEL_UNITS, 0, 0);
  auto* dock = new UIW_WINDOW(0, 40, 638, 400, WOF_PIXEL_UNITS, 0, 0);
  auto* other = new UIW_WINDOW(10, 60, 100, 100, WOF_PIXEL_UNITS, 0, 0);
  main_->Add(tool_bar);
  main_->tool_bar = tool_bar;
  main_->Add(dock);
  main_->dock_view = dock;
  EXPECT_EQ(SendKey("Ctrl+F4"), EVT_UNHANDLED);
  main_->SetCurrent(tool_bar);
  EXPECT_EQ(SendKey("Ctrl+F4"), EVT_UNHANDLED);
  main_->Add(other);
  EXPECT_EQ(SendKey("Ctrl+F4"), EVT_CLOSE_CHILD);
  // The tool bar and the dock remain; only the third window went.
  EXPECT_EQ(main_->Children().size(), 2u);
}

TEST_F(MainWindowTest, ClockTickWarnsOnceAndOpensEndOfTripOncePerSunset) {
  SetWindowBuilder(WIN_END_OF_TRIP, BuildNothing);
  Send(CMD_CLOCK_TICK);  // no tool bar yet: nothing
  EXPECT_EQ(subjects_.clock_updates, 0);
  // A local window that is never added to the main window: its address alone tells the tick that a
  // tool bar exists. The pointer must be cleared before the test returns, since the fixture's
  // TearDown runs after this object is gone.
  UIW_WINDOW tool_bar(0, 0, 10, 10, WOF_PIXEL_UNITS, 0, 0);
  main_->tool_bar = &tool_bar;
  main_->mode = MODE_DOCK;
  main_->daylight_state = 2;
  for (int i = 0; i < 3; ++i) Send(CMD_CLOCK_TICK);
  EXPECT_EQ(subjects_.messages, std::vector<int32_t>{MSG_DAYLIGHT_WARNING});
  EXPECT_EQ(sound_log_->Played(), (std::vector<int32_t>{SOUND_DAYLIGHT}));
  // Three ticks give one warning and two clock updates: the tick that warns does not update the
  // clock field as well.
  EXPECT_EQ(subjects_.clock_updates, 2);
  main_->daylight_state = 3;
  for (int i = 0; i < 3; ++i) Send(CMD_CLOCK_TICK);
  // The builder returned null, yet three ticks asked for the window once, so the main window
  // remembers the request and not whether a window came of it.
  EXPECT_EQ(g_built, (std::vector<int32_t>{WIN_END_OF_TRIP}));
  main_->tool_bar = nullptr;
}

TEST_F(MainWindowTest, InternalCommandsOpenTheirWindowsDirectlyAndPostTheirFollowers) {
  // Every id in the range gets the recording builder, so a command that opened a wrong or an extra
  // window would show in g_built.
  for (int32_t id = 10201; id <= 10300; ++id) SetWindowBuilder(id, BuildNothing);
  struct CASE {
    int32_t command;
    std::vector<int32_t> built, posted;
  } cases[] = {
      {CMD_SHOW_LOGO, {WIN_LOGO}, {CMD_LOGO_START}},
      {CMD_LOGO_DONE, {}, {CMD_INTRO_ANIMATED}},
      {CMD_LOGO_SKIPPED, {}, {CMD_INTRO_STILL}},
      {CMD_OPEN_START_MENU, {WIN_START_MENU}, {}},
      {CMD_OPEN_NEW_TRIP, {WIN_NEW_TRIP}, {}},
      {CMD_OPEN_EDIT_ANGLER, {WIN_EDIT_ANGLER}, {}},
      {CMD_OPEN_EDIT_WEATHER, {WIN_EDIT_WEATHER}, {}},
      {CMD_OPEN_RESUME_TRIP, {WIN_RESUME_TRIP}, {}},
      {CMD_OPEN_DERBY, {WIN_ENTER_DERBY}, {}},
      {CMD_QUEUE_MARKER, {}, {}},
      {CMD_FISH_TICK, {}, {}},  // no fishing panes: nothing
      {CMD_START_TRIP, {}, {WIN_START_VIEW}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.command);
    g_built.clear();
    EXPECT_EQ(Send(c.command), c.command);
    // The two lists keep two ways apart: a window opened during the command is in g_built, while a
    // follower left for later is in the queue. CMD_START_TRIP builds nothing and posts
    // WIN_START_VIEW.
    EXPECT_EQ(g_built, c.built);
    EXPECT_EQ(Drain(), c.posted);
  }
  EXPECT_EQ(main_->mode, MODE_NONE);  // opening directly never changes the mode
}

TEST_F(MainWindowTest, StartMenuChoicesWhoseDialogIsNotBuiltBringTheStartMenuBack) {
  for (int32_t id = 10201; id <= 10300; ++id) SetWindowBuilder(id, BuildNothing);
  UIW_WINDOW intro(0, 0, 640, 480, 0, 0, 0);
  // The same commands run without and with an intro screen. Only with one does the failed dialog
  // lead to a second build, that of the start menu.
  for (TOOLKIT_WINDOW_OBJECT* screen : std::vector<TOOLKIT_WINDOW_OBJECT*>{nullptr, &intro}) {
    main_->intro_screen = screen;
    for (int32_t command : {CMD_OPEN_RESUME_TRIP, CMD_OPEN_DERBY}) {
      SCOPED_TRACE(testing::Message() << command << (screen != nullptr ? " over the intro" : ""));
      g_built.clear();
      Send(command);
      const int32_t dialog = command == CMD_OPEN_RESUME_TRIP ? WIN_RESUME_TRIP : WIN_ENTER_DERBY;
      EXPECT_EQ(g_built,
                screen != nullptr ? (std::vector<int32_t>{dialog, WIN_START_MENU}) : (std::vector<int32_t>{dialog}));
    }
  }
  main_->intro_screen = nullptr;
}

TEST_F(MainWindowTest, FirstTripFromTheIntroGetsTheNewTripResets) {
  subjects_.resets.clear();  // the construction's own
  // The three flags are set first, so finding 0 afterwards proves that the command cleared them.
  main_->repellent = 1;
  main_->daylight_warned = 1;
  main_->end_of_trip_opened = 1;
  EXPECT_EQ(Send(CMD_START_TRIP_FROM_INTRO), CMD_START_TRIP_FROM_INTRO);
  // The recorded 0 is the `resume` argument: a new trip, not a saved one.
  EXPECT_EQ(subjects_.resets, (std::vector<int32_t>{0}));
  EXPECT_EQ(main_->repellent, 0);
  EXPECT_EQ(main_->daylight_warned, 0);
  EXPECT_EQ(main_->end_of_trip_opened, 0);
  EXPECT_EQ(main_->mode, MODE_DOCK);
  EXPECT_EQ(Drain(), (std::vector<int32_t>{CMD_DOCK_ENTER}));
  Send(CMD_START_TRIP);  // a later new trip: the same resets
  // The list was not cleared in between, so the second 0 comes from CMD_START_TRIP.
  EXPECT_EQ(subjects_.resets, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(Drain(), (std::vector<int32_t>{WIN_START_VIEW}));
}

// Each known place number leads to one posted window id. The numbers 0 and 99 have no window, and
// for them a single -1 is posted rather than nothing.
TEST_F(MainWindowTest, ResumePostsTheWindowOfTheSavedPlace) {
  struct CASE {
    int32_t place, posted;
  } cases[] = {{10, WIN_START_VIEW},
               {11, WIN_LODGE},
               {12, WIN_BAIT_SHOP},
               {30, WIN_MAP_VIEW},
               {40, WIN_FISHING_VIEW},
               {0, -1},
               {99, -1}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.place);
    main_->trip_state->resume.place_id = c.place;
    main_->trip_state->resume.repellent = 1;
    Send(CMD_RESUME_TRIP);
    EXPECT_EQ(Drain(), (std::vector<int32_t>{c.posted}));
    EXPECT_EQ(main_->repellent, 1);
  }
}

TEST_F(MainWindowTest, FlushStopsAtItsMarkerAndCannotHangOnAFullQueue) {
  events_->Put(TOOLKIT_EVENT(12001), QUEUE_PUT_BACK);
  // The flush posts the marker behind what is queued and takes events until it meets it, so the
  // 12001 put in before is consumed and the marker is the answer.
  EXPECT_EQ(FlushEventQueue(), CMD_QUEUE_MARKER);
  clock_->SetEffect(AMBIENT_SLOT_CREDITS, 1, 0, 0, 0);  // posts on every poll that sees the clock move
  // Put fails once the queue is full, which ends the loop and leaves no room for the marker.
  while (events_->Put(TOOLKIT_EVENT(12001), QUEUE_PUT_BACK)) {}
  EXPECT_EQ(FlushEventQueue(), EVT_UNHANDLED);  // the marker did not fit: nothing taken
  EXPECT_EQ(events_->Queue().Count(), events_->Queue().Capacity());
}

}  // namespace
