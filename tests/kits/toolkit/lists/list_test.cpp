// The vertical list: the keys and clicks that move the current item, choices told to the
// user function, sorted adding, and its scroll bar.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/lists/lists_test_fixture.h"
#include "kits/toolkit/lists/toolkit_list.h"

namespace {

std::vector<int32_t> g_codes;  // the codes the items' user function was called with

int32_t RecordCode(TOOLKIT_WINDOW_OBJECT*, TOOLKIT_EVENT&, int32_t code) {
  g_codes.push_back(code);
  return 0;
}

int32_t CompareText(void* a, void* b) {
  return std::strcmp(static_cast<TOOLKIT_STRING*>(a)->DataGet(), static_cast<TOOLKIT_STRING*>(b)->DataGet());
}

// An item whose user function records its codes (the window itself would take a list's
// own user function for quick second presses as double clicks).
TOOLKIT_STRING* Item(const std::string& text) {
  return new TOOLKIT_STRING(0, 0, 40, text.c_str(), 100, 0, WOF_BORDER | WOF_LIST_ITEM, RecordCode);
}

class ListTest : public LISTS_TEST {
 protected:
  void SetUp() override {
    LISTS_TEST::SetUp();
    g_codes.clear();
  }
  // A list of `count` items "item N" with a scroll bar, shown in the window.
  TOOLKIT_VERTICAL_LIST* MakeList(int32_t count, TOOLKIT_COMPARE_FUNCTION compare = nullptr) {
    list_ = new TOOLKIT_VERTICAL_LIST(10, 10, 200, 100, compare, 0x11, WOF_PIXEL_UNITS | WOF_BORDER, 0);
    list_->Add(
        new TOOLKIT_SCROLL_BAR(0, 0, 0, 0, SBF_VERTICAL, WOF_SUPPORT_OBJECT | WOF_NON_FIELD_REGION | WOF_BORDER));
    for (int32_t i = 0; i < count; ++i) list_->Add(Item("item " + std::to_string(i)));
    window_->Add(list_);
    Show();
    return list_;
  }
  // The screen point in the middle of the shown row `row`.
  void ClickRow(int32_t row) {
    TOOLKIT_RECT rows;
    list_->ClientRegion(&rows);
    Click(rows.left + 5, rows.top + row * ListRowHeight() + ListRowHeight() / 2);
  }
  TOOLKIT_VERTICAL_LIST* list_ = nullptr;
};

TEST_F(ListTest, KeysMoveTheCurrentItemAndKeepItShown) {
  MakeList(12);
  const int32_t page = list_->VisibleRows();
  ASSERT_GT(page, 1);
  ASSERT_LT(page, 12);
  EXPECT_EQ(list_->CurrentIndex(), 0);  // the first item added
  struct STEP {
    const char* key;
    int32_t current;
  };
  const STEP steps[] = {{"Up", 0},           {"Down", 1}, {"End", 11},    {"Down", 11},
                        {"PgUp", 11 - page}, {"Home", 0}, {"PgDn", page}, {"Up", page - 1}};
  for (const STEP& step : steps) {
    SCOPED_TRACE(step.key);
    Key(step.key);
    EXPECT_EQ(list_->CurrentIndex(), step.current);
    EXPECT_GE(step.current, list_->TopIndex());
    EXPECT_LT(step.current, list_->TopIndex() + page);
  }
  EXPECT_TRUE(g_codes.empty());  // moving is not choosing
  Key("Enter");
  EXPECT_EQ(g_codes, (std::vector<int32_t>{EVT_SELECT}));
}

TEST_F(ListTest, PressSelectsTheRowAndTheReleaseChoosesIt) {
  MakeList(3);
  ClickRow(2);
  EXPECT_EQ(list_->CurrentIndex(), 2);
  EXPECT_EQ(g_codes, (std::vector<int32_t>{EVT_SELECT}));
  // A drag from row 0 to row 1 ends on row 1 with one choice.
  g_codes.clear();
  TOOLKIT_RECT rows;
  list_->ClientRegion(&rows);
  const int32_t x = rows.left + 5, h = ListRowHeight();
  Mouse(x, rows.top + 2, true, true);
  EXPECT_EQ(list_->CurrentIndex(), 0);
  Mouse(x, rows.top + h + 2, true, false);
  EXPECT_TRUE(g_codes.empty());
  Mouse(x, rows.top + h + 2, false, true);
  EXPECT_EQ(list_->CurrentIndex(), 1);
  EXPECT_EQ(g_codes, (std::vector<int32_t>{EVT_SELECT}));
  // Below the last item a click neither selects nor chooses.
  g_codes.clear();
  ASSERT_GT(rows.bottom - 2, rows.top + 3 * h);
  Click(x, rows.bottom - 2);
  EXPECT_EQ(list_->CurrentIndex(), 1);
  EXPECT_TRUE(g_codes.empty());
}

TEST_F(ListTest, CompareKeepsItemsSortedAndAddingAHeldItemMakesItCurrent) {
  list_ = new TOOLKIT_VERTICAL_LIST(10, 10, 200, 100, CompareText, 0, WOF_PIXEL_UNITS | WOF_BORDER, 0);
  TOOLKIT_STRING* pear = Item("pear");
  for (TOOLKIT_STRING* item : {pear, Item("apple"), Item("fig"), Item("banana")}) list_->Add(item);
  std::vector<std::string> order;
  for (int32_t i = 0; i < list_->Count(); ++i) order.push_back(ListItemText(list_->Item(i)));
  EXPECT_EQ(order, (std::vector<std::string>{"apple", "banana", "fig", "pear"}));
  EXPECT_EQ(list_->Item(list_->CurrentIndex()), pear);  // the first added stays current
  list_->SetCurrentIndex(0);
  list_->Add(pear);
  EXPECT_EQ(list_->Count(), 4);
  EXPECT_EQ(list_->CurrentIndex(), 3);
  list_->SetCurrentIndex(9);  // out of range: no change
  EXPECT_EQ(list_->CurrentIndex(), 3);
  delete list_;
}

TEST_F(ListTest, ScrollBarMovesTheViewButNotTheCurrentItem) {
  MakeList(12);
  TOOLKIT_SCROLL_BAR* bar = list_->ScrollBar();
  ASSERT_NE(bar, nullptr);
  const TOOLKIT_RECT down = bar->DownArrow();
  Click(down.left + 4, down.top + 4);
  Click(down.left + 4, down.top + 4);
  EXPECT_EQ(list_->TopIndex(), 2);
  EXPECT_EQ(list_->CurrentIndex(), 0);
  EXPECT_TRUE(g_codes.empty());
  ClickRow(0);
  EXPECT_EQ(list_->CurrentIndex(), 2);
}

}  // namespace
