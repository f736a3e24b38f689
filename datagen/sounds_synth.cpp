// The synthesis primitives of the sound effects. Filters are one-pole and tones are summed
// sines: simple enough that every build computes the same samples.
#include "datagen/sounds_synth.h"

#include <algorithm>
#include <cmath>

namespace {

// Effects are built by adding layers in place into a float buffer whose length SynthSilence fixes
// up front; the sum is then shaped and converted to bytes. Adders stop at the buffer's end and do
// not grow it, while SynthMakeLoop shortens it. Random layers draw from the caller's SYNTH_NOISE,
// so adding, removing or reordering them changes the layers drawn afterwards. SynthToPcm rescales
// to the loudest sample, so until then layer levels matter only relative to each other.
constexpr double kPi = 3.14159265358979323846;

// Fractions of a sample are dropped: 0.05 s is 1102.5 samples and gives 1102. Negative times
// become 0, so a layer with a negative start begins at the buffer's head with its full length.
size_t ToIndex(double seconds) { return seconds <= 0.0 ? 0 : static_cast<size_t>(seconds * SYNTH_RATE); }

// The envelope's gain at time `t` of a sound `length` seconds long.
double EnvelopeAt(const SYNTH_ENVELOPE& envelope, double t, double length) {
  double gain = 1.0;
  if (envelope.attack > 0.0 && t < envelope.attack) gain = t / envelope.attack;
  // Decay counts from the end of the attack, so the gain leaves its peak of 1 without a step. With
  // attack 0.01 and decay 0.1, the gain at 0.11 s is 1/e, about 0.37.
  if (envelope.decay > 0.0 && t > envelope.attack) gain *= std::exp(-(t - envelope.attack) / envelope.decay);
  const double left = length - t;
  // The release multiplies what attack and decay left, so the stages may overlap in a short sound.
  if (envelope.release > 0.0 && left < envelope.release) gain *= std::max(0.0, left / envelope.release);
  return gain;
}

// One-pole low-pass coefficient for `hz`.
double LowPassFactor(double hz) { return 1.0 - std::exp(-2.0 * kPi * std::min(hz, SYNTH_RATE * 0.49) / SYNTH_RATE); }

}  // namespace

float SYNTH_NOISE::Next() {
  // A zero state would stay zero for good, which is why the constructor replaces it; from a
  // nonzero state these steps cannot reach zero.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The divisor is half of the largest 32-bit value, so that value maps to exactly 1.
  return static_cast<float>(static_cast<double>(state_) / 2147483647.5 - 1.0);
}

SYNTH_BUFFER SynthSilence(double seconds) { return SYNTH_BUFFER(ToIndex(seconds), 0.0f); }

void SynthAddTone(SYNTH_BUFFER& buffer, double start, double length, double f0, double f1, double amplitude,
                  SYNTH_ENVELOPE envelope, double vibrato_hz, double vibrato_depth) {
  const size_t first = ToIndex(start);
  const size_t count = ToIndex(length);
  double phase = 0.0;
  for (size_t i = 0; i < count && first + i < buffer.size(); ++i) {
    const double t = static_cast<double>(i) / SYNTH_RATE;
    double hz = f0 + (f1 - f0) * (t / length);
    if (vibrato_hz > 0.0) hz *= 1.0 + vibrato_depth * std::sin(2.0 * kPi * vibrato_hz * t);
    // The phase is summed step by step because the pitch moves; computing it as pitch times
    // elapsed time would bend the glide and vibrato wrongly.
    phase += 2.0 * kPi * hz / SYNTH_RATE;
    buffer[first + i] += static_cast<float>(amplitude * EnvelopeAt(envelope, t, length) * std::sin(phase));
  }
}

void SynthAddBuzz(SYNTH_BUFFER& buffer, double start, double length, double f0, double f1, double amplitude,
                  SYNTH_ENVELOPE envelope, int harmonics) {
  for (int n = 1; n <= harmonics; ++n) {
    // Partials starting above 9,922.5 Hz are left out, as they come close to the 11,025 Hz limit
    // of the sample rate. From 2,000 Hz, four partials sound and the fifth, at 10,000 Hz, ends the
    // loop.
    if (f0 * n > SYNTH_RATE * 0.45) break;
    SynthAddTone(buffer, start, length, f0 * n, f1 * n, amplitude / n, envelope);
  }
}

void SynthAddNoise(SYNTH_BUFFER& buffer, SYNTH_NOISE& noise, double start, double length, double low, double high,
                   double amplitude, SYNTH_ENVELOPE envelope) {
  const size_t first = ToIndex(start);
  const size_t count = ToIndex(length);
  const double lp = LowPassFactor(high);
  const double hp = LowPassFactor(low);
  double low_state = 0.0, high_state = 0.0;
  for (size_t i = 0; i < count && first + i < buffer.size(); ++i) {
    const double t = static_cast<double>(i) / SYNTH_RATE;
    // One draw per sample written, so a burst cut short by the buffer's end also leaves the
    // generator at an earlier point.
    const double raw = noise.Next();
    high_state += hp * (raw - high_state);  // what lies below `low`
    const double band = raw - high_state;
    low_state += lp * (band - low_state);
    buffer[first + i] += static_cast<float>(amplitude * EnvelopeAt(envelope, t, length) * low_state * 2.0);
  }
}

void SynthAddPluck(SYNTH_BUFFER& buffer, SYNTH_NOISE& noise, double start, double length, double hz, double amplitude) {
  // The ring holds one cycle in whole samples: 440 Hz gives 50. At least two are needed for a
  // sample to have a neighbour to average with.
  const size_t period = std::max<size_t>(2, static_cast<size_t>(SYNTH_RATE / hz));
  std::vector<double> ring(period);
  for (double& value : ring) value = noise.Next();
  const size_t first = ToIndex(start);
  const size_t count = ToIndex(length);
  size_t at = 0;
  for (size_t i = 0; i < count && first + i < buffer.size(); ++i) {
    const double t = static_cast<double>(i) / SYNTH_RATE;
    const size_t next = (at + 1) % period;
    const double out = ring[at];
    // Averaging neighbours on each lap wears down high partials faster than low ones, and 0.996
    // adds a small overall loss; this is the string's decay, so the envelope below only supplies
    // the final release.
    ring[at] = 0.996 * 0.5 * (ring[at] + ring[next]);
    at = next;
    buffer[first + i] += static_cast<float>(amplitude * out * EnvelopeAt({0.0, 0.0, 0.05}, t, length));
  }
}

void SynthAddClick(SYNTH_BUFFER& buffer, SYNTH_NOISE& noise, double start, double length, double high,
                   double amplitude) {
  // Decaying over a quarter of the length leaves about 2% (e to the -4) at the end, so no release
  // is used.
  SynthAddNoise(buffer, noise, start, length, 300.0, high, amplitude, {0.0005, length / 4.0, 0.0});
}

void SynthAddSplash(SYNTH_BUFFER& buffer, SYNTH_NOISE& noise, double start, double size, double amplitude) {
  // The body: a burst that darkens as it falls, longer and deeper for a bigger splash.
  const double body = 0.15 + 0.5 * size;
  SynthAddNoise(buffer, noise, start, body, 150.0, 5000.0, amplitude, {0.004, body / 3.0, 0.02});
  // This low layer lasts longer and decays more slowly than the bright one, which darkens the
  // tail. At size 1 they run 0.91 s and 0.65 s.
  SynthAddNoise(buffer, noise, start, body * 1.4, 80.0, 900.0, amplitude * (0.4 + size), {0.01, body / 2.5, 0.05});
  // The drops falling back: short bright ticks with a little pitch, thinning out.
  const int drops = 4 + static_cast<int>(size * 14.0);
  for (int d = 0; d < drops; ++d) {
    // Drops start between 0.4 and 2 times the body, so a splash of size 1 needs about 1.33 s of
    // buffer after its start to keep them all.
    const double at = start + body * 0.4 + noise.Unit() * body * 1.6;
    const double hz = 900.0 + noise.Unit() * 1800.0;
    SynthAddTone(buffer, at, 0.03, hz, hz * 1.6, amplitude * 0.18 * noise.Unit(), {0.001, 0.008, 0.0});
  }
}

void SynthSwell(SYNTH_BUFFER& buffer, SYNTH_NOISE& noise, double period, double low) {
  const size_t step = std::max<size_t>(1, ToIndex(period));
  double from = low + (1.0 - low) * noise.Unit();
  double to = low + (1.0 - low) * noise.Unit();
  for (size_t i = 0; i < buffer.size(); ++i) {
    // The old target becomes the new starting gain, so the swell has no jumps; index 0 is skipped
    // because its pair is already drawn.
    if (i % step == 0 && i != 0) {
      from = to;
      to = low + (1.0 - low) * noise.Unit();
    }
    const double x = static_cast<double>(i % step) / static_cast<double>(step);
    // This curve is flat at both ends, so the gain also changes direction without a corner.
    const double smooth = x * x * (3.0 - 2.0 * x);
    buffer[i] *= static_cast<float>(from + (to - from) * smooth);
  }
}

void SynthLowPass(SYNTH_BUFFER& buffer, double hz) {
  const double factor = LowPassFactor(hz);
  double state = 0.0;
  for (float& sample : buffer) {
    state += factor * (sample - state);
    sample = static_cast<float>(state);
  }
}

void SynthMix(SYNTH_BUFFER& buffer, const SYNTH_BUFFER& other, double start, double gain) {
  const size_t first = ToIndex(start);
  for (size_t i = 0; i < other.size() && first + i < buffer.size(); ++i) {
    buffer[first + i] += static_cast<float>(other[i] * gain);
  }
}

void SynthMakeLoop(SYNTH_BUFFER& buffer, double fade) {
  // Capping the overlap at half keeps the faded head and the tail it reads from apart.
  const size_t overlap = std::min(ToIndex(fade), buffer.size() / 2);
  if (overlap == 0) return;
  const size_t keep = buffer.size() - overlap;
  // Equal-power cross-fade: the tail fades out over the head as the head fades in, so the
  // sample after the loop's last one is what the tail would have played next.
  for (size_t i = 0; i < overlap; ++i) {
    const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(overlap);
    const double in = std::sin(0.5 * kPi * x);
    const double out = std::cos(0.5 * kPi * x);
    buffer[i] = static_cast<float>(buffer[i] * in + buffer[keep + i] * out);
  }
  // The cut comes last because the cross-fade reads the tail; the loop ends up shorter by the
  // overlap.
  buffer.resize(keep);
}

void SynthFadeEdges(SYNTH_BUFFER& buffer, double seconds) {
  // The cap at half the buffer keeps a short sound from having any sample faded twice.
  const size_t count = std::min(ToIndex(seconds), buffer.size() / 2);
  for (size_t i = 0; i < count; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(count);
    buffer[i] *= gain;
    buffer[buffer.size() - 1 - i] *= gain;
  }
}

std::vector<uint8_t> SynthToPcm(const SYNTH_BUFFER& buffer, double peak) {
  float loudest = 0.0f;
  for (float sample : buffer) loudest = std::max(loudest, std::fabs(sample));
  // A silent buffer gets scale 0 instead of a division by zero, and so becomes all 128. With peak
  // 1 the output spans 1 to 255.
  const double scale = loudest > 0.0f ? peak * 127.0 / loudest : 0.0;
  std::vector<uint8_t> pcm(buffer.size());
  for (size_t i = 0; i < buffer.size(); ++i) {
    const long value = std::lround(128.0 + buffer[i] * scale);
    pcm[i] = static_cast<uint8_t>(std::clamp<long>(value, 0, 255));
  }
  return pcm;
}
