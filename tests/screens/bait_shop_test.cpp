// The bait shop: its sounds on the way in and out, the Tackle Box from the counter, the two
// minutes every visit costs, the repellent picked up twice, and golden pictures of the shop,
// the Tackle Box, its file dialog and Equipment (rewritten with TARNW_UPDATE_GOLDEN=1).
#include "screens/bait_shop.h"

#include <gtest/gtest.h>

#include "support/golden_screen.h"
#include "tackle_fixture.h"

namespace {

class BaitShopTest : public TACKLE_SCREENS_TEST {
 protected:
  void EnterShop() {
    MakeShop();
    EnterDock();
    Send(CMD_DOCK_BAIT_SHOP);
    Run();
    ASSERT_EQ(main_->mode, MODE_BAIT_SHOP);
  }
  // The screen and the palette shown, hashed, against the kept hash of `name`.
  testing::AssertionResult MatchesScreen(const std::string& name) {
    return MatchesGoldenScreen(name, *display_->ScreenPort()->bitmap);
  }
};

TEST_F(BaitShopTest, InAndOutWithTheShopsSoundsAndItsLoopWhileThere) {
  EnterShop();
  EXPECT_NE(main_->bait_shop_picture, nullptr);
  const std::vector<int32_t> played = Played();
  for (const int32_t sound : {601, 602, 362, 999}) {
    EXPECT_NE(std::find(played.begin(), played.end(), sound), played.end()) << sound;
  }
  EXPECT_GE(BaitShopLoopVoice(), 0);
  Send(CMD_BAIT_SHOP_TACKLE_BOX);
  Run();
  EXPECT_NE(dynamic_cast<TACKLE_BOX_DIALOG*>(Front()), nullptr);
  windows_->CloseWindow(Front());
  Run();
  Send(CMD_BAIT_SHOP_EXIT);
  Run();
  EXPECT_EQ(main_->mode, MODE_DOCK);
  EXPECT_EQ(BaitShopLoopVoice(), -1);
  // Commands the shop does not know beep.
  MarkBeeps();
  HandleBaitShopCommand(main_, 12299, nullptr);
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(BaitShopTest, AVisitCostsAtLeastTwoMinutesOfTheDay) {
  MakeShop();
  const struct {
    int32_t spent, costs;
  } cases[] = {{0, 12000}, {1, 12000}, {5000, 12000}, {11999, 12000}, {12000, 12000}, {15000, 15000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spent);
    Trip().SetGameTime(9, 0, 0);
    const TOOLKIT_TIME entered = Trip().GetGameTime();
    {
      BAITSHOPVIEW_WINDOW view(&Trip());
      if (c.spent > 0) Trip().AdvanceClockBy(c.spent);
    }
    EXPECT_EQ(Trip().GetGameTime() - entered, c.costs);
  }
}

TEST_F(BaitShopTest, TheRepellentGoesOnTheToolBarOnceAndAgainOnlyGetsAWord) {
  EnterShop();
  Send(CMD_BAIT_SHOP_REPELLENT);
  Run();
  EXPECT_EQ(main_->repellent, 1);
  ASSERT_NE(main_->repellent_button, nullptr);
  EXPECT_EQ(Front(), main_);
  sound_log_->Mark();
  Send(CMD_BAIT_SHOP_REPELLENT);
  Run();
  EXPECT_EQ(Played(), std::vector<int32_t>{503});
  EXPECT_EQ(FrontMessage(), "Zelko Tarnwick - [Bay of Ostrel Site]: Anymore and you'll sink!");
  CloseMessage();
  // Still one button.
  int buttons = 0;
  for (const TOOLKIT_WINDOW_OBJECT* child : dynamic_cast<UIW_WINDOW*>(main_->tool_bar)->Children()) {
    buttons += child == main_->repellent_button ? 1 : 0;
  }
  EXPECT_EQ(buttons, 1);
}

TEST_F(BaitShopTest, TheShopAndItsDialogsLookAsTheyDid) {
  EnterShop();
  EXPECT_TRUE(MatchesScreen("bait_shop_sunny"));
  Trip().AddLureToBox(BABY_RED);
  Trip().AddLureToBox(BABY_RED);
  Trip().AddLureToBox(NIGHTCRAWLERS);
  Send(CMD_BAIT_SHOP_TACKLE_BOX);
  Run();
  auto* dialog = dynamic_cast<TACKLE_BOX_DIALOG*>(Front());
  ASSERT_NE(dialog, nullptr);
  PickInBox(dialog, NIGHTCRAWLERS);
  EXPECT_TRUE(MatchesScreen("tackle_box"));
  Command(dialog, CMD_TACKLE_BOX_FILE);
  ASSERT_NE(dynamic_cast<TACKLE_BOX_FILE_DIALOG*>(Front()), nullptr);
  EXPECT_TRUE(MatchesScreen("tackle_box_file"));
  Command(Front(), CMD_TACKLE_BOX_FILE_CANCEL);
  Command(dialog, CMD_TACKLE_BOX_OK);
  Trip().selected_lure = NIGHTCRAWLERS;
  Send(WIN_EQUIPMENT);
  Run();
  ASSERT_NE(dynamic_cast<EQUIPMENT_DIALOG*>(Front()), nullptr);
  EXPECT_TRUE(MatchesScreen("equipment"));
}

}  // namespace
