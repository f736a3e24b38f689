// The catalogue's rods as the rod model reads them: the straight rod in bins (0, 0, 0), points
// that keep their place along the rod, a bend toward the line that grows with tension and the
// rod-to-line angle, and each rod's power and action.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "data/data_container.h"
#include "datagen/catalogue.h"
#include "datagen/container_writer.h"
#include "datagen/rods.h"
#include "fishing/rod_model.h"
#include "support/temp_drive.h"

namespace {

class CatalogueRodsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitRodTable(), 0);
    CONTAINER_WRITER writer;
    AddCatalogueEntries(writer);
    ASSERT_TRUE(writer.Write((drive_.Root() / "TARNW.TCE").string()));
    container_ = std::make_unique<DATA_CONTAINER>(drive_.Dos("TARNW.TCE"));
    g_program.containers[CONTAINER_EQUIPMENT] = container_.get();
  }
  void TearDown() override { g_program.containers[CONTAINER_EQUIPMENT] = nullptr; }

  // The raw bytes (x, y) of an entry of the table in memory.
  static void Bytes(int p, int a, int d, int t, int* x, int* y) {
    const uint16_t entry = RodBendTable()[RodBendIndex(p, a, d, t)];
    *x = entry >> 8;
    *y = entry & 0xFF;
  }
  // How far the tip has come toward the line, centimetres.
  static int TipBend(int a, int t) {
    int x, y;
    Bytes(8, a, 0, t, &x, &y);
    return x - 64;
  }

  TEMP_DRIVE drive_;
  std::unique_ptr<DATA_CONTAINER> container_;
};

TEST_F(CatalogueRodsTest, EveryRodLoadsWithAStraightRodAndPointsThatKeepTheirPlace) {
  const int tips[CATALOGUE_RODS] = {224, 237, 254};
  for (int r = 0; r < CATALOGUE_RODS; ++r) {
    const char name[7] = {'R', 'O', 'D', '0', '0', static_cast<char>('1' + r), '\0'};
    SCOPED_TRACE(name);
    ROD_MODEL rod(name);
    ASSERT_EQ(rod.loaded, 1);
    EXPECT_NEAR(rod.rod_length, g_catalogue_rods[r].length, 0.0001);
    const double ninth = 100.0 * rod.rod_length / 9.0;
    for (int p = 0; p < 9; ++p) {
      int x, y;
      Bytes(p, 0, 0, 0, &x, &y);
      EXPECT_EQ(x, 64) << p;
      EXPECT_EQ(y, 64 + static_cast<int>(std::lround(ninth * (p + 1)))) << p;
    }
    int x, y;
    Bytes(8, 0, 0, 0, &x, &y);
    EXPECT_EQ(y, tips[r]);
    // Every bent shape is the rod walked in ninths: each segment a ninth long (to the byte),
    // never past the byte range, and a flat distance axis.
    for (int a = 0; a < 18; ++a)
      for (int t = 0; t < 14; ++t) {
        int px = 64, py = 64;
        for (int p = 0; p < 9; ++p) {
          Bytes(p, a, 0, t, &x, &y);
          ASSERT_LT(x, 255);
          ASSERT_GE(x, 64);
          EXPECT_NEAR(std::hypot(x - px, y - py), ninth, 1.5) << "a " << a << " t " << t << " p " << p;
          px = x;
          py = y;
          for (int d : {5, 27})
            EXPECT_EQ(RodBendTable()[RodBendIndex(p, a, d, t)], RodBendTable()[RodBendIndex(p, a, 0, t)]);
        }
      }
  }
}

TEST_F(CatalogueRodsTest, TheBendGrowsWithTensionAndTheSineOfTheAngle) {
  for (const char* name : {"ROD001", "ROD002", "ROD003"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(ROD_MODEL(name).loaded, 1);
    for (int a = 0; a < 18; ++a)
      for (int t = 1; t < 14; ++t) EXPECT_GE(TipBend(a, t), TipBend(a, t - 1) - 1.0) << a << " " << t;
    for (int t = 0; t < 14; ++t) {
      EXPECT_EQ(TipBend(0, t), 0.0);
      EXPECT_NEAR(TipBend(3, t), TipBend(15, t), 2.5);  // sin 30 = sin 150
      EXPECT_GE(TipBend(9, t) + 1.0, TipBend(5, t));
    }
  }
}

TEST_F(CatalogueRodsTest, LightRodsBendAtAFewPoundsAndFastRodsInTheirTip) {
  // At 90 degrees to the line: tension bins 4 (3 lb) and 13 (12 lb).
  ASSERT_EQ(ROD_MODEL("ROD001").loaded, 1);
  const int light_3 = TipBend(9, 4);
  int mid_x, y;
  Bytes(4, 9, 0, 13, &mid_x, &y);
  const int light_middle = mid_x - 64;
  ASSERT_EQ(ROD_MODEL("ROD003").loaded, 1);
  const int heavy_3 = TipBend(9, 4), heavy_12 = TipBend(9, 13);
  Bytes(3, 9, 0, 13, &mid_x, &y);
  const int heavy_middle = mid_x - 64;
  EXPECT_GT(light_3, 50);   // a light rod bends deep at 3 lb
  EXPECT_LT(heavy_3, 20);   // the heavy one hardly
  EXPECT_GT(heavy_12, 40);  // and deep only near 12 lb
  // Moderate action bends into the middle of the rod (point 4 of 0..8); a fast rod's lower
  // half (point 3) stays straight.
  EXPECT_GT(light_middle, 8);
  EXPECT_LE(heavy_middle, 1);
}

}  // namespace
