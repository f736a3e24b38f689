// The PCX writer's bytes: the header, runs that stop at 63 and at the end of a line, bytes
// of 0xC0 and more always written as runs, the padding of odd widths and the palette.
#include "datagen/art/pcx_writer.h"

#include <gtest/gtest.h>

namespace {

TEST(PcxWriterTest, HeaderNamesTheSizeAndTheLineLength) {
  const std::vector<uint8_t> file = EncodePcx(5, 3, std::vector<uint8_t>(15, 1), {});
  ASSERT_GE(file.size(), 128u);
  EXPECT_EQ(file[0], 10);                  // maker
  EXPECT_EQ(file[1], 5);                   // version
  EXPECT_EQ(file[2], 1);                   // run-length coded
  EXPECT_EQ(file[3], 8);                   // bits a pixel
  EXPECT_EQ(file[8] | file[9] << 8, 4);    // xmax
  EXPECT_EQ(file[10] | file[11] << 8, 2);  // ymax
  EXPECT_EQ(file[65], 1);                  // planes
  EXPECT_EQ(file[66] | file[67] << 8, 6);  // bytes a line: odd widths padded
}

TEST(PcxWriterTest, RunsStopAtSixtyThreeAndAtTheLineEnd) {
  struct CASE {
    const char* name;
    int width, height;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> palette;
    std::vector<uint8_t> data;  // the coded lines after the header
  };
  const CASE cases[] = {
      {"single bytes stand alone", 3, 1, {1, 2, 3}, {}, {1, 2, 3, 0}},  // the padding byte is 0
      {"a high byte is a run of one", 2, 1, {0xC0, 0xFF}, {}, {0xC1, 0xC0, 0xC1, 0xFF}},
      {"a long run is cut at 63", 64, 1, std::vector<uint8_t>(64, 7), {}, {0xFF, 7, 7}},
      {"no run crosses a line", 2, 2, {4, 4, 4, 4}, {}, {0xC2, 4, 0xC2, 4}},
      {"the palette follows its marker", 2, 1, {9, 8}, std::vector<uint8_t>(768, 5), {9, 8}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> file = EncodePcx(c.width, c.height, c.pixels, c.palette);
    const size_t lines_end = 128 + c.data.size();
    ASSERT_GE(file.size(), lines_end);
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 128, file.begin() + lines_end), c.data);
    if (c.palette.empty()) {
      EXPECT_EQ(file.size(), lines_end);
    } else {
      ASSERT_EQ(file.size(), lines_end + 1 + 768);
      EXPECT_EQ(file[lines_end], 12);
      EXPECT_EQ(std::vector<uint8_t>(file.begin() + lines_end + 1, file.end()), c.palette);
    }
  }
}

}  // namespace
