// Strike fonts: the reader's checks (each refusal falls back to the built-in font), the
// default character, the 127-character cap and how raster modes treat the glyph cell.
#include "kits/gfx/gfx_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gfx_fixture.h"

namespace {

// Three codes 'A'..'C': A is a 2-wide bar, B has no glyph, C is one pixel; default is 'A'.
GFX_STRIKE TinyStrike() {
  GFX_STRIKE s;
  s.first = 'A';
  s.last = 'C';
  s.default_char = 'A';
  s.fixed_advance = 4;
  s.height = 2;
  s.baseline = 2;
  s.strip_width = 3;
  s.bytes_per_row = 2;
  // 0xFF in both advances and lefts marks a code without a glyph, here B.
  s.advances = {3, 0xFF, 2};
  s.lefts = {0, 0xFF, 1};
  // Glyph i covers the strip columns from locations[i] up to, not including, locations[i + 1], so
  // three codes need four entries: A has columns 0 and 1, B is empty at 2, C has column 2.
  s.locations = {0, 2, 2, 3};
  // The leftmost pixel is the highest bit: 0xE0 starts 111, two columns of A and one of C, while
  // 0xC0 starts 110 and leaves C's lower pixel clear.
  s.bits = {0xE0, 0x00, 0xC0, 0x00};  // A: ## / ##, C: # / .
  return s;
}

// Stores the low byte first, so 0xFFF0 becomes F0 FF. The vector must already reach at + 1.
void Put16(std::vector<uint8_t>& v, size_t at, int value) {
  v[at] = static_cast<uint8_t>(value & 0xFF);
  v[at + 1] = static_cast<uint8_t>(value >> 8);
}

TEST(GfxFontTest, ReaderRefusesEveryBrokenImage) {
  const std::vector<uint8_t> good = GfxBuildFontImage(TinyStrike());
  GFX_FONT font;
  // The unspoiled image has to install first; otherwise a refusal below could come from the image
  // itself and not from the spoiled field.
  ASSERT_EQ(GfxInstallFont(good.data(), static_cast<int32_t>(good.size()), &font), 0);
  EXPECT_EQ(font.builtin, 0);
  struct CASE {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> spoil;
  } cases[] = {
      {"signature", [](std::vector<uint8_t>& v) { v[50] = 'm'; }},
      {"format low nibble", [](std::vector<uint8_t>& v) { v[0] = 0x53; }},
      {"format version", [](std::vector<uint8_t>& v) { v[0] = 0x12; }},
      {"signed format byte", [](std::vector<uint8_t>& v) { v[0] = 0x82; }},
      {"flag 0x0002", [](std::vector<uint8_t>& v) { v[74] = 2; }},
      {"first above last", [](std::vector<uint8_t>& v) { Put16(v, 66, 'D'); }},
      {"location table past end", [](std::vector<uint8_t>& v) { Put16(v, 110, 0xFFF0); }},
      {"negative info offset", [](std::vector<uint8_t>& v) { v[117] = 0x80; }},
      {"strip bits past end", [](std::vector<uint8_t>& v) { v.resize(v.size() - 1); }},
      {"location beyond strip", [](std::vector<uint8_t>& v) { Put16(v, 256 + 6, 40); }},
      {"strip height differs", [](std::vector<uint8_t>& v) { Put16(v, 88, 3); }},
      {"too short", [](std::vector<uint8_t>& v) { v.resize(100); }},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps the faults from adding up, so each refusal has one cause.
    std::vector<uint8_t> image = good;
    c.spoil(image);
    EXPECT_EQ(GfxInstallFont(image.data(), static_cast<int32_t>(image.size()), &font), -1);
    EXPECT_EQ(font.builtin, 1);
  }
}

TEST(GfxFontTest, DrawsGlyphsDefaultCharAndCellsByMode) {
  const std::vector<uint8_t> image = GfxBuildFontImage(TinyStrike());
  GFX_FONT font;
  ASSERT_EQ(GfxInstallFont(image.data(), static_cast<int32_t>(image.size()), &font), 0);
  GFX_TEST_CANVAS canvas(12, 4);
  GfxSetFont(&font);
  GfxPenColour(1);
  GfxBackColour(2);
  // The cells are 3, 2, 3 and 3 wide, 11 columns in all, so the twelfth stays 0. C's left of 1
  // puts its pixel in the second column of its cell.
  GfxDrawText(0, 0, "ACBZ", -1);  // B has no glyph and Z is outside: both draw A
  GfxRasterMode(GFX_RASTER_TRANSPARENT);
  // Transparent mode leaves the 0 pixels around the glyphs alone, where the call above painted
  // them 2.
  GfxDrawText(0, 2, "CA", -1);
  EXPECT_EQ(canvas.Picture(),
            "##22###2##2.\n"
            "##222##2##2.\n"
            ".###........\n"
            "..##........\n");
  EXPECT_EQ(GfxTextWidth("ACBZ", -1), 11);
  EXPECT_EQ(GfxTextWidth("ACBZ", 2), 5);
  GfxTextStyle(GFX_TEXT_FIXED);
  // Fixed style replaces each advance with fixed_advance: 4 characters times 4.
  EXPECT_EQ(GfxTextWidth("ACBZ", -1), 16);
}

TEST(GfxFontTest, TextStopsAfter127Characters) {
  GFX_TEST_CANVAS canvas(1, 1);
  GfxSetFont(nullptr);
  const std::string text(200, 'W');
  EXPECT_EQ(GfxTextWidth(text.c_str(), -1), 127 * GfxCharWidth('W'));
  EXPECT_EQ(GfxTextWidth(text.c_str(), 150), 127 * GfxCharWidth('W'));
  EXPECT_EQ(GfxTextWidth(nullptr, -1), 0);
}

TEST(GfxFontTest, BuiltinFontCoversLatin1AndTheDegreeSign) {
  const GFX_FONT* f = GfxBuiltinFont();
  EXPECT_EQ(f->first, 32);
  EXPECT_EQ(f->last, 255);
  EXPECT_EQ(f->height, 8);
  GFX_TEST_CANVAS canvas(8, 8);
  GfxSetFont(nullptr);
  GfxPenColour(1);
  // int{'A'} keeps the list all int; a mix of char and int would not deduce one type.
  for (int code : {int{'A'}, int{'g'}, 0xAE, 0xE9}) {
    SCOPED_TRACE(code);
    // Replacing with back colour 0 clears the cell under each new glyph, and leaves only 0 and 1
    // to add up.
    GfxRasterMode(GFX_RASTER_REPLACE);
    GfxBackColour(0);
    const char text[2] = {static_cast<char>(code), 0};
    GfxDrawText(0, 0, text, -1);
    int set = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) set += canvas.At(x, y);
    EXPECT_GT(set, 3);
    EXPECT_GT(GfxCharWidth(static_cast<uint8_t>(code)), 0);
  }
}

}  // namespace
