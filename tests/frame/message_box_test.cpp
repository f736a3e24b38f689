// The message and question boxes on the real toolkit: where the lines go, the box styles,
// the answers of a question box to its buttons, Esc and its system menu, the file
// confirmations, and an exit request that arrives while a box waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/command_dispatch.h"
#include "frame/game_messages.h"
#include "frame/message_box.h"
#include "kits/toolkit/controls/toolkit_button.h"
#include "kits/toolkit/controls/toolkit_icon.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "kits/toolkit/toolkit_title.h"
#include "kits/toolkit/toolkit_window.h"

namespace {

// What a box shows: title, icon name, the four text places, the button texts and flags.
struct BOX_VIEW {
  std::string title;
  std::string icon;
  // In the order of the box's children, with an unused place as an empty string, so the index says
  // where a line stands.
  std::vector<std::string> places;
  std::vector<std::string> buttons;
  // Kept as raw bits; the style test looks for WOAF_NO_DESTROY in them to recognise a modal box.
  int32_t advanced_flags = 0;
};

// Copies the texts out of the box, so the view can still be read after the box is destroyed. A
// null pointer or an object that is not a window fails the cast and gives an empty view.
BOX_VIEW ViewOf(const TOOLKIT_WINDOW_OBJECT* object) {
  BOX_VIEW view;
  const auto* box = dynamic_cast<const UIW_WINDOW*>(object);
  if (box == nullptr) return view;
  view.title = box->TitleText();
  view.advanced_flags = box->advanced_flags;
  for (TOOLKIT_WINDOW_OBJECT* child : box->Children()) {
    if (auto* icon = dynamic_cast<TOOLKIT_ICON*>(child)) view.icon = icon->Name();
    if (auto* text = dynamic_cast<TOOLKIT_STRING*>(child)) view.places.push_back(text->DataGet());
    if (auto* button = dynamic_cast<TOOLKIT_BUTTON*>(child)) view.buttons.push_back(button->Text());
  }
  return view;
}

// Stands in for the player while a nested loop waits: on its first poll it notes the front
// window and queues the scripted events.
class ANSWER_DEVICE : public TOOLKIT_DEVICE {
 public:
  explicit ANSWER_DEVICE(std::vector<TOOLKIT_EVENT> script) : TOOLKIT_DEVICE(99, DEV_STATE_ON), script_(script) {
    installed = 1;
  }
  int32_t HandleEvent(const TOOLKIT_EVENT&) override { return state; }
  void Poll() override {
    // Polls come again and again while a box waits, and the script must be queued once only, after
    // a window manager exists to show the box.
    if (answered_ || g_toolkit.window_manager == nullptr) return;
    answered_ = true;
    // The picture is taken before the answer is queued, because the answer closes the box and a
    // modal one is gone when its call returns.
    seen = ViewOf(g_toolkit.window_manager->First());
    for (const TOOLKIT_EVENT& event : script_) event_manager->Put(event, QUEUE_PUT_BACK);
  }
  BOX_VIEW seen;

 private:
  std::vector<TOOLKIT_EVENT> script_;
  bool answered_ = false;
};

TOOLKIT_EVENT Key(int32_t raw_code) {
  TOOLKIT_EVENT event(DEV_KEYBOARD);
  event.raw_code = raw_code;
  return event;
}

class MessageBoxTest : public TOOLKIT_TEST {
 protected:
  void SetUp() override {
    TOOLKIT_TEST::SetUp();
    MakeWindowManager();
  }
  // Adds a device that answers the next box with the script.
  ANSWER_DEVICE* Answer(std::vector<TOOLKIT_EVENT> script) {
    // The caller owns the device: each test subtracts it from the event manager and then deletes
    // it, in that order, so the manager is not left with a dangling pointer.
    auto* device = new ANSWER_DEVICE(std::move(script));
    events_->Add(device);
    return device;
  }
};

// Line k of message n starts at 200 * n + 50 * (k - 1). For message 19 the first line is at 3800
// and the fourth at 3950, which are the two addresses checked below.
TEST(GameMessages, RecordsAreFourFiftyByteLinesAndEntryNStartsAt200N) {
  const char* table = GameMessageTable();
  EXPECT_STREQ(table + 200 * MSG_LINE_CUT_FISH_LOST, "You have CUT your line loosing");
  EXPECT_STREQ(table + 200 * MSG_LINE_CUT_FISH_LOST + 50, "both your fish and lure.");
  EXPECT_STREQ(table + 200 * MSG_LINE_CUT_FISH_LOST + 150, "Select a new lure before your next cast.");
  EXPECT_STREQ(table + 200 * MSG_NOT_A_KEEPER + 150, "#");
  const char* l1 = nullptr;
  const char* l4 = nullptr;
  // Null is passed for the lines that are not wanted. The pointers that come back lead into the
  // table itself and are not copies.
  GetGameMessage(MSG_FISH_BROKE_LINE, &l1, nullptr, nullptr, &l4);
  EXPECT_EQ(l1, table + 200 * 19);
  EXPECT_EQ(l4, table + 200 * 19 + 150);
  // The first number past the end must overwrite both pointers with null; otherwise they would
  // still hold the lines of message 19.
  GetGameMessage(GAME_MESSAGE_COUNT, &l1, nullptr, nullptr, &l4);  // outside the table
  EXPECT_EQ(l1, nullptr);
  EXPECT_EQ(l4, nullptr);
}

// Short messages are moved towards the middle: one line goes to the second place, two lines to the
// second and third, and four lines fill all places. An empty line keeps its place.
TEST_F(MessageBoxTest, GameMessagesFillThePlacesByTheirNumberOfLines) {
  struct CASE {
    int32_t n;
    std::vector<std::string> places;
  };
  const CASE cases[] = {
      {MSG_NOT_IN_PRACTICE, {"", "This option is not available", "in Practice mode!", ""}},
      {MSG_LURE_IN_WATER,
       {"This option is not available", "while your lure is in the water!", "", "Retrieve your lure and try again."}},
      {MSG_DAYLIGHT_WARNING,
       {"WARNING!", "", "Less than 90 minutes of daylight remaining.", "You must return to the dock before sunset."}},
      {MSG_NOT_A_KEEPER, {"", "That is definitely not a keeper!", "", ""}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.n);
    // With this style the call returns while the box stays open, so its view is read from the
    // front window afterwards and the box is closed by hand.
    ShowGameMessage(nullptr, c.n, MESSAGE_STYLE_EXCLAMATION, 0, "Notice");
    const BOX_VIEW view = ViewOf(windows_->First());
    EXPECT_EQ(view.places, c.places);
    EXPECT_EQ(view.title, "Notice");
    EXPECT_EQ(view.buttons, std::vector<std::string>{"Continue"});
    windows_->CloseWindow(windows_->First());
  }
  const char* places[MESSAGE_BOX_PLACES];
  // Counting stops at "#", so "c" behind it is dropped and the result is 2. The two lines then
  // land in the middle, and the outer places are empty strings, not null.
  EXPECT_EQ(PlaceMessageLines("a", "b", "#", "c", places), 2);
  EXPECT_EQ((std::vector<std::string>(places, places + 4)), (std::vector<std::string>{"", "a", "b", ""}));
}

TEST_F(MessageBoxTest, StylesChooseTheIconAndModalBoxesWaitUntilClosed) {
  struct CASE {
    int32_t style;
    const char* icon;
    bool modal;
  };
  const CASE cases[] = {{0, "EXCLAMATION", false}, {1, "QUESTION", false}, {102, "ASTERISK", true}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.style);
    // A modal call returns only after its box is closed, so the device with the closing event must
    // be in place beforehand. For a plain box there is nothing to answer.
    ANSWER_DEVICE* player = c.modal ? Answer({TOOLKIT_EVENT(EVT_CLOSE)}) : nullptr;
    ShowMessageBox(nullptr, c.style, 0, 0, "T", "one", nullptr, nullptr, nullptr);
    const BOX_VIEW view = c.modal ? player->seen : ViewOf(windows_->First());
    EXPECT_EQ(view.icon, c.icon);
    EXPECT_EQ((view.advanced_flags & WOAF_NO_DESTROY) != 0, c.modal);
    // A modal box is gone when the call returns; a plain one stays with the window manager.
    EXPECT_EQ(windows_->Windows().size(), c.modal ? 0u : 1u);
    if (!c.modal) windows_->CloseWindow(windows_->First());
    if (player != nullptr) events_->Subtract(player);
    delete player;
  }
}

// The result is 1 only for the first button. The second button, Esc and the system menu's Close
// all give 0, so a caller can treat every way out but the first as a refusal.
TEST_F(MessageBoxTest, QuestionBoxAnswersOneOnlyForItsFirstButton) {
  struct CASE {
    const char* name;
    TOOLKIT_EVENT answer;
    int32_t result;
  };
  const CASE cases[] = {
      {"first button", TOOLKIT_EVENT(CMD_QUESTION_YES), 1},
      {"second button", TOOLKIT_EVENT(CMD_QUESTION_NO), 0},
      {"Esc", Key(KEY_ESCAPE), 0},
      {"system menu Close", TOOLKIT_EVENT(EVT_CLOSE), 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // Added before the box runs, since RunQuestionBox does not return until something answers.
    ANSWER_DEVICE* player = Answer({c.answer});
    UIW_WINDOW* box = CreateQuestionBox(nullptr, QUESTION_STYLE_YES_NO, "Question", "Go?", nullptr, nullptr, nullptr);
    EXPECT_EQ(RunQuestionBox(nullptr, box), c.result);
    EXPECT_EQ(player->seen.buttons, (std::vector<std::string>{"~Yes", "~No"}));
    EXPECT_EQ(player->seen.icon, "QUESTION");
    // The box is off the window list when the answer comes back; the test neither closes nor
    // deletes it.
    EXPECT_TRUE(windows_->Windows().empty());
    events_->Subtract(player);
    delete player;
  }
}

TEST_F(MessageBoxTest, FileConfirmationsShowTheNameInTheSecondPlace) {
  struct CASE {
    int32_t (*confirm)(TOOLKIT_WINDOW_OBJECT*, const char*);
    const char* title;
    const char* line;
    const char* first_button;
  };
  const CASE cases[] = {
      {ConfirmOverwrite, "Save File", "File <TRIP1.TRP> exist!", "Overwrite"},
      {ConfirmDelete, "Delete File", "File <TRIP1.TRP> will be lost!", "Delete"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.title);
    ANSWER_DEVICE* player = Answer({TOOLKIT_EVENT(CMD_QUESTION_YES)});
    EXPECT_EQ(c.confirm(nullptr, "TRIP1.TRP"), 1);
    EXPECT_EQ(player->seen.title, c.title);
    EXPECT_EQ(player->seen.places, (std::vector<std::string>{"", c.line, "", ""}));
    EXPECT_EQ(player->seen.buttons, (std::vector<std::string>{c.first_button, "~Cancel"}));
    EXPECT_EQ(player->seen.icon, "EXCLAMATION");
    events_->Subtract(player);
    delete player;
  }
  // A file name far longer than any line is cut, never overrun.
  const std::string long_name(5000, 'x');
  ANSWER_DEVICE* player = Answer({TOOLKIT_EVENT(CMD_QUESTION_NO)});
  // Only the beginning of the line is compared, so the length at which the box cuts the name stays
  // free.
  EXPECT_EQ(ConfirmOverwrite(nullptr, long_name.c_str()), 0);
  ASSERT_EQ(player->seen.places.size(), 4u);
  EXPECT_EQ(player->seen.places[1].rfind("File <xxx", 0), 0u);
  events_->Subtract(player);
  delete player;
}

TEST_F(MessageBoxTest, AbortTripTakesTheParentsTitleAndCreateErrorBeepsWithoutWaiting) {
  auto* parent = new UIW_WINDOW(0, 0, 640, 480, 0x44, 0, 0);
  parent->Add(new TOOLKIT_TITLE("Zelko Tarnwick", 5));
  windows_->Add(parent);
  ANSWER_DEVICE* player = Answer({TOOLKIT_EVENT(CMD_QUESTION_YES)});
  EXPECT_EQ(ConfirmAbortTrip(parent), 1);
  EXPECT_EQ(player->seen.title, "Zelko Tarnwick");
  EXPECT_EQ(player->seen.places[1], "You will abort current trip. Are you sure?");
  EXPECT_EQ(player->seen.buttons, (std::vector<std::string>{"~OK", "~Cancel"}));
  events_->Subtract(player);
  delete player;

  // No answering device is present any more, so this call must return by itself; a box that waited
  // here would never get its event.
  EXPECT_EQ(ReportCreateError(parent, "A.TXT"), 0);
  const BOX_VIEW view = ViewOf(windows_->First());
  EXPECT_EQ(view.title, "File Creation Error");
  EXPECT_EQ(view.places[1], "Error creating <A.TXT> !");
  EXPECT_EQ(view.icon, "EXCLAMATION");
}

TEST_F(MessageBoxTest, ExitRequestDuringAQuestionIsQueuedAgainAfterIt) {
  for (int32_t request : {int32_t{EVT_EXIT}, int32_t{EVT_CLOSE_REQUEST}}) {
    SCOPED_TRACE(request);
    // The request comes first and the button second. The nested loop has to set the request aside,
    // go on waiting for the answer, and put the request back for the outer loop.
    ANSWER_DEVICE* player = Answer({TOOLKIT_EVENT(request), TOOLKIT_EVENT(CMD_QUESTION_NO)});
    EXPECT_EQ(RunQuestionBox(nullptr, CreateQuestionBox(nullptr, 0, "Q", "Sure?", nullptr, nullptr, nullptr)), 0);
    const std::vector<int32_t> left = Drain();
    // Exactly one copy may be left: none would lose the player's wish to leave, and two would ask
    // twice.
    EXPECT_EQ(std::count(left.begin(), left.end(), request), 1);
    events_->Subtract(player);
    delete player;
  }
}

}  // namespace
