// Start-up's display steps: each failure's message and code, the -100 offset of the page
// codes, and the quiet end on a screen smaller than 640 x 480.
#include "platform/display_start.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kits/dos/dos_memory.h"
#include "platform/display_device.h"
#include "platform/display_test_fixture.h"

namespace {

// Tests call Host themselves because the screen size varies. StartDisplaySteps hands the new
// display over through display_, a plain pointer that the fixture then owns.
class DisplayStartTest : public testing::Test {
 protected:
  void Host(int width, int height) {
    HOST_SETTINGS settings;
    settings.backend = "headless";
    settings.screen_width = width;
    settings.screen_height = height;
    previous_ = HostReplace(std::make_unique<RECORDING_HOST>(settings));
  }
  // The display is deleted while its own host is still installed. The memory limit and lock_cast
  // are globals and would otherwise carry over into later tests.
  void TearDown() override {
    delete display_;
    DosSetDosMemoryLimit(0);
    if (previous_ != nullptr) HostReplace(std::move(previous_));
    g_program.lock_cast = 0;
  }
  std::unique_ptr<HOST_BACKEND> previous_;
  DISPLAY_DEVICE* display_ = nullptr;
  char message_[256] = {};
};

// Each failure must leave display_ null, so the next case starts with nothing to free. In the last
// case the second spec is too wide: CreatePages gives -2, shown as 100 + 2 = 102.
TEST_F(DisplayStartTest, FailuresGiveTheirMessagesAndCodeOne) {
  Host(640, 480);
  PAGE_SPEC too_wide[DISPLAY_PAGE_COUNT] = {{640, 1391, 0}, {9000, 430, 0}, {640, 400, 0}, {640, 480, 0},
                                            {640, 480, 0},  {640, 480, 0},  {202, 202, 0}};
  struct CASE {
    int device;
    PAGE_SPEC* specs;
    uint32_t dos_limit;
    const char* want;
  } cases[] = {
      {0x113, nullptr, 1536, "\nError initializing palette buffers."},
      {0x7777, nullptr, 0, "\nError initializing graphic driver:  # 4"},
      {0x113, too_wide, 0, "\nError initializing display buffers:  # 102"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.want);
    DosSetDosMemoryLimit(c.dos_limit);
    EXPECT_EQ(StartDisplaySteps(c.device, false, &display_, message_, sizeof message_, c.specs), 1);
    EXPECT_EQ(display_, nullptr);
    EXPECT_EQ(std::string(message_), c.want);
  }
}

TEST_F(DisplayStartTest, GoesOnWithPagesLockCastAndMiniCells) {
  Host(640, 480);
  // -1 means start-up goes on; 0 and 1 are codes to end with.
  ASSERT_EQ(StartDisplaySteps(0, true, &display_, message_, sizeof message_), -1);
  ASSERT_NE(display_, nullptr);
  EXPECT_EQ(g_program.lock_cast, 1);
  EXPECT_EQ(display_->colour_count, 16);
  EXPECT_NE(g_program.palette_buffers[4], nullptr);
  EXPECT_EQ(display_->PageBitmap(6)->width, 202);
  // The step takes the pointer's address because it can delete the display and set it to null.
  EXPECT_EQ(FinishDisplaySteps(&display_), -1);
  EXPECT_EQ(display_->mini_cell_width, display_->cell_width);
  EXPECT_EQ(display_->mini_cell_height, display_->cell_height);
}

// One short side is enough to end. The start steps still succeed, as the size is checked only in
// the finish step.
TEST_F(DisplayStartTest, SmallScreenEndsWithCodeZero) {
  for (const auto& size : {std::pair{640, 400}, std::pair{320, 480}}) {
    SCOPED_TRACE(size.first);
    Host(size.first, size.second);
    ASSERT_EQ(StartDisplaySteps(0x113, false, &display_, message_, sizeof message_), -1);
    EXPECT_EQ(FinishDisplaySteps(&display_), 0);
    EXPECT_EQ(display_, nullptr);
    // Restoring the host empties previous_, so the next Host call saves the real one and TearDown
    // does not restore twice.
    HostReplace(std::move(previous_));
  }
}

}  // namespace
