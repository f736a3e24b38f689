// The digital mixer of the sound kit: 32 sample voices of unsigned 8-bit mono PCM at the
// driver's rate, each with its own volume, under one master volume, mixed with saturation
// into signed 16-bit frames. It knows nothing of the host; the kit drives it.
#pragma once

#include <cstdint>

// Voices the mixer plays at once; a sample handle is a voice index.
constexpr int SND_MIXER_VOICES = 32;
// Full sample volume (the kit's 0 to 32768 scale).
constexpr int32_t SND_MIXER_FULL_VOLUME = 32768;
// Full master volume (0 to 0x7FFF).
constexpr int32_t SND_MIXER_FULL_MASTER = 0x7FFF;
// The message a done callback gets when a voice has played its block out.
constexpr int32_t SND_MIXER_BLOCK_DONE = 2;

// Called when voice `handle` has played its block: the callback may give the voice a further
// block (SND_MIXER::ContinueVoice); when it does not, the voice ends and its handle is free.
using SND_MIXER_DONE = void (*)(void* user, int32_t message, int32_t handle);

// One voice: the block it plays and where it stands.
struct SND_MIXER_VOICE {
  bool active;          // playing a block
  const uint8_t* data;  // the block: unsigned 8-bit samples, 128 is silence
  uint32_t length;      // bytes of the block
  uint32_t offset;      // next byte of the block to play
  uint32_t played;      // bytes played since the voice started, over all its blocks
  int32_t volume;       // 0 to SND_MIXER_FULL_VOLUME
  SND_MIXER_DONE done;  // null: the voice just ends
  void* user;           // handed to `done`
  bool continued;       // set by ContinueVoice while `done` runs
};

// The 32 voices and the PC-speaker square tone, mixed into signed 16-bit frames.
class SND_MIXER {
 public:
  SND_MIXER();

  // Starts a block on the lowest free voice; its handle, or -1 when all 32 voices play or the
  // block is empty.
  int32_t StartVoice(const uint8_t* data, uint32_t length, int32_t volume, SND_MIXER_DONE done, void* user);
  // Gives voice `handle` its next block, to follow the current one without a gap; false when
  // the handle plays nothing or the block is empty.
  bool ContinueVoice(int32_t handle, const uint8_t* data, uint32_t length);
  // Silences voice `handle` at once, without its callback.
  void StopVoice(int32_t handle);
  // Bytes played by voice `handle` since it started; -1 when it plays nothing.
  int32_t VoicePosition(int32_t handle) const;
  // True while voice `handle` plays.
  bool VoiceActive(int32_t handle) const;
  // Number of voices playing.
  int ActiveVoices() const;
  // Silences every voice, without callbacks.
  void StopAll();

  // Master volume, 0 to SND_MIXER_FULL_MASTER (larger values are held at full).
  void SetMasterVolume(int32_t volume);
  int32_t MasterVolume() const { return master_; }

  // Starts (hz > 0) or stops (0) the speaker's square tone at output rate `rate`.
  void SetSpeakerTone(int32_t hz, int32_t rate);

  // Mixes `frames` frames into `out` (interleaved, `channels` samples a frame, each channel
  // the same), replacing what was there. Done callbacks run from inside this call.
  void Mix(int16_t* out, int frames, int channels);

 private:
  void MixVoice(int32_t handle, int32_t* accumulator, int frames);

  SND_MIXER_VOICE voices_[SND_MIXER_VOICES];
  int32_t master_;
  uint32_t speaker_half_period_;  // output frames per half wave, 0 when off
  uint32_t speaker_phase_;
  int32_t accumulator_[512];
};
