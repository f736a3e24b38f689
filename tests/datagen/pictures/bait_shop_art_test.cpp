// The generated bait shop and lure pictures: the shop in its own colours with its hot spots
// on the door, the counter's tackle and the repellent can, its three lights, and one lure
// picture for every catalogue lure, each its own, in the lure window's colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "datagen/catalogue.h"
#include "datagen/pictures/bait_shop_art.h"
#include "datagen/pictures/dialog_art.h"
#include "datagen/pictures/dock_art.h"
#include "datagen/pictures/lure_art.h"
#include "screens/bait_shop.h"
#include "screens/lure_window.h"
#include "support/hot_spot_cover.h"

namespace {

const ART_CANVAS& Shop() {
  static const ART_CANVAS c = DrawBaitShopPicture();
  return c;
}

// The share of a hot spot's pixels (on the picture) whose colour is wanted.
double Covered(int spot, const std::function<bool(uint8_t)>& wanted) {
  return HotSpotCover(Shop(), g_bait_art_spots[spot].points, BAIT_ART_PLACE_X, BAIT_ART_PLACE_Y, wanted);
}

TEST(BaitShopArtTest, TheShopKeepsToItsColoursAndItsLightsChangeTheDayOutside) {
  ASSERT_EQ(Shop().Width(), 640);
  ASSERT_EQ(Shop().Height(), 480);
  int outside_range = 0;
  for (uint8_t p : Shop().Pixels()) outside_range += !IsFixedColour(p) && (p < BAIT_ART_FIRST || p > BAIT_ART_LAST);
  EXPECT_EQ(outside_range, 0);
  const std::vector<uint8_t> sunny = BaitShopPalette(BAIT_LIGHT_SUNNY), cloudy = BaitShopPalette(BAIT_LIGHT_CLOUDY),
                             rain = BaitShopPalette(BAIT_LIGHT_RAIN);
  ASSERT_EQ(sunny.size(), 768u);
  // The sky through the door is bluest on a sunny day; the sun's patch on the floor is gone
  // without the sun; the inside dims from sunny to cloudy to rain.
  const auto rgb = [](const std::vector<uint8_t>& p, int32_t entry, int k) { return p[3 * entry + k]; };
  const int32_t sky = BAIT_SKY.first + BAIT_SKY.count / 2, sun = BAIT_FLOOR_SUN.first + 6, floor = BAIT_FLOOR.first + 6,
                pine = BAIT_PINE.first + 8;
  EXPECT_GT(rgb(sunny, sky, 2) - rgb(sunny, sky, 0), rgb(cloudy, sky, 2) - rgb(cloudy, sky, 0) + 20);
  EXPECT_GT(rgb(sunny, sun, 0), rgb(sunny, floor, 0) + 40);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(rgb(cloudy, sun, k), rgb(cloudy, floor, k));
    EXPECT_EQ(rgb(rain, sun, k), rgb(rain, floor, k));
  }
  EXPECT_GT(rgb(sunny, pine, 0), rgb(cloudy, pine, 0));
  EXPECT_GT(rgb(cloudy, pine, 0), rgb(rain, pine, 0));
  // The floor's sun patch is there to change.
  EXPECT_GT(
      std::count_if(Shop().Pixels().begin(), Shop().Pixels().end(), [](uint8_t p) { return BAIT_FLOOR_SUN.Holds(p); }),
      1000);
}

TEST(BaitShopArtTest, EachHotSpotCoversWhatItNames) {
  EXPECT_TRUE(SameHotSpotCorners(g_bait_art_spots, g_bait_shop_hot_spots));
  const HOT_SPOT_CASE cases[] = {
      {"the screen door: its frame and the day through its mesh", 0,
       [](uint8_t p) {
         return BAIT_WHITE.Holds(p) || BAIT_SKY.Holds(p) || BAIT_OUTSIDE.Holds(p) || BAIT_LAKE.Holds(p) ||
                BAIT_FLOOR_SUN.Holds(p);
       },
       0.9},
      {"the counter's top and the tackle on it", 1,
       [](uint8_t p) {
         return BAIT_TOP.Holds(p) || BAIT_TACKLE.Holds(p) || BAIT_WHITE.Holds(p) || BAIT_METAL.Holds(p) ||
                BAIT_BLUE.Holds(p) || BAIT_YELLOW.Holds(p) || BAIT_RED.Holds(p);
       },
       0.9},
      {"the can of repellent", 2, [](uint8_t p) { return BAIT_YELLOW.Holds(p) || BAIT_RED.Holds(p); }, 0.6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_GE(Covered(c.spot, c.what), c.share);
  }
}

TEST(LureArtTest, EveryCatalogueLureHasItsOwnPictureInTheLureWindowsColours) {
  std::set<std::pair<std::vector<uint8_t>, std::vector<uint8_t>>> seen;  // pixels and palette
  for (int32_t n = 1; n <= CATALOGUE_LURES; ++n) {
    SCOPED_TRACE(n);
    const LURE_LOOK* look = LureLook(n);
    ASSERT_EQ(look != nullptr, g_catalogue_lures[n - 1].name != nullptr);
    if (look == nullptr) continue;
    const ART_CANVAS c = DrawLurePicture(*look);
    EXPECT_GE(c.Width(), LURE_WINDOW_SIZE);
    EXPECT_GE(c.Height(), LURE_WINDOW_SIZE);
    int lure = 0, outside_range = 0;
    for (uint8_t p : c.Pixels()) {
      outside_range += !IsFixedColour(p) && (p < LURE_ART_FIRST || p > LURE_ART_LAST);
      lure += !LURE_BACKDROP.Holds(p);
    }
    EXPECT_EQ(outside_range, 0);
    // The lure fills a fair part of the picture and stays inside the frame's edge.
    EXPECT_GT(lure, 350);
    const int32_t last = LURE_WINDOW_SIZE - 1;
    for (int32_t i = 0; i < LURE_WINDOW_SIZE; ++i) {
      EXPECT_TRUE(LURE_BACKDROP.Holds(c.At(i, 0)) && LURE_BACKDROP.Holds(c.At(0, i)) &&
                  LURE_BACKDROP.Holds(c.At(i, last)) && LURE_BACKDROP.Holds(c.At(last, i)))
          << i;
    }
    // Its palette writes only its own entries beside the fixed colours.
    const std::vector<uint8_t> palette = LurePalette(*look);
    EXPECT_TRUE(seen.insert({c.Pixels(), palette}).second) << "drawn like another lure";
    ASSERT_EQ(palette.size(), 768u);
    for (int32_t e = 10; e < LURE_ART_FIRST; ++e)
      EXPECT_EQ(palette[3 * e] + palette[3 * e + 1] + palette[3 * e + 2], 0);
  }
  // The live baits the box holds twelve of are the crawlers and the minnows.
  EXPECT_EQ(LureLook(35)->shape, LURE_SHAPE_SHINER);
  EXPECT_EQ(LureLook(36)->shape, LURE_SHAPE_NIGHTCRAWLER);
}

}  // namespace
