// The lettering: strike-font lines placed by advance and left offset and scaled by whole
// pixels, the icons' marks, and the stroke capitals' layers of shadow, outline and stroke.
#include "datagen/art/lettering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kits/gfx/gfx_text.h"

namespace {

// Two glyphs: 'A' two columns wide (top row full, bottom row left), 'B' one column
// placed one pixel right of the pen.
GFX_STRIKE TinyFont() {
  GFX_STRIKE font{};
  font.first = 'A';
  font.last = 'B';
  font.height = 2;
  font.bytes_per_row = 1;
  font.advances = {3, 2};
  font.lefts = {0, 1};
  font.locations = {0, 2, 3};
  font.bits = {0xE0, 0x80};
  return font;
}

std::vector<std::string> Rows(const ART_CANVAS& canvas) {
  std::vector<std::string> rows;
  for (int32_t y = 0; y < canvas.Height(); ++y) {
    std::string row;
    for (int32_t x = 0; x < canvas.Width(); ++x) row += canvas.At(x, y) == 1 ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(LetteringTest, FontTextScalesEachFontPixelAndSkipsCodesTheFontLacks) {
  const GFX_STRIKE font = TinyFont();
  EXPECT_EQ(FontTextWidth(font, "AB?", 1), 5);
  EXPECT_EQ(FontTextWidth(font, "AB?", 2), 10);
  EXPECT_EQ(FontTextWidth(font, "", 3), 0);
  ART_CANVAS canvas(12, 4, 0);
  DrawFontText(canvas, font, 1, 0, "A?B", 1, 2);
  EXPECT_EQ(Rows(canvas), (std::vector<std::string>{".####....##.", ".####....##.", ".##.........", ".##........."}));
}

TEST(LetteringTest, MarksFillWholeCellsAndUnknownMarksDrawNothing) {
  ART_CANVAS canvas(10, 14, 0);
  DrawMark(canvas, 'x', 0, 0, 2, 1);
  EXPECT_EQ(Rows(canvas), Rows(ART_CANVAS(10, 14, 0)));
  DrawMark(canvas, '-', 0, 0, 2, 1);
  for (int32_t y = 0; y < 14; ++y) EXPECT_EQ(Rows(canvas)[y], y == 6 || y == 7 ? "##########" : "..........") << y;
}

TEST(LetteringTest, StrokeCapitalsLayTheStrokeOverTheOutlineOverTheShadow) {
  EXPECT_EQ(LetteringWidth("", 4), 0);
  EXPECT_DOUBLE_EQ(LetteringWidth("II", 4), (1 + 2.2 + 1) * 4);
  // An 'I' at scale 4: a stroke down x = 12 from y = 5 to 45, 2 px each side, 1 px of
  // outline, a shadow 3 px down and right.
  const ART_LETTERING style{10, 5, 4, 2, 1, 3, ART_RAMP{100, 10}, ART_RAMP{200, 10}, 50};
  ART_CANVAS canvas(30, 60, 0);
  DrawLettering(canvas, "I", style);
  EXPECT_TRUE(style.fill.Holds(canvas.At(11, 20)));  // on the stroke
  EXPECT_TRUE(style.edge.Holds(canvas.At(14, 20)));  // the outline, over the shadow
  EXPECT_EQ(canvas.At(16, 20), 50);                  // only the shadow reaches here
  EXPECT_EQ(canvas.At(8, 20), 0);                    // left of everything
  EXPECT_EQ(canvas.At(12, 1), 0);                    // above the round end
}

}  // namespace
