// The combo box: choices in the drop-down and the order the box hears of them, Esc,
// the arrow keys of the closed box, and adding a held item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/lists/lists_test_fixture.h"
#include "kits/toolkit/lists/toolkit_combo_box.h"
#include "kits/toolkit/lists/toolkit_combo_drop_down.h"

namespace {

// A combo box that logs the choices and redisplays-as-current it is handed, with whether
// the drop-down was open, the current item then, and whether a choice was a space.
class LOG_COMBO : public TOOLKIT_COMBO_BOX {
 public:
  explicit LOG_COMBO(std::vector<std::string>* log)
      : TOOLKIT_COMBO_BOX(10, 10, 200, 100, nullptr, 1, WOF_PIXEL_UNITS, 0), log_(log) {}
  int32_t HandleEvent(TOOLKIT_EVENT& event) override {
    const int32_t logical = MapEvent(event);
    if (logical == EVT_SELECT || event.type == EVT_REDISPLAY_CURRENT) {
      const bool space = event.type == DEV_KEYBOARD && (event.raw_code & 0xFF) == ' ';
      const std::string entry =
          std::string(logical == EVT_SELECT ? (space ? "space" : "select") : "redisplay current") +
          (DropDownOpen() ? " open " : " closed ") + std::to_string(CurrentIndex());
      // The window redraws its current object as current too; one entry stands for a run.
      if (log_->empty() || log_->back() != entry) log_->push_back(entry);
    }
    return TOOLKIT_COMBO_BOX::HandleEvent(event);
  }

 private:
  std::vector<std::string>* log_;
};

TOOLKIT_STRING* Item(const std::string& text) {
  return new TOOLKIT_STRING(0, 0, 40, text.c_str(), 100, 0, WOF_BORDER | WOF_LIST_ITEM, nullptr);
}

class ComboBoxTest : public LISTS_TEST {
 protected:
  void SetUp() override {
    LISTS_TEST::SetUp();
    box_ = new LOG_COMBO(&log_);
    box_->Add(new TOOLKIT_SCROLL_BAR(0, 0, 0, 0, SBF_VERTICAL, WOF_SUPPORT_OBJECT | WOF_NON_FIELD_REGION | WOF_BORDER));
    for (int32_t i = 0; i < 8; ++i) box_->Add(Item("choice " + std::to_string(i)));
    window_->Add(box_);
    Show();
    log_.clear();
  }
  void ClickBox() { Click(box_->ButtonRect().left + 3, box_->ButtonRect().top + 3); }
  // The middle of the drop-down's shown row `row`.
  void ClickDropDownRow(int32_t row) {
    const TOOLKIT_RECT area = box_->DropDown()->RowArea();
    Click(area.left + 5, area.top + row * ListRowHeight() + ListRowHeight() / 2);
  }

  LOG_COMBO* box_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(ComboBoxTest, MouseChoiceIsMadeThenTheListClosesThenTheBoxRedisplaysAsCurrent) {
  ClickBox();
  ASSERT_TRUE(box_->DropDownOpen());
  EXPECT_EQ(windows_->First(), box_->DropDown());
  EXPECT_NE(windows_->First()->advanced_flags & WOAF_TEMPORARY, 0);
  EXPECT_TRUE(log_.empty());  // opening is not a choice
  ClickDropDownRow(2);
  EXPECT_FALSE(box_->DropDownOpen());
  EXPECT_EQ(windows_->First(), window_);
  EXPECT_EQ(log_, (std::vector<std::string>{"select open 0", "redisplay current closed 2"}));
  EXPECT_EQ(box_->CurrentIndex(), 2);
  EXPECT_STREQ(box_->DataGet(), "choice 2");
  // The drop-down is kept for the next opening, showing the new current item.
  ClickBox();
  ASSERT_TRUE(box_->DropDownOpen());
  EXPECT_EQ(box_->DropDown()->CurrentIndex(), 2);
}

TEST_F(ComboBoxTest, KeysInTheDropDownMoveThenChooseWithTheStrokeItselfOrEscapeWithoutChange) {
  Key("Alt+Down");
  ASSERT_TRUE(box_->DropDownOpen());
  Key("Down");
  Key("Down");
  EXPECT_EQ(box_->CurrentIndex(), 0);  // only the drop-down moved
  Key("Space");
  EXPECT_EQ(log_, (std::vector<std::string>{"space open 0", "redisplay current closed 2"}));
  EXPECT_EQ(box_->CurrentIndex(), 2);
  log_.clear();
  Key("Enter");  // on the closed box: opens the drop-down
  ASSERT_TRUE(box_->DropDownOpen());
  Key("End");
  Key("Esc");
  EXPECT_FALSE(box_->DropDownOpen());
  EXPECT_EQ(box_->CurrentIndex(), 2);
  EXPECT_EQ(log_, (std::vector<std::string>{"select closed 2", "redisplay current closed 2"}));
}

TEST_F(ComboBoxTest, ArrowAndPageKeysOnTheClosedBoxStepTheCurrentItem) {
  ClickBox();
  ClickBox();  // a second click on the box closes the drop-down again
  ASSERT_FALSE(box_->DropDownOpen());
  const int32_t page = box_->DropDown()->VisibleRows();  // a page is the drop-down's
  ASSERT_GT(page, 1);
  ASSERT_LT(page, 6);
  struct STEP {
    const char* key;
    int32_t current;
  };
  const STEP steps[] = {{"Up", 0},   {"Down", 1}, {"PgDn", 1 + page}, {"End", 7},
                        {"Down", 7}, {"Up", 6},   {"PgUp", 6 - page}, {"Home", 0}};
  for (const STEP& step : steps) {
    SCOPED_TRACE(step.key);
    Key(step.key);
    EXPECT_EQ(box_->CurrentIndex(), step.current);
    EXPECT_EQ(box_->DataGet(), "choice " + std::to_string(step.current));
  }
  EXPECT_FALSE(box_->DropDownOpen());
  EXPECT_EQ(log_.size(), 1u);  // only the redisplay after the drop-down closed
}

TEST_F(ComboBoxTest, AddingAHeldItemMakesItCurrentAndDataSetOnlyChangesTheText) {
  TOOLKIT_WINDOW_OBJECT* fifth = box_->Item(5);
  box_->Add(fifth);
  EXPECT_EQ(box_->Count(), 8);
  EXPECT_EQ(box_->CurrentIndex(), 5);
  EXPECT_STREQ(box_->DataGet(), "choice 5");
  box_->DataSet("someone");
  EXPECT_STREQ(box_->DataGet(), "someone");
  EXPECT_EQ(box_->CurrentIndex(), 5);
}

TEST_F(ComboBoxTest, AnEditableBoxTakesTypingWhileAViewOnlyBoxOnlySteps) {
  box_->SetCurrentIndex(1);
  window_->SetCurrent(box_);
  box_->max_length = 12;
  struct STEP {
    const char* key;
    const char* text;
    int32_t cursor;
    int beeps;
  };
  const STEP steps[] = {
      {"Backspace", "choice ", 7, 0}, {"Space", "choice  ", 8, 0},  {"x", "choice  x", 9, 0},
      {"Left", "choice  x", 8, 0},    {"Y", "choice  Yx", 9, 0},    {"Delete", "choice  Y", 9, 0},
      {"Delete", "choice  Y", 9, 1},  {"z", "choice  Yz", 10, 0},   {"1", "choice  Yz1", 11, 0},
      {"2", "choice  Yz12", 12, 0},   {"3", "choice  Yz12", 12, 1},  // at the most characters
  };
  for (const STEP& step : steps) {
    SCOPED_TRACE(step.key);
    const int before = host_->CountLog("beep");
    Key(step.key);
    EXPECT_STREQ(box_->DataGet(), step.text);
    EXPECT_EQ(box_->Cursor(), step.cursor);
    EXPECT_EQ(host_->CountLog("beep") - before, step.beeps);
  }
  EXPECT_FALSE(box_->DropDownOpen());  // the space was typed, not a request for the list
  EXPECT_EQ(box_->CurrentIndex(), 1);  // typing chooses nothing
  Key("Down");                         // the arrows still step the items
  EXPECT_STREQ(box_->DataGet(), "choice 2");

  box_->object_flags |= WOF_VIEW_ONLY;
  Key("x");
  EXPECT_STREQ(box_->DataGet(), "choice 2");
  Key("Space");
  EXPECT_TRUE(box_->DropDownOpen());
}

TEST_F(ComboBoxTest, ClosingTheWindowWithTheDropDownOpenLosesNothing) {
  ClickBox();
  ASSERT_TRUE(box_->DropDownOpen());
  EXPECT_TRUE(windows_->CloseWindow(window_));  // the box goes first and takes its drop-down
  EXPECT_EQ(windows_->First(), nullptr);
  window_ = nullptr;
}

}  // namespace

TEST_F(ComboBoxTest, APressElsewhereInTheWindowClosesTheDropDownWithoutAChoice) {
  box_->SetCurrentIndex(3);
  ClickBox();
  ASSERT_TRUE(box_->DropDownOpen());
  TOOLKIT_RECT client;
  window_->ClientRegion(&client);
  Click(client.right - 3, client.bottom - 3);  // the window's own background, not the box
  EXPECT_FALSE(box_->DropDownOpen());
  EXPECT_EQ(box_->CurrentIndex(), 3);
}
