// The mouse driver's services on the headless host: presence, the position round trip, the
// largest coordinates, and the event reports with their condition bits.
#include "kits/dos/dos_mouse.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_hosts.h"

namespace {

// Checks the mouse services against a headless host whose pointer is moved by a script or by the
// services themselves. Two views are compared: the current position and buttons, and the queue of
// reports that hands out one event per read. Each test builds its own host, and scripted events
// must be taken in with Poll before their reports can be read.
TEST(DosMouseTest, ResetTellsWhetherAMouseIsThere) {
  {
    // The scope removes the first host before the one without a mouse is installed.
    SCOPED_HEADLESS_HOST host;
    int32_t buttons = -1;
    // The result is -1 with a mouse and 0 without one. The count starts at -1 so that a call that
    // leaves it unwritten is noticed.
    EXPECT_EQ(DosMouseReset(&buttons), -1);
    EXPECT_EQ(buttons, 3);
  }
  HOST_SETTINGS no_mouse;
  no_mouse.no_mouse = true;
  SCOPED_HEADLESS_HOST host("", no_mouse);
  int32_t buttons = -1;
  EXPECT_EQ(DosMouseReset(&buttons), 0);
  EXPECT_EQ(buttons, 0);
}

TEST(DosMouseTest, SetPositionIsReadBackClampedToTheScreenWithoutAReport) {
  SCOPED_HEADLESS_HOST host;
  int32_t max_x = -1, max_y = -1;
  DosMouseMaxCoordinates(&max_x, &max_y);
  EXPECT_EQ(max_x, 0) << "no screen open yet";
  EXPECT_EQ(max_y, 0);
  ASSERT_EQ(host->OpenScreen(640, 480), 0);
  // The largest coordinates are one less than the size, so 640 by 480 gives 639 and 479.
  DosMouseMaxCoordinates(&max_x, &max_y);
  EXPECT_EQ(max_x, 639);
  EXPECT_EQ(max_y, 479);
  struct CASE {
    // Each axis is clamped by itself: (-5, 900) reads back as (0, 479).
    int32_t x, y, read_x, read_y;
  } cases[] = {{100, 50, 100, 50}, {0, 0, 0, 0}, {639, 479, 639, 479}, {-5, 900, 0, 479}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    DosMouseSetPosition(c.x, c.y);
    int32_t x = -1, y = -1, buttons = -1;
    DosMouseReadPosition(&x, &y, &buttons);
    EXPECT_EQ(x, c.read_x);
    EXPECT_EQ(y, c.read_y);
    EXPECT_EQ(buttons, 0);
  }
  DOS_MOUSE_REPORT report{};
  EXPECT_FALSE(DosMouseReadEvent(&report)) << "a set position is no motion";
}

TEST(DosMouseTest, ReportsComeInOrderWithTheirPositionButtonsAndConditions) {
  // The headless pointer starts in the middle of the screen, at (320, 240).
  SCOPED_HEADLESS_HOST host(
      "move 330 240\npress left\nmove 335 250\npress right\nrelease left\nrelease right\n"
      "press middle\nmove 0 0\nrelease middle\n");
  host->Poll();
  struct CASE {
    // The buttons are those held after the event. Releasing left while right is still down reports
    // DOS_MOUSE_LEFT_RELEASED with only DOS_MOUSE_RIGHT set, at the position of the last move.
    int32_t condition, buttons, x, y;
  } cases[] = {
      {DOS_MOUSE_MOVED, 0, 330, 240},
      {DOS_MOUSE_LEFT_PRESSED, DOS_MOUSE_LEFT, 330, 240},
      {DOS_MOUSE_MOVED, DOS_MOUSE_LEFT, 335, 250},
      {DOS_MOUSE_RIGHT_PRESSED, DOS_MOUSE_LEFT | DOS_MOUSE_RIGHT, 335, 250},
      {DOS_MOUSE_LEFT_RELEASED, DOS_MOUSE_RIGHT, 335, 250},
      {DOS_MOUSE_RIGHT_RELEASED, 0, 335, 250},
      {DOS_MOUSE_MIDDLE_PRESSED, DOS_MOUSE_MIDDLE, 335, 250},
      {DOS_MOUSE_MOVED, DOS_MOUSE_MIDDLE, 0, 0},
      {DOS_MOUSE_MIDDLE_RELEASED, 0, 0, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(testing::Message() << "report " << i);
    DOS_MOUSE_REPORT report{};
    ASSERT_TRUE(DosMouseReadEvent(&report));
    EXPECT_EQ(report.condition, cases[i].condition);
    EXPECT_EQ(report.buttons, cases[i].buttons);
    EXPECT_EQ(report.x, cases[i].x);
    EXPECT_EQ(report.y, cases[i].y);
  }
  // The nine events gave nine reports and no more; the position read below agrees with the last of
  // them.
  DOS_MOUSE_REPORT report{};
  EXPECT_FALSE(DosMouseReadEvent(&report));
  int32_t x = -1, y = -1, buttons = -1;
  DosMouseReadPosition(&x, &y, &buttons);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(buttons, 0);
}

}  // namespace
