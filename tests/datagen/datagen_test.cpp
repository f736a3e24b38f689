// The data-set generator: complete, readable and the same bytes on every run.
#include "datagen/run_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

#include "data/data_container.h"
#include "kits/dos/dos_path.h"

namespace fs = std::filesystem;

namespace {

// The map sorts by relative path, so two snapshots compare equal whatever order the file system
// lists its entries in.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string name = fs::relative(entry.path(), root).string();
    // Directories are recorded too, with a trailing slash, so that a missing empty directory shows
    // up as a difference.
    if (entry.is_directory()) {
      files[name + "/"] = "";
    } else {
      // Binary mode keeps line-end translation from hiding a difference in the bytes.
      std::ifstream in(entry.path(), std::ios::binary);
      files[name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  return files;
}

class DatagenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // A random name keeps test runs apart. The directory is not created here, so WriteRunDirectory
    // has to make the whole path, including the parent of "a" and "b".
    base_ = fs::temp_directory_path() / ("tarnw-datagen-" + std::to_string(random()));
  }
  // remove_all does not fail if the path was never created.
  void TearDown() override { fs::remove_all(base_); }
  fs::path base_;
};

TEST_F(DatagenTest, WritesTheSameBytesEveryTime) {
  ASSERT_EQ(WriteRunDirectory((base_ / "a").string()), 0);
  ASSERT_EQ(WriteRunDirectory((base_ / "b").string()), 0);
  auto a = Snapshot(base_ / "a");
  EXPECT_EQ(a, Snapshot(base_ / "b"));
  for (const char* dir : {"ANGLERS/", "EQUIPMT/", "NOTEBOOK/", "TRIPS/", "SNAPSHOT/", "TEXTFILE/", "SITES/"})
    EXPECT_TRUE(a.count(dir)) << dir;
}

TEST_F(DatagenTest, KeepsThePlayersFiles) {
  ASSERT_EQ(WriteRunDirectory(base_.string()), 0);
  for (const char* name : {"tarnw.CFG", "TARNW.TRO", "ANGLERS/DEFAULT_.ANG"}) {
    std::ofstream out(base_ / name, std::ios::binary);
    // The stream closes at the end of each pass, so the text is on disk before the second run
    // looks at it.
    out << "changed by the player";
  }
  // The second run must succeed and still leave the three edited files as they are.
  ASSERT_EQ(WriteRunDirectory(base_.string()), 0);
  for (const char* name : {"tarnw.CFG", "TARNW.TRO", "ANGLERS/DEFAULT_.ANG"}) {
    std::ifstream in(base_ / name, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "changed by the player")
        << name;
  }
}

TEST_F(DatagenTest, EveryContainerOpens) {
  ASSERT_EQ(WriteRunDirectory(base_.string()), 0);
  // Drive 4 is D:, which the paths below use, so they resolve inside base_.
  ASSERT_EQ(DosMapDrive(4, base_.string()), 0);
  for (const char* path :
       {"D:\\TARNW.TCF", "D:\\SITES\\BO_OSTRL.TCS", "D:\\SITES\\BO_OSTRL.TCH", "D:\\SITES\\BO_OSTRL.TCI",
        "D:\\SITES\\BO_OSTRL.TCT", "D:\\EQUIPMT\\TARNW.TCE", "D:\\SITES\\BO_OSTRL.TCR"}) {
    DATA_CONTAINER container(path);
    EXPECT_EQ(container.Status(), 0) << path;
  }
  // TearDown does not touch the drive map, so the test releases base_ itself before the directory
  // is deleted.
  DosMapDrive(4, "");
}

}  // namespace
