// The setup's configuration keys at byte level: what it reads and refuses, and that its
// write changes exactly the nine device lines, keeps the old file as the backup and leaves
// a file the game's reader takes with the same devices.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "data/config_file.h"
#include "kits/dos/dos_file.h"
#include "platform/program_state.h"
#include "setup/setup_config.h"
#include "support/config_drive_test.h"

namespace fs = std::filesystem;

namespace {

// A configuration for drive D: with a comment, an unknown key and LF line ends.
const char kFile[] =
    "; written by hand\nVERSION=100\nRUNPATH=D:\\\nINSTPATH=D:\\GAMES\\\nDISPLAYID=\"Oak, OTI-067 Chipset\"\n"
    "DISPLAYMODE=8017\nINPUTID=\"Mouse driver\"\nINPUTMODE=1\nOTHER=kept as it is\nSOUNDID=\"Sound Blaster / Pro\"\n"
    "SOUNDMODE=57344\nSOUNDADDR=560\nSOUNDIRQ=5\nSOUNDDMA=3\nFOPTIONSONAR=1\nFOPTIONLAND=0\nFOPTIONMOUSE=2\n"
    "SOPTIONON=1\nSOPTIONBACKGROUND=1\nSOPTIONACTION=1\nSOPTIONCOMMENTS=0\nSOPTIONFISHING=1";

// Replaces the first line that starts with `key` (or drops it when `line` is empty).
std::string WithLine(std::string text, const std::string& key, const std::string& line) {
  // The key is searched for in the whole text, not at line starts, which works because no key used
  // here occurs inside another line of kFile. A key that is absent makes replace throw
  // std::out_of_range.
  const size_t at = text.find(key);
  const size_t end = text.find('\n', at);
  // The count takes in the line's LF, so dropping a line leaves no empty one behind.
  // SOPTIONFISHING, the last line, has no LF, so there the count runs to the end of the text.
  text.replace(at, end == std::string::npos ? std::string::npos : end - at + 1, line.empty() ? "" : line + "\n");
  return text;
}

class SetupConfigTest : public CONFIG_DRIVE_TEST {
 protected:
  int Read() { return ReadSetupConfiguration(&display_, &input_, &sound_, &address_, &irq_, &dma_); }

  // -7 is none of the values in kFile's device lines, so a field that Read leaves unfilled shows
  // up in the comparison.
  int32_t display_ = -7, input_ = -7, sound_ = -7, address_ = -7, irq_ = -7, dma_ = -7;
};

TEST_F(SetupConfigTest, ReadsTheDeviceKeysAndTheirNames) {
  drive_.Write(CONFIG_FILE_NAME, std::string(kFile));
  ASSERT_EQ(Read(), CFG_OK);
  EXPECT_EQ(std::string(g_setup_config_names.display), "Oak, OTI-067 Chipset");
  EXPECT_EQ(std::string(g_setup_config_names.sound), "Sound Blaster / Pro");
  EXPECT_EQ((std::vector<int32_t>{display_, input_, sound_, address_, irq_, dma_}),
            (std::vector<int32_t>{8017, 1, 57344, 560, 5, 3}));
}

TEST_F(SetupConfigTest, RefusesWhatTheGameRefusesUpToTheDeviceKeysButNoOptions) {
  const struct {
    const char* key;
    const char* line;
    int code;
  } cases[] = {
      {"VERSION=", "", CFG_ERR_VERSION_MISSING},
      {"VERSION=", "VERSION=99", CFG_ERR_VERSION},
      {"RUNPATH=", "RUNPATH=D:\\GAMES\\", CFG_ERR_RUN_PATH_MISMATCH},
      {"RUNPATH=", "RUNPATH=D:\\NOWHERE\\", CFG_ERR_RUN_PATH},
      {"INSTPATH=", "INSTPATH=9:\\", CFG_ERR_INSTALL_PATH},
      {"DISPLAYID=", "DISPLAYID=Oak", CFG_ERR_DISPLAY},
      {"INPUTMODE=", "INPUTMODE=x", CFG_ERR_INPUT},
      {"SOUNDMODE=", "", CFG_ERR_SOUND},
      {"SOUNDDMA=", "SOUNDDMA=123456", CFG_ERR_SOUND_PORTS},
      // Option keys are the game's business: missing or out of range, the setup reads on.
      {"FOPTIONMOUSE=", "FOPTIONMOUSE=9", CFG_OK},
      {"SOPTIONON=", "", CFG_OK},
      // A display mode of 0 is the setup's default rather than the game's -100.
      {"DISPLAYMODE=", "DISPLAYMODE=0", CFG_OK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line[0] != '\0' ? c.line : c.key);
    drive_.Write(CONFIG_FILE_NAME, WithLine(kFile, c.key, c.line));
    EXPECT_EQ(Read(), c.code);
    // The last two cases read while the table of the good case before them is still loaded, so
    // Read has to cope with being called again without FreeConfigLines.
    EXPECT_EQ(g_config_file.lines != nullptr, c.code == CFG_OK) << "the table stays only after a good read";
  }
  fs::remove(drive_.Root() / CONFIG_FILE_NAME);
  EXPECT_EQ(Read(), CFG_ERR_OPEN);
}

TEST_F(SetupConfigTest, WriteChangesOnlyTheNineLinesAndKeepsTheOldFileAsBackup) {
  drive_.Write(CONFIG_FILE_NAME, std::string(kFile));
  ASSERT_EQ(Read(), CFG_OK);
  // Sound mode and address are passed in hexadecimal but written in decimal: 0xE090 becomes 57488
  // and 0x408 becomes 1032. The -1 given for IRQ and DMA is written as 0.
  ASSERT_EQ(
      WriteSetupConfiguration("VESA SuperVGA", 6674, "Mouse driver", 1, "Covox Speech Thing", 0xE090, 0x408, -1, -1),
      CFG_OK);
  std::string expected = kFile;
  // Seven keys cover the nine device lines, because INPUTID and INPUTMODE are written with the
  // values they already had.
  for (const auto& [key, line] :
       std::initializer_list<std::pair<const char*, const char*>>{{"DISPLAYID=", "DISPLAYID=\"VESA SuperVGA\""},
                                                                  {"DISPLAYMODE=", "DISPLAYMODE=6674"},
                                                                  {"SOUNDID=", "SOUNDID=\"Covox Speech Thing\""},
                                                                  {"SOUNDMODE=", "SOUNDMODE=57488"},
                                                                  {"SOUNDADDR=", "SOUNDADDR=1032"},
                                                                  {"SOUNDIRQ=", "SOUNDIRQ=0"},
                                                                  {"SOUNDDMA=", "SOUNDDMA=0"}})
    expected = WithLine(expected, key, line);
  // Every line, the last one too, now ends in CR LF.
  std::string crlf;
  // kFile ends without an LF, so one is added before each LF is turned into CR LF. The comment and
  // the unknown key go through the same change.
  for (char c : expected + "\n") crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(drive_.Read(CONFIG_FILE_NAME), crlf);
  EXPECT_EQ(drive_.Read(CONFIG_BACKUP_NAME), kFile);

  // The game reads the devices the setup wrote (its options are all present).
  FreeConfigLines();
  // The start values differ from those expected, above all the -1 for IRQ and DMA, where a 0 would
  // hide a value that was never filled in.
  int32_t display = 0, input = 0, sound = 0, address = -1, irq = -1, dma = -1;
  ASSERT_EQ(ReadConfiguration(&display, &input, &sound, &address, &irq, &dma, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, 1),
            CFG_OK);
  EXPECT_EQ((std::vector<int32_t>{display, input, sound, address, irq, dma}),
            (std::vector<int32_t>{6674, 1, 0xE090, 0x408, 0, 0}));
}

TEST_F(SetupConfigTest, AZeroDisplayModeIsWrittenBackAsTheDefaultAndAFileWithoutOptionsStaysSo) {
  std::string file = WithLine(kFile, "DISPLAYMODE=", "DISPLAYMODE=0");
  for (const char* option : {"FOPTIONSONAR=", "FOPTIONLAND=", "FOPTIONMOUSE=", "SOPTIONON=", "SOPTIONBACKGROUND=",
                             "SOPTIONACTION=", "SOPTIONCOMMENTS=", "SOPTIONFISHING="})
    file = WithLine(file, option, "");
  drive_.Write(CONFIG_FILE_NAME, file);
  ASSERT_EQ(Read(), CFG_OK);
  EXPECT_EQ(display_, SETUP_DEFAULT_DISPLAY_MODE);
  // The name follows the mode: the file still says "Oak, OTI-067 Chipset", but a mode of 0
  // replaces both.
  EXPECT_EQ(std::string(g_setup_config_names.display), SETUP_DEFAULT_DISPLAY_NAME);
  ASSERT_EQ(WriteSetupConfiguration(g_setup_config_names.display, display_, g_setup_config_names.input, input_,
                                    g_setup_config_names.sound, sound_, address_, irq_, dma_),
            CFG_OK);
  const std::string written = drive_.Read(CONFIG_FILE_NAME);
  // The leading CR LF ties the match to the start of a line, and the literal text fixes what the
  // two SETUP_DEFAULT constants must put in the file.
  EXPECT_NE(written.find("\r\nDISPLAYID=\"VESA SuperVGA\"\r\nDISPLAYMODE=6674\r\n"), std::string::npos);
  EXPECT_EQ(written.find("OPTION"), std::string::npos);
  // The game refuses the file for its missing options, as before.
  FreeConfigLines();
  EXPECT_EQ(ReadConfiguration(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, 1),
            CFG_ERR_FISHING_OPTIONS);
}

TEST_F(SetupConfigTest, AFailedWriteLeavesTheFileAndItsBackupWhole) {
  const std::string older = "an older backup";
  struct {
    const char* file;
    DOS_SAFE_STEP step;
  } faults[] = {{CONFIG_BACKUP_NAME, DOS_SAFE_CREATE},
                {CONFIG_FILE_NAME, DOS_SAFE_CREATE},
                {CONFIG_FILE_NAME, DOS_SAFE_WRITE},
                {CONFIG_FILE_NAME, DOS_SAFE_RENAME}};
  // DosSetSafeFault is given a lambda without captures, which can still reach these statics;
  // ordinary locals of the loop would be out of its reach.
  static const char* g_file = nullptr;
  static DOS_SAFE_STEP g_step = DOS_SAFE_CREATE;
  for (const auto& fault : faults) {
    SCOPED_TRACE(std::string(fault.file) + " step " + std::to_string(fault.step));
    drive_.Write(CONFIG_FILE_NAME, std::string(kFile));
    drive_.Write(CONFIG_BACKUP_NAME, older);
    ASSERT_EQ(Read(), CFG_OK);
    g_file = fault.file;
    g_step = fault.step;
    // The hook fails one step on one file and lets the others through with 0. Comparing the file
    // name alone keeps the drive's directory out of the match.
    DosSetSafeFault([](DOS_SAFE_STEP step, const char* target) -> int {
      return step == g_step && fs::path(target).filename() == g_file ? EIO : 0;
    });
    EXPECT_LT(WriteSetupConfiguration("VESA SuperVGA", 6674, "Mouse driver", 1, "No Sound Device", 1, 0, 0, 0), 0);
    DosSetSafeFault(nullptr);
    EXPECT_EQ(drive_.Read(CONFIG_FILE_NAME), kFile);
    const std::string backup = drive_.Read(CONFIG_BACKUP_NAME);
    // Which of the two it is depends on the fault: a backup refused at its creation is still the
    // older one, while a fault on the configuration file may find the new copy already in place.
    EXPECT_TRUE(backup == older || backup == kFile);
    // Retried once the fault is gone, the same choice is written.
    EXPECT_EQ(WriteSetupConfiguration("VESA SuperVGA", 6674, "Mouse driver", 1, "No Sound Device", 1, 0, 0, 0), CFG_OK);
    // The retry goes without a second Read, so a failed write has to leave the loaded table fit
    // for another attempt.
    EXPECT_NE(drive_.Read(CONFIG_FILE_NAME).find("SOUNDMODE=1\r\n"), std::string::npos);
    FreeConfigLines();
  }
}

TEST_F(SetupConfigTest, ALineThatCannotTakeItsValueChangesNothing) {
  // A display line already near the limit cannot take a longer name.
  drive_.Write(CONFIG_FILE_NAME, WithLine(kFile, "DISPLAYID=", "DISPLAYID=\"" + std::string(64, 'x') + "\""));
  ASSERT_EQ(Read(), CFG_OK);
  // The display line that was read holds 76 characters: 10 for the key, 2 quotes and 64 letters.
  // The new name would make it 82, which is refused.
  EXPECT_EQ(
      WriteSetupConfiguration(std::string(70, 'y').c_str(), 6674, "Mouse driver", 1, "No Sound Device", 1, 0, 0, 0),
      CFG_ERR_WRITE_NO_EQUALS);
  EXPECT_EQ(drive_.Read(CONFIG_FILE_NAME), WithLine(kFile, "DISPLAYID=", "DISPLAYID=\"" + std::string(64, 'x') + "\""));
  // No backup exists either, so the refusal comes before a file is touched.
  EXPECT_FALSE(fs::exists(drive_.Root() / CONFIG_BACKUP_NAME));
  // The row in memory keeps 8017 although the mode 6674 was passed too: one value that does not
  // fit stops the others from being applied.
  EXPECT_EQ(std::string(g_config_file.lines->lines[g_config_file.device_lines[CFG_DEVICE_DISPLAY_MODE]]),
            "DISPLAYMODE=8017");
}

}  // namespace
