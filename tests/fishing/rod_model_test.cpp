// The rod model: the bend table's axes and interpolation, the rod records it reads and
// refuses, the rod lengths, and the start-up allocation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "data/data_container.h"
#include "datagen/byte_writer.h"
#include "datagen/container_writer.h"
#include "fishing/rod_model.h"
#include "kits/dos/dos_memory.h"
#include "support/temp_drive.h"

namespace {

// A table whose entries are linear in the bins: x = 3a + t, y = 10p + 2d (raw centimetres).
void FillLinearTable(uint16_t* table) {
  for (int p = 0; p < ROD_POINTS; ++p)
    for (int a = 0; a < ROD_ANGLE_BINS; ++a)
      for (int d = 0; d < ROD_DISTANCE_BINS; ++d)
        for (int t = 0; t < ROD_TENSION_BINS; ++t) {
          const int x = 64 + 3 * a + t, y = 64 + 10 * p + 2 * d;
          table[RodBendIndex(p, a, d, t)] = static_cast<uint16_t>(x << 8 | y);
        }
}

class RodModelTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(InitRodTable(), 0); }
  void TearDown() override {
    g_program.containers[CONTAINER_EQUIPMENT] = nullptr;
    container_.reset();
  }

  // Makes a catalogue of the given entries container 6.
  void UseCatalogue(CONTAINER_WRITER& writer) {
    ASSERT_TRUE(writer.Write((drive_.Root() / "TARNW.TCE").string()));
    container_ = std::make_unique<DATA_CONTAINER>(drive_.Dos("TARNW.TCE"));
    ASSERT_EQ(container_->Status(), CONTAINER_READY);
    g_program.containers[CONTAINER_EQUIPMENT] = container_.get();
  }

  // A rod record: header, then `body` bytes of a pattern.
  static std::vector<uint8_t> RodRecord(int16_t type, int16_t version, size_t body) {
    std::vector<uint8_t> record = MakeRecordHeader(type, version, 0, "a rod");
    for (size_t i = 0; i < body; ++i) record.push_back(static_cast<uint8_t>(i * 7 + 3));
    return record;
  }

  TEMP_DRIVE drive_;
  std::unique_ptr<DATA_CONTAINER> container_;
};

TEST_F(RodModelTest, ValuesFallInBinsWithTheTablesMargins) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct CASE {
    ROD_AXIS axis;
    float value;
    int32_t bin;
    float fraction;
  } cases[] = {
      {ROD_AXIS_ANGLE, 175.0f, 17, 0.0f}, {ROD_AXIS_ANGLE, 169.98f, 16, 0.998f}, {ROD_AXIS_ANGLE, 9.995f, 1, 0.0f},
      {ROD_AXIS_ANGLE, 25.0f, 2, 0.5f},   {ROD_AXIS_ANGLE, 0.005f, 0, 0.0f},     {ROD_AXIS_ANGLE, nan, 0, 0.0f},
      {ROD_AXIS_TENSION, 0.3f, 0, 0.0f},  {ROD_AXIS_TENSION, 0.505f, 0, 0.0f},   {ROD_AXIS_TENSION, 11.995f, 13, 0.0f},
      {ROD_AXIS_TENSION, 3.5f, 4, 0.5f},  {ROD_AXIS_DISTANCE, 55.0f, 25, 0.5f},  {ROD_AXIS_DISTANCE, 99.995f, 27, 0.0f},
      {ROD_AXIS_DISTANCE, 0.6f, 2, 0.4f}, {ROD_AXIS_DISTANCE, 500.0f, 27, 0.0f},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "axis " << c.axis << " value " << c.value);
    const ROD_AXIS_POSITION at = FindRodAxisPosition(c.axis, c.value);
    EXPECT_EQ(at.bin, c.bin);
    EXPECT_NEAR(at.fraction, c.fraction, 0.0001f);
  }
}

TEST_F(RodModelTest, ShapeIsTheAverageOfThreeOneAxisInterpolations) {
  FillLinearTable(RodBendTable());
  // Angle 25 (bin 2, half way), distance 0.6 (bin 2, 0.4 on), tension 3.5 (bin 4, half way).
  ComputeRodBend(25.0f, 0.6f, 3.5f);
  const ROD_SHAPE_POINT* shape = RodShape();
  for (int p = 0; p < ROD_POINTS; ++p) {
    SCOPED_TRACE(p);
    // x: base 3 x 2 + 4 = 10 cm, +1.5 along the angle, +0.5 along the tension: a trilinear
    // blend would give 12 cm; the average of the three lines gives 10 + 2 / 3.
    EXPECT_NEAR(shape[p].x, (10.0f + 2.0f / 3.0f) * 0.008f, 1e-5f);
    EXPECT_NEAR(shape[p].y, (10.0f * p + 4.0f + 0.8f / 3.0f) * 0.008f, 1e-5f);
  }
  float angle = 0.0f, distance = 0.0f, tension = 0.0f;
  GetRodBendInputs(&angle, &distance, &tension);
  EXPECT_EQ(angle, 25.0f);
  EXPECT_EQ(distance, 0.6f);
  EXPECT_EQ(tension, 3.5f);
  // The zero inputs give the entries of bins (0, 0, 0).
  ComputeRodBend(0.0f, 0.0f, 0.0f);
  for (int p = 0; p < ROD_POINTS; ++p) {
    EXPECT_NEAR(shape[p].x, 0.0f, 1e-6f);
    EXPECT_NEAR(shape[p].y, 10.0f * p * 0.008f, 1e-6f);
  }
}

TEST_F(RodModelTest, RodLengthsComeFromTheNumberLoadedOrNot) {
  struct CASE {
    const char* name;
    int32_t number;
    float length;
  } cases[] = {{"ROD001", 1, 1.596f}, {"ROD002", 2, 1.729f}, {"ROD003", 3, 1.9f},
               {"ROD004", 4, 1.9f},   {"RODX", -1, 1.9f},    {"", -1, 1.9f}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    ROD_MODEL rod(c.name);  // no catalogue: nothing loads
    EXPECT_EQ(rod.loaded, 0);
    EXPECT_EQ(rod.rod_number, c.number);
    EXPECT_NEAR(rod.rod_length, c.length, 0.0001f);
    EXPECT_EQ(rod.shape, RodShape());
  }
}

TEST_F(RodModelTest, OnlyAWholeVersionTwoRodRecordReplacesTheTable) {
  CONTAINER_WRITER writer;
  writer.Add("ROD002.ROD", RodRecord(5, 2, ROD_BEND_TABLE_BYTES));
  writer.Add("ROD001.ROD", RodRecord(5, 1, ROD_BEND_TABLE_BYTES));  // an older version
  writer.Add("ROD003.ROD", RodRecord(5, 2, ROD_BEND_TABLE_BYTES - 1));
  writer.Add("ROD004.ROD", RodRecord(6, 2, ROD_BEND_TABLE_BYTES));  // a reel's type
  UseCatalogue(writer);
  std::vector<uint16_t> before(RodBendTable(), RodBendTable() + ROD_BEND_ENTRIES);
  for (const char* refused : {"ROD001", "ROD003", "ROD004", "ROD005"}) {
    SCOPED_TRACE(refused);
    ROD_MODEL rod(refused);
    EXPECT_EQ(rod.loaded, 0);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), RodBendTable()));
  }
  ROD_MODEL rod("ROD002");
  EXPECT_EQ(rod.loaded, 1);
  EXPECT_NEAR(rod.rod_length, 1.729f, 0.0001f);
  // Little-endian entries: the first byte is y, the second x.
  for (int32_t i : {0, 1, 1000, ROD_BEND_ENTRIES - 1}) {
    const uint8_t y = static_cast<uint8_t>(2 * i * 7 + 3), x = static_cast<uint8_t>((2 * i + 1) * 7 + 3);
    EXPECT_EQ(RodBendTable()[i], x << 8 | y) << i;
  }
  // The shape is the straight rod's: the entries of bins (0, 0, 0), exactly.
  for (int p = 0; p < ROD_POINTS; ++p) {
    const ROD_SHAPE_POINT expected = DecodeRodBendEntry(RodBendTable()[RodBendIndex(p, 0, 0, 0)]);
    EXPECT_EQ(rod.shape[p].x, expected.x);
    EXPECT_EQ(rod.shape[p].y, expected.y);
  }
  EXPECT_EQ(container_->Status(), CONTAINER_READY);  // every entry was closed again
}

TEST_F(RodModelTest, TableAllocationCanFail) {
  ReleaseRodTable();
  DosSetMallocLimit(ROD_BEND_TABLE_BYTES);
  EXPECT_EQ(InitRodTable(), -1);
  EXPECT_EQ(RodBendTable(), nullptr);
  ComputeRodBend(10.0f, 1.0f, 1.0f);  // nothing to read: nothing happens
  DosSetMallocLimit(0);
  ASSERT_EQ(InitRodTable(), 0);
  for (int32_t i = 0; i < ROD_BEND_ENTRIES; i += 997) EXPECT_EQ(RodBendTable()[i], 0);
}

}  // namespace
