// The sound-effects manager against a recording kit: chunking, looping, queueing, release
// timing, the gates and the one-comment rule, and SoundInit's failures.
#include "platform/sound_effects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/config_file.h"
#include "data/data_container.h"
#include "datagen/container_writer.h"
#include "kits/dos/dos_memory.h"
#include "support/temp_drive.h"

namespace {

// What the recording kit was asked to do, and the samples it holds.
struct RECORDED_KIT {
  // Set before Start() to make InitDriver refuse.
  int32_t init_driver_result = SND_OK;
  // Makes StartSample return -1 although voices are free.
  bool all_busy = false;
  // Indexed by sample handle. StartSample sets an entry; StopSample or FinishChunk clears it.
  bool active[SND_MAX_SAMPLES] = {};
  const uint8_t* block[SND_MAX_SAMPLES] = {};
  // Tells FinishChunk whether the callback supplied another block.
  bool continued = false;
  std::vector<uint32_t> chunks;  // lengths handed over (start and continue)
  // Runs parallel to chunks. The pointers are kept, not the bytes, so a test may compare them but
  // not read through them once the effect is released.
  std::vector<const uint8_t*> chunk_data;
  std::vector<int32_t> stops;
  std::vector<std::string> log;
  int32_t master = -1;
  int uninits = 0;
  // Raised by Lock and lowered by Unlock; TearDown expects it back at 0.
  int lock_depth = 0;
};
// Global because the kit is a table of plain function pointers, which carry no context. SetUp
// resets it for each test.
RECORDED_KIT g_kit;

int32_t DigitalInit(const char*) { return SND_OK; }
int32_t DigitalUninit() {
  ++g_kit.uninits;
  return SND_OK;
}
int32_t TimerInit(uint32_t, uint32_t) { return SND_OK; }
int32_t TimerUninit() { return SND_OK; }
int32_t InitDriver(int32_t, const SND_HARDWARE*, SND_DRIVER_SETUP* setup, int32_t* driver) {
  // A service that does nothing: the tests move playback on with FinishChunk, not with a timer.
  setup->timer_service = [] {};
  *driver = 0;
  return g_kit.init_driver_result;
}
int32_t UninitDriver(int32_t) { return SND_OK; }
int32_t RegisterEvent(int32_t, void (*)(), int32_t* event) {
  *event = 0;
  return SND_OK;
}
int32_t RemoveEvent(int32_t) { return SND_OK; }
// Hands out the lowest free handle. A refused start records nothing, so the length of chunks
// counts real starts.
int32_t StartSample(int32_t, const SND_SAMPLE* sample) {
  if (g_kit.all_busy) return -1;
  for (int32_t h = 0; h < SND_MAX_SAMPLES; ++h) {
    if (g_kit.active[h]) continue;
    g_kit.active[h] = true;
    g_kit.chunks.push_back(sample->length);
    g_kit.chunk_data.push_back(sample->data);
    return h;
  }
  return -1;
}
// Records the next block and leaves the sample active, as it goes on under the same handle.
int32_t ContinueSample(int32_t, const SND_SAMPLE* next) {
  g_kit.continued = true;
  g_kit.chunks.push_back(next->length);
  g_kit.chunk_data.push_back(next->data);
  return SND_OK;
}
// Records the handle even if it is idle, so a test can see that the manager made no needless stop.
int32_t StopSample(int32_t handle) {
  g_kit.active[handle] = false;
  g_kit.stops.push_back(handle);
  return SND_OK;
}
int32_t Position(int32_t handle) { return g_kit.active[handle] ? 1234 : -1; }
int32_t MasterVolume(int32_t volume) {
  g_kit.master = volume;
  return SND_OK;
}
void Lock() { ++g_kit.lock_depth; }
void Unlock() { --g_kit.lock_depth; }
void Service() {}
void KitLog(const char* text) { g_kit.log.push_back(text); }

const SND_KIT_OPERATIONS kRecordingKit = {
    DigitalInit,   DigitalUninit, TimerInit,   TimerUninit,    InitDriver, UninitDriver,
    RegisterEvent, RemoveEvent,   StartSample, ContinueSample, StopSample, Position,
    MasterVolume,  Lock,          Unlock,      Service,        KitLog,
};

// The kit's side of a block that has played out: the callback, and the sample ends unless
// the callback continued it.
void FinishChunk(int32_t handle) {
  // Must be cleared before the callback, which may set it through ContinueSample. A value left
  // from an earlier block would keep a finished sample active.
  g_kit.continued = false;
  SoundChunkDone(SND_MSG_SAMPLE_DONE, handle);
  if (!g_kit.continued) g_kit.active[handle] = false;
}

std::vector<uint8_t> Effect(size_t size, uint8_t value) { return std::vector<uint8_t>(size, value); }

class SoundEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_kit = RECORDED_KIT();
    for (int slot = 0; slot < SOUND_PRELOAD_COUNT; ++slot) {
      // The size is 100 plus the slot, so a recorded chunk length tells which slot was played: 103
      // is slot 3.
      Add(PreloadEffect(slot), Effect(100 + static_cast<size_t>(slot), static_cast<uint8_t>(slot)));
    }
    // 150000 bytes are more than two chunks of 65000. The other effects have sizes of their own,
    // so a recorded length identifies them too.
    Add(150, Effect(150000, 150));
    Add(57, Effect(500, 57));
    Add(1000, Effect(700, 100));
    Add(5, Effect(300, 5));
    saved_ = g_program.containers[CONTAINER_SOUNDS];
    // Every gate is open at the start; a test closes those it needs closed.
    g_options.sound_on = g_options.background = g_options.action = g_options.comments = g_options.fishing = 1;
    // The kit must be in place before Start() calls SoundInit.
    SoundUseKit(&kRecordingKit);
  }
  void TearDown() override {
    // Shutdown comes first, while the recording kit and the container are still there. The kit,
    // the global pointer and the memory limit are then put back for later tests.
    SoundShutdown();
    SoundUseKit(nullptr);
    g_program.containers[CONTAINER_SOUNDS] = saved_;
    delete container_;
    DosSetDosMemoryLimit(0);
    // Every Lock must have had its Unlock, on refused and failed paths as well.
    EXPECT_EQ(g_kit.lock_depth, 0);
  }
  void Add(int32_t number, std::vector<uint8_t> data) {
    char name[16];
    FormatSoundName(number, name);
    writer_.Add(name, std::move(data));
  }
  // Writes the container and starts the manager; SoundInit's result.
  int Start() {
    // The container is written here, so a test must add its entries before it starts the manager.
    EXPECT_TRUE(writer_.Write((drive_.Root() / "BO_OSTRL.TCR").string()));
    container_ = new DATA_CONTAINER(drive_.Dos("BO_OSTRL.TCR"));
    EXPECT_EQ(container_->Status(), 0);
    // Needed before SoundInit, which reads the preloads through this global.
    g_program.containers[CONTAINER_SOUNDS] = container_;
    return SoundInit(0xE015, 0x220, 7, 1);
  }
  // Forgets the blocks recorded so far, so a test sees only its own. The log is kept.
  void StartOk() {
    ASSERT_EQ(Start(), 0);
    g_kit.chunks.clear();
    g_kit.chunk_data.clear();
  }

  TEMP_DRIVE drive_;
  CONTAINER_WRITER writer_;
  DATA_CONTAINER* container_ = nullptr;
  DATA_CONTAINER* saved_ = nullptr;
};

TEST(SoundNameTest, NumbersArePaddedToThreeDigits) {
  // Three digits are a minimum, not a fixed width: 1000 keeps all four.
  const struct {
    int32_t number;
    const char* name;
  } cases[] = {{5, "005.TWR"}, {57, "057.TWR"}, {716, "716.TWR"}, {1000, "1000.TWR"}, {0, "000.TWR"}};
  for (const auto& c : cases) {
    char name[16];
    FormatSoundName(c.number, name);
    EXPECT_STREQ(name, c.name) << c.number;
  }
}

TEST_F(SoundEffectsTest, InitPreloadsInOrderAndRenumbersTheVariables) {
  ASSERT_EQ(Start(), 0);
  EXPECT_TRUE(IsSoundInitialised());
  ASSERT_EQ(g_kit.log.size(), static_cast<size_t>(SOUND_PRELOAD_COUNT));
  EXPECT_EQ(g_kit.log[0], "preload 716 slot 0 size 100");
  EXPECT_EQ(g_kit.log[10], "preload 310 slot 10 size 110");
  // Before the start a variable holds 10000 plus the effect number, afterwards 10000 plus the
  // slot.
  for (int slot = 0; slot < SOUND_PRELOAD_COUNT; ++slot) EXPECT_EQ(g_sound_preloads[slot], 10000 + slot);
  // The reel's speed band added to its variable reaches the following slots.
  const int32_t voice = PlaySound(g_sound_preloads[SOUND_SLOT_REEL] + 2, 1, 32768);
  ASSERT_GE(voice, 0);
  // 103 bytes is slot 3, so the reel's variable named slot 1 and adding 2 moved two slots on.
  EXPECT_EQ(g_kit.chunks.back(), 103u);
  SoundShutdown();
  // Shutdown puts the effect number back, here 288, so a later SoundInit finds what it expects.
  EXPECT_EQ(g_sound_preloads[SOUND_SLOT_REEL], 10288);
  EXPECT_EQ(PlaySound(57, 0, 32768), 0);  // not initialised
}

TEST_F(SoundEffectsTest, DriverRefusalFailsWithMinusOneAndEndsTheKit) {
  g_kit.init_driver_result = SND_ERR_NO_OUTPUT;
  EXPECT_EQ(Start(), SOUND_ERR_DRIVER);
  EXPECT_FALSE(IsSoundInitialised());
  // A failed start must end the kit once, not leave it open and not end it twice.
  EXPECT_EQ(g_kit.uninits, 1);
}

class SoundPreloadFailureTest : public SoundEffectsTest, public ::testing::WithParamInterface<int> {};

TEST_P(SoundPreloadFailureTest, DamagedPreloadFailsWithMinusFive) {
  const int kind = GetParam();
  if (kind == 0) Add(801, {});                  // an empty entry
  if (kind == 1) writer_ = CONTAINER_WRITER();  // no entries at all
  // The slots need from 100 bytes upwards, so preloading begins and then fails part of the way,
  // and what was done has to be undone.
  if (kind == 2) DosSetDosMemoryLimit(105);     // no DOS block for the larger slots
  SCOPED_TRACE(kind);
  EXPECT_EQ(Start(), SOUND_ERR_PRELOAD);
  EXPECT_FALSE(IsSoundInitialised());
  EXPECT_EQ(g_kit.uninits, 1);
  // After the failure no variable may hold a slot number, since no slot is loaded.
  for (int slot = 0; slot < SOUND_PRELOAD_COUNT; ++slot) EXPECT_EQ(g_sound_preloads[slot], 10000 + PreloadEffect(slot));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SoundPreloadFailureTest, ::testing::Values(0, 1, 2));

TEST_F(SoundEffectsTest, LongEffectPlaysInChunksAndLoopsFromItsStart) {
  StartOk();
  for (int loop = 0; loop <= 1; ++loop) {
    SCOPED_TRACE(loop);
    g_kit.chunks.clear();
    g_kit.chunk_data.clear();
    const int32_t voice = PlaySound(150, loop, 32768);
    ASSERT_GE(voice, 0);
    // The first two completions hand over the second and third chunk. The third one ends the voice
    // or, when looping, starts again.
    FinishChunk(voice);
    FinishChunk(voice);
    FinishChunk(voice);
    std::vector<uint32_t> expected = {65000, 65000, 20000};
    if (loop) expected.push_back(65000);
    EXPECT_EQ(g_kit.chunks, expected);
    // The chunks are consecutive parts of one loaded buffer, and the loop returns to its first
    // byte without loading again.
    EXPECT_EQ(g_kit.chunk_data[1], g_kit.chunk_data[0] + 65000);
    EXPECT_EQ(g_kit.chunk_data[2], g_kit.chunk_data[0] + 130000);
    if (loop) {
      EXPECT_EQ(g_kit.chunk_data[3], g_kit.chunk_data[0]);
      EXPECT_EQ(GetSoundState(voice, 150), SOUND_VOICE_LOOP);
      StopSound(voice);
    }
    EXPECT_EQ(GetSoundState(voice, -1), 0);
  }
}

TEST_F(SoundEffectsTest, FinishedFileBufferIsReleasedByTheNextCallNotTheCallback) {
  StartOk();
  const int32_t voice = PlaySound(57, 0, 32768);
  ASSERT_GE(voice, 0);
  EXPECT_EQ(GetSoundPosition(voice), 1234);
  // The callback only marks the voice as finished and leaves its buffer counted. GetSoundVoice
  // just looks, so both checks below see the state before the release.
  FinishChunk(voice);
  EXPECT_EQ(GetSoundVoice(voice).state, SOUND_VOICE_FINISHED);
  EXPECT_EQ(GetSoundVoice(voice).buffer_count, 1);
  EXPECT_EQ(GetSoundPosition(voice), -1);
  // The exit wait and the comment rule see the finished voice as done.
  EXPECT_EQ(GetSoundState(voice, 57), 0);
  // The GetSoundState call above did the release as well as answering 0.
  EXPECT_EQ(GetSoundVoice(voice).state, SOUND_VOICE_FREE);
  EXPECT_EQ(GetSoundVoice(voice).buffer_count, 0);
  // A preload holds no buffer, so its voice goes straight to free.
  const int32_t preload = PlaySound(g_sound_preloads[SOUND_SLOT_CAST], 0, 32768);
  FinishChunk(preload);
  EXPECT_EQ(GetSoundVoice(preload).state, SOUND_VOICE_FREE);
}

TEST_F(SoundEffectsTest, QueuedSoundFollowsOnTheSameVoiceWithItsOwnLoopFlag) {
  StartOk();
  const int32_t voice = PlaySound(57, 0, 32768);
  ASSERT_GE(voice, 0);
  // The return value 1 means queued. A voice has room for one waiting sound, so the next request
  // gets -1.
  EXPECT_EQ(QueueSound(voice, 1000, 1), 1);
  EXPECT_EQ(QueueSound(voice, 5, 0), -1);
  FinishChunk(voice);
  EXPECT_EQ(g_kit.chunks.back(), 700u);
  // The voice now plays 1000, so asking for 57 gives 0 although the voice is busy.
  EXPECT_EQ(GetSoundState(voice, 57), 0);
  EXPECT_EQ(GetSoundState(voice, 1000), SOUND_VOICE_LOOP);
  FinishChunk(voice);  // loops
  EXPECT_EQ(g_kit.chunks.back(), 700u);
  // The buffers of 57 and 1000 are both held, although 57 has played out: they are released
  // together when the voice ends.
  EXPECT_EQ(GetSoundVoice(voice).buffer_count, 2);
  StopSound(voice);
  EXPECT_EQ(GetSoundVoice(voice).buffer_count, 0);

  const int32_t free_voice = 20;
  uint8_t* buffer = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(LoadSoundEffect(5, &buffer, &size), 0);
  // Nothing plays on voice 20 to follow, so the result is 0. The caller gives its buffer away even
  // then and must not free it.
  EXPECT_EQ(QueueSound(free_voice, 5, 0, buffer, size), 0);  // the buffer is released
  const int32_t again = PlaySound(57, 0, 32768);
  // -2 means the effect could not be had: 999 is not in the container and 10011 names no loaded
  // slot.
  EXPECT_EQ(QueueSound(again, 999, 0), -2);
  EXPECT_EQ(QueueSound(again, 10011, 0), -2);
}

TEST_F(SoundEffectsTest, MoreThanFourFileEffectsOnOneVoiceAreRefused) {
  StartOk();
  const int32_t voice = PlaySound(57, 0, 32768);
  ASSERT_GE(voice, 0);
  // The first effect holds one buffer and each round adds another, as played ones stay until the
  // voice ends: 1 + 3 = 4, the limit.
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(QueueSound(voice, 5, 0), 1) << round;
    FinishChunk(voice);
  }
  EXPECT_EQ(GetSoundVoice(voice).buffer_count, 4);
  EXPECT_EQ(QueueSound(voice, 5, 0), -1);
  // A preload needs no buffer of its own, so it still chains.
  EXPECT_EQ(QueueSound(voice, g_sound_preloads[SOUND_SLOT_REFUSED], 0), 1);
}

TEST_F(SoundEffectsTest, RefusedNumbersAndBusyKitLoseNothing) {
  StartOk();
  const int32_t refused[] = {10011, 10716, 10025, -1, 999};
  for (int32_t number : refused) EXPECT_EQ(PlaySound(number, 0, 32768), -1) << number;
  g_kit.all_busy = true;
  EXPECT_EQ(PlaySound(150, 0, 32768), -1);  // its loaded buffer is freed (the leak check sees it)
  uint8_t* buffer = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(LoadSoundEffect(57, &buffer, &size), 0);
  EXPECT_EQ(size, 500u);
  // A passed buffer belongs to PlaySound even when the kit refuses it.
  EXPECT_EQ(PlaySound(57, 0, 32768, buffer, size), -1);
  EXPECT_EQ(LoadSoundEffect(999, &buffer, &size), -1);
  // A failed load also clears the pointer, so the buffer given away above cannot be used again by
  // mistake.
  EXPECT_EQ(buffer, nullptr);
}

TEST_F(SoundEffectsTest, StopSoundStopsOnlyPlayingVoices) {
  StartOk();
  // -1 is what a refused PlaySound returns, so it may be passed on unchecked. Voice 3 is idle, and
  // none of these calls may reach the kit.
  StopSound(-1);
  StopSound(3);
  StopSound(32);
  EXPECT_TRUE(g_kit.stops.empty());
  const int32_t voice = PlaySound(57, 1, 32768);
  StopSound(voice);
  EXPECT_EQ(g_kit.stops, std::vector<int32_t>{voice});
  EXPECT_EQ(GetSoundVoice(voice).state, SOUND_VOICE_FREE);
  // -1 asks for full volume, while 0 is a real value and means silence.
  SetSoundVolume(-1);
  EXPECT_EQ(g_kit.master, 0x7FFF);
  SetSoundVolume(0);
  EXPECT_EQ(g_kit.master, 0);
}

TEST_F(SoundEffectsTest, GatesFollowSoundOnAndTheirCategory) {
  StartOk();
  using GATE = int32_t (*)(int32_t, int32_t, int32_t);
  const struct {
    const char* name;
    GATE gate;
    int32_t* option;
  } gates[] = {{"background", PlayBackgroundSound, &g_options.background},
               {"action", PlayActionSound, &g_options.action},
               {"comment", PlayCommentSound, &g_options.comments},
               {"fishing", PlayFishingSound, &g_options.fishing}};
  for (const auto& g : gates) {
    // Tries all four settings of the two switches: a sound starts only when both are on.
    for (int on = 0; on <= 1; ++on) {
      for (int category = 0; category <= 1; ++category) {
        SCOPED_TRACE(std::string(g.name) + " on " + std::to_string(on) + " category " + std::to_string(category));
        g_options.sound_on = on;
        *g.option = category;
        // Taken before the call, so a refusal can be shown not to have reached the kit.
        const size_t started = g_kit.chunks.size();
        const int32_t voice = g.gate(57, 0, -1);
        if (on && category) {
          ASSERT_GE(voice, 0);
          EXPECT_EQ(g_kit.chunks.size(), started + 1);
          // The gate was given -1 as volume, which becomes 32768.
          EXPECT_NE(g_kit.log.back().find("volume 32768"), std::string::npos);
          StopSound(voice);
        } else {
          EXPECT_EQ(voice, -1);
          EXPECT_EQ(g_kit.chunks.size(), started);
        }
        *g.option = 1;
      }
    }
  }
}

TEST_F(SoundEffectsTest, OneCommentPlaysAtATime) {
  StartOk();
  const int32_t first = PlayCommentSound(57, 0, -1);
  ASSERT_GE(first, 0);
  EXPECT_EQ(PlayCommentSound(5, 0, -1), -1);
  // Other gates are not held back by a comment.
  EXPECT_GE(PlayActionSound(5, 0, -1), 0);
  // The played-out comment still holds its buffer, but a finished voice no longer blocks the next
  // comment. A stopped one does not either, as the last call shows.
  FinishChunk(first);
  const int32_t second = PlayCommentSound(5, 0, -1);
  EXPECT_GE(second, 0);
  StopSound(second);
  EXPECT_GE(PlayCommentSound(57, 0, -1), 0);
}

}  // namespace
