// The error beep: the refused blip through the sound manager, or the PC speaker.
#include "frame/error_beep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config_file.h"
#include "support/sound_container.h"
#include "support/temp_drive.h"
#include "support/test_hosts.h"

namespace {

// Four rows cross the driver's state with the two options: the blip needs all three on, and each
// of the other rows turns one off and expects the PC speaker instead.
TEST(ErrorBeepTest, PlaysTheRefusedBlipOnlyWhenSoundAndActionSoundsAreOn) {
  struct CASE {
    bool sound_started;
    int32_t sound_on, action;
    bool blip;
  } cases[] = {
      {true, 1, 1, true},
      {true, 0, 1, false},
      {true, 1, 0, false},
      {false, 1, 1, false},
  };
  for (const CASE& c : cases) {
    TEMP_DRIVE drive;
    SCOPED_HEADLESS_HOST host;
    TEST_SOUND_CONTAINER sounds(drive);
    ASSERT_TRUE(sounds.Ready());
    if (c.sound_started) {
      ASSERT_EQ(SoundInit(0xE015, 0x220, 7, 1), 0);
    }
    g_options.sound_on = c.sound_on;
    g_options.action = c.action;
    // Taken after the optional SoundInit, so whatever the driver's start logged is left out and
    // `lines` holds what ErrorBeep() wrote.
    const size_t before = host->LogLines().size();
    ErrorBeep();
    std::vector<std::string> lines(host->LogLines().begin() + static_cast<long>(before), host->LogLines().end());
    std::string shown =
        std::to_string(c.sound_started) + " " + std::to_string(c.sound_on) + " " + std::to_string(c.action);
    ASSERT_FALSE(lines.empty()) << shown;
    if (c.blip) {
      // rfind with position 0 is a prefix test: the sound id 10000 is fixed, the rest of the line
      // is free.
      EXPECT_EQ(lines.front().rfind("sound play 10000 ", 0), 0u) << shown << ": " << lines.front();
    } else {
      EXPECT_EQ(lines, (std::vector<std::string>{"sound speaker on 200", "sound speaker off"})) << shown;
    }
  }
}

}  // namespace
