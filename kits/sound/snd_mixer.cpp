// The kit's 32-voice mixer. Volumes are applied in fixed point and the sum is saturated, so
// many loud voices clip flat instead of wrapping around into noise.
#include "kits/sound/snd_mixer.h"

#include <algorithm>
#include <cstring>

namespace {

// Output frames mixed per pass through the voices (the accumulator's size).
constexpr int SND_MIXER_PASS = 512;
// The speaker's square wave swings this far either side of silence, before the master volume:
// about a quarter of full scale, loud enough to be heard and far from clipping the effects.
constexpr int32_t SND_MIXER_SPEAKER_LEVEL = 8192;

int16_t Saturate(int32_t value) { return static_cast<int16_t>(std::clamp<int32_t>(value, -32768, 32767)); }

}  // namespace

SND_MIXER::SND_MIXER() : master_(SND_MIXER_FULL_MASTER), speaker_half_period_(0), speaker_phase_(0) {
  std::memset(voices_, 0, sizeof voices_);
  std::memset(accumulator_, 0, sizeof accumulator_);
}

int32_t SND_MIXER::StartVoice(const uint8_t* data, uint32_t length, int32_t volume, SND_MIXER_DONE done, void* user) {
  if (data == nullptr || length == 0) return -1;
  for (int32_t handle = 0; handle < SND_MIXER_VOICES; ++handle) {
    SND_MIXER_VOICE& voice = voices_[handle];
    if (voice.active) continue;
    voice.active = true;
    voice.data = data;
    voice.length = length;
    voice.offset = 0;
    voice.played = 0;
    voice.volume = std::clamp<int32_t>(volume, 0, SND_MIXER_FULL_VOLUME);
    voice.done = done;
    voice.user = user;
    voice.continued = false;
    return handle;
  }
  return -1;
}

bool SND_MIXER::ContinueVoice(int32_t handle, const uint8_t* data, uint32_t length) {
  if (!VoiceActive(handle) || data == nullptr || length == 0) return false;
  SND_MIXER_VOICE& voice = voices_[handle];
  // Only a voice whose block has played out takes the next one; earlier it would cut the
  // block short.
  if (voice.offset < voice.length) return false;
  voice.data = data;
  voice.length = length;
  voice.offset = 0;
  voice.continued = true;
  return true;
}

void SND_MIXER::StopVoice(int32_t handle) {
  if (handle < 0 || handle >= SND_MIXER_VOICES) return;
  voices_[handle].active = false;
  voices_[handle].continued = false;
}

int32_t SND_MIXER::VoicePosition(int32_t handle) const {
  if (!VoiceActive(handle)) return -1;
  return static_cast<int32_t>(std::min<uint32_t>(voices_[handle].played, 0x7FFFFFFF));
}

bool SND_MIXER::VoiceActive(int32_t handle) const {
  return handle >= 0 && handle < SND_MIXER_VOICES && voices_[handle].active;
}

int SND_MIXER::ActiveVoices() const {
  int count = 0;
  for (const SND_MIXER_VOICE& voice : voices_) count += voice.active ? 1 : 0;
  return count;
}

void SND_MIXER::StopAll() {
  for (int32_t handle = 0; handle < SND_MIXER_VOICES; ++handle) StopVoice(handle);
}

void SND_MIXER::SetMasterVolume(int32_t volume) { master_ = std::clamp<int32_t>(volume, 0, SND_MIXER_FULL_MASTER); }

void SND_MIXER::SetSpeakerTone(int32_t hz, int32_t rate) {
  if (hz <= 0 || rate <= 0) {
    speaker_half_period_ = 0;
    return;
  }
  speaker_half_period_ = static_cast<uint32_t>(std::max<int32_t>(1, rate / (2 * hz)));
  speaker_phase_ = 0;
}

void SND_MIXER::MixVoice(int32_t handle, int32_t* accumulator, int frames) {
  SND_MIXER_VOICE& voice = voices_[handle];
  // The sample's volume and the master volume in one factor: a signed 8-bit sample times
  // this, shifted by 7, is full scale at both volumes full.
  const int32_t gain = static_cast<int32_t>((static_cast<int64_t>(voice.volume) * master_) >> 15);
  int filled = 0;
  while (filled < frames && voice.active) {
    const uint32_t left = voice.length - voice.offset;
    const int count = static_cast<int>(std::min<uint32_t>(left, static_cast<uint32_t>(frames - filled)));
    const uint8_t* source = voice.data + voice.offset;
    int32_t* target = accumulator + filled;
    for (int i = 0; i < count; ++i) target[i] += ((static_cast<int32_t>(source[i]) - 128) * gain) >> 7;
    voice.offset += static_cast<uint32_t>(count);
    voice.played += static_cast<uint32_t>(count);
    filled += count;
    if (voice.offset < voice.length) break;
    // The block is out: the callback may hand over the next one, which then plays on in this
    // same pass, so chained and looping blocks join without a gap.
    voice.continued = false;
    if (voice.done != nullptr) voice.done(voice.user, SND_MIXER_BLOCK_DONE, handle);
    if (!voice.continued) voice.active = false;
  }
}

void SND_MIXER::Mix(int16_t* out, int frames, int channels) {
  if (out == nullptr || frames <= 0 || channels <= 0) return;
  int done = 0;
  while (done < frames) {
    const int count = std::min(frames - done, SND_MIXER_PASS);
    std::fill(accumulator_, accumulator_ + count, 0);
    for (int32_t handle = 0; handle < SND_MIXER_VOICES; ++handle) {
      if (voices_[handle].active) MixVoice(handle, accumulator_, count);
    }
    if (speaker_half_period_ != 0) {
      const int32_t level = (SND_MIXER_SPEAKER_LEVEL * master_) >> 15;
      for (int i = 0; i < count; ++i) {
        accumulator_[i] += (speaker_phase_ / speaker_half_period_) % 2 == 0 ? level : -level;
        ++speaker_phase_;
      }
      speaker_phase_ %= 2 * speaker_half_period_;
    }
    int16_t* target = out + static_cast<size_t>(done) * static_cast<size_t>(channels);
    for (int i = 0; i < count; ++i) {
      const int16_t value = Saturate(accumulator_[i]);
      for (int c = 0; c < channels; ++c) target[i * channels + c] = value;
    }
    done += count;
  }
}
