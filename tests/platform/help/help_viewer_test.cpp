// The help system against the generated help file: topics by context, the fixed texts for a
// missing file or topic, the one window brought to the front again, its lifetime, and the
// plain palette map it gives its title and text.
#include "platform/help/help_viewer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "datagen/storage_contents.h"
#include "datagen/storage_help.h"
#include "kits/toolkit/controls/toolkit_palette_map.h"
#include "kits/toolkit/lists/toolkit_text.h"
#include "kits/toolkit/toolkit_storage.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "kits/toolkit/toolkit_title.h"
#include "kits/toolkit/toolkit_window.h"
#include "platform/help/plain_palette_map.h"
#include "support/temp_drive.h"

namespace {

// Finds the expected topic in the data that the help file is generated from. An unknown context
// fails the test without stopping it, so the function still has to return something: a blank
// topic.
const HELP_TOPIC& GameTopic(int16_t context) {
  for (const HELP_TOPIC& topic : GameHelpTopics()) {
    if (topic.context == context) return topic;
  }
  // Static, because the function returns a reference that must stay valid after the return.
  static const HELP_TOPIC none{0, "", "", ""};
  ADD_FAILURE() << "no topic " << context;
  return none;
}

// Writes a generated help file to a temporary drive and leaves the making of the viewer to each
// test, since some cases need a file that does not exist.
class HelpViewerTest : public TOOLKIT_TEST {
 protected:
  void SetUp() override {
    TOOLKIT_TEST::SetUp();
    MakeWindowManager();
    const std::vector<uint8_t> file = BuildHelpFile(false);
    drive_.Write("TARNW.TWH", std::vector<unsigned char>(file.begin(), file.end()));
  }
  void TearDown() override {
    // The viewer goes before the base class clears up, because its destructor still takes its
    // window out of the manager.
    viewer_.reset();
    TOOLKIT_TEST::TearDown();
  }
  void MakeViewer(const std::string& file) {
    viewer_ = std::make_unique<HELP_VIEWER>(drive_.Dos(file).c_str(), windows_.get(), 1);
  }
  std::string Title() const { return viewer_->Title()->Text(); }
  std::string Body() const { return viewer_->Text()->Text(); }

  TEMP_DRIVE drive_;
  std::unique_ptr<HELP_VIEWER> viewer_;
};

TEST_F(HelpViewerTest, ShowsTheTopicOfTheContextOrTheFixedTexts) {
  struct CASE {
    const char* file;
    // Wider than the 16-bit topic number on purpose: 70000 cut to 16 bits would become 4464, so
    // the case covers a context that no topic number can hold.
    int32_t context;
    int16_t topic;  // 0: the fixed texts
  };
  const CASE cases[] = {
      {"TARNW.TWH", 35, 35},  // Help On Toolbar
      {"TARNW.TWH", 0, 1},    // the default context
      {"TARNW.TWH", 999, 0},  // no such topic
      {"TARNW.TWH", 70000, 0}, {"MISSING.TWH", 35, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " context " + std::to_string(c.context));
    MakeViewer(c.file);
    // Without the file there is no storage, yet the viewer is made and ShowTopic still works, with
    // the fixed texts.
    EXPECT_EQ(viewer_->Storage() != nullptr, std::string(c.file) == "TARNW.TWH");
    viewer_->ShowTopic(windows_.get(), c.context);
    ASSERT_EQ(windows_->First(), viewer_->Window());
    if (c.topic != 0) {
      EXPECT_EQ(Title(), GameTopic(c.topic).title);
      EXPECT_EQ(Body(), GameTopic(c.topic).text);
    } else {
      EXPECT_EQ(Title(), "No Help");
      EXPECT_EQ(Body(), "No help available at this point.");
    }
    EXPECT_EQ(viewer_->Window()->TitleText(), Title());
    // Ends the viewer inside the loop, both to check that its window goes with it and to start the
    // next case with an empty manager.
    viewer_.reset();
    EXPECT_TRUE(windows_->Windows().empty()) << "the viewer takes its window away";
  }
}

TEST_F(HelpViewerTest, AskingAgainBringsTheOneWindowToTheFrontWithTheNewTopic) {
  MakeViewer("TARNW.TWH");
  viewer_->ShowTopic(windows_.get(), 35);
  auto* other = new UIW_WINDOW(10, 10, 100, 100, WOF_PIXEL_UNITS | WOF_BORDER, 0, 0);
  // Puts another window in front, so that the next request has to move the help window and not
  // just refill it.
  windows_->Add(other);
  ASSERT_EQ(windows_->First(), other);

  viewer_->ShowTopic(windows_.get(), 2);
  // The other window and the help window make two; a second help window would make three.
  EXPECT_EQ(windows_->Windows().size(), 2u);
  EXPECT_EQ(windows_->First(), viewer_->Window());
  EXPECT_EQ(Title(), GameTopic(2).title);

  viewer_->ShowTopic(windows_.get(), 999);  // a found topic does not linger
  EXPECT_EQ(Title(), "No Help");
  EXPECT_EQ(Body(), "No help available at this point.");
}

TEST_F(HelpViewerTest, ClosingOnlyHidesTheWindowAndTheManagersEndIsSurvived) {
  MakeViewer("TARNW.TWH");
  UIW_WINDOW* window = viewer_->Window();
  // This flag lets the window outlive its close. The manager lets go of it without deleting it, so
  // the pointer taken above stays good for the checks that follow.
  EXPECT_NE(window->advanced_flags & WOAF_NO_DESTROY, 0);
  viewer_->ShowTopic(windows_.get(), 35);
  TOOLKIT_EVENT close(EVT_CLOSE);
  windows_->HandleEvent(close);  // what the OK button posts
  EXPECT_FALSE(windows_->Contains(window));
  viewer_->ShowTopic(windows_.get(), 2);
  // The same object comes back, not a new window with the same contents.
  EXPECT_EQ(viewer_->Window(), window);
  EXPECT_EQ(windows_->First(), window);
  EXPECT_EQ(Title(), GameTopic(2).title);

  windows_.reset();  // a manager deletes every window it still holds
  // The window was in the manager and died with it, so the viewer must have dropped its pointer.
  // Otherwise the reset below would delete the window a second time.
  EXPECT_EQ(viewer_->Window(), nullptr);
  viewer_.reset();
}

TEST_F(HelpViewerTest, EnterClosesTheWindowWhereverTheFocusIs) {
  MakeViewer("TARNW.TWH");
  UIW_WINDOW* window = viewer_->Window();
  // Relies on the OK button being the last child added to the window; a child added after it would
  // break the cases that set the focus on OK.
  TOOLKIT_WINDOW_OBJECT* ok = window->Children().back();
  EXPECT_EQ(window->Current(), viewer_->Text());  // the text has the focus as the window opens
  struct CASE {
    const char* key;
    bool on_ok;
    bool closes;
  };
  // Enter closes from either place, while Space closes only from the button. Space and Down on the
  // text must leave the window open.
  for (const CASE& c : {CASE{"Enter", false, true}, CASE{"Enter", true, true}, CASE{"Space", false, false},
                        CASE{"Down", false, false}, CASE{"Space", true, true}}) {
    SCOPED_TRACE(std::string(c.key) + (c.on_ok ? " on OK" : " on the text"));
    viewer_->ShowTopic(windows_.get(), 35);
    // Set after ShowTopic, so the case decides the focus and not the way the window opens.
    window->SetCurrent(c.on_ok ? ok : viewer_->Text());
    SendKey(c.key);
    Pump();
    EXPECT_EQ(windows_->Contains(window), !c.closes);
    // Takes out a window that stayed open, so that every case starts with it hidden. The viewer
    // keeps the object and shows it again in the next round.
    if (windows_->Contains(window)) windows_->Subtract(window);
  }
}

TEST_F(HelpViewerTest, TitleTextAndSystemButtonGetThePlainMap) {
  MakeViewer("TARNW.TWH");
  EXPECT_EQ(viewer_->Title()->palette_map, PLAIN_PALETTE_MAP);
  EXPECT_EQ(viewer_->Text()->palette_map, PLAIN_PALETTE_MAP);
  int system_buttons = 0;
  // The system button is found among the support objects, not the ordinary children. It is counted
  // because a loop that met no such button would otherwise pass without checking anything.
  for (TOOLKIT_WINDOW_OBJECT* object : viewer_->Window()->Support()) {
    if (dynamic_cast<TOOLKIT_SYSTEM_BUTTON*>(object) != nullptr) {
      ++system_buttons;
      EXPECT_EQ(object->palette_map, PLAIN_PALETTE_MAP);
    }
  }
  EXPECT_EQ(system_buttons, 1);
}

TEST(PlainPaletteMapTest, EqualsTheDefaultMapExceptSixColourPairs) {
  struct CHANGE {
    int32_t class_id;
    uint32_t mask;
    int32_t foreground, background;
  };
  const CHANGE changes[] = {{WID_WINDOW_OBJECT, 4, 0, 7}, {WID_BUTTON, 36, 0, 7}, {WID_BUTTON, 4, 0, 7},
                            {WID_WINDOW, 16, 7, 7},       {WID_LIST, 16, 7, 7},   {WID_LIST, 8, 246, 248}};
  int changed = 0;
  // Runs one past the row count on purpose: both tables have a closing row at that index, whose
  // class is -1.
  for (int32_t i = 0; i <= TOOLKIT_PALETTE_MAP_ROWS; ++i) {
    const TOOLKIT_PALETTE_MAP_ROW& plain = PLAIN_PALETTE_MAP[i];
    const TOOLKIT_PALETTE_MAP_ROW& base = g_toolkit_default_palette_map[i];
    SCOPED_TRACE("row " + std::to_string(i) + " class " + std::to_string(base.class_id));
    EXPECT_EQ(plain.class_id, base.class_id);
    EXPECT_EQ(plain.state_mask, base.state_mask);
    int32_t foreground = base.palette.colour_foreground, background = base.palette.colour_background;
    for (const CHANGE& change : changes) {
      // Class and mask must both match, since one class can have several rows: WID_BUTTON changes
      // under mask 36 and under mask 4.
      if (change.class_id == base.class_id && change.mask == base.state_mask) {
        foreground = change.foreground;
        background = change.background;
        ++changed;
      }
    }
    // Without a matching change the expected colours are still those of the default row, so a
    // stray difference in any other row fails here.
    EXPECT_EQ(plain.palette.colour_foreground, foreground);
    EXPECT_EQ(plain.palette.colour_background, background);
    EXPECT_EQ(plain.palette.mono_foreground, base.palette.mono_foreground);
    EXPECT_EQ(plain.palette.grey_background, base.palette.grey_background);
  }
  // Guards the list itself: if one of the six pairs matched no row and the others matched once,
  // the count would stop at 5.
  EXPECT_EQ(changed, 6);
  EXPECT_EQ(PLAIN_PALETTE_MAP[TOOLKIT_PALETTE_MAP_ROWS].class_id, -1);
}

}  // namespace
