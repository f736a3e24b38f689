// Tests of record files: the header checks, safe creation, the picker lists built from
// directories and containers, and the list edits; fixtures are written on a DOS drive D:.
#include "data/record_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/data_container.h"
#include "datagen/byte_writer.h"
#include "datagen/catalogue.h"
#include "datagen/container_writer.h"
#include "support/temp_drive.h"

namespace fs = std::filesystem;

namespace {

// Puts the description ahead of the version and value, so that most cases can leave those two at
// 0.
std::vector<uint8_t> Header(int16_t type, const std::string& description, int16_t version = 0, int16_t value = 0) {
  return MakeRecordHeader(type, version, value, description);
}

// The bytes are taken by value, so the caller's header stays as it was.
std::vector<uint8_t> WithBody(std::vector<uint8_t> bytes, std::vector<uint8_t> body) {
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

// Reads through the host path, independent of the DOS path code under test. Binary mode keeps each
// byte as stored. A file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadHost(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class RecordFileTest : public ::testing::Test {
 protected:
  // The tests point these global slots at containers on their own stack. Clearing them here also
  // covers a test that a failed ASSERT ended early, so the next one never meets a dangling
  // pointer. The loop variable is a reference to the pointer because the slot itself must be
  // written.
  void TearDown() override {
    for (DATA_CONTAINER*& container : g_program.containers) container = nullptr;
  }
  // Writes a file below D: ("ANGLERS\\JOE.ANG") and gives its DOS path.
  std::string Put(const std::string& name, const std::vector<uint8_t>& bytes) {
    // The host needs forward slashes and the game needs the DOS form, so the file is written under
    // one spelling and returned under the other.
    std::string host = name;
    for (char& c : host) c = c == '\\' ? '/' : c;
    drive_.Write(host, bytes);
    return drive_.Dos(name);
  }
  // The iteration order of a directory is unspecified, so compare the result directly only where
  // one name is expected.
  std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) names.push_back(item.path().filename().string());
    return names;
  }
  // Lists D:\ANGLERS\*.ANG as anglers.
  std::vector<RECORD_LIST_ENTRY> ListAnglers(int32_t capacity) {
    // The odd starting count can't be mistaken for a result, so the listing has to set it.
    int32_t count = -7;
    RECORD_LIST_ENTRY* list = nullptr;
    ListRecordFiles("D:\\", "ANGLERS\\", ".ANG", REC_ANGLER, capacity, &count, &list);
    // The rows are copied out before the array goes. ListRecordFiles hands over an array made with
    // new[], which the caller must free with delete[].
    std::vector<RECORD_LIST_ENTRY> rows(list, list + count);
    delete[] list;
    return rows;
  }

  // drive_ must stay declared ahead of dir_: members are initialised in declaration order, and
  // dir_ asks the drive for its root.
  TEMP_DRIVE drive_;
  const fs::path dir_ = drive_.Root();
};

TEST_F(RecordFileTest, OpenRecordFileChecksSizeSignatureAndType) {
  std::vector<uint8_t> sixth = Header(REC_ANGLER, "Joe");
  // Byte 5 closes the signature and has to be NUL. The other signature case changes byte 0
  // instead, so both ends of it are checked.
  sixth[5] = 'S';
  std::vector<uint8_t> text = Header(REC_ANGLER, "Joe");
  text[0] = 't';
  std::vector<uint8_t> full = Header(REC_ANGLER, "");
  // The description field starts at offset 16 and is 32 bytes long. Filling it leaves no NUL in
  // the file, so the reader must end the text itself and gives 31 of the 32 letters.
  std::memset(full.data() + 16, 'D', 32);
  std::vector<uint8_t> short47 = Header(REC_ANGLER, "Joe");
  // One byte short of the 48-byte header.
  short47.pop_back();
  struct CASE {
    const char* what;
    std::vector<uint8_t> bytes;
    bool opens;
    const char* description;
  } cases[] = {
      {"exactly the header", Header(REC_ANGLER, "Joe", 3, -2), true, "Joe"},
      {"header and body", WithBody(Header(REC_ANGLER, "Joe", 3, -2), {9, 9}), true, "Joe"},
      {"description filling its field", full, true, "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD"},
      {"47 bytes", short47, false, ""},
      {"sixth byte not NUL", sixth, false, ""},
      {"other signature", text, false, ""},
      {"other type", Header(REC_TACKLE_BOX, "Joe"), false, ""},
      {"empty file", {}, false, ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = Put("CASE.ANG", c.bytes);
    // The values of 77 occur in no header here, so they show whether a failed open wrote anything.
    int32_t version = 77, value = 77;
    char description[RECORD_DESCRIPTION_SIZE];
    // Filled with a letter rather than zeros, so that a missing terminator would not go unnoticed.
    std::memset(description, 'x', sizeof description);
    FILE* file = OpenRecordFile(path.c_str(), REC_ANGLER, &version, &value, description, nullptr);
    ASSERT_EQ(file != nullptr, c.opens);
    // A refused file gives no stream, so the position and close calls below must be skipped.
    if (file == nullptr) {
      EXPECT_EQ(version, 77) << "nothing written on failure";
      continue;
    }
    // The stream is handed over standing on the first byte after the header, ready for the caller
    // to read the body.
    EXPECT_EQ(std::ftell(file), RECORD_HEADER_SIZE);
    EXPECT_STREQ(description, c.description);
    // The end-of-file check holds only for this case; the next one has the same header but two
    // bytes of body.
    if (std::strcmp(c.what, "exactly the header") == 0) {
      EXPECT_EQ(version, 3);
      EXPECT_EQ(value, -2) << "value is sign-extended";
      EXPECT_EQ(std::fgetc(file), EOF) << "empty body";
    }
    std::fclose(file);
  }
  EXPECT_EQ(OpenRecordFile("D:\\NONE.ANG", REC_ANGLER, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(RecordFileTest, OpenRecordFileFromAContainerEntry) {
  std::vector<uint8_t> short47 = Header(REC_SITE, "Short");
  short47.pop_back();
  CONTAINER_WRITER writer;
  // The four body bytes make the entry 52 bytes long. Other entries follow it in the container, so
  // reading past its end would pick up foreign data.
  writer.Add("LAKE.SIT", WithBody(Header(REC_SITE, "Bo Lake", 1, 0), {5, 6, 7, 8}));
  writer.Add("SHORT.SIT", short47);
  writer.Add("ROD.SIT", Header(REC_ROD, "Rod"));
  ASSERT_TRUE(writer.Write((dir_ / "SITES.TCS").string()));
  DATA_CONTAINER sites("D:\\SITES.TCS");
  ASSERT_EQ(sites.Status(), CONTAINER_READY);

  // These names cover an entry that is too short, one of another type and one that does not exist.
  // Each must leave the container ready for the next open.
  for (const char* refused : {"SHORT.SIT", "ROD.SIT", "NONE.SIT"}) {
    SCOPED_TRACE(refused);
    EXPECT_EQ(OpenRecordFile(refused, REC_SITE, nullptr, nullptr, nullptr, &sites), nullptr);
    EXPECT_EQ(sites.Status(), CONTAINER_READY) << "the refused entry was closed again";
  }
  int32_t version = 0, value = 0;
  char description[RECORD_DESCRIPTION_SIZE] = {};
  // The lower-case name finds LAKE.SIT. For a container the result serves only as a sign of
  // success: the body is read through the container, which is also where the entry gets closed.
  ASSERT_NE(OpenRecordFile("lake.sit", REC_SITE, &version, &value, description, &sites), nullptr);
  EXPECT_STREQ(description, "Bo Lake");
  EXPECT_EQ(version, 1);
  EXPECT_EQ(sites.TellEntry(), RECORD_HEADER_SIZE);
  uint8_t body[8] = {};
  // Eight bytes are asked for and four are given, because the read stops at the end of the entry.
  EXPECT_EQ(sites.ReadEntry(body, 1, 8), 4);
  EXPECT_EQ(body[3], 8);
  sites.CloseEntry();
}

TEST_F(RecordFileTest, ListStopsAtCapacityAndSortsByDescription) {
  for (int i = 0; i < 45; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "ANGLERS\\A%02d.ANG", i);
    // Descriptions run against the file names: A00 is "Name 99" and A44 is "Name 55". All have two
    // digits, so text order equals number order.
    Put(name, Header(REC_ANGLER, "Name " + std::to_string(99 - i)));
  }
  // The list is cut to 40 before it is sorted. A00 to A39 are taken, and A39 with "Name 60" comes
  // first. Sorting before the cut would have put A44 at the top.
  std::vector<RECORD_LIST_ENTRY> rows = ListAnglers(40);
  ASSERT_EQ(rows.size(), 40u);
  for (int k = 0; k < 40; ++k) {
    char base[16];
    std::snprintf(base, sizeof base, "A%02d", 39 - k);  // the first 40 found, by description
    EXPECT_STREQ(rows[k].base, base) << "row " << k;
    EXPECT_EQ(rows[k].type, REC_ANGLER);
  }
  EXPECT_EQ(ListAnglers(0).size(), 45u) << "capacity 0 means 50";
}

TEST_F(RecordFileTest, ListSortsWithoutRegardToCaseAndSkipsForeignFiles) {
  std::vector<uint8_t> short47 = Header(REC_ANGLER, "short");
  short47.pop_back();
  Put("ANGLERS\\B1.ANG", Header(REC_ANGLER, "bob"));
  Put("ANGLERS\\B2.ANG", Header(REC_ANGLER, "Alice", 4, 2));
  Put("ANGLERS\\B3.ANG", Header(REC_ANGLER, "carl"));
  // From here on each file fails one condition: its type, its size, the hyphen in its base name or
  // its extension. None may take up a row.
  Put("ANGLERS\\TACKLE.ANG", Header(REC_TACKLE_BOX, "a tackle box"));
  Put("ANGLERS\\SHORT.ANG", short47);
  Put("ANGLERS\\A-B.ANG", Header(REC_ANGLER, "bad base name"));
  Put("ANGLERS\\OTHER.TAC", Header(REC_ANGLER, "other extension"));
  std::vector<RECORD_LIST_ENTRY> rows = ListAnglers(40);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_STREQ(rows[0].description, "Alice");
  EXPECT_STREQ(rows[0].base, "B2");
  EXPECT_EQ(rows[0].version, 4);
  EXPECT_EQ(rows[0].value, 2);
  EXPECT_STREQ(rows[1].description, "bob");
  EXPECT_STREQ(rows[2].description, "carl");
}

TEST_F(RecordFileTest, PlainListingNeedsNoHeader) {
  Put("SNAPSHOT\\SNAP2.PCX", {1, 2, 3});
  // An empty file is listed too, as a plain listing reads no header. The base name stands in for
  // the description, and version and value are -1.
  Put("SNAPSHOT\\SNAP1.PCX", {});
  int32_t count = 0;
  RECORD_LIST_ENTRY* list = nullptr;
  ListRecordFiles("D:\\", "SNAPSHOT\\", ".PCX", REC_PLAIN, 40, &count, &list);
  ASSERT_EQ(count, 2);
  EXPECT_STREQ(list[0].base, "SNAP1");
  EXPECT_STREQ(list[0].description, "SNAP1");
  EXPECT_EQ(list[1].version, -1);
  EXPECT_EQ(list[1].value, -1);
  delete[] list;
}

TEST_F(RecordFileTest, CatalogueListsComeFromTheirContainers) {
  // The entries are added out of order on purpose. The rods must keep this order, while lures and
  // sites are sorted by description.
  CONTAINER_WRITER equipment;
  equipment.Add("Z.ROD", Header(REC_ROD, "zeta rod"));
  equipment.Add("SPIN.LUR", Header(REC_LURE, "spinner", 0, 2));
  equipment.Add("A.ROD", Header(REC_ROD, "alpha rod"));
  equipment.Add("M.ROD", Header(REC_ROD, "mid rod"));
  equipment.Add("FROG.LUR", Header(REC_LURE, "Frog", 0, 1));
  equipment.Add("Q.ROD", Header(REC_ROD, "a fourth rod"));
  ASSERT_TRUE(equipment.Write((dir_ / "TARNW.TCE").string()));
  CONTAINER_WRITER sites;
  sites.Add("WEST.SIT", Header(REC_SITE, "West Bay"));
  sites.Add("EAST.SIT", Header(REC_SITE, "East Bay"));
  ASSERT_TRUE(sites.Write((dir_ / "SITES.TCS").string()));
  DATA_CONTAINER equipment_container("D:\\TARNW.TCE");
  DATA_CONTAINER sites_container("D:\\SITES.TCS");
  // Catalogue types are looked up in these global slots, which is why the folder arguments below
  // can be any text.
  g_program.containers[CONTAINER_EQUIPMENT] = &equipment_container;
  g_program.containers[CONTAINER_SITE] = &sites_container;

  struct CASE {
    int type;
    const char* extension;
    int32_t capacity;
    std::vector<std::string> bases;
  } cases[] = {
      {REC_ROD, ".ROD", 3, {"Z", "A", "M"}},  // directory order, cut at the capacity
      {REC_LURE, ".LUR", 40, {"FROG", "SPIN"}},
      {REC_SITE, ".SIT", 10, {"EAST", "WEST"}},
      {REC_REEL, ".REE", 3, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.extension);
    int32_t count = 0;
    RECORD_LIST_ENTRY* list = nullptr;
    ListRecordFiles("unused", "unused", c.extension, c.type, c.capacity, &count, &list);
    std::vector<std::string> bases;
    for (int32_t i = 0; i < count; ++i) bases.push_back(list[i].base);
    EXPECT_EQ(bases, c.bases);
    if (c.type == REC_LURE) {
      // The value 1 belongs to the frog, so it has moved to row 0 together with its description.
      EXPECT_EQ(list[0].value, 1);
    }
    delete[] list;
  }
  EXPECT_EQ(equipment_container.Status(), CONTAINER_READY) << "every entry closed again";

  g_program.containers[CONTAINER_EQUIPMENT] = nullptr;
  int32_t count = -1;
  // Starts as null so that the delete[] below is valid even if no array is handed over.
  RECORD_LIST_ENTRY* list = nullptr;
  ListRecordFiles("", "", ".ROD", REC_ROD, 3, &count, &list);
  EXPECT_EQ(count, 0) << "no container, no entries";
  delete[] list;
}

// A catalogue list read the slow way, one entry opened and checked at a time through the
// search and OpenRecordFile: what the one-pass listing must give, row for row.
std::vector<RECORD_LIST_ENTRY> ListEntryByEntry(DATA_CONTAINER& container, const std::string& extension, int type,
                                                size_t capacity) {
  std::vector<RECORD_LIST_ENTRY> rows;
  char name[CONTAINER_NAME_SIZE] = {};
  // The capacity counts accepted rows only, so skipped entries do not use it up. A continue in the
  // body still runs FindNext, so the search moves on.
  for (int found = container.FindFirst(("*" + extension).c_str(), name); found == 0 && rows.size() < capacity;
       found = container.FindNext(name)) {
    RECORD_LIST_ENTRY row{};
    // An entry named just ".LUR" has no base name. The test also keeps the length subtraction
    // below from giving an empty base.
    if (std::strlen(name) <= extension.size()) continue;
    // A refused entry has already been closed by OpenRecordFile, so only an accepted one needs
    // CloseEntry.
    if (OpenRecordFile(name, type, &row.version, &row.value, row.description, &container) == nullptr) continue;
    container.CloseEntry();
    // Copies the name without its extension: for "EXTRA1.LUR" that is 10 - 4 = 6 characters. No
    // NUL is copied; it comes from the zeroed row.
    std::memcpy(row.base, name, std::strlen(name) - extension.size());
    row.type = type;
    rows.push_back(row);
  }
  // Rods, reels and lines stay in directory order; other types are sorted after the cut, as in the
  // listing under comparison.
  if (type != REC_ROD && type != REC_REEL && type != REC_LINE) {
    std::sort(rows.begin(), rows.end(), [](const RECORD_LIST_ENTRY& a, const RECORD_LIST_ENTRY& b) {
      return CompareNoCase(a.description, b.description) < 0;
    });
  }
  return rows;
}

TEST_F(RecordFileTest, CatalogueListsReadInOnePassMatchTheEntryByEntryReading) {
  // Rods out of order (ahead of the shipped catalogue's own), the shipped catalogue, then
  // foreign and broken records, and six more lures whose descriptions sort first: the lure
  // list is full after four of them.
  CONTAINER_WRITER writer;
  writer.Add("ROD003.ROD", Header(REC_ROD, "Zeta rod"));
  writer.Add("ROD001.ROD", Header(REC_ROD, "Alpha rod"));
  // This entry has the rod extension but the reel type. It must not count, so ROD002 behind it
  // still becomes the third and last rod.
  writer.Add("REEL.ROD", Header(REC_REEL, "a reel among the rods"));
  writer.Add("ROD002.ROD", Header(REC_ROD, "Mid rod"));
  writer.Add("ROD004.ROD", Header(REC_ROD, "Fourth rod"));
  // The shipped entries land between the two hand-made groups, so the rods above precede them and
  // the lures below follow them.
  AddCatalogueEntries(writer);
  std::vector<uint8_t> short47 = Header(REC_LURE, "short lure");
  short47.pop_back();
  std::vector<uint8_t> bad_signature = Header(REC_LURE, "bad signature");
  bad_signature[5] = 'X';
  // If any of these four broken lures took a slot, fewer than four extras would fit and the
  // expected first rows would differ.
  writer.Add("SHORT.LUR", short47);
  writer.Add("BADSIG.LUR", bad_signature);
  writer.Add("ROD.LUR", Header(REC_ROD, "a rod among the lures"));
  writer.Add(".LUR", Header(REC_LURE, "no base name"));
  for (int i = 1; i <= 6; ++i) {
    const std::string number = std::to_string(i);
    // Version 3 and value 7 differ from the defaults, so the row comparison can tell whether both
    // were read. The short body makes the entry longer than a header.
    writer.Add("EXTRA" + number + ".LUR", WithBody(Header(REC_LURE, "Aaa extra " + number, 3, 7), {1, 2}));
  }
  // Both its name and its description would sort ahead of the shipped reels, but it comes after
  // them in the directory and the three places are gone.
  writer.Add("REE000.REE", Header(REC_REEL, "A fourth reel"));
  ASSERT_TRUE(writer.Write((dir_ / "TARNW.TCE").string()));
  DATA_CONTAINER equipment("D:\\TARNW.TCE");
  ASSERT_EQ(equipment.Status(), CONTAINER_READY);
  g_program.containers[CONTAINER_EQUIPMENT] = &equipment;

  struct CASE {
    int type;
    const char* extension;
    int32_t capacity;  // as the main window builds the list
    size_t count;
    std::vector<std::string> first_bases;
  } cases[] = {
      {REC_LURE, ".LUR", 40, 40, {"EXTRA1", "EXTRA2", "EXTRA3", "EXTRA4"}},
      {REC_ROD, ".ROD", 3, 3, {"ROD003", "ROD001", "ROD002"}},
      {REC_REEL, ".REE", 3, 3, {"REE001", "REE002", "REE003"}},
      {REC_LINE, ".LIN", 3, 3, {"LIN001", "LIN002", "LIN003"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.extension);
    int32_t count = 0;
    RECORD_LIST_ENTRY* list = nullptr;
    ListRecordFiles("", "", c.extension, c.type, c.capacity, &count, &list);
    // Copying the rows lets the array be freed here, before an ASSERT below can leave the test.
    std::vector<RECORD_LIST_ENTRY> rows(list, list + count);
    delete[] list;
    // The row count is asserted, not merely expected, because the loops below index rows without
    // further checks.
    ASSERT_EQ(rows.size(), c.count);
    for (size_t i = 0; i < c.first_bases.size(); ++i) {
      EXPECT_STREQ(rows[i].base, c.first_bases[i].c_str()) << "row " << i;
    }
    // The second reading is limited to the expected count, so both lists are cut at the same entry
    // before sorting.
    std::vector<RECORD_LIST_ENTRY> expected = ListEntryByEntry(equipment, c.extension, c.type, c.count);
    ASSERT_EQ(expected.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "row " << i << " " << expected[i].base);
      EXPECT_STREQ(rows[i].base, expected[i].base);
      EXPECT_STREQ(rows[i].description, expected[i].description);
      EXPECT_EQ(rows[i].type, c.type);
      EXPECT_EQ(rows[i].version, expected[i].version);
      EXPECT_EQ(rows[i].value, expected[i].value);
      // Distinct descriptions, so that the order does not hang on how equal ones are sorted.
      if (i > 0) {
        // std::sort leaves the order of equal elements open, so two equal descriptions could make
        // the lists differ although both were right.
        EXPECT_NE(CompareNoCase(rows[i - 1].description, rows[i].description), 0);
      }
    }
  }
  // Ready again after four listings, so none of them left an entry open.
  EXPECT_EQ(equipment.Status(), CONTAINER_READY);
}

// Mode 0 goes by the base name made from the key: "BIG LAKE TRIP 1" shortens to BIG_LAKE and finds
// row 0, whose description ends in 2. Mode 1 compares the whole description and mode 2 the base
// name as given, both without regard to case. A mere beginning never matches, so "BOBB" finds
// nothing.
TEST_F(RecordFileTest, FindRecordListEntryModes) {
  RECORD_LIST_ENTRY list[3] = {
      {"BIG_LAKE", "big lake trip 2", REC_TRIP, 15, 0},
      {"BOBBY", "bobby", REC_TRIP, 15, 0},
      {"BOB", "bob", REC_TRIP, 15, 0},
  };
  struct CASE {
    const char* key;
    int mode;
    int32_t index;
  } cases[] = {
      {"BIG LAKE TRIP 1", 0, 0},
      {"BIG LAKE", 0, 0},
      {"bob", 0, 2},
      {"BOBB", 0, -1},
      {"bob", 9, 2},
      {"BIG LAKE TRIP 2", 1, 0},
      {"big lake trip", 1, -1},
      {"BOBBY", 1, 1},
      {"big_lake", 2, 0},
      {"big lake trip 2", 2, -1},
      {"BO", 2, -1},
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(FindRecordListEntry(c.key, 3, list, c.mode), c.index) << c.key << " mode " << c.mode;
  }
  // "bob" is at index 2, just outside a count of 2.
  EXPECT_EQ(FindRecordListEntry("bob", 2, list, 0), -1) << "only the first count entries";
}

TEST_F(RecordFileTest, InsertUpdateAndRemoveKeepTheList) {
  RECORD_LIST_ENTRY list[3] = {};
  int32_t count = 0;
  EXPECT_EQ(InsertRecordListEntry("CARL", "carl", REC_ANGLER, 0, 0, &count, list, 3), 1);
  // Insertion keeps the list sorted: Alice goes in front of carl, and bob then goes between them.
  // The caller owns the array, and its size is passed as the last argument.
  EXPECT_EQ(InsertRecordListEntry("ALICE", "Alice", REC_ANGLER, 0, 0, &count, list, 3), 1);
  EXPECT_EQ(InsertRecordListEntry("BOB", "bob", REC_ANGLER, 0, 5, &count, list, 3), 1);
  ASSERT_EQ(count, 3);
  EXPECT_STREQ(list[0].description, "Alice");
  EXPECT_STREQ(list[1].base, "BOB");
  EXPECT_EQ(list[1].value, 5);
  EXPECT_STREQ(list[2].description, "carl");
  // A full list gives 0 and the count stays at 3, so nothing is written past the array.
  EXPECT_EQ(InsertRecordListEntry("DAN", "dan", REC_ANGLER, 0, 0, &count, list, 3), 0) << "full";
  EXPECT_EQ(count, 3);

  // Gives the index of the row found. The key also replaces the description, which turns from
  // "bob" into "BOB".
  EXPECT_EQ(UpdateRecordListEntry("BOB", 9, count, list), 1);
  EXPECT_STREQ(list[1].description, "BOB");
  EXPECT_EQ(list[1].version, 9);
  EXPECT_EQ(UpdateRecordListEntry("nobody", 9, count, list), -1);

  // Gives the index that was removed and moves the later rows down one place.
  EXPECT_EQ(RemoveRecordListEntry("ALICE", &count, list), 0);
  ASSERT_EQ(count, 2);
  EXPECT_STREQ(list[0].base, "BOB");
  EXPECT_STREQ(list[1].base, "CARL");
  EXPECT_EQ(RemoveRecordListEntry("nobody", &count, list), -1);
  EXPECT_EQ(count, 2);
}

TEST_F(RecordFileTest, SelectRecordsByValueKeepsListOrderUpToTheMaximum) {
  RECORD_LIST_ENTRY list[5] = {};
  // The value 3 is at indexes 0, 2 and 3. A maximum of 2 stops after the second match, and a
  // maximum of 0 selects nothing.
  const int32_t values[5] = {3, 1, 3, 3, 2};
  for (int i = 0; i < 5; ++i) list[i].value = values[i];
  struct CASE {
    int32_t key, maximum;
    std::vector<int32_t> indexes;
  } cases[] = {{3, 100, {0, 2, 3}}, {3, 2, {0, 2}}, {9, 100, {}}, {3, 0, {}}};
  for (const CASE& c : cases) {
    int32_t indexes[5] = {};
    // Starts at -1 so that a result of 0 must have been written by the call.
    int32_t selected = -1;
    SelectRecordsByValue(5, list, c.key, c.maximum, &selected, indexes);
    // The vector takes the first selected entries only; the rest of the array is unused.
    EXPECT_EQ(std::vector<int32_t>(indexes, indexes + selected), c.indexes) << "key " << c.key << " max " << c.maximum;
  }
}

// Letters become capitals, spaces become underscores and the result is cut to 8 characters, so
// "Big Lake Trip 2" gives BIG_LAKE. Different names can thus share one base name. Names over 31
// characters are refused, which is what fits the 32-byte description field with its NUL.
TEST_F(RecordFileTest, MakeRecordFileNameAndBaseNames) {
  struct CASE {
    const char* display;
    int valid;
    const char* base;
  } cases[] = {
      {"Big Lake Trip 2", 1, "BIG_LAKE"},
      {"joe", 1, "JOE"},
      {"   ", 1, "___"},
      {"Ab1 2", 1, "AB1_2"},
      {"abcdefghijklmnopqrstuvwxyz01234", 1, "ABCDEFGH"},  // 31 characters
      {"abcdefghijklmnopqrstuvwxyz012345", 0, ""},         // 32 characters
      {"", 0, ""},
      {"a-b", 0, ""},
      {"a.b", 0, ""},
      {"caf\xE9", 0, ""},
      {"tab\there", 0, ""},
  };
  for (const CASE& c : cases) {
    // Eight characters and the NUL.
    char base[9];
    // The filler shows that even a refused name leaves a terminated, empty string.
    std::memset(base, 'x', sizeof base);
    EXPECT_EQ(MakeRecordFileName(c.display, base), c.valid) << c.display;
    EXPECT_STREQ(base, c.base) << c.display;
  }
  // A base name has 1 to 8 characters from capitals, digits and the underscore.
  for (const char* good : {"JOE", "A_1", "ABCDEFGH", "0"}) EXPECT_TRUE(IsValidBaseName(good)) << good;
  for (const char* bad : {"", "ABCDEFGHI", "joe", "A-B", "+", "A.B"}) EXPECT_FALSE(IsValidBaseName(bad)) << bad;
  EXPECT_FALSE(IsValidBaseName(nullptr));
}

TEST_F(RecordFileTest, FinishRecordFileReplacesTheOldFileOnlyWhenComplete) {
  std::string path = Put("ANGLERS\\JOE.ANG", {'O', 'L', 'D'});
  // Longer than the field, so the header keeps the first 31 characters.
  std::string long_description(40, 'L');
  FILE* file = CreateRecordFile(path.c_str(), REC_ANGLER, 0, 0, long_description.c_str());
  ASSERT_NE(file, nullptr);
  // CreateRecordFile has already written the header, so the caller goes on with the body.
  EXPECT_EQ(std::ftell(file), RECORD_HEADER_SIZE);
  ASSERT_EQ(std::fwrite("BODY", 1, 4, file), 4u);
  // Until it is finished, the new content lives in a temporary file, and the old three bytes can
  // still be read under the real name.
  EXPECT_EQ(ReadHost(dir_ / "ANGLERS/JOE.ANG"), (std::vector<uint8_t>{'O', 'L', 'D'})) << "nothing replaced yet";
  EXPECT_EQ(FinishRecordFile(file), 1);

  std::vector<uint8_t> expected = WithBody(Header(REC_ANGLER, std::string(31, 'L')), {'B', 'O', 'D', 'Y'});
  EXPECT_EQ(ReadHost(dir_ / "ANGLERS/JOE.ANG"), expected);
  EXPECT_EQ(Names(dir_ / "ANGLERS"), std::vector<std::string>{"JOE.ANG"}) << "no temporary file left";
  EXPECT_EQ(FinishRecordFile(file), 0) << "a finished stream is no longer known";
}

TEST_F(RecordFileTest, AbandonRecordFileLeavesTheOldFileByteForByte) {
  std::vector<uint8_t> old = WithBody(Header(REC_ANGLER, "Joe"), {1, 2, 3});
  std::string path = Put("ANGLERS\\JOE.ANG", old);
  FILE* file = CreateRecordFile(path.c_str(), REC_ANGLER, 0, 0, "New Joe");
  ASSERT_NE(file, nullptr);
  // The old file must survive even though a header and part of a body have been written by now.
  std::fwrite("PARTIAL", 1, 7, file);
  AbandonRecordFile(file);
  EXPECT_EQ(ReadHost(dir_ / "ANGLERS/JOE.ANG"), old);
  // Abandoning also deletes the temporary file; the folder holds just the old one.
  EXPECT_EQ(Names(dir_ / "ANGLERS"), std::vector<std::string>{"JOE.ANG"});

  // A missing folder makes the creation fail; it is not created on the way.
  EXPECT_EQ(CreateRecordFile("D:\\NODIR\\JOE.ANG", REC_ANGLER, 0, 0, "Joe"), nullptr);
  EXPECT_FALSE(fs::exists(dir_ / "NODIR"));
}

}  // namespace
