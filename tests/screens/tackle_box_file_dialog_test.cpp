// The Tackle Box File dialog: Save writing nothing over a file with the same contents, the
// overwrite question and what its Cancel keeps, the 40-box limit, names that make no file,
// a failed save keeping the old file, Delete keeping the dialog, and Open refusing files that
// do not read while the box and its name stay as they were.
#include <gtest/gtest.h>

#include <filesystem>

#include "kits/dos/dos_file.h"
#include "tackle_fixture.h"

namespace {

namespace fs = std::filesystem;

// Drives the file dialog of the Tackle Box through its commands and checks the box in play, the
// files under EQUIPMT and the windows afterwards. The tests share one path: boxes are written to
// disk through the trip itself, a second MakeShop lists them, and OpenFile puts the dialog over
// the Tackle Box. A name is then typed into the field and a command sent; questions get scripted
// answers, 0 for no and 1 for yes. The order matters, since a box saved after the last MakeShop
// would not be in the list the dialog works on.
class TackleBoxFileDialogTest : public TACKLE_SCREENS_TEST {
 protected:
  // Writes EQUIPMT\<base>.TAC holding `lures` (one unit each) under `name`, as the game saves.
  void WriteBox(const std::string& base, const std::string& name, const std::vector<int32_t>& lures) {
    // The save works on the trip's own box, so that box is borrowed here and put back at the end
    // with its changed mark. MakeShop or MakeMainWindow must have run first, because Trip()
    // reaches through the main window.
    const TACKLE_BOX kept = Trip().tackle_box;
    const int32_t changed = Trip().tackle_changed;
    Trip().NewTackleBox();
    for (int32_t lure : lures) Trip().AddLureToBox(lure);
    // The base decides which file is written, the name is what the list later shows; both are set
    // after the lures so that they describe the finished box.
    SetFieldName(Trip().tackle_box.base, sizeof Trip().tackle_box.base, base);
    SetFieldName(Trip().tackle_box.name, sizeof Trip().tackle_box.name, name);
    ASSERT_EQ(Trip().SaveTackleBox(), 1);
    Trip().tackle_box = kept;
    Trip().tackle_changed = changed;
  }
  // The shop with the saved boxes listed, the Tackle Box open and its file dialog over it.
  TACKLE_BOX_FILE_DIALOG* OpenFile() {
    Open(WIN_TACKLE_BOX);
    Run();
    // Kept in a member because the file dialog covers it: the tests compare Front() with it to see
    // that the file dialog closed, and some close it themselves.
    box_ = dynamic_cast<TACKLE_BOX_DIALOG*>(Front());
    EXPECT_NE(box_, nullptr);
    Command(box_, CMD_TACKLE_BOX_FILE);
    return dynamic_cast<TACKLE_BOX_FILE_DIALOG*>(Front());
  }
  std::string Bytes(const std::string& base) const { return drive_.Read("EQUIPMT/" + base + ".TAC"); }
  fs::path PathOf(const std::string& base) const { return drive_.Root() / "EQUIPMT" / (base + ".TAC"); }
  std::vector<std::string> Listed() const {
    // Reads the main window's list and not the dialog's rows, so it shows whether the shared
    // record list was updated too.
    std::vector<std::string> names;
    for (int32_t i = 0; i < main_->tackle_boxes.count; ++i)
      names.emplace_back(main_->tackle_boxes.entries[i].description);
    return names;
  }
  TACKLE_BOX_DIALOG* box_ = nullptr;
};

TEST_F(TackleBoxFileDialogTest, SavingOverTheSameContentsWritesNothingAndAsksNothing) {
  MakeMainWindow();
  MakeShop();
  WriteBox("LAKE_BOX", "Lake Box", {BABY_RED, SHINERS});
  // A day-old time makes any rewrite visible. Comparing bytes alone would not, since a rewrite
  // with the same contents leaves them equal.
  const auto old_time = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(PathOf("LAKE_BOX"), old_time);
  const std::string before = Bytes("LAKE_BOX");
  MakeShop();  // lists the saved box
  ASSERT_EQ(Listed(), std::vector<std::string>{"Lake Box"});
  // The new box holds what the file holds, the Nightcrawlers picked in it.
  Trip().AddLureToBox(SHINERS);
  // Added in the opposite order to the file's, Shiners before Baby Red, and the save must still
  // find the contents the same.
  Trip().AddLureToBox(BABY_RED);
  Trip().selected_tackle_item = SHINERS;
  TACKLE_BOX_FILE_DIALOG* file = OpenFile();
  ASSERT_NE(file, nullptr);
  file->name_field->DataSet("Lake Box");
  player_->asked.clear();
  Command(file, CMD_TACKLE_BOX_FILE_SAVE);
  EXPECT_EQ(Front(), box_);
  EXPECT_TRUE(player_->asked.empty());
  EXPECT_EQ(fs::last_write_time(PathOf("LAKE_BOX")), old_time);
  EXPECT_EQ(Bytes("LAKE_BOX"), before);
  // Though nothing is written, the save counts as done: the box takes the file's base and loses
  // its mark.
  EXPECT_STREQ(Trip().tackle_box.base, "LAKE_BOX");
  EXPECT_EQ(Trip().tackle_changed, 0);
  EXPECT_EQ(box_->name_field->DataGet(), std::string("Lake Box"));
}

TEST_F(TackleBoxFileDialogTest, TheOverwriteQuestionsCancelKeepsTheMarkTheChosenItemAndTheFile) {
  MakeShop();
  WriteBox("LAKE_BOX", "Lake Box", {BABY_RED});
  MakeShop();
  Trip().AddLureToBox(COPPER_SPOON);
  Trip().selected_tackle_item = COPPER_SPOON;
  const std::string before = Bytes("LAKE_BOX");
  TACKLE_BOX_FILE_DIALOG* file = OpenFile();
  file->name_field->DataSet("Lake Box");
  // The question is answered no, so the dialog must stay in front; the second save below reuses it
  // without opening it again.
  player_->answers = {0};
  Command(file, CMD_TACKLE_BOX_FILE_SAVE);
  EXPECT_EQ(player_->asked, std::vector<std::string>{"File <LAKE_BOX.TAC> exist!"});
  EXPECT_EQ(Front(), file);
  EXPECT_EQ(Bytes("LAKE_BOX"), before);
  EXPECT_EQ(Trip().tackle_changed, 1);
  EXPECT_EQ(Trip().selected_tackle_item, COPPER_SPOON);
  EXPECT_EQ(Units(COPPER_SPOON), 1);
  // The file's Baby Red must not leak into the box: a refused overwrite reads nothing into it.
  EXPECT_EQ(Units(BABY_RED), 0);
  // Answered yes, the file takes the box and the dialog closes.
  player_->answers = {1};
  Command(file, CMD_TACKLE_BOX_FILE_SAVE);
  EXPECT_EQ(Front(), box_);
  EXPECT_NE(Bytes("LAKE_BOX"), before);
  EXPECT_EQ(Trip().tackle_changed, 0);
  EXPECT_EQ(box_->name_field->DataGet(), std::string("Lake Box"));
}

TEST_F(TackleBoxFileDialogTest, NamesThatMakeNoFileAndTheFortyFirstBoxAreRefusedWithoutAFile) {
  MakeShop();
  // The names cover an empty field, both kinds of path separator and a length of 36 characters,
  // which exceeds the 32-byte name in the file's header.
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {
      {"", "Tackle Box File: Tackle box name is invalid!"},
      {"..\\ANGLERS\\X", "Tackle Box File: Tackle box name is invalid!"},
      {"a/b", "Tackle Box File: Tackle box name is invalid!"},
      {"A name far too long for a tackle box", "Tackle Box File: Tackle box name is invalid!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Delete must refuse a bad name with the same message as Save, before it looks for an entry or
    // asks anything.
    for (const int32_t command : {CMD_TACKLE_BOX_FILE_SAVE, CMD_TACKLE_BOX_FILE_DELETE}) {
      TACKLE_BOX_FILE_DIALOG* file = OpenFile();
      file->name_field->DataSet(c.typed);
      Command(file, command);
      EXPECT_EQ(FrontMessage(), c.message);
      CloseMessage();
      EXPECT_EQ(Front(), file);
      // Both windows go, the front one first, because OpenFile opens the Tackle Box anew on each
      // of the eight rounds.
      windows_->CloseWindow(file);
      windows_->CloseWindow(box_);
      Run();
    }
  }
  // Forty saved boxes: a forty-first name is refused, an old one may still be saved over.
  RECORD_LIST& list = main_->tackle_boxes;
  // The entries exist only in the list, with no files behind them, so BOX07.TAC can appear later
  // only if the save wrote it.
  for (int32_t i = 0; i < RECORD_LIST_SAVE_CAPACITY; ++i) {
    std::snprintf(list.entries[i].base, sizeof list.entries[i].base, "BOX%02d", static_cast<int>(i));
    std::snprintf(list.entries[i].description, sizeof list.entries[i].description, "Box %02d", static_cast<int>(i));
  }
  list.count = RECORD_LIST_SAVE_CAPACITY;
  TACKLE_BOX_FILE_DIALOG* file = OpenFile();
  file->name_field->DataSet("Lake Box");
  Command(file, CMD_TACKLE_BOX_FILE_SAVE);
  EXPECT_EQ(FrontMessage(), GameMessage("Tackle Box File", MSG_SAVE_LIMIT));
  CloseMessage();
  EXPECT_FALSE(fs::exists(PathOf("LAKE_BOX")));
  // This name matches entry 7, whose base is BOX07. Saving over it needs no new entry, so the
  // count stays at the limit.
  file->name_field->DataSet("Box 07");
  player_->answers = {1};
  Command(file, CMD_TACKLE_BOX_FILE_SAVE);
  EXPECT_TRUE(fs::exists(PathOf("BOX07")));
  EXPECT_EQ(list.count, RECORD_LIST_SAVE_CAPACITY);
  // Nothing was ever written outside EQUIPMT.
  for (const auto& entry : fs::recursive_directory_iterator(drive_.Root())) {
    if (entry.path().extension() == ".TAC") {
      EXPECT_EQ(entry.path().parent_path().filename(), "EQUIPMT");
    }
  }
}

// Called for the steps of a safe write: 0 lets a step go on, any other value fails it. Only the
// rename fails, so the save gets as far as that step.
int FailTheRename(DOS_SAFE_STEP step, const char*) { return step == DOS_SAFE_RENAME ? 5 : 0; }

TEST_F(TackleBoxFileDialogTest, AFailedSaveKeepsTheOldFileWholeTheBoxsNameAndSaysSo) {
  MakeShop();
  WriteBox("LAKE_BOX", "Lake Box", {BABY_RED});
  MakeShop();
  Trip().AddLureToBox(SHINERS);
  const std::string before = Bytes("LAKE_BOX");
  TACKLE_BOX_FILE_DIALOG* file = OpenFile();
  file->name_field->DataSet("Lake Box");
  player_->answers = {1};
  // Installed only now, since WriteBox above needs a working save, and taken out right after the
  // command because the hook would otherwise fail later saves as well.
  const DOS_SAFE_FAULT previous = DosSetSafeFault(FailTheRename);
  Command(file, CMD_TACKLE_BOX_FILE_SAVE);
  DosSetSafeFault(previous);
  EXPECT_EQ(FrontMessage(), "File Creation Error: Error creating <LAKE_BOX.TAC> !");
  CloseMessage();
  EXPECT_EQ(Front(), file);
  EXPECT_EQ(Bytes("LAKE_BOX"), before);
  // The box must not keep the name it was being saved under: it still has the new box's "+" and
  // its mark, so it counts as unsaved.
  EXPECT_STREQ(Trip().tackle_box.base, "+");
  EXPECT_STREQ(Trip().tackle_box.name, "- New Tackle Box -");
  EXPECT_EQ(Trip().tackle_changed, 1);
}

TEST_F(TackleBoxFileDialogTest, DeleteAsksRemovesTheFileAndItsEntryAndTheDialogStays) {
  MakeShop();
  WriteBox("LAKE_BOX", "Lake Box", {BABY_RED});
  WriteBox("RIVER", "River", {SHINERS});
  MakeShop();
  Trip().AddLureToBox(COPPER_SPOON);
  const TACKLE_BOX before = Trip().tackle_box;
  TACKLE_BOX_FILE_DIALOG* file = OpenFile();
  // No comes before yes, because the yes removes the file that the first round must still find.
  for (const int32_t answer : {0, 1}) {
    SCOPED_TRACE(answer);
    file->name_field->DataSet("Lake Box");
    player_->answers = {answer};
    player_->asked.clear();
    Command(file, CMD_TACKLE_BOX_FILE_DELETE);
    EXPECT_EQ(player_->asked, std::vector<std::string>{"File <LAKE_BOX.TAC> will be lost!"});
    EXPECT_EQ(Front(), file);
    EXPECT_EQ(fs::exists(PathOf("LAKE_BOX")), answer == 0);
    EXPECT_EQ(Listed(),
              answer == 0 ? (std::vector<std::string>{"Lake Box", "River"}) : std::vector<std::string>{"River"});
    EXPECT_EQ(file->list->Count(), answer == 0 ? 2 : 1);
    // Deleting a file leaves the box in play alone, byte for byte, whichever answer is given.
    EXPECT_EQ(std::memcmp(&Trip().tackle_box, &before, sizeof before), 0);
  }
  EXPECT_EQ(file->name_field->DataGet(), std::string(""));
  EXPECT_TRUE(fs::exists(PathOf("RIVER")));
  // A name no entry has beeps.
  MarkBeeps();
  file->name_field->DataSet("Lake");
  Command(file, CMD_TACKLE_BOX_FILE_DELETE);
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(TackleBoxFileDialogTest, OpenRefusesFilesThatDoNotReadAndTheBoxStaysAsItWas) {
  MakeShop();
  WriteBox("GOOD", "Good Box", {BABY_RED, NIGHTCRAWLERS});
  const std::string good = Bytes("GOOD");
  // Broken copies: cut short in the body or in the header, another version, counts that
  // disagree with the items.
  std::string old_version = good, wrong_count = good, too_many = good;
  // Each copy has a single byte changed, so the rest of the file stays valid and the refusal can
  // be put down to that byte.
  old_version[8] = 3;
  wrong_count[48] = 7;  // 7 lure units for 1 crankbait
  too_many[56] = 41;
  const struct {
    const char *base, *name;
    std::string bytes;
    bool listed;
  } bad[] = {{"SHORT", "Short Box", good.substr(0, 54), true},
             {"OLD", "Old Box", old_version, true},
             {"COUNTS", "Counts Box", wrong_count, true},
             {"MANY", "Many Box", too_many, true},
             {"STUB", "Stub Box", good.substr(0, 20), false}};
  for (const auto& b : bad) {
    std::string bytes = b.bytes;
    if (bytes.size() >= 48) {
      // Each copy needs a name of its own, because the dialog is told by name which box to open.
      // Clearing all 32 bytes first keeps the tail of "Good Box" from showing behind a shorter
      // name.
      std::memset(&bytes[16], 0, 32);
      std::memcpy(&bytes[16], b.name, std::strlen(b.name));
    }
    drive_.Write(std::string("EQUIPMT/") + b.base + ".TAC", bytes);
  }
  MakeShop();
  Trip().AddLureToBox(COPPER_SPOON);
  const TACKLE_BOX before = Trip().tackle_box;
  for (const auto& b : bad) {
    SCOPED_TRACE(b.base);
    const bool listed = FindRecordListEntry(b.base, main_->tackle_boxes.count, main_->tackle_boxes.entries, 2) >= 0;
    EXPECT_EQ(listed, b.listed);
    if (!listed) continue;  // a file whose header does not read is not offered at all
    TACKLE_BOX_FILE_DIALOG* file = OpenFile();
    file->name_field->DataSet(b.name);
    Command(file, CMD_TACKLE_BOX_FILE_OPEN);
    EXPECT_EQ(FrontMessage(), std::string("Tackle Box File: Error reading ") + b.base + ".TAC !");
    CloseMessage();
    EXPECT_EQ(Front(), file);
    // A file may fail only after part of it was read, so the whole box is compared, not just its
    // name.
    EXPECT_EQ(std::memcmp(&Trip().tackle_box, &before, sizeof before), 0);
    windows_->CloseWindow(file);
    windows_->CloseWindow(box_);
    Run();
  }
  // The good file opens, and the Tackle Box shows its contents.
  TACKLE_BOX_FILE_DIALOG* file = OpenFile();
  file->name_field->DataSet("Good Box");
  Command(file, CMD_TACKLE_BOX_FILE_OPEN);
  EXPECT_EQ(Front(), box_);
  EXPECT_EQ(Units(BABY_RED), 1);
  EXPECT_EQ(Units(NIGHTCRAWLERS), 1);
  // Opening replaces the box and does not add to it: the spoon is gone and just the file's two
  // lines remain.
  EXPECT_EQ(Units(COPPER_SPOON), 0);
  EXPECT_EQ(box_->content_list->Count(), 2);
  EXPECT_EQ(box_->name_field->DataGet(), std::string("Good Box"));
}

}  // namespace
