// Building blocks of the synthesised sound effects: tones, filtered noise, plucked strings,
// seamless loops, and the final conversion to the effects' unsigned 8-bit PCM at 22,050 Hz.
// Everything is deterministic: noise comes from a seeded generator, never from the clock.
#pragma once

#include <cstdint>
#include <vector>

// The effects' sample rate.
constexpr int SYNTH_RATE = 22050;

// A sound being built: float samples, nominally within -1 to 1.
using SYNTH_BUFFER = std::vector<float>;

// A small seeded noise generator (xorshift), the same numbers on every build.
class SYNTH_NOISE {
 public:
  explicit SYNTH_NOISE(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
    if (state_ == 0) state_ = 1;
  }
  // Uniform in -1 to 1.
  float Next();
  // Uniform in 0 to 1.
  float Unit() { return (Next() + 1.0f) * 0.5f; }

 private:
  uint32_t state_;
};

// A silent buffer of `seconds`.
SYNTH_BUFFER SynthSilence(double seconds);

// Shape of an envelope: attack seconds to full, then exponential decay with `decay` seconds
// per factor e (0 holds), and a release fade over the last `release` seconds.
struct SYNTH_ENVELOPE {
  double attack;
  double decay;
  double release;
};

// Adds a sine tone gliding from `f0` to `f1` Hz, from `start` for `length` seconds, with
// vibrato of `vibrato_depth` (fraction of the pitch) at `vibrato_hz`.
void SynthAddTone(SYNTH_BUFFER& buffer, double start, double length, double f0, double f1, double amplitude,
                  SYNTH_ENVELOPE envelope, double vibrato_hz = 0.0, double vibrato_depth = 0.0);
// Adds a tone rich in harmonics (a sum of `harmonics` partials falling off as 1/n).
void SynthAddBuzz(SYNTH_BUFFER& buffer, double start, double length, double f0, double f1, double amplitude,
                  SYNTH_ENVELOPE envelope, int harmonics);
// Adds noise through a band (one-pole high-pass at `low` Hz, then low-pass at `high` Hz).
void SynthAddNoise(SYNTH_BUFFER& buffer, SYNTH_NOISE& noise, double start, double length, double low, double high,
                   double amplitude, SYNTH_ENVELOPE envelope);
// Adds a plucked string (Karplus-Strong) of `hz`, ringing for `length` seconds.
void SynthAddPluck(SYNTH_BUFFER& buffer, SYNTH_NOISE& noise, double start, double length, double hz, double amplitude);
// Adds a short click: a decaying burst of `length` seconds, bright (`high` Hz) noise.
void SynthAddClick(SYNTH_BUFFER& buffer, SYNTH_NOISE& noise, double start, double length, double high,
                   double amplitude);
// Adds a splash: a noise burst whose brightness falls as it decays, with droplets after it.
void SynthAddSplash(SYNTH_BUFFER& buffer, SYNTH_NOISE& noise, double start, double size, double amplitude);
// Multiplies the buffer by a slow random swell between `low` and 1, changing over `period`.
void SynthSwell(SYNTH_BUFFER& buffer, SYNTH_NOISE& noise, double period, double low);
// Low-pass filters the whole buffer (one pole at `hz`).
void SynthLowPass(SYNTH_BUFFER& buffer, double hz);
// Adds `other` into `buffer` from `start` seconds, scaled by `gain`.
void SynthMix(SYNTH_BUFFER& buffer, const SYNTH_BUFFER& other, double start, double gain);
// Makes the buffer loop without a click: its last `fade` seconds are cross-faded into its
// start and cut off, so the end flows into the beginning.
void SynthMakeLoop(SYNTH_BUFFER& buffer, double fade);
// Fades the first and last `seconds` in and out.
void SynthFadeEdges(SYNTH_BUFFER& buffer, double seconds);
// Converts to unsigned 8-bit PCM, scaled so the loudest sample reaches `peak` (0 to 1) of
// full scale; 128 is silence.
std::vector<uint8_t> SynthToPcm(const SYNTH_BUFFER& buffer, double peak);
