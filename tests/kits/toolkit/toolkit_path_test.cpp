// The toolkit's search path: its order and how a bare name is found.
#include "kits/toolkit/toolkit_path.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "kits/dos/dos_path.h"
#include "support/temp_drive.h"

namespace {

// The search order is the current directory, the program's own directory (the program path without
// its last part), the entries of DOS_ZINC_PATH, then those of DOS_PATH.
TEST(ToolkitPathTest, SearchesCurrentProgramZincAndPathInOrder) {
  TEMP_DRIVE drive;
  drive.Write("PROG/ONLYPROG.TWD", std::string("p"));
  drive.Write("ZINC/BOTH.TWD", std::string("z"));
  drive.Write("DOSPATH/BOTH.TWD", std::string("d"));
  drive.Write("DOSPATH/LAST.TWD", std::string("l"));
  drive.Write("HERE.TWD", std::string("h"));
  // Both variables matter only while the path is built: they are unset right after it, and the
  // lookups below still find files through them.
  setenv("DOS_ZINC_PATH", "D:\\ZINC;D:\\NOWHERE", 1);
  setenv("DOS_PATH", "D:\\DOSPATH\\", 1);
  TOOLKIT_PATH path = ToolkitPathConstruct("D:\\PROG\\TARNW", true);
  unsetenv("DOS_ZINC_PATH");
  unsetenv("DOS_PATH");

  // A directory that does not exist keeps its place, and each entry ends in exactly one backslash,
  // whether or not the variable had it.
  const std::vector<std::string> expected = {"D:\\", "D:\\PROG\\", "D:\\ZINC\\", "D:\\NOWHERE\\", "D:\\DOSPATH\\"};
  EXPECT_EQ(path.Directories(), expected);
  // A hit in the current directory comes back as the bare name.
  EXPECT_EQ(path.Find("HERE.TWD"), "HERE.TWD");
  // The result keeps the caller's spelling, although the file was written in capitals.
  EXPECT_EQ(path.Find("onlyprog.twd"), "D:\\PROG\\onlyprog.twd");
  EXPECT_EQ(path.Find("BOTH.TWD"), "D:\\ZINC\\BOTH.TWD");
  EXPECT_EQ(path.Find("LAST.TWD"), "D:\\DOSPATH\\LAST.TWD");
  EXPECT_EQ(path.Find("MISSING.TWD"), "");
  EXPECT_EQ(path.Find("D:\\PROG\\ONLYPROG.TWD"), "D:\\PROG\\ONLYPROG.TWD");
  // A name that carries a directory is looked up only there, so the copy in PROG does not count.
  EXPECT_EQ(path.Find("D:\\ZINC\\ONLYPROG.TWD"), "");

  TOOLKIT_PATH without_current = ToolkitPathConstruct("D:\\PROG\\TARNW", false);
  ASSERT_FALSE(without_current.Directories().empty());
  EXPECT_EQ(without_current.Directories().front(), "D:\\PROG\\");
}

}  // namespace
