// The Tackle Box dialog: Add and Remove by the last list used, within the box's limits and
// with their messages; the removal of a lure's last unit; Cancel giving the box back with its
// mark, OK keeping it with " (M)"; the first visit's file dialog; and the selections kept
// as catalogue indexes.
#include <gtest/gtest.h>

#include "tackle_fixture.h"

namespace {

class TackleBoxDialogTest : public TACKLE_SCREENS_TEST {
 protected:
  TACKLE_BOX_DIALOG* OpenBox() {
    auto* dialog = dynamic_cast<TACKLE_BOX_DIALOG*>(Open(WIN_TACKLE_BOX));
    Run();
    return dialog;
  }
};

TEST_F(TackleBoxDialogTest, AddAndRemoveFollowTheLastListAndStopAtTheLimitsWithTheirMessages) {
  // One step: where the player clicked last ('s' the shop, 'b' the box, '-' nowhere new),
  // which lure, which button and how often.
  struct STEP {
    char list;
    int32_t lure, button, times;
  };
  constexpr int32_t ADD = CMD_TACKLE_BOX_ADD, REMOVE = CMD_TACKLE_BOX_REMOVE;
  struct CASE {
    const char* name;
    std::vector<STEP> steps;
    int32_t message;  // the game message left in front (-1 none)
    int beeps;        // beeps besides the message's
    std::vector<std::pair<int32_t, int32_t>> units;
  } cases[] = {
      {"a fifth unit of one lure", {{'s', RED_SHAD, ADD, 5}}, MSG_LURE_TYPE_LIMIT, 0, {{RED_SHAD, 4}}},
      {"the 21st lure unit",
       {{'s', RED_SHAD, ADD, 4},
        {'s', BABY_RED, ADD, 4},
        {'s', BABY_SHAD, ADD, 4},
        {'s', MICRO_CRANK, ADD, 4},
        {'s', BLACK_POPPER, ADD, 4},
        {'s', COPPER_SPOON, ADD, 1}},
       MSG_LURE_LIMIT,
       0,
       {{RED_SHAD, 4}, {BLACK_POPPER, 4}, {COPPER_SPOON, 0}}},
      {"a thirteenth night crawler", {{'s', NIGHTCRAWLERS, ADD, 13}}, MSG_BAIT_TYPE_LIMIT, 0, {{NIGHTCRAWLERS, 12}}},
      {"the 21st live bait",
       {{'s', NIGHTCRAWLERS, ADD, 12}, {'s', SHINERS, ADD, 9}},
       MSG_LIVE_BAIT_LIMIT,
       0,
       {{NIGHTCRAWLERS, 12}, {SHINERS, 8}}},
      {"Add right after a click in the box beeps",
       {{'s', BABY_RED, ADD, 2}, {'b', BABY_RED, ADD, 1}},
       -1,
       1,
       {{BABY_RED, 2}}},
      {"Remove right after a click in the shop beeps",
       {{'s', BABY_RED, ADD, 2}, {'-', 0, REMOVE, 1}},
       -1,
       1,
       {{BABY_RED, 2}}},
      {"Remove takes one unit of the lure clicked in the box",
       {{'s', BABY_RED, ADD, 3}, {'s', SHINERS, ADD, 2}, {'b', BABY_RED, REMOVE, 1}},
       -1,
       0,
       {{BABY_RED, 2}, {SHINERS, 2}}},
      {"nothing clicked yet", {{'-', 0, ADD, 1}, {'-', 0, REMOVE, 1}}, -1, 2, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    MakeShop();
    TACKLE_BOX_DIALOG* dialog = OpenBox();
    ASSERT_NE(dialog, nullptr);
    MarkBeeps();
    for (const STEP& step : c.steps) {
      if (step.list == 's') PickInShop(dialog, step.lure);
      if (step.list == 'b') PickInBox(dialog, step.lure);
      for (int32_t i = 0; i < step.times; ++i) {
        if (Front() != dialog) break;  // a limit's message is up
        Command(dialog, step.button);
      }
    }
    if (c.message < 0) {
      EXPECT_EQ(Front(), dialog);
      EXPECT_EQ(Beeps(), c.beeps);
    } else {
      EXPECT_EQ(FrontMessage(), GameMessage("Tackle Box", c.message));
    }
    for (const auto& [lure, units] : c.units) EXPECT_EQ(Units(lure), units) << lure;
    // The list shows every item as the trip formats it.
    CloseMessage();
    ASSERT_EQ(dialog->content_list->Count(), Trip().tackle_box.item_count);
    for (int32_t i = 0; i < Trip().tackle_box.item_count; ++i) {
      EXPECT_EQ(ListItemText(dialog->content_list->Item(i)), Trip().FormatTackleItem(i));
    }
    windows_.reset();
  }
}

TEST_F(TackleBoxDialogTest, RemovingTheLastUnitRemovesTheLineAndClearsThePictureAndText) {
  MakeShop();
  TACKLE_BOX_DIALOG* dialog = OpenBox();
  PickInShop(dialog, COPPER_SPOON);
  Command(dialog, CMD_TACKLE_BOX_ADD);
  PickInShop(dialog, BABY_RED);
  Command(dialog, CMD_TACKLE_BOX_ADD);
  PickInBox(dialog, COPPER_SPOON);
  // The selection is the lure's catalogue index, not its line in the box.
  EXPECT_EQ(Trip().selected_tackle_item, COPPER_SPOON);
  EXPECT_EQ(Trip().TackleItemLureIndex(-1), COPPER_SPOON);
  ASSERT_NE(dialog->lure_window->lure, nullptr);
  EXPECT_STREQ(dialog->lure_window->lure->base, "LURE017");
  EXPECT_TRUE(dialog->lure_window->Showing());
  Command(dialog, CMD_TACKLE_BOX_REMOVE);
  EXPECT_EQ(Units(COPPER_SPOON), 0);
  ASSERT_EQ(dialog->content_list->Count(), 1);
  EXPECT_EQ(ListItemText(dialog->content_list->Item(0)), "Baby Red Crankbait (1)");
  EXPECT_EQ(Trip().selected_tackle_item, -1);
  EXPECT_EQ(dialog->lure_window->lure, nullptr);
  EXPECT_FALSE(dialog->lure_window->Showing());
  // Nothing is chosen in the box any more: another Remove only beeps.
  MarkBeeps();
  Command(dialog, CMD_TACKLE_BOX_REMOVE);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(Units(BABY_RED), 1);
}

TEST_F(TackleBoxDialogTest, CancelGivesTheBoxBackWithItsMarkAndOkKeepsItMarked) {
  MakeShop();
  // A box as it was opened from its file: named and unchanged.
  Trip().AddLureToBox(RED_SHAD);
  SetFieldName(Trip().tackle_box.base, sizeof Trip().tackle_box.base, "LAKE_BOX");
  SetFieldName(Trip().tackle_box.name, sizeof Trip().tackle_box.name, "Lake Box");
  Trip().tackle_changed = 0;
  const TACKLE_BOX before = Trip().tackle_box;
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    TACKLE_BOX_DIALOG* dialog = OpenBox();
    EXPECT_EQ(dialog->name_field->DataGet(), std::string("Lake Box"));
    PickInShop(dialog, SHINERS);
    Command(dialog, CMD_TACKLE_BOX_ADD);
    Command(dialog, CMD_TACKLE_BOX_ADD);
    EXPECT_EQ(dialog->name_field->DataGet(), std::string("Lake Box (M)"));
    const std::vector<int32_t> queued = Command(dialog, ok ? CMD_TACKLE_BOX_OK : CMD_TACKLE_BOX_CANCEL);
    EXPECT_NE(Front(), dialog);
    EXPECT_EQ(Trip().tackle_changed, ok ? 1 : 0);
    EXPECT_EQ(Units(SHINERS), ok ? 2 : 0);
    if (!ok) {
      EXPECT_EQ(std::memcmp(&Trip().tackle_box, &before, sizeof before), 0);
    }
    // Every way out forgets the selections, the Equipment's lure too.
    EXPECT_EQ(Trip().selected_lure, -1);
    EXPECT_EQ(Trip().selected_shop_lure, -1);
    EXPECT_EQ(Trip().selected_tackle_item, -1);
  }
  // Opened again after OK, the name keeps its mark.
  TACKLE_BOX_DIALOG* dialog = OpenBox();
  EXPECT_EQ(dialog->name_field->DataGet(), std::string("Lake Box (M)"));
}

TEST_F(TackleBoxDialogTest, TheFirstVisitOpensTheFileDialogWithoutSaveAndItsCancelLeavesBoth) {
  MakeShop();
  Trip().tackle_box = TACKLE_BOX{};  // as a reset trip holds it: no file name
  ASSERT_EQ(Trip().tackle_box.base[0], '\0');
  Send(WIN_TACKLE_BOX);
  Run();
  auto* file = dynamic_cast<TACKLE_BOX_FILE_DIALOG*>(Front());
  ASSERT_NE(file, nullptr);
  std::vector<TOOLKIT_BUTTON*> buttons;
  for (TOOLKIT_WINDOW_OBJECT* child : file->Children()) {
    if (auto* button = dynamic_cast<TOOLKIT_BUTTON*>(child)) buttons.push_back(button);
  }
  for (TOOLKIT_BUTTON* button : buttons) EXPECT_NE(button->value, CMD_TACKLE_BOX_FILE_SAVE);
  EXPECT_TRUE(file->name_field->object_flags & WOF_NON_SELECTABLE);
  Command(file, CMD_TACKLE_BOX_FILE_CANCEL);
  EXPECT_EQ(Front(), main_);
  // With New instead, the box gets its name and the Tackle Box stays.
  Send(WIN_TACKLE_BOX);
  Run();
  Command(Front(), CMD_TACKLE_BOX_FILE_NEW);
  auto* dialog = dynamic_cast<TACKLE_BOX_DIALOG*>(Front());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->name_field->DataGet(), std::string("- New Tackle Box - (M)"));
}

}  // namespace
