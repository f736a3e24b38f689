// Ramps and palettes: entries held to the ramp, blends between stops rounded either way,
// and the display's fixed colours at both ends of the palette.
#include "datagen/art/palette_ramps.h"

#include <gtest/gtest.h>

#include "platform/display_fixed_colours.h"

namespace {

// Entry `i` of a palette as one number 0xRRGGBB.
int32_t Colour(const ART_PALETTE& palette, int32_t i) {
  // Three bytes an entry, red first. The index is not checked, so `i` must lie in 0 to 255.
  const std::vector<uint8_t>& rgb = palette.Rgb();
  return rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
}

TEST(ArtPaletteTest, RampEntriesAreHeldToTheRamp) {
  // The ramp covers entries 20 to 23; offsets below 0 or above 3 are held to the nearer end.
  constexpr ART_RAMP ramp{20, 4};
  EXPECT_EQ(ramp.Entry(-3), 20);
  EXPECT_EQ(ramp.Entry(2), 22);
  EXPECT_EQ(ramp.Entry(9), 23);
  EXPECT_FALSE(ramp.Holds(19));
  EXPECT_TRUE(ramp.Holds(20));
  EXPECT_TRUE(ramp.Holds(23));
  EXPECT_FALSE(ramp.Holds(24));
}

TEST(ArtPaletteTest, RampsBlendTheirStopsAndRoundAsAsked) {
  struct CASE {
    const char* name;
    ART_RAMP ramp;
    std::vector<ART_COLOUR_STOP> stops;
    ART_ROUNDING rounding;
    std::vector<int32_t> colours;  // of the ramp's entries, then the entry after it
  };
  // Entry i of n sits at i / (n - 1) between the stops. The middle of three is at 0.5, where 255
  // gives 127.5: 0x80 to the nearest, 0x7F truncated. With the stop at 0.25, the entry at 0.5 is a
  // third of the way from green 200 to 0, so 133.3 becomes 0x85. A ramp of one has no such spacing
  // and takes the first stop.
  const CASE cases[] = {
      {"halfway rounds up",
       {10, 3},
       {{0, 0, 0, 0}, {1, 255, 1, 9}},
       ART_ROUNDING::NEAREST,
       {0x000000, 0x800105, 0xFF0109, 0}},
      {"halfway truncated",
       {10, 3},
       {{0, 0, 0, 0}, {1, 255, 1, 9}},
       ART_ROUNDING::DOWN,
       {0x000000, 0x7F0004, 0xFF0109, 0}},
      {"thirds truncated",
       {10, 4},
       {{0, 0, 16, 48}, {1, 150, 200, 240}},
       ART_ROUNDING::DOWN,
       {0x001030, 0x324D70, 0x648AB0, 0x96C8F0, 0}},
      {"a middle stop",
       {10, 5},
       {{0, 0, 0, 0}, {0.25, 100, 200, 40}, {1, 100, 0, 40}},
       ART_ROUNDING::NEAREST,
       {0x000000, 0x64C828, 0x648528, 0x644328, 0x640028, 0}},
      {"one entry takes the first stop",
       {10, 1},
       {{0, 7, 8, 9}, {1, 255, 255, 255}},
       ART_ROUNDING::NEAREST,
       {0x070809, 0}},
      {"stops out of range are held",
       {10, 2},
       {{0, -40, 300, 0}, {1, -40, 300, 0}},
       ART_ROUNDING::NEAREST,
       {0x00FF00, 0x00FF00, 0}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    ART_PALETTE palette;
    palette.FillRamp(c.ramp, c.stops, c.rounding);
    // Colour reads without a bounds check, so a palette of the wrong size must end the test here.
    ASSERT_EQ(palette.Rgb().size(), 768u);
    // Together with the last value of each `colours` list, this shows that the entries on both
    // sides of the ramp stay untouched.
    EXPECT_EQ(Colour(palette, c.ramp.first - 1), 0);
    for (size_t i = 0; i < c.colours.size(); ++i)
      EXPECT_EQ(Colour(palette, c.ramp.first + static_cast<int32_t>(i)), c.colours[i]) << "entry " << i;
  }
}

TEST(ArtPaletteTest, FixedColoursFillBothEndsOnly) {
  ART_PALETTE palette;
  // Equal stops at both ends give one flat colour, so an entry overwritten in the middle would
  // show.
  palette.FillRamp({0, 256}, {{0, 1, 2, 3}, {1, 1, 2, 3}});
  palette.SetFixedColours();
  for (int32_t i = 0; i < 256; ++i) {
    SCOPED_TRACE(i);
    const bool low = i < DISPLAY_FIXED_COUNT, high = i >= DISPLAY_FIXED_HIGH_FIRST;
    const RGB_PALETTE fixed = low    ? DISPLAY_FIXED_LOW[i]
                              : high ? DISPLAY_FIXED_HIGH[i - DISPLAY_FIXED_HIGH_FIRST]
                                     : RGB_PALETTE{1, 2, 3};
    EXPECT_EQ(Colour(palette, i), fixed.red << 16 | fixed.green << 8 | fixed.blue);
  }
  // The loop compares with the display's own tables; these two literals also catch a change in the
  // tables themselves.
  EXPECT_EQ(Colour(palette, 9), 0xA4CAF1);  // the last low one, sky blue
  EXPECT_EQ(Colour(palette, 255), 0xFFFFFF);
}

}  // namespace
