// The window manager and the window classes: list order, the removal order, closing rules,
// modal refusal, delivery of posted events, title colours, and the menu bar worked with
// the mouse, with a lone Alt and the arrows, and with Alt and a hot key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kits/dos/dos_system.h"
#include "kits/toolkit/toolkit_menu.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "kits/toolkit/toolkit_title.h"
#include "kits/toolkit/toolkit_window.h"

namespace {

// A window that logs the events it is handed and its deletion.
class LOG_WINDOW : public UIW_WINDOW {
 public:
  // Covers 200 x 150 pixels from (left, 50), so windows at 10 and 300 do not overlap and a click
  // can be aimed at one of them. The log is borrowed and must outlive the window, whose destructor
  // still writes to it.
  LOG_WINDOW(const char* name, std::vector<std::string>* log, int32_t left, int32_t advanced = 0)
      : UIW_WINDOW(left, 50, 200, 150, WOF_PIXEL_UNITS | WOF_BORDER, advanced, 0), log_(log) {
    SetName(name);
    // Added first, so tests reach the title as Support()[0].
    Add(new TOOLKIT_TITLE(name, 5));
  }
  ~LOG_WINDOW() override { log_->push_back(Name() + " deleted"); }
  int32_t HandleEvent(TOOLKIT_EVENT& event) override {
    // Drawing and set-up events are left out, so the expected logs hold just the events a test is
    // about.
    if (event.type != EVT_REDISPLAY && event.type != EVT_CREATE && event.type != EVT_INITIALISE) {
      log_->push_back(Name() + " " + std::to_string(event.type));
    }
    return UIW_WINDOW::HandleEvent(event);
  }

 private:
  std::vector<std::string>* log_;
};

class WindowManagerTest : public TOOLKIT_TEST {
 protected:
  void SetUp() override {
    TOOLKIT_TEST::SetUp();
    MakeWindowManager();
  }
  // The log_ member is destroyed before the members of the base fixture, so a window deleted later
  // than this would write its last line into a dead vector.
  void TearDown() override {
    windows_.reset();
    TOOLKIT_TEST::TearDown();
  }
  // Lists the windows front first. The popups of the menu tests have no name and show up as
  // "popup".
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (TOOLKIT_WINDOW_OBJECT* w : windows_->Windows()) names.push_back(w->Name().empty() ? "popup" : w->Name());
    return names;
  }
  // Click and Key go straight to the window manager and drop its answer. What the windows post in
  // response stays in the event queue until a test calls Drain or Pump.
  void Click(int32_t x, int32_t y) { SendClick(x, y); }
  void Key(const char* name) { SendKey(name); }
  std::vector<std::string> log_;
};

TEST_F(WindowManagerTest, AddKeepsFrontFirstOrderAndRemovalSendsNonCurrentThenSubtract) {
  auto* a = new LOG_WINDOW("a", &log_, 10);
  auto* b = new LOG_WINDOW("b", &log_, 300);
  windows_->Add(a);
  windows_->Add(b);
  EXPECT_EQ(Names(), (std::vector<std::string>{"b", "a"}));
  windows_->Add(a);  // already added: brought to the front
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
  log_.clear();
  EXPECT_TRUE(windows_->Subtract(a));
  // No "a deleted" line follows the two events: Subtract takes the window off the list but leaves
  // it alive, so the test has to delete it.
  EXPECT_EQ(log_, (std::vector<std::string>{"a -13", "a -20"}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"b"}));
  EXPECT_FALSE(windows_->Subtract(a));
  delete a;
}

// A device that, polled, puts a key and a tick of its own into the queue.
class CHATTY_DEVICE : public TOOLKIT_DEVICE {
 public:
  CHATTY_DEVICE() : TOOLKIT_DEVICE(DEV_CLOCK, DEV_STATE_ON) { installed = 1; }
  int32_t HandleEvent(const TOOLKIT_EVENT& event) override { return event.type; }
  // Both events go to the back of the queue, behind anything the program has already posted, and
  // the tick comes last so that it can mark the end of a poll.
  void Poll() override {
    event_manager->Put(TOOLKIT_EVENT(DEV_KEYBOARD), QUEUE_PUT_BACK);
    event_manager->Put(TOOLKIT_EVENT(29023), QUEUE_PUT_BACK);
  }
};

TEST_F(WindowManagerTest, HostShowsTheMainTitleAndItsLogNamesPostsAndWindows) {
  auto* main = new LOG_WINDOW("Main", &log_, 0);
  windows_->Add(main);
  // Marks the window whose title the host shows. It is set after Add, so the title can reach the
  // host only with a later event.
  windows_->main_screen_id = main->screen_id;
  auto* dialog = new LOG_WINDOW("Dialog", &log_, 300);
  // Set before Add, because the "window open" log line carries this number.
  dialog->number_id = 10210;
  windows_->Add(dialog);
  events_->Add(new CHATTY_DEVICE);
  // The windows are already open here, so their "window open" lines fall before this mark and are
  // looked up in the whole log at the end.
  const size_t start = host_->LogLines().size();
  ToolkitPost(12345);
  // The loop ends at the first tick and does not wait for an empty queue: a poll puts in two
  // events while a turn takes out one.
  TOOLKIT_EVENT event;
  while (events_->Get(&event, QUEUE_GET_NO_WAIT) != EVT_UNHANDLED && event.type != 29023) windows_->HandleEvent(event);
  // The main window's title goes to the host's window with the first event, and follows it;
  // another window's title does not.
  EXPECT_EQ(host_->Title(), "Main");
  static_cast<TOOLKIT_TITLE*>(main->Support()[0])->SetText("Main - [Dock]");
  static_cast<TOOLKIT_TITLE*>(dialog->Support()[0])->SetText("Dialog again");
  EXPECT_EQ(host_->Title(), "Main - [Dock]");
  // The close line is logged with the title of this moment, "Dialog again", and not with the name
  // given to the constructor.
  windows_->Subtract(dialog);
  delete dialog;
  const std::vector<std::string> lines(host_->LogLines().begin() + static_cast<long>(start), host_->LogLines().end());
  // What the program posts is logged, the devices' own keys and ticks are not.
  EXPECT_EQ(lines, (std::vector<std::string>{"post 12345", "title Main", "title Main - [Dock]",
                                             "window close 10210 Dialog again"}));
  EXPECT_EQ(std::count(host_->LogLines().begin(), host_->LogLines().end(), "window open 0 Main"), 1);
  EXPECT_EQ(std::count(host_->LogLines().begin(), host_->LogLines().end(), "window open 10210 Dialog"), 1);
}

TEST_F(WindowManagerTest, CloseDeletesTheFrontWindowUnlessItIgnoresOrKeepsIt) {
  auto* kept = new LOG_WINDOW("kept", &log_, 10, WOAF_NO_DESTROY);
  auto* stubborn = new LOG_WINDOW("stubborn", &log_, 100, WOAF_NO_CLOSE);
  auto* plain = new LOG_WINDOW("plain", &log_, 300);
  windows_->Add(kept);
  windows_->Add(stubborn);
  windows_->Add(plain);
  TOOLKIT_EVENT close(EVT_CLOSE);
  windows_->HandleEvent(close);
  EXPECT_EQ(log_.back(), "plain deleted");
  // The refusal also shields the windows behind: "kept" is not closed in place of the front
  // window.
  EXPECT_EQ(windows_->HandleEvent(close), EVT_UNHANDLED);  // the stubborn one stays
  EXPECT_EQ(Names(), (std::vector<std::string>{"stubborn", "kept"}));
  // Adding a listed window again brings it to the front, where the next close will find it.
  windows_->Add(kept);
  windows_->HandleEvent(close);
  EXPECT_EQ(Names(), (std::vector<std::string>{"stubborn"}));
  // WOAF_NO_DESTROY takes the window off the list without deleting it. This has to be checked
  // before the delete below, which logs that very line.
  EXPECT_NE(log_.back(), "kept deleted");
  delete kept;
  stubborn->advanced_flags &= ~WOAF_NO_CLOSE;
  // With the flag cleared the last window goes, and the answer changes to EVT_NO_WINDOW because
  // the list is now empty.
  EXPECT_EQ(windows_->HandleEvent(close), EVT_NO_WINDOW);
  TOOLKIT_EVENT exit(EVT_EXIT);
  EXPECT_EQ(windows_->HandleEvent(exit), EVT_EXIT);
}

TEST_F(WindowManagerTest, ModalWindowRefusesClicksElsewhereWithABeep) {
  auto* back = new LOG_WINDOW("back", &log_, 10);
  auto* modal = new LOG_WINDOW("modal", &log_, 300, WOAF_MODAL);
  windows_->Add(back);
  windows_->Add(modal);
  log_.clear();
  // x = 50 lies in "back" (10 to 210) and outside "modal" (from 300). Click sends a press and a
  // release, yet one beep is expected for the pair.
  Click(50, 100);
  EXPECT_EQ(host_->CountLog("beep"), 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"modal", "back"}));
  EXPECT_TRUE(log_.empty());  // the click reached nobody
  Click(350, 100);
  EXPECT_EQ(host_->CountLog("beep"), 1);
  EXPECT_FALSE(log_.empty());
  // Without the modal flag the click brings the back window forward.
  modal->advanced_flags &= ~WOAF_MODAL;
  Click(50, 100);
  EXPECT_EQ(Names(), (std::vector<std::string>{"back", "modal"}));
}

TEST_F(WindowManagerTest, FrontWindowTitleIsBlueAndTheOthersGrey) {
  // The window added last is in front, so "b" gets the blue title.
  windows_->Add(new LOG_WINDOW("a", &log_, 10));
  windows_->Add(new LOG_WINDOW("b", &log_, 300));
  EXPECT_EQ(Screen(15, 55), LOOK_GREY);  // a's title bar, inside its 1-pixel border
  EXPECT_EQ(Screen(305, 55), LOOK_BLUE);
  EXPECT_EQ(Screen(10, 50), LOOK_BLACK);  // the border
  EXPECT_EQ(Screen(15, 150), LOOK_GREY);  // the face
}

// A selectable child that logs the keys it is handed and the user-function calls.
class LOG_OBJECT : public TOOLKIT_WINDOW_OBJECT {
 public:
  LOG_OBJECT(const char* name, int32_t left, std::vector<std::string>* log)
      : TOOLKIT_WINDOW_OBJECT(left, 10, 40, 20, WOF_PIXEL_UNITS, 0), log_(log) {
    SetName(name);
    // Notify casts the object to LOG_OBJECT, which holds because it is installed here, on this
    // class's own objects.
    user_function = Notify;
  }
  int32_t HandleEvent(TOOLKIT_EVENT& event) override {
    // The low byte of the stroke is its character. Just 'x' is logged and consumed; Tab and the
    // rest go on to the base class, which the focus tests depend on.
    if (event.type == DEV_KEYBOARD && (event.raw_code & 0xFF) == 'x') {
      log_->push_back(Name() + " key");
      return event.type;
    }
    return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
  }
  static int32_t Notify(TOOLKIT_WINDOW_OBJECT* object, TOOLKIT_EVENT&, int32_t code) {
    static_cast<LOG_OBJECT*>(object)->log_->push_back(object->Name() + " " + std::to_string(code));
    return code;
  }

 private:
  std::vector<std::string>* log_;
};

// Starts at -1 so that a topic that was never shown cannot pass for context 35.
int32_t g_help_context = -1;
struct RECORDING_HELP : TOOLKIT_HELP_SYSTEM {
  void ShowTopic(TOOLKIT_WINDOW_MANAGER*, int32_t context) override { g_help_context = context; }
};

TEST_F(WindowManagerTest, KeysFollowAddingOrderAndEscF1AndDoubleClicksAreMapped) {
  // The last argument, 35, is the help context that EVT_HELP is expected to hand to ShowTopic.
  auto* dialog = new UIW_WINDOW(100, 100, 300, 200, WOF_PIXEL_UNITS | WOF_BORDER, 0, 35);
  auto* first = new LOG_OBJECT("first", 10, &log_);
  auto* second = new LOG_OBJECT("second", 100, &log_);
  dialog->Add(new TOOLKIT_TITLE("Dialog", 5));
  dialog->Add(first);
  dialog->Add(second);
  windows_->Add(dialog);
  std::string title;
  EXPECT_EQ(dialog->Query(QUERY_GET_TITLE, &title), 1);
  EXPECT_EQ(title, "Dialog");
  dialog->Query(QUERY_SET_TITLE, const_cast<char*>("Renamed"));
  EXPECT_EQ(dialog->TitleText(), "Renamed");
  EXPECT_EQ(dialog->Current(), first);  // the first control added has the focus
  // The first Tab moves the focus from "first" to "second", and the next one wraps back, hence the
  // order of the two log lines.
  Key("Tab");
  Key("x");
  Key("Tab");
  Key("x");
  EXPECT_EQ(log_, (std::vector<std::string>{"second key", "first key"}));
  RECORDING_HELP help_system;
  // The global points at a local object, so it must be cleared before the test returns.
  g_toolkit.help_system = &help_system;
  Key("F1");
  Key("Esc");
  // F1 and Esc post events and do not act at once. Drain takes them out undelivered, so the dialog
  // stays open and the help event is handed over by hand below.
  EXPECT_EQ(Drain(), (std::vector<int32_t>{EVT_HELP, EVT_CLOSE}));
  TOOLKIT_EVENT help(EVT_HELP);
  windows_->HandleEvent(help);
  EXPECT_EQ(g_help_context, 35);
  g_toolkit.help_system = nullptr;
  log_.clear();
  const TOOLKIT_RECT box = first->true_region;
  Click(box.left + 2, box.top + 2);
  Click(box.left + 2, box.top + 2);
  // The first two clicks make one double click, reported as 1012. The delay keeps the third from
  // pairing with the second, so a single line is logged.
  DosDelay(1000);
  Click(box.left + 2, box.top + 2);
  EXPECT_EQ(log_, (std::vector<std::string>{"first 1012"}));
}

// A window with a menu bar of two items, posting 10022/10026 and 10501.
class MenuTest : public WindowManagerTest {
 protected:
  void SetUp() override {
    WindowManagerTest::SetUp();
    window_ = new LOG_WINDOW("main", &log_, 0);
    menu_ = new TOOLKIT_PULL_DOWN_MENU(0, 0x224, 0);
    // The letter after & is the hot key: Alt+T opens this menu, and a plain "d" picks "&Delete"
    // once it is open.
    menu_->Add(new TOOLKIT_PULL_DOWN_ITEM("&Trip", 0, kTrip));
    menu_->Add(new TOOLKIT_PULL_DOWN_ITEM("&Help", 0, kHelp));
    window_->Add(menu_);
    windows_->Add(window_);
  }
  TOOLKIT_RECT ItemBox(int i) const { return menu_->Items()[static_cast<size_t>(i)]->true_region; }
  // The first field is the value posted when the item is chosen. The separator takes an index of
  // its own, so "&Delete" is item 2, not 1.
  static constexpr TOOLKIT_MENU_ITEM_ENTRY kTrip[] = {
      {10022, nullptr, "&New", 0}, {0, nullptr, "", 1}, {10026, nullptr, "&Delete", 0}, {0, nullptr, nullptr, 0}};
  static constexpr TOOLKIT_MENU_ITEM_ENTRY kHelp[] = {{10501, nullptr, "&Help On Help", 0}, {0, nullptr, nullptr, 0}};
  LOG_WINDOW* window_ = nullptr;
  TOOLKIT_PULL_DOWN_MENU* menu_ = nullptr;
};

TEST_F(MenuTest, MouseOpensTheMenuAndAChoiceClosesItBeforeThePostedValue) {
  const TOOLKIT_RECT trip = ItemBox(0);
  // 50 is the window's top edge and 1 its border.
  EXPECT_EQ(trip.top, 50 + 1 + LOOK_TITLE_HEIGHT);  // the bar sits under the title
  Click(trip.left + 3, trip.top + 3);
  ASSERT_NE(menu_->OpenPopup(), nullptr);
  EXPECT_EQ(Names(), (std::vector<std::string>{"popup", "main"}));
  const TOOLKIT_RECT del = menu_->OpenPopup()->ItemRect(2);
  Click(del.left + 5, del.top + 5);
  // The close is queued ahead of the command, so the popup is gone by the time the command is
  // delivered.
  EXPECT_EQ(Drain(), (std::vector<int32_t>{EVT_CLOSE_TEMPORARY, 10026}));
  // Drain has removed the posted close, so the test delivers one itself.
  TOOLKIT_EVENT close(EVT_CLOSE_TEMPORARY);
  windows_->HandleEvent(close);
  EXPECT_EQ(Names(), (std::vector<std::string>{"main"}));
  EXPECT_FALSE(menu_->Active());
  // A click on the open item's title closes it; a click elsewhere closes it too.
  Click(trip.left + 3, trip.top + 3);
  Click(trip.left + 3, trip.top + 3);
  EXPECT_EQ(menu_->OpenPopup(), nullptr);
  Click(trip.left + 3, trip.top + 3);
  // This point is outside both the menu and the main window, which ends at x = 200 and y = 200.
  Click(400, 300);
  EXPECT_EQ(menu_->OpenPopup(), nullptr);
  EXPECT_EQ(Names(), (std::vector<std::string>{"main"}));
}

TEST_F(MenuTest, LoneAltAndArrowsWorkTheBarAndSkipSeparators) {
  TOOLKIT_EVENT activate(EVT_ACTIVATE_MENU);
  windows_->HandleEvent(activate);
  EXPECT_TRUE(menu_->Active());
  EXPECT_EQ(menu_->CurrentIndex(), 0);
  Key("Right");
  EXPECT_EQ(menu_->CurrentIndex(), 1);
  Key("Right");
  EXPECT_EQ(menu_->CurrentIndex(), 0);  // wraps
  Key("Down");
  ASSERT_NE(menu_->OpenPopup(), nullptr);
  Key("Down");
  Key("Down");  // over the separator to "&Delete"
  EXPECT_EQ(menu_->OpenPopup()->CurrentIndex(), 2);
  Key("Right");  // the neighbouring menu replaces this one
  // The popup is asked for again because Right has replaced the one used above.
  ASSERT_NE(menu_->OpenPopup(), nullptr);
  EXPECT_EQ(menu_->CurrentIndex(), 1);
  Key("Down");
  Key("Enter");
  // One close is queued, the one for the choice: swapping the Trip popup for the Help popup posted
  // nothing.
  EXPECT_EQ(Drain(), (std::vector<int32_t>{EVT_CLOSE_TEMPORARY, 10501}));
}

TEST_F(MenuTest, AltHotKeyOpensItsMenuAndALetterChoosesAnItem) {
  Key("Alt+H");
  EXPECT_EQ(menu_->CurrentIndex(), 1);
  ASSERT_NE(menu_->OpenPopup(), nullptr);
  Key("Esc");
  // Delivers what Esc has posted, so that the checks below see the menu after the queue has been
  // worked off.
  Pump();
  EXPECT_EQ(menu_->OpenPopup(), nullptr);
  EXPECT_FALSE(menu_->Active());
  Key("Alt+T");
  // The letter works without Alt while the popup is open, and posts the same pair of events as a
  // mouse choice.
  Key("d");
  EXPECT_EQ(Drain(), (std::vector<int32_t>{EVT_CLOSE_TEMPORARY, 10026}));
}

TEST_F(MenuTest, PostedCommandsPassAnOpenPopupToTheWindowBelow) {
  Key("Alt+T");
  ASSERT_NE(menu_->OpenPopup(), nullptr);
  // Drops what opening the menu logged, so the comparison shows the tick alone, received once.
  log_.clear();
  TOOLKIT_EVENT tick(29023);
  windows_->HandleEvent(tick);
  EXPECT_EQ(log_, (std::vector<std::string>{"main 29023"}));
  // The popup is in front but is passed over, and a tick does not close it as a click elsewhere
  // would.
  EXPECT_NE(menu_->OpenPopup(), nullptr);
}

}  // namespace
