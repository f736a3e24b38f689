// The generated lake-view pictures against what the lake view reads from them: sizes, every
// figure, tile and sky pixel outside the water mask's colours (and the palette entries other
// parts overwrite), the backdrop's water only in them, the sprites inside their records.
#include <gtest/gtest.h>

#include <string>

#include "datagen/pictures/lake_view_art.h"
#include "lakeview/lake_pixels.h"
#include "lakeview/lake_view.h"
#include "lakeview/lake_view_art.h"
#include "lakeview/span_rasteriser.h"

namespace {

// Entries that the map legend, the line and lure, the reel indicator and light, and the
// dialog pictures write at run time: no lake art may rely on them.
bool ReservedColour(uint8_t c) {
  return (c >= 27 && c <= 31) || (c >= 54 && c <= 63) || (c >= 80 && c <= 82) || (c >= 192 && c <= 239);
}

// Pixels of the rectangle (inclusive) that are drawn (not 0), and the count of bad colours
// among them.
struct COUNTS {
  int32_t drawn = 0, water = 0, reserved = 0;
};
COUNTS Count(const ART_CANVAS& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  COUNTS n;
  for (int32_t y = y0; y <= y1; ++y) {
    for (int32_t x = x0; x <= x1; ++x) {
      const uint8_t v = c.At(x, y);
      if (v == 0) continue;
      ++n.drawn;
      n.water += IsLakeWaterColour(v) ? 1 : 0;
      n.reserved += ReservedColour(v) ? 1 : 0;
    }
  }
  return n;
}

TEST(LakeViewArtTest, FiguresKeepOutOfTheWaterColoursAtTheirRecordsSizes) {
  for (int32_t f = 1; f <= BOAT_FRAME_COUNT; ++f) {
    SCOPED_TRACE(f);
    const SPRITE_RECORD& r = g_boat_frames[f - 1];
    const ART_CANVAS boat = BoatFramePicture(f);
    ASSERT_EQ(boat.Width(), r.x1 - r.x0 + 1);
    ASSERT_EQ(boat.Height(), r.y1 - r.y0 + 1);
    const COUNTS all = Count(boat, 0, 0, boat.Width() - 1, boat.Height() - 1);
    EXPECT_GT(all.drawn, boat.Width() * boat.Height() / 8);
    EXPECT_EQ(all.water, 0);
    EXPECT_EQ(all.reserved, 0);
    // The hull reaches the frame's last row: screen row 380 under the figure base point.
    EXPECT_GT(Count(boat, 0, boat.Height() - 1, boat.Width() - 1, boat.Height() - 1).drawn, 0);
  }
  const ART_CANVAS angler = AnglerSheetPicture();
  ASSERT_EQ(angler.Width(), ANGLER_SHEET_WIDTH);
  ASSERT_EQ(angler.Height(), ANGLER_SHEET_HEIGHT);
  const COUNTS sheet = Count(angler, 0, 0, angler.Width() - 1, angler.Height() - 1);
  EXPECT_EQ(sheet.water, 0);
  EXPECT_EQ(sheet.reserved, 0);
  std::vector<SPRITE_RECORD> figures(g_angler_records, g_angler_records + 18);
  figures.insert(figures.end(), g_elevation_arms, g_elevation_arms + ANGLER_ELEVATION_ARMS);
  figures.insert(figures.end(), g_cast_arms, g_cast_arms + ANGLER_CAST_ARMS);
  for (const SPRITE_RECORD& r : figures) {
    SCOPED_TRACE(testing::Message() << r.x0 << ", " << r.y0);
    ASSERT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 < angler.Width() && r.y1 < angler.Height());
    EXPECT_GT(Count(angler, r.x0, r.y0, r.x1, r.y1).drawn, 0);
  }
}

TEST(LakeViewArtTest, SplashSpritesLieInTheirRecords) {
  const ART_CANVAS splash = SplashSheetPicture();
  ASSERT_EQ(splash.Width(), SPLASH_SHEET_WIDTH);
  ASSERT_EQ(splash.Height(), SPLASH_SHEET_HEIGHT);
  std::vector<int32_t> owner(static_cast<size_t>(splash.Width() * splash.Height()), -1);
  for (int32_t n = 1; n < OVERLAY_SPRITE_COUNT; ++n) {
    const SPRITE_RECORD& r = g_overlay_sheet_records[n];
    if (r.x1 == 0 && r.y1 == 0) continue;  // filled at run time
    SCOPED_TRACE(n);
    ASSERT_LT(r.x1, splash.Width());
    ASSERT_LT(r.y1, splash.Height());
    const COUNTS c = Count(splash, r.x0, r.y0, r.x1, r.y1);
    if (n != 9 && n != 14 && n != 19) {  // no sequence shows those
      EXPECT_GT(c.drawn, 0);
    }
    // The lures are drawn in the lure's own entry, 82, which its colour fills at run time.
    const bool lure = n == OVERLAY_LURE_SPRITE || n == OVERLAY_RESTING_LURE_SPRITE;
    if (!lure) {
      EXPECT_EQ(c.reserved, 0);
    } else {
      EXPECT_EQ(splash.At(r.hot_x, r.hot_y), 82);
    }
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) owner[static_cast<size_t>(y * splash.Width() + x)] = n;
  }
  for (int32_t y = 0; y < splash.Height(); ++y)
    for (int32_t x = 0; x < splash.Width(); ++x)
      if (splash.At(x, y) != 0) {
        EXPECT_GE(owner[static_cast<size_t>(y * splash.Width() + x)], 0) << x << ", " << y;
      }
}

TEST(LakeViewArtTest, TilesAreWholeAndTheBackdropsWaterAloneIsWater) {
  const ART_CANVAS texture = LakeTexturePicture();
  ASSERT_EQ(texture.Width(), LAKE_TEXTURE_WIDTH);
  ASSERT_EQ(texture.Height(), LAKE_TEXTURE_HEIGHT);
  for (int32_t i = 0; i < SPAN_TILE_COUNT; ++i) {
    SCOPED_TRACE(i);
    const COUNTS c = Count(texture, 33 * i, 0, 33 * i + 31, 31);
    EXPECT_EQ(c.drawn, 32 * 32);  // no transparent texel
    EXPECT_EQ(c.water, 0);
    EXPECT_EQ(c.reserved, 0);
  }
  for (int32_t column : {SPAN_REED_STRIP_COLUMN, SPAN_BANK_STRIP_COLUMN}) {
    SCOPED_TRACE(column);
    const COUNTS upper = Count(texture, column, 0, column + 31, 15),
                 lower = Count(texture, column, 16, column + 31, 31);
    EXPECT_GT(upper.drawn, 0);
    EXPECT_GT(lower.drawn, 0);
    EXPECT_EQ(upper.water + lower.water + upper.reserved + lower.reserved, 0);
  }
  for (bool rain : {false, true}) {
    SCOPED_TRACE(rain);
    const ART_CANVAS backdrop = LakeBackdropPicture(rain);
    ASSERT_EQ(backdrop.Width(), LAKE_BACKDROP_WIDTH);
    ASSERT_EQ(backdrop.Height(), LAKE_BACKDROP_HEIGHT);
    int32_t dry = 0, rain_rings = 0;
    for (int32_t y = 0; y < LAKE_WATER_ROWS; ++y) {
      for (int32_t x = 0; x < backdrop.Width(); ++x) {
        const uint8_t v = backdrop.At(x, y);
        const bool cycle = v >= 96 && v <= 111, rings = v >= 76 && v <= 79;
        dry += cycle || (rain && rings) ? 0 : 1;
        rain_rings += rings ? 1 : 0;
      }
    }
    EXPECT_EQ(dry, 0);
    EXPECT_EQ(rain_rings > 0, rain);
    const COUNTS sky = Count(backdrop, 0, LAKE_WATER_ROWS, backdrop.Width() - 1, LAKE_SKY_LAST_ROW);
    EXPECT_EQ(sky.drawn, backdrop.Width() * (LAKE_SKY_LAST_ROW - LAKE_WATER_ROWS + 1));
    EXPECT_EQ(sky.water, 0);
    EXPECT_EQ(sky.reserved, 0);
  }
}

}  // namespace
