// The generated fonts through the display: the container round trip, the width table of
// font 1, the cells the toolkit depends on, the fallback for a refused image and the
// selection rules.
#include <gtest/gtest.h>

#include <memory>

#include "data/data_container.h"
#include "datagen/container_writer.h"
#include "datagen/fonts.h"
#include "kits/gfx/gfx_draw.h"
#include "platform/display_test_fixture.h"
#include "platform/font_table.h"
#include "support/temp_drive.h"

namespace {

// Swaps the generated font container into the global slot before the display starts, and puts the
// old one back only after the display has stopped. The display therefore does not run while the
// slot is being changed.
class FontTest : public DISPLAY_TEST {
 protected:
  void SetUp() override {
    CONTAINER_WRITER writer;
    AddFontEntries(writer);
    std::vector<uint8_t> bad = BuildTwfFile(GeneratedFont(2));
    // One byte is overwritten and none is added, so the entry keeps its size. The size check for
    // font 2 below still holds although its image is refused.
    bad[50] = 'X';  // no "METAFONT": the kit's own font stands in
    writer.Add("FONT13.TWF", bad);
    ASSERT_TRUE(writer.Write((drive_.Root() / FONT_CONTAINER_NAME).string()));
    container_ = std::make_unique<DATA_CONTAINER>(drive_.Dos(FONT_CONTAINER_NAME));
    ASSERT_EQ(container_->Status(), CONTAINER_READY);
    saved_ = g_program.containers[CONTAINER_FONTS];
    g_program.containers[CONTAINER_FONTS] = container_.get();
    Start(0x113, 640, 480);
  }
  void TearDown() override {
    Stop();
    g_program.containers[CONTAINER_FONTS] = saved_;
  }

  TEMP_DRIVE drive_;
  // Declared after drive_, so it is destroyed first and the container is gone before the temporary
  // drive that holds its file.
  std::unique_ptr<DATA_CONTAINER> container_;
  DATA_CONTAINER* saved_ = nullptr;
};

TEST_F(FontTest, WidthTableMatchesTheGeneratedAdvancesOfFontOne) {
  const TWF_FONT font11 = GeneratedFont(1);
  const int8_t* widths = display_->CharWidths();
  // Code 0 has no width at all, not even that of the default character, which is why the loop
  // starts at 1.
  EXPECT_EQ(widths[0], 0);
  const int question = font11.advances['?' - font11.first];
  for (int code = 1; code < 256; ++code) {
    SCOPED_TRACE(code);
    int want = question;  // codes without a glyph draw the default character
    // The advances are indexed from the font's first code, so the range test must come before the
    // lookup. 0xFF marks a code inside the range that has no glyph; it takes the width of '?', as
    // do the codes outside the range.
    if (code >= font11.first && code <= font11.last && font11.advances[code - font11.first] != 0xFF)
      want = font11.advances[code - font11.first];
    EXPECT_EQ(widths[code], want);
  }
  EXPECT_GE(widths[uint8_t{'M'}], 9);
  EXPECT_LE(widths[uint8_t{'M'}], 10);
  EXPECT_EQ(display_->cell_width, widths[uint8_t{'M'}]);
  EXPECT_EQ(display_->cell_height, 15 + 2 + 2 + 4);
}

TEST_F(FontTest, EntriesLoadWithTheirSizesAndCellHeights) {
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    const DISPLAY_FONT_ENTRY& entry = display_->FontEntry(n);
    ASSERT_NE(entry.data, nullptr);
    EXPECT_EQ(entry.size, static_cast<int32_t>(BuildTwfFile(GeneratedFont(n)).size()));
    EXPECT_EQ(entry.font.builtin, n == 2 ? 1 : 0);
    // Font 2 runs on the built-in font, so its own height is not compared. The measured height
    // below must still be the one from the table, for all four fonts.
    if (n != 2) {
      EXPECT_EQ(entry.font.height, g_font_table[n].cell_height);
    }
    EXPECT_EQ(display_->MeasureTextHeight("x", n), g_font_table[n].cell_height);
  }
  EXPECT_EQ(display_->FontEntry(4).data, nullptr);
}

TEST_F(FontTest, EveryTextFontHasADegreeSignAndTheLedFontItsReadoutCharacters) {
  for (int n : {0, 1}) {
    const TWF_FONT f = GeneratedFont(n);
    EXPECT_NE(f.advances[0xAE - f.first], 0xFF) << n;
    // A glyph lies between its own location and the next one, so a larger second value shows that
    // it has some width and is not just listed.
    EXPECT_GT(f.locations[0xAE - f.first + 1], f.locations[0xAE - f.first]) << n;
  }
  const TWF_FONT led = GeneratedFont(3);
  for (char c : std::string(" -/.0123456789")) {
    SCOPED_TRACE(c);
    // The blank, the signs and the digits all advance by 14, so a readout keeps its width whatever
    // characters it shows.
    EXPECT_EQ(led.advances[static_cast<size_t>(c - led.first)], 14);
  }
}

TEST_F(FontTest, SelectionKeepsGlyphsForEmptyNumbersButRecordsThem) {
  display_->SelectScreenFont(0);
  // Taken while font 0 is selected, as the width to compare with once the empty number 5 has been
  // chosen.
  const int32_t narrow = display_->MeasureTextWidth("MMMM", 0);
  display_->SelectScreenFont(5);
  EXPECT_EQ(display_->CurrentFont(DISPLAY_TARGET_SCREEN), 5);
  EXPECT_EQ(GfxTextWidth("MMMM", -1), narrow);  // font 5 has no data: font 0's glyphs stay
  display_->SelectScreenFont(1);
  EXPECT_EQ(display_->CurrentFont(DISPLAY_TARGET_SCREEN), 1);
  // A font with data changes both the recorded number and the glyphs, so the width is now four
  // times the M of font 1.
  EXPECT_EQ(GfxTextWidth("MMMM", -1), 4 * display_->CharWidths()[uint8_t{'M'}]);
}

TEST_F(FontTest, MeasureSubtractsOneMarkOnly) {
  const int32_t plain = display_->MeasureTextWidth("Exit", 1);
  // The mark's own width has to be measured with the flag, which makes "&" count as an ordinary
  // character.
  const int32_t amp = display_->MeasureTextWidth("&", 1 | DISPLAY_FONT_NO_HOTKEY);
  EXPECT_EQ(display_->MeasureTextWidth("E&xit", 1), plain);
  // Of the two marks only one is taken off, so the result is wider than "Exit" by one "&". With
  // the flag, as below, none is taken off.
  EXPECT_EQ(display_->MeasureTextWidth("&E&xit", 1), plain + amp);
  EXPECT_EQ(display_->MeasureTextWidth("E&xit", 1 | DISPLAY_FONT_NO_HOTKEY), plain + amp);
  EXPECT_EQ(display_->MeasureTextWidth("", 1), 0);
  EXPECT_EQ(display_->MeasureTextWidth(nullptr, 1), 0);
}

}  // namespace
