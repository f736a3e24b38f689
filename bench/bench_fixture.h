// What the in-process benchmarks share: the generated run directory's containers open from
// drive G: over a headless display with its seven pages, the memcpy timing the others are
// given against, and the loop that times a body a round.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/data_container.h"
#include "platform/display_device.h"

// Puts a headless host in place and opens a display on it with its work bitmap and the
// program's seven pages; the caller makes it the program's display if it wants.
std::unique_ptr<DISPLAY_DEVICE> OpenBenchDisplay();

// The run directory as drive G: with its containers 1 to `count` (at most 6) open, the first
// four with the palette buffers, and a bench display as the program's display. *error says
// why when the run directory is not there; nothing else is opened then.
struct BENCH_GAME {
  explicit BENCH_GAME(int32_t count);

  std::unique_ptr<DATA_CONTAINER> containers[7];
  std::unique_ptr<DISPLAY_DEVICE> display;
  RGB_PALETTE buffers[5][256] = {};
  std::string error;
};

// Seconds one copy of `bytes` takes as memcpy calls of `chunk` bytes each (the whole block
// when chunk is 0), averaged over `rounds` copies after `warm` ones; rounds 0 takes enough
// copies to be stable.
double BenchMemcpySeconds(size_t bytes, size_t chunk = 0, int rounds = 0, int warm = 16);

// Runs `body` once a benchmark round; the seconds a round took on average.
template <typename BODY>
double BenchSecondsEach(benchmark::State& state, BODY body) {
  using CLOCK = std::chrono::steady_clock;
  int64_t rounds = 0;
  const auto start = CLOCK::now();
  for (auto _ : state) {
    body();
    benchmark::ClobberMemory();
    ++rounds;
  }
  return std::chrono::duration<double>(CLOCK::now() - start).count() / static_cast<double>(rounds);
}

// BenchSecondsEach reported in microseconds ("us_each") and as a multiple of `copy_seconds`
// ("x_memcpy"); the seconds a round took.
template <typename BODY>
double BenchMeasure(benchmark::State& state, double copy_seconds, BODY body) {
  const double each = BenchSecondsEach(state, body);
  state.counters["x_memcpy"] = each / copy_seconds;
  state.counters["us_each"] = each * 1e6;
  return each;
}
