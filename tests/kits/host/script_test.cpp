// The headless script parser: lines to timed actions, and bad lines named by number.
#include "kits/host/headless/script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/temp_drive.h"

namespace {

// One action as text, so a table can show a whole script's result at a glance.
std::string Describe(const SCRIPT_ACTION& a) {
  // snprintf cuts at 79 characters, so a table row with a longer text would be compared cut short.
  char what[80];
  switch (a.kind) {
    case SCRIPT_MOVE: std::snprintf(what, sizeof what, "move %d,%d", a.x, a.y); break;
    case SCRIPT_PRESS: std::snprintf(what, sizeof what, "press %d", a.button); break;
    case SCRIPT_RELEASE: std::snprintf(what, sizeof what, "release %d", a.button); break;
    // A key code has the BIOS form, scan code in the high byte and character in the low one: Enter
    // is 1C0D. The part after the slash holds the shift flags, such as 02 for a shifted letter, 04
    // for Ctrl and 08 for Alt.
    case SCRIPT_KEY: std::snprintf(what, sizeof what, "key %04X/%02X", a.key.code, a.key.shift); break;
    case SCRIPT_SHOT: std::snprintf(what, sizeof what, "shot [%s]", a.text.c_str()); break;
    case SCRIPT_LOG: std::snprintf(what, sizeof what, "log [%s]", a.text.c_str()); break;
    case SCRIPT_CLOSE: std::snprintf(what, sizeof what, "close"); break;
    case SCRIPT_UNTIL: std::snprintf(what, sizeof what, "until [%s]", a.text.c_str()); break;
  }
  return std::to_string(a.time_ms) + " " + what;
}

std::string Describe(const std::vector<SCRIPT_ACTION>& actions) {
  std::string all;
  // The separator goes in front of every action but the first, and an empty list gives an empty
  // string.
  for (const SCRIPT_ACTION& a : actions) all += (all.empty() ? "" : " | ") + Describe(a);
  return all;
}

TEST(ScriptTest, LinesBecomeTimedActions) {
  // Times are running totals of the waits. A click also moves the clock: its release comes 1 ms
  // after the press, and the key after "click right" is at 1 too, whereas typed characters share
  // one time. An until line adds no time of its own, so "wait 4", until, "wait 2" puts the key at
  // 6. Only one blank after "type" is dropped, so the second blank of "type  x" is typed as a
  // space, while until loses the blanks at both ends of its text.
  struct CASE {
    const char* script;
    const char* actions;
  } cases[] = {
      {"move 10 20", "0 move 10,20"},
      {"wait 50\nmove -5 9999\nwait 0\nmove 1 2", "50 move -5,9999 | 50 move 1,2"},
      {"click left 5 6", "0 move 5,6 | 0 press 1 | 1 release 1"},
      {"click right\nkey Enter", "0 press 2 | 1 release 2 | 1 key 1C0D/00"},
      {"press middle\nwait 10\nrelease middle", "0 press 4 | 10 release 4"},
      {"key Ctrl+Break\nkey Alt+F4", "0 key 0000/04 | 0 key 6B00/08"},
      {"type Hi !", "0 key 2348/02 | 0 key 1769/00 | 0 key 3920/00 | 0 key 0221/02"},
      {"type  x", "0 key 3920/00 | 0 key 2D78/00"},
      {"shot menu/one.png", "0 shot [menu/one.png]"},
      {"log hello  world", "0 log [hello  world]"},
      {"wait 3\nclose", "3 close"},
      {"wait 4\nuntil  window open 10210 \nwait 2\nkey a", "4 until [window open 10210] | 6 key 1E61/00"},
      {"# a comment\n\n   \n  # indented comment\r\nwait 5\r\nkey a\r\n", "5 key 1E61/00"},
      {"\twait\t7\t\nlog", "7 log []"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.script);
    std::vector<SCRIPT_ACTION> actions;
    SCRIPT_ERROR error;
    // Parsing has to succeed before the comparison; otherwise a refused script would show up as a
    // puzzling difference in the actions.
    ASSERT_TRUE(ParseScript(c.script, &actions, &error)) << error.line << ": " << error.reason;
    EXPECT_EQ(Describe(actions), c.actions);
  }
}

TEST(ScriptTest, ActionsRememberTheirLine) {
  std::vector<SCRIPT_ACTION> actions;
  SCRIPT_ERROR error;
  ASSERT_TRUE(ParseScript("# start\nwait 1\n\nclick left\n", &actions, &error));
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].line, 4);
  EXPECT_EQ(actions[1].line, 4);
}

TEST(ScriptTest, BadLinesAreNamedByNumber) {
  // Command names are case-sensitive, so "Wait" is unknown. Wait takes unsigned 32-bit numbers and
  // refuses both -5 and 2^32, though move accepts negative coordinates. The accented letter is two
  // bytes in UTF-8, and the error names the first of them, 0xC3.
  struct CASE {
    const char* script;
    int line;
    const char* reason;
  } cases[] = {
      {"jump 1", 1, "unknown command \"jump\""},
      {"Wait 1", 1, "unknown command \"Wait\""},
      {"close now", 1, "close takes nothing after it"},
      {"wait", 1, "wait needs one number of milliseconds"},
      {"wait 5 6", 1, "wait needs one number of milliseconds"},
      {"wait -5", 1, "\"-5\" is not a number"},
      {"wait 4294967296", 1, "\"4294967296\" is not a number"},
      {"# fine\nwait 10\nmove a 2", 3, "\"a\" is not a number"},
      {"move 1", 1, "move needs X and Y"},
      {"press thumb", 1, "unknown button \"thumb\" (left, right or middle)"},
      {"release", 1, "release needs a button"},
      {"click left 1", 1, "click needs a button, and X and Y when it moves"},
      {"key", 1, "key needs one key name"},
      {"key Foo", 1, "unknown key \"Foo\""},
      {"key Ctrl+1", 1, "unknown key \"Ctrl+1\""},
      {"type", 1, "type needs text"},
      {"log ok\ntype caf\xC3\xA9", 2, "cannot type the character 0xC3"},
      {"shot   ", 1, "shot needs a file name"},
      {"until  ", 1, "until needs the start of a log line"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.script);
    std::vector<SCRIPT_ACTION> actions;
    SCRIPT_ERROR error;
    EXPECT_FALSE(ParseScript(c.script, &actions, &error));
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.reason, c.reason);
    EXPECT_TRUE(actions.empty());
  }
}

TEST(ScriptTest, LoadsAFileAndRefusesAMissingOne) {
  TEMP_DRIVE drive;
  drive.Write("run.txt", std::string("wait 3\nlog marker\n"));
  std::vector<SCRIPT_ACTION> actions;
  SCRIPT_ERROR error;
  ASSERT_TRUE(LoadScriptFile((drive.Root() / "run.txt").string(), &actions, &error)) << error.reason;
  EXPECT_EQ(Describe(actions), "3 log [marker]");

  EXPECT_FALSE(LoadScriptFile((drive.Root() / "missing.txt").string(), &actions, &error));
  EXPECT_EQ(error.line, 0);
  // Only the file name is looked for, which leaves the rest of the message free.
  EXPECT_NE(error.reason.find("missing.txt"), std::string::npos) << error.reason;
}

}  // namespace
