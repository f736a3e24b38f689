// The items the vertical list and the combo box share: finding an item by its text and
// emptying the list, run on both kinds of list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/lists/lists_test_fixture.h"
#include "kits/toolkit/lists/toolkit_combo_box.h"
#include "kits/toolkit/lists/toolkit_list.h"

namespace {

TOOLKIT_STRING* Item(const std::string& text) {
  return new TOOLKIT_STRING(0, 0, 40, text.c_str(), 100, 0, WOF_BORDER | WOF_LIST_ITEM, nullptr);
}

// One kind of list, made empty at the window's top left.
struct KIND {
  const char* name;
  std::function<TOOLKIT_ITEM_LIST*()> make;
};

const KIND kKinds[] = {
    {"vertical list",
     [] { return new TOOLKIT_VERTICAL_LIST(10, 10, 200, 100, nullptr, 0x11, WOF_PIXEL_UNITS | WOF_BORDER, 0); }},
    {"combo box", [] { return new TOOLKIT_COMBO_BOX(10, 10, 200, 100, nullptr, 1, WOF_PIXEL_UNITS, 0); }},
};

class ItemListTest : public LISTS_TEST {
 protected:
  // A list of `kind` with a scroll bar and the items, shown in the window.
  TOOLKIT_ITEM_LIST* Show(const KIND& kind, const std::vector<std::string>& texts) {
    TOOLKIT_ITEM_LIST* list = kind.make();
    list->Add(new TOOLKIT_SCROLL_BAR(0, 0, 0, 0, SBF_VERTICAL, WOF_SUPPORT_OBJECT | WOF_NON_FIELD_REGION | WOF_BORDER));
    for (const std::string& text : texts) list->Add(Item(text));
    window_->Add(list);
    LISTS_TEST::Show();
    return list;
  }
};

TEST_F(ItemListTest, FindItemMatchesTheWholeTextWithoutRegardToCase) {
  struct CASE {
    const char* text;
    int32_t index;
  };
  const CASE cases[] = {{"perch", 1},   {"PIKE", 0}, {"Walleye", 2}, {"walleye ", -1},
                        {"Walley", -1}, {"", -1},    {nullptr, -1}};
  for (const KIND& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    TOOLKIT_ITEM_LIST* list = Show(kind, {"Pike", "perch", "Walleye", "PERCH"});
    for (const CASE& c : cases) {
      SCOPED_TRACE(c.text != nullptr ? c.text : "(null)");
      EXPECT_EQ(list->FindItem(c.text), c.index);  // the first of equal texts
    }
    windows_->Subtract(window_);
    window_->Subtract(list);
    delete list;
  }
}

TEST_F(ItemListTest, DestroyChildrenEmptiesTheListAndKeepsItsScrollBar) {
  for (const KIND& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    std::vector<std::string> texts;
    for (int i = 0; i < 12; ++i) texts.push_back("item " + std::to_string(i));
    TOOLKIT_ITEM_LIST* list = Show(kind, texts);
    list->SetCurrentIndex(11);
    auto* vertical = dynamic_cast<TOOLKIT_VERTICAL_LIST*>(list);
    auto* combo = dynamic_cast<TOOLKIT_COMBO_BOX*>(list);
    if (vertical != nullptr) {
      EXPECT_GT(vertical->TopIndex(), 0);
    }
    if (combo != nullptr) {
      EXPECT_STREQ(combo->DataGet(), "item 11");
    }
    TOOLKIT_SCROLL_BAR* bar = list->ScrollBar();
    ASSERT_NE(bar, nullptr);
    list->DestroyChildren();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->CurrentIndex(), -1);
    EXPECT_EQ(list->Item(0), nullptr);
    EXPECT_EQ(list->ScrollBar(), bar);
    if (vertical != nullptr) {
      EXPECT_EQ(vertical->TopIndex(), 0);
    }
    if (combo != nullptr) {
      EXPECT_STREQ(combo->DataGet(), "");
    }
    // Filled again, the first new item is current, as in a new list.
    list->Add(Item("bream"));
    list->Add(Item("carp"));
    EXPECT_EQ(list->CurrentIndex(), 0);
    if (combo != nullptr) {
      EXPECT_STREQ(combo->DataGet(), "bream");
    }
    windows_->Subtract(window_);
    window_->Subtract(list);
    delete list;
  }
}

}  // namespace
