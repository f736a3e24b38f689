// The configuration file: every check of the reader with its code, the shared line edit, and
// the rewrite of the option keys with its backup and its failures.
#include "data/config_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kits/dos/dos_path.h"
#include "platform/program_state.h"
#include "support/temp_drive.h"

namespace fs = std::filesystem;

namespace {

// A valid configuration, one string per line; D:\GAMES exists in the fixture.
std::vector<std::string> BaseLines() {
  // The list has 20 lines, so 20 comment lines more give the 40 the reader accepts. Each key
  // stands once, so when a test drops or changes a line nothing else supplies the value. RUNPATH
  // has to agree with the run path that SetUp puts in g_program.
  return {
      "VERSION=100",         "RUNPATH=D:\\",      "INSTPATH=D:\\GAMES\\", "DISPLAYID=\"VESA SuperVGA\"",
      "DISPLAYMODE=6674",    "INPUTID=\"Mouse\"", "INPUTMODE=1",          "SOUNDID=\"Sound Blaster 16\"",
      "SOUNDMODE=57365",     "SOUNDADDR=544",     "SOUNDIRQ=7",           "SOUNDDMA=1",
      "FOPTIONSONAR=1",      "FOPTIONLAND=1",     "FOPTIONMOUSE=2",       "SOPTIONON=1",
      "SOPTIONBACKGROUND=1", "SOPTIONACTION=1",   "SOPTIONCOMMENTS=1",    "SOPTIONFISHING=1",
  };
}

// The lines joined, each followed by `eol`; the last one without it when `last_eol` is false.
std::string Join(const std::vector<std::string>& lines, const std::string& eol = "\n", bool last_eol = true) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    if (last_eol || i + 1 < lines.size()) text += eol;
  }
  return text;
}

// The base lines with the first line starting with `key` replaced by `line` (removed when empty).
std::vector<std::string> With(const std::string& key, const std::string& line,
                              std::vector<std::string> lines = BaseLines()) {
  for (size_t i = 0; i < lines.size(); ++i) {
    // The match is exact in case, so a key already spelled foptionland= must be asked for that
    // way. When no line matches, the list comes back unchanged and without a warning.
    if (lines[i].compare(0, key.size(), key) == 0) {
      if (line.empty())
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
      else
        lines[i] = line;
      // Stopping at the first match leaves later duplicates alone, which the rewrite test needs
      // for its second FOPTIONSONAR and SOPTIONON lines. It also keeps the index from stepping
      // over a line after an erase.
      break;
    }
  }
  return lines;
}

// `lines` followed by `extra`.
std::vector<std::string> Plus(std::vector<std::string> lines, const std::vector<std::string>& extra) {
  lines.insert(lines.end(), extra.begin(), extra.end());
  return lines;
}

// `count` comment lines.
std::vector<std::string> Comments(size_t count) { return std::vector<std::string>(count, "; comment"); }

// The out-values of ReadConfiguration, in the order of its arguments.
enum {
  // The expected arrays in the tests list their 14 numbers in this order, by position. A new
  // out-value has to go in at the same place here, in Read and in those arrays.
  V_DISPLAY,
  V_INPUT,
  V_SOUND,
  V_ADDR,
  V_IRQ,
  V_DMA,
  V_SONAR,
  V_LAND,
  V_MOUSE,
  V_ON,
  V_BACKGROUND,
  V_ACTION,
  V_COMMENTS,
  V_FISHING,
  V_COUNT
};

// `v` must have room for V_COUNT numbers. With free_table at 1 the line table is gone when the
// call returns, after success and failure alike; 0 keeps it for a test to look at after a
// successful read.
int Read(int32_t* v, int free_table = 1) {
  return ReadConfiguration(&v[V_DISPLAY], &v[V_INPUT], &v[V_SOUND], &v[V_ADDR], &v[V_IRQ], &v[V_DMA], &v[V_SONAR],
                           &v[V_LAND], &v[V_MOUSE], &v[V_ON], &v[V_BACKGROUND], &v[V_ACTION], &v[V_COMMENTS],
                           &v[V_FISHING], free_table);
}

class CONFIG_FILE_TEST : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(drive_.Root() / "GAMES");
    // Drive E:'s current directory no longer exists, so "E:" alone names nothing.
    fs::create_directories(other_.Root() / "GONE");
    DosChdir("E:\\GONE");
    fs::remove(other_.Root() / "GONE");
    g_program.run_path = "D:\\";
    g_program.install_path.clear();
  }
  // The line table is global. One test keeps it through Read with 0 and another through
  // ReadConfigLines, and a failed ASSERT can leave it behind too; releasing it here keeps it out
  // of the next test.
  void TearDown() override { FreeConfigLines(); }

  // A directory of that name gives false, so the failed-write test can put one in the way and
  // still expect no backup and no temporary file.
  bool IsFile(const char* name) const { return fs::is_regular_file(drive_.Root() / name); }

  TEMP_DRIVE other_{5};
  TEMP_DRIVE drive_;  // made last, so D: is the current drive
};

struct READ_CASE {
  const char* name;
  std::optional<std::string> text;  // no file when empty
  int code;
  int value_index = -1;  // out-value checked on success, -1 for none
  int32_t value = 0;
  const char* install_path = nullptr;  // checked on success when set
};

// Most cases change one line of a valid file, so the code must come from that line. Where two
// lines are wrong, the case fixes the order of the checks: a missing version is reported before a
// bad display id, and a bad sound option before a display mode of 0, although the mode stands
// earlier in the file.
TEST_F(CONFIG_FILE_TEST, ReadGivesTheCodeOfTheFirstFailingCheck) {
  // 79 characters pass on a last line without a line end and fail when a line feed follows; 78
  // pass with CR LF. A 79-character line in place 41 is reported as too long, not as one line too
  // many, so the length is checked before the count.
  const std::string line79(79, 'x');
  const std::string line78(78, 'x');
  const READ_CASE cases[] = {
      {"LF file", Join(BaseLines()), CFG_OK, V_SOUND, 57365, "D:\\GAMES\\"},
      {"CR LF file", Join(BaseLines(), "\r\n"), CFG_OK, V_ADDR, 544, "D:\\GAMES\\"},
      {"no file", std::nullopt, CFG_ERR_OPEN},
      {"lower-case key", Join(With("VERSION=", "version=100")), CFG_OK},
      {"blank before the version", Join(With("VERSION=", "VERSION= 100")), CFG_ERR_VERSION},
      {"version 101", Join(With("VERSION=", "VERSION=101")), CFG_ERR_VERSION},
      {"version 99", Join(With("VERSION=", "VERSION=99")), CFG_ERR_VERSION},
      {"version too long for any int", Join(With("VERSION=", "VERSION=" + std::string(40, '9'))), CFG_ERR_VERSION},
      {"version missing", Join(With("VERSION=", "")), CFG_ERR_VERSION_MISSING},
      {"earlier check wins", Join(With("DISPLAYID=", "DISPLAYID=x", With("VERSION=", ""))), CFG_ERR_VERSION_MISSING},
      {"40 lines", Join(Plus(BaseLines(), Comments(20))), CFG_OK},
      {"41 lines", Join(Plus(BaseLines(), Comments(21))), CFG_ERR_TOO_MANY_LINES},
      {"too long 41st line", Join(Plus(Plus(BaseLines(), Comments(20)), {line79})), CFG_ERR_LINE_TOO_LONG},
      {"79 characters and a line feed", Join(Plus(BaseLines(), {line79, "; after"})), CFG_ERR_LINE_TOO_LONG},
      {"79 characters on the last line", Join(Plus(BaseLines(), {line79}), "\n", false), CFG_OK},
      {"78 characters and CR LF", Join(Plus(BaseLines(), {line78}), "\r\n"), CFG_OK},
      {"line longer than a read", Join(Plus(BaseLines(), {std::string(150, 'y')})), CFG_ERR_LINE_TOO_LONG},
      {"run path missing", Join(With("RUNPATH=", "")), CFG_ERR_RUN_PATH},
      {"run path not a directory", Join(With("RUNPATH=", "RUNPATH=D:\\NOWHERE\\")), CFG_ERR_RUN_PATH},
      {"run path elsewhere", Join(With("RUNPATH=", "RUNPATH=D:\\GAMES\\")), CFG_ERR_RUN_PATH_MISMATCH},
      {"run path in lower case", Join(With("RUNPATH=", "RUNPATH=d:\\")), CFG_OK},
      {"install path starts with a digit", Join(With("INSTPATH=", "INSTPATH=1:\\GAMES\\")), CFG_ERR_INSTALL_PATH},
      {"install path missing", Join(With("INSTPATH=", "")), CFG_ERR_INSTALL_PATH},
      {"install path empty", Join(With("INSTPATH=", "INSTPATH=")), CFG_ERR_INSTALL_PATH},
      {"install path not a directory", Join(With("INSTPATH=", "INSTPATH=D:\\NOWHERE")), CFG_ERR_INSTALL_PATH},
      {"install path without backslash", Join(With("INSTPATH=", "INSTPATH=D:\\GAMES")), CFG_OK, -1, 0, "D:\\GAMES\\"},
      {"install path a drive root", Join(With("INSTPATH=", "INSTPATH=D:\\")), CFG_OK, -1, 0, "D:\\"},
      {"install path a bare drive", Join(With("INSTPATH=", "INSTPATH=D:")), CFG_OK, -1, 0, "D:\\"},
      {"install path a root of a drive elsewhere", Join(With("INSTPATH=", "INSTPATH=E:\\")), CFG_OK, -1, 0, "E:\\"},
      {"display id without quotes", Join(With("DISPLAYID=", "DISPLAYID=VESA")), CFG_ERR_DISPLAY},
      {"display id a single quote", Join(With("DISPLAYID=", "DISPLAYID=\"")), CFG_ERR_DISPLAY},
      {"display id empty name", Join(With("DISPLAYID=", "DISPLAYID=\"\"")), CFG_OK},
      {"display mode of 6 digits", Join(With("DISPLAYMODE=", "DISPLAYMODE=100000")), CFG_ERR_DISPLAY},
      {"display mode not a digit", Join(With("DISPLAYMODE=", "DISPLAYMODE=x1")), CFG_ERR_DISPLAY},
      {"display mode digits then letters", Join(With("DISPLAYMODE=", "DISPLAYMODE=12ab")), CFG_OK, V_DISPLAY, 12},
      {"display mode 0", Join(With("DISPLAYMODE=", "DISPLAYMODE=0")), CFG_ERR_NO_DEVICE_MODE},
      {"display mode 0 after a bad option",
       Join(With("SOPTIONFISHING=", "SOPTIONFISHING=2", With("DISPLAYMODE=", "DISPLAYMODE=0"))), CFG_ERR_SOUND_OPTIONS},
      {"input mode 0", Join(With("INPUTMODE=", "INPUTMODE=0")), CFG_ERR_NO_DEVICE_MODE},
      {"input id missing", Join(With("INPUTID=", "")), CFG_ERR_INPUT},
      {"sound mode empty", Join(With("SOUNDMODE=", "SOUNDMODE=")), CFG_ERR_SOUND},
      {"sound IRQ missing", Join(With("SOUNDIRQ=", "")), CFG_ERR_SOUND_PORTS},
      {"sound DMA with a blank", Join(With("SOUNDDMA=", "SOUNDDMA= 1")), CFG_ERR_SOUND_PORTS},
      {"mouse speed 5", Join(With("FOPTIONMOUSE=", "FOPTIONMOUSE=5")), CFG_OK, V_MOUSE, 5},
      {"mouse speed 6", Join(With("FOPTIONMOUSE=", "FOPTIONMOUSE=6")), CFG_ERR_FISHING_OPTIONS},
      {"sonar 2", Join(With("FOPTIONSONAR=", "FOPTIONSONAR=2")), CFG_ERR_FISHING_OPTIONS},
      {"land missing", Join(With("FOPTIONLAND=", "")), CFG_ERR_FISHING_OPTIONS},
      {"sound fishing 2", Join(With("SOPTIONFISHING=", "SOPTIONFISHING=2")), CFG_ERR_SOUND_OPTIONS},
      {"sound on missing", Join(With("SOPTIONON=", "")), CFG_ERR_SOUND_OPTIONS},
      {"sound fishing 0", Join(With("SOPTIONFISHING=", "SOPTIONFISHING=0")), CFG_OK, V_FISHING, 0},
      {"later duplicate ignored", Join(Plus(BaseLines(), {"FOPTIONMOUSE=9"})), CFG_OK, V_MOUSE, 2},
      {"unknown lines anywhere", Join(Plus(Plus({"[tarnw]"}, BaseLines()), {"", "; note", "OTHER=1", "VERSIONX"})),
       CFG_OK},
  };
  for (const READ_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the case that has no text would read the file left by the case before it.
    fs::remove(drive_.Root() / "tarnw.CFG");
    if (c.text) drive_.Write("tarnw.CFG", *c.text);
    g_program.install_path.clear();
    int32_t values[V_COUNT] = {};
    ASSERT_EQ(Read(values), c.code);
    EXPECT_EQ(g_config_file.lines, nullptr);
    if (c.code != CFG_OK) continue;
    if (c.value_index >= 0) {
      EXPECT_EQ(values[c.value_index], c.value);
    }
    if (c.install_path != nullptr) {
      EXPECT_EQ(g_program.install_path, c.install_path);
    }
  }
}

TEST_F(CONFIG_FILE_TEST, ReadKeepsTheTableAndTheKeyLinesWhenAsked) {
  // Three lines in front of the 20 base lines make 23 and move each base line down by three:
  // DISPLAYID from index 3 to 6, SOUNDDMA from 11 to 14, SOPTIONFISHING from 19 to 22.
  std::vector<std::string> lines = Plus({"; first", "fOptionMouse=3", "FOPTIONMOUSE=4"}, BaseLines());
  drive_.Write("tarnw.CFG", Join(lines, "\r\n"));
  int32_t values[V_COUNT] = {};
  ASSERT_EQ(Read(values, 0), CFG_OK);
  ASSERT_NE(g_config_file.lines, nullptr);
  EXPECT_EQ(g_config_file.lines->count, 23);
  EXPECT_STREQ(g_config_file.lines->lines[0], "; first");
  // The first of the three mouse lines counts, in whatever case it is written.
  EXPECT_EQ(values[V_MOUSE], 3);
  // Line numbers count from 0 and include comment lines. The mouse entry is 1, not 2 or 17, so an
  // edit through this index changes the very line whose value was read.
  EXPECT_EQ(g_config_file.option_lines[CFG_OPTION_MOUSE], 1);
  EXPECT_EQ(g_config_file.option_lines[CFG_OPTION_FISHING], 22);
  EXPECT_EQ(g_config_file.device_lines[CFG_DEVICE_DISPLAY_ID], 6);
  EXPECT_EQ(g_config_file.device_lines[CFG_DEVICE_SOUND_DMA], 14);
  const int32_t expected[V_COUNT] = {6674, 1, 57365, 544, 7, 1, 1, 1, 3, 1, 1, 1, 1, 1};
  for (int i = 0; i < V_COUNT; ++i) EXPECT_EQ(values[i], expected[i]) << "out-value " << i;
  EXPECT_EQ(g_options.mouse, 3);
  EXPECT_EQ(g_options.sound_on, 1);
  EXPECT_EQ(g_program.install_path, "D:\\GAMES\\");
}

TEST_F(CONFIG_FILE_TEST, ReplaceValueEditsAfterTheFirstEqualsOnly) {
  // ReadConfigLines loads lines without the checks of ReadConfiguration, so these three pass
  // although they have no version and no paths.
  drive_.Write("tarnw.CFG", Join({"A=B=C", "NOEQUALS", "K=" + std::string(70, 'v')}));
  ASSERT_EQ(ReadConfigLines(CONFIG_FILE_NAME), CFG_OK);
  // 78 characters is the longest line the next read still accepts.
  const std::string longest(76, 'w'), too_long(77, 'w');
  // The cases run in order on one table. The empty text works on the A=7 left by the first case.
  // K= with 76 characters makes 78, and the attempt with 77 must leave that line standing. Lines
  // -1 and 3 lie just outside the three that were read.
  struct {
    int32_t line;
    const char* text;
    bool ok;
    const char* after;
  } const cases[] = {
      {0, "7", true, "A=7"},
      {0, "", true, "A="},
      {1, "7", false, "NOEQUALS"},
      {2, longest.c_str(), true, nullptr},
      {2, too_long.c_str(), false, nullptr},
      {-1, "7", false, nullptr},
      {3, "7", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << " text " << c.text);
    std::string before = (c.line >= 0 && c.line < 3) ? g_config_file.lines->lines[c.line] : "";
    EXPECT_EQ(ReplaceConfigValue(c.line, c.text), c.ok);
    if (c.after != nullptr) {
      EXPECT_STREQ(g_config_file.lines->lines[c.line], c.after);
    }
    if (!c.ok && c.line >= 0 && c.line < 3) {
      EXPECT_EQ(before, g_config_file.lines->lines[c.line]);
    }
  }
}

TEST_F(CONFIG_FILE_TEST, WriteChangesOnlyTheOptionValuesAndKeepsABackup) {
  // LF and CR LF mixed, the last line without either, unknown lines, duplicates and a
  // lower-case option key.
  const std::vector<std::string> old_lines = Plus(Plus({"; TARNW setup"}, With("FOPTIONLAND=", "foptionland=1")),
                                                  {"OTHER=x=y", "", "FOPTIONSONAR=1", "SOPTIONON=1"});
  std::string old_text;
  // Lines with an odd index end in CR LF, those with an even index in LF, and the last of the 25,
  // index 24, has no line end. The rewrite has to end every line in CR LF, the last included.
  for (size_t i = 0; i < old_lines.size(); ++i)
    old_text += old_lines[i] + (i + 1 == old_lines.size() ? "" : i % 2 ? "\r\n" : "\n");
  drive_.Write("tarnw.CFG", old_text);
  drive_.Write("tarnw.CF_", "an older backup");

  // The third argument is the mouse speed. Its 5 would show up under another key if the arguments
  // were mixed up.
  ASSERT_EQ(WriteConfigOptions(0, 0, 5, 0, 0, 0, 0, 0), CFG_OK);

  // The first line of each option key takes its new value; nothing else changes.
  std::vector<std::string> expected = With("foptionland=", "foptionland=0", old_lines);
  expected = With("FOPTIONSONAR=", "FOPTIONSONAR=0", expected);
  expected = With("FOPTIONMOUSE=", "FOPTIONMOUSE=5", expected);
  for (const char* key : {"SOPTIONON=", "SOPTIONBACKGROUND=", "SOPTIONACTION=", "SOPTIONCOMMENTS=", "SOPTIONFISHING="})
    expected = With(key, std::string(key) + "0", expected);
  EXPECT_EQ(drive_.Read("tarnw.CFG"), Join(expected, "\r\n"));
  // The backup holds the old bytes with their mixed line ends, and has replaced the older backup.
  EXPECT_EQ(drive_.Read("tarnw.CF_"), old_text);
  EXPECT_FALSE(IsFile("tarnw.$$$"));
  EXPECT_EQ(g_config_file.lines, nullptr);

  int32_t values[V_COUNT] = {};
  // Reading the result back shows that the edited lines are the ones the reader uses. Had the
  // FOPTIONSONAR line at the end been changed instead of the first, sonar would still come out as
  // 1.
  ASSERT_EQ(Read(values), CFG_OK);
  const int32_t expected_values[V_COUNT] = {6674, 1, 57365, 544, 7, 1, 0, 0, 5, 0, 0, 0, 0, 0};
  for (int i = 0; i < V_COUNT; ++i) EXPECT_EQ(values[i], expected_values[i]) << "out-value " << i;
}

TEST_F(CONFIG_FILE_TEST, FailedWriteLeavesTheConfigurationAsItWas) {
  struct WRITE_CASE {
    const char* name;
    std::optional<std::string> text;
    const char* directory;  // a directory made in the way, or null
    int code;
  };
  // The text of the last case can be read, because its 79-character line has no line end. The
  // rewrite would add one, so the save has to refuse a file that the reader itself accepts.
  const WRITE_CASE cases[] = {
      {"no file", std::nullopt, nullptr, CFG_ERR_WRITE_INVALID},
      {"file no longer valid", Join(With("VERSION=", "VERSION=101")), nullptr, CFG_ERR_WRITE_INVALID},
      // The backup is written first, through the same temporary name.
      {"temporary name taken by a directory", Join(BaseLines()), "tarnw.$$$", CFG_ERR_WRITE_BACKUP},
      {"backup name taken by a directory", Join(BaseLines()), "tarnw.CF_", CFG_ERR_WRITE_BACKUP},
      // Written back with its line end, a 79-character last line would make the file unreadable.
      {"last line that would grow too long", Join(BaseLines()) + std::string(79, 'x'), nullptr, CFG_ERR_WRITE_INVALID},
  };
  for (const WRITE_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have left a directory under one of these names, so whatever stands there
    // is cleared.
    for (const char* name : {"tarnw.CFG", "tarnw.CF_", "tarnw.$$$"}) fs::remove_all(drive_.Root() / name);
    if (c.text) drive_.Write("tarnw.CFG", *c.text);
    if (c.directory != nullptr) fs::create_directory(drive_.Root() / c.directory);

    EXPECT_EQ(WriteConfigOptions(0, 0, 0, 0, 0, 0, 0, 0), c.code);
    EXPECT_EQ(IsFile("tarnw.CFG"), c.text.has_value());
    if (c.text) {
      // The LF line ends must have survived too; a rewrite would have turned them into CR LF.
      EXPECT_EQ(drive_.Read("tarnw.CFG"), *c.text);
    }
    EXPECT_FALSE(IsFile("tarnw.CF_"));
    EXPECT_FALSE(IsFile("tarnw.$$$"));
    EXPECT_EQ(g_config_file.lines, nullptr);
  }
}

}  // namespace
