// Tests of the tackle box: its limits, the sorted items, the comparison, the bait shop's
// filter and texts, and the .TAC file with its checks.
#include "data/tackle_box.h"

#include "data/field_codec.h"
#include "data/trip_state.h"
#include "game_data_fixture.h"

namespace {

// Lure list indexes of the fixture's lures.
enum { CRANK = 0, SPOON = 1, POPPER = 2, MINNOWS = 3, CRAWLERS = 4, JIG = 5 };

class TackleBoxTest : public GAME_DATA_TEST {
 protected:
  void SetUp() override {
    GAME_DATA_TEST::SetUp();
    // The trip takes the size and address of lures_ when it is built, so it can be made only after
    // the base SetUp. That is why it is held by pointer here.
    trip_ = std::make_unique<TRIP_STATE>(0, nullptr, static_cast<int32_t>(lures_.size()), lures_.data());
    trip_->NewTackleBox();
  }
  void Add(int lure, int times) {
    // A failed ASSERT leaves only this helper, not the test that called it, and it requires a void
    // function.
    for (int i = 0; i < times; ++i) ASSERT_GE(trip_->AddLureToBox(lure), 0);
  }
  // Writes each item as its lure name, an x and its units, such as LURE001x2, so order and counts
  // can be compared in one go.
  std::vector<std::string> Items() const {
    std::vector<std::string> names;
    for (int32_t i = 0; i < trip_->tackle_box.item_count; ++i)
      names.push_back(std::string(trip_->tackle_box.items[i].lure) + "x" +
                      std::to_string(trip_->tackle_box.items[i].count));
    return names;
  }
  // The .TAC file of a box: header, units, count and items.
  static std::vector<uint8_t> TacFile(int16_t version, int32_t lure_units, int32_t live_units,
                                      const std::vector<TACKLE_ITEM>& items, int32_t count = -1) {
    BYTE_WRITER out;
    std::vector<uint8_t> header = MakeRecordHeader(3, version, 0, "My Box");
    out.PutBytes(header.data(), header.size());
    out.PutI32(lure_units);
    out.PutI32(live_units);
    // A count of 0 or more replaces the true number of items, which lets a case claim items that
    // are not there.
    out.PutI32(count >= 0 ? count : static_cast<int32_t>(items.size()));
    for (const TACKLE_ITEM& item : items) {
      // An item takes 26 bytes: 14 for the name and three numbers of 4 bytes each.
      out.PutText(item.lure, 14);
      out.PutI32(item.category);
      out.PutI32(item.count);
      out.PutI32(item.limit);
    }
    return out.Take();
  }

  std::unique_ptr<TRIP_STATE> trip_;
};

// An ordinary lure stops at 4 units and minnows at 12, but crawlers stop at 4 although they are
// live bait. In the second case the result 1 is the position of the crank, since the spoon sorts
// ahead of it.
TEST_F(TackleBoxTest, AddingKeepsEveryLimit) {
  struct CASE {
    const char* what;
    std::vector<std::pair<int, int>> before;  // lure, units
    int lure;
    int32_t result;
  } cases[] = {
      {"a new lure", {}, CRANK, 1},
      {"a second unit returns the item", {{SPOON, 1}, {CRANK, 1}}, CRANK, 1},
      {"a fifth unit of a lure", {{CRANK, 4}}, CRANK, TACKLE_LURE_AT_LIMIT},
      {"a thirteenth minnow", {{MINNOWS, 12}}, MINNOWS, TACKLE_BAIT_AT_LIMIT},
      {"a fifth crawler (small live bait)", {{CRAWLERS, 4}}, CRAWLERS, TACKLE_BAIT_AT_LIMIT},
      {"twenty lure units, new lure", {{CRANK, 4}, {SPOON, 4}, {POPPER, 4}, {JIG, 4}}, CRANK, TACKLE_LURE_AT_LIMIT},
      {"live bait full", {{MINNOWS, 12}, {CRAWLERS, 4}}, MINNOWS, TACKLE_BAIT_AT_LIMIT},
      {"no such lure", {}, 99, TACKLE_NO_SUCH_LURE},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty box, so units from the one before cannot reach a limit.
    trip_->NewTackleBox();
    for (auto [lure, units] : c.before) Add(lure, units);
    TACKLE_BOX before = trip_->tackle_box;
    // Filling the box has set the flag, so it is cleared to show what the one tested call does.
    trip_->tackle_changed = 0;
    int32_t result = trip_->AddLureToBox(c.lure);
    EXPECT_EQ(result, c.result);
    if (result < 0) {
      EXPECT_EQ(trip_->TackleBoxChanged(before), 0) << "a refusal changes nothing";
      EXPECT_EQ(trip_->tackle_changed, 0);
    } else {
      EXPECT_EQ(trip_->tackle_changed, 1);
    }
  }
}

TEST_F(TackleBoxTest, UnitLimitsAreTestedAsAtLeast) {
  Add(CRANK, 4);
  Add(SPOON, 4);
  Add(POPPER, 4);
  Add(JIG, 4);
  // Above the limit rather than on it, so a test for equality would let another lure in. The spoon
  // is also at its own limit of 4, yet the answer is that the lures are full: the total is checked
  // first.
  trip_->tackle_box.lure_units = 25;  // as a box with more units than its items carry
  EXPECT_EQ(trip_->AddLureToBox(SPOON), TACKLE_LURES_FULL);
  EXPECT_GE(trip_->AddLureToBox(MINNOWS), 0) << "live bait still goes in";
  // The same for live bait, which has a total of its own. That is why the minnow above went in
  // while the lures were full.
  trip_->tackle_box.live_units = 21;
  EXPECT_EQ(trip_->AddLureToBox(MINNOWS), TACKLE_BAIT_FULL);
}

TEST_F(TackleBoxTest, ItemsStaySortedByDescriptionAndRemovalKeepsTheOrder) {
  Add(POPPER, 1);
  Add(SPOON, 1);
  Add(JIG, 1);
  Add(CRANK, 2);
  Add(MINNOWS, 12);
  // The order follows the descriptions, not the LURE numbers and not the order of adding.
  EXPECT_EQ(Items(), (std::vector<std::string>{"LURE012x1", "LURE007x1", "LURE035x12", "LURE001x2", "LURE022x1"}));
  // Lure units are 1 + 1 + 1 + 2 = 5. The 12 minnows are counted apart, as live units.
  EXPECT_EQ(trip_->tackle_box.lure_units, 5);
  EXPECT_EQ(trip_->tackle_box.live_units, 12);
  EXPECT_EQ(trip_->tackle_box.items[2].limit, 12);
  // Gives the item's position. With the spoon gone its item disappears, so the crank is found at 2
  // instead of 3. The crank keeps one of its two units and therefore its place.
  EXPECT_EQ(trip_->RemoveLureFromBox(SPOON), 1);
  EXPECT_EQ(trip_->RemoveLureFromBox(CRANK), 2);
  EXPECT_EQ(Items(), (std::vector<std::string>{"LURE012x1", "LURE035x12", "LURE001x1", "LURE022x1"}));
  EXPECT_EQ(trip_->tackle_box.lure_units, 3);
  EXPECT_EQ(trip_->RemoveLureFromBox(SPOON), -1);
  EXPECT_STREQ(trip_->FormatTackleItem(1), "Minnows (12)");
  // Turns a position in the box into an index in the lure list: item 2 is the crank, which has
  // lure index 0.
  EXPECT_EQ(trip_->TackleItemLureIndex(2), CRANK);
}

TEST_F(TackleBoxTest, TheSelectedTackleItemIsALureListIndex) {
  // The bait shop keeps the lure chosen in the box's list by its lure list index, so the
  // selection stays on its lure when the items move on an add or a removal.
  Add(POPPER, 1);
  Add(JIG, 2);
  trip_->selected_tackle_item = JIG;
  EXPECT_EQ(trip_->TackleItemOfLure(JIG), 1);
  // Position -1 asks for the selected lure. The answer is -1 if the box does not hold it.
  EXPECT_EQ(trip_->TackleItemLureIndex(-1), JIG);
  EXPECT_STREQ(trip_->FormatTackleItem(-1), "Yellow Jig (2)");
  Add(CRANK, 1);  // sorts in before the jig
  EXPECT_EQ(trip_->TackleItemOfLure(JIG), 2);
  EXPECT_EQ(trip_->TackleItemLureIndex(-1), JIG);
  trip_->selected_tackle_item = SPOON;  // a lure the box does not hold
  EXPECT_EQ(trip_->TackleItemOfLure(SPOON), -1);
  EXPECT_EQ(trip_->TackleItemLureIndex(-1), -1);
  EXPECT_STREQ(trip_->FormatTackleItem(-1), "");
  // An index beyond the lure list must be answered with -1 as well, not used to read the list.
  trip_->selected_tackle_item = 99;
  EXPECT_EQ(trip_->TackleItemLureIndex(-1), -1);
}

TEST_F(TackleBoxTest, ComparisonIgnoresNamesAndCategories) {
  Add(CRANK, 2);
  TACKLE_BOX copy = trip_->tackle_box;
  std::strcpy(copy.name, "Another Name");
  std::strcpy(copy.base, "OTHER");
  // The limit is not compared and lure names are compared without regard to case, so the box still
  // counts as unchanged. The number of units does count.
  copy.items[0].limit = 12;
  std::strcpy(copy.items[0].lure, "lure001");
  EXPECT_EQ(trip_->TackleBoxChanged(copy), 0);
  copy.items[0].count = 1;
  EXPECT_EQ(trip_->TackleBoxChanged(copy), 1);
}

TEST_F(TackleBoxTest, FilterAndLureText) {
  InstallTexts({{"LURE035.TWT", "Lively minnows."}});
  // Fills filtered_lures with lure list indexes in list order and clears the shop's selection,
  // whose old index could belong to another category.
  trip_->FilterLuresByCategory(LURE_CAT_LIVE_BAIT);
  EXPECT_EQ(trip_->filtered_count, 2);
  EXPECT_EQ(trip_->filtered_lures[0], MINNOWS);
  EXPECT_EQ(trip_->filtered_lures[1], CRAWLERS);
  EXPECT_EQ(trip_->selected_shop_lure, -1);
  trip_->LoadLureText("LURE035");
  EXPECT_STREQ(trip_->lure_text, "Lively minnows.");
  // A lure without a text must clear the buffer, or the minnow text would be shown for it. A null
  // name does the same.
  trip_->LoadLureText("LURE036");
  EXPECT_STREQ(trip_->lure_text, "");
  trip_->LoadLureText(nullptr);
  EXPECT_STREQ(trip_->lure_text, "");
}

TEST_F(TackleBoxTest, SavedBoxHasItsExactBytesAndLoadsBack) {
  Add(CRANK, 3);
  Add(MINNOWS, 2);
  std::strcpy(trip_->tackle_box.base, "MY_BOX");
  std::strcpy(trip_->tackle_box.name, "My Box");
  ASSERT_EQ(trip_->SaveTackleBox(), 1);
  EXPECT_EQ(trip_->tackle_changed, 0);
  std::vector<uint8_t> file = ReadFile("EQUIPMT/MY_BOX.TAC");
  // 48 header bytes and three numbers make 60, and each of the two items adds 26.
  ASSERT_EQ(file.size(), 60u + 26u * 2);
  // The minnows come first because items are stored in their sorted order. The file has version 4.
  EXPECT_EQ(file, TacFile(4, 3, 2, {{"LURE035", 7, 2, 12}, {"LURE001", 0, 3, 4}}));

  TRIP_STATE other(0, nullptr, static_cast<int32_t>(lures_.size()), lures_.data());
  std::strcpy(other.tackle_box.base, "MY_BOX");
  // Set beforehand, so the 0 below must come from the load.
  other.tackle_changed = 1;
  ASSERT_EQ(other.LoadTackleBox(), 1);
  EXPECT_STREQ(other.tackle_box.name, "My Box");
  EXPECT_EQ(other.TackleBoxChanged(trip_->tackle_box), 0);
  EXPECT_EQ(other.tackle_changed, 0);
  EXPECT_EQ(other.selected_tackle_item, -1);
}

TEST_F(TackleBoxTest, LoadRefusesBoxesThatBreakTheLayout) {
  std::vector<uint8_t> cut = TacFile(4, 1, 0, {{"LURE001", 0, 1, 4}});
  // Even one missing byte at the end of the last item makes the load fail.
  cut.pop_back();
  // Besides single fields, the load checks how they fit together. One lure unit in the header
  // cannot cover an item of 3, a count of 5 is over the item's limit of 4, and a limit of 12 does
  // not go with an ordinary lure.
  struct CASE {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"version 3", TacFile(3, 1, 0, {{"LURE001", 0, 1, 4}})},
      {"version 5", TacFile(5, 1, 0, {{"LURE001", 0, 1, 4}})},
      {"41 items claimed", TacFile(4, 0, 0, {}, 41)},
      {"negative count", TacFile(4, 0, 0, {}, -1 & 0x7FFFFFFF)},
      {"units below the items", TacFile(4, 1, 0, {{"LURE001", 0, 3, 4}})},
      {"count above the limit", TacFile(4, 5, 0, {{"LURE001", 0, 5, 4}})},
      {"limit 12 on a lure", TacFile(4, 5, 0, {{"LURE001", 0, 5, 12}})},
      {"count 0", TacFile(4, 0, 0, {{"LURE001", 0, 0, 4}})},
      {"category 8", TacFile(4, 1, 0, {{"LURE001", 8, 1, 4}})},
      {"lure name with a path", TacFile(4, 1, 0, {{"..\\X", 0, 1, 4}})},
      {"item cut short", cut},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("EQUIPMT/BAD.TAC", c.bytes);
    // A fresh box before each case gives a known name and a set flag. Both must still be there
    // after the refusal, so the load has to check the whole file before it changes the box.
    trip_->NewTackleBox();
    std::strcpy(trip_->tackle_box.base, "BAD");
    EXPECT_EQ(trip_->LoadTackleBox(), 0);
    EXPECT_STREQ(trip_->tackle_box.name, TACKLE_BOX_NEW_NAME) << "nothing taken";
    EXPECT_EQ(trip_->tackle_changed, 1);
  }
  // Differs from most refused files by a single field, which shows that the refusals come from
  // those fields and not from the rest of the layout.
  WriteFile("EQUIPMT/GOOD.TAC", TacFile(4, 1, 0, {{"LURE001", 0, 1, 4}}));
  std::strcpy(trip_->tackle_box.base, "GOOD");
  EXPECT_EQ(trip_->LoadTackleBox(), 1) << "the valid form of the cases above loads";
}

TEST_F(TackleBoxTest, SaveFailureKeepsTheOldFileAndDeleteReports) {
  std::strcpy(trip_->tackle_box.base, "MY_BOX");
  Add(CRANK, 1);
  ASSERT_EQ(trip_->SaveTackleBox(), 1);
  std::vector<uint8_t> before = ReadFile("EQUIPMT/MY_BOX.TAC");
  Add(SPOON, 1);
  // The limit makes the second save fail partway, after a first good file exists to be compared
  // with. Lifting it with -1 keeps later saves from failing.
  SetFieldWriteLimit(20);
  EXPECT_EQ(trip_->SaveTackleBox(), 0);
  SetFieldWriteLimit(-1);
  EXPECT_EQ(ReadFile("EQUIPMT/MY_BOX.TAC"), before);
  // The spoon is still unsaved, so the flag must stay set.
  EXPECT_EQ(trip_->tackle_changed, 1);
  EXPECT_EQ(trip_->DeleteTackleBox(), 1);
  EXPECT_EQ(trip_->DeleteTackleBox(), 0) << "already gone";
  // "+" is not a valid base name, so the save is refused.
  std::strcpy(trip_->tackle_box.base, "+");
  EXPECT_EQ(trip_->SaveTackleBox(), 0) << "a new box has no file name yet";
}

}  // namespace
