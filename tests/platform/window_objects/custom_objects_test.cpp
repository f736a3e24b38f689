// The program's window, button and hot spots: exact button heights, the menu bar closed by a
// click, the polygon hot spot's pointer and command, and the picture object's drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kits/toolkit/toolkit_menu.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "platform/window_objects/custom_bitmap_object.h"
#include "platform/window_objects/custom_button.h"
#include "platform/window_objects/custom_selection.h"
#include "platform/window_objects/custom_window.h"

namespace {

// The tests open program windows, hand mouse reports straight to the object under test and observe
// three things: commands in the event queue, state commands logged by a stand-alone mouse device,
// and pixels on the screen. Counting commands empties the queue, so each count covers what
// happened since the last drain. SelectionTest and BitmapObjectTest extend the fixture and must
// run its SetUp first, since their own steps need the window manager or display.
constexpr int32_t kCommand = 12345;

// A mouse device that records the state commands it is sent.
class STATE_LOG_MOUSE : public TOOLKIT_DEVICE {
 public:
  // The log is borrowed from the fixture and must stay alive for as long as the device receives
  // commands.
  explicit STATE_LOG_MOUSE(std::vector<int32_t>* states) : TOOLKIT_DEVICE(DEV_MOUSE, DEV_STATE_ON), states_(states) {}
  int32_t HandleEvent(const TOOLKIT_EVENT& event) override {
    // Both ends of the range are logged. Other events pass without a trace, and the type is
    // returned in either case.
    if (event.type >= DEV_STATE_OFF && event.type <= DEV_POINTER_LAST) states_->push_back(event.type);
    return event.type;
  }
  // The device produces no input of its own, so mouse reports come from the tests alone.
  void Poll() override {}

 private:
  std::vector<int32_t>* states_;
};

class CustomObjectsTest : public TOOLKIT_TEST {
 protected:
  void SetUp() override {
    TOOLKIT_TEST::SetUp();
    // The device goes in before the window manager is made, so the log may already hold entries
    // when a test starts; the hover test clears it for that reason.
    events_->Add(new STATE_LOG_MOUSE(&states_));
    MakeWindowManager();
  }
  // A program window at (100, 80) of 300 x 200 in the window manager.
  CUSTOM_WINDOW* OpenWindow() {
    auto* window = new CUSTOM_WINDOW(100, 80, 300, 200);
    windows_->Add(window);
    return window;
  }
  // A mouse report handed to an object, (x, y) on the screen.
  static int32_t Mouse(TOOLKIT_WINDOW_OBJECT* object, int32_t raw_code, int32_t x, int32_t y) {
    // The report bypasses the window manager, so the object gets it even when the point lies
    // outside it. The result is the object's own answer.
    TOOLKIT_EVENT event(DEV_MOUSE);
    event.raw_code = raw_code;
    event.point.x = x;
    event.point.y = y;
    return object->HandleEvent(event);
  }
  static TOOLKIT_RECT Client(const UIW_WINDOW* window) {
    TOOLKIT_RECT client;
    window->ClientRegion(&client);
    return client;
  }
  int32_t Posted(int32_t command) {
    // Draining discards every other queued event too, so a second call right after the first finds
    // nothing.
    const std::vector<int32_t> types = Drain();
    return static_cast<int32_t>(std::count(types.begin(), types.end(), command));
  }
  std::vector<int32_t> states_;
};

constexpr int32_t kPress = MOUSE_LEFT_CHANGED | MOUSE_LEFT_DOWN;

TEST_F(CustomObjectsTest, ButtonKeepsItsPixelHeightThroughCreateAndRelayout) {
  for (int32_t height : {71, 12, 1}) {
    SCOPED_TRACE(height);
    // Built into the window before it opens, as the window builders do.
    auto* window = new CUSTOM_WINDOW(100, 80, 300, 200);
    auto* button =
        new CUSTOM_BUTTON(10, 20, 90, height, "~OK", BTF_SEND_MESSAGE, WOF_PIXEL_UNITS, nullptr, kCommand, nullptr);
    window->Add(button);
    windows_->Add(window);
    // Both edges belong to the rectangle, hence the + 1: a top of 20 and a bottom of 90 make 71
    // pixels.
    const auto height_of = [](const TOOLKIT_RECT& r) { return r.bottom - r.top + 1; };
    EXPECT_EQ(height_of(button->true_region), height);
    // Creating the button a second time must not adjust its height again, in either the screen or
    // the relative rectangle.
    TOOLKIT_EVENT create(EVT_CREATE);
    button->HandleEvent(create);
    EXPECT_EQ(height_of(button->true_region), height);
    EXPECT_EQ(height_of(button->relative_region), height);
    // The window is made larger and laid out again, as a resize does.
    window->relative_region.right += 40;
    window->relative_region.bottom += 60;
    // This create goes to the window, which has to pass the new layout on to the button.
    TOOLKIT_EVENT relayout(EVT_CREATE);
    window->HandleEvent(relayout);
    EXPECT_EQ(height_of(button->true_region), height);
    // The button keeps its distance of 20 from the client area's top, although the window has
    // grown.
    EXPECT_EQ(button->true_region.top, Client(window).top + 20);
    // Closing the window lets the next height start without an older one on the screen.
    windows_->CloseWindow(window);
  }
}

TEST_F(CustomObjectsTest, ButtonPressPostsItsValueOnce) {
  CUSTOM_WINDOW* window = OpenWindow();
  auto* button =
      new CUSTOM_BUTTON(10, 20, 90, 30, "Continue", BTF_SEND_MESSAGE, WOF_PIXEL_UNITS, nullptr, kCommand, nullptr);
  window->Add(button);
  Drain();
  const TOOLKIT_RECT r = button->true_region;
  // Press and release hit the same point inside the button. The count below spans both, so a post
  // on each of them would fail as 2.
  Mouse(button, kPress, r.left + 5, r.bottom - 2);
  Mouse(button, MOUSE_LEFT_CHANGED, r.left + 5, r.bottom - 2);
  EXPECT_EQ(Posted(kCommand), 1);
}

TEST_F(CustomObjectsTest, ClickInWindowDeactivatesAnActiveMenuBarFirst) {
  static constexpr TOOLKIT_MENU_ITEM_ENTRY kItems[] = {{10022, nullptr, "&New", 0}, {0, nullptr, nullptr, 0}};
  // The bar in the clicked window itself, or in the main window beside a dialog.
  for (bool own_bar : {true, false}) {
    SCOPED_TRACE(own_bar ? "own menu bar" : "main window's menu bar");
    auto* main_window = new UIW_WINDOW(0, 0, 640, 480, WOF_PIXEL_UNITS, 0, 0);
    // Stays null in the own-bar run until OpenWindow makes it below. Either way the program window
    // is added after the main window.
    CUSTOM_WINDOW* window = own_bar ? nullptr : new CUSTOM_WINDOW(100, 80, 300, 200);
    auto* menu = new TOOLKIT_PULL_DOWN_MENU(0, 0, 0);
    menu->Add(new TOOLKIT_PULL_DOWN_ITEM("&Trip", 0, kItems));
    windows_->Add(main_window);
    if (own_bar) {
      window = OpenWindow();
      window->Add(menu);
    } else {
      main_window->Add(menu);
      windows_->Add(window);
    }
    // Activated directly, without a click, so that the press below is the first one the window
    // sees.
    TOOLKIT_EVENT activate(EVT_ACTIVATE_MENU);
    menu->HandleEvent(activate);
    ASSERT_TRUE(menu->Active());
    // A mouse move leaves the bar alone; a press in the client area closes it.
    const TOOLKIT_RECT client = Client(window);
    Mouse(window, 0, client.left + 50, client.top + 50);
    EXPECT_TRUE(menu->Active());
    Mouse(window, kPress, client.left + 50, client.top + 50);
    EXPECT_FALSE(menu->Active());
    // An index of -1 means that no entry of the bar is left selected.
    EXPECT_EQ(menu->CurrentIndex(), -1);
    windows_->CloseWindow(window);
    windows_->CloseWindow(main_window);
  }
}

// A triangle (20, 10) (60, 10) (20, 50) in a window's client area: inside near its corner,
// outside across the diagonal but still in its bounding box.
class SelectionTest : public CustomObjectsTest {
 protected:
  void SetUp() override {
    CustomObjectsTest::SetUp();
    window_ = OpenWindow();
    // The coordinates are flat x, y pairs. The count passed with them is 3 points, not 6 numbers.
    const int32_t points[] = {20, 10, 60, 10, 20, 50};
    selection_ = new CUSTOM_SELECTION(3, points, kCommand, WOF_PIXEL_UNITS, 0);
    window_->Add(selection_);
    // Events from opening the window are dropped, so the tests count their own commands alone.
    Drain();
  }
  CUSTOM_WINDOW* window_ = nullptr;
  CUSTOM_SELECTION* selection_ = nullptr;
};

TEST_F(SelectionTest, RegionsAreTheBoundingBoxPlacedInTheClientArea) {
  EXPECT_EQ(selection_->class_id, CUSTOM_SELECTION_CLASS_ID);
  EXPECT_EQ(selection_->Name(), "CUSTOM_SELECTION");
  EXPECT_NE(selection_->status & 0x1000, 0);
  const TOOLKIT_RECT& rel = selection_->relative_region;
  EXPECT_EQ((std::vector<int32_t>{rel.left, rel.top, rel.right, rel.bottom}), (std::vector<int32_t>{20, 10, 60, 50}));
  // The relative box is measured from the client area, so the screen position is the client corner
  // plus (20, 10).
  const TOOLKIT_RECT client = Client(window_);
  EXPECT_EQ(selection_->true_region.left, client.left + 20);
  EXPECT_EQ(selection_->true_region.top, client.top + 10);
}

TEST_F(SelectionTest, HoverAndPressFollowThePolygonNotTheBox) {
  const TOOLKIT_RECT r = selection_->true_region;
  struct CASE {
    const char* where;
    int32_t x, y;
    bool inside;
  };
  // The slanted edge joins (60, 10) and (20, 50), where x + y is 70. The first point is (23, 13),
  // with a sum of 36, and lies inside; the second is (58, 48), with a sum of 106, and lies beyond
  // the edge.
  const CASE cases[] = {
      {"near the right-angle corner", r.left + 3, r.top + 3, true},
      {"box corner across the diagonal", r.right - 2, r.bottom - 2, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.where);
    // The log grows across cases, so it is emptied to let the comparison be exact: one pointer
    // command inside, none outside.
    states_.clear();
    EXPECT_EQ(Mouse(selection_, 0, c.x, c.y) != EVT_UNHANDLED, c.inside);
    EXPECT_EQ(states_, c.inside ? std::vector<int32_t>{CUSTOM_SELECTION_POINTER} : std::vector<int32_t>{});
    // A press is taken either way but posts only inside.
    EXPECT_EQ(Mouse(selection_, kPress, c.x, c.y), EVT_BEGIN_SELECT);
    // The release completes the click before counting, so the count covers the whole gesture.
    Mouse(selection_, MOUSE_LEFT_CHANGED, c.x, c.y);
    EXPECT_EQ(Posted(kCommand), c.inside ? 1 : 0);
  }
}

TEST_F(SelectionTest, ComputeBoundsFollowsMovedPointsAndLongListsAreCut) {
  selection_->points = {5, 40, 30, 2, 45, 40};
  // Changing the points does not update the derived values; this call has to follow.
  selection_->ComputeBounds();
  // The extremes are kept as whole vertices: the leftmost is (5, 40) and the topmost (30, 2).
  EXPECT_EQ(selection_->min_x_point[0], 5);
  EXPECT_EQ(selection_->min_x_point[1], 40);
  EXPECT_EQ(selection_->min_y_point[0], 30);
  EXPECT_EQ(selection_->min_y_point[1], 2);
  const TOOLKIT_RECT& rel = selection_->relative_region;
  EXPECT_EQ((std::vector<int32_t>{rel.left, rel.top, rel.right, rel.bottom}), (std::vector<int32_t>{5, 2, 45, 40}));
  std::vector<int32_t> many;
  // Point i has x = i, and y alternates between 0 and 9, so the right edge of the box reveals how
  // many points were kept.
  for (int32_t i = 0; i < 40; ++i) many.insert(many.end(), {i, i % 2 == 0 ? 0 : 9});
  CUSTOM_SELECTION big(40, many.data(), kCommand, WOF_PIXEL_UNITS, 0);
  EXPECT_EQ(big.point_count, CUSTOM_SELECTION_MAX_POINTS);
  // A right edge of 31 means that points 0 to 31 survived and the last eight were cut.
  EXPECT_EQ(big.relative_region.right, 31);
}

// The picture object over page 1, whose pixel at (x, y) is (x + 3 * y) % 200 + 10.
class BitmapObjectTest : public CustomObjectsTest {
 protected:
  void SetUp() override {
    CustomObjectsTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test draws from a page that
    // was not made.
    ASSERT_EQ(display_->CreateWorkBitmap(), 0);
    ASSERT_EQ(display_->CreatePages(2, page_sizes_), 0);
    // Index 1 is the second size in page_sizes_, 200 x 120.
    GFX_BITMAP* page = display_->PageBitmap(1);
    ASSERT_NE(page, nullptr);
    for (int32_t y = 0; y < page->height; ++y)
      for (int32_t x = 0; x < page->width; ++x) page->rows[y][x] = PagePixel(x, y);
  }
  // Values run from 10 to 209 and fit a byte. A step right adds 1 and a step down adds 3, so
  // swapped coordinates show: (71, 26) gives 159 but (26, 71) gives 49.
  static uint8_t PagePixel(int32_t x, int32_t y) { return static_cast<uint8_t>((x + 3 * y) % 200 + 10); }
  PAGE_SPEC page_sizes_[2] = {{64, 64, 0}, {200, 120, 0}};
};

TEST_F(BitmapObjectTest, DrawsThePageRectangleWithTheChosenFrame) {
  struct CASE {
    const char* name;
    int32_t object_flags, frame_style;
    int32_t frame_colour;  // -1: no frame
  };
  // The first case sets a frame style without WOF_BORDER: the flag decides whether there is a
  // frame, the style just its colour.
  const CASE cases[] = {
      {"no border", WOF_PIXEL_UNITS, 1, -1},
      {"dark frame", WOF_PIXEL_UNITS | WOF_BORDER, 0, LOOK_BLACK},
      {"light frame", WOF_PIXEL_UNITS | WOF_BORDER, 2, LOOK_WHITE},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    CUSTOM_WINDOW* window = OpenWindow();
    // Shows 50 x 20 pixels of page 1, starting at page position (70, 25).
    auto* picture = new CUSTOM_BITMAP_WINDOW_OBJECT(30, 40, 50, 20, c.object_flags, 1, 70, 25, kCommand, c.frame_style);
    window->Add(picture);
    EXPECT_EQ(picture->class_id, CUSTOM_BITMAP_CLASS_ID);
    EXPECT_EQ(picture->Name(), "CUSTOM_BITMAP_WINDOW_OBJECT");
    EXPECT_EQ(picture->advanced_flags, 2);
    picture->Redisplay();
    const TOOLKIT_RECT r = picture->true_region;
    ASSERT_EQ(r.right - r.left + 1, 50);
    // Inner pixels come from the page; the edge is the frame or the page.
    EXPECT_EQ(Screen(r.left + 1, r.top + 1), PagePixel(71, 26));
    // Offset (20, 9) maps to page (90, 34), whose value is 192 + 10 = 202.
    EXPECT_EQ(Screen(r.left + 20, r.top + 9), PagePixel(90, 34));
    for (const auto& [x, y] : {std::pair{r.left, r.top}, {r.right, r.bottom}, {r.left + 7, r.bottom}}) {
      // Without a frame the edge continues the page: the top left pixel is page (70, 25), value
      // 155, and the bottom right is page (119, 44), where 251 wraps to 51 and gives 61.
      const int32_t expected = c.frame_colour >= 0 ? c.frame_colour : PagePixel(70 + x - r.left, 25 + y - r.top);
      EXPECT_EQ(Screen(x, y), expected) << x << "," << y;
    }
    windows_->CloseWindow(window);
  }
}

TEST_F(BitmapObjectTest, PressPostsTheCommand) {
  CUSTOM_WINDOW* window = OpenWindow();
  auto* picture = new CUSTOM_BITMAP_WINDOW_OBJECT(30, 40, 50, 20, WOF_PIXEL_UNITS, 1, 0, 0, kCommand, 0);
  window->Add(picture);
  Drain();
  // No release follows, so the press alone must post the command.
  Mouse(picture, kPress, picture->true_region.left + 2, picture->true_region.top + 2);
  EXPECT_EQ(Posted(kCommand), 1);
  // The count above emptied the queue, so this one shows that a plain move over the picture posts
  // nothing.
  Mouse(picture, 0, picture->true_region.left + 3, picture->true_region.top + 2);
  EXPECT_EQ(Posted(kCommand), 0);
}

}  // namespace
