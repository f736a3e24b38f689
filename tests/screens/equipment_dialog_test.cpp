// The Equipment dialog: the time a change costs by the angler's level, an unchanged OK for
// free, reel and line moving together and Cancel giving both back, the locked lists with the
// lure in the water, the lure refused off the water, CMD_APPLY_EQUIPMENT only when it may
// apply, and the empty box's comment on the water.
#include <gtest/gtest.h>

#include "tackle_fixture.h"

namespace {

class TEST_CAST_SUBJECTS : public TRIP_WINDOW_SUBJECTS {
 public:
  int32_t CastMode() override { return cast_mode; }
  void SetCastMode(int32_t mode) override { cast_mode = mode; }
  int32_t cast_mode = 1;
};

class EquipmentDialogTest : public TACKLE_SCREENS_TEST {
 protected:
  void SetUp() override {
    TACKLE_SCREENS_TEST::SetUp();
    MakeShop();
    SetMainWindowSubjects(&scene_);
    Trip().AddLureToBox(RED_SHAD);
    Trip().AddLureToBox(NIGHTCRAWLERS);  // sorts before the crankbait: item 0
    Trip().SetGameTime(10, 0, 0);
  }
  // The dialog opened in a place.
  EQUIPMENT_DIALOG* OpenIn(int32_t mode) {
    main_->mode = mode;
    auto* dialog = dynamic_cast<EQUIPMENT_DIALOG*>(Open(WIN_EQUIPMENT));
    Run();
    return dialog;
  }
  // Closes with OK; the time it cost and whether it applied.
  std::pair<int32_t, bool> Accept(EQUIPMENT_DIALOG* dialog) {
    const TOOLKIT_TIME before = Trip().GetGameTime();
    TOOLKIT_EVENT ok(CMD_EQUIPMENT_OK);
    dialog->HandleEvent(ok);
    const std::vector<int32_t> taken = Run();
    const bool applied = std::find(taken.begin(), taken.end(), CMD_APPLY_EQUIPMENT) != taken.end();
    return {Trip().GetGameTime() - before, applied};
  }
  TEST_CAST_SUBJECTS scene_;
};

TEST_F(EquipmentDialogTest, AChangeCostsTimeByLevelCountedFromTheOpeningAndNoChangeCostsNothing) {
  EXPECT_EQ(EquipmentChangeTime(LEVEL_BEGINNER), 12000);
  EXPECT_EQ(EquipmentChangeTime(LEVEL_AMATEUR), 9000);
  EXPECT_EQ(EquipmentChangeTime(LEVEL_PROFESSIONAL), 6000);
  const struct {
    const char* name;
    int32_t level, rod, waited, costs;
  } cases[] = {
      {"a beginner's new rod", LEVEL_BEGINNER, 1, 0, 12000},
      {"an amateur's", LEVEL_AMATEUR, 2, 0, 9000},
      {"a professional's", LEVEL_PROFESSIONAL, 1, 0, 6000},
      {"a beginner who took four minutes over it", LEVEL_BEGINNER, 1, 24000, 0},
      {"a beginner who took a minute", LEVEL_BEGINNER, 1, 6000, 6000},
      {"nothing changed", LEVEL_BEGINNER, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Trip().angler.level = c.level;
    Trip().rod = 0;
    EQUIPMENT_DIALOG* dialog = OpenIn(MODE_MAP);
    dialog->rod_box->SetCurrentIndex(c.rod);
    const TOOLKIT_TIME opened = Trip().GetGameTime();
    if (c.waited > 0) Trip().AdvanceClockBy(c.waited);
    const auto [cost, applied] = Accept(dialog);
    EXPECT_EQ(Trip().GetGameTime() - opened - c.waited, c.costs);
    EXPECT_EQ(cost, c.costs);
    EXPECT_TRUE(applied);  // on the map the choice always goes to the scene
    EXPECT_EQ(Trip().rod, c.rod);
  }
}

TEST_F(EquipmentDialogTest, ReelAndLineMoveTogetherAndCancelGivesBothBack) {
  Trip().reel = Trip().line = 0;
  EQUIPMENT_DIALOG* dialog = OpenIn(MODE_DOCK);
  dialog->reel_box->SetCurrentIndex(2);
  Command(dialog, CMD_EQUIPMENT_REEL);
  EXPECT_EQ(Trip().reel, 2);
  EXPECT_EQ(Trip().line, 2);
  EXPECT_EQ(dialog->line_box->CurrentIndex(), 2);
  dialog->line_box->SetCurrentIndex(1);
  Command(dialog, CMD_EQUIPMENT_LINE);
  EXPECT_EQ(Trip().reel, 1);
  EXPECT_EQ(Trip().line, 1);
  EXPECT_EQ(dialog->reel_box->CurrentIndex(), 1);
  const TOOLKIT_TIME before = Trip().GetGameTime();
  const std::vector<int32_t> taken = Command(dialog, CMD_EQUIPMENT_CANCEL);
  EXPECT_EQ(Front(), main_);
  EXPECT_EQ(Trip().reel, 0);
  EXPECT_EQ(Trip().line, 0);
  EXPECT_EQ(Trip().GetGameTime(), before);
  EXPECT_EQ(std::find(taken.begin(), taken.end(), CMD_APPLY_EQUIPMENT), taken.end());
  // A catalogue with fewer lines than reels offers only the pairs.
  main_->lines.count = 2;
  dialog = OpenIn(MODE_DOCK);
  EXPECT_EQ(dialog->reel_box->Count(), 2);
  EXPECT_EQ(dialog->line_box->Count(), 2);
}

TEST_F(EquipmentDialogTest, TheLureIsTiedOnOnlyOnTheWaterAndTheListsLockWithItInTheWater) {
  const struct {
    const char* name;
    int32_t mode, cast_mode;
    bool refused, locked, applies;
  } cases[] = {
      {"on the dock", MODE_DOCK, 1, true, false, false},
      {"in the lodge", MODE_LODGE, 1, true, false, false},
      {"in the bait shop", MODE_BAIT_SHOP, 1, true, false, false},
      {"on the map", MODE_MAP, 1, false, false, true},
      {"on the fishing screen, lure out of the water", MODE_FISHING, 1, false, false, true},
      {"on the fishing screen, lure in the water", MODE_FISHING, 0, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene_.cast_mode = c.cast_mode;
    Trip().selected_lure = -1;
    EQUIPMENT_DIALOG* dialog = OpenIn(c.mode);
    for (TOOLKIT_WINDOW_OBJECT* box :
         std::vector<TOOLKIT_WINDOW_OBJECT*>{dialog->lure_box, dialog->rod_box, dialog->reel_box, dialog->line_box}) {
      EXPECT_EQ((box->object_flags & WOF_NON_SELECTABLE) != 0, c.locked);
    }
    EXPECT_EQ(dialog->may_apply, c.locked ? 0 : 1);
    // Position 1 is the box's first item, the night crawlers.
    ASSERT_EQ(Trip().TackleItemOfLure(NIGHTCRAWLERS), 0);
    if (!c.locked) {
      dialog->lure_box->SetCurrentIndex(1);
      Command(dialog, CMD_EQUIPMENT_LURE);
      EXPECT_EQ(Trip().selected_lure, NIGHTCRAWLERS);
      ASSERT_NE(dialog->lure_window->lure, nullptr);
      EXPECT_STREQ(dialog->lure_window->lure->base, "LURE036");
      EXPECT_TRUE(dialog->lure_window->Showing());
    }
    const auto [cost, applied] = Accept(dialog);
    EXPECT_EQ(applied, c.applies);
    if (c.refused) {
      EXPECT_EQ(FrontMessage(), std::string("Equipment: ") + EQUIPMENT_WAIT_LINE_1);
      CloseMessage();
      EXPECT_EQ(Front(), dialog);
      EXPECT_EQ(cost, 0);
      windows_->CloseWindow(dialog);
      Run();
      EXPECT_EQ(Trip().selected_lure, -1);  // the choice went with the dialog
    } else {
      EXPECT_EQ(Front(), main_);
      EXPECT_EQ(Trip().selected_lure, c.locked ? -1 : NIGHTCRAWLERS);
      EXPECT_EQ(cost, c.locked ? 0 : 9000);
    }
  }
  // "No Lure Attached" and OK unties the lure.
  scene_.cast_mode = 1;
  Trip().selected_lure = NIGHTCRAWLERS;
  EQUIPMENT_DIALOG* dialog = OpenIn(MODE_MAP);
  EXPECT_EQ(dialog->lure_box->CurrentIndex(), 1);
  EXPECT_EQ(ListItemText(dialog->lure_box->Item(0)), EQUIPMENT_NO_LURE);
  dialog->lure_box->SetCurrentIndex(0);
  Command(dialog, CMD_EQUIPMENT_LURE);
  EXPECT_EQ(dialog->lure_window->lure, nullptr);
  EXPECT_TRUE(Accept(dialog).second);
  EXPECT_EQ(Trip().selected_lure, -1);
}

TEST_F(EquipmentDialogTest, AnEmptyBoxOnTheWaterGetsTheBuddysWord) {
  const struct {
    int32_t mode, cast_mode;
    bool empty, comment;
  } cases[] = {{MODE_MAP, 1, true, true},
               {MODE_FISHING, 1, true, true},
               {MODE_FISHING, 0, true, false},
               {MODE_DOCK, 1, true, false},
               {MODE_MAP, 1, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode * 10 + c.cast_mode);
    if (c.empty) Trip().NewTackleBox();
    scene_.cast_mode = c.cast_mode;
    sound_log_->Mark();
    EQUIPMENT_DIALOG* dialog = OpenIn(c.mode);
    const std::vector<int32_t> played = Played();
    EXPECT_EQ(std::find(played.begin(), played.end(), SOUND_EMPTY_TACKLE_BOX) != played.end(), c.comment);
    windows_->CloseWindow(dialog);
    Run();
    // A comment plays over no other: the next case starts in silence.
    for (int32_t voice = 0; voice < 32; ++voice) StopSound(voice);
    if (!c.empty) continue;
    Trip().AddLureToBox(RED_SHAD);
  }
}

}  // namespace
