// Tests of the notebook: the .NOT file and its checks, the text export, the comparison, and
// saves that fail without touching the old file.
#include "data/notebook.h"

#include "data/field_codec.h"
#include "data/trip_state.h"
#include "game_data_fixture.h"

namespace {

class NotebookTest : public GAME_DATA_TEST {
 protected:
  void SetText(const std::string& text) {
    ClearNotebookText(&trip_.notebook);
    // The copy leaves out the terminating NUL and relies on the cleared text to supply it. The
    // length does count that NUL, so "abc" has length 4.
    std::memcpy(trip_.notebook.text, text.data(), text.size());
    trip_.notebook.length = static_cast<int32_t>(text.size()) + 1;
  }
  // Builds the expected file by hand: a 48-byte header, the length, the text, then the two
  // positions. The length is a separate argument so that a case can claim one that does not match
  // the text.
  static std::vector<uint8_t> NotFile(int32_t length, const std::string& text, int32_t top, int32_t cursor) {
    BYTE_WRITER out;
    std::vector<uint8_t> header = MakeRecordHeader(8, 0, 0, "Notes");
    out.PutBytes(header.data(), header.size());
    out.PutI32(length);
    out.PutBytes(text.data(), text.size());
    out.PutI32(top);
    out.PutI32(cursor);
    return out.Take();
  }

  TRIP_STATE trip_{0, nullptr, 0, nullptr};
};

TEST_F(NotebookTest, SavedNotebookAndExportHaveTheirExactBytes) {
  // A new notebook starts out marked as changed. Only the successful save below clears that mark.
  trip_.NewNotebook();
  EXPECT_EQ(trip_.notebook_changed, 1);
  std::strcpy(trip_.notebook.base, "NOTES");
  std::strcpy(trip_.notebook.name, "Notes");
  SetText("abc");
  trip_.notebook.top_line = 2;
  trip_.notebook.cursor = 3;
  ASSERT_EQ(trip_.SaveNotebook(), 1);
  EXPECT_EQ(trip_.notebook_changed, 0);
  std::vector<uint8_t> file = ReadFile("NOTEBOOK/NOTES.NOT");
  // 48 header bytes, 4 for the length, 4 of text with its NUL and 4 for each position make 64.
  EXPECT_EQ(file.size(), 64u);
  EXPECT_EQ(file, NotFile(4, std::string("abc\0", 4), 2, 3));

  EXPECT_EQ(trip_.NotebookTextFileExists("EXPORT"), 0);
  ASSERT_EQ(trip_.ExportNotebookText("EXPORT"), 1);
  // The export drops the NUL that the notebook file keeps and ends with 0x1A, the DOS end-of-file
  // character.
  EXPECT_EQ(ReadFile("TEXTFILE/EXPORT.TXT"), (std::vector<uint8_t>{'a', 'b', 'c', 0x1A}));
  EXPECT_EQ(trip_.NotebookTextFileExists("EXPORT"), 1) << "the typed name's file, not the notebook's";
  EXPECT_EQ(trip_.NotebookTextFileExists("NOTES"), 0);

  // The text and the flag are altered first, so the checks after the load show that both came back
  // from the file.
  SetText("changed");
  trip_.notebook_changed = 1;
  ASSERT_EQ(trip_.LoadNotebook(), 1);
  EXPECT_STREQ(trip_.notebook.text, "abc");
  EXPECT_EQ(trip_.notebook.cursor, 3);
  EXPECT_EQ(trip_.notebook_changed, 0);
}

TEST_F(NotebookTest, EmptyExportFailsAndLeavesAnyOldFile) {
  std::strcpy(trip_.notebook.base, "NOTES");
  // A cleared notebook has nothing to export. The refusal has to come before the target is opened,
  // or OLD.TXT below would be emptied.
  ClearNotebookText(&trip_.notebook);
  EXPECT_EQ(trip_.ExportNotebookText("EMPTY"), 0);
  EXPECT_FALSE(Exists("TEXTFILE/EMPTY.TXT"));
  WriteFile("TEXTFILE/OLD.TXT", std::vector<uint8_t>{'x', 0x1A});
  EXPECT_EQ(trip_.ExportNotebookText("OLD"), 0);
  EXPECT_EQ(ReadFile("TEXTFILE/OLD.TXT"), (std::vector<uint8_t>{'x', 0x1A}));
}

TEST_F(NotebookTest, LoadRefusesFilesThatBreakTheLayout) {
  // One byte more than the 8192 that a notebook holds, its NUL included.
  std::string big(8193, 'a');
  std::vector<uint8_t> cut = NotFile(4, std::string("abc\0", 4), 0, 0);
  // Removing four bytes takes away exactly the cursor, the last field of the file.
  cut.resize(cut.size() - 4);
  struct CASE {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"length 0", NotFile(0, "", 0, 0)},         {"length 8193", NotFile(8193, big, 0, 0)},
      {"negative length", NotFile(-4, "", 0, 0)}, {"no NUL at the end of the text", NotFile(3, "abc", 0, 0)},
      {"second position missing", cut},           {"another type", MakeRecordHeader(3, 0, 0, "Box")},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("NOTEBOOK/BAD.NOT", c.bytes);
    std::strcpy(trip_.notebook.base, "BAD");
    // The text is set anew for each case, so that a refused load which had already copied
    // something would show.
    SetText("kept");
    EXPECT_EQ(trip_.LoadNotebook(), 0);
    EXPECT_STREQ(trip_.notebook.text, "kept");
  }
  // 8191 characters and the NUL give 8192, the largest length accepted and one below the refused
  // case.
  std::string full(8191, 'z');
  WriteFile("NOTEBOOK/FULL.NOT", NotFile(8192, full + std::string(1, '\0'), 0, 9));
  std::strcpy(trip_.notebook.base, "FULL");
  EXPECT_EQ(trip_.LoadNotebook(), 1) << "a full notebook loads";
  EXPECT_EQ(trip_.notebook.length, 8192);
}

TEST_F(NotebookTest, ChangedComparesLengthTextAndOptionallyPositions) {
  SetText("line one");
  NOTEBOOK copy = trip_.notebook;
  // The name differs in every comparison here, yet the first gives 0, so the name plays no part.
  // The cursor counts only when the second argument is true.
  std::strcpy(copy.name, "Other");
  copy.cursor = 5;
  EXPECT_EQ(trip_.NotebookChanged(copy, false), 0);
  EXPECT_EQ(trip_.NotebookChanged(copy, true), 1);
  copy.cursor = trip_.notebook.cursor;
  // The length stays the same, so this difference can be found only by comparing the characters.
  copy.text[2] = 'X';
  EXPECT_EQ(trip_.NotebookChanged(copy, false), 1);
}

TEST_F(NotebookTest, SaveFailuresKeepTheOldFileAndDeleteReports) {
  std::strcpy(trip_.notebook.base, "NOTES");
  SetText("first");
  ASSERT_EQ(trip_.SaveNotebook(), 1);
  std::vector<uint8_t> before = ReadFile("NOTEBOOK/NOTES.NOT");
  SetText("second version");
  trip_.notebook_changed = 1;
  // A low write limit makes the save break off partway; -1 lifts it again. It must be lifted
  // before later saves, as the setting is not tied to this trip.
  SetFieldWriteLimit(6);
  EXPECT_EQ(trip_.SaveNotebook(), 0);
  SetFieldWriteLimit(-1);
  EXPECT_EQ(ReadFile("NOTEBOOK/NOTES.NOT"), before);
  // The mark survives a failed save, so the unsaved text is still known to be unsaved.
  EXPECT_EQ(trip_.notebook_changed, 1);
  EXPECT_EQ(trip_.DeleteNotebook(), 1);
  EXPECT_EQ(trip_.DeleteNotebook(), 0);
}

}  // namespace
