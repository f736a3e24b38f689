// The error report window: its answers for OK, Cancel and a close, the window it shows, the
// bounded message, the beep, the toolkit hook, and a queued Exit that outlives the report.
#include "platform/help/error_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/command_dispatch.h"
#include "kits/toolkit/controls/toolkit_button.h"
#include "kits/toolkit/controls/toolkit_error.h"
#include "kits/toolkit/lists/toolkit_text.h"
#include "kits/toolkit/toolkit_look.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "kits/toolkit/toolkit_window.h"

namespace {

// Counts at file scope because the beep hook is a plain function without arguments. The fixture
// sets it back to 0 for each test.
int g_beeps = 0;
void CountBeep() { ++g_beeps; }

// What the report window showed, taken the first time the report hands an event on.
struct SEEN {
  // Acts as a latch: once set, later events leave the record alone. A test that shows several
  // reports assigns a fresh SEEN to arm it again.
  bool seen = false;
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
  TOOLKIT_RECT region{};
  int32_t advanced_flags = 0;
};

// A window manager that notes the front window's contents the first time the report's loop
// feeds it, and then clicks the button of that text (when one is named).
class RECORDING_MANAGER : public TOOLKIT_WINDOW_MANAGER {
 public:
  RECORDING_MANAGER(DISPLAY_DEVICE* display, TOOLKIT_EVENT_MANAGER* events, SEEN* seen)
      : TOOLKIT_WINDOW_MANAGER(display, events, nullptr), seen_(seen) {}
  // Records before the base class sees the event, while the window is still whole. The event
  // itself is passed on afterwards in every case, also when a click was sent ahead of it.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override {
    // The cast gives null when the front object is not a UIW_WINDOW or there is none; the record
    // then waits for a later event.
    auto* window = dynamic_cast<UIW_WINDOW*>(First());
    if (!seen_->seen && window != nullptr) {
      seen_->seen = true;
      seen_->title = window->TitleText();
      seen_->region = window->true_region;
      seen_->advanced_flags = window->advanced_flags;
      TOOLKIT_BUTTON* target = nullptr;
      for (TOOLKIT_WINDOW_OBJECT* child : window->Children()) {
        if (auto* text = dynamic_cast<TOOLKIT_TEXT*>(child)) seen_->message = text->Text();
        if (auto* button = dynamic_cast<TOOLKIT_BUTTON*>(child)) {
          seen_->buttons.push_back(button->Text());
          if (click != nullptr && button->Text() == click) target = button;
        }
      }
      // The click waits until the loop is done, because it may close the window, and the children
      // must not be walked after that.
      if (target != nullptr) Click(target->true_region);
    }
    return TOOLKIT_WINDOW_MANAGER::HandleEvent(event);
  }
  const char* click = nullptr;  // the text of the button to click

 private:
  void Click(const TOOLKIT_RECT& r) {
    // A click is two events: the press carries the change bit and the down bit, the release only
    // the change bit.
    for (int32_t code : {int32_t{MOUSE_LEFT_CHANGED | MOUSE_LEFT_DOWN}, int32_t{MOUSE_LEFT_CHANGED}}) {
      TOOLKIT_EVENT mouse(DEV_MOUSE);
      mouse.raw_code = code;
      // Aims at the middle of the button: left 10 and right 30 give x = 20.
      mouse.point.x = (r.left + r.right) / 2;
      mouse.point.y = (r.top + r.bottom) / 2;
      // The qualified call goes straight to the base class, so the made-up mouse events do not
      // enter the recording code again.
      TOOLKIT_WINDOW_MANAGER::HandleEvent(mouse);
    }
  }

  // Borrowed from the fixture; the manager writes to it and does not delete it.
  SEEN* seen_;
};

// Ends a report that would wait for ever: after many polls it asks for the window's close.
class GUARD_DEVICE : public TOOLKIT_DEVICE {
 public:
  GUARD_DEVICE() : TOOLKIT_DEVICE(DEV_CLOCK, DEV_STATE_ON) {}
  int32_t HandleEvent(const TOOLKIT_EVENT& event) override { return event.type; }
  void Poll() override {
    // The comparison is with exactly 100, so the close is posted once in the device's life, not on
    // every later poll. The count runs on over all reports of a test. Going to the back of the
    // queue, the close comes after the events already waiting there.
    if (++polls == 100 && event_manager != nullptr) event_manager->Put(TOOLKIT_EVENT(EVT_CLOSE), QUEUE_PUT_BACK);
  }
  int polls = 0;
};

class ErrorReportTest : public TOOLKIT_TEST {
 protected:
  // The base class must run first, because the new manager is built from its display and event
  // manager. The recording manager then takes the place of whatever windows_ held.
  void SetUp() override {
    TOOLKIT_TEST::SetUp();
    auto recording = std::make_unique<RECORDING_MANAGER>(display_.get(), events_.get(), &seen_);
    // Keeps a plain pointer of the derived type before the move; windows_ owns the object from
    // then on.
    recording_ = recording.get();
    windows_ = std::move(recording);
    events_->Add(new GUARD_DEVICE);
    g_beeps = 0;
    g_toolkit.beep_hook = CountBeep;
  }
  void TearDown() override {
    // The hooks live in a global, so they are cleared here for every test, including the error
    // hook that only one of them installs.
    g_toolkit.beep_hook = nullptr;
    g_toolkit.error_hook = nullptr;
    TOOLKIT_TEST::TearDown();
  }
  // Sets the button the next report gets clicked, and queues the event that starts it.
  void ClickNext(const char* button) {
    recording_->click = button;
    TOOLKIT_EVENT move(DEV_MOUSE);
    events_->Put(move, QUEUE_PUT_BACK);
  }
  void QueueKey(const char* name) {
    HOST_KEY stroke{};
    // A fatal assertion in a helper leaves just the helper: for an unknown name nothing is queued,
    // but the calling test goes on.
    ASSERT_TRUE(BiosStrokeFromName(name, &stroke)) << name;
    TOOLKIT_EVENT event(DEV_KEYBOARD);
    event.raw_code = stroke.code;
    event.key.shift = stroke.shift;
    events_->Put(event, QUEUE_PUT_BACK);
  }

  SEEN seen_;
  RECORDING_MANAGER* recording_ = nullptr;
};

// The same OK click has two answers: ERROR_OK_WITH_CANCEL when the flags offer Cancel, and 0 when
// OK is the only button. A caller that offers no choice cannot tell from the answer how the window
// was left.
TEST_F(ErrorReportTest, AnswersThirtyTwoOnlyForOkWhenCancelIsOffered) {
  struct CASE {
    const char* what;
    int32_t flags;
    const char* click;  // null: the window is closed with Esc
    int32_t answer;
    std::vector<std::string> buttons;
  };
  const CASE cases[] = {
      {"OK with Cancel offered", ERROR_OFFER_CANCEL, "~OK", ERROR_OK_WITH_CANCEL, {"~OK", "~Cancel"}},
      {"Cancel", ERROR_OFFER_CANCEL, "~Cancel", 0, {"~OK", "~Cancel"}},
      {"closed by Esc", ERROR_OFFER_CANCEL, nullptr, 0, {"~OK", "~Cancel"}},
      {"OK without Cancel", 0, "~OK", 0, {"~OK"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // Assigned in place, because the recording manager holds the address of this member. This also
    // clears the latch for the next case.
    seen_ = SEEN{};
    if (c.click != nullptr) {
      ClickNext(c.click);
    } else {
      QueueKey("Esc");
    }
    // The call returns only when the report has been answered, so the event that sets it going has
    // to be in the queue beforehand.
    EXPECT_EQ(ShowErrorReport(nullptr, windows_.get(), c.flags, "Value out of range."), c.answer);
    EXPECT_TRUE(seen_.seen);
    EXPECT_EQ(seen_.title, "Error");
    EXPECT_EQ(seen_.message, "Value out of range.");
    EXPECT_EQ(seen_.buttons, c.buttons);
    EXPECT_TRUE(windows_->Windows().empty()) << "the report leaves no window behind";
    // Empties the queue so that events left from this case cannot answer the next report.
    Drain();
  }
}

TEST_F(ErrorReportTest, WindowIsModalCentredAndFitsTheWrappedMessage) {
  std::string message;
  for (int i = 0; i < 40; ++i) message += "word ";
  ClickNext("~OK");
  // The text goes in as an argument to "%s", so its characters are not read as a format. Its 200
  // characters force a wrap.
  ShowErrorReport(nullptr, windows_.get(), 0, "%s", message.c_str());
  ASSERT_TRUE(seen_.seen);
  EXPECT_NE(seen_.advanced_flags & WOAF_MODAL, 0);
  // Both edges belong to the region, hence the + 1: left 10 and right 19 make a width of 10.
  const int32_t width = seen_.region.right - seen_.region.left + 1;
  const int32_t height = seen_.region.bottom - seen_.region.top + 1;
  EXPECT_EQ(width, ERROR_REPORT_WIDTH * display_->cell_width);
  EXPECT_NEAR(seen_.region.left, (display_->columns - width) / 2, display_->cell_width);
  EXPECT_NEAR(seen_.region.top, (display_->lines - height) / 2, display_->cell_height);
  // The text area (height - 5 cells) holds every wrapped line of the message.
  const int32_t lines = ToolkitWrapTextLine(message.c_str(), 30 * display_->cell_width);
  EXPECT_GT(lines, 1);
  // The height is counted in cells, the line height in pixels, so the cells are multiplied out
  // before the two are compared.
  EXPECT_GE((ErrorReportHeight(message.c_str()) - 5) * display_->cell_height, lines * LookLineHeight());
}

TEST_F(ErrorReportTest, LongMessageIsCutToTheBufferAndHookPassesArguments) {
  InstallErrorReport();
  ASSERT_NE(g_toolkit.error_hook, nullptr);
  std::string words;
  // Makes 2000 characters, enough to overrun the message buffer.
  for (int i = 0; i < 400; ++i) words += "fish ";
  ClickNext("~OK");
  // Enters through the toolkit's own call rather than ShowErrorReport, so the flags, the arguments
  // and the answer all have to pass through the installed hook.
  EXPECT_EQ(ToolkitReportError(ERROR_OFFER_CANCEL, "%d: %s", 7, words.c_str()), ERROR_OK_WITH_CANCEL);
  ASSERT_TRUE(seen_.seen);
  const std::string whole = "7: " + words;
  // The last byte of the buffer holds the end mark. The "7: " in front counts towards the limit as
  // well, so the text is cut after formatting.
  EXPECT_EQ(seen_.message.size(), static_cast<size_t>(ERROR_REPORT_BUFFER_SIZE - 1));
  EXPECT_EQ(seen_.message, whole.substr(0, ERROR_REPORT_BUFFER_SIZE - 1));
  EXPECT_EQ(g_beeps, 1);
}

TEST_F(ErrorReportTest, QueuedExitIsNeitherTakenAsOkNorLost) {
  TOOLKIT_EVENT exit_command(CMD_EXIT);
  // Queued ahead of the event for the click, so Exit is already waiting when the report opens. An
  // answer other than 0 would mean that it had been taken for OK.
  events_->Put(exit_command, QUEUE_PUT_BACK);
  ClickNext("~Cancel");
  EXPECT_EQ(ShowErrorReport(nullptr, windows_.get(), ERROR_OFFER_CANCEL, "Bad entry."), 0);
  const std::vector<int32_t> left = Drain();
  // Exactly one may be left: 0 would be a lost Exit, 2 a doubled one.
  EXPECT_EQ(std::count(left.begin(), left.end(), CMD_EXIT), 1);
}

TEST_F(ErrorReportTest, WithoutWindowManagerOrFormatItOnlyBeeps) {
  // Both keys could answer a window, so they would be used up if either call below ran an event
  // loop.
  QueueKey("Enter");
  QueueKey("Esc");
  EXPECT_EQ(ShowErrorReport(nullptr, nullptr, ERROR_OFFER_CANCEL, "text"), 0);
  EXPECT_EQ(ShowErrorReport(nullptr, windows_.get(), ERROR_OFFER_CANCEL, nullptr), 0);
  // One beep for each call: the sound does not depend on a window being shown.
  EXPECT_EQ(g_beeps, 2);
  EXPECT_FALSE(seen_.seen);
  EXPECT_EQ(events_->Queue().Count(), 2) << "the queued keys stay for the program";
}

}  // namespace
