// The program's drawing on the display's targets: boxes, figures and pattern fills, the
// line buffers (which never write outside a page), the hit test, and the page copies with
// 2 x 2 truth tables for the masked and the composed copies.
#include <gtest/gtest.h>

#include "kits/gfx/gfx_draw.h"
#include "platform/display_test_fixture.h"

namespace {

using DisplayDrawTest = DISPLAY_TEST;

uint8_t& PagePixel(DISPLAY_DEVICE& d, int page, int x, int y) { return d.PageBitmap(page)->rows[y][x]; }

TEST_F(DisplayDrawTest, BoxOutlinesSitInsideOrOnTheEdge) {
  display_->SelectWorkBitmap();
  display_->SetColour(1);
  display_->DrawBox(0, 0, 3, 2, 0);
  display_->DrawBoxInclusive(10, 0, 13, 2, 0);
  display_->SetColour(4);
  display_->DrawBox(20, 0, 21, 1, 1);
  EXPECT_EQ(Work(2, 1), 1);  // right edge at right - 1
  EXPECT_EQ(Work(3, 0), 0);
  EXPECT_EQ(Work(13, 2), 1);  // inclusive outline on right and bottom
  EXPECT_EQ(Work(21, 1), 4);  // the fill covers the inclusive rectangle
  EXPECT_EQ(Work(22, 1), 0);
  EXPECT_EQ(GfxGetPort(), display_->WorkPort());
}

TEST_F(DisplayDrawTest, FiguresAndPatternFills) {
  display_->SelectWorkBitmap();
  display_->SetColour(3);
  const GFX_POINT open[] = {{0, 10}, {5, 10}, {5, 15}};
  display_->DrawFigure(3, open, 0);
  EXPECT_EQ(Work(5, 15), 3);
  EXPECT_EQ(Work(2, 12), 0);  // not closed
  const GFX_POINT square[] = {{20, 10}, {28, 10}, {28, 18}, {20, 18}};
  display_->SetColour(5);
  display_->FillFigurePattern(4, square, 2, GFX_PATTERN_HALFTONE, -1, 0, 0);  // holes untouched
  EXPECT_EQ(Work(20, 10), 5);
  EXPECT_EQ(Work(21, 10), 0);
  display_->FillFigurePattern(4, square, 1, GFX_PATTERN_HALFTONE, 6, 1, 0);  // origin moved
  EXPECT_EQ(Work(20, 10), 6);
  EXPECT_EQ(Work(21, 10), 5);
  EXPECT_EQ(display_->WorkPort()->raster, GFX_RASTER_REPLACE);
  EXPECT_EQ(display_->WorkPort()->pen_pattern, GFX_PATTERN_SOLID);
}

TEST_F(DisplayDrawTest, PageLinesNeverLeaveThePage) {
  display_->SelectPage(1);  // 640 x 430
  for (int i = 0; i < 643; ++i) display_->page_line_pixels[i] = 9;
  display_->PutPageLine(-5, 429, 20);
  display_->PutPageLine(0, 430, 640);  // below the page: dropped
  display_->PutPageLine(630, 10, 643);
  display_->EndPage();
  EXPECT_EQ(PagePixel(*display_, 1, 14, 429), 9);
  EXPECT_EQ(PagePixel(*display_, 1, 15, 429), 0);
  EXPECT_EQ(PagePixel(*display_, 1, 639, 10), 9);
  EXPECT_EQ(PagePixel(*display_, 2, 0, 0), 0);  // the next page's first row is untouched
  display_->SelectPage(1);
  display_->GetPageLine(637, 10, 5);
  EXPECT_EQ(display_->page_line_pixels[2], 9);
  EXPECT_EQ(display_->page_line_pixels[3], 0);  // beyond the page reads as 0
  display_->EndPage();
  EXPECT_EQ(display_->GetPagePixel(1, 639, 10), 9);
  EXPECT_EQ(display_->page_height, 1391);
}

TEST_F(DisplayDrawTest, PointInPolygonUsesTheFillRuleWithOffsetAndBounds) {
  const int32_t triangle[] = {0, 0, 10, 0, 0, 10};
  // Pixel centres on the slanted right edge are outside, as the fill leaves them.
  struct CASE {
    int x, y, dx, left, want;
  } cases[] = {
      {1, 1, 0, 0, 1},     {8, 0, 0, 0, 1},   {9, 0, 0, 0, 0}, {9, 9, 0, 0, 0},
      {101, 1, 100, 0, 1}, {1, 1, 100, 0, 0}, {5, 0, 0, 6, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " dx " << c.dx << " left " << c.left);
    EXPECT_EQ(display_->PointInPolygon(c.x, c.y, 3, triangle, c.left, 0, 640, 480, c.dx, 0), c.want);
  }
  int32_t many[66] = {};
  EXPECT_EQ(display_->PointInPolygon(1, 1, 33, many, 0, 0, 640, 480, 0, 0), 0);
}

TEST_F(DisplayDrawTest, MaskedCopyTruthTable) {
  // Page 0: sprite at (0, 0), mask at (2, 0); work destination at (100, 100) holds 0x30.
  const uint8_t sprite[2][2] = {{0x05, 0x00}, {0x0A, 0x00}};
  const uint8_t mask[2][2] = {{0x00, 0xFF}, {0x00, 0xFF}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) {
      PagePixel(*display_, 0, x, y) = sprite[y][x];
      PagePixel(*display_, 0, x + 2, y) = mask[y][x];
      display_->WorkBitmap()->rows[100 + y][100 + x] = 0x30;
    }
  display_->CopyPageToWorkMasked(0, 0, 0, 0, 100, 100, 101, 101, 2, 0);
  EXPECT_EQ(Work(100, 100), 0x05);
  EXPECT_EQ(Work(101, 100), 0x30);
  EXPECT_EQ(Work(100, 101), 0x0A);
  EXPECT_EQ(Work(101, 101), 0x30);
  EXPECT_EQ(display_->WorkPort()->raster, GFX_RASTER_REPLACE);
  EXPECT_EQ(GfxGetPort(), display_->ScreenPort());
}

TEST_F(DisplayDrawTest, ComposedCopyPaintsWhereMaskASetAndMaskBClear) {
  // Mask A (water) 255 on the left column, mask B (sprite mask) 0 on the top row; only the
  // top-left pixel takes the sprite, the others keep the destination.
  const uint8_t a[2][2] = {{0xFF, 0x00}, {0xFF, 0x00}};
  const uint8_t b[2][2] = {{0x00, 0x00}, {0xFF, 0xFF}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) {
      PagePixel(*display_, 5, x, y) = 0x0C;  // sprite
      PagePixel(*display_, 5, 2 + x, y) = a[y][x];
      PagePixel(*display_, 5, 4 + x, y) = b[y][x];
      display_->WorkBitmap()->rows[10 + y][10 + x] = 0x41;
    }
  display_->ClipPage(0, 0, 1, 1);
  display_->ComposePageToWork(5, 0, 0, 0, 10, 10, 11, 11, 2, 0, 4, 0, 6, 0);
  EXPECT_EQ(Work(10, 10), 0x0C);
  EXPECT_EQ(Work(11, 10), 0x41);
  EXPECT_EQ(Work(10, 11), 0x41);
  EXPECT_EQ(Work(11, 11), 0x41);
  EXPECT_EQ(display_->page_height, 1391);  // page 0 attached again
  EXPECT_EQ(display_->PagePort()->raster, GFX_RASTER_REPLACE);
}

TEST_F(DisplayDrawTest, PageCopiesUseTheTargetPortsModeAndClip) {
  PagePixel(*display_, 2, 0, 0) = 0x0F;
  PagePixel(*display_, 2, 1, 0) = 0x0F;
  display_->WorkBitmap()->rows[0][0] = 0xF0;
  display_->ClipWorkBitmap(0, 0, 0, 0);
  display_->SelectWorkBitmap();
  display_->SetRasterMode(GFX_RASTER_OR);
  display_->SelectScreen();
  display_->CopyPageToWork(2, 0, 0, 0, 0, 0, 1, 0);
  EXPECT_EQ(Work(0, 0), 0xFF);
  EXPECT_EQ(Work(1, 0), 0x00);  // outside the work clip
  display_->CopyPageArea(2, 0, 0, 0, 10, 5, 11, 5, GFX_RASTER_XOR);
  EXPECT_EQ(PagePixel(*display_, 2, 11, 5), 0x0F);
  display_->CopyWorkToPage(3, 0, 0, 0, 7, 7, 7, 7);
  EXPECT_EQ(PagePixel(*display_, 3, 7, 7), 0xFF);
  EXPECT_EQ(GfxGetPort(), display_->ScreenPort());
}

}  // namespace
