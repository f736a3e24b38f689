// The mouse and keyboard devices on the scripted headless host: the motion ring (divisors,
// merging, button changes, the full ring), clamping, the pointer states, Ctrl+C and
// Ctrl+Break at the front of the queue, the lone Alt, and the key strokes' logical meaning.
#include <gtest/gtest.h>

#include <vector>

#include "kits/toolkit/toolkit_test_fixture.h"
#include "kits/toolkit/toolkit_window_object.h"
#include "platform/keyboard_device.h"
#include "platform/mouse_device.h"

namespace {

using InputDevicesTest = TOOLKIT_TEST;

TEST(MouseRingTest, DivisorsKeepRemaindersAndReportsMergeUntilTheButtonsChange) {
  MOUSE_DRIVER_STATE ring;
  MouseInterruptHandler(&ring, 0, 1000, 500);  // first report: position known, no motion
  EXPECT_TRUE(MouseRingEmpty(ring));
  MouseInterruptHandler(&ring, 0, 1043, 500);  // 43 units / 4 = 10 pixels, 3 kept
  ASSERT_FALSE(MouseRingEmpty(ring));
  EXPECT_EQ(ring.ring[ring.head].dx, 10);
  EXPECT_EQ(ring.accum_dx, 3);
  MouseInterruptHandler(&ring, 0, 1044, 507);  // same buttons: merged into the same entry
  EXPECT_EQ(ring.head, 1);
  EXPECT_EQ(ring.ring[1].dx, 11);
  EXPECT_EQ(ring.ring[1].dy, 7);
  MouseInterruptHandler(&ring, HOST_BUTTON_LEFT, 1044, 507);  // a press starts a new entry
  EXPECT_EQ(ring.head, 2);
  EXPECT_EQ(ring.ring[2].buttons, MOUSE_LEFT_CHANGED | MOUSE_LEFT_DOWN);
  MouseInterruptHandler(&ring, HOST_BUTTON_LEFT, 1048, 507);  // held: the word loses its change bit
  EXPECT_EQ(ring.ring[ring.head].buttons, MOUSE_LEFT_DOWN);
  // Alternate the buttons until the ring is full: 19 entries, then further changes drop.
  for (int i = 0; i < 30; ++i) MouseInterruptHandler(&ring, i % 2, 1048, 507);
  EXPECT_TRUE(MouseRingFull(ring));
  EXPECT_EQ((ring.head - ring.tail + MOUSE_RING_SIZE) % MOUSE_RING_SIZE, MOUSE_RING_SIZE - 1);
}

TEST_F(InputDevicesTest, PollTurnsHostReportsIntoClampedEventsWithoutLosingAButtonChange) {
  auto* mouse = new MOUSE_DEVICE(DEV_STATE_ON, DEV_POINTER_ARROW);
  ASSERT_EQ(mouse->installed, 1);
  events_->Add(mouse);  // centres the pointer at (320, 240)
  EXPECT_EQ(mouse->X(), 320);
  MouseInterruptHandler(&mouse->Driver(), 0, 0, 0);
  MouseInterruptHandler(&mouse->Driver(), 0, 4000, -500);  // 1000 pixels right, 500 up
  mouse->Poll();
  EXPECT_EQ(Drain(), (std::vector<int32_t>{DEV_MOUSE}));
  EXPECT_EQ(mouse->X(), 639);
  EXPECT_EQ(mouse->Y(), 0);
  events_->DevicePosition(DEV_MOUSE, 600, 10);
  // Sixty presses and releases in one poll overflow the ring; every change still arrives.
  for (int i = 0; i < 60; ++i) host_->Mouse(600, 10, i % 2 == 0 ? HOST_BUTTON_LEFT : 0);
  mouse->Poll();
  int presses = 0, releases = 0;
  TOOLKIT_EVENT event;
  while (events_->Get(&event, QUEUE_GET_NO_WAIT | QUEUE_GET_NO_POLL) != EVT_UNHANDLED) {
    ASSERT_EQ(event.type, DEV_MOUSE);
    if (event.raw_code == (MOUSE_LEFT_CHANGED | MOUSE_LEFT_DOWN)) ++presses;
    if (event.raw_code == MOUSE_LEFT_CHANGED) ++releases;
    EXPECT_EQ(event.point.x, 600);
  }
  EXPECT_EQ(presses, 30);
  EXPECT_EQ(releases, 30);
}

TEST_F(InputDevicesTest, PointerGoesWhereTheHostPointerGoesFromTheFirstReport) {
  auto* mouse = new MOUSE_DEVICE(DEV_STATE_ON, DEV_POINTER_ARROW);
  events_->Add(mouse);  // centred at (320, 240), where the host pointer is put too
  struct CASE {
    int x, y;
  } moves[] = {{100, 50}, {101, 50}, {639, 479}, {0, 0}};
  for (const CASE& m : moves) {
    host_->Mouse(m.x, m.y, 0);
    mouse->Poll();
    EXPECT_EQ(mouse->X(), m.x) << m.x << "," << m.y;
    EXPECT_EQ(mouse->Y(), m.y) << m.x << "," << m.y;
  }
}

TEST_F(InputDevicesTest, HiddenPointerStaysHiddenOnStateOnAndAnImageShowsItWhereTheMouseIs) {
  auto* mouse = new MOUSE_DEVICE(DEV_STATE_ON, DEV_POINTER_ARROW);
  events_->Add(mouse);
  events_->DeviceState(DEV_MOUSE, DEV_STATE_HIDE);
  EXPECT_EQ(display_->pointers[0].left, 640);  // parked off the screen
  events_->DeviceState(DEV_MOUSE, DEV_STATE_ON);
  EXPECT_EQ(mouse->state, DEV_STATE_HIDE);
  host_->Mouse(100, 100, 0);
  host_->Mouse(110, 120, 0);
  mouse->Poll();
  EXPECT_EQ(display_->pointers[0].left, 640);  // hidden pointers do not follow the mouse
  events_->DeviceState(DEV_MOUSE, DEV_POINTER_ARROW);
  EXPECT_EQ(mouse->state, DEV_STATE_ON);
  EXPECT_EQ(display_->pointers[0].left, mouse->X());  // back where the mouse is (arrow hot spot 0)
  EXPECT_EQ(display_->pointers[0].top, mouse->Y());
}

TEST_F(InputDevicesTest, TransparentArrowHidesOnlyTheArrowImage) {
  auto* mouse = new MOUSE_DEVICE(DEV_STATE_ON, DEV_POINTER_ARROW);
  events_->Add(mouse);
  SelectArrowImage(0, mouse);
  const uint8_t* pixels = display_->pointers[0].pixels;
  ASSERT_NE(pixels, nullptr);
  const DISPLAY_POINTER& p = display_->pointers[0];
  const int size = (p.right - p.left + 1) * (p.bottom - p.top + 1);
  EXPECT_EQ(std::count(pixels, pixels + size, 255), size);
  events_->DeviceState(DEV_MOUSE, DEV_POINTER_WAIT);
  const uint8_t* wait = display_->pointers[0].pixels;
  const int wait_size = (p.right - p.left + 1) * (p.bottom - p.top + 1);
  EXPECT_LT(std::count(wait, wait + wait_size, 255), wait_size);
  SelectArrowImage(1, mouse);
}

TEST_F(InputDevicesTest, CtrlCAndCtrlBreakGoToTheFrontAsExitOtherKeysToTheBack) {
  events_->Add(new KEYBOARD_DEVICE(DEV_STATE_ON));
  for (const char* stop : {"Ctrl+C", "Ctrl+Break"}) {
    SCOPED_TRACE(stop);
    events_->Put(TOOLKIT_EVENT(12001), QUEUE_PUT_BACK);
    host_->Key("a");
    events_->PollDevices();
    host_->Key(stop);
    events_->PollDevices();
    EXPECT_EQ(Drain(), (std::vector<int32_t>{EVT_EXIT, 12001, DEV_KEYBOARD}));
  }
}

TEST_F(InputDevicesTest, LoneAltActivatesTheMenuOnceAndAltWithAKeyDoesNot) {
  auto* keyboard = new KEYBOARD_DEVICE(DEV_STATE_ON);
  events_->Add(keyboard);
  host_->shift = HOST_SHIFT_ALT;
  events_->PollDevices();
  events_->PollDevices();
  host_->shift = 0;
  events_->PollDevices();
  events_->PollDevices();
  EXPECT_EQ(Drain(), (std::vector<int32_t>{EVT_ACTIVATE_MENU}));
  host_->shift = HOST_SHIFT_ALT;
  events_->PollDevices();
  host_->Key("Alt+F4");
  events_->PollDevices();
  host_->shift = 0;
  events_->PollDevices();
  std::vector<int32_t> types = Drain();
  EXPECT_EQ(types, (std::vector<int32_t>{DEV_KEYBOARD}));
  // After Alt+key, the next lone Alt works again.
  host_->shift = HOST_SHIFT_ALT;
  events_->PollDevices();
  host_->shift = 0;
  events_->PollDevices();
  EXPECT_EQ(Drain(), (std::vector<int32_t>{EVT_ACTIVATE_MENU}));
}

TEST_F(InputDevicesTest, KeyStrokesCarryBiosCodesAndMapToTheirLogicalEvents) {
  events_->Add(new KEYBOARD_DEVICE(DEV_STATE_ON));
  struct CASE {
    const char* key;
    int32_t raw;
    int32_t logical;
  } cases[] = {
      {"Alt+F4", 0x6B00, DEV_KEYBOARD}, {"Ctrl+F4", 0x6100, DEV_KEYBOARD}, {"Enter", 0x1C0D, EVT_SELECT},
      {"Esc", 0x011B, EVT_CLOSE},       {"Space", 0x3920, EVT_SELECT},     {"F1", 0x3B00, EVT_HELP},
      {"Up", 0x4800, EVT_UP},           {"Down", 0x5000, EVT_DOWN},        {"Left", 0x4B00, EVT_LEFT},
      {"Right", 0x4D00, EVT_RIGHT},     {"PgUp", 0x4900, EVT_PAGE_UP},     {"PgDn", 0x5100, EVT_PAGE_DOWN},
      {"Home", 0x4700, EVT_TOP},        {"End", 0x4F00, EVT_BOTTOM},       {"Tab", 0x0F09, DEV_KEYBOARD},
  };
  const TOOLKIT_WINDOW_OBJECT object(0, 0, 1, 1, WOF_PIXEL_UNITS, 0);
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.key);
    host_->Key(c.key);
    events_->PollDevices();
    TOOLKIT_EVENT event;
    ASSERT_EQ(events_->Get(&event, QUEUE_GET_NO_WAIT | QUEUE_GET_NO_POLL), DEV_KEYBOARD);
    EXPECT_EQ(event.raw_code, c.raw);
    EXPECT_EQ(object.MapEvent(event), c.logical);
  }
}

}  // namespace
