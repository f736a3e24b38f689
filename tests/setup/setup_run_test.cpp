// The real setup program run headless from scripts on copies of the generated run
// directory: the choices written into the configuration that TARNW then starts with, the
// dialogs' roads, the start-up failures with their messages and codes, and the files left
// as they were by Cancel and by a write that fails.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "datagen/run_directory.h"
#include "support/golden.h"
#include "support/log_road.h"
#include "support/run_copy.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// One generated run directory with both programs for the whole test process, removed
// again when the process ends.
class GENERATED_RUN_DIRECTORY {
 public:
  GENERATED_RUN_DIRECTORY() : root_(TempName("tarnw-setup-generated-")) {
    fs::create_directories(root_);
    // EXPECT rather than ASSERT, since a constructor cannot take the return statement inside
    // gtest's fatal assertions.
    EXPECT_EQ(WriteRunDirectory(root_.string()), 0);
    for (const char* program : {"setup", "TARNW"}) fs::copy_file(fs::path(TARNW_GAME_DIR) / program, root_ / program);
  }
  ~GENERATED_RUN_DIRECTORY() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

const fs::path& Generated() {
  // Built on the first call and kept until the process ends, so the returned path stays valid from
  // test to test. The tests work on copies of this directory and do not run the programs in it.
  static const GENERATED_RUN_DIRECTORY generated;
  return generated.Root();
}

// Everything a run leaves: the names of the run directory's files with their bytes.
std::vector<std::pair<std::string, std::string>> Snapshot(const fs::path& root) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = fs::relative(entry.path(), root).string();
    // Directories and files of 1 MiB or more are listed with empty contents, so for large files
    // the name alone is compared. The regular-file check comes first because a directory has no
    // usable size.
    files.emplace_back(name, entry.is_regular_file() && entry.file_size() < (1u << 20) ? ReadFile(entry.path()) : "");
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Each test gets its own copy of the run directory in game_, while the script, log, screenshots
// and captured output go beside it in base_. A snapshot of game_ is therefore not disturbed by the
// test's own bookkeeping files.
class SetupRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = TempName("tarnw-setup-");
    game_ = base_ / "game";
    fs::create_directories(game_);
    ASSERT_TRUE(CopyRunDirectory(Generated(), game_));
    old_config_ = ReadFile(game_ / "tarnw.CFG");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }

  // Runs a program of the run directory headless on a script; the exit code.
  int Run(const char* program, const std::string& script, const std::string& env = "") {
    WriteFile(base_ / "script.txt", script);
    // The old log goes first, so that Logged after a second Run cannot match a line of the first.
    fs::remove(base_ / "run.log");
    // Paths are put in single quotes for the shell, but env goes in as it is, so a caller quotes
    // its own values. timeout ends a hung program after 120 seconds and kills it 5 seconds later
    // if it is still there, which yields a code other than the 0 or 1 that the tests expect.
    const std::string command =
        "cd '" + game_.string() + "' && timeout -k 5 120 env TARNW_HOST=headless TARNW_SCRIPT='" +
        (base_ / "script.txt").string() + "' TARNW_SHOTS='" + (base_ / "shots").string() + "' TARNW_LOG='" +
        (base_ / "run.log").string() + "' " + env + " ./" + program + " > '" + (base_ / "out.txt").string() + "' 2> '" +
        (base_ / "err.txt").string() + "' < /dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Out() const { return ReadFile(base_ / "out.txt"); }
  std::vector<std::string> Log() const { return Lines(ReadFile(base_ / "run.log")); }
  // Whole lines are compared, so "window open 10205" alone would not match a line that goes on
  // with the window's title.
  bool Logged(const std::string& line) const {
    for (const std::string& l : Log())
      if (l == line) return true;
    return false;
  }
  // The lines of the configuration that differ from the old one, as "new" texts.
  std::vector<std::string> ChangedLines() const {
    // Lines are compared by position, so the result means something only while the program neither
    // adds nor removes lines, which the size check reports. CR is already stripped, so a changed
    // line end is not listed.
    const std::vector<std::string> before = Lines(old_config_), after = Lines(ReadFile(game_ / "tarnw.CFG"));
    std::vector<std::string> changed;
    EXPECT_EQ(before.size(), after.size());
    for (size_t i = 0; i < std::min(before.size(), after.size()); ++i)
      if (before[i] != after[i]) changed.push_back(after[i]);
    return changed;
  }

  fs::path base_, game_;
  std::string old_config_;
};

// Script pieces: the Devices Selection window's buttons and the dialogs' OK.
const char kOpenDevices[] = "until window open 10201\nwait 200\n";
// The click positions are tied to the window's layout on the screen, so moving a button breaks the
// script. Waiting for the dialog to open keeps the next input from going to the window before it.
const char kChangeDisplay[] = "click left 381 198\nuntil window open 10202\nwait 200\n";
const char kChangeInput[] = "click left 381 255\nuntil window open 10203\nwait 200\n";
const char kChangeSound[] = "click left 381 311\nuntil window open 10204\nwait 200\n";
const char kChangeOk[] = "click left 459 95\n";
const char kConfigureOk[] = "click left 459 186\n";
const char kAccept[] = "until window open 10201\nwait 200\nkey Alt+A\nwait 500\n";

// Replaces the number in the configure dialog's field at `y` by `text`.
std::string TypeInto(int y, const std::string& text) {
  // End and three Backspaces empty a field of up to three characters, such as 24A, before the new
  // text goes in.
  return "click left 250 " + std::to_string(y) + "\nwait 100\nkey End\nkey Backspace\nkey Backspace\nkey Backspace\n" +
         "wait 100\ntype " + text + "\nwait 300\n";
}

TEST_F(SetupRunTest, TheChosenDevicesAreWhatTarnwStartsWith) {
  std::string downs;
  for (int i = 0; i < 7; ++i) downs += "key Down\nwait 60\n";
  const std::string keyed = std::string(kOpenDevices) + "shot devices.png\n" + kChangeDisplay + "key End\nwait 200\n" +
                            "shot change_display.png\n" + kChangeOk + kOpenDevices + kChangeInput + kChangeOk +
                            kOpenDevices + kChangeSound + "key Home\nwait 100\n" + downs + kChangeOk +
                            "until window open 10205\n" + "wait 200\n" + TypeInto(228, "24A") + TypeInto(274, "11") +
                            TypeInto(320, "5") + "shot configure.png\n" + kConfigureOk + kAccept;
  ASSERT_EQ(Run("setup", keyed), 0) << ReadFile(base_ / "err.txt");
  EXPECT_EQ(Out(), "");
  // The address is typed in hexadecimal and written in decimal: 24A is 2*256 + 4*16 + 10 = 586,
  // while 11 and 5 are taken as decimal. The input lines are absent because that dialog was
  // confirmed without a change.
  EXPECT_EQ(ChangedLines(), (std::vector<std::string>{"DISPLAYID=\"Video7, VRAM II\"", "DISPLAYMODE=6932",
                                                      "SOUNDID=\"Gravis Ultra Sound Max\"", "SOUNDMODE=57383",
                                                      "SOUNDADDR=586", "SOUNDIRQ=11", "SOUNDDMA=5"}));
  EXPECT_EQ(ReadFile(game_ / "tarnw.CF_"), old_config_);
  // The setup itself runs in display mode 3139, not in the 6932 it has just written; that one
  // shows up in TARNW's log further down.
  EXPECT_TRUE(Logged("display start 3139"));
  // The screens as the 16-colour display draws them, the same every run.
  for (const char* shot : {"devices", "change_display", "configure"}) {
    const fs::path png = base_ / "shots" / (std::string(shot) + ".png");
    const std::string bytes = ReadFile(png);
    ASSERT_FALSE(bytes.empty()) << shot;
    // The hash covers the bytes of the PNG file, not its pixels, so a change in how the picture is
    // encoded alters it as well.
    const uint64_t hash = GoldenHash(GOLDEN_HASH_START, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    EXPECT_TRUE(MatchesGolden(std::string("setup_") + shot, hash, [&](const std::string& path) {
      std::error_code ec;
      return fs::copy_file(png, path, fs::copy_options::overwrite_existing, ec);
    }));
  }

  // TARNW reaches its logo on the devices written.
  ASSERT_EQ(Run("TARNW", "until window open 10201\nwait 100\n"), 0) << Out();
  EXPECT_TRUE(Logged("display start 6932"));
  EXPECT_TRUE(Logged("sound device 57383"));
  EXPECT_TRUE(Logged("window open 10201"));
}

TEST_F(SetupRunTest, ACardWithoutSettingsAndNoSoundDeviceWriteZeros) {
  const struct {
    const char* downs;  // key presses from the top of the list
    bool configure;
    std::vector<std::string> changed;
  } cases[] = {
      {"", false, {"SOUNDID=\"No Sound Device\"", "SOUNDMODE=1", "SOUNDADDR=0", "SOUNDIRQ=0", "SOUNDDMA=0"}},
      {"key Down\nkey Down\nkey Down\n",
       true,
       {"SOUNDID=\"Covox Speech Thing\"", "SOUNDMODE=57488", "SOUNDADDR=1032", "SOUNDIRQ=0", "SOUNDDMA=0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.changed[0]);
    WriteFile(game_ / "tarnw.CFG", old_config_);
    // Covox: Detect finds the port it has and touches nothing else.
    const std::string configure =
        c.configure ? std::string("until window open 10205\nwait 200\nclick left 459 287\nwait 300\n") + kConfigureOk
                    : "";
    ASSERT_EQ(Run("setup", std::string(kOpenDevices) + kChangeSound + "key Home\nwait 100\n" + c.downs + "wait 200\n" +
                               kChangeOk + configure + kAccept),
              0);
    // Checked both ways: the dialog must open for Covox and must stay away for No Sound Device,
    // which goes straight back to Devices Selection.
    EXPECT_EQ(Logged("window open 10205 Configure Sound Device"), c.configure);
    EXPECT_EQ(ChangedLines(), c.changed);
  }
}

TEST_F(SetupRunTest, CancelAltF4AndCancelledDialogsLeaveEverythingAsItWas) {
  const auto before = Snapshot(game_);
  // Alt+F4 does nothing; Cancel in Change Sound keeps the card; Cancel in Configure goes
  // back to Change Sound; About opens over Devices Selection; Cancel there ends the setup.
  const std::string script = std::string(kOpenDevices) + "key Alt+F4\nwait 300\n" + kChangeSound +
                             "key Home\nwait 100\nclick left 459 126\n" + kOpenDevices + kChangeSound + kChangeOk +
                             "until window open 10205\nwait 200\nclick left 459 217\nuntil window open 10204\n"
                             "wait 200\nclick left 459 126\n" +
                             kOpenDevices + "click left 518 289\nuntil window open 10206\nwait 200\nkey Enter\n" +
                             "wait 300\nkey Alt+C\nwait 500\n";
  ASSERT_EQ(Run("setup", script), 0);
  const std::vector<std::string> log = Log();
  const std::vector<std::string> road = {
      "window open 10201",
      "post 10303",  // Alt+F4 closed nothing between them
      "window open 10204 Change Sound Device",
      "post 11002",
      "window open 10201 Devices Selection",
      "window open 10204",
      "post 11001",
      "window open 10205",
      "post 11102",
      "window open 10204",
      "window open 10201",
      "window open 10206",
      "window close 10206",
      "post 10305",
      "post 1000",
  };
  ASSERT_TRUE(LoggedInOrder(log, road));
  const auto first = std::find(log.begin(), log.end(), "window open 10201 Devices Selection");
  ASSERT_NE(first, log.end());
  // The line right after the first opening is looked at directly, so nothing, such as a window
  // close, can have come between it and the command that Alt+F4 posts.
  EXPECT_EQ(*(first + 1), "post 10303");
  EXPECT_EQ(Snapshot(game_), before);
  // The window's close button ends the setup without writing, as Ctrl+Break does.
  ASSERT_EQ(Run("setup", std::string(kOpenDevices) + "close\nwait 300\n"), 0);
  EXPECT_FALSE(Logged("post 29007"));
  EXPECT_EQ(Snapshot(game_), before);
}

TEST_F(SetupRunTest, AFailedWriteIsReportedAndTheChoiceOfferedAgain) {
  // A directory where the backup goes: the backup copy cannot be made.
  fs::create_directories(game_ / "tarnw.CF_" / "INSIDE");
  const auto before = Snapshot(game_);
  // Once the error box is dismissed, Devices Selection opens again, and leaving it with Alt+C
  // still gives exit code 0: the failure is told by the box, not by the code.
  ASSERT_EQ(Run("setup", std::string(kOpenDevices) + kChangeSound + "key Home\nwait 100\n" + kChangeOk + kAccept +
                             "until window open 0 Error\nwait 200\nshot write_failed.png\nkey Enter\n" + kOpenDevices +
                             "key Alt+C\nwait 300\n"),
            0);
  EXPECT_TRUE(Logged("post 29009"));
  EXPECT_EQ(Snapshot(game_), before);
  EXPECT_TRUE(fs::exists(base_ / "shots" / "write_failed.png"));

  // A directory that cannot be written (not to be had as root, whom nothing stops).
  if (geteuid() == 0) return;
  fs::remove_all(game_ / "tarnw.CF_");
  WriteFile(game_ / "tarnw.CF_", "an older backup");
  const auto writable = Snapshot(game_);
  // Without write permission on the directory no file can be created or renamed in it, though the
  // files already there can still be opened for writing.
  fs::permissions(game_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const int code = Run("setup", std::string(kOpenDevices) + "key Alt+A\nuntil window open 0 Error\nwait 200\n" +
                                    "key Enter\n" + kOpenDevices + "key Alt+C\nwait 300\n");
  // Write permission comes back right after the run, because TearDown cannot remove files from a
  // directory it may not write.
  fs::permissions(game_, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(Logged("post 29009"));
  EXPECT_EQ(Snapshot(game_), writable);
}

TEST_F(SetupRunTest, DetectReportsAHostWithoutSound) {
  // OK without moving the highlight opens Configure for the card already in the configuration. The
  // click at 459 287 is Detect, which finds no sound and opens the error box. The two Esc keys
  // then lead from Configure to Change Sound and from there to Devices Selection.
  ASSERT_EQ(Run("setup",
                std::string(kOpenDevices) + kChangeSound + kChangeOk +
                    "until window open 10205\nwait 200\nclick left 459 287\nuntil window open 0 Error\nwait 200\n"
                    "key Enter\nwait 200\nkey Esc\nuntil window open 10204\nwait 200\nkey Esc\n" +
                    kOpenDevices + "key Alt+C\nwait 300\n",
                "TARNW_NOAUDIO=1"),
            0);
  EXPECT_TRUE(Logged("post 11104"));
  EXPECT_EQ(ReadFile(game_ / "tarnw.CFG"), old_config_);
}

TEST_F(SetupRunTest, StartUpFailuresPrintTheirMessageAndCreateNothing) {
  auto config_message = [](int code) {
    char text[128];
    std::snprintf(text, sizeof text, "\nError reading configuration file:  # %d\n\nRun installation program again.",
                  code);
    return std::string(text);
  };
  std::string forty_one;
  // Neither this file nor the one with the 90-character line holds a VERSION key, yet codes 3 and
  // 2 are expected instead of 4, so the size limits are checked before a missing version is
  // reported.
  for (int i = 0; i < 41; ++i) forty_one += "; line\r\n";
  // An existing directory that does not contain game_: with drive C: set to it, the directory the
  // program runs in lies on no drive.
  fs::create_directories(base_ / "elsewhere");
  const struct {
    const char* name;
    const char* key;   // the configuration line to replace (null: none)
    std::string line;  // its new text ("" removes it), or with no key the whole file ("-": none)
    const char* remove;
    std::string env;
    int code;
    std::string out;
  } cases[] = {
      {"no configuration", nullptr, "-", nullptr, "", 1, config_message(1)},
      {"line too long", nullptr, std::string(90, 'x'), nullptr, "", 1, config_message(2)},
      {"41 lines", nullptr, forty_one, nullptr, "", 1, config_message(3)},
      {"no version", "VERSION=", "", nullptr, "", 1, config_message(4)},
      {"run path missing", "RUNPATH=", "RUNPATH=C:\\NOWHERE\\", nullptr, "", 1, config_message(5)},
      {"install path", "INSTPATH=", "INSTPATH=1:\\", nullptr, "", 1, config_message(6)},
      {"version", "VERSION=", "VERSION=101", nullptr, "", 1, config_message(10)},
      {"display", "DISPLAYID=", "DISPLAYID=VESA", nullptr, "", 1, config_message(11)},
      {"input", "INPUTMODE=", "INPUTMODE=x", nullptr, "", 1, config_message(12)},
      {"sound", "SOUNDID=", "", nullptr, "", 1, config_message(13)},
      {"sound ports", "SOUNDIRQ=", "SOUNDIRQ=x", nullptr, "", 1, config_message(14)},
      {"run path elsewhere", "RUNPATH=", "RUNPATH=C:\\SITES\\", nullptr, "", 1, config_message(200)},
      {"font container", nullptr, "", "TARNW.TCF", "", 1, "\nError reading data file #1"},
      {"no mouse", nullptr, "", nullptr, "TARNW_NOMOUSE=1", 1, "\nMouse driver not found."},
      {"small screen", nullptr, "", nullptr, "TARNW_SCREEN=600x480", 0, ""},
      {"outside every drive", nullptr, "", nullptr, "TARNW_DRIVE_C='" + (base_ / "elsewhere").string() + "'", 1,
       "\nInvalid run drive letter.\nRun drive letter id must be in ['A'..'Z']."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = old_config_;
    // With no key and an empty text the old configuration stays as it is, which the font, mouse,
    // screen and drive cases rely on to get past the configuration checks.
    if (c.key != nullptr) {
      const size_t at = text.find(c.key);
      ASSERT_NE(at, std::string::npos);
      // The count runs through the LF and so takes the CR with it; the new text therefore brings
      // its own CR LF, and an empty one brings nothing.
      text.replace(at, text.find('\n', at) - at + 1, c.line.empty() ? "" : c.line + "\r\n");
    } else if (!c.line.empty()) {
      text = c.line + "\r\n";
    }
    fs::remove(game_ / "tarnw.CFG");
    if (c.line != "-") WriteFile(game_ / "tarnw.CFG", text);
    if (c.remove != nullptr) fs::remove(game_ / c.remove);
    // Taken after the case has altered the directory, so the comparison shows what the program did
    // and not what the test prepared.
    const auto before = Snapshot(game_);
    EXPECT_EQ(Run("setup", "wait 100\n", c.env), c.code);
    EXPECT_EQ(Out(), c.out);
    EXPECT_EQ(Snapshot(game_), before);
    // The removed file is put back for the cases that follow; the configuration needs no such
    // step, being made anew from old_config_ or the case's text in each round.
    if (c.remove != nullptr) fs::copy_file(Generated() / c.remove, game_ / c.remove);
  }
}

}  // namespace
