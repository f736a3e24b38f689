// DOS file services: text mode, DOS rename, find-first/next and safe replacement.
#include "kits/dos/dos_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_drive.h"

namespace {

std::string ReadAll(FILE* stream) {
  std::string text;
  int c;
  while ((c = std::fgetc(stream)) != EOF) text += static_cast<char>(c);
  return text;
}

TEST(DosFileTest, TextModeDropsCarriageReturnsAndStopsAtCtrlZ) {
  TEMP_DRIVE drive;
  struct CASE {
    std::string bytes, text;
  } cases[] = {
      {"A\r\nB\r\n", "A\nB\n"},       {"lone\rcr\n", "lone\rcr\n"}, {"end\r\n\x1Ajunk", "end\n"}, {"", ""},
      {"no line end", "no line end"},
  };
  for (const CASE& c : cases) {
    drive.Write("T.TXT", c.bytes);
    FILE* stream = DosFopen("t.txt", "rt");
    ASSERT_NE(stream, nullptr) << c.bytes;
    EXPECT_EQ(ReadAll(stream), c.text) << c.bytes;
    std::fclose(stream);
  }
  FILE* binary = DosFopen("T.TXT", "rb");
  ASSERT_NE(binary, nullptr);
  std::fclose(binary);
  EXPECT_EQ(DosFopen("MISSING.TXT", "rt"), nullptr);
  EXPECT_EQ(DosFopen("MISSING.TXT", "rb"), nullptr);
}

TEST(DosFileTest, RenameRefusesAnExistingTarget) {
  TEMP_DRIVE drive;
  drive.Write("A.DAT", std::string("a"));
  drive.Write("B.DAT", std::string("b"));
  EXPECT_EQ(DosRename("A.DAT", "B.DAT"), -1);
  EXPECT_EQ(drive.Read("B.DAT"), "b");
  EXPECT_EQ(DosRename("a.dat", "C.DAT"), 0);
  EXPECT_EQ(drive.Read("C.DAT"), "a");
  EXPECT_EQ(DosRemove("c.dat"), 0);
  EXPECT_EQ(DosRemove("C.DAT"), -1);
}

TEST(DosFileTest, FindListsMatchingShortNamesInOrder) {
  TEMP_DRIVE drive;
  for (const char* name : {"b.ang", "A.ANG", "toolongname.ang", "c.tac", "two.dots.ang", "E.AN"})
    drive.Write(std::string("ANGLERS/") + name, std::string("x"));
  std::filesystem::create_directories(drive.Root() / "ANGLERS" / "D.ANG");

  struct CASE {
    const char* pattern;
    uint8_t attributes;
    std::vector<std::string> names;
  } cases[] = {
      {"D:\\ANGLERS\\*.ANG", DOS_ATTR_NORMAL, {"A.ANG", "B.ANG"}},
      {"anglers\\*.ang", DOS_ATTR_NORMAL, {"A.ANG", "B.ANG"}},
      {"D:\\ANGLERS\\*.ANG", DOS_ATTR_DIRECTORY, {"A.ANG", "B.ANG", "D.ANG"}},
      {"D:\\ANGLERS\\*.*", DOS_ATTR_NORMAL, {"A.ANG", "B.ANG", "C.TAC", "E.AN"}},
      {"D:\\ANGLERS\\?.AN", DOS_ATTR_NORMAL, {"E.AN"}},
      {"D:\\ANGLERS\\*.NOT", DOS_ATTR_NORMAL, {}},
      {"D:\\MISSING\\*.ANG", DOS_ATTR_NORMAL, {}},
  };
  for (const CASE& c : cases) {
    std::vector<std::string> found;
    DOS_FIND find;
    for (int r = DosFindFirst(c.pattern, c.attributes, &find); r == 0; r = DosFindNext(&find))
      found.push_back(find.name);
    DosFindClose(&find);
    EXPECT_EQ(found, c.names) << c.pattern;
  }
}

TEST(DosFileTest, SafeFileReplacesOnlyWhenCommitted) {
  TEMP_DRIVE drive;
  drive.Write("SAVE.DAT", std::string("old bytes"));
  {
    DOS_SAFE_FILE file;
    FILE* stream = file.Open("save.dat");
    ASSERT_NE(stream, nullptr);
    std::fputs("half", stream);
    // Leaving without Commit abandons the new bytes.
  }
  EXPECT_EQ(drive.Read("SAVE.DAT"), "old bytes");
  EXPECT_FALSE(std::filesystem::exists(drive.Root() / "SAVE.$$$"));

  DOS_SAFE_FILE file;
  FILE* stream = file.Open("SAVE.DAT");
  ASSERT_NE(stream, nullptr);
  std::fputs("new bytes", stream);
  EXPECT_EQ(file.Commit(), 0);
  EXPECT_EQ(drive.Read("SAVE.DAT"), "new bytes");
  EXPECT_EQ(file.Commit(), -1);

  std::filesystem::create_directories(drive.Root() / "ADIR");
  DOS_SAFE_FILE on_directory;
  EXPECT_EQ(on_directory.Open("ADIR"), nullptr);
  DOS_SAFE_FILE missing_directory;
  EXPECT_EQ(missing_directory.Open("NODIR\\X.DAT"), nullptr);
}

}  // namespace
