// The Edit Angler dialog against the files in ANGLERS and the main window's list: OK over a
// new name, an unchanged angler, a changed one, an 8-character clash answered either way,
// the 40 limit, invalid names and a folder that refuses the save; Delete of the typed name
// (never the angler loaded last) with its questions, refusals and the name shown next; and
// the whole kept angler given back by every close without a completed OK.
#include "screens/angler_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "kits/toolkit/controls/toolkit_button.h"
#include "platform/window_objects/custom_combo_box.h"
#include "trip_fixture.h"

namespace {

// Every test writes angler files to the test drive, builds the main window from them, opens the
// dialog and hands it commands directly, with the player's answers put in player_ beforehand. The
// outcome is then read back from the files' bytes, the main window's list, the name box and the
// angler on the trip. Table tests run all their cases in one fixture, so each case empties
// ANGLERS, builds a new main window and drops windows_ at its end.
class AnglerDialogTest : public TRIP_SCREENS_TEST {
 protected:
  // The two anglers every test starts with; the trip holds the default one.
  void MakeAnglers() {
    // Base names are the first eight characters in capitals with spaces as underscores: "DEFAULT
    // ANGLER" gives DEFAULT_, "Joe Smith" gives JOE_SMIT. The files must exist before the main
    // window is made, because its list has to show them.
    WriteAngler("DEFAULT_", "DEFAULT ANGLER", LUCK_VERY_LUCKY, LEVEL_BEGINNER);
    WriteAngler("JOE_SMIT", "Joe Smith", LUCK_LUCKY, LEVEL_PROFESSIONAL);
    MakeMainWindow();
  }
  ANGLER_DIALOG* OpenDialog() { return dynamic_cast<ANGLER_DIALOG*>(Open(WIN_EDIT_ANGLER)); }
  // The command goes straight to the dialog, not through the queue, so what is returned is what
  // the command left behind there. Tests look for EVT_CLOSE in it and then close the dialog
  // themselves.
  std::vector<int32_t> Command(ANGLER_DIALOG* dialog, int32_t command) {
    TOOLKIT_EVENT event(command);
    dialog->HandleEvent(event);
    return Drain();
  }
  // The list's descriptions in order.
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    for (int32_t i = 0; i < main_->anglers.count; ++i) names.emplace_back(main_->anglers.entries[i].description);
    return names;
  }
  // The name box holds its own copy of the names, apart from main_->anglers, so a delete has to be
  // checked in both.
  std::vector<std::string> BoxItems(const ANGLER_DIALOG* dialog) const {
    std::vector<std::string> names;
    for (int32_t i = 0; i < dialog->name_box->Count(); ++i) names.push_back(ListItemText(dialog->name_box->Item(i)));
    return names;
  }
  std::string FileBytes(const std::string& base) const { return drive_.Read("ANGLERS/" + base + ".ANG"); }
  // Luck and level stored in a file (-1 when it is not there).
  std::pair<int, int> Stored(const std::string& base) const {
    const std::string bytes = FileBytes(base);
    // The exact size is required before bytes 48 and 52 are read, so a cut-off file counts as
    // missing too.
    if (bytes.size() != ANGLER_FILE_SIZE) return {-1, -1};
    return {static_cast<unsigned char>(bytes[48]), static_cast<unsigned char>(bytes[52])};
  }
};

TEST_F(AnglerDialogTest, OkSavesWhatChangedAndRefusesWhatMayNotBeSavedWithTheFilesAndListWhole) {
  struct CASE {
    const char* name;
    std::string typed;
    // These index the dialog's button arrays and reappear as the stored bytes: luck 0 very lucky,
    // 1 lucky, 2 normal; level 0 beginner, 1 amateur, 2 professional.
    int32_t luck, level;
    // 1 answers OK and 0 answers Cancel; empty where no question may come.
    std::deque<int32_t> answers;
    std::string question;  // the question asked ("" none)
    std::string message;   // the message box left in front ("" none)
    bool closes;
    std::string file;  // the file that holds the result afterwards ("" none new)
    std::pair<int, int> stored;
    // Left empty where the two starting anglers must still be listed.
    std::vector<std::string> listed;
  } cases[] = {
      {"a new angler",
       "Test Angler",
       LUCK_LUCKY,
       LEVEL_AMATEUR,
       {},
       "",
       "",
       true,
       "TEST_ANG",
       {1, 1},
       {"DEFAULT ANGLER", "Joe Smith", "Test Angler"}},
      {"the same angler unchanged",
       "Joe Smith",
       LUCK_LUCKY,
       LEVEL_PROFESSIONAL,
       {},
       "",
       "",
       true,
       "JOE_SMIT",
       {1, 2},
       {"DEFAULT ANGLER", "Joe Smith"}},
      {"a change overwritten",
       "Joe Smith",
       LUCK_VERY_LUCKY,
       LEVEL_PROFESSIONAL,
       {1},
       "File <JOE_SMIT.ANG> exist!",
       "",
       true,
       "JOE_SMIT",
       {0, 2},
       {"DEFAULT ANGLER", "Joe Smith"}},
      {"a clash kept",
       "Joe Smithers",
       LUCK_NORMAL,
       LEVEL_BEGINNER,
       {0},
       "File <JOE_SMIT.ANG> exist!",
       "",
       false,
       "JOE_SMIT",
       {1, 2},
       {"DEFAULT ANGLER", "Joe Smith"}},
      {"a clash overwritten",
       "Joe Smithers",
       LUCK_NORMAL,
       LEVEL_BEGINNER,
       {1},
       "File <JOE_SMIT.ANG> exist!",
       "",
       true,
       "JOE_SMIT",
       {2, 0},
       {"DEFAULT ANGLER", "Joe Smithers"}},
      {"a dash", "Joe-Smith", 0, 0, {}, "", "Edit Angler: Angler name is invalid!", false, "", {}, {}},
      {"dots", "J.S.", 0, 0, {}, "", "Edit Angler: Angler name is invalid!", false, "", {}, {}},
      {"32 letters", std::string(32, 'A'), 0, 0, {}, "", "Edit Angler: Angler name is invalid!", false, "", {}, {}},
      {"nothing typed", "", 0, 0, {}, "", "Edit Angler: Angler name is invalid!", false, "", {}, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // A file saved by the case before would otherwise join this case's list and upset the file
    // count below.
    std::filesystem::remove_all(drive_.Root() / "ANGLERS");
    MakeAnglers();
    // Copied before the dialog opens, because choosing a name loads that angler into
    // trip_state->angler itself.
    const ANGLER_PROFILE before = main_->trip_state->angler;
    ANGLER_DIALOG* dialog = OpenDialog();
    dialog->name_box->DataSet(c.typed.c_str());
    // Typing a name loads nothing, so luck and level are set by hand even for an angler who has a
    // file.
    dialog->luck_buttons[c.luck]->SetSelected(true);
    dialog->level_buttons[c.level]->SetSelected(true);
    player_->answers = c.answers;
    // player_ outlives the case, and questions from the one before would still be in its record.
    player_->asked.clear();
    const std::vector<int32_t> queued = Command(dialog, CMD_ANGLER_OK);
    EXPECT_EQ(player_->asked, c.question.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.question});
    EXPECT_EQ(!queued.empty() && queued.back() == EVT_CLOSE, c.closes);
    if (!c.message.empty()) {
      EXPECT_EQ(FrontMessage(), c.message);
    }
    // Checked for dialogs that stay open as well: after "a clash kept", JOE_SMIT must still hold
    // Joe Smith's {1, 2} and not the {2, 0} just picked.
    if (!c.file.empty()) {
      EXPECT_EQ(Stored(c.file), c.stored);
    }
    const std::vector<std::string> listed =
        c.listed.empty() ? std::vector<std::string>{"DEFAULT ANGLER", "Joe Smith"} : c.listed;
    EXPECT_EQ(Listed(), listed);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(drive_.Root() / "ANGLERS"),
                            std::filesystem::directory_iterator()),
              static_cast<long>(listed.size()));  // no file beside the listed ones
    // The angler on the trip is settled when the dialog is removed, so the checks on it have to
    // follow this call.
    windows_->CloseWindow(dialog);
    if (c.closes) {
      EXPECT_EQ(std::string(main_->trip_state->angler.name), c.typed);
      EXPECT_EQ(main_->trip_state->angler.luck, c.luck);
    } else {
      EXPECT_EQ(std::memcmp(&main_->trip_state->angler, &before, sizeof before), 0);  // the whole angler back
    }
    // Takes down the main window and a refusal's message box, so the next case starts with
    // neither.
    windows_.reset();
  }
}

TEST_F(AnglerDialogTest, FortyListedRefuseANewNameAndARefusedSaveChangesNeitherFilesNorList) {
  MakeAnglers();
  RECORD_LIST& list = main_->anglers;
  // Fills entries 2 to 39 in memory only, as X0000002 "Xavier 02" and so on. No files are written
  // for them, so it is the list's count that brings the refusal.
  for (int32_t i = list.count; i < RECORD_LIST_SAVE_CAPACITY; ++i) {
    std::snprintf(list.entries[i].base, sizeof list.entries[i].base, "X%07d", static_cast<int>(i));
    std::snprintf(list.entries[i].description, sizeof list.entries[i].description, "Xavier %02d", static_cast<int>(i));
  }
  list.count = RECORD_LIST_SAVE_CAPACITY;
  ANGLER_DIALOG* dialog = OpenDialog();
  dialog->name_box->DataSet("Test Angler");
  // Nothing queued means no EVT_CLOSE: the dialog stays open with its typed name and is used again
  // for the second refusal.
  EXPECT_TRUE(Command(dialog, CMD_ANGLER_OK).empty());
  EXPECT_EQ(FrontMessage(), "Edit Angler: You have already saved 40 items of this");
  EXPECT_FALSE(AnglerFileExists("TEST_ANG"));
  // Removes the message box, so that the next FrontMessage cannot read the old text.
  windows_->CloseWindow(windows_->First());
  // Back to the two real anglers; with 40 listed the limit would refuse the name before a save was
  // tried.
  list.count = 2;
  // ANGLERS is no folder at all now: the save cannot start.
  std::filesystem::remove_all(drive_.Root() / "ANGLERS");
  // A plain file now has the folder's name, so no file can be created beneath it.
  drive_.Write("ANGLERS", std::string("not a folder"));
  EXPECT_TRUE(Command(dialog, CMD_ANGLER_OK).empty());
  EXPECT_EQ(FrontMessage(), "File Creation Error: Error creating <TEST_ANG.ANG> !");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"DEFAULT ANGLER", "Joe Smith"}));
}

TEST_F(AnglerDialogTest, DeleteRemovesTheTypedAnglersFileNotTheOneLoadedLastAndTheBoxItemWhateverTheCase) {
  MakeAnglers();
  ANGLER_DIALOG* dialog = OpenDialog();
  // The case depends on this: with DEFAULT_ loaded, a Delete that went by the loaded angler would
  // remove the wrong file.
  ASSERT_STREQ(main_->trip_state->angler.base, "DEFAULT_");
  dialog->name_box->DataSet("joe SMITH");  // typed, not chosen: nothing was loaded
  player_->answers = {1};
  // The one event queued is a choice, not EVT_CLOSE: the dialog stays open and has the name now
  // shown still to load.
  EXPECT_EQ(Command(dialog, CMD_ANGLER_DELETE), std::vector<int32_t>{CMD_ANGLER_CHOICE});
  EXPECT_EQ(player_->asked, std::vector<std::string>{"File <JOE_SMIT.ANG> will be lost!"});
  EXPECT_FALSE(AnglerFileExists("JOE_SMIT"));
  EXPECT_TRUE(AnglerFileExists("DEFAULT_"));
  EXPECT_EQ(Listed(), std::vector<std::string>{"DEFAULT ANGLER"});
  EXPECT_EQ(BoxItems(dialog), std::vector<std::string>{"DEFAULT ANGLER"});
  EXPECT_STREQ(dialog->name_box->DataGet(), "DEFAULT ANGLER");  // the kept angler, still listed
  // Expected although the deleted angler is not the kept one.
  EXPECT_TRUE(dialog->kept_stale);
}

TEST_F(AnglerDialogTest, DeleteAsksRefusesAndFallsBackToTheNextNameInTurn) {
  struct CASE {
    const char* name;
    std::string typed;
    std::deque<int32_t> answers;
    // The file is removed behind the list's back, so the entry is still there but its deletion
    // fails.
    bool file_missing;
    // A valid name that is not listed gets a beep and no question. "Joe Smithers" shares JOE_SMIT
    // with Joe Smith, but Delete compares whole names where OK goes by the file name.
    int beeps;
    std::string message;
    std::vector<std::string> listed;
    std::string shown;
  } cases[] = {
      {"an 8-character match is not a name",
       "Joe Smithers",
       {},
       false,
       1,
       "",
       {"DEFAULT ANGLER", "Joe Smith"},
       "Joe Smithers"},
      {"answered Cancel", "Joe Smith", {0}, false, 0, "", {"DEFAULT ANGLER", "Joe Smith"}, "Joe Smith"},
      {"a file that will not go",
       "Joe Smith",
       {1},
       true,
       0,
       "File Deletion Error: Error deleting <JOE_SMIT.ANG> !",
       {"DEFAULT ANGLER", "Joe Smith"},
       "Joe Smith"},
      {"the kept angler itself", "DEFAULT ANGLER", {1}, false, 0, "", {"Joe Smith"}, "Joe Smith"},
      {"an invalid name",
       "Joe.Smith",
       {},
       false,
       0,
       "Edit Angler: Angler name is invalid!",
       {"DEFAULT ANGLER", "Joe Smith"},
       "Joe.Smith"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(drive_.Root() / "ANGLERS");
    MakeAnglers();
    // Must come after MakeAnglers, or Joe Smith would not be listed at all.
    if (c.file_missing) std::filesystem::remove(drive_.Root() / "ANGLERS" / "JOE_SMIT.ANG");
    ANGLER_DIALOG* dialog = OpenDialog();
    dialog->name_box->DataSet(c.typed.c_str());
    player_->answers = c.answers;
    // Set after the dialog is open, so only beeps from the Delete are counted.
    MarkBeeps();
    Command(dialog, CMD_ANGLER_DELETE);
    EXPECT_EQ(Beeps(), c.beeps);
    if (!c.message.empty()) {
      EXPECT_EQ(FrontMessage(), c.message);
    }
    EXPECT_EQ(Listed(), c.listed);
    EXPECT_EQ(BoxItems(dialog).size(), c.listed.size());
    EXPECT_EQ(std::string(dialog->name_box->DataGet()), c.shown);
    windows_.reset();
  }
  // With the default angler gone too the first listed one is shown, and then nobody.
  std::filesystem::remove_all(drive_.Root() / "ANGLERS");
  WriteAngler("ANN_LEE", "Ann Lee", 0, 0);
  WriteAngler("JOE_SMIT", "Joe Smith", 0, 0);
  MakeMainWindow();
  ANGLER_DIALOG* dialog = OpenDialog();
  // Deleting Joe Smith leaves Ann Lee; deleting her leaves an empty box and an empty list.
  for (const char* gone : {"Joe Smith", "Ann Lee"}) {
    dialog->name_box->DataSet(gone);
    player_->answers = {1};
    Command(dialog, CMD_ANGLER_DELETE);
  }
  EXPECT_STREQ(dialog->name_box->DataGet(), "");
  EXPECT_EQ(main_->anglers.count, 0);
  windows_->CloseWindow(dialog);
  EXPECT_STREQ(main_->trip_state->angler.name, "");  // nobody listed: nobody on the trip
}

TEST_F(AnglerDialogTest, EveryCloseWithoutACompletedOkGivesTheWholeKeptAnglerBack) {
  MakeAnglers();
  // A copy of the whole structure, so the comparison at the end also covers what the dialog does
  // not show.
  const ANGLER_PROFILE kept = main_->trip_state->angler;
  ANGLER_DIALOG* dialog = OpenDialog();
  dialog->name_box->SetCurrentIndex(dialog->name_box->FindItem("Joe Smith"));
  // Setting the index only moves the box's selection; this command is what loads the angler into
  // the trip and sets the buttons.
  Command(dialog, CMD_ANGLER_CHOICE);
  EXPECT_STREQ(main_->trip_state->angler.name, "Joe Smith");  // chosen: loaded with its luck and level
  EXPECT_EQ(dialog->ChosenLuck(), LUCK_LUCKY);
  EXPECT_EQ(dialog->ChosenLevel(), LEVEL_PROFESSIONAL);
  Command(dialog, CMD_ANGLER_CANCEL);
  windows_->CloseWindow(dialog);
  EXPECT_EQ(std::memcmp(&main_->trip_state->angler, &kept, sizeof kept), 0);
  // Command has already drained what Cancel queued, so this event comes from the dialog's removal.
  EXPECT_EQ(Drain(), std::vector<int32_t>{CMD_OPEN_NEW_TRIP});
}

}  // namespace
