// DOS file services: text mode, DOS rename, find-first/next, files that are not regular
// files, and safe replacement with its steps, its stale temporaries and its failures.
#include "kits/dos/dos_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_drive.h"

namespace {

// Exercises file opening, renaming, searching, replacing and copying on a temporary drive, and
// checks the outcome both through the services and by looking at the host directory. The
// replacement tests install RecordStep as a hook, which logs each step and can make a chosen one
// fail. The hook is a free function, so it shares the global g_step_log with the tests, and the
// fixture's SetUp must clear that log before each of them.
std::string ReadAll(FILE* stream) {
  std::string text;
  // An int rather than a char, so that EOF stays distinct from a byte of 0xFF.
  int c;
  while ((c = std::fgetc(stream)) != EOF) text += static_cast<char>(c);
  return text;
}

TEST(DosFileTest, TextModeDropsCarriageReturnsAndStopsAtCtrlZ) {
  TEMP_DRIVE drive;
  struct CASE {
    // A carriage return is dropped only in front of a line feed: "A\r\n" reads as "A\n", while the
    // one inside "lone\rcr" survives. The byte 0x1A ends the text, so "junk" is not returned.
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
  // A missing file gives null in both modes; reading must not create it.
  EXPECT_EQ(DosFopen("MISSING.TXT", "rt"), nullptr);
  EXPECT_EQ(DosFopen("MISSING.TXT", "rb"), nullptr);
}

TEST(DosFileTest, RenameRefusesAnExistingTarget) {
  TEMP_DRIVE drive;
  drive.Write("A.DAT", std::string("a"));
  drive.Write("B.DAT", std::string("b"));
  // Unlike POSIX rename, which would replace B.DAT, the DOS call fails and leaves both files as
  // they were. The next rename still finds A.DAT, which shows the source survived.
  EXPECT_EQ(DosRename("A.DAT", "B.DAT"), -1);
  EXPECT_EQ(drive.Read("B.DAT"), "b");
  EXPECT_EQ(DosRename("a.dat", "C.DAT"), 0);
  EXPECT_EQ(drive.Read("C.DAT"), "a");
  EXPECT_EQ(DosRemove("c.dat"), 0);
  // The first removal already took the file, under its lower-case spelling, so the second has
  // nothing to delete and fails.
  EXPECT_EQ(DosRemove("C.DAT"), -1);
}

TEST(DosFileTest, FindListsMatchingShortNamesInOrder) {
  TEMP_DRIVE drive;
  // "toolongname" has eleven characters before its dot and "two.dots.ang" has two dots. Neither
  // fits the 8.3 form, so they must be missing from the results, even for *.*.
  for (const char* name : {"b.ang", "A.ANG", "toolongname.ang", "c.tac", "two.dots.ang", "E.AN"})
    drive.Write(std::string("ANGLERS/") + name, std::string("x"));
  // This directory matches *.ANG but may be listed only when the search asks for
  // DOS_ATTR_DIRECTORY, which adds directories to the files instead of replacing them.
  std::filesystem::create_directories(drive.Root() / "ANGLERS" / "D.ANG");

  struct CASE {
    const char* pattern;
    uint8_t attributes;
    // Names come back in upper case and sorted, although b.ang was created before A.ANG. The
    // pattern ?.AN finds E.AN but not A.ANG, because the extension has to match to its end.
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
    // Any nonzero result ends the loop. A pattern without a match and a missing directory both
    // stop at DosFindFirst, so the list stays empty.
    for (int r = DosFindFirst(c.pattern, c.attributes, &find); r == 0; r = DosFindNext(&find))
      found.push_back(find.name);
    // Close also runs after a DosFindFirst that failed, so it has to accept such a find.
    DosFindClose(&find);
    EXPECT_EQ(found, c.names) << c.pattern;
  }
}

TEST(DosFileTest, SafeFileReplacesOnlyWhenCommitted) {
  TEMP_DRIVE drive;
  drive.Write("SAVE.DAT", std::string("old bytes"));
  {
    // The inner scope destroys the object before the checks below, since the destructor is what
    // discards the uncommitted bytes.
    DOS_SAFE_FILE file;
    FILE* stream = file.Open("save.dat");
    ASSERT_NE(stream, nullptr);
    std::fputs("half", stream);
    // Leaving without Commit abandons the new bytes.
  }
  EXPECT_EQ(drive.Read("SAVE.DAT"), "old bytes");
  // The temporary takes the target's base name with the extension $$$ and must not outlive an
  // abandoned save.
  EXPECT_FALSE(std::filesystem::exists(drive.Root() / "SAVE.$$$"));

  DOS_SAFE_FILE file;
  FILE* stream = file.Open("SAVE.DAT");
  ASSERT_NE(stream, nullptr);
  std::fputs("new bytes", stream);
  EXPECT_EQ(file.Commit(), 0);
  EXPECT_EQ(drive.Read("SAVE.DAT"), "new bytes");
  // The first Commit used up what Open had started, so a second one fails and the target keeps its
  // new bytes.
  EXPECT_EQ(file.Commit(), -1);

  std::filesystem::create_directories(drive.Root() / "ADIR");
  DOS_SAFE_FILE on_directory;
  EXPECT_EQ(on_directory.Open("ADIR"), nullptr);
  DOS_SAFE_FILE missing_directory;
  EXPECT_EQ(missing_directory.Open("NODIR\\X.DAT"), nullptr);
}

// Paths that exist but are not regular files, made on the drive.
void MakeOddFiles(const TEMP_DRIVE& drive) {
  // A fatal assertion returns from this helper only, not from the calling test, and it compiles
  // only because the helper returns void.
  ASSERT_EQ(mkfifo((drive.Root() / "PIPE.DAT").c_str(), 0644), 0);
  std::filesystem::create_directories(drive.Root() / "DIR.DAT");
  // The link leads to a character device, so the type check has to judge what the link points to
  // and not the link itself.
  std::filesystem::create_symlink("/dev/zero", drive.Root() / "DEVICE.DAT");
}

TEST(DosFileTest, OnlyRegularFilesOpenAndNothingWaitsForAFifo) {
  TEMP_DRIVE drive;
  MakeOddFiles(drive);
  drive.Write("PLAIN.DAT", std::string("bytes"));
  for (const char* name : {"PIPE.DAT", "DIR.DAT", "DEVICE.DAT"}) {
    // A FIFO without a writer would block a plain open for reading, and without a reader
    // one for writing.
    for (const char* mode : {"rb", "rt", "r+b", "wb", "wt", "ab"}) {
      SCOPED_TRACE(std::string(name) + " " + mode);
      EXPECT_EQ(DosFopen(name, mode), nullptr);
    }
  }
  // The writing modes above must not have replaced or truncated the FIFO while refusing it.
  EXPECT_TRUE(std::filesystem::is_fifo(drive.Root() / "PIPE.DAT"));
  FILE* plain = DosFopen("plain.dat", "rb");
  ASSERT_NE(plain, nullptr);
  std::fclose(plain);
  // A link to a regular file is that file.
  std::filesystem::create_symlink(drive.Root() / "PLAIN.DAT", drive.Root() / "LINK.DAT");
  FILE* linked = DosFopen("LINK.DAT", "rt");
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(ReadAll(linked), "bytes");
  std::fclose(linked);
}

// The steps a safe replacement went through, each with the target's bytes at that moment.
struct STEP_LOG {
  // RecordStep appends one entry to each of the three vectors per step, so an index means the same
  // step in all of them.
  std::vector<DOS_SAFE_STEP> steps;
  std::vector<std::string> target_bytes;
  std::vector<std::string> targets;
  int fail_step = -1;  // the step that fails, -1 for none
};
STEP_LOG g_step_log;

int RecordStep(DOS_SAFE_STEP step, const char* target) {
  // If the target does not exist the stream fails to open, and the step is logged with empty
  // bytes.
  std::ifstream in(target, std::ios::binary);
  g_step_log.steps.push_back(step);
  g_step_log.target_bytes.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  g_step_log.targets.emplace_back(target);
  // The step is logged before this decision, so a step made to fail still shows in the log. A
  // nonzero return is the error the replacement then has to handle.
  return step == g_step_log.fail_step ? EIO : 0;
}

// Installs RecordStep for one test.
class SafeFileStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh log also puts fail_step back to -1, so a failure chosen by an earlier test cannot
    // leak into this one.
    g_step_log = STEP_LOG();
    previous_ = DosSetSafeFault(RecordStep);
  }
  void TearDown() override { DosSetSafeFault(previous_); }

  // Saves `bytes` over SAVE.DAT; Commit's result, or 1 when Open failed.
  int Save(const std::string& bytes) {
    // The object is destroyed when Save returns, so callers see the directory after both the
    // commit and the cleanup.
    DOS_SAFE_FILE file;
    FILE* stream = file.Open("SAVE.DAT");
    if (stream == nullptr) return 1;
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    return file.Commit();
  }

  DOS_SAFE_FAULT previous_ = nullptr;
  TEMP_DRIVE drive_;
};

TEST_F(SafeFileStepTest, TheDirectoryIsSyncedAfterTheRename) {
  drive_.Write("SAVE.DAT", std::string("old"));
  ASSERT_EQ(Save("new"), 0);
  // The buffered bytes are written when the commit flushes them.
  const std::vector<DOS_SAFE_STEP> expected = {DOS_SAFE_CREATE, DOS_SAFE_FLUSH,  DOS_SAFE_WRITE,
                                               DOS_SAFE_SYNC,   DOS_SAFE_RENAME, DOS_SAFE_DIRECTORY_SYNC};
  // The order matters: syncing the bytes before the rename keeps the name from pointing at data
  // not yet on disk, and syncing the directory afterwards makes the rename itself last.
  EXPECT_EQ(g_step_log.steps, expected);
  // The hook runs before its step takes effect. The rename step therefore still sees "old", and
  // only the directory sync after it sees "new".
  const std::vector<std::string> bytes = {"old", "old", "old", "old", "old", "new"};
  EXPECT_EQ(g_step_log.target_bytes, bytes);
  for (const std::string& target : g_step_log.targets) EXPECT_EQ(target, (drive_.Root() / "SAVE.DAT").string());
  EXPECT_EQ(drive_.Read("SAVE.DAT"), "new");
}

// Commit's result tells the caller which file is left: -1 means the old one is untouched, -2 means
// the new one is in place but the directory sync failed. A failure at the first step shows up in
// Open already, which Save reports as 1.
TEST_F(SafeFileStepTest, AFailedStepKeepsTheOldFileUntilTheRename) {
  struct CASE {
    DOS_SAFE_STEP step;
    int open_or_commit;  // 1: Open fails, else Commit's result
    const char* left;    // SAVE.DAT afterwards
  } cases[] = {
      {DOS_SAFE_CREATE, 1, "old"}, {DOS_SAFE_WRITE, -1, "old"},  {DOS_SAFE_FLUSH, -1, "old"},
      {DOS_SAFE_SYNC, -1, "old"},  {DOS_SAFE_RENAME, -1, "old"}, {DOS_SAFE_DIRECTORY_SYNC, -2, "new"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.step);
    // The last case leaves "new" behind and the others "old", so each pass writes the starting
    // bytes again and does not depend on the order of the table.
    drive_.Write("SAVE.DAT", std::string("old"));
    g_step_log.fail_step = c.step;
    EXPECT_EQ(Save("new"), c.open_or_commit);
    EXPECT_EQ(drive_.Read("SAVE.DAT"), c.left);
    EXPECT_FALSE(std::filesystem::exists(drive_.Root() / "SAVE.$$$"));
  }
}

TEST_F(SafeFileStepTest, AStaleTemporaryIsGoneAfterTheNextSave) {
  struct CASE {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; the drive is handed
    // in.
    void (*make)(const TEMP_DRIVE&);
  } cases[] = {
      {"half-written file", [](const TEMP_DRIVE& d) { d.Write("SAVE.$$$", std::string("half a sa")); }},
      {"read-only file",
       [](const TEMP_DRIVE& d) {
         d.Write("SAVE.$$$", std::string("stale"));
         // Without write permission an ordinary user cannot reopen and truncate the leftover, so
         // the save has to remove it and create a new file.
         std::filesystem::permissions(d.Root() / "SAVE.$$$", std::filesystem::perms::owner_read);
       }},
      // Written through, the link would change another file and then become the target.
      {"link to another file",
       [](const TEMP_DRIVE& d) { std::filesystem::create_symlink(d.Root() / "OTHER.DAT", d.Root() / "SAVE.$$$"); }},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    drive_.Write("SAVE.DAT", std::string("old"));
    drive_.Write("OTHER.DAT", std::string("other"));
    c.make(drive_);
    EXPECT_EQ(Save("new"), 0);
    EXPECT_EQ(drive_.Read("SAVE.DAT"), "new");
    // symlink_status does not follow links, so a SAVE.DAT that had become a link to a regular file
    // would fail here.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(drive_.Root() / "SAVE.DAT")));
    // Looking at the link itself also catches a leftover link whose target is gone.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(drive_.Root() / "SAVE.$$$")));
    EXPECT_EQ(drive_.Read("OTHER.DAT"), "other");
  }
}

TEST(DosFileTest, SafeFileRefusesTargetsThatAreNotRegularFiles) {
  TEMP_DRIVE drive;
  MakeOddFiles(drive);
  for (const char* name : {"PIPE.DAT", "DIR.DAT", "DEVICE.DAT"}) {
    DOS_SAFE_FILE file;
    EXPECT_EQ(file.Open(name), nullptr) << name;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(drive.Root() / "PIPE.DAT"));
  // A refused target must leave no temporary behind either.
  EXPECT_FALSE(std::filesystem::exists(drive.Root() / "PIPE.$$$"));
}

TEST(DosFileTest, SafeCopyIsByteForByteAndKeepsTheTargetOnFailure) {
  TEMP_DRIVE drive;
  const char raw[] = "line\r\n\x1A after the end\0 and a zero";
  // The explicit length keeps the zero in the middle, where a plain conversion from raw would
  // stop. The minus one drops only the terminator the compiler adds.
  const std::string bytes(raw, sizeof raw - 1);
  drive.Write("A.CFG", bytes);
  drive.Write("A.CF_", std::string("older"));
  EXPECT_EQ(DosCopyFileSafely("A.CFG", "A.CF_"), 0);
  EXPECT_EQ(drive.Read("A.CF_"), bytes);
  // A source that cannot be read gives -1, and the existing target is not touched.
  EXPECT_EQ(DosCopyFileSafely("MISSING.CFG", "A.CF_"), -1);
  std::filesystem::create_directories(drive.Root() / "B.CF_");
  // A target that cannot be written gives -2; here a directory holds its name.
  EXPECT_EQ(DosCopyFileSafely("A.CFG", "B.CF_"), -2);
  EXPECT_EQ(drive.Read("A.CF_"), bytes);
  EXPECT_FALSE(std::filesystem::exists(drive.Root() / "A.$$$"));
}

}  // namespace
