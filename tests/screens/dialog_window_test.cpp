// The dialog conventions on a small fake dialog: the result reaches the queue only at
// removal, after everything queued before the close; unknown commands beep, internal
// values are silent; a window that refuses close requests still closes itself.
#include "screens/dialog_window.h"

#include <gtest/gtest.h>

#include "kits/toolkit/toolkit_test_fixture.h"
#include "kits/toolkit/toolkit_title.h"

namespace {

// A minimal dialog is put over a plain window, and events are fed to it through the queue or by
// direct calls. The two commands lie below 29000, where an unknown value beeps; the two results
// lie in the silent range above. FAKE_INITIAL and FAKE_RESULT differ so that a test can tell a
// close made without OK from one made by it.
constexpr int32_t CMD_FAKE_OK = 15001;
constexpr int32_t CMD_FAKE_NOTHING = 15002;
constexpr int32_t FAKE_RESULT = 29009;
constexpr int32_t FAKE_INITIAL = 29007;

class FAKE_DIALOG : public DIALOG_WINDOW {
 public:
  explicit FAKE_DIALOG(int32_t advanced) : DIALOG_WINDOW(100, 100, 200, 120, DIALOG_OBJECT_FLAGS, advanced, 7) {
    // Set before any command arrives, so a close from the system menu has a value to post.
    result = FAKE_INITIAL;
    DialogAddDecorations(this, "Fake");
  }
  int closing_steps = 0;

 protected:
  // Returning true marks the command as known. CMD_FAKE_NOTHING does nothing else, which shows
  // that the return value alone prevents the beep.
  bool HandleCommand(TOOLKIT_EVENT& event) override {
    if (event.type == CMD_FAKE_OK) CloseWithResult(FAKE_RESULT);
    return event.type == CMD_FAKE_OK || event.type == CMD_FAKE_NOTHING;
  }
  // Counted so that a test can prove a refused close never got as far as closing.
  void ClosingStep() override { ++closing_steps; }
};

class DialogWindowTest : public TOOLKIT_TEST {
 protected:
  void SetUp() override {
    TOOLKIT_TEST::SetUp();
    MakeWindowManager();
    windows_->Add(new UIW_WINDOW(0, 0, 640, 480, 0x44, 0, 0));  // something stays behind the dialog
  }
  FAKE_DIALOG* Open(int32_t advanced) {
    auto* dialog = new FAKE_DIALOG(advanced);
    windows_->Add(dialog);
    return dialog;
  }
  void Post(int32_t type) { events_->Put(TOOLKIT_EVENT(type), QUEUE_PUT_BACK); }
  // The types taken from the queue while every event is handled.
  std::vector<int32_t> Run() {
    std::vector<int32_t> taken;
    TOOLKIT_EVENT event;
    // Stops at an empty queue without waiting, and after 100 events in case handlers keep posting
    // new ones.
    for (int guard = 0; guard < 100 && events_->Get(&event, QUEUE_GET_NO_WAIT | QUEUE_GET_NO_POLL) != EVT_UNHANDLED;
         ++guard) {
      taken.push_back(event.type);
      windows_->HandleEvent(event);
    }
    return taken;
  }
};

TEST_F(DialogWindowTest, ResultIsPostedAtRemovalAfterEventsQueuedBeforeTheClose) {
  FAKE_DIALOG* dialog = Open(DIALOG_ADVANCED_FLAGS);
  Post(29500);
  Post(CMD_FAKE_OK);
  Post(29501);
  // OK queues EVT_CLOSE behind 29501, which was already waiting, and handling EVT_CLOSE then posts
  // the result. A result posted by OK itself would come before EVT_CLOSE.
  EXPECT_EQ(Run(), (std::vector<int32_t>{29500, CMD_FAKE_OK, 29501, EVT_CLOSE, FAKE_RESULT}));
  EXPECT_FALSE(windows_->Contains(dialog));
}

TEST_F(DialogWindowTest, CommandValuesBeepOnlyWhenUnknownAndBelowTheInternalRange) {
  FAKE_DIALOG* dialog = Open(DIALOG_ADVANCED_FLAGS);
  const struct {
    int32_t value;
    // 28999 is the last value that beeps and 29000 the first silent one.
    int beeps;
  } cases[] = {{10001, 1}, {15000, 1}, {28999, 1}, {CMD_FAKE_NOTHING, 0}, {29000, 0}, {29999, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value);
    const int before = host_->CountLog("beep");
    TOOLKIT_EVENT event(c.value);
    // The value comes back unchanged whether the command was known or not.
    EXPECT_EQ(dialog->HandleEvent(event), c.value);
    EXPECT_EQ(host_->CountLog("beep") - before, c.beeps);
  }
  EXPECT_TRUE(Drain().empty());
}

TEST_F(DialogWindowTest, RefusedCloseRequestKeepsTheWindowUntilItClosesItself) {
  FAKE_DIALOG* dialog = Open(DIALOG_ADVANCED_FLAGS_NO_CLOSE);
  Post(EVT_CLOSE);
  // The request is taken from the queue but posts no result, since the window was not removed.
  EXPECT_EQ(Run(), std::vector<int32_t>{EVT_CLOSE});
  ASSERT_TRUE(windows_->Contains(dialog));
  EXPECT_EQ(dialog->closing_steps, 0);
  Post(CMD_FAKE_OK);
  EXPECT_EQ(Run(), (std::vector<int32_t>{CMD_FAKE_OK, EVT_CLOSE, FAKE_RESULT}));
  EXPECT_FALSE(windows_->Contains(dialog));
}

TEST_F(DialogWindowTest, SystemMenuClosePostsTheResultStoredThen) {
  FAKE_DIALOG* dialog = Open(DIALOG_ADVANCED_FLAGS);
  TOOLKIT_SYSTEM_BUTTON* button = nullptr;
  // The system button is among the support objects, so it is found there by its type.
  for (TOOLKIT_WINDOW_OBJECT* object : dialog->Support()) {
    if (auto* b = dynamic_cast<TOOLKIT_SYSTEM_BUTTON*>(object)) button = b;
  }
  ASSERT_NE(button, nullptr);
  ASSERT_EQ(button->Items().size(), 1u);
  EXPECT_EQ(button->Items()[0]->Text(), "&Close");
  EXPECT_EQ(dialog->TitleText(), "Fake");
  button->Items()[0]->Choose();
  const std::vector<int32_t> taken = Run();
  ASSERT_FALSE(taken.empty());
  // Only the last event is checked: no command replaced the result, so it is still the
  // constructor's value.
  EXPECT_EQ(taken.back(), FAKE_INITIAL);
  EXPECT_FALSE(windows_->Contains(dialog));
}

}  // namespace
