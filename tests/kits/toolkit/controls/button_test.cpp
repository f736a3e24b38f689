// Buttons: presses by mouse and keys posting the value, radio choice in an exclusive group,
// check-box toggling, hot keys, and the marks drawn for both states.
#include <gtest/gtest.h>

#include "kits/toolkit/controls/controls_test_fixture.h"
#include "kits/toolkit/controls/toolkit_button.h"
#include "kits/toolkit/controls/toolkit_group.h"
#include "kits/toolkit/controls/toolkit_string.h"

namespace {

// Drives buttons in a shown dialog with the fixture's mouse and key helpers and checks three
// results: the value posted to the queue, the calls to a counting user function, and the pixels on
// the screen. Reading the posted count empties the queue, so a check uses up what came before it.
// The select counter is shared by the tests and is zeroed just before the presses it is to count.
// Pixel tests compare against fixed colours or against a second snapshot of the same area.
constexpr int32_t kValue = 12345;
int g_selects = 0;

// Counts only EVT_SELECT, so a call with another code leaves the counter alone, and hands back the
// code it was given.
int32_t CountSelect(TOOLKIT_WINDOW_OBJECT*, TOOLKIT_EVENT&, int32_t code) {
  if (code == EVT_SELECT) ++g_selects;
  return code;
}

class ButtonTest : public CONTROLS_TEST {
 protected:
  // Buttons made here all post the same kValue, so the posted count cannot tell two of them apart.
  // The caller gets the pointer back and must subtract the button from the dialog before deleting
  // it.
  TOOLKIT_BUTTON* AddButton(const char* text, int32_t left, int32_t top, int32_t flags = BTF_SEND_MESSAGE) {
    auto* button = new TOOLKIT_BUTTON(left, top, 100, text, flags, WOF_PIXEL_UNITS, CountSelect, kValue, nullptr);
    dialog_->Add(button);
    return button;
  }
};

TEST_F(ButtonTest, PressPostsTheValueAndCallsTheUserFunctionOnlyWhenCompleted) {
  struct CASE {
    const char* name;
    int presses;
  };
  for (const CASE& c :
       {CASE{"click", 1}, CASE{"release outside", 0}, CASE{"Enter", 1}, CASE{"Space", 1}, CASE{"other key", 0}}) {
    SCOPED_TRACE(c.name);
    auto* button = AddButton("~Go", 10, 10);
    // The dialog joins the window manager once; later rounds add their button to a dialog that is
    // already on the screen.
    if (!shown_) Show();
    dialog_->SetCurrent(button);
    // Empties the queue of whatever showing the dialog and moving the focus left there, so that
    // Posted counts this round's press alone.
    Drain();
    g_selects = 0;
    const std::string name = c.name;
    const TOOLKIT_RECT r = button->true_region;
    if (name == "click") Click(button);
    // The press starts inside the button and ends 40 pixels beyond its right and bottom edges, so
    // it must neither post nor notify.
    if (name == "release outside") Drag(r.left + 3, r.top + 3, r.right + 40, r.bottom + 40);
    if (name == "Enter" || name == "Space") Keys({name});
    if (name == "other key") Keys({"Down"});
    EXPECT_EQ(Posted(kValue), c.presses);
    EXPECT_EQ(g_selects, c.presses);
    // Subtracted before it is deleted, so the dialog holds no dead pointer when the next round
    // puts a new button at the same place.
    dialog_->Subtract(button);
    delete button;
  }
}

TEST_F(ButtonTest, OnlyTheFocusedButtonLooksFocusedAfterEachPress) {
  TOOLKIT_BUTTON* buttons[3] = {AddButton("One", 10, 10), AddButton("Two", 10, 50), AddButton("Three", 10, 90)};
  Show();
  // Covers the dialog's full width down to 2 pixels below the last button, so traces beside and
  // between the buttons count too.
  const TOOLKIT_RECT area{dialog_->true_region.left, dialog_->true_region.top, dialog_->true_region.right,
                          buttons[2]->true_region.bottom + 2};
  // Reads the area row by row. The area is fixed, so two snapshots have the same size and the same
  // index means the same pixel.
  auto screen = [&] {
    std::vector<uint8_t> pixels;
    for (int y = area.top; y <= area.bottom; ++y)
      for (int x = area.left; x <= area.right; ++x) pixels.push_back(Screen(x, y));
    return pixels;
  };
  // Presses let go beside the button (nothing chosen), a full click, Tab and a click back:
  // after each, the screen is what a full redraw of the window gives.
  struct STEP {
    const char* name;
    int press;  // the button pressed, or -1 for Tab
    bool let_go_outside;
    int current;
  };
  // A press moves the focus even when it is let go outside: "press Two" expects button 1 to be
  // current though nothing was chosen. Tab then goes from One to Two.
  for (const STEP& step :
       {STEP{"press Two", 1, true, 1}, STEP{"press Three", 2, true, 2}, STEP{"click One", 0, false, 0},
        STEP{"Tab", -1, false, 1}, STEP{"click Three", 2, false, 2}}) {
    SCOPED_TRACE(step.name);
    if (step.press < 0) {
      Keys({"Tab"});
    } else {
      const TOOLKIT_RECT r = buttons[step.press]->true_region;
      const int32_t to_x = step.let_go_outside ? r.right + 40 : r.left + 3;
      Drag(r.left + 3, r.top + 3, to_x, r.top + 3);
    }
    Drain();
    ASSERT_EQ(dialog_->Current(), buttons[step.current]);
    // This snapshot must come before the full Draw, which would paint over the leftovers that the
    // comparison looks for.
    const std::vector<uint8_t> shown = screen();
    dialog_->Draw();
    const std::vector<uint8_t> redrawn = screen();
    size_t stale = 0;
    for (size_t i = 0; i < shown.size(); ++i) stale += shown[i] != redrawn[i] ? 1 : 0;
    EXPECT_EQ(stale, 0u) << "pixels left from an earlier focus";
  }
}

TEST_F(ButtonTest, FaceHasAnOutlineATwoPixelBevelAndABlackCaptionInEveryState) {
  // A second button to hold the focus while the first is checked in its plain state.
  auto* other = AddButton("Other", 10, 60);
  auto* button = new TOOLKIT_BUTTON(10, 10, 100, "Caption", BTF_SEND_MESSAGE, WOF_PIXEL_UNITS | WOF_CENTRE_TEXT,
                                    nullptr, kValue, nullptr);
  dialog_->Add(button);
  Show();
  const TOOLKIT_RECT r = button->true_region;
  const int32_t mid_y = (r.top + r.bottom) / 2, mid_x = (r.left + r.right) / 2;
  struct CASE {
    const char* name;
    bool focused, pressed;
  };
  for (const CASE& c : {CASE{"plain", false, false}, CASE{"focused", true, false}, CASE{"pressed", true, true}}) {
    SCOPED_TRACE(c.name);
    dialog_->SetCurrent(c.focused ? static_cast<TOOLKIT_WINDOW_OBJECT*>(button) : other);
    // Only the press is sent, so the button is still down while it is drawn and measured; the
    // release comes at the end of the round.
    if (c.pressed) Mouse(mid_x, mid_y, MOUSE_LEFT_CHANGED | MOUSE_LEFT_DOWN);
    button->Draw();
    for (auto [x, y] : {std::pair{r.left, mid_y}, {r.right, mid_y}, {mid_x, r.top}, {mid_x, r.bottom}}) {
      EXPECT_EQ(Screen(x, y), LOOK_BLACK) << "outline at " << x << "," << y;
    }
    // Pressing turns the light round: the left side goes from two white pixels to one dark grey
    // pixel followed by one in the face's grey.
    const uint8_t top_left = c.pressed ? LOOK_DARK_GREY : LOOK_WHITE;
    EXPECT_EQ(Screen(r.left + 1, mid_y), top_left);
    EXPECT_EQ(Screen(r.left + 2, mid_y), c.pressed ? LOOK_GREY : LOOK_WHITE);
    if (!c.pressed) {
      EXPECT_EQ(Screen(r.right - 2, mid_y), LOOK_DARK_GREY);
    }
    // Inside the bevel only the grey face, the black caption and the black focus dots.
    int black = 0, other_colours = 0;
    // Starts 3 pixels in from each edge, past the one-pixel outline and the two-pixel bevel.
    for (int y = r.top + 3; y <= r.bottom - 3; ++y) {
      for (int x = r.left + 3; x <= r.right - 3; ++x) {
        const uint8_t p = Screen(x, y);
        if (p == LOOK_BLACK) ++black;
        if (p != LOOK_BLACK && p != LOOK_GREY) ++other_colours;
      }
    }
    EXPECT_GT(black, 20);
    EXPECT_EQ(other_colours, 0);
    // The focus is a dotted frame inside the face: every other pixel of its top side.
    const int32_t dots_y = r.top + 4 + (c.pressed ? 1 : 0);
    int dots = 0;
    // Columns left + 6 to left + 20 are 15 pixels, so a frame dotted on every other pixel gives 7
    // or 8, depending on where it starts.
    for (int x = r.left + 6; x <= r.left + 20; ++x) dots += Screen(x, dots_y) == LOOK_BLACK ? 1 : 0;
    EXPECT_EQ(dots >= 7 && dots <= 8, c.focused) << dots << " dots";
    if (!c.focused) {
      EXPECT_EQ(dots, 0);
    }
    // Lets the button go outside, which ends the press without a choice.
    if (c.pressed) Mouse(r.right + 40, mid_y, MOUSE_LEFT_CHANGED);
  }
}

TEST_F(ButtonTest, ButtonWithoutSendMessagePostsNothingButStillNotifies) {
  // Flags of 0 leave out BTF_SEND_MESSAGE, so the click reaches the user function but not the
  // queue.
  auto* button = AddButton("Plain", 10, 10, 0);
  Show();
  g_selects = 0;
  Drain();
  Click(button);
  EXPECT_EQ(Posted(kValue), 0);
  EXPECT_EQ(g_selects, 1);
}

TEST_F(ButtonTest, RadioButtonsOfAnExclusiveGroupKeepOneChoice) {
  auto* group = new TOOLKIT_GROUP(10, 10, 200, 120, "Topic", GPF_EXCLUSIVE, WOF_PIXEL_UNITS);
  TOOLKIT_BUTTON* radios[3];
  for (int i = 0; i < 3; ++i) {
    // Each radio button posts its own value, kValue + i, so the queue shows which one was chosen.
    radios[i] = new TOOLKIT_BUTTON(5, 20 + 30 * i, 120, "R", BTF_RADIO_BUTTON | BTF_SEND_MESSAGE, WOF_PIXEL_UNITS,
                                   nullptr, kValue + i, "radioButton");
    group->Add(radios[i]);
  }
  group->Add(radios[0]);  // adding a member again makes it the choice
  dialog_->Add(group);
  Show();
  // Gives one digit per radio button in order, so "001" means that only the third is chosen.
  auto chosen = [&] {
    std::string marks;
    for (TOOLKIT_BUTTON* r : radios) marks += r->Selected() ? '1' : '0';
    return marks;
  };
  EXPECT_EQ(chosen(), "100");
  Click(radios[2]);
  EXPECT_EQ(chosen(), "001");
  EXPECT_EQ(Posted(kValue + 2), 1);
  // A press let go outside leaves the choice where it was.
  const TOOLKIT_RECT r = radios[1]->true_region;
  Drag(r.left + 3, r.top + 3, 600, 470);
  EXPECT_EQ(chosen(), "001");
  EXPECT_EQ(Posted(kValue + 1), 0);
  // Arrows move the choice round the group.
  dialog_->SetCurrent(group);
  // The third is chosen, so Down wraps to the first. The two Ups then wrap back to the third and
  // stop at the second, giving "010".
  Keys({"Down"});
  EXPECT_EQ(chosen(), "100");
  Keys({"Up", "Up"});
  EXPECT_EQ(chosen(), "010");
  EXPECT_EQ(group->SelectedButton(), radios[1]);
  // Choosing from code must clear the others just as a click does.
  radios[0]->SetSelected(true);
  EXPECT_EQ(chosen(), "100");
}

TEST_F(ButtonTest, CheckBoxTogglesUnlessItIsNoToggleAndDrawsEachState) {
  auto* box = AddButton("Sonar Off", 10, 10, BTF_CHECK_BOX | BTF_SEND_MESSAGE);
  auto* fixed = AddButton("Fixed", 10, 50, BTF_CHECK_BOX | BTF_NO_TOGGLE);
  Show();
  const TOOLKIT_RECT& r = box->true_region;
  // Takes the leftmost 17 columns over the box's full height, where the two states must look
  // different.
  auto snapshot = [&] {
    std::vector<uint8_t> pixels;
    for (int y = r.top; y <= r.bottom; ++y)
      for (int x = r.left; x <= r.left + 16; ++x) pixels.push_back(Screen(x, y));
    return pixels;
  };
  const auto clear = snapshot();
  Click(box);
  EXPECT_TRUE(box->Selected());
  const auto ticked = snapshot();
  EXPECT_NE(clear, ticked);
  Keys({"Space"});  // a second click this soon would be a double click
  EXPECT_FALSE(box->Selected());
  EXPECT_EQ(snapshot(), clear);
  // Clearing the box posts its value as ticking it does: one from the click and one from Space.
  EXPECT_EQ(Posted(kValue), 2);
  Click(fixed);
  EXPECT_FALSE(fixed->Selected());
}

TEST_F(ButtonTest, HotKeysPressWithAltAlwaysAndWithTheLetterOutsideTextFields) {
  auto* quit = AddButton("~Quit", 10, 10);
  auto* field = new TOOLKIT_STRING(10, 60, 100, "", 20, 0, WOF_PIXEL_UNITS | WOF_BORDER, nullptr);
  dialog_->Add(field);
  Show();
  struct CASE {
    TOOLKIT_WINDOW_OBJECT* current;
    const char* key;
    int presses;
    const char* field_text;
  };
  // A plain "q" presses the button while the button is current, but with the text field current it
  // must be typed instead. Alt+Q presses it in both cases, and "x" belongs to no button.
  for (const CASE& c : {CASE{quit, "q", 1, ""}, CASE{quit, "Alt+Q", 1, ""}, CASE{field, "Alt+Q", 1, ""},
                        CASE{field, "q", 0, "q"}, CASE{quit, "x", 0, ""}}) {
    SCOPED_TRACE(c.key);
    // Clears what an earlier case typed, so the text checked below comes from this stroke alone.
    field->DataSet("");
    dialog_->SetCurrent(c.current);
    Drain();
    TOOLKIT_EVENT event(DEV_KEYBOARD);
    HOST_KEY stroke{};
    ASSERT_TRUE(BiosStrokeFromName(c.key, &stroke));
    event.raw_code = stroke.code;
    event.key.shift = stroke.shift;
    // The window's own routing reaches the current object; the hot key is looked up first.
    if (!ToolkitButtonHotKey(dialog_, event)) windows_->HandleEvent(event);
    EXPECT_EQ(Posted(kValue), c.presses);
    EXPECT_STREQ(field->DataGet(), c.field_text);
  }
}

}  // namespace
