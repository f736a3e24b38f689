// The tool bar and the Action menu: each command's condition by place, cast mode, tackle box
// and start point (a post, a beep, a question or a notice), Practice, the repellent, and the
// clock field: its minute, its red mark from the evening on and the evening's one comment.
#include "screens/tool_bar.h"

#include <gtest/gtest.h>

#include "data/game_clock.h"
#include "data/trip_state.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "trip_fixture.h"

namespace {

// The scene's part of the subjects, as the test sets it.
class TEST_SCENE_SUBJECTS : public TRIP_WINDOW_SUBJECTS {
 public:
  int32_t CastMode() override { return cast_mode; }
  void SetCastMode(int32_t mode) override { cast_mode = mode; }
  int32_t IsBoatAtStartPoint() override { return at_start; }
  // The defaults are ready to cast and away from the start point. In the rows below a cast mode of
  // 0 means the lure is in the water and 2 means practice.
  int32_t cast_mode = 1, at_start = 0;
};

// Keeps the contexts in the order asked for instead of showing a topic, so a test can compare the
// whole list.
class HELP_RECORDER : public TOOLKIT_HELP_SYSTEM {
 public:
  void ShowTopic(TOOLKIT_WINDOW_MANAGER*, int32_t context) override { contexts.push_back(context); }
  std::vector<int32_t> contexts;
};

// The tests move this count by hand, so no real time enters the clock checks. The steps below work
// at 100 ticks to the second: 3000 is half a minute and 6000 a minute of game time.
int32_t g_ticks = 0;
int32_t Ticks() { return g_ticks; }

class ToolBarTest : public TRIP_SCREENS_TEST {
 protected:
  // The angler is written before the main window is made, because the window's list is filled from
  // the files present then. The scene and the help recorder are members of the fixture, handed
  // over as plain pointers.
  void SetUp() override {
    TRIP_SCREENS_TEST::SetUp();
    WriteAngler("DEFAULT_", "DEFAULT ANGLER", 0, 0);
    MakeMainWindow();
    SetMainWindowSubjects(&scene_);
    g_toolkit.help_system = &help_;
  }
  // The globals must let go of this fixture's objects before they are destroyed. Help and the
  // clock source are cleared here, and the base TearDown clears the subjects that point at scene_.
  void TearDown() override {
    g_toolkit.help_system = nullptr;
    SetGameClockSource(nullptr);
    TRIP_SCREENS_TEST::TearDown();
  }
  TOOLKIT_STRING* Clock() const { return dynamic_cast<TOOLKIT_STRING*>(main_->clock_field); }
  TEST_SCENE_SUBJECTS scene_;
  HELP_RECORDER help_;
};

// Each row sets the state the conditions depend on, sends one command straight to the main window,
// then compares four results: events posted, beeps, questions asked and the notice in front. A
// refused command must therefore also leave the queue empty, not just beep.
TEST_F(ToolBarTest, EachCommandActsOnlyWhereItsPlaceAllowsIt) {
  // In answers, 1 presses the question's first button and 0 its second. An empty asked or notice
  // means that no such box is expected in that row.
  struct CASE {
    const char* name;
    int32_t command, mode, cast_mode, at_start;
    bool empty_box;
    std::deque<int32_t> answers;
    std::vector<int32_t> posted;
    int beeps;
    std::string asked, notice;
  } cases[] = {
      {"dock from the start point", CMD_TOOL_DOCK, MODE_MAP, 1, 1, true, {}, {WIN_START_VIEW}, 0, "", ""},
      {"dock from away", CMD_TOOL_DOCK, MODE_MAP, 1, 0, true, {}, {}, 0, "", "You must travel back to the docking"},
      {"dock on the dock", CMD_TOOL_DOCK, MODE_DOCK, 1, 1, true, {}, {}, 1, "", ""},
      {"dock while fishing", CMD_TOOL_DOCK, MODE_FISHING, 1, 1, true, {}, {}, 1, "", ""},
      {"map, empty box, OK",
       CMD_TOOL_MAP,
       MODE_DOCK,
       1,
       0,
       true,
       {1},
       {WIN_MAP_VIEW},
       0,
       "Your tackle box is empty.",
       ""},
      {"map, empty box, Cancel", CMD_TOOL_MAP, MODE_DOCK, 1, 0, true, {0}, {}, 0, "Your tackle box is empty.", ""},
      {"map, box with bait", CMD_TOOL_MAP, MODE_DOCK, 1, 0, false, {}, {WIN_MAP_VIEW}, 0, "", ""},
      {"map, ready to cast", CMD_TOOL_MAP, MODE_FISHING, 1, 0, true, {}, {WIN_MAP_VIEW}, 0, "", ""},
      {"map, lure in the water", CMD_TOOL_MAP, MODE_FISHING, 0, 0, false, {}, {}, 1, "", ""},
      {"map, practice", CMD_TOOL_MAP, MODE_FISHING, 2, 0, false, {}, {}, 1, "", ""},
      {"map from the lodge", CMD_TOOL_MAP, MODE_LODGE, 1, 0, false, {}, {}, 1, "", ""},
      {"map from the bait shop", CMD_TOOL_MAP, MODE_BAIT_SHOP, 1, 0, false, {}, {}, 1, "", ""},
      {"cast from the map", CMD_TOOL_CAST, MODE_MAP, 1, 0, true, {}, {WIN_FISHING_VIEW}, 0, "", ""},
      {"cast from the dock", CMD_TOOL_CAST, MODE_DOCK, 1, 0, true, {}, {}, 1, "", ""},
      {"tackle box", CMD_TOOL_TACKLE_BOX, MODE_LODGE, 0, 0, true, {}, {WIN_EQUIPMENT}, 0, "", ""},
      {"catches", CMD_TOOL_CATCHES, MODE_DOCK, 0, 0, true, {}, {WIN_CATCHES}, 0, "", ""},
      {"buddy", CMD_TOOL_BUDDY, MODE_MAP, 0, 0, true, {}, {WIN_BUDDY}, 0, "", ""},
      {"weather", CMD_TOOL_WEATHER, MODE_FISHING, 0, 0, true, {}, {WIN_ENVIRONMENT}, 0, "", ""},
      {"statistics", CMD_TOOL_STATISTICS, MODE_DOCK, 0, 0, true, {}, {WIN_STATISTICS}, 0, "", ""},
      {"notebook", CMD_TOOL_NOTEBOOK, MODE_DOCK, 0, 0, true, {}, {WIN_NOTEBOOK}, 0, "", ""},
      {"snap shot", CMD_TOOL_PHOTO, MODE_DOCK, 0, 0, true, {}, {CMD_SNAPSHOT}, 0, "", ""},
      {"repellent", CMD_TOOL_REPELLENT, MODE_DOCK, 0, 0, true, {}, {CMD_REPELLENT}, 0, "", ""},
      {"outside the table", 11099, MODE_DOCK, 1, 0, true, {}, {}, 0, "", ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    main_->mode = c.mode;
    scene_.cast_mode = c.cast_mode;
    scene_.at_start = c.at_start;
    // The box counts as empty at 0 live units; 3 merely stands for some bait. The dock rows show
    // the difference: 0 brings up the question, 3 goes straight to the map.
    main_->trip_state->tackle_box.live_units = c.empty_box ? 0 : 3;
    // Answers and questions are replaced for each row, so an answer left unused by one row cannot
    // serve the next, and asked holds just this row's question.
    player_->answers = c.answers;
    player_->asked.clear();
    MarkBeeps();
    Send(c.command);
    EXPECT_EQ(Drain(), c.posted);
    EXPECT_EQ(Beeps(), c.beeps);
    // With no question expected the list must be empty; a list holding one empty string would not
    // match.
    EXPECT_EQ(player_->asked, c.asked.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.asked});
    // A question has gone by now, but a notice is still in front. It is closed here so that the
    // next row starts with the main window in front again.
    if (!c.notice.empty()) {
      EXPECT_EQ(FrontMessage(), "Zelko Tarnwick - [Bay of Ostrel Site]: " + c.notice);
      windows_->CloseWindow(windows_->First());
    }
  }
  // Help goes to the help system and not to the queue, so it stands outside the table and is
  // checked through the recorder, with the context the main window holds at that moment.
  main_->mode = MODE_FISHING;
  main_->help_context = HELP_CONTEXT_FISHING;
  Send(CMD_TOOL_HELP);
  EXPECT_EQ(help_.contexts, std::vector<int32_t>{HELP_CONTEXT_FISHING});
}

// Accepted steps swap 1 and 2, post one refresh and change both the help context and the menu
// text. From 0 the command beeps and leaves everything as it was.
TEST_F(ToolBarTest, PracticeTogglesReadyAndPracticeAndIsRefusedWithTheLureInTheWater) {
  main_->mode = MODE_FISHING;
  struct STEP {
    int32_t before, after, help;
    bool beep;
  } steps[] = {{1, 2, HELP_CONTEXT_PRACTICE, false}, {2, 1, HELP_CONTEXT_FISHING, false}, {0, 0, -1, true}};
  for (const STEP& s : steps) {
    SCOPED_TRACE(s.before);
    scene_.cast_mode = s.before;
    // No expected context is -1 except in the refused step, so finding -1 afterwards proves the
    // command did not touch it.
    main_->help_context = -1;
    MarkBeeps();
    Send(CMD_PRACTICE);
    EXPECT_EQ(scene_.cast_mode, s.after);
    EXPECT_EQ(Beeps(), s.beep ? 1 : 0);
    EXPECT_EQ(main_->help_context, s.help);
    EXPECT_EQ(Drain(), s.beep ? std::vector<int32_t>{} : std::vector<int32_t>{CMD_REFRESH_VIEW});
    if (!s.beep) {
      EXPECT_EQ(main_->menu_items[1]->Items()[0]->Text(), s.after == 2 ? "&End Practice" : "&Practice");
    }
  }
}

// The beep count runs on from a single mark: 1 after the refusal, still 1 after the spray, and 2
// after the unknown command. The second check thus also shows that the spray itself is silent on
// the beeper.
TEST_F(ToolBarTest, TheRepellentSpraysOnlyOnceItWasPickedUp) {
  MarkBeeps();
  Send(CMD_REPELLENT);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_TRUE(Played().empty());
  main_->repellent = 1;
  Send(CMD_REPELLENT);
  EXPECT_EQ(Played(), std::vector<int32_t>{SOUND_REPELLENT});
  Send(10199);  // no such Action command
  EXPECT_EQ(Beeps(), 2);
}

TEST_F(ToolBarTest, TheToolBarHasItsButtonsInOrderAndTheRepellentButtonJoinsAtItsPlace) {
  EnterDock();
  auto* bar = dynamic_cast<UIW_WINDOW*>(main_->tool_bar);
  ASSERT_NE(bar, nullptr);
  std::vector<int32_t> values, lefts;
  for (const TOOLKIT_WINDOW_OBJECT* child : bar->Children()) {
    values.push_back(child->value);
    // Positions are taken from the bar's left edge, less 1, which puts the first button at 0.
    // Neighbours then stand 38 apart, or 44 where a new group starts, as from 76 to 120.
    lefts.push_back(child->true_region.left - bar->true_region.left - 1);
  }
  // The entry with value 0 is the clock field, which carries no command; its place in this list
  // matches CLOCK_FIELD_X in the next one.
  EXPECT_EQ(values,
            (std::vector<int32_t>{11001, 11002, 11003, 11004, 11005, 11006, 11007, 11008, 11009, 11010, 0, 11012}));
  EXPECT_EQ(lefts, (std::vector<int32_t>{0, 38, 76, 120, 158, 196, 240, 278, 316, 360, CLOCK_FIELD_X, 598}));
  EXPECT_STREQ(Clock()->DataGet(), "May 7  5:52 a.m.");
  AddRepellentButton(main_, main_->tool_bar);
  ASSERT_NE(main_->repellent_button, nullptr);
  EXPECT_EQ(main_->repellent_button->true_region.left - bar->true_region.left - 1, TOOL_BAR_REPELLENT_X);
  EXPECT_EQ(bar->Children().back(), main_->repellent_button);  // after the others, last in the keyboard order
}

TEST_F(ToolBarTest, TheClockFieldFollowsTheMinuteIsMarkedInRedFromTheEveningAndSaysSoOnce) {
  EnterDock();
  TRIP_STATE& trip = *main_->trip_state;
  // The source and its count are in place before the clock starts, so the first update finds no
  // game time passed and leaves the 5:52 text standing, although the trip is already at 18:30.
  SetGameClockSource(&Ticks);
  g_ticks = 1000;
  trip.SetGameTime(18, 30, 0);  // 4 minutes before the evening of May 7 (sunset 20:19)
  trip.StartClock();
  UpdateClockField(main_, 1);  // under a second of game time: nothing moves
  EXPECT_STREQ(Clock()->DataGet(), "May 7  5:52 a.m.");
  g_ticks += 3000;  // 30 seconds: the minute shown is still 18:30
  // These two hold the hour and minute last shown. Setting them to 18 and 30 makes the coming
  // update, at 18:30:30, look like the same minute, and the odd text would give away any redraw.
  main_->clock_state[0] = 18;
  main_->clock_state[1] = 30;
  Clock()->DataSet("untouched");
  UpdateClockField(main_, 1);
  EXPECT_STREQ(Clock()->DataGet(), "untouched");
  sound_log_->Mark();
  struct STEP {
    int32_t advance_ticks, advance;
    const char* text;
    bool marked;
    std::vector<int32_t> played;
  } steps[] = {
      {6000, 1, "May 7  6:31 p.m.", false, {}},
      {24000, 1, "May 7  6:35 p.m.", true, {SOUND_EVENING}},  // the evening comes: once
      {6000, 1, "May 7  6:36 p.m.", true, {}},
      {6000, 0, "May 7  6:36 p.m.", true, {}},  // a travel step: the text again, no comment
  };
  // The seconds carry on from 18:30:30. 6000 ticks give 18:31:30, and 24000 more give 18:35:30,
  // past the evening's start at 18:34. In the last step advance is 0, so the text stays at 6:36
  // although another minute of ticks has gone by.
  for (const STEP& s : steps) {
    SCOPED_TRACE(s.text);
    g_ticks += s.advance_ticks;
    UpdateClockField(main_, s.advance);
    EXPECT_STREQ(Clock()->DataGet(), s.text);
    EXPECT_EQ(Clock()->Marked(), s.marked);
    EXPECT_EQ(Played(), s.played);
    // Marking the log after each step makes Played cover that step alone. The empty list after
    // 6:36 is what proves the comment is not repeated.
    sound_log_->Mark();
  }
  EXPECT_EQ(main_->daylight_state, 1);
  // The mark shows: the field's text is drawn in the fixed red.
  int red = 0;
  // Both edges belong to the rectangle, hence <= in the loops. More than 20 red pixels are asked
  // for, not an exact count.
  const TOOLKIT_RECT& r = Clock()->true_region;
  for (int32_t y = r.top; y <= r.bottom; ++y)
    for (int32_t x = r.left; x <= r.right; ++x) red += Screen(x, y) == LOOK_RED ? 1 : 0;
  EXPECT_GT(red, 20);
}

// With no place open there is nothing to photograph and the call returns false. In the dock the
// result is the view's region drawn in by one pixel on each side, so edges at 10 and 100 would
// give 11 and 99.
TEST_F(ToolBarTest, TheSnapShotTakesThePlaceInsideItsFrame) {
  TOOLKIT_RECT r{};
  EXPECT_FALSE(SnapshotRectangle(main_, &r));
  EnterDock();
  ASSERT_TRUE(SnapshotRectangle(main_, &r));
  const TOOLKIT_RECT& place = main_->dock_view->true_region;
  EXPECT_EQ(r.left, place.left + 1);
  EXPECT_EQ(r.top, place.top + 1);
  EXPECT_EQ(r.right, place.right - 1);
  EXPECT_EQ(r.bottom, place.bottom - 1);
}

}  // namespace
