// The bottom raster: page 6 byte for byte with one depth zone, one hot-spot file and one weed
// bed, the hot-spot files that are missing, short or foreign, the rebuild distance, the
// lookups (bounded to the raster) and the hot spot at the boat.
#include <gtest/gtest.h>

#include <vector>

#include "datagen/site/lake_files.h"
#include "lakeview/bottom_raster.h"
#include "lakeview/lake_fixture.h"
#include "lakeview/scene.h"

namespace {

// The boat stands where its raster square (x 4500..4700, z 9800..10000) meets the corner of
// hot-spot rectangle 01 (x 4550..5390, z 9880..10570).
constexpr float kBoatX = 4600.0f, kBoatZ = 9900.0f;
constexpr int32_t kLeast = 4500, kGreatest = 10000;  // the square's least x and greatest z

// A feature over the raster pixels columns c0..c1, rows r0..r1 (corners on whole units).
SITE_FEATURE Square(int16_t type, int16_t id, int32_t c0, int32_t r0, int32_t c1, int32_t r1) {
  const double x0 = kLeast + c0, x1 = kLeast + c1, z0 = kGreatest - r1, z1 = kGreatest - r0;
  return {type, id, {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}, {{{0, 1, 2}, 0}, {{0, 2, 3}, 0}}};
}

std::vector<SITE_FEATURE> Features() {
  std::vector<SITE_FEATURE> features = {Square(1, 2, 20, 30, 60, 70), Square(4, 0, 150, 100, 170, 140)};
  // Structure areas away from the rectangles: one with a hot spot's id, one with none.
  features.push_back({6, 7, {{20000, 3000}, {20400, 3000}, {20000, 3400}}, {{{0, 1, 2}, 0}}});
  features.push_back({6, 21, {{21000, 3000}, {21400, 3000}, {21000, 3400}}, {{{0, 1, 2}, 0}}});
  features.push_back({6, 0, {{22000, 3000}, {22400, 3000}, {22000, 3400}}, {{{0, 1, 2}, 0}}});
  return features;
}

std::vector<uint8_t> TinyModel() {
  const std::vector<SITE_VERTEX> v = {{0, 0, 0}, {10, -1, 0}, {0, -1, 10}};
  return BuildLakeModelFile(v, {{{0, 1, 2}, 0}}, {GroundPlane(v[0], v[1], v[2])});
}

// The raster byte of hot-spot file 01 at file column i, row j.
uint8_t Spot(int32_t i, int32_t j) { return static_cast<uint8_t>((i + 3 * j) & 0xFF); }

std::vector<uint8_t> SpotRows(int32_t row_length, int32_t rows) {
  std::vector<uint8_t> bytes(static_cast<size_t>(row_length) * rows);
  for (int32_t j = 0; j < rows; ++j) {
    for (int32_t i = 0; i < row_length; ++i) bytes[static_cast<size_t>(j) * row_length + i] = Spot(i, j);
  }
  return bytes;
}

class BottomRasterTest : public LAKE_DISPLAY_TEST {
 protected:
  void SetUp() override {
    LAKE_DISPLAY_TEST::SetUp();
    ASSERT_EQ(scene_.LoadLakeDatabase(files_.Source()), 0);
    SetBoatPosition(scene_, kBoatX, kBoatZ);
  }
  uint8_t Raster(int32_t column, int32_t row) { return display_->PageBitmap(6)->rows[row][column]; }
  // The expected raster: flats, the zone, the hot spot's rows `spot_rows` (from its first),
  // the weed bed's class over everything.
  std::vector<uint8_t> Expected(int32_t spot_rows) {
    std::vector<uint8_t> raster(static_cast<size_t>(RASTER_SIDE) * RASTER_SIDE, 8);
    const auto at = [&](int32_t c, int32_t r) -> uint8_t& { return raster[static_cast<size_t>(r) * RASTER_SIDE + c]; };
    for (int32_t r = 30; r <= 70; ++r) {
      for (int32_t c = 20; c <= 60; ++c) at(c, r) = 31;
    }
    // The file's row j is z = 10570 - j, its column i x = 4550 + i: raster rows 0..119 are
    // its rows 570..689, raster columns 50..200 its columns 0..150.
    for (int32_t r = 0; r <= 119; ++r) {
      if (570 + r >= spot_rows) break;
      for (int32_t c = 50; c <= 200; ++c) at(c, r) = Spot(c - 50, 570 + r);
    }
    for (int32_t r = 100; r <= 140; ++r) {
      for (int32_t c = 150; c <= 170; ++c) at(c, r) |= 224;
    }
    return raster;
  }
  void ExpectRaster(const std::vector<uint8_t>& expected) {
    int32_t wrong = 0;
    for (int32_t r = 0; r < RASTER_SIDE; ++r) {
      for (int32_t c = 0; c < RASTER_SIDE; ++c) {
        if (Raster(c, r) != expected[static_cast<size_t>(r) * RASTER_SIDE + c] && wrong++ < 5)
          ADD_FAILURE() << "pixel " << c << ", " << r << ": " << int(Raster(c, r)) << " not "
                        << int(expected[static_cast<size_t>(r) * RASTER_SIDE + c]);
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  LAKE_FILES files_{TinyModel(), BuildMapFile(Features())};
  SCENE scene_;
};

TEST_F(BottomRasterTest, ZoneSpotFileAndWeedBedByteForByte) {
  files_.AddHotSpot("O-SPOT01.TWH", BuildHotSpotFile(840, 690, SpotRows(840, 690)));
  BuildBottomRasterFrom(scene_, files_.Source());
  ExpectRaster(Expected(690));
}

TEST_F(BottomRasterTest, MissingShortOrForeignFilesLeaveTheFeatures) {
  const std::vector<uint8_t> whole = BuildHotSpotFile(840, 690, SpotRows(840, 690));
  std::vector<uint8_t> bad_signature = whole;
  bad_signature[4] = 'X';
  std::vector<uint8_t> cut = whole;
  cut.resize(15 + 840 * 600 + 100);  // ends inside the raster's 31st row
  const struct {
    const char* name;
    std::vector<uint8_t> file;
    int32_t rows_used;
  } cases[] = {
      {"missing", {}, 0},
      {"header only", std::vector<uint8_t>(whole.begin(), whole.begin() + 15), 0},
      {"header cut", std::vector<uint8_t>(whole.begin(), whole.begin() + 14), 0},
      {"signature", bad_signature, 0},
      {"version 2", BuildHotSpotFile(840, 690, SpotRows(840, 690), 2), 0},
      {"rows shorter than the rectangle", BuildHotSpotFile(839, 690, SpotRows(839, 690)), 0},
      {"ends inside a row", cut, 600},
      {"a row count not checked", BuildHotSpotFile(840, 5, SpotRows(840, 690)), 690},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LAKE_FILES files(TinyModel(), BuildMapFile(Features()));
    if (!c.file.empty()) files.AddHotSpot("O-SPOT01.TWH", c.file);
    BuildBottomRasterFrom(scene_, files.Source());
    ExpectRaster(Expected(c.rows_used));
  }
}

TEST_F(BottomRasterTest, RebuildsOnlyPastFiftyUnits) {
  EXPECT_TRUE(RefreshBottomRaster(scene_));  // the first frame builds it
  SetBoatPosition(scene_, kBoatX + 50.0f, kBoatZ);
  EXPECT_FALSE(RefreshBottomRaster(scene_));
  SetBoatPosition(scene_, kBoatX, kBoatZ - 50.4f);
  EXPECT_FALSE(RefreshBottomRaster(scene_));
  SetBoatPosition(scene_, kBoatX + 51.0f, kBoatZ);
  EXPECT_TRUE(RefreshBottomRaster(scene_));
  EXPECT_EQ(scene_.lake.raster.centre_x, kBoatX + 51.0f);
}

TEST_F(BottomRasterTest, LookupsReadDepthAndCoverAndStayOnTheRaster) {
  BuildBottomRasterFrom(scene_, files_.Source());
  const struct {
    uint8_t value;
    float depth;
    int32_t bottom_class, a, b;
  } cases[] = {
      {0x00 | 9, 1.3716f, 0, 0, 0}, {0x20 | 31, 4.7244f, 1, 2, 0}, {0x40 | 1, 0.1524f, 2, 1, 0},
      {0x60, 0.0f, 3, 0, 3},        {0x80 | 4, 0.6096f, 4, 0, 2},  {0xA0 | 2, 0.3048f, 5, 0, 1},
      {0xC0 | 8, 1.2192f, 6, 0, 0}, {0xE0 | 16, 2.4384f, 7, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.value));
    display_->PageBitmap(6)->rows[100][100] = c.value;
    float depth = -1;
    int32_t a = -1, b = -1;
    EXPECT_EQ(LookUpBottomAt(scene_, kBoatX, kBoatZ, &depth, &a, &b), c.bottom_class);
    EXPECT_NEAR(depth, c.depth, 1e-5f);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
  }
  // Off the raster the nearest edge pixel answers: the corner, or the edge beside the point.
  display_->PageBitmap(6)->rows[0][0] = 5;
  display_->PageBitmap(6)->rows[100][200] = 7;
  float depth = 0;
  LookUpBottomAt(scene_, kBoatX - 400.0f, kBoatZ + 900.0f, &depth, nullptr, nullptr);
  EXPECT_NEAR(depth, 5 * 0.1524f, 1e-5f);
  LookUpBottomAt(scene_, kBoatX + 75.0f + 1e6f, kBoatZ, &depth, nullptr, nullptr);
  EXPECT_NEAR(depth, 7 * 0.1524f, 1e-5f);
  // A point ahead of the boat in its own frame: heading 0 looks north.
  scene_.RestoreCamera(1, kBoatX, kBoatZ, 0, 0);
  display_->PageBitmap(6)->rows[90][100] = 12;
  EXPECT_NEAR(LookUpBottomDepthBelow(scene_, 0.0f, 10.0f), 12 * 0.1524f, 1e-5f);
}

TEST_F(BottomRasterTest, HotSpotAtTheBoat) {
  const struct {
    const char* name;
    float x, z;
    int32_t index, kind;
  } cases[] = {
      {"rectangle 06 holds the start", 9420, 9950, 5, HOT_SPOT_RECTANGLE},
      {"04 and 05 overlap: the first", 8300, 10100, 3, HOT_SPOT_RECTANGLE},
      {"a rectangle's far corner", 5390, 10570, 0, HOT_SPOT_RECTANGLE},
      {"a structure area of id 7", 20100, 3100, 6, HOT_SPOT_STRUCTURE},
      {"an id past 20 names none", 21100, 3100, -1, HOT_SPOT_NONE},
      {"an id of 0 names none", 22100, 3100, -1, HOT_SPOT_NONE},
      {"open water", 23000, 5000, -1, HOT_SPOT_NONE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetBoatPosition(scene_, c.x, c.z);
    EXPECT_EQ(scene_.FindHotSpotAtBoat(), c.index);
    UpdateHotSpotAtBoat(scene_);
    EXPECT_EQ(scene_.lake.raster.hot_spot_index, c.index);
    EXPECT_EQ(scene_.lake.raster.hot_spot_kind, c.kind);
  }
}

}  // namespace
