// Palette maps and the error report: the default map's rows, the lookup order through the
// class chain, and the report hook with its bounded message formatting.
#include <gtest/gtest.h>

#include <cstring>

#include "kits/toolkit/controls/toolkit_error.h"
#include "kits/toolkit/controls/toolkit_palette_map.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "kits/toolkit/toolkit_window.h"

namespace {

// Checks how an object's class and state choose a palette row, and how error reports are formatted
// and delivered. Palette tests read the default map directly, then look up rows in small maps
// whose ink numbers tell which row was taken. A map ends with a row of class id -1, which the scan
// for its length relies on. The error tests install a recording hook for one report, remove it,
// and then check the path without a hook and the limits of the message buffer.
struct ROW_CASE {
  int32_t class_id;
  uint32_t mask;
  int32_t ink, paper;
};

TEST(PaletteMapTest, DefaultMapHasItsRowsAndTheEndRow) {
  int32_t rows = 0;
  while (g_toolkit_default_palette_map[rows].class_id != -1) ++rows;
  // The count leaves out the end row, since the loop stops on it.
  EXPECT_EQ(rows, TOOLKIT_PALETTE_MAP_ROWS);
  for (const ROW_CASE& c :
       {ROW_CASE{WID_WINDOW_OBJECT, 4, 246, 248}, ROW_CASE{WID_BUTTON, 36, 246, 248}, ROW_CASE{WID_BUTTON, 4, 246, 248},
        ROW_CASE{WID_WINDOW, 16, 0, 7}, ROW_CASE{WID_LIST, 16, 248, 7}, ROW_CASE{WID_LIST, 8, 0, 7}}) {
    SCOPED_TRACE(std::to_string(c.class_id) + "/" + std::to_string(c.mask));
    const TOOLKIT_PALETTE_MAP_ROW* found = nullptr;
    for (int32_t i = 0; i < rows; ++i) {
      const TOOLKIT_PALETTE_MAP_ROW& row = g_toolkit_default_palette_map[i];
      if (row.class_id == c.class_id && row.state_mask == c.mask) found = &row;
    }
    // Stops here if the row is missing, because the next lines read through the pointer.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->palette.colour_foreground, c.ink);
    EXPECT_EQ(found->palette.colour_background, c.paper);
  }
}

// A map whose mask-0 rows come first, so the order of the lookup shows.
const TOOLKIT_PALETTE_MAP_ROW kMap[] = {
    PaletteRow(WID_WINDOW, 0, 90, 90), PaletteRow(WID_BUTTON, 0, 1, 1),        PaletteRow(WID_BUTTON, 36, 3, 3),
    PaletteRow(WID_BUTTON, 4, 2, 2),   PaletteRow(WID_WINDOW_OBJECT, 0, 5, 5), PaletteRow(WID_WINDOW_OBJECT, 16, 6, 6),
    PaletteRow(-1, 0, 0, 0),
};
// Has no row for the general object class, so an unknown class finds nothing and the lookup must
// settle for the first row.
const TOOLKIT_PALETTE_MAP_ROW kNoFallbackMap[] = {PaletteRow(WID_WINDOW, 0, 90, 90), PaletteRow(-1, 0, 0, 0)};

TEST(PaletteMapTest, LookupTakesAContainedMaskBeforeMaskZeroThroughTheClassChain) {
  struct CASE {
    const char* name;
    int32_t class_id, search_class_id;
    uint32_t state;
    const TOOLKIT_PALETTE_MAP_ROW* map;
    int32_t ink;
  };
  // PM_CURRENT contains mask 4 but not 36, so the button's ink is 2. Adding PM_SPECIAL makes 36
  // fit as well, and its row, which stands before the one for 4, gives 3. PM_SPECIAL alone
  // contains neither and falls to mask 0, ink 1.
  const CASE cases[] = {
      {"plain button", WID_BUTTON, WID_BUTTON, 0, kMap, 1},
      {"current button", WID_BUTTON, WID_BUTTON, PM_CURRENT, kMap, 2},
      {"current special button", WID_BUTTON, WID_BUTTON, PM_CURRENT | PM_SPECIAL, kMap, 3},
      {"special alone", WID_BUTTON, WID_BUTTON, PM_SPECIAL, kMap, 1},
      {"derived class by search id", 3000, WID_BUTTON, PM_CURRENT, kMap, 2},
      {"unknown class falls to the object rows", 3000, 3001, PM_NON_SELECTABLE, kMap, 6},
      {"unknown class plain", 3000, 3001, PM_SELECTED, kMap, 5},
      {"nothing matches: first row", 3000, 3001, 0, kNoFallbackMap, 90},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    TOOLKIT_WINDOW_OBJECT object(0, 0, 1, 1, 0, 0);
    object.class_id = c.class_id;
    // The search id is tried when the object's own class has no rows: class 3000 with WID_BUTTON
    // gets the button's inks.
    object.search_class_id = c.search_class_id;
    object.palette_map = c.map;
    EXPECT_EQ(ToolkitMapPalette(&object, c.state)->colour_foreground, c.ink);
  }
  // Without a map of its own an object takes the default map.
  TOOLKIT_WINDOW_OBJECT list(0, 0, 1, 1, 0, 0);
  list.class_id = list.search_class_id = WID_LIST;
  // The default map's WID_LIST row for mask 16 has ink 248.
  EXPECT_EQ(ToolkitMapPalette(&list, PM_NON_SELECTABLE)->colour_foreground, 248);
}

TEST(PaletteMapTest, DrawStateFollowsTheWindowsCurrentChildSelectionAndFlags) {
  UIW_WINDOW window(0, 0, 100, 100, WOF_PIXEL_UNITS, 0, 0);
  auto* a = new TOOLKIT_WINDOW_OBJECT(0, 0, 10, 10, WOF_PIXEL_UNITS, 0);
  auto* b = new TOOLKIT_WINDOW_OBJECT(0, 20, 10, 10, WOF_PIXEL_UNITS | WOF_NON_SELECTABLE, 0);
  window.Add(a);
  window.Add(b);
  // Sets only the selected bit; the current state expected below comes from the window's choice of
  // child.
  a->status |= WOS_SELECTED;
  EXPECT_EQ(ToolkitDrawState(a), PM_CURRENT | PM_SELECTED);  // the last selectable child added
  EXPECT_EQ(ToolkitDrawState(b), PM_NON_SELECTABLE);
  b->status |= WOS_CURRENT;  // a stale bit does not make it current
  EXPECT_EQ(ToolkitDrawState(b), PM_NON_SELECTABLE);
}

std::vector<std::string> g_hook_calls;
// Returns a value other than 0, so the test can see that the hook's answer is handed back to the
// reporter.
int32_t RecordingHook(TOOLKIT_WINDOW_MANAGER*, int32_t flags, const char* format, va_list args) {
  char text[64];
  ToolkitFormatMessage(text, sizeof text, format, args);
  g_hook_calls.push_back(std::to_string(flags) + " " + text);
  return ERROR_OK_WITH_CANCEL;
}

// Turns a variable argument list into the va_list that ToolkitFormatMessage takes, and ends the
// list before returning the count.
int32_t Format(char* buffer, size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int32_t n = ToolkitFormatMessage(buffer, size, format, args);
  va_end(args);
  return n;
}

using ToolkitErrorTest = TOOLKIT_TEST;

TEST_F(ToolkitErrorTest, ReportGoesThroughTheHookAndMessagesAreBounded) {
  g_toolkit.error_hook = RecordingHook;
  EXPECT_EQ(ToolkitReportError(ERROR_OFFER_CANCEL, "bad %d of %s", 7, "ten"), ERROR_OK_WITH_CANCEL);
  g_toolkit.error_hook = nullptr;
  // The flags are recorded in decimal, so ERROR_OFFER_CANCEL shows as 32.
  EXPECT_EQ(g_hook_calls, std::vector<std::string>{"32 bad 7 of ten"});
  // Without a hook the report returns 0 and gives the single beep counted below.
  EXPECT_EQ(ToolkitReportError(0, "no hook"), 0);
  EXPECT_EQ(host_->CountLog("beep"), 1);

  char buffer[8];
  // Filled with "x" so that a missing terminator would show in the string compare.
  std::memset(buffer, 'x', sizeof buffer);
  // The result is the number of characters stored, not the full length of 14: seven characters and
  // the terminator fill the 8 bytes.
  EXPECT_EQ(Format(buffer, sizeof buffer, "%s", "a long message"), 7);
  EXPECT_STREQ(buffer, "a long ");
  EXPECT_EQ(Format(buffer, sizeof buffer, "%d", 42), 2);
  EXPECT_STREQ(buffer, "42");
  EXPECT_EQ(Format(buffer, 0, "%d", 42), 0);
  EXPECT_EQ(buffer[0], '4');  // a zero size writes nothing
}

}  // namespace
