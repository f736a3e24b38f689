// Fields: string editing keys and the maximum length, view-only fields, Enter, the integer
// range check with its error report, and the time field's reading and showing of times.
#include <gtest/gtest.h>

#include "kits/toolkit/controls/controls_test_fixture.h"
#include "kits/toolkit/controls/toolkit_button.h"
#include "kits/toolkit/controls/toolkit_integer.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/controls/toolkit_time_field.h"

namespace {

// Types into string, integer and time fields in the dialog and checks the text, cursor, beeps,
// recorded reports and the caller's variable behind the field. Integer and time fields take the
// address of that variable: an accepted entry is written to it, while a refused one leaves it
// alone and puts the old value back in the text. Two further tests call the range and time parsers
// directly, without a window. Counters and reports outlive a single case, so the loops reset them
// or compare with a count taken beforehand.
int g_enters = 0;
int32_t CountEnter(TOOLKIT_WINDOW_OBJECT*, TOOLKIT_EVENT&, int32_t code) {
  if (code == EVT_SELECT) ++g_enters;
  return code;
}

using FieldTest = CONTROLS_TEST;

TEST_F(FieldTest, StringEditingKeysAndMaximumLength) {
  struct CASE {
    const char* start;
    int32_t max_length;
    std::vector<std::string> keys;  // a key name, or "=text" typed character by character
    const char* text;
    int32_t cursor;
    int beeps;
  };
  // Typing starts at the end of the text. With a limit of 5, "abcdefg" keeps five letters and
  // beeps for "f" and "g". In "lake", two Lefts put the cursor at 2, "x" makes "laxke", and End
  // with "!" leaves the cursor at 6.
  const CASE cases[] = {
      {"", 5, {"=abcdefg"}, "abcde", 5, 2},
      {"lake", 10, {"Backspace", "Backspace"}, "la", 2, 0},
      {"lake", 10, {"Home", "Backspace"}, "lake", 0, 1},
      {"lake", 10, {"Home", "Delete", "=b"}, "bake", 1, 0},
      {"lake", 10, {"Left", "Left", "=x", "End", "=!"}, "laxke!", 6, 0},
      {"lake", 10, {"End", "Delete", "Right"}, "lake", 4, 1},
      {"pond", -1, {"=s"}, "pond", 4, 1},  // -1: the text's own length is the limit
  };
  Show();
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " max " + std::to_string(c.max_length));
    auto* field = new TOOLKIT_STRING(10, 10, 150, c.start, c.max_length, 0, WOF_PIXEL_UNITS | WOF_BORDER, nullptr);
    dialog_->Add(field);
    dialog_->SetCurrent(field);
    // The host's log runs on through all cases, so only the difference from this count belongs to
    // the case.
    const int beeps = host_->CountLog("beep");
    for (const std::string& key : c.keys) {
      if (key[0] == '=') {
        // Drops the "=" that marks literal text.
        Type(key.substr(1));
      } else {
        Keys({key});
      }
    }
    EXPECT_STREQ(field->DataGet(), c.text);
    EXPECT_EQ(field->Cursor(), c.cursor);
    EXPECT_EQ(host_->CountLog("beep") - beeps, c.beeps);
    dialog_->Subtract(field);
    delete field;
  }
}

TEST_F(FieldTest, ViewOnlyAndNonSelectableFieldsIgnoreKeysAndEnterNotifies) {
  // The conversions give the list's elements one common type.
  for (int32_t flags : {int32_t{WOF_VIEW_ONLY}, int32_t{WOF_NON_SELECTABLE}, int32_t{WOF_LIST_ITEM}}) {
    SCOPED_TRACE(flags);
    // This field joins no window; the key goes straight to its HandleEvent, so the result is the
    // field's own answer.
    TOOLKIT_STRING field(10, 10, 100, "fixed", 20, 0, WOF_PIXEL_UNITS | flags, nullptr);
    TOOLKIT_EVENT key(DEV_KEYBOARD);
    key.raw_code = 0x1E61;  // 'a'
    EXPECT_EQ(field.HandleEvent(key), EVT_UNHANDLED);
    EXPECT_STREQ(field.DataGet(), "fixed");
  }
  auto* field = new TOOLKIT_STRING(10, 10, 100, "", 20, 0, WOF_PIXEL_UNITS, CountEnter);
  dialog_->Add(field);
  Show();
  g_enters = 0;
  Type("trout");
  Keys({"Enter"});
  EXPECT_EQ(g_enters, 1);
  EXPECT_STREQ(field->DataGet(), "trout");
}

TEST_F(FieldTest, IntegerEntryOutsideItsRangeIsReportedAndTheOldValueKept) {
  struct CASE {
    const char* entry;
    int32_t value;
    const char* shown;
    const char* report;  // "" for none
  };
  // Both bounds belong to the range: 100 is accepted, while 0 and 150 are refused. The
  // eleven-digit entry does not fit an int32_t and is reported as not a number, not as out of
  // range.
  const CASE cases[] = {
      {"75", 75, "75", ""},
      {"100", 100, "100", ""},
      {"150", 50, "50", "0:The number 150 is not in the range 1 to 100."},
      {"0", 50, "50", "0:The number 0 is not in the range 1 to 100."},
      {"", 50, "50", "0:\"\" is not a number."},
      {"-", 50, "50", "0:\"-\" is not a number."},
      {"99999999999", 50, "50", "0:\"99999999999\" is not a number."},
  };
  Show();
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.entry);
    // Starts at 50, which no entry in the table equals, so a kept value cannot be mistaken for an
    // accepted one.
    int32_t value = 50;
    auto* field = new TOOLKIT_INTEGER(10, 10, 80, &value, "1....100", 0, WOF_PIXEL_UNITS | WOF_BORDER, CountEnter);
    dialog_->Add(field);
    dialog_->SetCurrent(field);
    g_reports.clear();
    g_enters = 0;
    // Two Backspaces from the end remove the "50" shown at the start, leaving the field empty for
    // the entry.
    Keys({"End", "Backspace", "Backspace"});
    Type(c.entry);
    Keys({"Enter"});
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(field->Value(), c.value);
    EXPECT_STREQ(field->DataGet(), c.shown);
    EXPECT_EQ(g_reports.empty() ? std::string() : g_reports.front(), c.report);
    EXPECT_EQ(g_enters, c.report[0] == '\0' ? 1 : 0);  // a refused entry is not a selection
    dialog_->Subtract(field);
    delete field;
  }
}

TEST_F(FieldTest, IntegerIsCheckedWhenTheFocusMovesOnAndLettersAreRefused) {
  int32_t value = 5;
  auto* field = new TOOLKIT_INTEGER(10, 10, 80, &value, "1....10", 0, WOF_PIXEL_UNITS | WOF_BORDER, nullptr);
  dialog_->Add(field);
  // Gives Tab another object to move to, so that the integer field loses the focus.
  dialog_->Add(new TOOLKIT_BUTTON(10, 60, 80, "OK", 0, WOF_PIXEL_UNITS, nullptr, 0, nullptr));
  Show();
  dialog_->SetCurrent(field);
  const int beeps = host_->CountLog("beep");
  Keys({"Backspace"});
  Type("x12");
  // The one beep is for the refused "x"; "1" and "2" are taken, though 12 is out of range, because
  // the range is not checked while typing.
  EXPECT_EQ(host_->CountLog("beep") - beeps, 1);
  EXPECT_STREQ(field->DataGet(), "12");
  // Leaving the field checks the entry as Enter does: 12 lies outside 1 to 10, so it is reported
  // and 5 comes back.
  Keys({"Tab"});
  ASSERT_EQ(g_reports.size(), 1u);
  EXPECT_EQ(value, 5);
  EXPECT_STREQ(field->DataGet(), "5");
  // Without an error report installed a refused entry only beeps.
  g_toolkit.error_hook = nullptr;
  dialog_->SetCurrent(field);
  Type("0");
  Keys({"Enter"});
  EXPECT_EQ(value, 5);
  // Two beeps in all: the refused letter earlier and the refused entry now.
  EXPECT_EQ(host_->CountLog("beep") - beeps, 2);
}

TEST_F(FieldTest, HexadecimalIntegerShowsAndReadsHex) {
  int32_t value = 255;
  auto* field =
      new TOOLKIT_INTEGER(10, 10, 80, &value, nullptr, NMF_HEXADECIMAL, WOF_PIXEL_UNITS | WOF_BORDER, nullptr);
  dialog_->Add(field);
  Show();
  EXPECT_STREQ(field->DataGet(), "FF");
  Keys({"Backspace", "Backspace"});
  // Lower-case digits are read too: 1 * 16 + 10 = 26, shown again in upper case as "1A".
  Type("1a");
  Keys({"Enter"});
  EXPECT_EQ(value, 26);
  EXPECT_STREQ(field->DataGet(), "1A");
}

TEST(ToolkitRangeTest, RangeTextsAreTwoBoundsBetweenDots) {
  struct CASE {
    const char* text;
    bool valid;
    int32_t low, high;
  };
  // Two, three or four dots all separate the bounds. Refused are a low bound above the high one, a
  // missing high bound, another separator and trailing text.
  for (const CASE& c : {CASE{"1....30000", true, 1, 30000}, CASE{"1..10", true, 1, 10}, CASE{"-5...5", true, -5, 5},
                        CASE{"", false, 0, 0}, CASE{"10....1", false, 0, 0}, CASE{"1-5", false, 0, 0},
                        CASE{"1....", false, 0, 0}, CASE{"1....9x", false, 0, 0}}) {
    SCOPED_TRACE(c.text);
    int32_t low = 0, high = 0;
    EXPECT_EQ(ToolkitParseRange(c.text, &low, &high), c.valid);
    // The bounds are compared only after success; nothing is expected of them when the text is
    // refused.
    if (c.valid) {
      EXPECT_EQ(low, c.low);
      EXPECT_EQ(high, c.high);
    }
  }
}

TEST(ToolkitTimeParseTest, TwelveAndTwentyFourHourEntries) {
  struct CASE {
    const char* text;
    int hour, minute;  // hour -1: not a time
  };
  // With a.m. or p.m. the hour must be 1 to 12: 12:30 am becomes hour 0, and 7:15PM becomes 7 + 12
  // = 19. Without it the hour runs from 0 to 23. Minutes need two digits and stop at 59.
  for (const CASE& c : {CASE{"5:52 a.m.", 5, 52}, CASE{"12:05 p.m.", 12, 5}, CASE{"12:30 am", 0, 30},
                        CASE{"7:15PM", 19, 15}, CASE{" 20:19 ", 20, 19}, CASE{"0:00", 0, 0}, CASE{"13:00 p.m.", -1, 0},
                        CASE{"0:10 a.m.", -1, 0}, CASE{"24:00", -1, 0}, CASE{"5:60", -1, 0}, CASE{"5:5", -1, 0},
                        CASE{"5:52 x.m.", -1, 0}, CASE{"abc", -1, 0}, CASE{"", -1, 0}}) {
    SCOPED_TRACE(c.text);
    const TOOLKIT_TIME expected = c.hour < 0 ? TOOLKIT_TIME_NONE : ToolkitTimeImport(c.hour, c.minute, 0, 0);
    EXPECT_EQ(ToolkitTimeParse(c.text), expected);
  }
}

TEST_F(FieldTest, TimeFieldShowsTwelveHourTimesAndKeepsTheOldTimeOnBadEntry) {
  TOOLKIT_TIME time = ToolkitTimeImport(5, 52, 0, 0);
  auto* field = new TOOLKIT_TIME_FIELD(10, 10, 120, &time, nullptr, 144, WOF_PIXEL_UNITS | WOF_BORDER, nullptr);
  dialog_->Add(field);
  Show();
  EXPECT_STREQ(field->DataGet(), "5:52 a.m.");
  // Setting the field changes both its text and the caller's variable, with no Enter needed.
  ToolkitTimeFieldSet(field, ToolkitTimeImport(20, 19, 0, 0));
  EXPECT_STREQ(field->DataGet(), "8:19 p.m.");
  EXPECT_EQ(time, ToolkitTimeImport(20, 19, 0, 0));

  Keys({"Home"});
  // The text "8:19 p.m." has 9 characters, so 12 Deletes surely empty it.
  for (int i = 0; i < 12; ++i) Keys({"Delete"});
  Type("7:15 a.m.");
  Keys({"Enter"});
  EXPECT_EQ(ToolkitTimeFieldGet(field), ToolkitTimeImport(7, 15, 0, 0));
  EXPECT_EQ(time, ToolkitTimeImport(7, 15, 0, 0));

  // Spoils the ending of the time, so Enter must report it once and bring back 7:15.
  Keys({"Backspace"});
  Type("x");
  Keys({"Enter"});
  EXPECT_EQ(g_reports.size(), 1u);
  EXPECT_EQ(ToolkitTimeFieldGet(field), ToolkitTimeImport(7, 15, 0, 0));
  EXPECT_STREQ(field->DataGet(), "7:15 a.m.");
  // Reading a null field gives the "no time" value.
  EXPECT_EQ(ToolkitTimeFieldGet(nullptr), TOOLKIT_TIME_NONE);
}

}  // namespace
