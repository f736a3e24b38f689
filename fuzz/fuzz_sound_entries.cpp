// Fuzz target of the sound entries: any bytes as the sound container. The manager starts
// (reading the eleven preloads with the sizes the directory gives), every preload and every
// "NNN.TWR" entry is played, queued and loaded into a caller buffer, and each voice is run
// through its chunks by a quiet kit that finishes one block per call.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "data/config_file.h"
#include "data/data_container.h"
#include "datagen/byte_writer.h"
#include "fuzz/fuzz_drive.h"
#include "platform/program_state.h"
#include "platform/sound_effects.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFuzzDrive = 25;  // Y:, out of the way of the program's own drives
// Blocks finished per voice before the voice is stopped, so looping sounds end.
constexpr int kBlocksPerVoice = 6;
// Entries of one container played at most.
constexpr int32_t kMaxEffects = 24;

// The quiet kit: which handles play, and the block each was last handed.
struct QUIET_KIT {
  bool active[SND_MAX_SAMPLES] = {};
  bool continued = false;
};
QUIET_KIT g_kit;

// A block handed over must lie inside memory the manager owns: touching every byte lets the
// sanitizer see a block outside its sample.
void Touch(const SND_SAMPLE* sample) {
  volatile uint8_t sum = 0;
  for (uint32_t i = 0; i < sample->length; ++i) sum = static_cast<uint8_t>(sum + sample->data[i]);
  (void)sum;
}

int32_t Ok0() { return SND_OK; }
int32_t DigitalInit(const char*) { return SND_OK; }
int32_t TimerInit(uint32_t, uint32_t) { return SND_OK; }
int32_t InitDriver(int32_t, const SND_HARDWARE*, SND_DRIVER_SETUP* setup, int32_t* driver) {
  setup->timer_service = [] {};
  *driver = 0;
  return SND_OK;
}
int32_t Ok1(int32_t) { return SND_OK; }
int32_t RegisterEvent(int32_t, void (*)(), int32_t* event) {
  *event = 0;
  return SND_OK;
}
int32_t StartSample(int32_t, const SND_SAMPLE* sample) {
  for (int32_t h = 0; h < SND_MAX_SAMPLES; ++h) {
    if (g_kit.active[h]) continue;
    Touch(sample);
    g_kit.active[h] = true;
    return h;
  }
  return -1;
}
int32_t ContinueSample(int32_t, const SND_SAMPLE* next) {
  Touch(next);
  g_kit.continued = true;
  return SND_OK;
}
int32_t StopSample(int32_t handle) {
  g_kit.active[handle] = false;
  return SND_OK;
}
int32_t Position(int32_t handle) { return g_kit.active[handle] ? 0 : -1; }
void Nothing() {}
void NoLog(const char*) {}

const SND_KIT_OPERATIONS kQuietKit = {
    DigitalInit,    Ok0,        TimerInit, Ok0, InitDriver, Ok1,     RegisterEvent, Ok1,   StartSample,
    ContinueSample, StopSample, Position,  Ok1, Nothing,    Nothing, Nothing,       NoLog,
};

// Plays a voice's blocks out as the kit would, then stops whatever still plays.
void RunVoice(int32_t voice) {
  if (voice < 0 || voice >= SND_MAX_SAMPLES) return;
  for (int block = 0; block < kBlocksPerVoice && g_kit.active[voice]; ++block) {
    g_kit.continued = false;
    SoundChunkDone(SND_MSG_SAMPLE_DONE, voice);
    if (!g_kit.continued) g_kit.active[voice] = false;
  }
  GetSoundState(voice, -1);
  StopSound(voice);
}

// The number of an "NNN.TWR" entry name, or -1.
int32_t EffectNumber(const std::string& name) {
  const size_t dot = name.find('.');
  if (dot == 0 || dot == std::string::npos || dot > 4 || name.substr(dot) != ".TWR") return -1;
  int32_t number = 0;
  for (size_t i = 0; i < dot; ++i) {
    if (name[i] < '0' || name[i] > '9') return -1;
    number = number * 10 + (name[i] - '0');
  }
  return number;
}

void PlayEffects(DATA_CONTAINER* container) {
  for (int slot = 0; slot < SOUND_PRELOAD_COUNT; ++slot) {
    RunVoice(PlaySound(SOUND_FIRST_PRELOAD + slot, slot % 2, SOUND_DEFAULT_VOLUME));
  }
  const int32_t count = container->EntryCount() < kMaxEffects ? container->EntryCount() : kMaxEffects;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t number = EffectNumber(container->EntryName(i));
    if (number < 0) continue;
    uint8_t* buffer = nullptr;
    uint32_t size = 0;
    if (LoadSoundEffect(number, &buffer, &size) == 0) {
      const int32_t voice = PlaySound(number, i % 2, SOUND_DEFAULT_VOLUME, buffer, size);
      QueueSound(voice, SOUND_FIRST_PRELOAD + i % SOUND_PRELOAD_COUNT, 0);
      RunVoice(voice);
    }
    // Read by the manager itself, and chained after a preload.
    const int32_t voice = PlaySound(SOUND_FIRST_PRELOAD + i % SOUND_PRELOAD_COUNT, 0, SOUND_DEFAULT_VOLUME);
    QueueSound(voice, number, i % 3 == 0);
    RunVoice(voice);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path& root = FuzzDrive("sound", kFuzzDrive);
  if (!WriteHostFile((root / "FUZZ.TCR").string(), std::vector<uint8_t>(data, data + size))) return 0;
  DATA_CONTAINER container("Y:\\FUZZ.TCR");
  if (container.Status() != CONTAINER_READY) return 0;
  g_program.containers[CONTAINER_SOUNDS] = &container;
  g_options.sound_on = g_options.background = g_options.action = g_options.comments = g_options.fishing = 1;
  g_kit = QUIET_KIT();
  SoundUseKit(&kQuietKit);
  if (SoundInit(0xE015, 0x220, 7, 1) == 0) {
    PlayEffects(&container);
  } else {
    // Without the preloads the effects are still read on their own.
    for (int32_t i = 0; i < container.EntryCount() && i < kMaxEffects; ++i) {
      uint8_t* buffer = nullptr;
      uint32_t length = 0;
      const int32_t number = EffectNumber(container.EntryName(i));
      if (number >= 0 && LoadSoundEffect(number, &buffer, &length) == 0) PlaySound(number, 0, 0, buffer, length);
    }
  }
  SoundShutdown();
  SoundUseKit(nullptr);
  g_program.containers[CONTAINER_SOUNDS] = nullptr;
  return 0;
}
