// The option save failed or killed at each step of writing the backup and the new file: a
// whole configuration is there every time, the backup holds the old one once the save got
// that far, and the next save clears what a killed one left behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include "data/config_file.h"
#include "kits/dos/dos_file.h"
#include "platform/program_state.h"
#include "support/config_drive_test.h"

namespace fs = std::filesystem;

namespace {

// A valid configuration for drive D: with D:\GAMES, its options all 1, then as the save of
// all options 0 writes it back.
const char kOldText[] =
    "; tarnw configuration\nVERSION=100\nRUNPATH=D:\\\nINSTPATH=D:\\GAMES\\\nDISPLAYID=\"VESA\"\n"
    "DISPLAYMODE=6674\nINPUTID=\"Mouse\"\nINPUTMODE=1\nSOUNDID=\"None\"\nSOUNDMODE=1\nSOUNDADDR=544\n"
    "SOUNDIRQ=7\nSOUNDDMA=1\nFOPTIONSONAR=1\nFOPTIONLAND=1\nFOPTIONMOUSE=2\nSOPTIONON=1\n"
    "SOPTIONBACKGROUND=1\nSOPTIONACTION=1\nSOPTIONCOMMENTS=1\nSOPTIONFISHING=1\n";
const char kNewText[] =
    "; tarnw configuration\r\nVERSION=100\r\nRUNPATH=D:\\\r\nINSTPATH=D:\\GAMES\\\r\nDISPLAYID=\"VESA\"\r\n"
    "DISPLAYMODE=6674\r\nINPUTID=\"Mouse\"\r\nINPUTMODE=1\r\nSOUNDID=\"None\"\r\nSOUNDMODE=1\r\nSOUNDADDR=544\r\n"
    "SOUNDIRQ=7\r\nSOUNDDMA=1\r\nFOPTIONSONAR=0\r\nFOPTIONLAND=0\r\nFOPTIONMOUSE=0\r\nSOPTIONON=0\r\n"
    "SOPTIONBACKGROUND=0\r\nSOPTIONACTION=0\r\nSOPTIONCOMMENTS=0\r\nSOPTIONFISHING=0\r\n";
const char kOlderBackup[] = "the backup of an earlier save";

// Which file's step the hook acts on, and how.
struct FAULT_PLAN {
  const char* file = nullptr;  // CONFIG_BACKUP_NAME or CONFIG_FILE_NAME
  DOS_SAFE_STEP step = DOS_SAFE_CREATE;
  bool kill = false;  // kill the process there, else fail the step
};
FAULT_PLAN g_plan;

int ActOnStep(DOS_SAFE_STEP step, const char* target) {
  if (step != g_plan.step || fs::path(target).filename() != g_plan.file) return 0;
  if (g_plan.kill) std::raise(SIGKILL);
  return EIO;
}

int SaveAllOptionsOff() { return WriteConfigOptions(0, 0, 0, 0, 0, 0, 0, 0); }

class ConfigSaveTest : public CONFIG_DRIVE_TEST {
 protected:
  // Puts the old configuration and an older backup in place.
  void Prepare() {
    for (const char* name : {CONFIG_FILE_NAME, CONFIG_BACKUP_NAME, CONFIG_TEMP_NAME}) fs::remove(drive_.Root() / name);
    drive_.Write(CONFIG_FILE_NAME, std::string(kOldText));
    drive_.Write(CONFIG_BACKUP_NAME, std::string(kOlderBackup));
  }

  // The configuration is one of the two whole files and reads as valid.
  void ExpectWholeConfiguration(const std::string& expected) {
    EXPECT_EQ(drive_.Read(CONFIG_FILE_NAME), expected);
    int32_t display = 0;
    EXPECT_EQ(ReadConfiguration(&display, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, 1),
              CFG_OK);
    EXPECT_EQ(display, 6674);
  }
};

// Every step of both files, with the backup first.
struct STEP_CASE {
  const char* file;
  DOS_SAFE_STEP step;
  int failed_code;  // the save's result when the step fails
};
const STEP_CASE kSteps[] = {
    {CONFIG_BACKUP_NAME, DOS_SAFE_CREATE, CFG_ERR_WRITE_BACKUP},
    {CONFIG_BACKUP_NAME, DOS_SAFE_WRITE, CFG_ERR_WRITE_BACKUP},
    {CONFIG_BACKUP_NAME, DOS_SAFE_FLUSH, CFG_ERR_WRITE_BACKUP},
    {CONFIG_BACKUP_NAME, DOS_SAFE_SYNC, CFG_ERR_WRITE_BACKUP},
    {CONFIG_BACKUP_NAME, DOS_SAFE_RENAME, CFG_ERR_WRITE_BACKUP},
    {CONFIG_BACKUP_NAME, DOS_SAFE_DIRECTORY_SYNC, CFG_ERR_WRITE_BACKUP},
    {CONFIG_FILE_NAME, DOS_SAFE_CREATE, CFG_ERR_WRITE_CREATE},
    {CONFIG_FILE_NAME, DOS_SAFE_WRITE, CFG_ERR_WRITE_SHORT},
    {CONFIG_FILE_NAME, DOS_SAFE_FLUSH, CFG_ERR_WRITE_SHORT},
    {CONFIG_FILE_NAME, DOS_SAFE_SYNC, CFG_ERR_WRITE_SHORT},
    {CONFIG_FILE_NAME, DOS_SAFE_RENAME, CFG_ERR_WRITE_SHORT},
    {CONFIG_FILE_NAME, DOS_SAFE_DIRECTORY_SYNC, CFG_ERR_WRITE_NOT_SYNCED},
};

bool IsBackup(const STEP_CASE& c) { return std::strcmp(c.file, CONFIG_BACKUP_NAME) == 0; }

std::string Describe(const STEP_CASE& c) { return std::string(c.file) + " step " + std::to_string(c.step); }

TEST_F(ConfigSaveTest, AFailedStepLeavesAWholeConfigurationAndNoTemporary) {
  for (const STEP_CASE& c : kSteps) {
    SCOPED_TRACE(Describe(c));
    Prepare();
    g_plan = FAULT_PLAN{c.file, c.step, false};
    DosSetSafeFault(ActOnStep);
    EXPECT_EQ(SaveAllOptionsOff(), c.failed_code);
    DosSetSafeFault(nullptr);
    // Only the new file's directory sync comes after its rename.
    const bool renamed = !IsBackup(c) && c.step == DOS_SAFE_DIRECTORY_SYNC;
    ExpectWholeConfiguration(renamed ? kNewText : kOldText);
    const bool backed_up = !IsBackup(c) || c.step == DOS_SAFE_DIRECTORY_SYNC;
    EXPECT_EQ(drive_.Read(CONFIG_BACKUP_NAME), backed_up ? kOldText : kOlderBackup);
    EXPECT_FALSE(fs::exists(drive_.Root() / CONFIG_TEMP_NAME));
  }
}

TEST_F(ConfigSaveTest, AKilledSaveLeavesAWholeConfigurationAndTheNextSaveClearsUp) {
  for (const STEP_CASE& c : kSteps) {
    SCOPED_TRACE(Describe(c));
    Prepare();
    g_plan = FAULT_PLAN{c.file, c.step, true};
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      DosSetSafeFault(ActOnStep);
      SaveAllOptionsOff();
      _exit(0);  // the step was never reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    // A kill is before the step: the backup's rename is done by its directory sync, the new
    // file's by its own.
    const bool renamed = !IsBackup(c) && c.step == DOS_SAFE_DIRECTORY_SYNC;
    ExpectWholeConfiguration(renamed ? kNewText : kOldText);
    const bool backed_up = !IsBackup(c) || c.step == DOS_SAFE_DIRECTORY_SYNC;
    EXPECT_EQ(drive_.Read(CONFIG_BACKUP_NAME), backed_up ? kOldText : kOlderBackup);

    // Killed between creating and renaming it, the save leaves its temporary behind; the
    // next save removes it before it writes, and leaves none.
    EXPECT_EQ(fs::exists(drive_.Root() / CONFIG_TEMP_NAME),
              c.step != DOS_SAFE_CREATE && c.step != DOS_SAFE_DIRECTORY_SYNC);
    const std::string before = drive_.Read(CONFIG_FILE_NAME);
    EXPECT_EQ(SaveAllOptionsOff(), CFG_OK);
    ExpectWholeConfiguration(kNewText);
    EXPECT_EQ(drive_.Read(CONFIG_BACKUP_NAME), before);
    EXPECT_FALSE(fs::exists(drive_.Root() / CONFIG_TEMP_NAME));
  }
}

}  // namespace
