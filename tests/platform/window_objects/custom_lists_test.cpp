// The program's list, combo boxes and text: which logical events post the list's command,
// when a combo box announces a choice, and where a text reopens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/lists/toolkit_combo_drop_down.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "platform/window_objects/custom_combo_box.h"
#include "platform/window_objects/custom_list.h"
#include "platform/window_objects/custom_text.h"
#include "platform/window_objects/custom_window.h"

namespace {

// Each test puts one control into the window that CustomListsTest opens, hands it raw key, mouse
// or redraw events and then reads the outcome from the shared event queue or from the control's
// own state. A command counts as posted when it turns up in that queue, so events left over from
// building a control must be drained before the input under test is sent. ComboTest and TextTest
// add builders for their control to the same fixture.
constexpr int32_t kCommand = 23456;
// A press needs both bits. The down bit alone is a drag, the changed bit alone a release, and 0 a
// plain move.
constexpr int32_t kPress = MOUSE_LEFT_CHANGED | MOUSE_LEFT_DOWN;

class CustomListsTest : public TOOLKIT_TEST {
 protected:
  void SetUp() override {
    TOOLKIT_TEST::SetUp();
    MakeWindowManager();
    window_ = new CUSTOM_WINDOW(40, 30, 400, 300);
    windows_->Add(window_);
  }
  static TOOLKIT_STRING* Item(const char* text) {
    return new TOOLKIT_STRING(0, 0, 20, text, -1, 0, WOF_LIST_ITEM, nullptr);
  }
  // The low byte of the raw code doubles as the character, so 0x1E61 arrives as 0x61, the letter
  // 'a'.
  static TOOLKIT_EVENT KeyEvent(int32_t raw_code) {
    TOOLKIT_EVENT event(DEV_KEYBOARD);
    event.raw_code = raw_code;
    event.key.character = raw_code & 0xFF;
    return event;
  }
  static TOOLKIT_EVENT MouseEvent(int32_t raw_code, int32_t x, int32_t y) {
    TOOLKIT_EVENT event(DEV_MOUSE);
    event.raw_code = raw_code;
    event.point.x = x;
    event.point.y = y;
    return event;
  }
  // A click at (x, y) through the window manager.
  void Click(int32_t x, int32_t y) { SendClick(x, y); }
  // How often the command was posted, handing everything else to the window manager.
  int32_t PumpCounting(int32_t command) {
    int32_t count = 0;
    TOOLKIT_EVENT event;
    // The loop ends when the queue reports nothing left. The guard caps it at 100 events, so
    // handlers that keep posting to each other cannot hang the test.
    for (int guard = 0; guard < 100 && events_->Get(&event, QUEUE_GET_NO_WAIT | QUEUE_GET_NO_POLL) != EVT_UNHANDLED;
         ++guard) {
      // The counted command is swallowed here and never reaches the window manager.
      if (event.type == command) {
        ++count;
      } else {
        windows_->HandleEvent(event);
      }
    }
    return count;
  }
  CUSTOM_WINDOW* window_ = nullptr;
};

TEST_F(CustomListsTest, ListPostsAfterReleaseAndMovementKeysOnly) {
  auto* list = new CUSTOM_LIST(10, 10, 200, 150, 77, kCommand, 0);
  for (const char* text : {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"})
    list->Add(Item(text));
  window_->Add(list);
  EXPECT_EQ(list->help_context, 77);
  // Both bits must be set but others may be too, while the two flag checks below demand exact
  // values.
  EXPECT_EQ(list->list_flags & 0x11, 0x11);
  EXPECT_EQ(list->object_flags, 0x44);
  EXPECT_EQ(list->advanced_flags, 0);
  // Adding the list may queue events of its own; they are dropped so that the first case counts
  // just what its key causes.
  Drain();
  const TOOLKIT_RECT r = list->true_region;
  const int32_t x = (r.left + r.right) / 2, y = r.top + 30;
  struct CASE {
    const char* name;
    TOOLKIT_EVENT event;
    int32_t posts;
  };
  // The cases run in order on one list. Press, drag and release form a single gesture, in which
  // the release alone posts.
  const CASE cases[] = {
      {"Down", KeyEvent(KEY_DOWN), 1},
      {"Up", KeyEvent(KEY_UP), 1},
      {"Left", KeyEvent(KEY_LEFT), 1},
      {"Right", KeyEvent(KEY_RIGHT), 1},
      {"End", KeyEvent(KEY_END), 1},
      {"Home", KeyEvent(KEY_HOME), 1},
      {"PgDn", KeyEvent(KEY_PAGE_DOWN), 1},
      {"PgUp", KeyEvent(KEY_PAGE_UP), 1},
      {"Enter", KeyEvent(KEY_ENTER), 0},
      {"letter", KeyEvent(0x1E61), 0},
      {"press", MouseEvent(kPress, x, y), 0},
      {"drag", MouseEvent(MOUSE_LEFT_DOWN, x, y + 20), 0},
      {"release", MouseEvent(MOUSE_LEFT_CHANGED, x, y + 20), 1},
      {"move", MouseEvent(0, x, y), 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    TOOLKIT_EVENT event = c.event;
    // The event goes straight to the list, so neither focus nor the pointer's position in the
    // window decides who gets it.
    list->HandleEvent(event);
    const std::vector<int32_t> types = Drain();
    EXPECT_EQ(std::count(types.begin(), types.end(), kCommand), c.posts);
  }
}

// A pick list of four items in the window (view-only, so space opens it rather than typing).
class ComboTest : public CustomListsTest {
 protected:
  template <typename COMBO>
  COMBO* MakeCombo() {
    // Both combo classes are built with the same arguments, so a difference between their tests
    // comes from the class alone.
    auto* combo = new COMBO(10, 10, 150, 100, nullptr, 0, WOF_PIXEL_UNITS | WOF_BORDER | WOF_VIEW_ONLY, 0, kCommand);
    // The names are added in alphabetical order, giving Bass index 0, Perch 1, Pike 2 and Trout 3.
    for (const char* text : {"Bass", "Perch", "Pike", "Trout"}) combo->Add(Item(text));
    window_->Add(combo);
    Drain();
    return combo;
  }
  // Hands a key to the combo box, or to its open drop-down as the window manager would.
  void Key(TOOLKIT_COMBO_BOX* combo, int32_t raw_code) {
    TOOLKIT_EVENT event = KeyEvent(raw_code);
    if (combo->DropDownOpen()) {
      windows_->HandleEvent(event);
    } else {
      combo->HandleEvent(event);
    }
  }
  // Opens the drop-down with a click on the box and clicks row `row` of it.
  void ChooseWithMouse(TOOLKIT_COMBO_BOX* combo, int32_t row) {
    const TOOLKIT_RECT button = combo->ButtonRect();
    Click((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    // Called for its side effect: it lets the window manager work through whatever the first click
    // queued, before the drop-down is looked at.
    PumpCounting(0);
    // The row area is asked of the drop-down next, so a box that stayed closed must stop the
    // helper here.
    ASSERT_TRUE(combo->DropDownOpen());
    const TOOLKIT_RECT rows = combo->DropDown()->RowArea();
    // Aims at the vertical middle of the row: row 2 lies two and a half row heights below the top.
    // What this click queues is left for the caller to count.
    Click(rows.left + 10, rows.top + row * ListRowHeight() + ListRowHeight() / 2);
  }
};

TEST_F(ComboTest, MouseChoicePostsOnceWhenTheBoxIsRedrawnAfterTheListCloses) {
  CUSTOM_COMBO_BOX* combo = MakeCombo<CUSTOM_COMBO_BOX>();
  ChooseWithMouse(combo, 2);
  EXPECT_EQ(PumpCounting(kCommand), 1);
  EXPECT_FALSE(combo->DropDownOpen());
  EXPECT_EQ(combo->CurrentIndex(), 2);
  // The pending mark must be cleared by the announcement itself, or the redraw below would post
  // the same choice again.
  EXPECT_EQ(combo->choice_pending, 0);
  // Later redraws as current announce nothing more.
  TOOLKIT_EVENT redisplay(EVT_REDISPLAY_CURRENT);
  combo->HandleEvent(redisplay);
  EXPECT_EQ(PumpCounting(kCommand), 0);
}

TEST_F(ComboTest, SpaceChoicePostsNothingUntilAnArrowOrPageKey) {
  CUSTOM_COMBO_BOX* combo = MakeCombo<CUSTOM_COMBO_BOX>();
  Key(combo, KEY_SPACE);
  // Runs the queued events so that the drop-down is open for the next two keys; Key picks its
  // route by asking whether it is open.
  PumpCounting(0);
  ASSERT_TRUE(combo->DropDownOpen());
  // Down moves from index 0 to 1 inside the open list, and the second space takes that row and
  // closes it.
  Key(combo, KEY_DOWN);
  Key(combo, KEY_SPACE);
  EXPECT_EQ(PumpCounting(kCommand), 0);
  EXPECT_FALSE(combo->DropDownOpen());
  EXPECT_EQ(combo->CurrentIndex(), 1);
  struct CASE {
    const char* name;
    int32_t key;
    int32_t posts;
  };
  // The drop-down is closed by now, so these keys reach the box directly. Home and End post
  // nothing here, although they do in the plain list.
  const CASE cases[] = {{"Down", KEY_DOWN, 1},    {"Up", KEY_UP, 1},     {"PgDn", KEY_PAGE_DOWN, 1},
                        {"PgUp", KEY_PAGE_UP, 1}, {"Home", KEY_HOME, 0}, {"End", KEY_END, 0},
                        {"letter", 0x1E61, 0}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    Key(combo, c.key);
    EXPECT_EQ(PumpCounting(kCommand), c.posts);
  }
}

TEST_F(ComboTest, SetupVariantPostsForAChoiceOnlyAndNotForArrows) {
  SETUP_COMBO_BOX* combo = MakeCombo<SETUP_COMBO_BOX>();
  // The same four keys each post once in CUSTOM_COMBO_BOX.
  for (int32_t key : {KEY_DOWN, KEY_UP, KEY_PAGE_DOWN, KEY_PAGE_UP}) {
    Key(combo, key);
    EXPECT_EQ(PumpCounting(kCommand), 0) << key;
  }
  // Shows that the silence above is not a dead control: a mouse choice still posts exactly once.
  ChooseWithMouse(combo, 3);
  EXPECT_EQ(PumpCounting(kCommand), 1);
  EXPECT_EQ(combo->CurrentIndex(), 3);
}

// A view-only text of twelve short lines, one word a line.
class TextTest : public CustomListsTest {
 protected:
  static std::string Body() {
    std::string body;
    for (int i = 0; i < 12; ++i) body += "line" + std::to_string(i) + "\n";
    return body;
  }
  // A negative top means that there is no saved view, whatever the cursor is.
  CUSTOM_TEXT* MakeText(int32_t top, int32_t cursor) {
    const std::string body = Body();
    return new CUSTOM_TEXT(10, 10, 200, 80, body.c_str(), 500, TXF_VIEW_ONLY, WOF_PIXEL_UNITS | WOF_BORDER, nullptr,
                           top, cursor);
  }
};

TEST_F(TextTest, SavedOffsetsAreRestoredOnceOnTheFirstRedisplayOrLeaving) {
  const int32_t line4 = 4 * 6;  // "lineN\n" is six characters
  const int32_t length = static_cast<int32_t>(Body().size());
  struct CASE {
    const char* name;
    int32_t top, cursor;
    int32_t trigger;
    int32_t want_top, want_cursor;
  };
  // A top of 26 is pulled back to its line start at 24, while the cursor stays at 27. A top of 79
  // is past the 74 characters, and a cursor of 74 is already too far; either one drops both
  // offsets to 0.
  const CASE cases[] = {
      {"no saved view", -1, 9, EVT_REDISPLAY_CURRENT, 0, 0},
      {"mid offset shown", line4 + 2, line4 + 3, EVT_REDISPLAY_CURRENT, line4, line4 + 3},
      {"mid offset when left", line4, line4 + 1, EVT_NON_CURRENT, line4, line4 + 1},
      {"top beyond the end", length + 5, 3, EVT_REDISPLAY_CURRENT, 0, 0},
      {"cursor at the end", line4, length, EVT_REDISPLAY_CURRENT, 0, 0},
      {"added to a shown window", line4 + 2, line4 + 3, 0, line4, line4 + 3},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    CUSTOM_TEXT* text = MakeText(c.top, c.cursor);
    // Pending depends on the sign of top alone. An offset beyond the end is still pending here and
    // is turned down later.
    EXPECT_EQ(text->restore_pending, c.top >= 0 ? 1 : 0);
    // The trigger comes before the text joins the window, which shows that it uses up the saved
    // view by itself. With trigger 0 the restoring is left to Add.
    if (c.trigger != 0) {
      TOOLKIT_EVENT event(c.trigger);
      text->HandleEvent(event);
      EXPECT_EQ(text->restore_pending, 0);
    }
    // The window lays it out and redraws it as its current object.
    window_->Add(text);
    // No case expects -7, so a value that was not written would show up as a failure.
    int32_t top = -7, cursor = -7;
    text->GetViewPosition(&top, &cursor);
    EXPECT_EQ(top, c.want_top);
    EXPECT_EQ(cursor, c.want_cursor);
    EXPECT_EQ(text->restore_pending, 0);
    // Once restored, a later view stays through further redisplays.
    text->SetTextAt(Body().c_str(), 0, 0);
    TOOLKIT_EVENT again(EVT_REDISPLAY_CURRENT);
    text->HandleEvent(again);
    text->GetViewPosition(&top, &cursor);
    EXPECT_EQ(top, 0);
    // The window must let go of the text before it is deleted, and the next case starts without
    // it.
    window_->Subtract(text);
    delete text;
  }
}

TEST_F(TextTest, SetTextAtReplacesTheTextAndOpensAtTheOffsets) {
  CUSTOM_TEXT* text = MakeText(-1, 0);
  window_->Add(text);
  const std::string replaced = "alpha\nbeta\ngamma\ndelta\nepsilon\nzeta\neta\ntheta\n";
  const int32_t delta = static_cast<int32_t>(replaced.find("delta"));
  // "delta" starts at 6 + 5 + 6 = 17. The top of 18 snaps back to 17, and the cursor stays at 19.
  text->SetTextAt(replaced.c_str(), delta + 1, delta + 2);
  EXPECT_EQ(text->Text(), replaced);
  EXPECT_EQ(text->MaxLength(), 500);
  int32_t top = 0, cursor = 0;
  text->GetViewPosition(&top, &cursor);
  EXPECT_EQ(top, delta);
  EXPECT_EQ(cursor, delta + 2);
}

}  // namespace
