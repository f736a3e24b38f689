// DOS drives and paths: resolution, case-blind lookup, current directories.
#include "kits/dos/dos_path.h"

#include <gtest/gtest.h>

#include "support/temp_drive.h"

namespace {

// Checks how DOS paths are resolved and mapped to host paths and back, on a temporary drive that
// serves as D:. The current drive and directory are state shared by the calls, so a relative path
// depends on the DosChdir before it. The last test maps drives anew through DosInitPaths and has
// to put D: back at its end.
class DosPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The mixed case matters: on a case-sensitive host, the upper-case DOS names used below match
    // only through a case-blind lookup.
    drive_.Write("Sub/MixedCase.txt", std::string("x"));
    drive_.Write("Sub/Deeper/file.bin", std::string("y"));
  }
  TEMP_DRIVE drive_;
};

TEST_F(DosPathTest, FullPathResolvesDotsDrivesAndCase) {
  // The rows without a leading backslash resolve against this directory.
  ASSERT_EQ(DosChdir("D:\\SUB"), 0);
  struct CASE {
    const char* path;
    // Resolution works on the text alone: SUB holds no FILE.BIN, yet the path is given. "D:deeper"
    // has no backslash and so is relative to D:'s current directory. Climbing above the root, an
    // unmapped drive and an empty path all give an empty string.
    const char* full;
  } cases[] = {
      {"D:\\a\\..\\b", "D:\\B"},
      {"d:\\x\\.\\y", "D:\\X\\Y"},
      {"file.bin", "D:\\SUB\\FILE.BIN"},
      {"..\\top", "D:\\TOP"},
      {"\\root.txt", "D:\\ROOT.TXT"},
      {"D:deeper", "D:\\SUB\\DEEPER"},
      {"D:/slash/ok", "D:\\SLASH\\OK"},
      {"D:\\..", ""},
      {"Q:\\unmapped", ""},
      {"", ""},
  };
  for (const CASE& c : cases) EXPECT_EQ(DosFullPath(c.path), c.full) << c.path;
}

TEST_F(DosPathTest, HostPathFindsNamesWithoutRegardToCase) {
  // The result carries the spelling found on the host, not the one asked for.
  EXPECT_EQ(DosHostPath("D:\\SUB\\MIXEDCASE.TXT"), (drive_.Root() / "Sub" / "MixedCase.txt").string());
  EXPECT_EQ(DosHostPath("d:\\sub\\deeper\\FILE.BIN"), (drive_.Root() / "Sub" / "Deeper" / "file.bin").string());
  // A new file keeps the spelling it was given.
  EXPECT_EQ(DosHostPath("D:\\SUB\\New.TXT"), (drive_.Root() / "Sub" / "New.TXT").string());
  EXPECT_TRUE(DosFileExists("D:\\sub\\mixedcase.TXT"));
  EXPECT_FALSE(DosFileExists("D:\\SUB"));
  EXPECT_TRUE(DosDirectoryExists("D:\\SUB\\DEEPER"));
  EXPECT_TRUE(DosDirectoryExists("D:\\"));
  EXPECT_FALSE(DosDirectoryExists("D:\\SUB\\MIXEDCASE.TXT"));
}

TEST_F(DosPathTest, ChdirChangesOnlyToExistingDirectories) {
  EXPECT_EQ(DosChdir("D:\\sub\\deeper"), 0);
  EXPECT_EQ(DosGetCwd(), "D:\\SUB\\DEEPER");
  // A failed change leaves the current directory as it was.
  EXPECT_EQ(DosChdir("D:\\NOWHERE"), -1);
  EXPECT_EQ(DosGetCwd(), "D:\\SUB\\DEEPER");
  // "D:" alone names the drive's current directory.
  EXPECT_EQ(DosChdir("D:"), 0);
  EXPECT_EQ(DosGetCwd(), "D:\\SUB\\DEEPER");
  EXPECT_EQ(DosChdir("D:\\SUB\\MIXEDCASE.TXT"), -1);
}

TEST_F(DosPathTest, SetDriveIgnoresUnmappedDrives) {
  // Drives count from 1 for A:, so 17 is Q:, which is not mapped. The call still returns 26, and
  // the current drive stays 4, D:.
  EXPECT_EQ(DosSetDrive(17), 26);
  EXPECT_EQ(DosGetDrive(), 4);
}

TEST_F(DosPathTest, HostPathsMapBackOntoTheirDrive) {
  // The host's spelling is kept here, unlike in DosFullPath, which gives upper case.
  EXPECT_EQ(DosPathFromHost((drive_.Root() / "Sub" / "MixedCase.txt").string()), "D:\\Sub\\MixedCase.txt");
  EXPECT_EQ(DosPathFromHost(drive_.Root().string()), "D:\\");
  // A path under no mapped drive only has its slashes turned and gets no drive letter.
  EXPECT_EQ(DosPathFromHost("/nowhere/at/all"), "\\nowhere\\at\\all");
}

TEST_F(DosPathTest, ProgramDirectoryBecomesDriveC) {
  drive_.Write("game/TARNW", std::string("exe"));
  DosInitPaths((drive_.Root() / "game" / "TARNW").string());
  EXPECT_EQ(DosProgramPath(), "C:\\TARNW");
  EXPECT_EQ(DosDriveRoot(3), (drive_.Root() / "game").string());
  EXPECT_EQ(DosGetDrive(), 3);
  EXPECT_EQ(DosGetCwd(), "C:\\");

  // The variable takes precedence over the program's directory as the root of C:, so the same
  // program now lies one level down, in C:\GAME.
  setenv("TARNW_DRIVE_C", drive_.Root().string().c_str(), 1);
  DosInitPaths((drive_.Root() / "game" / "TARNW").string());
  // The environment belongs to the whole process, so the variable must not stay set for later
  // tests.
  unsetenv("TARNW_DRIVE_C");
  EXPECT_EQ(DosProgramPath(), "C:\\GAME\\TARNW");
  DosMapDrive(4, drive_.Root().string());  // the fixture's drive again
}

}  // namespace
