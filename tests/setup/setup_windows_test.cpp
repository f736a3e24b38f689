// The setup's main window and dialogs on the real toolkit: the routing of each value range,
// Alt+F4 and the exit request that do nothing, the beep for every own value a dialog does
// not know (the internal ones too), and the Change dialog's highlight, OK and Cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kits/toolkit/lists/toolkit_list.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "platform/window_objects/custom_string.h"
#include "setup/setup_commands.h"
#include "setup/setup_main_window.h"
#include "setup/setup_screens.h"

namespace {

class SetupWindowsTest : public TOOLKIT_TEST {
 protected:
  void SetUp() override {
    TOOLKIT_TEST::SetUp();
    MakeWindowManager(SetupExitRequested);
    main_ =
        new SETUP_MAIN_WINDOW(events_.get(), windows_.get(), "VESA SuperVGA", 6674, 1, "Gravis Ultra Sound", 0, 0, 0);
    windows_->Add(main_);
  }
  int32_t Send(TOOLKIT_WINDOW_OBJECT* window, int32_t type) {
    TOOLKIT_EVENT event(type);
    return window->HandleEvent(event);
  }
  int Beeps() const { return host_->CountLog("beep"); }

  SETUP_MAIN_WINDOW* main_ = nullptr;
};

TEST_F(SetupWindowsTest, TheMainWindowRoutesEachRange) {
  const struct {
    int32_t type;
    int32_t answer;
    std::vector<int32_t> posted;
  } cases[] = {
      {SETUP_CMD_EXIT, SETUP_CMD_EXIT, {}},
      {10001, EVT_UNHANDLED, {}},
      {10399, EVT_UNHANDLED, {}},
      {10400, 10400, {}},
      {28999, 28999, {}},
      {29002, 29002, {}},
      {29999, 29999, {}},
      {SETUP_CMD_QUIT, SETUP_CMD_QUIT, {EVT_EXIT}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Send(main_, c.type), c.answer) << c.type;
    EXPECT_EQ(Drain(), c.posted) << c.type;
  }
  EXPECT_EQ(windows_->Windows().size(), 1u);
  // Alt+F4 asks for the exit command, which the main window then ignores.
  SendKey("Alt+F4");
  EXPECT_EQ(Drain(), std::vector<int32_t>{SETUP_CMD_EXIT});
  EXPECT_EQ(SetupExitRequested(nullptr, events_.get(), windows_.get()), SETUP_CMD_EXIT);
  EXPECT_TRUE(Drain().empty());
}

TEST_F(SetupWindowsTest, DialogsBeepForEveryOwnValueTheyDoNotKnow) {
  Send(main_, SETUP_CMD_SHOW_DEVICES);
  auto* devices = dynamic_cast<DEVICE_SELECTION_WINDOW*>(windows_->First());
  ASSERT_NE(devices, nullptr);
  Drain();
  for (int32_t value : {10001, 10300, 10308, 11001, 29001, 29500, 29999}) {
    const int before = Beeps();
    Send(devices, value);
    EXPECT_EQ(Beeps(), before + 1) << value;
  }
  // A toolkit value is the toolkit window's, without a beep.
  const int before = Beeps();
  Send(devices, 30000);
  EXPECT_EQ(Beeps(), before);
  // A Change button stores its command, which the window's removal posts.
  Send(devices, SETUP_BUTTON_CHANGE_SOUND);
  EXPECT_EQ(devices->result, SETUP_CMD_CHANGE_SOUND);
  Pump();
  EXPECT_NE(dynamic_cast<CHANGE_DEVICE_DIALOG*>(windows_->First()), nullptr);
}

TEST_F(SetupWindowsTest, TheChangeDialogFollowsTheHighlightAndOkCommitsIt) {
  const int32_t gravis = main_->sound_selection;
  ASSERT_STREQ(main_->Sound().name, "Gravis Ultra Sound");
  const struct {
    int32_t highlight;  // the row the list is moved to (-1: left as opened)
    int32_t button;
    int32_t result;
    int32_t selection;
  } cases[] = {
      {3, SETUP_CHANGE_CANCEL, SETUP_CMD_SHOW_DEVICES, gravis},
      {0, SETUP_CHANGE_OK, SETUP_CMD_SHOW_DEVICES, 0},
      {3, SETUP_CHANGE_OK, SETUP_CMD_CONFIGURE_SOUND, 3},
  };
  for (const auto& c : cases) {
    main_->sound_selection = gravis;
    UIW_WINDOW* window = BuildSetupWindow(main_, SETUP_WIN_CHANGE_SOUND);
    auto* dialog = dynamic_cast<CHANGE_DEVICE_DIALOG*>(window);
    ASSERT_NE(dialog, nullptr);
    windows_->Add(dialog);
    EXPECT_EQ(dialog->List()->CurrentIndex(), gravis);
    dialog->List()->SetCurrentIndex(c.highlight);
    Send(dialog, SETUP_CHANGE_LIST_CHOICE);
    EXPECT_STREQ(dialog->DeviceLine()->DataGet(), main_->sound_list[c.highlight].name);
    const TOOLKIT_WINDOW_OBJECT* first_comment = dialog->Comments()->Item(0);
    ASSERT_NE(first_comment, nullptr);
    EXPECT_STREQ(dynamic_cast<const CUSTOM_STRING*>(first_comment)->DataGet(),
                 main_->sound_list[c.highlight].help->lines[0]);
    Send(dialog, c.button);
    EXPECT_EQ(dialog->result, c.result);
    EXPECT_EQ(main_->sound_selection, c.selection);
    windows_->Subtract(dialog);
    delete dialog;
    Drain();
  }
}

TEST_F(SetupWindowsTest, TheBuilderMakesOnlyTheSetupsIds) {
  for (int32_t id : {10200, 10207, 10210}) EXPECT_EQ(BuildSetupWindow(main_, id), nullptr) << id;
  for (int32_t id = SETUP_WIN_DEVICES; id <= SETUP_WIN_ABOUT; ++id) {
    UIW_WINDOW* window = BuildSetupWindow(main_, id);
    ASSERT_NE(window, nullptr) << id;
    EXPECT_EQ(window->number_id, id);
    delete window;
  }
}

}  // namespace
