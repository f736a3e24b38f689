// The test card: every font at every size with its full character set, lines, boxes,
// polygons, ellipses and arcs, patterns, a picture with its mask and a fade step, drawn
// headless; its pixels and palette are hashed against the golden value, so any change to a
// drawing rule shows here (support/golden.h: the update switch and the picture to look at).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "data/data_container.h"
#include "datagen/container_writer.h"
#include "datagen/fonts.h"
#include "datagen/pictures/display_pictures.h"
#include "kits/gfx/gfx_draw.h"
#include "platform/display_test_fixture.h"
#include "platform/font_table.h"
#include "support/golden_screen.h"
#include "support/temp_drive.h"

namespace {

// Each test gets its own font and picture containers, written to a temporary drive, opened and put
// into the program's two container slots before the display starts. The drive is declared first,
// so it is destroyed after the containers opened on it.
class DisplayCardTest : public DISPLAY_TEST {
 protected:
  void SetUp() override {
    CONTAINER_WRITER fonts;
    AddFontEntries(fonts);
    ASSERT_TRUE(fonts.Write((drive_.Root() / FONT_CONTAINER_NAME).string()));
    CONTAINER_WRITER pictures;
    AddDisplayPictures(pictures);
    ASSERT_TRUE(pictures.Write((drive_.Root() / "CARD.TCI").string()));
    font_container_ = std::make_unique<DATA_CONTAINER>(drive_.Dos(FONT_CONTAINER_NAME));
    picture_container_ = std::make_unique<DATA_CONTAINER>(drive_.Dos("CARD.TCI"));
    // These slots are globals that outlive the fixture. TearDown puts the old pointers back, since
    // the new ones would dangle once the containers are destroyed.
    saved_[0] = g_program.containers[CONTAINER_FONTS];
    saved_[1] = g_program.containers[CONTAINER_PICTURES];
    g_program.containers[CONTAINER_FONTS] = font_container_.get();
    g_program.containers[CONTAINER_PICTURES] = picture_container_.get();
    Start(0x113, 640, 480);
  }
  void TearDown() override {
    Stop();
    g_program.containers[CONTAINER_FONTS] = saved_[0];
    g_program.containers[CONTAINER_PICTURES] = saved_[1];
  }

  TEMP_DRIVE drive_;
  std::unique_ptr<DATA_CONTAINER> font_container_, picture_container_;
  DATA_CONTAINER* saved_[2] = {};
};

// y runs on from font to font by the cell height. Codes 32 to 255 are 224 characters: two lines of
// 112 in font 0, three lines of 64 and one of 32 in fonts 1 and 2. Font 3 stops at 58, one line of
// 27.
void DrawCharacterSets(DISPLAY_DEVICE& d, const TOOLKIT_PALETTE& ink) {
  int y = 2;
  for (int font = 0; font < 4; ++font) {
    const int first = 32, last = font == 3 ? 58 : 255;
    const int per_line = font == 0 ? 112 : font == 3 ? 27 : 64;
    for (int start = first; start <= last; start += per_line) {
      std::string line;
      for (int c = start; c < start + per_line && c <= last; ++c) line += static_cast<char>(c);
      // The sets contain & and ~, which would be taken as hot key marks without the flag.
      d.DrawText(1, 2, y, line.c_str(), &ink, -1, 0, 0, nullptr, font | DISPLAY_FONT_NO_HOTKEY);
      y += g_font_table[font].cell_height;
    }
  }
  // The flag is left off here, so the marks are processed. The literal is split after \xAE because
  // F is a hex digit and would be read as part of the escape.
  d.DrawText(1, 2, y,
             "E&xit  ~OK  &&  Water 68\xAE"
             "F",
             &ink, -1, 1, 0, nullptr, 1);
}

void DrawFigures(DISPLAY_DEVICE& d, const TOOLKIT_PALETTE& ink, const TOOLKIT_PALETTE& box) {
  const int top = 300;
  for (int w = 1; w <= 4; ++w) d.DrawLine(1, 10 + 20 * w, top, 60 + 20 * w, top + 40, &ink, w, 0, nullptr);
  d.DrawRectangle(1, 150, top, 200, top + 40, &box, 2, 1, 0, nullptr);
  d.DrawRectangle(1, 210, top, 260, top + 40, &ink, -1, 0, 0, nullptr);
  const int32_t star[] = {300, top, 320, top + 45, 270, top + 15, 330, top + 15, 280, top + 45, 300, top};
  d.DrawPolygon(1, 6, star, &box, 1, 0, nullptr);
  d.DrawEllipse(1, 380, top + 20, 0, 360, 30, 18, &box, 1, 0, nullptr);
  d.DrawEllipse(1, 450, top + 20, -90, 90, 25, 20, &ink, 0, 0, nullptr);
  d.DrawEllipse(1, 520, top + 20, 30, 300, 25, 20, &box, 1, 0, nullptr);
  // The pattern fill takes no screen number, unlike the toolkit calls above, and draws on the
  // selected target.
  d.SelectScreen();
  for (int p = 0; p < 15; ++p) {
    const GFX_POINT cell[] = {{static_cast<int16_t>(10 + 24 * p), 360},
                              {static_cast<int16_t>(30 + 24 * p), 360},
                              {static_cast<int16_t>(30 + 24 * p), 380},
                              {static_cast<int16_t>(10 + 24 * p), 380}};
    // Colours cycle through 249 to 254, so p = 6 is back at 249. Odd patterns get background 7;
    // even ones pass -1, which leaves their holes untouched.
    d.SetColour(249 + p % 6);
    d.FillFigurePattern(4, cell, 2, p, p % 2 ? 7 : -1, 0, 0);
  }
}

TEST_F(DisplayCardTest, CardMatchesItsGoldenPixels) {
  const TOOLKIT_PALETTE ink{1, 0, 7, 0, 7, 0, 7};
  const TOOLKIT_PALETTE box{1, 252, 251, 252, 251, 252, 251};
  const TOOLKIT_PALETTE grey{1, 7, 7, 7, 7, 7, 7};
  display_->DrawRectangle(1, 0, 0, 639, 479, &grey, 0, 1, 0, nullptr);
  DrawCharacterSets(*display_, ink);
  DrawFigures(*display_, ink, box);

  // The picture and its mask on page 3, composed into the work bitmap over a backdrop.
  RGB_PALETTE colours[256];
  ASSERT_EQ(LoadPicture("TESTCARD.TWI", 101, 640, 480, 0, 0, 3, colours, 1, 48, 0), 0);
  // Only entries 10 to 25 come from the picture, so fixed colours such as 9 and 246 keep their
  // values.
  display_->SetPalette(10, 16, colours + 10);
  display_->SelectWorkBitmap();
  display_->SetColour(9);
  display_->DrawBox(400, 390, 600, 470, 1);
  // The mask lies 48 pixels right of the 48 x 40 sprite on the page. The plain copy below is 96
  // wide and shows both side by side.
  display_->CopyPageToWorkMasked(3, 0, 0, 0, 410, 400, 457, 439, 48, 0);
  display_->CopyPageToWork(3, 0, 0, 0, 470, 400, 565, 439);
  display_->SelectScreen();
  display_->CopyWorkToScreen(1, 400, 390, 600, 470, nullptr);

  // Halfway in from black.
  display_->FadePalette(1, 2, 0, 256, nullptr);
  display_->HoldPalette();
  RGB_PALETTE half[256];
  for (int i = 0; i < 256; ++i)
    half[i] = RGB_PALETTE{static_cast<int16_t>(display_->ShadowPalette()[i].red / 2),
                          static_cast<int16_t>(display_->ShadowPalette()[i].green / 2),
                          static_cast<int16_t>(display_->ShadowPalette()[i].blue / 2)};
  // A single step goes straight to the target. The grey background, entry 7, is dimmed, while box
  // colours 251 and 252 lie above 127 and are not.
  display_->FadePalette(0, 1, 0, 128, half);  // the lower half at half brightness

  // The card's pixels and hardware palette.
  EXPECT_TRUE(MatchesGoldenScreen("display_test_card", *display_->ScreenPort()->bitmap));
}

}  // namespace
