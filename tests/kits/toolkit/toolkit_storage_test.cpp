// The storage reader against files of the data set's own writer: block mapping, inode
// groups and their tables, directories and paths, the header checks, the help lookup and the
// search path; and the generated resource and help files of both programs.
#include "kits/toolkit/toolkit_storage.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "datagen/byte_writer.h"
#include "datagen/pictures/resource_images.h"
#include "datagen/storage_contents.h"
#include "datagen/storage_help.h"
#include "datagen/storage_writer.h"
#include "kits/dos/dos_path.h"
#include "kits/toolkit/toolkit_path.h"
#include "support/temp_drive.h"

namespace {

// Test bytes that show up a misplaced block. Within a 256-byte block each byte is 7 above the
// last, modulo 251, and each block starts 36 further on than the one before: byte 256 is (1792 +
// 1) % 251 = 36. Two full blocks are therefore equal only when their numbers differ by a multiple
// of 251, and a swapped or repeated neighbour fails the comparison.
std::vector<uint8_t> Pattern(size_t size) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + i / 256) % 251);
  return bytes;
}

// The body of a help topic: the title, then the text, each as a storage string. The help lookup
// reads them back in this order.
std::vector<uint8_t> Topic(const std::string& title, const std::string& text) {
  BYTE_WRITER out;
  PutStorageString(&out, title);
  PutStorageString(&out, text);
  return out.Take();
}

// Writes a storage file on the drive and opens it by its DOS path.
struct STORED {
  // Declared before the storage, so it is destroyed after it and the drive outlasts the reader
  // opened on it.
  TEMP_DRIVE drive;
  UI_STORAGE storage;
  // Returns the error code of the open. The file name is fixed, so a second call would overwrite
  // the file under the open reader; the tests take a new STORED for each set of bytes.
  int32_t Open(const std::vector<uint8_t>& bytes) {
    drive.Write("FILE.TWD", bytes);
    return storage.OpenFile(drive.Dos("FILE.TWD"));
  }
};

// Reads from the object's current position until Transfer returns 0, so a caller that wants the
// whole object again must first seek to 0. With a chunk of 0 nothing would be read. The last read
// may be short, which is why only n bytes of the buffer are kept.
std::vector<uint8_t> ReadAll(TOOLKIT_STORAGE_OBJECT* object, uint32_t chunk) {
  std::vector<uint8_t> got, buffer(chunk);
  for (uint32_t n; (n = object->Transfer(buffer.data(), chunk)) > 0;)
    got.insert(got.end(), buffer.begin(), buffer.begin() + n);
  return got;
}

// Each size sits on or next to a point where the block mapping changes. The objects are written
// into one file, so a block number resolved wrongly is likely to bring in another object's bytes.
TEST(ToolkitStorageTest, ObjectsOfEverySizeReadBackThroughDirectAndIndirectBlocks) {
  struct CASE {
    size_t size;
    bool single, twice;  // which indirect blocks the object needs
  };
  // An inode names 21 blocks directly, and a 256-byte block of numbers names 128 more. So 21 * 256
  // = 5376 bytes need no indirect block, 5377 need the single one, and 149 * 256 = 38144 (21 + 128
  // blocks) fill it. One byte more needs the double one, and the last case, 277 full blocks and 5
  // bytes, goes on to the second table below it.
  const CASE cases[] = {{0, false, false},           {1, false, false},
                        {300, false, false},         {21 * 256, false, false},
                        {21 * 256 + 1, true, false}, {149 * 256, true, false},
                        {149 * 256 + 1, true, true}, {(149 + 128) * 256 + 5, true, true}};
  STORAGE_WRITER writer;
  for (const CASE& c : cases) writer.AddObject("~DATA~O" + std::to_string(c.size), 3, Pattern(c.size));
  STORED file;
  ASSERT_EQ(file.Open(writer.Build()), STORAGE_ERR_NONE);
  for (const CASE& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size));
    TOOLKIT_STORAGE_OBJECT object = file.storage.OpenObject("~DATA~O" + std::to_string(c.size));
    ASSERT_EQ(object.Error(), STORAGE_ERR_NONE);
    EXPECT_EQ(object.Size(), c.size);
    EXPECT_EQ(object.ObjectId(), 3);
    // 97 does not divide 256, so many reads run across a block edge. The second pass reads in
    // whole blocks.
    EXPECT_EQ(ReadAll(&object, 97), Pattern(c.size));
    object.Seek(0);
    EXPECT_EQ(ReadAll(&object, 256), Pattern(c.size));
    // ListDirectory lists the current directory, so the test must move into DATA to find the
    // inode. The object paths begin with "~" and so start at the root, which keeps them valid in
    // the next round.
    ASSERT_EQ(file.storage.ChangeDirectory("~DATA"), STORAGE_ERR_NONE);
    STORAGE_INODE inode;
    for (const STORAGE_ENTRY& e : file.storage.ListDirectory()) {
      if (e.name == "O" + std::to_string(c.size)) {
        ASSERT_EQ(file.storage.ReadInode(e.inode, &inode), STORAGE_ERR_NONE);
      }
    }
    // A block number of 0 means that the inode has no such indirect block.
    EXPECT_EQ(inode.single_indirect != 0, c.single);
    EXPECT_EQ(inode.double_indirect != 0, c.twice);
  }
}

TEST(ToolkitStorageTest, ReadingStopsAtTheObjectsEnd) {
  STORAGE_WRITER writer;
  writer.AddObject("O", 0, Pattern(300));
  STORED file;
  ASSERT_EQ(file.Open(writer.Build()), STORAGE_ERR_NONE);
  TOOLKIT_STORAGE_OBJECT object = file.storage.OpenObject("O");
  uint8_t buffer[100];
  // 50 of the 300 bytes are left, so a request for 100 returns 50 and leaves the position at the
  // end.
  object.Seek(250);
  ASSERT_EQ(object.Transfer(buffer, 100), 50u);
  const std::vector<uint8_t> all = Pattern(300);
  EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 50), std::vector<uint8_t>(all.begin() + 250, all.end()));
  EXPECT_EQ(object.Position(), 300u);
  EXPECT_EQ(object.Transfer(buffer, 100), 0u);
  // Seeking past the end is allowed; the read after it gives no bytes.
  object.Seek(5000);
  EXPECT_EQ(object.Transfer(buffer, 100), 0u);
}

// Each case changes one thing in a good file. The major version and the magic number decide,
// together with a complete 256-byte header; the text in the first 64 bytes does not.
TEST(ToolkitStorageTest, HeaderChecksDecideWhatOpens) {
  STORAGE_WRITER writer;
  writer.AddObject("O", 0, Pattern(10));
  const std::vector<uint8_t> good = writer.Build();
  struct CASE {
    const char* what;
    std::vector<uint8_t> bytes;
    int32_t error;
  };
  std::vector<CASE> cases;
  cases.push_back({"as written", good, STORAGE_ERR_NONE});
  // The copy is taken afresh from the good bytes before each later change, so no case carries the
  // change of the one before.
  std::vector<uint8_t> b = good;
  for (int i = 0; i < 64; ++i) b[i] = 'x';
  cases.push_back({"other header text", b, STORAGE_ERR_NONE});
  b = good, b[64] = 4;
  cases.push_back({"major 4", b, STORAGE_ERR_NONE});
  b = good, b[64] = 2;
  cases.push_back({"major 2", b, STORAGE_ERR_NOT_STORAGE});
  // The magic number is stored low byte first. Only its low byte is replaced: 0x05AE is 1454.
  b = good, b[66] = 0xAE;
  cases.push_back({"magic 1454", b, STORAGE_ERR_NOT_STORAGE});
  // One byte less than the header's 256.
  cases.push_back(
      {"header of 255 bytes", std::vector<uint8_t>(good.begin(), good.begin() + 255), STORAGE_ERR_NOT_STORAGE});
  cases.push_back({"empty file", {}, STORAGE_ERR_NOT_STORAGE});
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    STORED file;
    EXPECT_EQ(file.Open(c.bytes), c.error);
    EXPECT_EQ(file.storage.Error(), c.error);
    // After a failed open, the storage answers each object request with the error of the open and
    // not with "not found".
    EXPECT_EQ(file.storage.OpenObject("O").Error(), c.error == 0 ? STORAGE_ERR_NONE : c.error);
  }
}

TEST(ToolkitStorageTest, Version30ReadsAs31AndTheOpenCounterStaysInMemory) {
  STORAGE_WRITER writer;
  writer.SetVersion(3, 0);
  writer.AddObject("O", 0, Pattern(10));
  std::vector<uint8_t> bytes = writer.Build();
  // The low byte of the open counter. Opening counts one more, 41 to 42, but only in the reader:
  // the file on the drive must stay byte for byte the same.
  bytes[82] = 41;
  STORED file;
  ASSERT_EQ(file.Open(bytes), STORAGE_ERR_NONE);
  EXPECT_EQ(file.storage.MajorVersion(), 3);
  // The file says 3.0 and the reader reports minor version 1.
  EXPECT_EQ(file.storage.MinorVersion(), 1);
  EXPECT_EQ(file.storage.OpenCounter(), 42);
  EXPECT_EQ(file.drive.Read("FILE.TWD"), std::string(bytes.begin(), bytes.end()));
}

// An inode number is its group times 16 plus its place in the group. Low groups are named in the
// header, later ones through a table of groups, and the highest through a table of such tables;
// the three objects take one route each. The directory entries use the wide form, which the reader
// must tell from the narrow one by itself.
TEST(ToolkitStorageTest, WideInodeEntriesAndInodesBeyondTheHeaderGroups) {
  STORAGE_WRITER writer;
  writer.UseWideInodeEntries(true);
  writer.AddObject("~LOW", 1, Pattern(5));
  writer.AddObject("~TABLE", 2, Pattern(600), 100 * 16 + 3);   // group 100: first group table
  writer.AddObject("~TABLE2", 3, Pattern(70), 700 * 16 + 15);  // group 700: through the table of tables
  const std::vector<uint8_t> bytes = writer.Build();
  STORED file;
  ASSERT_EQ(file.Open(bytes), STORAGE_ERR_NONE);
  STORAGE_INODE root;
  // Inode 0 is the root directory; its first direct block holds the entries, "." first.
  ASSERT_EQ(file.storage.ReadInode(0, &root), STORAGE_ERR_NONE);
  EXPECT_EQ(bytes[root.direct[0] * 256], 0xFF);  // "." in the 4-byte form
  EXPECT_EQ(bytes[root.direct[0] * 256 + 1], 0xFF);
  const std::vector<STORAGE_ENTRY> entries = file.storage.ListDirectory();
  // "." and ".." come first, then LOW, TABLE and TABLE2, so the two explicit inodes are entries 3
  // and 4: 100 * 16 + 3 = 1603 and 700 * 16 + 15 = 11215.
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[3].name, "TABLE");
  EXPECT_EQ(entries[3].inode, 1603u);
  EXPECT_EQ(entries[4].inode, 11215u);
  for (const char* name : {"LOW", "TABLE", "TABLE2"}) {
    SCOPED_TRACE(name);
    TOOLKIT_STORAGE_OBJECT object = file.storage.OpenObject(name);
    ASSERT_EQ(object.Error(), STORAGE_ERR_NONE);
    EXPECT_EQ(ReadAll(&object, 64), Pattern(object.Size()));
  }
  // An inode whose group the tables do not name is bad data, not a crash.
  std::vector<uint8_t> no_group = bytes;
  // The last two header bytes name the table of tables. With 0 there, group 700 can't be reached,
  // while group 100 still can through its own table. The file itself opens, because the fault
  // shows only when the inode is looked up.
  no_group[254] = no_group[255] = 0;
  STORED cut;
  ASSERT_EQ(cut.Open(no_group), STORAGE_ERR_NONE);
  EXPECT_EQ(cut.storage.OpenObject("TABLE2").Error(), STORAGE_ERR_NOT_STORAGE);
  EXPECT_EQ(cut.storage.OpenObject("TABLE").Error(), STORAGE_ERR_NONE);
}

// A path that begins with "~" starts at the root, any other at the current directory, and ".."
// goes up one level. The calls depend on each other: each one starts from the directory the last
// successful change left.
TEST(ToolkitStorageTest, PathsMoveThroughDirectoriesExactly) {
  STORAGE_WRITER writer;
  writer.AddObject("~A~B~LEAF", 4, Pattern(3));
  writer.AddObject("~A~TOP", 5, Pattern(4));
  STORED file;
  ASSERT_EQ(file.Open(writer.Build()), STORAGE_ERR_NONE);
  UI_STORAGE& s = file.storage;
  EXPECT_EQ(s.ChangeDirectory("~A~B"), STORAGE_ERR_NONE);
  EXPECT_EQ(s.OpenObject("LEAF").Size(), 3u);
  EXPECT_EQ(s.OpenObject("..~TOP").Size(), 4u);
  EXPECT_EQ(s.ChangeDirectory("~a"), STORAGE_ERR_NOT_FOUND);  // names are case-sensitive
  // A failed change leaves the current directory as it was, which the next line relies on.
  EXPECT_EQ(s.ChangeDirectory("MISSING"), STORAGE_ERR_NOT_FOUND);
  EXPECT_EQ(s.OpenObject("LEAF").Error(), STORAGE_ERR_NONE);  // still in ~A~B
  EXPECT_EQ(s.ChangeDirectory(".."), STORAGE_ERR_NONE);
  EXPECT_EQ(s.OpenObject("TOP").ObjectId(), 5);
  EXPECT_EQ(s.ChangeDirectory("B"), STORAGE_ERR_NONE);
  // "~" alone leads back to the root, from where the relative path below starts.
  EXPECT_EQ(s.ChangeDirectory("~"), STORAGE_ERR_NONE);
  EXPECT_EQ(s.OpenObject("A~B~LEAF").ObjectId(), 4);
  EXPECT_EQ(s.OpenObject("TOP").Error(), STORAGE_ERR_NOT_FOUND);
  // An empty name does not stand for the current directory.
  EXPECT_EQ(s.OpenObject("").Error(), STORAGE_ERR_NOT_FOUND);
}

// The directory is cut at the first entry whose name length is over the limit, and nothing after
// it is read. Y is lost too, although its own entry is intact.
TEST(ToolkitStorageTest, ANameLongerThan64EndsTheDirectory) {
  STORAGE_WRITER writer;
  writer.AddObject("X", 1, Pattern(1));
  writer.AddObject("Y", 2, Pattern(1));
  std::vector<uint8_t> bytes = writer.Build();
  STORED file;
  ASSERT_EQ(file.Open(bytes), STORAGE_ERR_NONE);
  STORAGE_INODE root;
  ASSERT_EQ(file.storage.ReadInode(0, &root), STORAGE_ERR_NONE);
  // A narrow entry has 10 bytes before its name, so "." takes 11 bytes and ".." takes 12. The
  // entry of "X" starts at 23, and its name length lies 8 bytes into it.
  bytes[root.direct[0] * 256 + 11 + 12 + 8] = 65;  // name length of "X", after "." and ".."
  STORED patched;
  ASSERT_EQ(patched.Open(bytes), STORAGE_ERR_NONE);
  EXPECT_EQ(patched.storage.ListDirectory().size(), 2u);
  EXPECT_EQ(patched.storage.OpenObject("Y").Error(), STORAGE_ERR_NOT_FOUND);
}

// Blocks repeated through the indirect numbers can make a short file look huge; a size the
// file cannot hold marks the inode as bad, for objects and directories alike.
TEST(ToolkitStorageTest, AnObjectLargerThanItsFileIsABadInode) {
  STORAGE_WRITER writer;
  writer.AddObject("~DIR~X", 1, Pattern(300));
  const std::vector<uint8_t> bytes = writer.Build();
  STORED file;
  ASSERT_EQ(file.Open(bytes), STORAGE_ERR_NONE);
  // Inode 0 is the root, so 0 can stand for "not found" until the listings fill these in.
  uint32_t dir = 0, x = 0;
  for (const STORAGE_ENTRY& e : file.storage.ListDirectory())
    if (e.name == "DIR") dir = e.inode;
  ASSERT_EQ(file.storage.ChangeDirectory("DIR"), STORAGE_ERR_NONE);
  for (const STORAGE_ENTRY& e : file.storage.ListDirectory())
    if (e.name == "X") x = e.inode;
  ASSERT_NE(dir, 0u);
  ASSERT_NE(x, 0u);
  // Inodes 0 to 15 lie in the first group, whose first block the header names at offset 88.
  const size_t first = static_cast<size_t>(bytes[88] | bytes[89] << 8) * 256;
  // The limit is the size of the whole file: a size equal to it is accepted, although the object
  // was written with 300 bytes, and one byte more is refused.
  const uint32_t file_size = static_cast<uint32_t>(bytes.size());
  // A bad object leaves its directory usable, but a bad directory also stops each path that leads
  // through it, so the last case gives both errors.
  struct CASE {
    uint32_t inode;
    uint32_t size;
    int32_t object_error, directory_error;
  } cases[] = {
      {x, file_size, STORAGE_ERR_NONE, STORAGE_ERR_NONE},
      {x, file_size + 1, STORAGE_ERR_NOT_STORAGE, STORAGE_ERR_NONE},
      {dir, file_size + 1, STORAGE_ERR_NOT_STORAGE, STORAGE_ERR_NOT_STORAGE},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE("inode " + std::to_string(c.inode) + " size " + std::to_string(c.size));
    // The patch below is right only for inodes of the first group, which is the one the header
    // offset was read for.
    ASSERT_LT(c.inode, 16u);
    std::vector<uint8_t> patched = bytes;
    // An inode takes 64 bytes and begins with its size, low byte first. The size of inode 2, for
    // example, is at first + 128.
    for (int i = 0; i < 4; ++i) patched[first + c.inode * 64 + i] = static_cast<uint8_t>(c.size >> (8 * i));
    STORED other;
    // Opening does not check these sizes; the error comes when the inode is used.
    ASSERT_EQ(other.Open(patched), STORAGE_ERR_NONE);
    EXPECT_EQ(other.storage.OpenObject("~DIR~X").Error(), c.object_error);
    EXPECT_EQ(other.storage.ChangeDirectory("~DIR"), c.directory_error);
  }
}

// Topics are found by the object id in their directory entry, not by name. Two topics carry id 7,
// and the one that comes first in the directory wins.
TEST(ToolkitStorageTest, HelpLookupTakesTheFirstEntryOfTheContext) {
  STORAGE_WRITER writer;
  writer.AddObject("~UI_HELP~First", 7, Topic("Seven", "Line one\nLine two"));
  writer.AddObject("~UI_HELP~Second", 7, Topic("Other", "x"));
  writer.AddObject("~UI_HELP~Empty", 8, Topic("", ""));
  // The length says 5 characters, but only two follow.
  writer.AddObject("~UI_HELP~Cut", 9, {5, 0, 'a', 'b'});
  STORED file;
  ASSERT_EQ(file.Open(writer.Build()), STORAGE_ERR_NONE);
  struct CASE {
    int16_t context;
    bool found;
    const char* title;
    const char* text;
  };
  // An empty topic counts as found, so callers must go by the return value and not by an empty
  // title. When nothing is found, both strings keep what they held before the call.
  const CASE cases[] = {{7, true, "Seven", "Line one\nLine two"},
                        {8, true, "", ""},
                        {0, false, "keep", "keep"},  // "." and ".." carry id 0
                        {9, false, "keep", "keep"},  // a string the object cuts short
                        {10, false, "keep", "keep"}};
  for (const CASE& c : cases) {
    SCOPED_TRACE("context " + std::to_string(c.context));
    std::string title = "keep", text = "keep";
    EXPECT_EQ(ToolkitStorageLoadHelp(&file.storage, c.context, &title, &text), c.found);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(text, c.text);
  }
  std::string title, text;
  // Without a storage the lookup fails and does not touch the file system.
  EXPECT_FALSE(ToolkitStorageLoadHelp(nullptr, 7, &title, &text));
}

// The lookup settles on the first entry with the id, even if that entry is a directory. It then
// fails and does not go on to the real topic 7 further down.
TEST(ToolkitStorageTest, HelpLookupFailsWhenTheFirstMatchIsTheDirectoryItself) {
  STORAGE_WRITER writer;
  writer.AddObject("~UI_HELP~Seven", 7, Topic("Seven", "text"));
  std::vector<uint8_t> bytes = writer.Build();
  STORED file;
  ASSERT_EQ(file.Open(bytes), STORAGE_ERR_NONE);
  ASSERT_EQ(file.storage.ChangeDirectory("~UI_HELP"), STORAGE_ERR_NONE);
  STORAGE_INODE help;
  // The first entry is ".", whose inode is that of the directory itself. Its first direct block
  // holds the entries to patch.
  ASSERT_EQ(file.storage.ReadInode(file.storage.ListDirectory()[0].inode, &help), STORAGE_ERR_NONE);
  for (int entry : {0, 1}) {  // "." at offset 0, ".." after its 11 bytes
    SCOPED_TRACE(entry == 0 ? "." : "..");
    std::vector<uint8_t> patched = bytes;
    // The object id lies 2 bytes into an entry: at offset 2 for ".", and at 11 + 2 = 13 for "..".
    patched[help.direct[0] * 256 + (entry == 0 ? 2 : 13)] = 7;
    STORED other;
    ASSERT_EQ(other.Open(patched), STORAGE_ERR_NONE);
    std::string title, text;
    EXPECT_FALSE(ToolkitStorageLoadHelp(&other.storage, 7, &title, &text));
  }
}

// An image is its width and height, two bytes each with the low byte first, and then one byte for
// each pixel. GOOD is 2 by 3 and has its 6 pixels, SHORT lacks one, and NOSIZE ends inside the
// height.
TEST(ToolkitStorageTest, ImagesLoadOnlyWhenWhole) {
  STORAGE_WRITER writer;
  writer.AddObject("~UI_ICON~GOOD", 22, {2, 0, 3, 0, 1, 2, 3, 4, 5, 6});
  writer.AddObject("~UI_ICON~SHORT", 22, {2, 0, 3, 0, 1, 2, 3, 4, 5});
  writer.AddObject("~UI_ICON~NOSIZE", 22, {2, 0, 3});
  writer.AddObject("~UI_ICON~EMPTY", 22, {0, 0, 0, 0});
  STORED file;
  ASSERT_EQ(file.Open(writer.Build()), STORAGE_ERR_NONE);
  struct CASE {
    const char* name;
    bool loads;
    int32_t width, height;
  };
  // A picture of 0 by 0 loads and has no pixels, so an empty pixel list alone is no sign of
  // failure. A name with a leading "~" is refused, although GOOD is in the directory. After a
  // failure width and height keep their old values.
  const CASE cases[] = {{"GOOD", true, 2, 3},      {"EMPTY", true, 0, 0},      {"SHORT", false, -1, -1},
                        {"NOSIZE", false, -1, -1}, {"MISSING", false, -1, -1}, {"~GOOD", false, -1, -1}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t width = -1, height = -1;
    std::vector<uint8_t> pixels;
    EXPECT_EQ(ToolkitStorageLoadImage(&file.storage, "~UI_ICON", c.name, &width, &height, &pixels), c.loads);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    EXPECT_EQ(pixels.size(), c.loads ? size_t(c.width * c.height) : 0u);
  }
}

// One refused addition spoils the whole file: Build returns no bytes, even though KEEP was
// accepted before it. Callers see the refusal only there.
TEST(ToolkitStorageTest, WriterRefusesWhatTheFormatCannotHold) {
  struct CASE {
    const char* what;
    std::function<void(STORAGE_WRITER*)> add;
  };
  // The largest object has 21 direct blocks, 128 through the single indirect block and 128 * 128
  // through the double one, 16533 in all; one byte more needs block 16534. Groups are counted from
  // 0, and 1106 is one that the tables have no place for.
  const CASE cases[] = {
      {"name of 65 characters", [](STORAGE_WRITER* w) { w->AddObject("~" + std::string(65, 'n'), 1, {}); }},
      {"object below an object", [](STORAGE_WRITER* w) { w->AddObject("~A", 1, {}), w->AddObject("~A~B", 1, {}); }},
      {"directory over an object", [](STORAGE_WRITER* w) { w->AddObject("~A", 1, {}), w->AddDirectory("~A"); }},
      {"inode taken", [](STORAGE_WRITER* w) { w->AddObject("~A", 1, {}, 5), w->AddObject("~B", 1, {}, 5); }},
      {"inode beyond the tables", [](STORAGE_WRITER* w) { w->AddObject("~A", 1, {}, 1106 * 16); }},
      {"a \".\" name", [](STORAGE_WRITER* w) { w->AddObject("~UI_HELP~.", 1, {}); }},
      {"object of 16534 blocks",
       [](STORAGE_WRITER* w) { w->AddObject("~A", 1, std::vector<uint8_t>(16533 * 256 + 1)); }},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    STORAGE_WRITER writer;
    writer.AddObject("~KEEP", 1, Pattern(10));
    c.add(&writer);
    EXPECT_TRUE(writer.Build().empty());
  }
  // Adding an object under a path that already holds one is no error: the later contents and id
  // replace the earlier. The listing has 3 entries: ".", ".." and one A.
  STORAGE_WRITER replaced;
  replaced.AddObject("~A", 1, Pattern(10));
  replaced.AddObject("~A", 2, Pattern(700));
  STORED file;
  ASSERT_EQ(file.Open(replaced.Build()), STORAGE_ERR_NONE);
  EXPECT_EQ(file.storage.ListDirectory().size(), 3u);
  EXPECT_EQ(file.storage.OpenObject("A").Size(), 700u);
  EXPECT_EQ(file.storage.OpenObject("A").ObjectId(), 2);
}

TEST(ToolkitStorageTest, OpenSearchesThePathAndNeverCreatesTheFile) {
  TEMP_DRIVE drive;
  drive.Write("PROG/tarnw.twh", BuildHelpFile(false));
  // The directories are tried in order, and one that does not exist is passed over.
  TOOLKIT_PATH path;
  path.AddDirectory("D:\\NOWHERE");
  path.AddDirectory("D:\\PROG");
  // The search path is set for the whole toolkit, not for one storage, so it is taken away again
  // below, before the local path goes out of scope.
  ToolkitSetSearchPath(&path);
  int32_t error = -1;
  UI_STORAGE* found = ToolkitStorageOpen("TARNW.TWH", STORAGE_READ, &error);
  EXPECT_EQ(error, STORAGE_ERR_NONE);
  // The path is the directory found plus the name as the caller wrote it, while the file itself
  // was written in small letters.
  EXPECT_EQ(found->FilePath(), "D:\\PROG\\TARNW.TWH");
  ToolkitStorageClose(found);
  // A failed open still returns a storage object. It carries the error, answers requests with it,
  // and must be closed like any other.
  UI_STORAGE* missing = ToolkitStorageOpen("setup.twh", STORAGE_READ, &error);
  EXPECT_EQ(error, STORAGE_ERR_NOT_STORAGE);
  EXPECT_EQ(missing->OpenObject("~UI_HELP").Error(), STORAGE_ERR_NOT_STORAGE);
  ToolkitStorageClose(missing);
  ToolkitSetSearchPath(nullptr);
  EXPECT_FALSE(DosFileExists("D:\\setup.twh"));
}

// The ten colours at each end of the 256-colour range: 0 to 9 and 246 to 255.
bool FixedColour(uint8_t c) { return c <= 9 || c >= 246; }

// The setup file holds two icons and no bitmap directory; the other holds five icons and 19
// bitmaps. The test looks for the images it lists, so a picture added to a file is checked only
// once its name is listed here as well.
TEST(ToolkitStorageTest, GeneratedResourceFilesHoldEveryImageInTheFixedColours) {
  for (bool setup : {false, true}) {
    SCOPED_TRACE(setup ? "setup.twd" : "tarnw.twd");
    STORED file;
    ASSERT_EQ(file.Open(BuildResourceFile(setup)), STORAGE_ERR_NONE);
    struct WANT {
      const char* directory;
      std::string name;
      int16_t id;
    };
    std::vector<WANT> wanted;
    for (const char* icon : {"MAIN", "ASTERISK"}) wanted.push_back({"~UI_ICON", icon, 22});
    if (!setup) {
      for (const char* icon : {"QUESTION", "EXCLAMATION", "PAUSE"}) wanted.push_back({"~UI_ICON", icon, 22});
      for (const char* name : {"b-buddy", "b-cast", "b-catches", "b-dock", "b-help", "b-map", "b-navig", "b-notebook",
                               "b-photo", "b-repellent", "b-stats", "b-tacklebox", "b-weather", "b-zmax", "b-zmin",
                               "b-zmoin", "b-zplus", "radioButton", "checkBox"})
        wanted.push_back({"~UI_BITMAP", name, 21});
    }
    // For the main program's file this also moves into the bitmap directory. The paths below begin
    // with "~", so they still start at the root.
    EXPECT_EQ(file.storage.ChangeDirectory("~UI_BITMAP"), setup ? STORAGE_ERR_NOT_FOUND : STORAGE_ERR_NONE);
    for (const WANT& w : wanted) {
      SCOPED_TRACE(w.name);
      int32_t width = 0, height = 0;
      std::vector<uint8_t> pixels;
      ASSERT_TRUE(ToolkitStorageLoadImage(&file.storage, w.directory, w.name, &width, &height, &pixels));
      EXPECT_EQ(file.storage.OpenObject(std::string(w.directory) + "~" + w.name).ObjectId(), w.id);
      // Tool-bar and zoom buttons are 38 wide; the small marks sit in 20-pixel buttons.
      const int32_t limit = w.name == "b-navig" ? 64 : (w.name == "radioButton" || w.name == "checkBox") ? 18 : 32;
      EXPECT_GE(width, 12);
      EXPECT_GE(height, 12);
      EXPECT_LE(width, limit);
      EXPECT_LE(height, limit);
      size_t drawn = 0;
      for (uint8_t c : pixels) {
        // An assertion, so that a picture in wrong colours is reported once and not for each
        // pixel. Clear pixels must pass it too; they are only left out of the count of drawn ones.
        ASSERT_TRUE(FixedColour(c)) << "colour " << int(c);
        drawn += c != ART_CLEAR;
      }
      // A 32 by 32 picture has 1024 pixels and so needs at least 103 that are not clear.
      EXPECT_GT(drawn, pixels.size() / 10);  // not a blank picture
    }
  }
}

TEST(ToolkitStorageTest, GeneratedHelpFilesHaveATopicForEveryContext) {
  for (bool setup : {false, true}) {
    SCOPED_TRACE(setup ? "setup.twh" : "tarnw.twh");
    STORED file;
    ASSERT_EQ(file.Open(BuildHelpFile(setup)), STORAGE_ERR_NONE);
    std::vector<int16_t> contexts;
    // Setup has contexts 1 to 6. The main program has 1 to 41 without 32, which makes 40 topics.
    for (int16_t c = 1; c <= (setup ? 6 : 41); ++c)
      if (setup || c != 32) contexts.push_back(c);
    std::set<std::string> titles;
    for (int16_t c : contexts) {
      SCOPED_TRACE("context " + std::to_string(c));
      std::string title, text;
      ASSERT_TRUE(ToolkitStorageLoadHelp(&file.storage, c, &title, &text));
      EXPECT_FALSE(title.empty());
      EXPECT_GT(text.size(), 40u);
      // Lines in a topic end with a line feed alone.
      EXPECT_EQ(text.find('\r'), std::string::npos);
      titles.insert(title);
    }
    // The set drops repeated titles, so equal counts mean that no two contexts share one.
    EXPECT_EQ(titles.size(), contexts.size());
    std::string title, text;
    // Context 32 has no topic in either file, so the lookup must fail for both.
    EXPECT_FALSE(ToolkitStorageLoadHelp(&file.storage, 32, &title, &text));
  }
}

}  // namespace
