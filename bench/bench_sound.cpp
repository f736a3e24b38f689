// Benchmark of the sound kit's mixer: one second of 32 looping voices mixed in the host's
// callback-sized blocks. Its time per iteration is the fraction of real time the mix costs
// (the goal is under 1%).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "kits/sound/snd_kit.h"
#include "kits/sound/snd_mixer.h"

namespace {

// Frames the SDL backend asks for at a time at the driver's rate.
constexpr int kBlockFrames = 512;

struct LOOP {
  SND_MIXER* mixer;
  std::vector<uint8_t> data;
};

// Each voice's done callback hands its block over again, as a looping effect does.
void Restart(void* user, int32_t message, int32_t handle) {
  (void)message;
  LOOP* loop = static_cast<LOOP*>(user);
  loop->mixer->ContinueVoice(handle, loop->data.data(), static_cast<uint32_t>(loop->data.size()));
}

void BM_MixOneSecondOf32LoopingVoices(benchmark::State& state) {
  SND_MIXER mixer;
  std::vector<LOOP> loops(SND_MIXER_VOICES);
  for (int v = 0; v < SND_MIXER_VOICES; ++v) {
    // Blocks of different lengths, so the voices come round at different times.
    loops[v].mixer = &mixer;
    loops[v].data.resize(4000 + 977 * static_cast<size_t>(v));
    for (size_t i = 0; i < loops[v].data.size(); ++i) loops[v].data[i] = static_cast<uint8_t>((i * (v + 3)) & 0xFF);
    mixer.StartVoice(loops[v].data.data(), static_cast<uint32_t>(loops[v].data.size()), 24000, Restart, &loops[v]);
  }
  std::vector<int16_t> out(kBlockFrames);
  for (auto _ : state) {
    for (int done = 0; done < static_cast<int>(SND_SAMPLE_RATE); done += kBlockFrames) {
      mixer.Mix(out.data(), kBlockFrames, 1);
    }
    benchmark::DoNotOptimize(out.data());
  }
  if (mixer.ActiveVoices() != SND_MIXER_VOICES) state.SkipWithError("a looping voice ended");
  // Seconds of CPU per second of sound: the fraction of real time.
  state.counters["cpu_per_audio_second"] = benchmark::Counter(
      static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixOneSecondOf32LoopingVoices)->Unit(benchmark::kMillisecond);

}  // namespace
