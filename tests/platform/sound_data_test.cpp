// The generated sound effects: every number the game plays has its entry, loops join without
// a click, one effect is long enough to be chunked, and the bytes are the same on every build.
#include "datagen/sounds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "datagen/sounds_recipes.h"
#include "datagen/sounds_speech.h"
#include "platform/sound_effects.h"

namespace {

using ENTRIES = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

// The effects are built once, on first use, and shared by the tests. The lambda returns a value,
// so it has to use EXPECT: ASSERT works only in functions returning void.
const ENTRIES& Built() {
  static const ENTRIES entries = [] {
    ENTRIES built;
    std::string error;
    EXPECT_TRUE(BuildSoundEntries(&built, &error)) << error;
    return built;
  }();
  return entries;
}

// The pointers lead into the static list of Built(), so they stay valid after the call and no
// sound data is copied.
std::map<std::string, const std::vector<uint8_t>*> ByName() {
  std::map<std::string, const std::vector<uint8_t>*> names;
  for (const auto& [name, data] : Built()) names[name] = &data;
  return names;
}

class SoundDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs before the test body and so before Built(): without speech the tests are skipped,
    // not failed. SoundWaveTest does not use this fixture, as it needs no speech.
    if (!SpeechAvailable()) GTEST_SKIP() << "espeak-ng is not installed";
  }
};

TEST_F(SoundDataTest, EverySoundTheGamePlaysHasANonEmptyEntry) {
  // The preloads, the ambient lists, the places, the screens and the comments.
  std::vector<int32_t> numbers;
  // The preload numbers come from the manager itself, so a change to its table is followed here.
  for (int slot = 0; slot < SOUND_PRELOAD_COUNT; ++slot) numbers.push_back(PreloadEffect(slot));
  const int32_t others[] = {
      57,  213, 214,  221, 85,  87,  234, 235, 250, 256, 287, 99,  237, 354, 274, 208,  // ambient
      758, 757, 756,  216, 355, 999, 753, 754, 755, 998, 300, 89,  90,  91,  92,  997,  // loops, boat, line
      67,  31,  351,  350, 353, 601, 602, 704, 362, 361, 65,  357, 358, 359, 360,       // places, map
      322, 720, 1000,                                                                   // intro
      500, 501, 502,  503, 504, 505, 506, 507, 508, 509, 512, 513, 514, 515, 516, 517, 518, 519, 520, 521,
      522, 523, 524,  525, 526, 527, 531, 532, 533, 534, 543, 544, 545, 547, 548, 549, 550, 551, 552, 553,
      554, 555, 557,  558, 559, 560, 561, 562, 564, 565, 566, 567, 568, 569, 571, 574, 575, 577};
  numbers.insert(numbers.end(), std::begin(others), std::end(others));
  const auto names = ByName();
  for (int32_t number : numbers) {
    char name[16];
    FormatSoundName(number, name);
    const auto found = names.find(name);
    // ASSERT, not EXPECT, because the next line dereferences the iterator.
    ASSERT_NE(found, names.end()) << name;
    EXPECT_GT(found->second->size(), 1000u) << name;
  }
  size_t longest = 0;
  for (const auto& [name, data] : Built()) longest = std::max(longest, data.size());
  // The manager's tests expect chunks of 65000 bytes, so more than 130000 takes at least three: a
  // first, a middle and a last one.
  EXPECT_GT(longest, 130000u);
}

TEST_F(SoundDataTest, LoopsJoinWithoutAClickAndEffectsStartAndEndNearSilence) {
  const auto names = ByName();
  for (const SOUND_RECIPE& recipe : SoundRecipes()) {
    char name[16];
    FormatSoundName(recipe.number, name);
    const std::vector<uint8_t>& pcm = *names.at(name);
    SCOPED_TRACE(name);
    if (recipe.loops) {
      // The step from the last sample back to the first is no bigger than the steps inside.
      int largest_step = 0;
      // The unsigned bytes are promoted to int before the subtraction, so a falling step gives a
      // negative number and abs works.
      for (size_t i = 1; i < pcm.size(); ++i) largest_step = std::max(largest_step, std::abs(pcm[i] - pcm[i - 1]));
      // The floor of 4 spares very smooth loops: if the inner steps are at most 1, a joint of 3
      // still passes.
      EXPECT_LE(std::abs(pcm.front() - pcm.back()), std::max(largest_step, 4));
    } else {
      // 128 is the middle of unsigned 8-bit samples, which is silence. The last sample may lie
      // between 116 and 140.
      EXPECT_LE(std::abs(pcm.back() - 128), 12);
    }
  }
}

TEST_F(SoundDataTest, SameBytesOnEveryBuild) {
  ENTRIES again;
  std::string error;
  // Builds a second time in the same process and compares with the cached result. State carried
  // from one build to the next, such as a running random generator, would show here.
  ASSERT_TRUE(BuildSoundEntries(&again, &error)) << error;
  ASSERT_EQ(again.size(), Built().size());
  for (size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].first, Built()[i].first);
    // EXPECT_TRUE on the comparison keeps a failure from printing whole sounds; the name is
    // enough.
    EXPECT_TRUE(again[i].second == Built()[i].second) << again[i].first;
  }
}

TEST(SoundWaveTest, WaveFilesAreDecodedAndResampled) {
  // Makes a mono 16-bit PCM file by hand, so the decoder is tested without the speech program.
  auto wave = [](uint32_t rate, const std::vector<int16_t>& samples) {
    std::string bytes = "RIFF";
    // Writes the lowest size bytes of the value, low byte first, as RIFF requires.
    auto put = [&bytes](uint32_t value, int size) {
      for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    // The RIFF size leaves out the first 8 bytes: 36 bytes of headers plus two per sample.
    put(36 + 2 * static_cast<uint32_t>(samples.size()), 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(0xFFFFFFFF, 4);  // an open length, as a stream writes it
    for (int16_t s : samples) put(static_cast<uint16_t>(s), 2);
    return bytes;
  };
  // 22050 is the rate at which nothing is resampled: three samples stay three, and 16384 / 32768
  // gives 0.5.
  const SYNTH_BUFFER same = DecodeWave(wave(22050, {0, 16384, -16384}));
  ASSERT_EQ(same.size(), 3u);
  EXPECT_FLOAT_EQ(same[1], 0.5f);
  // Half the rate doubles the count, 4 to 8. The new sample between 0 and 0.5 is their mean, 0.25.
  const SYNTH_BUFFER doubled = DecodeWave(wave(11025, {0, 16384, 16384, 0}));
  ASSERT_EQ(doubled.size(), 8u);
  EXPECT_FLOAT_EQ(doubled[1], 0.25f);
  // Bad input gives an empty buffer, both with no chunks after the header and with no header at
  // all.
  EXPECT_TRUE(DecodeWave("RIFF....WAVE").empty());
  EXPECT_TRUE(DecodeWave("not a wave").empty());
}

}  // namespace
