// The command-line switches.
#include "frame/switches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An argument counts when it begins with the whole switch, slash included: "/NoAudioPlease" sets
// no_audio, "/NOAUDI" falls one letter short.
TEST(SwitchesTest, PrefixMatchesWithoutRegardToCase) {
  struct CASE {
    std::vector<std::string> args;
    // Compared by equality, so a matched switch must read exactly 1.
    int no_audio, lock_cast;
  } cases[] = {
      {{}, 0, 0},
      {{"/NOAUDIO"}, 1, 0},
      {{"/noaudio"}, 1, 0},
      {{"/NoAudioPlease"}, 1, 0},
      {{"/NOAUDI"}, 0, 0},
      {{"NOAUDIO"}, 0, 0},
      {{"-noaudio"}, 0, 0},
      {{"x", "/lockcast"}, 0, 1},
      {{"/LOCKCAST", "/NOAUDIO"}, 1, 1},
  };
  for (const CASE& c : cases) {
    std::vector<char*> argv = {const_cast<char*>("C:\\NOAUDIO")};  // the program name never counts
    // These pointers borrow from c.args, which must outlive the parse.
    for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
    PROGRAM_SWITCHES s = ParseSwitches(static_cast<int>(argv.size()), argv.data());
    // Names the failing row, since EXPECT_EQ lets the loop go on.
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    EXPECT_EQ(s.no_audio, c.no_audio) << shown;
    EXPECT_EQ(s.lock_cast, c.lock_cast) << shown;
  }
}

}  // namespace
