// Tests of the data container reader: the directory checks, entry access within bounds, the
// search by extension, the one-pass reading of entry heads and the shared stream buffer;
// fixtures are written on a DOS drive D:.
#include "data/data_container.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "datagen/byte_writer.h"
#include "datagen/container_writer.h"
#include "kits/dos/dos_memory.h"
#include "support/temp_drive.h"

namespace fs = std::filesystem;

namespace {

// A stored name field: the name complemented, then FFh when terminated, the rest zero.
std::vector<uint8_t> StoredName(const std::string& name, bool terminated = true) {
  std::vector<uint8_t> field(CONTAINER_NAME_SIZE, 0);
  // Complementing turns 'A', 41h, into BEh. FFh is the complement of zero, so the terminator
  // decodes to the NUL that ends the string.
  for (size_t i = 0; i < name.size() && i < field.size(); ++i) field[i] = static_cast<uint8_t>(~name[i]);
  // A terminated name may have at most 13 characters, so that the FFh still falls inside the
  // 14-byte field.
  if (terminated) field[name.size()] = 0xFF;
  return field;
}

// The offset counts from the start of the file, not from the start of the data. Neither it nor the
// size is tied to the bytes that really follow.
struct RAW_ENTRY {
  std::vector<uint8_t> name;
  int32_t offset;
  int32_t size;
};

// A container written field by field, so that broken directories can be made.
std::vector<uint8_t> RawContainer(int32_t count, const std::vector<RAW_ENTRY>& entries,
                                  const std::vector<uint8_t>& data = {}, int32_t version = 1) {
  // The header takes 16 bytes and each entry 22, so data begins at 38 after one entry, at 82 after
  // three and at 104 after four; the tests take their offsets from these sums. The count is
  // written as given, so a header can promise more entries than the file has.
  BYTE_WRITER out;
  // The length of 6 takes in the literal's closing NUL, which the reader checks as part of the
  // signature.
  out.PutBytes("ZOZUV", 6);
  out.PutI32(version);
  out.PutI32(count);
  out.PutI16(0);
  for (const RAW_ENTRY& entry : entries) {
    out.PutBytes(entry.name.data(), entry.name.size());
    out.PutI32(entry.offset);
    out.PutI32(entry.size);
  }
  out.PutBytes(data.data(), data.size());
  return out.Take();
}

std::vector<uint8_t> Counting(size_t size, uint8_t first = 0) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(first + i);
  return bytes;
}

class DataContainerTest : public ::testing::Test {
 protected:
  // Writes a file on D: and gives its DOS path.
  std::string Put(const std::string& name, const std::vector<uint8_t>& bytes) {
    drive_.Write(name, bytes);
    return drive_.Dos(name);
  }
  // The usual three-entry catalogue.
  std::string PutCatalogue(const std::string& name) {
    // The first values 100, 0 and 50 tell the entries apart, so a byte from the wrong entry shows
    // at once. LURE001.LUR counts from 0, which makes each of its bytes equal to its position.
    CONTAINER_WRITER writer;
    writer.Add("A.ROD", Counting(5, 100));
    writer.Add("LURE001.LUR", Counting(10, 0));
    writer.Add("X.LUR", Counting(3, 50));
    EXPECT_TRUE(writer.Write((dir_ / name).string()));
    return drive_.Dos(name);
  }

  // Must stay ahead of dir_, which is initialised from it; members are initialised in the order
  // they are declared.
  TEMP_DRIVE drive_;
  const fs::path dir_ = drive_.Root();
};

TEST_F(DataContainerTest, StatusReportsEachKindOfBrokenFile) {
  // The data starts at 16 + 22 = 38 and the file is 40 bytes long. Offset 39 with size 2, or
  // offset 38 with size 3, ends at 41, one byte too far.
  std::vector<uint8_t> good = RawContainer(1, {{StoredName("A.TWT"), 38, 2}}, {7, 8});
  std::vector<uint8_t> sixth = good;
  sixth[5] = 'X';
  std::vector<uint8_t> text = good;
  text[4] = 'W';
  // Two entries need a directory up to byte 60, but the file stops at 38.
  std::vector<uint8_t> cut = RawContainer(2, {{StoredName("A.TWT"), 0, 0}});
  // Signature and version take 10 bytes, so the file breaks off in the middle of the count.
  std::vector<uint8_t> twelve(good.begin(), good.begin() + 12);
  // A count of 1000 is refused as a directory the file is too short for, while a negative count
  // and INT32_MAX are refused as counts. Offset 38 plus INT32_MAX leaves the 32-bit range, so a
  // check that adds the two in 32 bits could be fooled. The last name fills all 14 bytes and has
  // no terminator.
  struct CASE {
    const char* what;
    std::vector<uint8_t> bytes;
    int32_t status;
  } cases[] = {
      {"valid", good, CONTAINER_READY},
      {"empty directory", RawContainer(0, {}), CONTAINER_READY},
      {"sixth byte not NUL", sixth, CONTAINER_BAD_SIGNATURE},
      {"wrong signature text", text, CONTAINER_BAD_SIGNATURE},
      {"4-byte file", std::vector<uint8_t>(good.begin(), good.begin() + 4), CONTAINER_BAD_SIGNATURE},
      {"version 2", RawContainer(0, {}, {}, 2), CONTAINER_BAD_DIRECTORY},
      {"ends inside the directory", cut, CONTAINER_BAD_DIRECTORY},
      {"count beyond the file", RawContainer(1000, {{StoredName("A.TWT"), 0, 0}}), CONTAINER_BAD_DIRECTORY},
      {"12-byte file", twelve, CONTAINER_BAD_COUNT},
      {"negative count", RawContainer(-1, {}), CONTAINER_BAD_COUNT},
      {"absurd count", RawContainer(INT32_MAX, {}), CONTAINER_BAD_COUNT},
      {"offset past the end", RawContainer(1, {{StoredName("A.TWT"), 39, 2}}, {7, 8}), CONTAINER_BAD_DIRECTORY},
      {"size past the end", RawContainer(1, {{StoredName("A.TWT"), 38, 3}}, {7, 8}), CONTAINER_BAD_DIRECTORY},
      {"offset plus size wraps", RawContainer(1, {{StoredName("A.TWT"), 38, INT32_MAX}}, {7, 8}),
       CONTAINER_BAD_DIRECTORY},
      {"negative offset", RawContainer(1, {{StoredName("A.TWT"), -1, 1}}, {7, 8}), CONTAINER_BAD_DIRECTORY},
      {"negative size", RawContainer(1, {{StoredName("A.TWT"), 38, -1}}, {7, 8}), CONTAINER_BAD_DIRECTORY},
      {"name without FFh", RawContainer(1, {{std::vector<uint8_t>(14, 0xBE), 38, 2}}, {7, 8}), CONTAINER_BAD_DIRECTORY},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    DATA_CONTAINER container(Put("CASE.TCS", c.bytes));
    EXPECT_EQ(container.Status(), c.status);
    if (c.status != CONTAINER_READY) {
      EXPECT_EQ(container.OpenEntry("A.TWT", "rb"), nullptr);
    }
  }
  DATA_CONTAINER missing("D:\\NONE.TCS");
  EXPECT_EQ(missing.Status(), CONTAINER_NOT_LOADED);
}

TEST_F(DataContainerTest, OpenEntryUpperCasesTheRequestOnly) {
  std::vector<uint8_t> data = {1, 2, 3};
  std::string path = Put("CASE.TCS", RawContainer(3,
                                                  {{StoredName("A.ROD"), 82, 1},
                                                   {StoredName("b.rod"), 83, 1},
                                                   {StoredName("A.ROD"), 84, 1}},  // a second A.ROD
                                                  data));
  DATA_CONTAINER container(path);
  ASSERT_EQ(container.Status(), CONTAINER_READY);
  EXPECT_EQ(container.OpenEntry("b.rod", "rb"), nullptr);  // stored in lower case: unreachable
  EXPECT_EQ(container.OpenEntry("B.ROD", "rb"), nullptr);
  EXPECT_EQ(container.OpenEntry("A.ROD", "wb"), nullptr);  // would truncate the container
  // The request becomes A.ROD before it is compared, so lower case finds a name stored in upper
  // case.
  ASSERT_NE(container.OpenEntry("a.rod", "rb"), nullptr);
  EXPECT_EQ(container.Status(), CONTAINER_ENTRY_OPEN);
  uint8_t byte = 0;
  ASSERT_EQ(container.ReadEntry(&byte, 1, 1), 1);
  EXPECT_EQ(byte, 1) << "the first of two equal names wins";
  EXPECT_EQ(container.CloseEntry(), 0);
  EXPECT_EQ(container.Status(), CONTAINER_READY);
  EXPECT_EQ(fs::file_size(dir_ / "CASE.TCS"), 85u) << "the refused write mode left the file alone";
}

TEST_F(DataContainerTest, OneOpenEntryPerContainer) {
  DATA_CONTAINER first(PutCatalogue("ONE.TCS"));
  DATA_CONTAINER second(PutCatalogue("TWO.TCS"));
  ASSERT_NE(first.OpenEntry("X.LUR", "rb"), nullptr);
  // The refused request must neither close X.LUR nor move its position: the three bytes read next
  // still begin with 50.
  EXPECT_EQ(first.OpenEntry("A.ROD", "rb"), nullptr);
  EXPECT_EQ(first.EntrySize(), 3) << "the first entry stays open";
  uint8_t bytes[3] = {};
  EXPECT_EQ(first.ReadEntry(bytes, 1, 3), 3);
  EXPECT_EQ(bytes[0], 50);
  ASSERT_NE(second.OpenEntry("A.ROD", "rb"), nullptr);
  EXPECT_EQ(second.EntrySize(), 5);
}

TEST_F(DataContainerTest, SharedBufferGoesToWhoeverOpensWhileItIsFree) {
  // One buffer serves all containers, and who gets it is settled when an entry is opened. It goes
  // to the first container, becomes free when that entry closes and then goes to the second, so
  // the first has to do without it at the end.
  DATA_CONTAINER first(PutCatalogue("ONE.TCS"));
  DATA_CONTAINER second(PutCatalogue("TWO.TCS"));
  ASSERT_NE(first.OpenEntry("A.ROD", "rb"), nullptr);
  ASSERT_NE(second.OpenEntry("A.ROD", "rb"), nullptr);
  EXPECT_TRUE(first.OwnsSharedBuffer());
  EXPECT_FALSE(second.OwnsSharedBuffer());
  first.CloseEntry();
  EXPECT_FALSE(second.OwnsSharedBuffer()) << "an open stream keeps its own buffer";
  second.CloseEntry();
  ASSERT_NE(second.OpenEntry("LURE001.LUR", "rb"), nullptr);
  EXPECT_TRUE(second.OwnsSharedBuffer());
  uint8_t bytes[10] = {};
  EXPECT_EQ(second.ReadEntry(bytes, 10, 1), 1);
  EXPECT_EQ(bytes[9], 9);
  ASSERT_NE(first.OpenEntry("A.ROD", "rb"), nullptr);
  EXPECT_FALSE(first.OwnsSharedBuffer());
}

TEST_F(DataContainerTest, ReadEntryReadsWholeItemsUpToTheEnd) {
  DATA_CONTAINER container(PutCatalogue("CAT.TCS"));
  uint8_t buffer[400] = {};
  EXPECT_EQ(container.ReadEntry(buffer, 1, 1), 0) << "nothing open";
  ASSERT_NE(container.OpenEntry("LURE001.LUR", "rb"), nullptr);
  // An item size of 0 or a negative count reads nothing and leaves the position at 0.
  EXPECT_EQ(container.ReadEntry(buffer, 0, 5), 0);
  EXPECT_EQ(container.ReadEntry(buffer, 4, -1), 0);
  EXPECT_EQ(container.TellEntry(), 0);
  // Of the 10 bytes, two items of 4 come whole and the position stops at 8. The 2 bytes left are
  // no whole item, so the next read of 4 returns 0 and leaves them for the read by single bytes.
  EXPECT_EQ(container.ReadEntry(buffer, 4, 100), 2);
  EXPECT_EQ(container.TellEntry(), 8);
  EXPECT_EQ(buffer[7], 7);
  EXPECT_EQ(container.ReadEntry(buffer, 4, 1), 0);
  // The filler shows what the read writes. X.LUR follows directly and begins with 50, so a read
  // past the end would overwrite the third byte.
  std::memset(buffer, 0xEE, sizeof buffer);
  EXPECT_EQ(container.ReadEntry(buffer, 1, 100), 2);
  EXPECT_EQ(buffer[1], 9);
  EXPECT_EQ(buffer[2], 0xEE) << "nothing of the next entry";
  EXPECT_EQ(container.TellEntry(), 10);
}

TEST_F(DataContainerTest, SeekEntryStaysWithinTheEntry) {
  DATA_CONTAINER container(PutCatalogue("CAT.TCS"));
  EXPECT_EQ(container.SeekEntry(0, 0), CONTAINER_SEEK_FAILED) << "nothing open";
  ASSERT_NE(container.OpenEntry("LURE001.LUR", "rb"), nullptr);  // 10 bytes: 0 to 9
  // Origin 0 counts from the start, 1 from the position and 2 back from the end: 4 gives 10 - 4 =
  // 6, and -1 would lie past the end. Position 10, just behind the last byte, is allowed. A
  // refused seek stays at 5, even where 5 + INT32_MAX would overflow. The unknown origin 7 returns
  // 0 without moving.
  struct CASE {
    int32_t offset;
    int origin;
    int result;
    int32_t position;  // from a start at 5
  } cases[] = {
      {10, 0, 0, 10}, {11, 0, CONTAINER_SEEK_FAILED, 5}, {-1, 0, CONTAINER_SEEK_FAILED, 5},        {4, 2, 0, 6},
      {0, 2, 0, 10},  {11, 2, CONTAINER_SEEK_FAILED, 5}, {-1, 2, CONTAINER_SEEK_FAILED, 5},        {3, 1, 0, 8},
      {-5, 1, 0, 0},  {-6, 1, CONTAINER_SEEK_FAILED, 5}, {INT32_MAX, 1, CONTAINER_SEEK_FAILED, 5}, {3, 7, 0, 5},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(::testing::Message() << "offset " << c.offset << " origin " << c.origin);
    ASSERT_EQ(container.SeekEntry(5, 0), 0);
    EXPECT_EQ(container.SeekEntry(c.offset, c.origin), c.result);
    EXPECT_EQ(container.TellEntry(), c.position);
    uint8_t byte = 0xEE;
    // At position 10 nothing is left to read; everywhere else the byte must equal the position.
    int32_t expected_items = c.position < 10 ? 1 : 0;
    EXPECT_EQ(container.ReadEntry(&byte, 1, 1), expected_items);
    if (expected_items == 1) {
      EXPECT_EQ(byte, c.position) << "the stream moved with the position";
    }
  }
}

TEST_F(DataContainerTest, FindWalksTheDirectoryByExtension) {
  DATA_CONTAINER container(PutCatalogue("CAT.TCS"));
  char name[CONTAINER_NAME_SIZE] = {};
  EXPECT_EQ(container.FindFirst("*.lur", name), 0);
  EXPECT_STREQ(name, "LURE001.LUR");
  ASSERT_NE(container.OpenEntry(name, "rb"), nullptr);  // the search goes on around an open entry
  EXPECT_EQ(container.FindNext(name), 0);
  EXPECT_STREQ(name, "X.LUR");
  EXPECT_EQ(container.FindNext(name), 1);
  // Asking again after the end gives the same answer and does not start over.
  EXPECT_EQ(container.FindNext(name), 1);
  container.CloseEntry();
  // An extension that is shorter or longer than LUR is no partial match, and LUR alone lacks the
  // *. in front. After a failed FindFirst there is no earlier search for FindNext to go on with.
  for (const char* pattern : {"*.LU", "*.LURE", "", "*", "*.", "LUR"}) {
    SCOPED_TRACE(pattern);
    std::strcpy(name, "KEPT");
    EXPECT_EQ(container.FindFirst(pattern, name), 1);
    EXPECT_STREQ(name, "KEPT");
    EXPECT_EQ(container.FindNext(name), 1);
  }
  EXPECT_EQ(container.FindFirst(nullptr, name), 1);
}

TEST_F(DataContainerTest, FindSkipsNamesShorterThanTheExtension) {
  std::string path = Put("SHORT.TCS", RawContainer(4, {{StoredName(""), 104, 0},
                                                       {StoredName("A"), 104, 0},
                                                       {StoredName("AB"), 104, 0},
                                                       {StoredName("ABC"), 104, 0}}));
  DATA_CONTAINER container(path);
  ASSERT_EQ(container.Status(), CONTAINER_READY);
  char name[CONTAINER_NAME_SIZE] = {};
  // The last three characters of an empty name, of A or of AB would reach in front of the name, so
  // those entries must be passed over.
  EXPECT_EQ(container.FindFirst("*.ABC", name), 0);
  EXPECT_STREQ(name, "ABC") << "a whole name of three characters is its own extension";
  EXPECT_EQ(container.FindNext(name), 1);
  EXPECT_EQ(container.FindFirst("*.B", name), 1);
}

// What one pass of ReadEntryHeads handed over, entry by entry.
struct HEAD_SEEN {
  std::string name;
  int32_t size;
  std::vector<uint8_t> bytes;
  bool operator==(const HEAD_SEEN&) const = default;
};

// One pass of ReadEntryHeads whose visitor stops after `stop_after` entries.
std::vector<HEAD_SEEN> ReadHeads(DATA_CONTAINER& container, const char* pattern, int32_t length,
                                 size_t stop_after = 99) {
  std::vector<HEAD_SEEN> seen;
  // The entry on which the visitor returns false still counts: with stop_after at 1 the result is
  // 1. The default of 99 is more than the entries of any container read here, so it stops nothing.
  int32_t visited = container.ReadEntryHeads(pattern, length, [&](const CONTAINER_ENTRY_HEAD& head) {
    seen.push_back(HEAD_SEEN{head.name, head.size, std::vector<uint8_t>(head.bytes, head.bytes + head.length)});
    return seen.size() < stop_after;
  });
  EXPECT_EQ(visited, static_cast<int32_t>(seen.size()));
  return seen;
}

TEST_F(DataContainerTest, EntryHeadsComeInSearchOrderCutToTheirLength) {
  CONTAINER_WRITER writer;
  // B.LUR is added before A.LUR to tell directory order from sorted order. A.LUR comes last, so
  // that cutting the end of the file later shortens that entry alone.
  writer.Add("B.LUR", Counting(10, 0));
  writer.Add("A.ROD", Counting(5, 100));
  writer.Add("EMPTY.LUR", {});
  writer.Add("A.LUR", Counting(3, 50));
  ASSERT_TRUE(writer.Write((dir_ / "CAT.TCS").string()));
  DATA_CONTAINER container(drive_.Dos("CAT.TCS"));
  ASSERT_EQ(container.Status(), CONTAINER_READY);
  char name[CONTAINER_NAME_SIZE] = {};
  ASSERT_EQ(container.FindFirst("*.LUR", name), 0);  // a search under way is left alone
  // With 4 bytes asked for, the 10-byte entry is cut, the 3-byte entry comes whole and the empty
  // one is still visited.
  EXPECT_EQ(ReadHeads(container, "*.lur", 4),
            (std::vector<HEAD_SEEN>{{"B.LUR", 10, {0, 1, 2, 3}}, {"EMPTY.LUR", 0, {}}, {"A.LUR", 3, {50, 51, 52}}}));
  EXPECT_EQ(container.FindNext(name), 0);
  EXPECT_STREQ(name, "EMPTY.LUR");
  EXPECT_EQ(ReadHeads(container, "*.LUR", 4, 1), (std::vector<HEAD_SEEN>{{"B.LUR", 10, {0, 1, 2, 3}}}))
      << "the visitor ends the pass";
  EXPECT_TRUE(ReadHeads(container, "*.LU", 4).empty());
  // A length of 0 still gives the name and the full size, with no bytes.
  EXPECT_EQ(ReadHeads(container, "*.ROD", 0), (std::vector<HEAD_SEEN>{{"A.ROD", 5, {}}}));
  EXPECT_FALSE(container.OwnsSharedBuffer());

  ASSERT_NE(container.OpenEntry("A.ROD", "rb"), nullptr);
  EXPECT_EQ(container.ReadEntryHeads("*.LUR", 4, [](const CONTAINER_ENTRY_HEAD&) { return true; }), -1)
      << "not while an entry is open";
  container.CloseEntry();
  // A file cut short after its directory was read gives what is left of the head.
  fs::resize_file(dir_ / "CAT.TCS", fs::file_size(dir_ / "CAT.TCS") - 2);
  EXPECT_EQ(ReadHeads(container, "*.LUR", 4).back(), (HEAD_SEEN{"A.LUR", 3, {50}}));
}

TEST_F(DataContainerTest, EntryHeadsAreWhatOpeningTheFoundNameGives) {
  // Two entries of one name, and a stored name in lower case that no request can open.
  std::string path =
      Put("ODD.TCS",
          RawContainer(3, {{StoredName("A.LUR"), 82, 2}, {StoredName("b.LUR"), 84, 2}, {StoredName("A.LUR"), 86, 2}},
                       {1, 2, 3, 4, 5, 6}));
  DATA_CONTAINER container(path);
  ASSERT_EQ(container.Status(), CONTAINER_READY);
  // Both A.LUR entries give the bytes 1 and 2, because opening by name reaches the first of them.
  // b.LUR is left out, since a request for it becomes B.LUR and finds nothing.
  EXPECT_EQ(ReadHeads(container, "*.LUR", 2), (std::vector<HEAD_SEEN>{{"A.LUR", 2, {1, 2}}, {"A.LUR", 2, {1, 2}}}));
  DATA_CONTAINER missing("D:\\NONE.TCS");
  EXPECT_EQ(missing.ReadEntryHeads("*.LUR", 2, [](const CONTAINER_ENTRY_HEAD&) { return true; }), -1);
}

TEST_F(DataContainerTest, DirectoryFallsBackToTheHeapWhenDosMemoryIsRefused) {
  CONTAINER_WRITER writer;
  for (int i = 0; i < 700; ++i) writer.Add("E" + std::to_string(i) + ".TWT", {static_cast<uint8_t>(i)});
  std::string path = "D:\\BIG.TCS";
  ASSERT_TRUE(writer.Write((dir_ / "BIG.TCS").string()));
  DosSetDosMemoryLimit(CONTAINER_STREAM_BUFFER_SIZE + 1);  // the directory needs more
  DATA_CONTAINER container(path);
  // Set back before the first ASSERT, which could end the test early with the small limit still in
  // force for later tests.
  DosSetDosMemoryLimit(0);
  ASSERT_EQ(container.Status(), CONTAINER_READY);
  EXPECT_EQ(container.EntryCount(), 700);
  // The last of 700 entries is opened, so the directory of 700 * 22 = 15400 bytes must be there to
  // its end. Its byte is 699 - 512 = 187.
  ASSERT_NE(container.OpenEntry("E699.TWT", "rb"), nullptr);
  uint8_t byte = 0;
  EXPECT_EQ(container.ReadEntry(&byte, 1, 1), 1);
  EXPECT_EQ(byte, static_cast<uint8_t>(699));
}

TEST_F(DataContainerTest, LongPathsAreKeptWhole) {
  // The same path is built in upper case for the host and in lower case for DOS. The DOS one comes
  // to 2 + 12 * 9 + 6 = 116 characters.
  fs::path deep = dir_;
  std::string dos = "D:";
  for (int i = 0; i < 12; ++i) {
    deep /= "DIRECTRY";
    dos += "\\directry";
  }
  fs::create_directories(deep);
  CONTAINER_WRITER writer;
  writer.Add("X.TWT", {42});
  ASSERT_TRUE(writer.Write((deep / "X.TCS").string()));
  dos += "\\x.tcs";
  ASSERT_GT(dos.size(), 84u);
  DATA_CONTAINER container(dos);
  ASSERT_EQ(container.Status(), CONTAINER_READY);
  EXPECT_NE(container.OpenEntry("X.TWT", "rb"), nullptr);
}

TEST_F(DataContainerTest, WriterLaysOutComplementedNamesThenDataInOrder) {
  CONTAINER_WRITER writer;
  writer.Add("b.twt", {1, 2});
  writer.Add("A.TWT", {3});
  writer.Add("B.TWT", {4, 5, 6});  // replaces the data of b.twt, keeps its place
  std::vector<uint8_t> bytes = writer.Build();
  ASSERT_EQ(bytes.size(), 16u + 2 * 22 + 4);
  std::vector<uint8_t> expected_name = StoredName("B.TWT");
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 16, bytes.begin() + 30), expected_name);
  // The first entry has its offset at 16 + 14 = 30 and its size at 34; the second starts at 38,
  // with its offset at 52 and size at 56. Numbers are little-endian, so the low byte is enough.
  // Three bytes from 60 put the next data at 63.
  EXPECT_EQ(bytes[30], 60) << "first data right after the directory";
  EXPECT_EQ(bytes[34], 3);
  EXPECT_EQ(bytes[52], 63);
  EXPECT_EQ(bytes[56], 1);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 60, bytes.end()), (std::vector<uint8_t>{4, 5, 6, 3}));
  EXPECT_EQ(writer.Build(), bytes) << "the same entries give the same bytes";

  CONTAINER_WRITER refused;
  // The name has 13 characters, one more than a full 8.3 name. With NDEBUG the macro just runs the
  // call, and the checks below then show that one refused name spoils the whole container.
  EXPECT_DEBUG_DEATH(refused.Add("THIRTEEN.CHAR", {}), "");
#ifdef NDEBUG
  EXPECT_TRUE(refused.Build().empty());
  EXPECT_FALSE(refused.Write((dir_ / "BAD.TCS").string()));
  EXPECT_FALSE(fs::exists(dir_ / "BAD.TCS"));
#endif
}

TEST_F(DataContainerTest, ContainerAccessorAnswersOnlyOpenNumbers) {
  DATA_CONTAINER container(PutCatalogue("CAT.TCS"));
  g_program.containers[CONTAINER_HOT_SPOTS] = &container;
  EXPECT_EQ(Container(3), &container);
  for (int number : {-1, 0, 2, 8, 1000}) EXPECT_EQ(Container(number), nullptr) << number;
  // The container is destroyed when the test ends, so the global table must not keep its address.
  g_program.containers[CONTAINER_HOT_SPOTS] = nullptr;
}

}  // namespace
