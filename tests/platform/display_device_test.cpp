// The display's start, targets, pages, locks and palette over a headless host that records
// the hardware palette writes and the waits between fade steps.
#include "platform/display_device.h"

#include <gtest/gtest.h>

#include "platform/display_test_fixture.h"

namespace {

using DisplayDeviceTest = DISPLAY_TEST;

// The shadow holds the fixed colours from the start, but the hardware stays black until a fade.
// The one-step fade from black then writes the shadow values unchanged.
TEST_F(DisplayDeviceTest, StartsBlackWithFixedColoursInTheShadow) {
  EXPECT_EQ(display_->colour_count, 256);
  EXPECT_EQ(display_->columns, 640);
  EXPECT_EQ(display_->lines, 480);
  EXPECT_EQ(display_->palette_live, 0);
  RGB_PALETTE hardware[256];
  display_->GetPalette(0, 256, hardware);
  EXPECT_EQ(hardware[246].red, 0);
  EXPECT_EQ(display_->ShadowPalette()[246].red, 255);
  EXPECT_EQ(display_->ShadowPalette()[9].blue, 241);
  EXPECT_EQ(display_->ShadowPalette()[100].red, 0);
  display_->FadePalette(1, 1, 0, 256, nullptr);
  display_->GetPalette(0, 256, hardware);
  EXPECT_EQ(hardware[247].blue, 164);
  EXPECT_EQ(hardware[8].green, 220);
  EXPECT_EQ(display_->LookupColor(display_->white_palette, 1), 246);
  EXPECT_EQ(display_->LookupColor(display_->dark_grey_palette, 0), 248);
  EXPECT_EQ(display_->Regions().size(), 1u);
}

TEST_F(DisplayDeviceTest, DeviceCodeZeroIsTheSixteenColourDevice) {
  // The fixture has already started a display. Without Stop, the second Start would overwrite
  // previous_ with the recording host and lose the host that has to be put back.
  Stop();
  Start(0, 640, 480);
  EXPECT_EQ(display_->colour_count, 16);
  EXPECT_EQ(display_->ShadowPalette()[246].red, 0);  // no fixed colours at 16 colours
  EXPECT_EQ(display_->LookupColor(display_->white_palette, 1), 15);
  display_->SetFixedColours();
  EXPECT_EQ(display_->ShadowPalette()[7].red, 0);
}

// The constructor reports failure through installed and StartError, which gives the library's
// error code negated.
TEST_F(DisplayDeviceTest, UnknownDeviceReportsItsStartError) {
  DISPLAY_DEVICE other(0x7777, 0);
  EXPECT_EQ(other.installed, 0);
  EXPECT_EQ(other.StartError(), -GFX_ERR_UNKNOWN_DEVICE);
}

TEST_F(DisplayDeviceTest, FirstSelectionTakesFontOneOnEveryTarget) {
  EXPECT_EQ(display_->CurrentFont(DISPLAY_TARGET_SCREEN), 1);
  EXPECT_EQ(display_->CurrentFont(DISPLAY_TARGET_WORK), 1);
  EXPECT_EQ(display_->CurrentFont(DISPLAY_TARGET_PAGE), 1);
  display_->SelectWorkFont(0);
  EXPECT_EQ(display_->CurrentFont(DISPLAY_TARGET_WORK), 0);
  // The hot key flag travels in the same argument as the font number and is stripped before the
  // number is stored, so 5 comes back.
  display_->SelectWorkFont(5 | DISPLAY_FONT_NO_HOTKEY);
  EXPECT_EQ(display_->CurrentFont(DISPLAY_TARGET_WORK), 5);
}

TEST_F(DisplayDeviceTest, PagesAttachWithTheirSizeAndWholeClip) {
  display_->SelectPage(3);
  EXPECT_EQ(GfxGetPort(), display_->PagePort());
  EXPECT_EQ(display_->page_height, 480);
  display_->ClipPage(10, 10, 20, 20);
  // Attaching page 6 replaces the small clip set on page 3 with the whole 202 x 202 page. EndPage
  // then attaches page 0 again, hence 640 x 1391 below.
  display_->AttachPage(6);
  EXPECT_EQ(display_->PagePort()->clip.right, 202);
  EXPECT_EQ(display_->page_width, 202);
  display_->EndPage();
  EXPECT_EQ(GfxGetPort(), display_->ScreenPort());
  EXPECT_EQ(display_->page_width, 640);
  EXPECT_EQ(display_->page_height, 1391);
  display_->ClipWorkBitmap(1, 2, 3, 4);
  // Clip calls take inclusive corners, but the port stores right and bottom one past the last
  // pixel: 4 becomes 5.
  EXPECT_EQ(display_->WorkPort()->clip.bottom, 5);
  EXPECT_EQ(GfxGetPort(), display_->ScreenPort());
}

TEST_F(DisplayDeviceTest, RefusedPageKeepsThePagesMadeBefore) {
  Stop();
  // Started without pages, so that the two made below are the first ones.
  Start(0x113, 640, 480, false);
  PAGE_SPEC specs[2] = {{64, 64, 0}, {9000, 10, 0}};
  // The result is minus the one-based number of the refused page: the second spec fails, which
  // gives -2.
  EXPECT_EQ(display_->CreatePages(2, specs), -2);
  EXPECT_NE(display_->PageBitmap(0), nullptr);
  EXPECT_EQ(display_->PageBitmap(1), nullptr);
}

// A count of -1 in the spec switches counting off for that page, so LU leaves -1. With counting
// on, UUL runs 0, 0, 1 and LUUU runs 1, 0, 0, 0.
TEST_F(DisplayDeviceTest, PageLocksCountOnlyPageZeroWithLockCastAndNeverGoBelowZero) {
  struct CASE {
    int lock_cast, page, spec_count;
    const char* steps;  // L lock, U unlock
    int want;
  } cases[] = {
      {0, 0, 0, "LL", 0},  {1, 1, 0, "LL", 0},   {1, 0, 0, "LLU", 1},
      {1, 0, 0, "UUL", 1}, {1, 0, 0, "LUUU", 0}, {1, 0, -1, "LU", -1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "switch " << c.lock_cast << " page " << c.page << " " << c.steps);
    g_program.lock_cast = c.lock_cast;
    // The display counts in the array given to CreatePages, so writing to specs_ here resets its
    // counters between cases.
    specs_[0].lock_count = c.spec_count;
    specs_[1].lock_count = 0;
    for (const char* s = c.steps; *s != '\0'; ++s) {
      if (*s == 'L')
        display_->LockPage(c.page);
      else
        display_->UnlockPage(c.page);
    }
    EXPECT_EQ(display_->PageLockCount(c.page), c.want);
  }
  g_program.lock_cast = 0;
}

// For the new palette, blue goes from 3 to 10 in two steps: half of 7 is 3.5, rounded to 3, so the
// first step shows 6. Fading to black clears the shadow as well, while fading from black keeps it.
// Waits fall only between steps, so four steps give three, and a step count of 0 acts as one
// write.
TEST_F(DisplayDeviceTest, FadeStepsRoundAndWaitBetweenSteps) {
  const RGB_PALETTE start{200, 101, 3};
  const RGB_PALETTE target{0, 255, 10};
  struct CASE {
    int direction, steps;
    RGB_PALETTE first_step, last_step, shadow_after;
    size_t waits;
  } cases[] = {
      // To black: v - round(i v / n); 101 / 4 = 25.25 and 3 / 4 = 0.75.
      {-1, 4, {150, 76, 2}, {0, 0, 0}, {0, 0, 0}, 3},
      // From black: round(i v / n); 2.5 rounds toward zero.
      {1, 4, {50, 25, 1}, {200, 101, 3}, {200, 101, 3}, 3},
      {1, 0, {200, 101, 3}, {200, 101, 3}, {200, 101, 3}, 0},
      // To a new palette: v + round(i (p - v) / n).
      {0, 2, {100, 178, 6}, {0, 255, 10}, {0, 255, 10}, 1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << " steps " << c.steps);
    // The previous case left the palette live and the shadow changed. Holding it sends the start
    // colour to the shadow only, and with the logs cleared the first write recorded is the fade's
    // own.
    display_->HoldPalette();
    display_->SetPalette(20, 1, &start);
    host_->writes.clear();
    host_->delays.clear();
    display_->FadePalette(c.direction, c.steps, 20, 1, &target);
    ASSERT_FALSE(host_->writes.empty());
    const auto& first = host_->writes.front().rgb;
    const auto& last = host_->writes.back().rgb;
    EXPECT_EQ(host_->writes.front().first, 20);
    EXPECT_EQ(first[0], c.first_step.red);
    EXPECT_EQ(first[1], c.first_step.green);
    EXPECT_EQ(first[2], c.first_step.blue);
    EXPECT_EQ(last[0], c.last_step.red);
    EXPECT_EQ(last[1], c.last_step.green);
    EXPECT_EQ(last[2], c.last_step.blue);
    EXPECT_EQ(display_->ShadowPalette()[20].red, c.shadow_after.red);
    EXPECT_EQ(display_->ShadowPalette()[20].green, c.shadow_after.green);
    EXPECT_EQ(host_->delays.size(), c.waits);
    for (uint32_t ms : host_->delays) EXPECT_EQ(ms, 50u);
    EXPECT_EQ(display_->palette_live, 1);
  }
}

TEST_F(DisplayDeviceTest, RotationAndHeldWrites) {
  const RGB_PALETTE colours[3] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  display_->HoldPalette();
  host_->writes.clear();
  display_->SetPalette(30, 3, colours);
  // A step of -1 moves colours up one entry and wraps the last to the front: 1, 2, 3 becomes 3, 1,
  // 2. The later step of 1 undoes it.
  display_->RotatePalette(30, 3, -1);
  EXPECT_TRUE(host_->writes.empty());  // held: only the shadow changes
  EXPECT_EQ(display_->ShadowPalette()[30].red, 3);
  EXPECT_EQ(display_->ShadowPalette()[31].red, 1);
  display_->FadePalette(1, 1, 0, 1, nullptr);  // a fade makes the palette live again
  host_->writes.clear();
  display_->RotatePalette(30, 3, 1);
  EXPECT_EQ(display_->ShadowPalette()[30].red, 1);
  EXPECT_EQ(display_->ShadowPalette()[32].red, 3);
  // A live rotation sends its whole range in one write. The assert also guards the index on the
  // next line.
  ASSERT_EQ(host_->writes.size(), 1u);
  EXPECT_EQ(host_->writes[0].rgb[0], 1);
  display_->SetPalette(254, 5, colours);  // past the last entry: only 254 and 255
  EXPECT_EQ(display_->ShadowPalette()[255].red, 2);
}

}  // namespace
