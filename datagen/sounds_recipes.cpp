// The synthesised sound effects: water, wildlife and weather for the ambience, the tackle's
// sounds, the boat's motor, the places' doors and bells, and the short musical stings.
// Each effect's noise is seeded by its number, so every build writes the same bytes.
#include "datagen/sounds_recipes.h"

#include <cmath>
#include <functional>
#include <map>

#include "datagen/sounds_synth.h"

namespace {

using RECIPE = std::function<SYNTH_BUFFER(SYNTH_NOISE&)>;

// The notes of the stings and the intro tune, in Hz (a pentatonic scale around A).
const double kScale[] = {220.0, 246.94, 277.18, 329.63, 369.99, 440.0, 493.88, 554.37, 659.26, 739.99, 880.0};

// --- water, weather and wildlife ---

SYNTH_BUFFER Lapping(SYNTH_NOISE& noise, double seconds, double gain) {
  // A low bed of noise carries the whole length and short rising tones on top make the drops. The
  // generator is shared by all the steps of an effect, so adding, removing or moving a draw
  // changes everything drawn after it in that effect.
  SYNTH_BUFFER b = SynthSilence(seconds);
  SynthAddNoise(b, noise, 0, seconds, 60, 420, 0.5 * gain, {0, 0, 0});
  // The swell comes before the drops are added, so it shapes the bed alone and the drops keep
  // their own level.
  SynthSwell(b, noise, 0.9, 0.15);
  // Drops start 0.35 s apart plus a drawn share of 0.6 s. Stopping 0.2 s early leaves room for the
  // last one: in 4 s it starts before 3.8 and its 0.09 s end before 3.89.
  for (double t = 0.2; t < seconds - 0.2; t += 0.35 + noise.Unit() * 0.6) {
    const double hz = 260 + noise.Unit() * 380;
    SynthAddTone(b, t, 0.09, hz, hz * 1.5, 0.12 * gain, {0.005, 0.025, 0.01});
  }
  return b;
}

// `bright` is the upper frequency of the noise band, so it sets how sharp the wind sounds: 900 for
// the wind over the water, 1500 for the gust. The ends are left unfaded; callers fade them or make
// a loop.
SYNTH_BUFFER Wind(SYNTH_NOISE& noise, double seconds, double gain, double bright) {
  SYNTH_BUFFER b = SynthSilence(seconds);
  SynthAddNoise(b, noise, 0, seconds, 90, bright, gain, {0, 0, 0});
  SynthSwell(b, noise, 1.3, 0.2);
  return b;
}

// A steady high hiss stands for the many far drops and the clicks for the near ones, each with its
// own drawn loudness. The ends are left raw for the caller to fade or loop.
SYNTH_BUFFER Rain(SYNTH_NOISE& noise, double seconds, double gain) {
  SYNTH_BUFFER b = SynthSilence(seconds);
  SynthAddNoise(b, noise, 0, seconds, 1200, 7000, 0.35 * gain, {0, 0, 0});
  // The 0.02 s margin is more than a click's 0.006 s, so the last click ends inside the buffer.
  for (double t = 0.0; t < seconds - 0.02; t += 0.004 + noise.Unit() * 0.02) {
    SynthAddClick(b, noise, t, 0.006, 6000, 0.25 * gain * noise.Unit());
  }
  return b;
}

// The buffer allows 0.12 s of pause a chirp, while a pause can reach 0.14 s if Unit stays within 0
// to 1; the spare 0.3 s covers the difference up to 19 chirps. Nine chirps of 0.07 s get 2.01 s
// and end by 1.80 s at the latest. A longer call needs a larger spare.
SYNTH_BUFFER Chirps(SYNTH_NOISE& noise, int count, double low, double high, double length) {
  SYNTH_BUFFER b = SynthSilence(count * (length + 0.12) + 0.3);
  double t = 0.05;
  for (int i = 0; i < count; ++i) {
    // The pitch is drawn anew for each chirp, and the glide ends at 0.8 of it plus a drawn share
    // of 0.6, so some chirps fall and others rise.
    const double f = low + noise.Unit() * (high - low);
    SynthAddTone(b, t, length, f, f * (0.8 + noise.Unit() * 0.6), 0.5, {0.01, length / 2, 0.01}, 40, 0.03);
    t += length + 0.04 + noise.Unit() * 0.1;
  }
  return b;
}

// Both calls are made of buzzes alone and draw nothing from `noise`; the parameter is there to
// match the other makers.
SYNTH_BUFFER Loon(SYNTH_NOISE& noise, bool tremolo) {
  SYNTH_BUFFER b = SynthSilence(tremolo ? 2.6 : 3.6);
  if (tremolo) {
    // The laughing call: a fast warble on one pitch, twice.
    SynthAddBuzz(b, 0.1, 1.0, 820, 860, 0.5, {0.05, 0, 0.2}, 3);
    // The factor swings between 0.2 and 1.0 nine times a second, which gives the warble without
    // changing the pitch. It acts on what the buffer holds at this point, so the order of the
    // steps matters.
    for (size_t i = 0; i < b.size(); ++i)
      b[i] *= static_cast<float>(0.6 + 0.4 * std::sin(i * 2 * 3.14159265 * 9 / SYNTH_RATE));
    SynthAddBuzz(b, 1.3, 1.1, 860, 800, 0.45, {0.05, 0, 0.3}, 3);
  } else {
    // The wail: a long rising call falling away, echoing over the water.
    SynthAddBuzz(b, 0.1, 1.4, 560, 880, 0.5, {0.25, 0, 0.3}, 3);
    // The fall starts at 1.5 s and 880 Hz, just where and when the rise ends, so the two buzzes
    // are heard as one call.
    SynthAddBuzz(b, 1.5, 1.5, 880, 700, 0.45, {0.1, 0, 0.6}, 3);
    SynthLowPass(b, 2500);
    // The echo is a copy taken after the low-pass, so it is as dull as the call, and the mix reads
    // from a buffer it isn't writing to. Delayed by 0.35 s, it ends at 3.35 s, inside the 3.6 s.
    SYNTH_BUFFER echo = b;
    SynthMix(b, echo, 0.35, 0.25);
  }
  (void)noise;
  return b;
}

// Each call is a buzz gliding from `f0` to `f1` with noise over the same span; `rough` sets how
// hoarse it is and `harmonics` how rich. The frogs use 14 harmonics and little noise, the crow 10
// and more noise.
SYNTH_BUFFER Calls(double f0, double f1, int count, double length, double gap, int harmonics, SYNTH_NOISE& noise,
                   double rough) {
  // The last call ends one `gap` short of the repeats, plus the 0.05 s lead, so the 0.3 s is
  // mostly a quiet tail. Three gull calls take 1.8 s and the last ends at 1.37 s.
  SYNTH_BUFFER b = SynthSilence(count * (length + gap) + 0.3);
  for (int i = 0; i < count; ++i) {
    const double at = 0.05 + i * (length + gap);
    SynthAddBuzz(b, at, length, f0, f1, 0.5, {0.01, length / 1.5, 0.03}, harmonics);
    SynthAddNoise(b, noise, at, length, 400, 3000, rough, {0.01, length / 2, 0.02});
  }
  return b;
}

// Two rumbles overlap: a long one that builds slowly, and from 0.6 s a deeper one with a quicker
// start that gives the roll its second push. Both end before the 4 s are over.
SYNTH_BUFFER Thunder(SYNTH_NOISE& noise) {
  SYNTH_BUFFER b = SynthSilence(4.0);
  SynthAddNoise(b, noise, 0.1, 3.8, 25, 260, 0.9, {0.3, 1.0, 0.5});
  SynthAddNoise(b, noise, 0.6, 2.0, 25, 160, 0.7, {0.05, 0.6, 0.3});
  return b;
}

// --- tackle and boat ---

// A reel's ratchet and whirr at `clicks` a second; a whole number of clicks fits the loop.
SYNTH_BUFFER Reel(SYNTH_NOISE& noise, double clicks, double whirr) {
  // `clicks` must be above zero. The length is rounded up to a whole number of periods of at least
  // 1.2 s: 18 clicks a second give 21.6, so 22 clicks and 1.222 s. The repeat then falls exactly
  // where the next click is due.
  const double period = 1.0 / clicks;
  const int count = static_cast<int>(std::ceil(1.2 / period));
  const double seconds = count * period;
  SYNTH_BUFFER b = SynthSilence(seconds);
  // A click may fill at most 0.6 of its period, so fast ratchets don't blur into one noise. At 18
  // a second the 12 ms limit holds; at 64 the period is 15.6 ms and a click lasts 9.4 ms.
  for (int i = 0; i < count; ++i) SynthAddClick(b, noise, i * period, std::min(0.012, period * 0.6), 5500, 0.6);
  SynthAddTone(b, 0, seconds, whirr, whirr, 0.12, {0, 0, 0});
  SynthAddNoise(b, noise, 0, seconds, 600, 3000, 0.08, {0, 0, 0});
  return b;
}

// The buzz and the noise run from the first sample to the last with no fade times, so the callers
// can join the end to the start.
SYNTH_BUFFER Motor(SYNTH_NOISE& noise, double seconds, double f0, double f1, double gain) {
  SYNTH_BUFFER b = SynthSilence(seconds);
  SynthAddBuzz(b, 0, seconds, f0, f1, 0.6 * gain, {0, 0, 0}, 12);
  SynthAddNoise(b, noise, 0, seconds, 100, 1400, 0.3 * gain, {0, 0, 0});
  return b;
}

// The engine part must end as the running loop begins: 52 Hz, 12 harmonics and noise from 100 to
// 1400. MotorStop starts from the same values, so a change to the run in effect 91 has to be made
// in all three.
SYNTH_BUFFER MotorStart(SYNTH_NOISE& noise) {
  SYNTH_BUFFER b = SynthSilence(2.4);
  // Two pulls of the cord, a cough, then the engine catching and settling to its run.
  SynthAddNoise(b, noise, 0.0, 0.35, 200, 2500, 0.4, {0.05, 0, 0.1});
  SynthAddNoise(b, noise, 0.55, 0.35, 200, 2500, 0.45, {0.05, 0, 0.1});
  // The cough lies inside the second pull, which lasts from 0.55 to 0.9 s, so it's heard as that
  // pull's result.
  SynthAddBuzz(b, 0.6, 0.25, 30, 24, 0.6, {0.01, 0.1, 0.05}, 10);
  SynthAddBuzz(b, 1.0, 1.4, 35, 52, 0.6, {0.05, 0, 0.0}, 12);
  SynthAddNoise(b, noise, 1.0, 1.4, 100, 1400, 0.3, {0.05, 0, 0.0});
  return b;
}

SYNTH_BUFFER MotorStop(SYNTH_NOISE& noise) {
  SYNTH_BUFFER b = SynthSilence(1.8);
  // The pitch drops from the run's 52 Hz to 18 Hz over 1.6 s, and the splash comes in at 0.9 s
  // while the motor is still dying away.
  SynthAddBuzz(b, 0, 1.6, 52, 18, 0.6, {0, 0.6, 0.3}, 12);
  SynthAddNoise(b, noise, 0, 1.6, 100, 1400, 0.3, {0, 0.5, 0.3});
  SynthAddSplash(b, noise, 0.9, 0.2, 0.15);  // the boat settling
  return b;
}

// --- places ---

SYNTH_BUFFER Bell(double hz, double length, double gain) {
  // The partials are not whole multiples of `hz`, which gives the ring of struck metal and not of
  // a string. Higher ones are weaker and die sooner: with a length of 1.2 and a gain of 0.6 the
  // gains are 0.6, 0.3, 0.2 and 0.15, and the decay times 0.6, 0.4, 0.3 and 0.24 s.
  SYNTH_BUFFER b = SynthSilence(length);
  const double partials[] = {1.0, 2.76, 5.4, 8.93};
  for (int i = 0; i < 4; ++i)
    SynthAddTone(b, 0, length, hz * partials[i], hz * partials[i], gain / (i + 1), {0.002, length / (2 + i), 0.05});
  return b;
}

// One maker serves the lodge and the shop, opening and closing. All four cases have the same
// length, and the thud and latch are always there.
SYNTH_BUFFER Door(SYNTH_NOISE& noise, bool opening, bool bell) {
  SYNTH_BUFFER b = SynthSilence(1.6);
  if (opening) SynthAddBuzz(b, 0.0, 0.5, 300, 520, 0.15, {0.05, 0, 0.1}, 6);  // the hinge
  // An opening door thuds after its 0.5 s of hinge; a closing one has no hinge sound and thuds
  // almost at once. The latch is placed from this time and moves with it.
  const double thud = opening ? 0.55 : 0.1;
  SynthAddNoise(b, noise, thud, 0.3, 40, 400, 0.9, {0.002, 0.06, 0.02});
  SynthAddClick(b, noise, thud + 0.02, 0.02, 3000, 0.4);  // the latch
  if (bell) {
    // Five small bells 90 Hz and 0.09 s apart blend into a jingle. The last starts at 0.41 s and
    // ends at 1.01 s, within the 1.6 s.
    for (int i = 0; i < 5; ++i) SynthMix(b, Bell(1800 + 90 * i, 0.6, 0.2), 0.05 + i * 0.09, 1.0);
  }
  return b;
}

// Bursts of at least 0.06 s start 0.03 s apart plus a drawn share of 0.08 s, so many overlap and
// the result crackles instead of ticking. `bright` is the band's upper frequency: 7000 for crisp
// newspaper, 2000 for rope.
SYNTH_BUFFER Rustle(SYNTH_NOISE& noise, double seconds, double bright) {
  SYNTH_BUFFER b = SynthSilence(seconds);
  for (double t = 0.02; t < seconds - 0.1; t += 0.03 + noise.Unit() * 0.08) {
    SynthAddNoise(b, noise, t, 0.06 + noise.Unit() * 0.1, 700, bright, 0.3 + 0.4 * noise.Unit(), {0.01, 0.03, 0.02});
  }
  return b;
}

// A quieter tone an octave up follows the same glide and gives it some edge. The map uses falling
// sweeps for zooming out and rising ones for zooming in, longer and wider at the end stops.
SYNTH_BUFFER Sweep(double f0, double f1, double length) {
  SYNTH_BUFFER b = SynthSilence(length + 0.05);
  SynthAddTone(b, 0, length, f0, f1, 0.5, {0.005, 0, 0.04});
  SynthAddTone(b, 0, length, f0 * 2, f1 * 2, 0.15, {0.005, 0, 0.04});
  return b;
}

// --- music ---

SYNTH_BUFFER Arpeggio(SYNTH_NOISE& noise, const std::vector<int>& notes, double step, double ring, double tail) {
  // The size counts a full step for the last note too, so its ring ends `step` plus `tail` before
  // the buffer does. Five notes 0.12 s apart with a ring of 1.8 and a tail of 0.2 take 2.6 s; the
  // last starts at 0.48 and ends at 2.28.
  SYNTH_BUFFER b = SynthSilence(notes.size() * step + ring + tail);
  for (size_t i = 0; i < notes.size(); ++i) {
    // A negative number is a rest: nothing is plucked, but its step still passes. Other numbers
    // index kScale unchecked, so they must be 0 to 10.
    if (notes[i] < 0) continue;
    SynthAddPluck(b, noise, i * step, ring, kScale[notes[i]], 0.5);
  }
  return b;
}

SYNTH_BUFFER IntroTune(SYNTH_NOISE& noise) {
  // A calm plucked figure over a soft pad and lapping water; 8 seconds, looped.
  const std::vector<int> notes = {0, 3, 5, 7, 5, 3, 1, 4, 6, 8, 6, 4, 0, 3, 5, 8,
                                  7, 5, 3, 5, 2, 4, 6, 9, 6, 4, 3, 5, 7, 5, 3, 0};
  // The 32 notes at 0.25 s make the 8 s, and the last one's ring brings the buffer to 9.2 s.
  SYNTH_BUFFER b = Arpeggio(noise, notes, 0.25, 1.2, 0.0);
  // The pad is an A major chord, an octave below the scale's 220, 277.18 and 329.63 Hz.
  const double pad[] = {110.0, 138.59, 164.81};
  for (double hz : pad) SynthAddTone(b, 0, 8.6, hz, hz, 0.08, {1.0, 0, 0});
  SynthMix(b, Lapping(noise, 8.6, 0.3), 0, 1.0);
  // Cutting to 8.6 s leaves the 8 s tune and the 0.6 s that SynthMakeLoop is given for the join.
  // The cut must come first, or the join would be made from the ring after 8.6 s. If the number of
  // notes or the step changes, all the 8.6 values here must follow.
  b.resize(static_cast<size_t>(8.6 * SYNTH_RATE));
  SynthMakeLoop(b, 0.6);
  return b;
}

// Taking the buffer by value lets a recipe wrap its result in one expression. The buffers passed
// here are well over the half second used for the join.
SYNTH_BUFFER Loop(SYNTH_BUFFER b) {
  SynthMakeLoop(b, 0.5);
  return b;
}

// Each number maps to its description and the function that makes it. The functions are stored on
// the first call and run later, from SynthesiseEffect, so listing the effects costs no synthesis.
// They keep no state of their own: all chance comes from the generator passed in.
const std::map<int32_t, std::pair<SOUND_RECIPE, RECIPE>>& Table() {
  static const std::map<int32_t, std::pair<SOUND_RECIPE, RECIPE>> table = [] {
    std::map<int32_t, std::pair<SOUND_RECIPE, RECIPE>> t;
    // Here `n` is the effect's number, while in the recipes below `n` is the noise generator.
    auto add = [&t](int32_t n, const char* what, bool loops, RECIPE recipe) {
      // Assigning through the index means that a number added twice keeps the later recipe and
      // says nothing.
      t[n] = {{n, what, loops}, std::move(recipe)};
    };
    add(1, "lure landing: a small plop", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(0.7);
      SynthAddSplash(b, n, 0.0, 0.15, 0.8);
      SynthAddTone(b, 0, 0.08, 700, 300, 0.4, {0.002, 0.03, 0.0});
      return b;
    });
    add(25, "cast: the rod's swish and the line running out", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(1.0);
      SynthAddNoise(b, n, 0, 0.45, 400, 4000, 0.8, {0.2, 0, 0.2});
      SynthMix(b, Reel(n, 90, 700), 0.3, 0.35);
      // The reel stops at full level, with no fade of its own, so the edges are smoothed after the
      // mix.
      SynthFadeEdges(b, 0.05);
      return b;
    });
    add(31, "boat bumping the dock, rope thrown", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(1.4);
      SynthAddNoise(b, n, 0.05, 0.4, 30, 300, 1.0, {0.003, 0.08, 0.05});
      SynthAddNoise(b, n, 0.35, 0.3, 40, 350, 0.6, {0.003, 0.06, 0.05});
      SynthMix(b, Rustle(n, 0.5, 2000), 0.8, 0.4);
      SynthAddSplash(b, n, 0.1, 0.2, 0.2);
      return b;
    });
    add(34, "fish jumping close by: a big splash", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(1.6);
      SynthAddSplash(b, n, 0.0, 0.7, 1.0);
      return b;
    });
    // Distance is made from three things: a smaller splash, a low-pass and a lower peak in
    // EffectLevel. From near to far, effects 34, 37 and 35 use sizes 0.7, 0.5 and 0.35, then no
    // filter, 3000 and 1200, and peaks 0.85, 0.6 and 0.35. Change them together to keep the order.
    add(35, "fish jumping far off: a faint splash", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(1.2);
      SynthAddSplash(b, n, 0.0, 0.35, 1.0);
      SynthLowPass(b, 1200);
      return b;
    });
    add(37, "fish jumping nearer: a medium splash", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(1.3);
      SynthAddSplash(b, n, 0.0, 0.5, 1.0);
      SynthLowPass(b, 3000);
      return b;
    });
    add(57, "water lapping at the hull", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = Lapping(n, 4.0, 1.0);
      // This sound is not a loop, so half a second of fade lets it come and go over the ambience.
      SynthFadeEdges(b, 0.5);
      return b;
    });
    add(65, "bug repellent spray", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(1.3);
      SynthAddClick(b, n, 0, 0.02, 4000, 0.5);
      SynthAddNoise(b, n, 0.05, 0.5, 2500, 9000, 0.7, {0.02, 0, 0.1});
      SynthAddNoise(b, n, 0.7, 0.4, 2500, 9000, 0.6, {0.02, 0, 0.1});
      return b;
    });
    add(67, "tackle box opening: latches and lid", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(1.0);
      SynthAddClick(b, n, 0.05, 0.03, 5000, 0.8);
      SynthAddClick(b, n, 0.2, 0.03, 5000, 0.8);
      SynthAddBuzz(b, 0.35, 0.35, 380, 300, 0.15, {0.03, 0, 0.1}, 5);
      SynthAddNoise(b, n, 0.72, 0.2, 60, 800, 0.6, {0.003, 0.05, 0.02});
      return b;
    });
    add(85, "gulls crying", false, [](SYNTH_NOISE& n) { return Calls(1500, 950, 3, 0.32, 0.18, 6, n, 0.05); });
    add(87, "crow cawing", false, [](SYNTH_NOISE& n) { return Calls(520, 430, 3, 0.28, 0.25, 10, n, 0.15); });
    // A bell draws no noise, so the generator goes unnamed and the seed has no effect on the
    // result.
    add(89, "practice target hit: a bell", false, [](SYNTH_NOISE&) { return Bell(1200, 1.2, 0.6); });
    add(90, "outboard motor starting", false, [](SYNTH_NOISE& n) { return MotorStart(n); });
    add(91, "outboard motor running (loop)", true, [](SYNTH_NOISE& n) { return Loop(Motor(n, 2.5, 52, 52, 1.0)); });
    add(92, "outboard motor stopping", false, [](SYNTH_NOISE& n) { return MotorStop(n); });
    add(99, "distant thunder", false, [](SYNTH_NOISE& n) { return Thunder(n); });
    add(208, "beaver's tail slapping the water", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(1.5);
      SynthAddNoise(b, n, 0.0, 0.2, 50, 2500, 1.0, {0.001, 0.04, 0.02});
      SynthAddSplash(b, n, 0.02, 0.45, 0.6);
      // The filter comes last so that it dulls the slap and the splash alike.
      SynthLowPass(b, 2500);
      return b;
    });
    add(213, "songbird's trill", false, [](SYNTH_NOISE& n) { return Chirps(n, 9, 3000, 4200, 0.07); });
    add(214, "sparrows chirping", false, [](SYNTH_NOISE& n) { return Chirps(n, 5, 2500, 3600, 0.12); });
    add(216, "intro tune and fair-weather dock (plucked tune over water, loop)", true,
        [](SYNTH_NOISE& n) { return IntroTune(n); });
    add(221, "loon's wail", false, [](SYNTH_NOISE& n) { return Loon(n, false); });
    add(234, "a gust of wind", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = Wind(n, 3.0, 0.8, 1500);
      SynthFadeEdges(b, 0.8);
      return b;
    });
    add(235, "leaves rustling in the breeze", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = Rustle(n, 2.5, 6000);
      SynthFadeEdges(b, 0.4);
      return b;
    });
    add(237, "rain pattering on the boathouse roof", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = Rain(n, 3.0, 1.0);
      SynthFadeEdges(b, 0.6);
      return b;
    });
    add(250, "frogs croaking", false, [](SYNTH_NOISE& n) { return Calls(140, 120, 4, 0.18, 0.22, 14, n, 0.02); });
    add(256, "wind over the water", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = Wind(n, 4.0, 0.8, 900);
      SynthFadeEdges(b, 1.0);
      return b;
    });
    add(274, "loon's laughing call", false, [](SYNTH_NOISE& n) { return Loon(n, true); });
    add(287, "woodpecker drumming", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(1.3);
      // Sixteen knocks 0.06 s apart get weaker as they go: the first has a gain of 0.8 and the
      // last, at 0.95 s, about 0.23.
      for (int i = 0; i < 16; ++i)
        SynthAddNoise(b, n, 0.05 + i * 0.06, 0.03, 300, 2500, 0.8 * std::exp(-i / 12.0), {0.001, 0.008, 0.0});
      return b;
    });
    // The three reel loops skip Loop, since Reel already ends on a whole click; a blended join
    // would disturb the even ticking.
    add(288, "reel turning slowly (loop)", true, [](SYNTH_NOISE& n) { return Reel(n, 18, 180); });
    add(292, "reel turning at medium speed (loop)", true, [](SYNTH_NOISE& n) { return Reel(n, 36, 300); });
    add(297, "reel turning fast (loop)", true, [](SYNTH_NOISE& n) { return Reel(n, 64, 480); });
    add(300, "landing a fish: thrashing at the boat (loop)", true, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(2.5);
      for (double t = 0; t < 2.2; t += 0.18 + n.Unit() * 0.25)
        SynthAddSplash(b, n, t, 0.15 + n.Unit() * 0.2, 0.4 + 0.4 * n.Unit());
      // The lapping runs under the whole 2.5 s and fills the pauses between splashes.
      SynthMix(b, Lapping(n, 2.5, 0.5), 0, 1.0);
      return Loop(b);
    });
    add(310, "fish striking: a swirl at the surface", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(1.0);
      SynthAddNoise(b, n, 0, 0.7, 60, 900, 1.0, {0.05, 0.2, 0.1});
      SynthAddTone(b, 0.05, 0.25, 180, 90, 0.4, {0.01, 0.1, 0.02});
      return b;
    });
    add(322, "logo sting: a rising chime", false, [](SYNTH_NOISE& n) {
      // The notes are 220, 329.63, 440, 659.26 and 880 Hz, so the chime climbs two octaves on A
      // and E alone.
      return Arpeggio(n, {0, 3, 5, 8, 10}, 0.12, 1.8, 0.2);
    });
    add(350, "lodge door opening, a bell above it", false, [](SYNTH_NOISE& n) { return Door(n, true, true); });
    add(351, "lodge door closing behind you", false, [](SYNTH_NOISE& n) { return Door(n, false, false); });
    add(353, "newspaper unfolding", false, [](SYNTH_NOISE& n) { return Rustle(n, 1.0, 7000); });
    add(354, "lodge: the old clock chiming", false, [](SYNTH_NOISE&) {
      SYNTH_BUFFER b = SynthSilence(3.5);
      // The strokes are 440, 400 and 360 Hz. Each rings for 1.6 s but the next comes after 0.8 s,
      // so they overlap; the last ends at 3.2 s of the 3.5.
      for (int i = 0; i < 3; ++i) SynthMix(b, Bell(440 - 40 * i, 1.6, 0.5), i * 0.8, 1.0);
      return b;
    });
    add(355, "storm: rain and strong wind (loop; lodge and fishing)", true, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = Rain(n, 6.5, 0.8);
      SynthMix(b, Wind(n, 6.5, 0.9, 1300), 0, 1.0);
      return Loop(b);
    });
    add(357, "map zoomed all the way out", false, [](SYNTH_NOISE&) { return Sweep(900, 250, 0.35); });
    add(358, "map zoomed all the way in", false, [](SYNTH_NOISE&) { return Sweep(250, 900, 0.35); });
    add(359, "map zoomed out a step", false, [](SYNTH_NOISE&) { return Sweep(600, 400, 0.15); });
    add(360, "map zoomed in a step", false, [](SYNTH_NOISE&) { return Sweep(400, 600, 0.15); });
    add(361, "camera shutter", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(0.5);
      SynthAddClick(b, n, 0.02, 0.03, 7000, 0.9);
      SynthAddClick(b, n, 0.12, 0.04, 5000, 0.7);
      SynthAddNoise(b, n, 0.15, 0.25, 2000, 6000, 0.2, {0.01, 0.05, 0.05});
      return b;
    });
    add(362, "bait shop's screen door spring", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(1.2);
      SynthAddBuzz(b, 0, 0.6, 700, 900, 0.2, {0.02, 0.3, 0.1}, 4);
      // The door bangs as the spring's sound ends at 0.6 s, then again at 0.8 s about half as
      // loud, like a bounce.
      SynthAddNoise(b, n, 0.6, 0.25, 80, 1500, 0.7, {0.002, 0.05, 0.02});
      SynthAddNoise(b, n, 0.8, 0.2, 80, 1500, 0.35, {0.002, 0.04, 0.02});
      return b;
    });
    // The recipe is the lodge door's, but the seed is this effect's number, so the noise in it
    // differs from effect 350.
    add(601, "shop door with its bell", false, [](SYNTH_NOISE& n) { return Door(n, true, true); });
    add(602, "shop door closing, the bell swinging", false, [](SYNTH_NOISE& n) { return Door(n, false, true); });
    add(704, "map unfolding", false, [](SYNTH_NOISE& n) { return Rustle(n, 1.2, 5000); });
    add(716, "refused input: a dull blip", false, [](SYNTH_NOISE&) {
      SYNTH_BUFFER b = SynthSilence(0.18);
      SynthAddBuzz(b, 0, 0.15, 240, 200, 0.6, {0.003, 0.06, 0.02}, 4);
      return b;
    });
    add(720, "intro tiles clacking into place", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(1.2);
      for (int i = 0; i < 20; ++i) SynthAddNoise(b, n, i * 0.05, 0.025, 900, 5000, 0.6, {0.001, 0.006, 0.0});
      return b;
    });
    add(753, "fair weather on the lake (loop)", true, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = Lapping(n, 6.5, 1.0);
      // The birds sing once a round, from 2.0 to about 3 s, far from both ends, so the join can't
      // cut a chirp.
      SynthMix(b, Chirps(n, 4, 3200, 4000, 0.08), 2.0, 0.15);
      return Loop(b);
    });
    add(754, "windy on the lake (loop)", true, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = Wind(n, 6.5, 0.8, 1100);
      SynthMix(b, Lapping(n, 6.5, 1.3), 0, 1.0);
      return Loop(b);
    });
    add(755, "rain on the lake (loop)", true, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = Rain(n, 6.5, 1.0);
      SynthMix(b, Lapping(n, 6.5, 0.6), 0, 1.0);
      return Loop(b);
    });
    add(756, "windy at the dock: creaking boards (loop)", true, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = Wind(n, 6.5, 0.8, 1000);
      // The creak lasts from 2.0 to 2.8 s, also clear of the join.
      SynthAddBuzz(b, 2.0, 0.8, 160, 190, 0.1, {0.3, 0, 0.3}, 8);
      SynthMix(b, Lapping(n, 6.5, 1.0), 0, 1.0);
      return Loop(b);
    });
    add(757, "rain at the dock (loop)", true, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = Rain(n, 6.5, 1.0);
      SynthMix(b, Lapping(n, 6.5, 0.5), 0, 0.8);
      return Loop(b);
    });
    add(758, "rain and wind at the dock (loop)", true, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = Rain(n, 6.5, 1.0);
      SynthMix(b, Wind(n, 6.5, 1.0, 1200), 0, 1.0);
      return Loop(b);
    });
    add(801, "line pulled off the reel against the drag", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = Reel(n, 110, 900);
      SynthFadeEdges(b, 0.01);
      // A reel run is at least 1.2 s long; this keeps the first half second, or 55 clicks.
      b.resize(static_cast<size_t>(0.5 * SYNTH_RATE));
      // The cut leaves a new, abrupt end that the earlier fade didn't touch, so the edges are
      // faded again.
      SynthFadeEdges(b, 0.01);
      return b;
    });
    add(997, "line snapping", false, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(0.8);
      SynthAddClick(b, n, 0.0, 0.02, 9000, 1.0);
      SynthAddTone(b, 0.0, 0.6, 1400, 500, 0.4, {0.001, 0.12, 0.05}, 30, 0.02);
      return b;
    });
    add(998, "outboard motor, short hop (loop)", true, [](SYNTH_NOISE& n) { return Loop(Motor(n, 2.0, 48, 48, 1.0)); });
    add(999, "bait shop: the bait tank's pump humming (loop)", true, [](SYNTH_NOISE& n) {
      SYNTH_BUFFER b = SynthSilence(6.5);
      SynthAddBuzz(b, 0, 6.5, 60, 60, 0.3, {0, 0, 0}, 6);
      // The last bubble starts before 6.4 s and lasts 0.05 s, so it fits in the 6.5 s.
      for (double t = 0.1; t < 6.4; t += 0.2 + n.Unit() * 0.3)
        SynthAddTone(b, t, 0.05, 500 + n.Unit() * 600, 900, 0.1, {0.005, 0.015, 0.0});
      SynthAddNoise(b, n, 0, 6.5, 300, 3000, 0.06, {0, 0, 0});
      return Loop(b);
    });
    add(1000, "title sting: a full chord ringing out", false, [](SYNTH_NOISE& n) {
      // These are the logo sting's notes, but only 0.03 s apart: all five have started by 0.12 s
      // and sound as one strummed chord.
      SYNTH_BUFFER b = Arpeggio(n, {0, 3, 5, 8, 10}, 0.03, 2.5, 0.3);
      SynthMix(b, Bell(440, 2.5, 0.3), 0.0, 1.0);
      return b;
    });
    return t;
  }();
  return table;
}

// How loud an effect peaks. Distant sounds and the background loops are mixed lower, so they
// sit behind the game's action and a far splash is quieter than a near one.
double EffectLevel(int32_t number) {
  // Numbers that are missing here peak at 0.85, the motor and reel loops among them. A new
  // background sound needs its own line, or it will be as loud as the action.
  static const std::map<int32_t, double> levels = {
      {35, 0.35},  {37, 0.6},  {57, 0.5},   {85, 0.55},  {87, 0.55},  {99, 0.6},   {208, 0.6},  {213, 0.5}, {214, 0.5},
      {216, 0.6},  {221, 0.6}, {234, 0.6},  {235, 0.45}, {237, 0.5},  {250, 0.5},  {256, 0.5},  {274, 0.6}, {287, 0.55},
      {355, 0.55}, {753, 0.5}, {754, 0.55}, {755, 0.55}, {756, 0.55}, {757, 0.55}, {758, 0.55}, {999, 0.4},
  };
  const auto found = levels.find(number);
  return found != levels.end() ? found->second : 0.85;
}

}  // namespace

// This is the public list of what can be made: the descriptions without their functions, in rising
// number order because the map is walked. BuildSoundEntries takes its numbers from here, so each
// one it passes to SynthesiseEffect is found.
const std::vector<SOUND_RECIPE>& SoundRecipes() {
  static const std::vector<SOUND_RECIPE> recipes = [] {
    std::vector<SOUND_RECIPE> list;
    for (const auto& [number, entry] : Table()) list.push_back(entry.first);
    return list;
  }();
  return recipes;
}

// An unknown number gives an empty result and no message, so a caller with numbers from elsewhere
// must check for that.
std::vector<uint8_t> SynthesiseEffect(int32_t number) {
  const auto found = Table().find(number);
  if (found == Table().end()) return {};
  // A new generator for each call makes the bytes depend on the number alone, not on which effects
  // were made before. Sharing one between effects would change the later sounds whenever an effect
  // is added or edited.
  SYNTH_NOISE noise(static_cast<uint32_t>(number));
  SYNTH_BUFFER buffer = found->second.second(noise);
  return SynthToPcm(buffer, EffectLevel(number));
}
