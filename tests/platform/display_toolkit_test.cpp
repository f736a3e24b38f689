// The toolkit's drawing slots on a 640 x 480 headless screen: border widths and the focus
// frame, hot keys, the text cap, ellipse angles, the region list and its clipping, the
// drawing brackets and the software pointers.
#include <gtest/gtest.h>

#include <string>

#include "platform/display_test_fixture.h"
#include "platform/pointer_images.h"

namespace {

using DisplayToolkitTest = DISPLAY_TEST;

// Foreground 1 and background 2 in every screen kind.
constexpr TOOLKIT_PALETTE kInk{1, 1, 2, 1, 2, 1, 2};
constexpr TOOLKIT_PALETTE kPlainInk{1, 1, 1, 1, 1, 1, 1};
constexpr TOOLKIT_PALETTE kErase{1, 0, 0, 0, 0, 0, 0};

TEST_F(DisplayToolkitTest, BorderWidthsNestInsideAndFocusFrameSkipsCorners) {
  display_->DrawRectangle(1, 10, 10, 20, 20, &kInk, 2, 0, 0, nullptr);
  EXPECT_EQ(ScreenRow(10, 9, 22), ".##########..");
  EXPECT_EQ(ScreenRow(11, 9, 22), ".##########..");  // outer left, inner top from 11 to 18
  EXPECT_EQ(ScreenRow(12, 9, 22), ".##......##..");
  EXPECT_EQ(ScreenRow(18, 9, 22), ".##########..");
  EXPECT_EQ(ScreenRow(19, 9, 22), ".##########..");
  EXPECT_EQ(ScreenRow(20, 9, 22), ".............");
  display_->DrawRectangle(1, 30, 30, 35, 34, &kInk, -1, 0, 0, nullptr);
  EXPECT_EQ(ScreenRow(30, 30, 36), "..#.#.");  // checkerboard, no corner pixel
  EXPECT_EQ(ScreenRow(31, 30, 36), ".....#");
  EXPECT_EQ(ScreenRow(34, 30, 36), "..#.#.");
  display_->DrawRectangle(1, 40, 40, 43, 41, &kInk, 1, 1, 0, nullptr);
  EXPECT_EQ(ScreenRow(40, 40, 45), "###2.");  // frame in 1 (right edge inside) over the fill
  EXPECT_EQ(ScreenRow(41, 40, 45), "2222.");
}

TEST_F(DisplayToolkitTest, HotKeysAreUnderlinedAndTheirMarksRemoved) {
  const int fw = 1;
  const int32_t e_width = display_->CharWidths()[uint8_t{'E'}];
  const int32_t x_width = display_->CharWidths()[uint8_t{'x'}];
  display_->DrawText(1, 100, 100, "E&xit", &kInk, -1, 0, 0, nullptr, fw);
  const int row = 100 + 15 - 2;
  EXPECT_EQ(Screen(100 + e_width, row), 1);
  EXPECT_EQ(Screen(100 + e_width + x_width - 1, row), 1);
  EXPECT_EQ(Screen(100 + e_width + x_width, row), 0);
  EXPECT_EQ(Screen(100 + e_width - 1, row), 0);
  struct CASE {
    const char* marked;
    const char* plain;
    bool underline;
  } cases[] = {{"E&xit", "Exit", true}, {"&&x", "&x", false}, {"~OK", "OK", true}, {"a~~b", "a~b", false}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.marked);
    display_->DrawText(1, 0, 200, c.plain, &kInk, -1, 1, 0, nullptr, fw | DISPLAY_FONT_NO_HOTKEY);
    std::string plain_rows;
    for (int y = 200; y < 200 + 15 - 2; ++y) plain_rows += ScreenRow(y, 0, 60);
    display_->DrawText(1, 0, 200, c.marked, &kInk, -1, 1, 0, nullptr, fw);
    std::string marked_rows;
    for (int y = 200; y < 200 + 15 - 2; ++y) marked_rows += ScreenRow(y, 0, 60);
    EXPECT_EQ(marked_rows, plain_rows);
    EXPECT_EQ(ScreenRow(213, 0, 60).find('#') != std::string::npos, c.underline);
    display_->DrawRectangle(1, 0, 200, 100, 230, &kErase, 0, 1, 0, nullptr);
  }
}

TEST_F(DisplayToolkitTest, LongTextShowsItsFirst127Characters) {
  const std::string text(200, 'l');
  display_->DrawText(1, 0, 300, text.c_str(), &kInk, -1, 0, 0, nullptr, 1 | DISPLAY_FONT_NO_HOTKEY);
  const int32_t advance = display_->CharWidths()[uint8_t{'l'}];
  int last = -1;
  for (int x = 0; x < 640; ++x)
    for (int y = 300; y < 315; ++y)
      if (Screen(x, y) == 1) last = x;
  EXPECT_LT(last, 127 * advance);
  EXPECT_GE(last, 126 * advance);
}

TEST_F(DisplayToolkitTest, EllipseAnglesAreBroughtIntoRangeTogether) {
  // -90..90 becomes 270..90: the right half of the outline only.
  display_->DrawEllipse(1, 320, 240, -90, 90, 20, 10, &kInk, 0, 0, nullptr);
  EXPECT_EQ(Screen(339, 240), 1);
  EXPECT_EQ(Screen(300, 240), 0);
  EXPECT_EQ(Screen(320, 230), 1);
  display_->DrawEllipse(1, 100, 400, 0, 360, 5, 5, &kInk, 1, 0, nullptr);
  EXPECT_EQ(Screen(100, 400), 2);  // filled in the background colour
  EXPECT_EQ(Screen(95, 400), 1);   // outlined in the foreground colour
  EXPECT_EQ(Screen(105, 400), 2);  // the outline's right edge lies one pixel inside
}

TEST_F(DisplayToolkitTest, LinesThickenAcrossTheirDirection) {
  display_->DrawLine(1, 10, 450, 20, 452, &kInk, 3, 0, nullptr);  // shallow: copies shifted down
  EXPECT_EQ(Screen(10, 450), 1);
  EXPECT_EQ(Screen(10, 452), 1);
  EXPECT_EQ(Screen(10, 453), 0);
  display_->DrawLine(1, 50, 400, 52, 420, &kInk, 2, 0, nullptr);  // steep: shifted right
  EXPECT_EQ(Screen(51, 400), 1);
  EXPECT_EQ(Screen(52, 400), 0);
}

TEST_F(DisplayToolkitTest, RegionsAreCutByLaterWindows) {
  display_->AddScreenRegion(2, 100, 100, 199, 199);
  display_->AddScreenRegion(3, 150, 150, 249, 249);
  // Every pixel belongs to exactly one region, and the later window wins its overlap.
  const auto owner = [&](int x, int y) {
    int found = 0, id = -1;
    for (const DISPLAY_REGION& r : display_->Regions())
      if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) {
        ++found;
        id = r.screen_id;
      }
    return found == 1 ? id : -found;
  };
  for (int y = 0; y < 480; y += 7)
    for (int x = 0; x < 640; x += 7) {
      const int want_id = (x >= 150 && x <= 249 && y >= 150 && y <= 249)   ? 3
                          : (x >= 100 && x <= 199 && y >= 100 && y <= 199) ? 2
                                                                           : 1;
      ASSERT_EQ(owner(x, y), want_id) << x << "," << y;
    }
  const size_t count = display_->Regions().size();
  display_->AddScreenRegion(4, 700, 10, 720, 20);  // wholly right of the screen
  display_->AddScreenRegion(4, 10, 10, 5, 20);     // empty
  EXPECT_EQ(display_->Regions().size(), count);
  display_->AddScreenRegion(5, -10, -10, 700, 500);
  ASSERT_EQ(display_->Regions().size(), 1u);
  EXPECT_EQ(display_->Regions()[0].screen_id, 5);
}

TEST_F(DisplayToolkitTest, WorkCopiesReachOnlyTheWindowsOwnRegions) {
  display_->AddScreenRegion(2, 0, 0, 99, 99);
  display_->AddScreenRegion(3, 50, 50, 149, 149);  // covers part of window 2
  display_->SelectWorkBitmap();
  display_->SetColour(9);
  display_->DrawBox(0, 0, 639, 479, 1);
  display_->SelectScreen();
  display_->CopyWorkToScreen(2, 0, 0, 99, 99, nullptr);
  EXPECT_EQ(Screen(10, 10), 9);
  EXPECT_EQ(Screen(60, 60), 0);  // window 3's part
  EXPECT_EQ(Screen(99, 40), 9);
  EXPECT_EQ(Screen(100, 40), 0);
  const TOOLKIT_RECT clip{0, 0, 20, 20};
  display_->CopyWorkToScreenDirect(0, 0, 639, 479, &clip);
  EXPECT_EQ(Screen(20, 20), 9);
  EXPECT_EQ(Screen(21, 110), 0);
  // Drawing for a window also stays in its regions, unless it is any window or XOR.
  display_->DrawRectangle(3, 0, 0, 200, 200, &kPlainInk, 0, 1, 0, nullptr);
  EXPECT_EQ(Screen(60, 60), 1);
  EXPECT_EQ(Screen(10, 10), 9);
  display_->DrawRectangle(DISPLAY_ANY_SCREEN, 0, 0, 5, 5, &kPlainInk, 0, 1, 0, nullptr);
  EXPECT_EQ(Screen(5, 5), 1);
}

TEST_F(DisplayToolkitTest, XorFrameDrawnTwiceLeavesNothing) {
  SetScreen(10, 10, 0x33);
  const TOOLKIT_RECT a{10, 10, 30, 20}, b{12, 12, 40, 25};
  display_->DrawXorFrame(a, b);
  EXPECT_EQ(Screen(10, 10), 0x33 ^ 246);
  EXPECT_EQ(Screen(30, 10), 0);  // right edge one pixel inside
  display_->DrawXorFrame(a, b);
  EXPECT_EQ(Screen(10, 10), 0x33);
  EXPECT_EQ(Screen(29, 10), 0);
}

class DisplayPointerTest : public DISPLAY_TEST {
 protected:
  // A screen with a different colour on every pixel near the pointer, so any pixel the
  // pointer fails to restore shows.
  void Paint() {
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 80; ++x) SetScreen(x, y, static_cast<uint8_t>((x * 7 + y * 13) % 200 + 20));
    snapshot_.clear();
    for (int y = 0; y < 80; ++y) snapshot_ += ScreenRow(y, 0, 80);
  }
  std::string Rows() const {
    std::string out;
    for (int y = 0; y < 80; ++y) out += ScreenRow(y, 0, 80);
    return out;
  }
  const uint8_t* arrow_ = PointerImage(0x510);
  std::string snapshot_;
};

TEST_F(DisplayPointerTest, TakeOffAndPutBackRestoreTheBackgroundExactly) {
  Paint();
  ASSERT_EQ(display_->SetPointerImage(0, 5, 5, PointerWidth(arrow_), PointerHeight(arrow_), PointerPixels(arrow_)), 1);
  EXPECT_EQ(Screen(5, 5), 0);    // outline at the hot spot
  EXPECT_EQ(Screen(6, 7), 246);  // inside
  EXPECT_NE(Rows(), snapshot_);
  display_->BeginDraw(1, 0, 0, 40, 40);
  EXPECT_EQ(Rows(), snapshot_);
  EXPECT_EQ(display_->MovePointer(0, 9, 9), 0);  // refused inside a bracket
  EXPECT_EQ(display_->SetPointerImage(0, 9, 9, 1, 1, arrow_), 0);
  display_->EndDraw(1);
  EXPECT_EQ(Screen(5, 5), 0);
  EXPECT_EQ(display_->pointers[0].left, 5);
  EXPECT_EQ(display_->MovePointer(0, 5, 5), 0);  // unchanged position
}

TEST_F(DisplayPointerTest, MovesWithoutABracketLeaveNoTrace) {
  Paint();
  const int w = PointerWidth(arrow_), h = PointerHeight(arrow_);
  ASSERT_EQ(display_->SetPointerImage(0, 10, 10, w, h, PointerPixels(arrow_)), 1);
  const int path[][2] = {{12, 11}, {30, 40}, {31, 40}, {29, 38}, {75, 70}, {-4, -3}, {10, 10}};
  for (const auto& p : path) {
    SCOPED_TRACE(testing::Message() << p[0] << "," << p[1]);
    ASSERT_EQ(display_->MovePointer(0, p[0], p[1]), 1);
    display_->BeginDraw(1, 0, 0, 639, 479);
    EXPECT_EQ(Rows(), snapshot_);
    display_->EndDraw(1);
  }
  // Through the other pointer's place the move is bracketed and still exact.
  ASSERT_EQ(display_->SetPointerImage(1, 40, 40, w, h, PointerPixels(arrow_)), 1);
  ASSERT_EQ(display_->MovePointer(0, 36, 38), 1);
  ASSERT_EQ(display_->MovePointer(0, 0, 0), 1);
  display_->BeginDraw(1, 0, 0, 639, 479);
  EXPECT_EQ(Rows(), snapshot_);
  display_->EndDraw(1);
  EXPECT_EQ(display_->BracketDepth(), 0);
  display_->EndDraw(1);  // unbalanced: the counter stays at 0
  EXPECT_EQ(display_->BracketDepth(), 0);
}

TEST(PointerImageTest, TableGivesSizesAndHotSpots) {
  struct CASE {
    int id, hx, hy, w, h;
  } cases[] = {
      {0x510, 0, 0, 10, 16}, {0x511, 2, 6, 5, 15},  {0x512, 7, 13, 15, 27}, {0x513, 9, 9, 19, 19},
      {0x514, 7, 5, 16, 12}, {0x515, 5, 7, 12, 16}, {0x516, 5, 5, 12, 12},  {0x517, 5, 5, 12, 12},
      {0x518, 5, 5, 11, 11}, {0x519, 5, 2, 17, 22},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.id);
    const uint8_t* image = PointerImage(c.id);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(PointerHotX(image), c.hx);
    EXPECT_EQ(PointerHotY(image), c.hy);
    EXPECT_EQ(PointerWidth(image), c.w);
    EXPECT_EQ(PointerHeight(image), c.h);
    for (int i = 0; i < c.w * c.h; ++i) {
      const uint8_t v = PointerPixels(image)[i];
      ASSERT_TRUE(v == 0 || v == 246 || v == 7 || v == 255) << i;
    }
  }
  EXPECT_EQ(PointerImage(0x51A), nullptr);
}

}  // namespace
