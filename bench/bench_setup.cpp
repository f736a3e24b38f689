// The setup program's start, headless, as a child process on the generated run directory:
// from the process's start to Devices Selection waiting for input (an empty script ends it
// there), against TARNW's start to its logo measured in the same loop, run for run, so both
// meet the same load: "x_tarnw" (wall) and "cpu_x_tarnw" (the children's own CPU time) are
// the ratios; the goal is at most 1.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_process.h"

namespace fs = std::filesystem;

namespace {

void BM_SetupStartToDevicesSelection(benchmark::State& state) {
  std::string error;
  const std::string game = BenchGameDirectory(&error);
  if (game.empty() || !fs::exists(fs::path(game) / "setup")) {
    state.SkipWithError(game.empty() ? error.c_str() : "no setup in the run directory");
    return;
  }
  const fs::path script = fs::temp_directory_path() / ("tarnw_bench_setup." + std::to_string(getpid()) + ".txt");
  std::ofstream(script) << "# nothing: each program ends once it waits for input\n";
  const std::vector<std::string> env = {"TARNW_HOST=headless", "TARNW_SCRIPT=" + script.string()};
  double setup_ms = 0, setup_cpu = 0, tarnw_ms = 0, tarnw_cpu = 0, peak = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    const BENCH_CHILD_RUN setup = BenchRunChild((fs::path(game) / "setup").string(), {}, env);
    state.PauseTiming();
    const BENCH_CHILD_RUN tarnw = BenchRunChild((fs::path(game) / "TARNW").string(), {}, env);
    state.ResumeTiming();
    if (!setup.clean || !tarnw.clean) {
      state.SkipWithError(!setup.clean ? "setup did not end cleanly" : "TARNW did not end cleanly");
      break;
    }
    setup_ms += setup.wall_ms;
    setup_cpu += setup.cpu_ms;
    tarnw_ms += tarnw.wall_ms;
    tarnw_cpu += tarnw.cpu_ms;
    peak = std::max(peak, setup.peak_rss_mib);
    ++runs;
  }
  std::error_code ec;
  fs::remove(script, ec);
  if (runs == 0) return;
  state.counters["tarnw_ms"] = tarnw_ms / static_cast<double>(runs);
  state.counters["x_tarnw"] = setup_ms / tarnw_ms;
  state.counters["cpu_x_tarnw"] = setup_cpu / std::max(tarnw_cpu, 1e-3);
  state.counters["peak_mib"] = peak;
}
BENCHMARK(BM_SetupStartToDevicesSelection)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
