// The kit's mixer: volumes, saturation, gapless continuation, the voice limit and the
// speaker's tone.
#include "kits/sound/snd_mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The mixer is driven directly, with no host or driver, by asking it for frames and examining the
// 16-bit output. A voice keeps its place between Mix calls, and when its block runs out its
// callback may hand over the next block, which is heard within the same output buffer. MixFrames
// fills the buffer with 12345 beforehand, so a frame the mixer failed to write is not mistaken for
// silence.
std::vector<int16_t> MixFrames(SND_MIXER& mixer, int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames), 12345);
  mixer.Mix(out.data(), frames, 1);
  return out;
}

TEST(SndMixerTest, VolumesScaleAndTheSumSaturates) {
  // Samples are unsigned bytes with 128 as silence. A byte of 255 is 127 above it, and 127 * 256 =
  // 32512, which a master volume just under full brings to about 32511. With 32 such voices the
  // sum passes a million and has to stop at 32767.
  const struct {
    uint8_t sample;
    int voices;
    int32_t volume;
    int32_t master;
    int16_t expected;
  } cases[] = {
      {128, 1, 32768, 0x7FFF, 0},                                       // silence
      {255, 1, 32768, 0x7FFF, 32510},                                   // one full voice
      {0, 1, 32768, 0x7FFF, -32767},   {255, 1, 16384, 0x7FFF, 16255},  // half sample volume
      {255, 1, 32768, 0x3FFF, 16255},                                   // half master volume
      {255, 32, 32768, 0x7FFF, 32767},                                  // 32 loud voices clip flat, never wrap
      {0, 32, 32768, 0x7FFF, -32768},  {255, 2, 32768, 0, 0},           // master off
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "sample " << int(c.sample) << " voices " << c.voices << " volume " << c.volume
                                      << " master " << c.master);
    SND_MIXER mixer;
    mixer.SetMasterVolume(c.master);
    std::vector<uint8_t> data(64, c.sample);
    // Handles are given out from 0 upwards in a new mixer, so the handle equals the loop count.
    for (int v = 0; v < c.voices; ++v) ASSERT_EQ(mixer.StartVoice(data.data(), 64, c.volume, nullptr, nullptr), v);
    const std::vector<int16_t> out = MixFrames(mixer, 64);
    // A difference of 2 is allowed for rounding in the two volume steps.
    EXPECT_NEAR(out[0], c.expected, 2);
    EXPECT_EQ(out[63], out[0]);
  }
}

TEST(SndMixerTest, VoiceEndsAfterItsBlockAndLeavesSilence) {
  SND_MIXER mixer;
  std::vector<uint8_t> data(10, 200);
  const int32_t handle = mixer.StartVoice(data.data(), 10, 32768, nullptr, nullptr);
  const std::vector<int16_t> out = MixFrames(mixer, 20);
  EXPECT_NE(out[9], 0);
  EXPECT_EQ(out[10], 0);
  EXPECT_FALSE(mixer.VoiceActive(handle));
  EXPECT_EQ(mixer.VoicePosition(handle), -1);
  // An empty block is refused outright, with the same -1 as when no voice is free.
  EXPECT_EQ(mixer.StartVoice(data.data(), 0, 32768, nullptr, nullptr), -1);
}

TEST(SndMixerTest, AllVoicesBusyRefusesTheNext) {
  SND_MIXER mixer;
  std::vector<uint8_t> data(8, 128);
  // The samples are silent, yet a voice counts as busy until its block has been played or it is
  // stopped.
  for (int v = 0; v < SND_MIXER_VOICES; ++v) mixer.StartVoice(data.data(), 8, 32768, nullptr, nullptr);
  EXPECT_EQ(mixer.ActiveVoices(), SND_MIXER_VOICES);
  EXPECT_EQ(mixer.StartVoice(data.data(), 8, 32768, nullptr, nullptr), -1);
  mixer.StopVoice(7);
  // Voice 7 is the only free one, so its handle is used again.
  EXPECT_EQ(mixer.StartVoice(data.data(), 8, 32768, nullptr, nullptr), 7);
}

// A done callback that hands over the second half of a ramp, so the two halves must play as
// the whole ramp does.
struct CHAIN {
  // The mixer is borrowed, so it has to outlive any Mix call that can reach this callback.
  SND_MIXER* mixer;
  const uint8_t* second;
  uint32_t length;
  int calls = 0;
};

void ContinueOnce(void* user, int32_t message, int32_t handle) {
  CHAIN* chain = static_cast<CHAIN*>(user);
  EXPECT_EQ(message, SND_MIXER_BLOCK_DONE);
  // Only the first call continues the voice; the second, at the end of the second block, lets it
  // stop.
  if (chain->calls++ == 0) {
    EXPECT_TRUE(chain->mixer->ContinueVoice(handle, chain->second, chain->length));
  }
}

TEST(SndMixerTest, ContinuedBlockFollowsWithoutAGap) {
  std::vector<uint8_t> ramp(700);
  // The byte wraps at 256, so sample 37 is 259 - 256 = 3. Neighbouring samples always differ, so a
  // sample dropped or repeated at the join would change the output.
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<uint8_t>(i * 7);
  SND_MIXER whole;
  whole.StartVoice(ramp.data(), 700, 32768, nullptr, nullptr);
  const std::vector<int16_t> expected = MixFrames(whole, 800);

  SND_MIXER split;
  CHAIN chain{&split, ramp.data() + 300, 400};
  const int32_t handle = split.StartVoice(ramp.data(), 300, 32768, ContinueOnce, &chain);
  // The join at frame 300 falls inside this call, and the next call resumes 200 samples into the
  // second block. Together they cover 800 frames: 700 of ramp and 100 of silence.
  std::vector<int16_t> out = MixFrames(split, 500);
  EXPECT_EQ(split.VoicePosition(handle), 500);
  const std::vector<int16_t> rest = MixFrames(split, 300);
  out.insert(out.end(), rest.begin(), rest.end());
  EXPECT_EQ(out, expected);
  EXPECT_EQ(chain.calls, 2);
  EXPECT_FALSE(split.VoiceActive(handle));
  // Outside the callback a block is not cut short.
  SND_MIXER busy;
  const int32_t other = busy.StartVoice(ramp.data(), 700, 32768, nullptr, nullptr);
  // This voice still has its whole block to play, so the new block is refused instead of replacing
  // it.
  EXPECT_FALSE(busy.ContinueVoice(other, ramp.data(), 10));
}

TEST(SndMixerTest, SpeakerToneIsASquareWaveOfItsPitch) {
  SND_MIXER mixer;
  mixer.SetSpeakerTone(200, 22050);  // 55 frames a half wave
  const std::vector<int16_t> out = MixFrames(mixer, 220);
  // 22050 / (2 * 200) is 55.125, cut to 55 whole frames: 0 to 54 are high, 55 to 109 low, and 110
  // starts the next wave.
  EXPECT_GT(out[0], 0);
  EXPECT_GT(out[54], 0);
  EXPECT_LT(out[55], 0);
  EXPECT_LT(out[109], 0);
  EXPECT_GT(out[110], 0);
  EXPECT_EQ(out[0], -out[55]);
  // A pitch of 0 turns the tone off.
  mixer.SetSpeakerTone(0, 22050);
  EXPECT_EQ(MixFrames(mixer, 4), std::vector<int16_t>(4, 0));
}

TEST(SndMixerTest, EveryChannelOfAFrameCarriesTheMix) {
  SND_MIXER mixer;
  std::vector<uint8_t> data(3, 192);
  mixer.StartVoice(data.data(), 3, 32768, nullptr, nullptr);
  // Four frames of two interleaved channels, filled with 1 so that unwritten places show. The
  // voice has three samples, so the last frame, places 6 and 7, has to be silent.
  std::vector<int16_t> out(8, 1);
  mixer.Mix(out.data(), 4, 2);
  EXPECT_EQ(out[0], out[1]);
  EXPECT_NE(out[0], 0);
  EXPECT_EQ(out[6], 0);
  EXPECT_EQ(out[7], 0);
}

}  // namespace
