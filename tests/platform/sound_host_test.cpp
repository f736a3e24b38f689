// The sound manager over the real kit and the headless host: the log of a run, a comment
// waited for to its end on the virtual clock, and start-up without an audio device.
#include "platform/sound_effects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/config_file.h"
#include "support/sound_container.h"
#include "support/temp_drive.h"
#include "support/test_hosts.h"

namespace {

class SoundHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sounds_.Ready());
    g_options.sound_on = g_options.comments = 1;
  }

  TEMP_DRIVE drive_;
  SCOPED_HEADLESS_HOST host_;  // in place from construction to destruction
  TEST_SOUND_CONTAINER sounds_{drive_};
};

TEST_F(SoundHostTest, LogShowsThePreloadsAndACommentIsWaitedForToItsEnd) {
  ASSERT_EQ(SoundInit(0xE015, 0x220, 7, 1), 0);
  const std::vector<std::string>& log = host_->LogLines();
  ASSERT_EQ(log.size(), static_cast<size_t>(SOUND_PRELOAD_COUNT));
  for (int slot = 0; slot < SOUND_PRELOAD_COUNT; ++slot) {
    EXPECT_EQ(log[slot],
              "sound preload " + std::to_string(PreloadEffect(slot)) + " slot " + std::to_string(slot) + " size 2205");
  }
  const uint64_t start = host_->VirtualMicroseconds();
  const int32_t voice = PlayCommentSound(577, 0, -1);
  ASSERT_GE(voice, 0);
  EXPECT_EQ(log.back(), "sound play 577 voice " + std::to_string(voice) + " loop 0 volume 32768");
  // The exit's wait: a busy loop on the state, which must end with the sample.
  int polls = 0;
  while (GetSoundState(voice, 577) != 0 && polls < 100000) ++polls;
  const uint64_t waited = host_->VirtualMicroseconds() - start;
  EXPECT_GT(waited, 1400000u);
  EXPECT_LT(waited, 1700000u);
  EXPECT_GE(PlayCommentSound(577, 0, -1), 0);
}

TEST_F(SoundHostTest, NoAudioDeviceFailsInitWithMinusOne) {
  std::unique_ptr<HOST_BACKEND> headless = HostReplace(std::make_unique<SILENT_HOST>());
  EXPECT_EQ(SoundInit(0xE015, 0x220, 7, 1), SOUND_ERR_DRIVER);
  EXPECT_FALSE(IsSoundInitialised());
  HostReplace(std::move(headless));
}

}  // namespace
