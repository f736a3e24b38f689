// The multi-line text: word wrapping, the requested view, replacing the text, editing
// keys and scrolling with its scroll bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kits/toolkit/lists/lists_test_fixture.h"
#include "kits/toolkit/lists/toolkit_scroll_bar.h"
#include "kits/toolkit/lists/toolkit_text.h"
#include "kits/toolkit/toolkit_look.h"

namespace {

class TextTest : public LISTS_TEST {
 protected:
  // Twenty numbered lines of 7 characters, each ended by a line feed but the last.
  static std::string NumberedLines() {
    std::string text;
    for (int i = 0; i < 20; ++i) {
      if (i > 0) text += '\n';
      text += "line " + std::string(i < 10 ? "0" : "") + std::to_string(i);
    }
    return text;
  }
  // A view-only text (or an editor) 200 x 100 pixels with a scroll bar, in the window.
  TOOLKIT_TEXT* MakeText(const std::string& text, int32_t object_flags, int32_t max_length = 0) {
    auto* t = new TOOLKIT_TEXT(10, 10, 200, 100, text.c_str(), max_length, 0,
                               WOF_PIXEL_UNITS | WOF_BORDER | object_flags, nullptr);
    t->Add(new TOOLKIT_SCROLL_BAR(0, 0, 0, 0, SBF_VERTICAL, WOF_SUPPORT_OBJECT | WOF_NON_FIELD_REGION | WOF_BORDER));
    window_->Add(t);
    return t;
  }
};

TEST_F(TextTest, WrapsAtSpacesToTheWidthAndBreaksAtLineFeeds) {
  struct CASE {
    const char* text;
    const char* fits;  // the widest text a line may take
    std::vector<std::string> lines;
  };
  const CASE cases[] = {
      {"one two three", "one two", {"one two ", "three"}},
      {"hi it", "hi i", {"hi ", "it"}},           // the word goes down whole
      {"abcdefgh", "abc", {"abc", "def", "gh"}},  // a word wider than a line is cut
      {"a\nb", "wide enough", {"a", "b"}},
      {"line\n", "wide enough", {"line", ""}},
      {"a\r\nb", "a", {"a\r", "b"}},  // the carriage return takes no room
      {"", "a", {""}},
      {"x  \n\ny", "x", {"x  ", "", "y"}},  // spaces hang past the edge
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\" fitting \"" + c.fits + "\"");
    const int32_t width = LookTextWidth(c.fits, false);
    const std::string text = c.text;
    std::vector<std::string> lines;
    for (const TOOLKIT_TEXT_LINE& line : ToolkitWrapLines(text.c_str(), static_cast<int32_t>(text.size()), width)) {
      lines.push_back(text.substr(static_cast<size_t>(line.start), static_cast<size_t>(line.length)));
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(ToolkitWrapTextLine(c.text, width), static_cast<int32_t>(c.lines.size()));
  }
}

TEST_F(TextTest, RequestedViewStartsOnTheLineOfTheTopOrFallsBackToTheStart) {
  const std::string text = NumberedLines();
  const int32_t length = static_cast<int32_t>(text.size());
  struct CASE {
    int32_t top, cursor;
    int32_t want_top, want_cursor;
  };
  const CASE cases[] = {
      {-1, 5, 0, 0},           {10, length, 0, 0}, {length, 0, 0, 0},
      {1000, 3, 0, 0},         {43, 44, 40, 44},   {40, 0, 40, 0},  // view-only: the cursor does not pull the view
      {8 * 19 + 2, 1, 152, 1},
  };
  TOOLKIT_TEXT* t = MakeText(text, WOF_VIEW_ONLY);
  Show();
  for (const CASE& c : cases) {
    SCOPED_TRACE("request " + std::to_string(c.top) + ", " + std::to_string(c.cursor));
    t->RequestView(c.top, c.cursor);
    t->Relayout(true);
    EXPECT_EQ(t->TopOffset(), c.want_top);
    EXPECT_EQ(t->CursorOffset(), c.want_cursor);
  }
}

TEST_F(TextTest, RequestMadeBeforeTheLayoutIsAppliedByItAndAnEditorKeepsTheCursorShown) {
  TOOLKIT_TEXT* t = MakeText(NumberedLines(), 0);
  t->RequestView(41, 8 * 19 + 1);
  Show();
  const int32_t cursor_line = 19;
  EXPECT_EQ(t->CursorOffset(), 8 * 19 + 1);
  EXPECT_EQ(t->TopLine(), cursor_line - t->VisibleLines() + 1);
  EXPECT_GT(t->VisibleLines(), 1);
  EXPECT_LT(t->VisibleLines(), 20);
}

TEST_F(TextTest, SetTextCountsTheTerminatorCutsAtTheMaximumAndShowsTheTop) {
  TOOLKIT_TEXT* t = MakeText(NumberedLines(), WOF_VIEW_ONLY, 100);
  Show();
  t->ScrollTo(5);
  ASSERT_EQ(t->TopLine(), 5);
  ToolkitTextSet(t, "abc", 4);
  EXPECT_EQ(t->Text(), "abc");
  EXPECT_EQ(t->TopOffset(), 0);
  ToolkitTextSet(t, "abcdef", 3);
  EXPECT_EQ(t->Text(), "ab");
  ToolkitTextSet(t, "abc", 0);
  EXPECT_EQ(t->Text(), "");
  ToolkitTextSet(t, std::string(150, 'x').c_str(), 151);
  EXPECT_EQ(t->Text().size(), 100u);
  ToolkitTextSet(t, nullptr, 5);
  EXPECT_EQ(t->Text(), "");
}

TEST_F(TextTest, EditorInsertsAtTheCursorUpToItsMaximumLength) {
  TOOLKIT_TEXT* t = MakeText("", 0, 5);
  Show();
  for (const char* key : {"a", "b", "Enter", "c", "Left", "x"}) Key(key);
  EXPECT_EQ(t->Text(), "ab\nxc");
  EXPECT_EQ(t->CursorOffset(), 4);
  Key("d");  // full: refused with a beep
  EXPECT_EQ(t->Text(), "ab\nxc");
  EXPECT_EQ(host_->CountLog("beep"), 1);
  Key("Up");
  EXPECT_EQ(t->CursorOffset(), 1);  // the same column one line up
  Key("Backspace");
  Key("Delete");
  EXPECT_EQ(t->Text(), "\nxc");
  EXPECT_EQ(t->Lines().size(), 2u);
}

TEST_F(TextTest, ViewOnlyTextIgnoresTypingAndScrollsWithTheArrows) {
  TOOLKIT_TEXT* t = MakeText(NumberedLines(), WOF_NON_SELECTABLE);
  Show();
  Key("a");
  EXPECT_EQ(t->Text(), NumberedLines());
  TOOLKIT_EVENT down(DEV_KEYBOARD);
  down.raw_code = KEY_DOWN;
  t->HandleEvent(down);
  EXPECT_EQ(t->TopLine(), 1);
}

TEST_F(TextTest, ShowsOnlyWholeLinesAtEveryScrollPosition) {
  TOOLKIT_TEXT* t = MakeText(NumberedLines(), WOF_VIEW_ONLY);
  Show();
  TOOLKIT_RECT client;
  t->ClientRegion(&client);
  const int32_t visible = t->VisibleLines(), height = LookLineHeight();
  const int32_t band_top = client.top + visible * height;
  ASSERT_LE(band_top, client.bottom);  // the 100-pixel text leaves room for part of a line
  struct CASE {
    const char* key;
    int32_t top;
  };
  for (const CASE& c : {CASE{"Home", 0}, CASE{"Down", 1}, CASE{"PgDn", 1 + visible}, CASE{"End", 20 - visible}}) {
    SCOPED_TRACE(c.key);
    Key(c.key);
    EXPECT_EQ(t->TopLine(), c.top);
    // Below the last whole line only the paper: no top half of the next line.
    const uint8_t paper = Screen(client.right, client.top);
    int inked = 0;
    for (int32_t y = band_top; y <= client.bottom; ++y)
      for (int32_t x = client.left; x <= client.right; ++x) inked += Screen(x, y) != paper ? 1 : 0;
    EXPECT_EQ(inked, 0);
  }
}

TEST_F(TextTest, ScrollBarScrollsByLinesPagesAndDrags) {
  TOOLKIT_TEXT* t = MakeText(NumberedLines(), WOF_VIEW_ONLY);
  Show();
  TOOLKIT_SCROLL_BAR* bar = t->ScrollBar();
  const int32_t page = t->VisibleLines(), last = 20 - page;
  const TOOLKIT_RECT down = bar->DownArrow(), up = bar->UpArrow();
  Click(down.left + 4, down.top + 4);
  EXPECT_EQ(t->TopLine(), 1);
  const TOOLKIT_RECT thumb = bar->Thumb();
  Click(thumb.left + 4, thumb.bottom + 2);  // the track below the thumb: a page on
  EXPECT_EQ(t->TopLine(), 1 + page);
  Click(up.left + 4, up.top + 4);
  EXPECT_EQ(t->TopLine(), page);
  // Dragging the thumb to the end of the track shows the last page; back up, the first.
  const TOOLKIT_RECT grab = bar->Thumb();
  Mouse(grab.left + 4, grab.top + 2, true, true);
  Mouse(grab.left + 4, bar->Track().bottom + 50, true, false);
  EXPECT_EQ(t->TopLine(), last);
  Mouse(grab.left + 4, bar->Track().top - 50, true, false);
  Mouse(grab.left + 4, bar->Track().top - 50, false, true);
  EXPECT_EQ(t->TopLine(), 0);
  EXPECT_FALSE(bar->Dragging());
  // The text's own lines are drawn to the left of the bar.
  TOOLKIT_RECT client;
  t->ClientRegion(&client);
  EXPECT_LT(client.right, bar->true_region.left);
}

}  // namespace
