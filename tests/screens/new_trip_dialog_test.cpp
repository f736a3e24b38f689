// New Fishing Trip and the Trip menu: OK's conditions and its two starts, Cancel's two
// results, the level's comment, the closing step that takes the boxes' angler and site, the
// edit buttons, Random Settings, and the Trip menu's question and its dialogs not yet built.
#include "screens/new_trip_dialog.h"

#include <gtest/gtest.h>

#include <cstring>

#include "kits/dos/dos_system.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/lists/toolkit_combo_box.h"
#include "trip_fixture.h"

namespace {

// Drives the New Fishing Trip dialog without the main loop. A command goes straight into the
// dialog's HandleEvent, and the events it posts are taken off the queue and returned, not
// delivered. A posted EVT_CLOSE therefore doesn't close anything, and a test that needs the dialog
// gone must call CloseWindow itself. This keeps the two halves of an exit apart: what a button
// does at once, and what happens when the window is removed.
class NewTripDialogTest : public TRIP_SCREENS_TEST {
 protected:
  NEW_TRIP_DIALOG* OpenDialog() { return dynamic_cast<NEW_TRIP_DIALOG*>(Open(WIN_NEW_TRIP)); }
  // Hands one of the dialog's commands straight to it; what it queued.
  std::vector<int32_t> Command(NEW_TRIP_DIALOG* dialog, int32_t command) {
    TOOLKIT_EVENT event(command);
    dialog->HandleEvent(event);
    return Drain();
  }
};

TEST_F(NewTripDialogTest, OkStartsOnlyWithAnAnglerAndASiteAndTellsTheMainWindowHow) {
  struct CASE {
    const char* name;
    bool angler, site, intro;
    int32_t result;  // 0: a beep and the dialog stays
  } cases[] = {
      {"no angler", false, true, true, 0},
      {"no site", true, false, false, 0},
      {"from the intro", true, true, true, CMD_START_TRIP_FROM_INTRO},
      {"from an empty main window", true, true, false, CMD_START_TRIP},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder is emptied for each case, or an angler file from an earlier case would satisfy
    // one that needs none.
    std::filesystem::remove_all(drive_.Root() / "ANGLERS");
    std::filesystem::create_directories(drive_.Root() / "ANGLERS");
    if (c.angler) WriteAngler("DEFAULT_", "DEFAULT ANGLER", 0, 0);
    MakeMainWindow(c.site);
    // This window only has to exist, since the dialog goes by whether intro_screen is set. It
    // lives on the stack for one case, so the pointer to it is cleared at the end of the loop
    // body, before the window is destroyed.
    UIW_WINDOW intro(0, 0, 640, 480, 0, 0, 0);
    main_->intro_screen = c.intro ? &intro : nullptr;
    NEW_TRIP_DIALOG* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->intro, c.intro ? 1 : 0);
    const std::vector<int32_t> queued = Command(dialog, CMD_NEW_TRIP_OK);
    if (c.result == 0) {
      EXPECT_EQ(Beeps(), 1);
      EXPECT_TRUE(queued.empty());  // no close
      EXPECT_TRUE(Played().empty());
    } else {
      EXPECT_EQ(Beeps(), 0);
      // OK queues nothing but the close. The start command waits in result, so the main window
      // can't begin the trip while the dialog is still up.
      EXPECT_EQ(queued, std::vector<int32_t>{EVT_CLOSE});
      EXPECT_EQ(dialog->result, c.result);
      EXPECT_EQ(main_->trip_state->trip_start.hour, main_->trip_state->game_time.hour);  // the day was computed
    }
    main_->intro_screen = nullptr;
    windows_.reset();
  }
}

// Cancel without an intro leaves result at 0, since there is no start menu to go back to.
TEST_F(NewTripDialogTest, CancelLeadsBackToTheStartMenuOnlyFromTheIntroAndEditButtonsOpenTheirDialogs) {
  WriteAngler("DEFAULT_", "DEFAULT ANGLER", 0, 0);
  MakeMainWindow();
  UIW_WINDOW intro(0, 0, 640, 480, 0, 0, 0);
  for (bool over_intro : {true, false}) {
    SCOPED_TRACE(over_intro ? "over the intro" : "without it");
    main_->intro_screen = over_intro ? &intro : nullptr;
    NEW_TRIP_DIALOG* dialog = OpenDialog();
    Command(dialog, CMD_NEW_TRIP_CANCEL);
    EXPECT_EQ(dialog->result, over_intro ? CMD_OPEN_START_MENU : 0);
    windows_->CloseWindow(dialog);
  }
  main_->intro_screen = nullptr;
  // Closing the dialogs above may have posted their results. They are cleared here because the
  // checks below compare the whole queue.
  Drain();
  const struct {
    int32_t command, result;
  } edits[] = {{CMD_NEW_TRIP_EDIT_ANGLER, CMD_OPEN_EDIT_ANGLER},
               {CMD_NEW_TRIP_EDIT_DATE, CMD_OPEN_EDIT_DATE},
               {CMD_NEW_TRIP_EDIT_TIME, CMD_OPEN_EDIT_TIME},
               {CMD_NEW_TRIP_EDIT_WEATHER, CMD_OPEN_EDIT_WEATHER}};
  for (const auto& e : edits) {
    SCOPED_TRACE(e.command);
    NEW_TRIP_DIALOG* dialog = OpenDialog();
    EXPECT_EQ(Command(dialog, e.command), std::vector<int32_t>{EVT_CLOSE});
    // The edit dialog opens only once this one is gone: its result comes with the removal.
    windows_->CloseWindow(dialog);
    EXPECT_EQ(Drain(), std::vector<int32_t>{e.result});
  }
}

// The angler file holds level 0, but each case puts its own level into the trip before the dialog
// opens. The box's angler is taken over only at closing, so OK still sees the trip's level, and
// that is what picks the sound. A level outside the table, such as 7, gets the beginner's 500.
TEST_F(NewTripDialogTest, TheStartCommentFollowsTheLevelOfTheAnglerLoadedWhenOkIsPressed) {
  WriteAngler("DEFAULT_", "DEFAULT ANGLER", 0, 0);
  const struct {
    int32_t level, sound;
  } cases[] = {{LEVEL_BEGINNER, 500}, {LEVEL_AMATEUR, 501}, {LEVEL_PROFESSIONAL, 502}, {7, 500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    MakeMainWindow();
    main_->trip_state->angler.level = c.level;
    NEW_TRIP_DIALOG* dialog = OpenDialog();
    Command(dialog, CMD_NEW_TRIP_OK);
    EXPECT_EQ(Played(), std::vector<int32_t>{c.sound});
    windows_.reset();
    SoundShutdown();  // one comment at a time: the next case starts with none playing
    ASSERT_EQ(SoundInit(0xE015, 0x220, 7, 1), 0);
  }
}

TEST_F(NewTripDialogTest, ClosingTakesTheBoxesAnglerAndSiteButNotATextNoEntryHolds) {
  WriteAngler("DEFAULT_", "DEFAULT ANGLER", 0, 0);
  WriteAngler("JOE_SMIT", "Joe Smith", LUCK_NORMAL, LEVEL_PROFESSIONAL);
  MakeMainWindow();
  // A name that differs from the site in the box, so that the check after closing proves it was
  // replaced.
  std::strcpy(main_->trip_state->site_name, "Old Site");
  NEW_TRIP_DIALOG* dialog = OpenDialog();
  ASSERT_EQ(dialog->angler_box->Count(), 2);
  EXPECT_STREQ(dialog->angler_box->DataGet(), "DEFAULT ANGLER");
  EXPECT_STREQ(dialog->site_box->DataGet(), "BAY OF OSTREL");
  // The search ignores case: "joe smith" finds the entry "Joe Smith".
  dialog->angler_box->SetCurrentIndex(dialog->angler_box->FindItem("joe smith"));
  // No button was pressed: the boxes are read when the window is removed, whichever way it goes.
  windows_->CloseWindow(dialog);
  const TRIP_STATE& trip = *main_->trip_state;
  EXPECT_STREQ(trip.angler.name, "Joe Smith");
  EXPECT_STREQ(trip.angler.base, "JOE_SMIT");
  EXPECT_EQ(trip.angler.luck, LUCK_NORMAL);
  EXPECT_EQ(trip.angler.level, LEVEL_PROFESSIONAL);
  EXPECT_STREQ(trip.site_name, "BAY OF OSTREL");
  EXPECT_STREQ(trip.site_key, "BO_OSTRL");

  // A full copy, because trip is a reference and would show any change on both sides of the
  // comparison. Comparing the bytes covers each field of the profile at once.
  const ANGLER_PROFILE before = trip.angler;
  dialog = OpenDialog();
  // These texts match no entry in their lists. The closing step then leaves the trip's angler and
  // site as they were, so an unknown name can't produce a half-filled profile.
  dialog->angler_box->DataSet("Nobody Listed");
  dialog->site_box->DataSet("LAKE NOWHERE");
  windows_->CloseWindow(dialog);
  EXPECT_EQ(std::memcmp(&trip.angler, &before, sizeof before), 0);
  EXPECT_STREQ(trip.site_name, "BAY OF OSTREL");
}

TEST_F(NewTripDialogTest, RandomSettingsRefreshTheThreeLinesInPlace) {
  WriteAngler("DEFAULT_", "DEFAULT ANGLER", 0, 0);
  MakeMainWindow();
  NEW_TRIP_DIALOG* dialog = OpenDialog();
  EXPECT_STREQ(dialog->date_line->DataGet(), "May 7");
  EXPECT_STREQ(dialog->time_line->DataGet(), "5:52 a.m.");
  EXPECT_STREQ(dialog->weather_line->DataGet(), "Sunny - Hot - Calm");
  DosSetRandomSource([]() -> int { return 2; });  // July 3 (the first day drawn in season), rainy, cold, windy
  // An empty queue shows that Random Settings neither closes nor reopens the dialog. The lines are
  // rewritten in the open window.
  EXPECT_TRUE(Command(dialog, CMD_NEW_TRIP_RANDOM).empty());
  // The source is global to the program, so the fixed one is taken out before other tests draw
  // numbers.
  DosSetRandomSource(nullptr);
  const TRIP_STATE& trip = *main_->trip_state;
  EXPECT_EQ(dialog->date_line->DataGet(), TripDateText(trip));
  EXPECT_EQ(dialog->time_line->DataGet(), TripTimeText(trip));
  EXPECT_STREQ(dialog->weather_line->DataGet(), "Rainy - Cold - Windy");
  EXPECT_STREQ(dialog->date_line->DataGet(), "July 3");
  EXPECT_TRUE(windows_->Contains(dialog));
  // Values from a damaged trip are shown as the first of their table, never read past it.
  main_->trip_state->month = 13;
  main_->trip_state->sky = -4;
  // Only the bad part falls back. Month 13 reads as May, the first in the table, while the day
  // stays 3 from July 3. In the same way sky -4 reads as Sunny, and Cold and Windy are kept.
  EXPECT_EQ(TripDateText(trip), "May 3");
  EXPECT_EQ(TripWeatherText(trip), "Sunny - Cold - Windy");
}

// Adds nothing to the fixture. It gives the Trip menu's tests a suite name of their own, and they
// send commands to the main window instead of to a dialog.
class TripMenuTest : public TRIP_SCREENS_TEST {};

TEST_F(TripMenuTest, NewInAPlaceAsksFirstAndCancelLeavesTheTripByteForByte) {
  WriteAngler("DEFAULT_", "DEFAULT ANGLER", 0, 0);
  MakeMainWindow();
  EnterDock();
  TRIP_STATE& trip = *main_->trip_state;
  // The catch and the clock get values a fresh trip wouldn't have, so a reset before the question
  // is answered would show in the byte comparison.
  trip.catch_count = 3;
  trip.SetGameTime(9, 41, 17);
  std::vector<uint8_t> before(sizeof(TRIP_FILE_FIELDS));
  // The cast narrows the trip to its TRIP_FILE_FIELDS base, so address and size belong to the same
  // part. Members outside that base are not compared.
  std::memcpy(before.data(), static_cast<TRIP_FILE_FIELDS*>(&trip), before.size());
  // Answer 0 declines the question and 1, further down, accepts it.
  player_->answers = {0};
  Send(CMD_TRIP_NEW);
  EXPECT_EQ(player_->asked, std::vector<std::string>{"You will abort current trip. Are you sure?"});
  EXPECT_EQ(std::memcmp(before.data(), static_cast<TRIP_FILE_FIELDS*>(&trip), before.size()), 0);
  EXPECT_EQ(main_->mode, MODE_DOCK);
  Drain();

  player_->answers = {1};
  Send(CMD_TRIP_NEW);
  EXPECT_EQ(trip.catch_count, 0);  // reset for a new trip
  // After a yes the window's own id is posted as the command that opens the dialog. The queue was
  // drained after the first answer, so nothing left from it can be mistaken for this.
  EXPECT_EQ(Drain(), std::vector<int32_t>{WIN_NEW_TRIP});
}

TEST_F(TripMenuTest, ResumeDerbySaveAndDeleteChangeNothingWhileTheirDialogsAreNotBuilt) {
  WriteAngler("DEFAULT_", "DEFAULT ANGLER", 0, 0);
  MakeMainWindow();
  EnterDock();
  // Entering the dock may leave events behind. With the queue empty here, an empty Drain in the
  // loop means that the command itself posted nothing.
  Drain();
  // Not zero, so that a reset of the trip would be noticed. New asks before giving up a trip in a
  // place, but these commands must not even ask, as no dialog would follow.
  main_->trip_state->catch_count = 2;
  const size_t windows = windows_->Windows().size();
  for (int32_t command :
       std::vector<int32_t>{CMD_TRIP_RESUME, CMD_TRIP_ENTER_DERBY, CMD_TRIP_SAVE, CMD_TRIP_DELETE, 10099}) {
    SCOPED_TRACE(command);
    Send(command);
    EXPECT_TRUE(player_->asked.empty());
    EXPECT_TRUE(Drain().empty());
    EXPECT_EQ(windows_->Windows().size(), windows);
    EXPECT_EQ(main_->trip_state->catch_count, 2);
  }
  // This query tells the two kinds of dialog apart: Save Trip answers false and Edit Weather true.
  // When one of the dialogs is added, its answer changes and its command no longer belongs in the
  // list above.
  EXPECT_FALSE(IsTripSetupDialogBuilt(WIN_SAVE_TRIP));
  EXPECT_TRUE(IsTripSetupDialogBuilt(WIN_EDIT_WEATHER));
}

}  // namespace
