// The sound-effects manager. The kit's done callback runs on the audio thread: every
// main-thread operation holds the kit's audio lock while it touches the voice table, and the
// callback never frees: it marks a voice finished and the next call here releases it.
#include "platform/sound_effects.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/config_file.h"
#include "data/data_container.h"
#include "kits/dos/dos_system.h"
#include "platform/dos_services.h"
#include "platform/program_state.h"

// Sounds play as chunks on the kit's voices. SoundInit starts the driver and loads the preloads;
// PlaySound then hands over a sound's first chunk, and the kit calls SoundChunkDone for each
// following step: next chunk, queued sound, new loop pass or end. The voice table is shared
// between these calls and the callback, and a voice owns the heap buffers it plays. The gated Play
// functions add the player's sound options on top, and SoundShutdown undoes everything, also after
// a failed preload.
int32_t g_sound_preloads[SOUND_PRELOAD_COUNT] = {10716, 10288, 10292, 10297, 10001, 10025,
                                                 10035, 10037, 10034, 10801, 10310};

namespace {

// The effects of the preload slots, in slot order.
const int32_t kPreloadEffects[SOUND_PRELOAD_COUNT] = {716, 288, 292, 297, 1, 25, 35, 37, 34, 801, 310};

// Driver settings the kit is started with.
constexpr uint32_t SOUND_DMA_BUFFER_SIZE = 4096;
constexpr int32_t SOUND_TIMER_EVENT_HZ = 30;
// The kit record's first parameter word and flags (one digital channel, call back per block).
constexpr int32_t SOUND_SAMPLE_PARAMETER = 2;
constexpr uint32_t SOUND_SAMPLE_FLAGS = 0x100;

// One loaded preload: its DOS-memory block.
struct SOUND_PRELOAD {
  uint8_t* data;
  uint32_t size;
  // FreeDosMemory takes this selector, not the data pointer, so it must be kept with the block.
  uint16_t selector;
};

struct SOUND_MANAGER {
  // Null means the default kit from SndKitOperations.
  const SND_KIT_OPERATIONS* kit = nullptr;
  bool initialised = false;
  // SoundShutdown leaves this set, so a later SoundInit does not register the exit handler again.
  bool exit_registered = false;
  int32_t driver = 0;
  int32_t timer_event = -1;
  // PlaySound copies this for each new sound and fills in data, length and volume.
  SND_SAMPLE sample_template = {};
  // Indexed by the handle that the kit's start_sample returns.
  SOUND_VOICE voices[SOUND_VOICE_COUNT] = {};
  SOUND_PRELOAD preloads[SOUND_PRELOAD_COUNT] = {};
  int32_t last_comment_voice = -1;
  int32_t last_comment_number = -1;
};

SOUND_MANAGER g_manager;

const SND_KIT_OPERATIONS& Kit() { return g_manager.kit != nullptr ? *g_manager.kit : SndKitOperations(); }

void Log(const std::string& line) { Kit().log(line.c_str()); }

// Holds the kit's audio lock for one manager operation.
class SOUND_LOCK {
 public:
  SOUND_LOCK() { Kit().lock_audio(); }
  ~SOUND_LOCK() { Kit().unlock_audio(); }
  // A copy would unlock a second time when destroyed.
  SOUND_LOCK(const SOUND_LOCK&) = delete;
  SOUND_LOCK& operator=(const SOUND_LOCK&) = delete;
};

// Buffers must come from new[] and be locked, as LoadSoundEffect makes them. The unlock comes
// first, while the memory still exists.
void ReleaseBuffer(uint8_t* data, uint32_t size) {
  if (data == nullptr) return;
  UnlockMemory(data, size);
  delete[] data;
}

// The count goes to zero, so a second call for the same voice frees nothing twice.
void ReleaseVoiceBuffers(SOUND_VOICE& voice) {
  for (int i = 0; i < voice.buffer_count; ++i) ReleaseBuffer(voice.buffers[i].data, voice.buffers[i].size);
  voice.buffer_count = 0;
}

// The interrupt-time callback may not free, so finished voices wait here for the main thread.
void ReleaseFinishedVoices() {
  // The caller must hold SOUND_LOCK, or the callback could change a state during the walk.
  for (SOUND_VOICE& voice : g_manager.voices) {
    if (voice.state != SOUND_VOICE_FINISHED) continue;
    ReleaseVoiceBuffers(voice);
    voice.state = SOUND_VOICE_FREE;
  }
}

bool IsVoice(int32_t voice) { return voice >= 0 && voice < SOUND_VOICE_COUNT; }

// The sample of sound `number`: a preload's block, the caller's buffer, or the effect file
// read now. `owned` tells whether the voice must release it. False when there is none.
bool FindSoundData(int32_t number, uint8_t* buffer, uint32_t size, uint8_t** data, uint32_t* length, bool* owned) {
  *owned = false;
  // Preload blocks stay with the manager, so `owned` remains false and a voice never frees them;
  // several voices can play one block.
  if (number >= SOUND_FIRST_PRELOAD) {
    // A caller buffer has no use with a preload; it is released rather than lost.
    ReleaseBuffer(buffer, size);
    if (number > SOUND_LAST_PRELOAD) return false;
    const SOUND_PRELOAD& preload = g_manager.preloads[number - SOUND_FIRST_PRELOAD];
    *data = preload.data;
    *length = preload.size;
    // A slot that was not loaded has null data and counts as no sound.
    return preload.data != nullptr && preload.size > 0;
  }
  if (buffer != nullptr) {
    *data = buffer;
    *length = size;
    *owned = true;
    return true;
  }
  if (LoadSoundEffect(number, data, length) != 0) return false;
  *owned = true;
  return true;
}

// The kit record for the chunk of `descriptor` that starts `remaining` bytes before its end.
void FillRecord(SND_SAMPLE* record, const SOUND_DESCRIPTOR& descriptor) {
  // `remaining` counts back from the end: with size 1000 and 400 remaining, the chunk starts at
  // offset 600 and holds 400 bytes, or SOUND_CHUNK_SIZE if that is smaller.
  record->data = descriptor.data + (descriptor.size - descriptor.remaining);
  record->length = std::min(descriptor.remaining, SOUND_CHUNK_SIZE);
}

// Hands the voice's active descriptor's next chunk to the kit through the other record.
void ContinueVoice(int32_t handle, SOUND_VOICE& voice) {
  SOUND_DESCRIPTOR& descriptor = voice.descriptors[voice.active];
  SND_SAMPLE& record = voice.records[voice.active_record];
  FillRecord(&record, descriptor);
  Kit().continue_sample(handle, &record);
  // `remaining` therefore counts bytes not yet handed to the kit, not bytes not yet heard.
  descriptor.remaining -= record.length;
}

bool ReadPreload(int slot) {
  DATA_CONTAINER* sounds = Container(CONTAINER_SOUNDS);
  if (sounds == nullptr) return false;
  char name[16];
  FormatSoundName(kPreloadEffects[slot], name);
  if (sounds->OpenEntry(name, "rb") == nullptr) return false;
  const int32_t size = sounds->EntrySize();
  uint16_t selector = 0;
  // An empty entry takes the same way out as a failed allocation.
  void* block = size > 0 ? AllocDosMemory(static_cast<uint32_t>(size), &selector) : nullptr;
  if (block == nullptr) {
    sounds->CloseEntry();
    return false;
  }
  // With an item size of 1 the result counts bytes, so a short read shows as a difference from the
  // size.
  const bool whole = sounds->ReadEntry(block, 1, size) == size;
  sounds->CloseEntry();
  if (!whole) {
    FreeDosMemory(selector);
    return false;
  }
  g_manager.preloads[slot] = {static_cast<uint8_t*>(block), static_cast<uint32_t>(size), selector};
  // Until now the table held SOUND_FIRST_PRELOAD plus the effect number; from here it holds the
  // number FindSoundData can index with. For slot 2, effect 292, the added part changes from 292
  // to 2.
  g_sound_preloads[slot] = SOUND_FIRST_PRELOAD + slot;
  Log("preload " + std::to_string(kPreloadEffects[slot]) + " slot " + std::to_string(slot) + " size " +
      std::to_string(size));
  return true;
}

void RunShutdownAtExit() { SoundShutdown(); }

// A closed gate gives -1, and so does a manager that is not running, where PlaySound itself would
// give 0. Volume -1 stands for the default.
int32_t PlayThroughGate(SOUND_GATE gate, int32_t number, int32_t loop, int32_t volume) {
  if (!IsSoundGateOpen(gate)) return -1;
  return PlaySound(number, loop, volume == -1 ? SOUND_DEFAULT_VOLUME : volume);
}

}  // namespace

int32_t PreloadEffect(int slot) { return slot >= 0 && slot < SOUND_PRELOAD_COUNT ? kPreloadEffects[slot] : -1; }

// Translates a fixed name, SOUND_FIRST_PRELOAD plus effect number, into the slot's current number:
// the name for effect 292 gives SOUND_FIRST_PRELOAD + 2 once loaded. Other numbers come back
// unchanged.
int32_t PreloadedSoundNumber(int32_t name) {
  for (int slot = 0; slot < SOUND_PRELOAD_COUNT; ++slot) {
    if (name == SOUND_FIRST_PRELOAD + kPreloadEffects[slot]) return g_sound_preloads[slot];
  }
  return name;
}

// Numbers are padded to three digits: 1 gives "001.TWR", 716 gives "716.TWR".
void FormatSoundName(int32_t number, char name[16]) { std::snprintf(name, 16, "%03d.TWR", static_cast<int>(number)); }

// Starts the kit in steps, and each failure undoes the steps that had succeeded. A call while
// already initialised changes nothing and returns 0.
int SoundInit(int32_t device, int32_t port, int32_t irq, int32_t dma) {
  if (g_manager.initialised) return 0;
  const SND_KIT_OPERATIONS& kit = Kit();
  const std::string directory = g_program.run_path + "DRIVERS\\";
  SND_HARDWARE hardware = {port, irq, dma, 0};
  if (kit.digital_init(directory.c_str()) != SND_OK) return SOUND_ERR_DRIVER;
  kit.timer_init(SND_TIMER_SYSTEM_RATE, 0);
  SND_DRIVER_SETUP setup = {SOUND_DMA_BUFFER_SIZE, 1, SND_SAMPLE_RATE, nullptr};
  if (kit.init_driver(device, &hardware, &setup, &g_manager.driver) != SND_OK) {
    kit.timer_uninit();
    kit.digital_uninit();
    Log("driver failed for device " + std::to_string(device));
    return SOUND_ERR_DRIVER;
  }
  // The setup went to init_driver by pointer with a null timer service; what it holds after that
  // call is registered here, so the order matters.
  if (kit.register_event(SOUND_TIMER_EVENT_HZ, setup.timer_service, &g_manager.timer_event) != SND_OK) {
    kit.timer_uninit();
    kit.uninit_driver(g_manager.driver);
    kit.digital_uninit();
    return SOUND_ERR_DRIVER;
  }
  g_manager.sample_template = {nullptr,           0, SOUND_SAMPLE_PARAMETER, SOUND_DEFAULT_VOLUME, SoundChunkDone,
                               SOUND_SAMPLE_FLAGS};
  // The callback works on this table, so it is locked before the first sound can start.
  LockMemory(g_manager.voices, sizeof g_manager.voices);
  std::memset(g_manager.voices, 0, sizeof g_manager.voices);
  g_manager.initialised = true;  // so that a failed preload is undone by SoundShutdown
  for (int slot = 0; slot < SOUND_PRELOAD_COUNT; ++slot) {
    // One missing preload fails the whole start, and SoundShutdown also copes with the slots not
    // yet filled.
    if (!ReadPreload(slot)) {
      Log("preload " + std::to_string(kPreloadEffects[slot]) + " slot " + std::to_string(slot) + " failed");
      SoundShutdown();
      return SOUND_ERR_PRELOAD;
    }
  }
  if (!g_manager.exit_registered) g_manager.exit_registered = std::atexit(RunShutdownAtExit) == 0;
  return 0;
}

void SoundShutdown() {
  if (!g_manager.initialised) return;
  const SND_KIT_OPERATIONS& kit = Kit();
  // The timer event and driver go first; buffers and preload blocks may only be freed once the kit
  // has stopped reading them.
  kit.remove_event(g_manager.timer_event);
  kit.timer_uninit();
  kit.uninit_driver(g_manager.driver);
  kit.digital_uninit();
  // No callback runs any more: every voice can give its buffers back.
  for (SOUND_VOICE& voice : g_manager.voices) ReleaseVoiceBuffers(voice);
  std::memset(g_manager.voices, 0, sizeof g_manager.voices);
  UnlockMemory(g_manager.voices, sizeof g_manager.voices);
  for (int slot = 0; slot < SOUND_PRELOAD_COUNT; ++slot) {
    if (g_manager.preloads[slot].data != nullptr) FreeDosMemory(g_manager.preloads[slot].selector);
    g_manager.preloads[slot] = {};
    // Back to the name form, so the table no longer points at slots that are gone.
    g_sound_preloads[slot] = SOUND_FIRST_PRELOAD + kPreloadEffects[slot];
  }
  g_manager.timer_event = -1;
  // Forgotten so that a comment after a new start is not held back by a voice from before.
  g_manager.last_comment_voice = -1;
  g_manager.last_comment_number = -1;
  g_manager.initialised = false;
}

bool IsSoundInitialised() { return g_manager.initialised; }

// Returns the voice number, or -1 when the sound has no data or no voice is available. Without a
// running manager the buffer is still released and the result is 0.
int32_t PlaySound(int32_t number, int32_t loop, int32_t volume, uint8_t* buffer, uint32_t size) {
  if (!g_manager.initialised) {
    ReleaseBuffer(buffer, size);
    return 0;
  }
  // Held until the voice entry is complete, so the callback cannot meet a started voice with old
  // contents.
  SOUND_LOCK lock;
  ReleaseFinishedVoices();
  uint8_t* data = nullptr;
  uint32_t length = 0;
  bool owned = false;
  if (number < 0 || !FindSoundData(number, buffer, size, &data, &length, &owned)) {
    Log("play " + std::to_string(number) + " unreadable");
    return -1;
  }
  SND_SAMPLE record = g_manager.sample_template;
  record.data = data;
  record.length = std::min(length, SOUND_CHUNK_SIZE);
  record.volume = volume;
  const int32_t handle = Kit().start_sample(g_manager.driver, &record);
  if (!IsVoice(handle)) {
    // Only an owned buffer is freed; a preload block must survive for later plays.
    if (owned) ReleaseBuffer(data, length);
    Log("play " + std::to_string(number) + " no voice");
    return -1;
  }
  SOUND_VOICE& voice = g_manager.voices[handle];
  // The kit chose this voice, and its entry may still list buffers of an earlier sound; they go
  // before the new one is entered.
  ReleaseVoiceBuffers(voice);
  voice.active = 0;
  voice.started = 1;
  voice.state = loop != 0 ? SOUND_VOICE_LOOP : SOUND_VOICE_ONCE;
  // The first chunk is already with the kit, so `remaining` starts at the length less that chunk,
  // while the full size is kept for further loop passes.
  voice.descriptors[0] = {voice.state, number, data, length - record.length, length};
  voice.queued = 0;
  if (owned) voice.buffers[voice.buffer_count++] = {data, length};
  voice.active_record = 0;
  // Both records get the full settings because FillRecord later changes only data and length. A
  // queued sound therefore keeps the volume of the sound that started the voice.
  voice.records[0] = record;
  voice.records[1] = record;
  Log("play " + std::to_string(number) + " voice " + std::to_string(handle) + " loop " +
      std::to_string(loop != 0 ? 1 : 0) + " volume " + std::to_string(volume));
  return handle;
}

// Returns 1 when queued, 0 when the voice is not playing, -1 when it cannot take another sound yet
// and -2 when the sound has no data.
int32_t QueueSound(int32_t voice_number, int32_t number, int32_t loop, uint8_t* buffer, uint32_t size) {
  if (!g_manager.initialised) {
    ReleaseBuffer(buffer, size);
    return 0;
  }
  SOUND_LOCK lock;
  ReleaseFinishedVoices();
  if (!IsVoice(voice_number) || g_manager.voices[voice_number].state <= 0) {
    ReleaseBuffer(buffer, size);
    return 0;
  }
  SOUND_VOICE& voice = g_manager.voices[voice_number];
  // The caller keeps its buffer on -1, to offer it again once the voice has moved on.
  if (voice.queued != 0) return -1;
  // Checked before loading, since a non-preload sound needs an entry in the buffer list; a preload
  // needs none and may pass with the list full.
  if (number < SOUND_FIRST_PRELOAD && voice.buffer_count >= SOUND_MAX_BUFFERS) return -1;
  uint8_t* data = nullptr;
  uint32_t length = 0;
  bool owned = false;
  if (number < 0 || !FindSoundData(number, buffer, size, &data, &length, &owned) || length == 0) {
    if (owned) ReleaseBuffer(data, length);
    return -2;
  }
  // With nothing queued the inactive descriptor is free to overwrite; SoundChunkDone switches to
  // it when the current sound has been handed over.
  const int32_t other = 1 - voice.active;
  voice.descriptors[other] = {loop != 0 ? SOUND_VOICE_LOOP : SOUND_VOICE_ONCE, number, data, length, length};
  // Buffers of sounds already played on this voice stay listed until the voice ends, which is why
  // the list can fill up.
  if (owned) voice.buffers[voice.buffer_count++] = {data, length};
  voice.queued = 1;
  Log("queue " + std::to_string(number) + " voice " + std::to_string(voice_number) + " loop " +
      std::to_string(loop != 0 ? 1 : 0));
  return 1;
}

void StopSound(int32_t voice_number) {
  if (!g_manager.initialised || !IsVoice(voice_number)) return;
  SOUND_LOCK lock;
  SOUND_VOICE& voice = g_manager.voices[voice_number];
  if (voice.state == SOUND_VOICE_FREE) return;
  Kit().stop_sample(voice_number);
  // The finished state lasts only until the call two lines down, which frees the buffers and the
  // voice.
  voice.state = voice.buffer_count > 0 ? SOUND_VOICE_FINISHED : SOUND_VOICE_FREE;
  voice.queued = 0;
  ReleaseFinishedVoices();
  Log("stop voice " + std::to_string(voice_number));
}

int32_t GetSoundState(int32_t voice_number, int32_t number) {
  if (!g_manager.initialised || !IsVoice(voice_number)) return 0;
  // A waiting caller spins on this: let the device play on, even on a virtual clock.
  Kit().service_device();
  SOUND_LOCK lock;
  ReleaseFinishedVoices();
  const SOUND_VOICE& voice = g_manager.voices[voice_number];
  if (voice.state <= 0) return 0;
  // The voice may have moved on to a queued sound or been reused, so the caller's number must
  // match the active one; -1 accepts whichever is playing.
  if (number != -1 && voice.descriptors[voice.active].number != number) return 0;
  return voice.state;
}

int32_t GetSoundPosition(int32_t voice_number) {
  if (!g_manager.initialised || !IsVoice(voice_number)) return -1;
  SOUND_LOCK lock;
  // A looping voice has no position to report and gives -1, like a silent one.
  if (g_manager.voices[voice_number].state != SOUND_VOICE_ONCE) return -1;
  return Kit().sample_position(voice_number);
}

void SetSoundVolume(int32_t volume) {
  if (!g_manager.initialised) return;
  Kit().set_master_volume(volume == -1 ? SND_FULL_MASTER : volume);
}

int LoadSoundEffect(int32_t number, uint8_t** buffer, uint32_t* size) {
  *buffer = nullptr;
  *size = 0;
  DATA_CONTAINER* sounds = Container(CONTAINER_SOUNDS);
  if (number < 0 || number > SOUND_LAST_EFFECT || sounds == nullptr) return -1;
  char name[16];
  FormatSoundName(number, name);
  if (sounds->OpenEntry(name, "rb") == nullptr) return -1;
  const int32_t length = sounds->EntrySize();
  if (length <= 0) {
    sounds->CloseEntry();
    return -1;
  }
  uint8_t* data = new uint8_t[static_cast<size_t>(length)];
  const bool whole = sounds->ReadEntry(data, 1, length) == length;
  sounds->CloseEntry();
  if (!whole) {
    delete[] data;
    return -1;
  }
  // Locked here to pair with the unlock in ReleaseBuffer, which frees this buffer later.
  LockMemory(data, static_cast<uint32_t>(length));
  *buffer = data;
  *size = static_cast<uint32_t>(length);
  return 0;
}

void SoundChunkDone(int32_t message, int32_t handle) {
  if (!IsVoice(handle)) return;
  SOUND_VOICE& voice = g_manager.voices[handle];
  // A late call for a voice already stopped must not start it again.
  if (voice.state <= 0) return;
  // The kit may still hold the record it was handed last, so the next chunk goes in the other.
  voice.active_record = 1 - voice.active_record;
  SOUND_DESCRIPTOR& current = voice.descriptors[voice.active];
  if (current.remaining > 0) {
    ContinueVoice(handle, voice);
  } else if (voice.queued != 0) {
    voice.active = 1 - voice.active;
    SOUND_DESCRIPTOR& next = voice.descriptors[voice.active];
    voice.state = next.state;
    next.remaining = next.size;
    ContinueVoice(handle, voice);
    voice.queued = 0;
  } else if (voice.state == SOUND_VOICE_LOOP) {
    current.remaining = current.size;
    // Any other message leaves the voice playing; it ends only on the kit's final one.
    ContinueVoice(handle, voice);
  } else if (message == SND_MSG_SAMPLE_DONE) {
    // Without buffers, as with a preload, the voice is free at once; otherwise it waits for
    // ReleaseFinishedVoices.
    voice.state = voice.buffer_count > 0 ? SOUND_VOICE_FINISHED : SOUND_VOICE_FREE;
  }
}

bool IsSoundGateOpen(SOUND_GATE gate) {
  if (!g_manager.initialised) return false;
  // Screen sounds need only a running manager; the player's options do not silence them.
  if (gate == SOUND_GATE_SCREEN) return true;
  if (g_options.sound_on != 1) return false;
  switch (gate) {
    case SOUND_GATE_BACKGROUND: return g_options.background == 1;
    case SOUND_GATE_ACTION: return g_options.action == 1;
    case SOUND_GATE_COMMENT: return g_options.comments == 1;
    case SOUND_GATE_FISHING: return g_options.fishing == 1;
    default: return false;
  }
}

int32_t PlayBackgroundSound(int32_t number, int32_t loop, int32_t volume) {
  return PlayThroughGate(SOUND_GATE_BACKGROUND, number, loop, volume);
}

int32_t PlayActionSound(int32_t number, int32_t loop, int32_t volume) {
  return PlayThroughGate(SOUND_GATE_ACTION, number, loop, volume);
}

int32_t PlayFishingSound(int32_t number, int32_t loop, int32_t volume) {
  return PlayThroughGate(SOUND_GATE_FISHING, number, loop, volume);
}

int32_t PlayScreenSound(int32_t number, int32_t loop, int32_t volume) {
  return PlayThroughGate(SOUND_GATE_SCREEN, number, loop, volume);
}

// One comment plays at a time: a new one is dropped, not queued, while the last still sounds. The
// check uses voice and number together, so a voice since reused for another sound does not block
// it.
int32_t PlayCommentSound(int32_t number, int32_t loop, int32_t volume) {
  if (!IsSoundGateOpen(SOUND_GATE_COMMENT)) return -1;
  if (g_manager.last_comment_voice >= 0 &&
      GetSoundState(g_manager.last_comment_voice, g_manager.last_comment_number) != 0) {
    Log("comment " + std::to_string(number) + " dropped");
    return -1;
  }
  const int32_t voice = PlaySound(number, loop, volume == -1 ? SOUND_DEFAULT_VOLUME : volume);
  // A failed start leaves the remembered comment as it was.
  if (voice >= 0) {
    g_manager.last_comment_voice = voice;
    g_manager.last_comment_number = number;
  }
  return voice;
}

// Blocks the caller for the whole tone and does not need the manager to be running; a negative
// time counts as 0.
void PlaySpeakerTone(int32_t hz, int32_t ms) {
  SndSpeakerOn(hz);
  DosDelay(static_cast<uint32_t>(std::max<int32_t>(ms, 0)));
  SndSpeakerOff();
}

void SoundUseKit(const SND_KIT_OPERATIONS* kit) {
  // Ignored while running, because shutdown must reach the same kit that was started.
  if (!g_manager.initialised) g_manager.kit = kit;
}

// Returns the live entry without taking the lock, so the callback may change it while it is read;
// a number out of range gives a fixed empty record.
const SOUND_VOICE& GetSoundVoice(int32_t voice) {
  static const SOUND_VOICE kNone = {};
  return IsVoice(voice) ? g_manager.voices[voice] : kNone;
}
