// The real TARNW, headless, run as a child process on the generated run directory (found as
// game/ beside the benchmark's own bench/ folder, or given by $TARNW_BENCH_GAME_DIR): its
// start to the logo (start-up, the logo's fade-in and colour cycle, ended by an empty
// script), and a scripted walk through the first screens (the logo, Enter, the animated
// intro, the start menu, F1 help, Esc), each with its wall time and peak memory, against a
// trivial process run beside them: "x_trivial" (wall), "cpu_x_trivial" (the child's own CPU
// time) and "peak_x_trivial" (peak resident memory) are the ratios.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_process.h"

namespace fs = std::filesystem;

namespace {

// The first screens at the pace of a player who watches them; no pictures are taken, so the
// figures are the program's and not the screenshot writer's.
const char BENCH_FIRST_SCREENS[] =
    "# the logo fades in and cycles its colours\n"
    "wait 3300\n"
    "# the animated intro, then the start menu over it\n"
    "key Enter\n"
    "wait 10500\n"
    "# the help window and back\n"
    "key F1\n"
    "wait 500\n"
    "key Esc\n"
    "wait 300\n";

// Writes `text` as a script in a temporary file, removed again when the benchmark ends.
class BENCH_SCRIPT {
 public:
  BENCH_SCRIPT(const char* name, const char* text) : path_(fs::temp_directory_path() / name) {
    // The process number keeps two benchmark runs at once apart.
    path_ += "." + std::to_string(getpid());
    std::ofstream(path_) << text;
  }
  ~BENCH_SCRIPT() {
    std::error_code ec;
    fs::remove(path_, ec);
  }
  std::string Path() const { return path_.string(); }

 private:
  fs::path path_;
};

// The figures of a series of runs.
struct BENCH_SERIES {
  double wall_ms = 0;  // summed
  double cpu_ms = 0;   // summed
  double peak_mib = 0;
  int64_t runs = 0;

  bool Add(const BENCH_CHILD_RUN& run) {
    wall_ms += run.wall_ms;
    cpu_ms += run.cpu_ms;
    peak_mib = std::max(peak_mib, run.peak_rss_mib);
    ++runs;
    return run.clean;
  }
};

// Runs `program` in the benchmark loop and reports its peak memory and its own CPU time. With
// `against_trivial`, the trivial process runs after each run, outside the timing, so that
// both meet the same load of the machine, and the ratios of the two series are reported.
void MeasureChild(benchmark::State& state, const std::string& program, const std::vector<std::string>& env,
                  bool against_trivial) {
  BENCH_SERIES measured, trivial;
  for (auto _ : state) {
    if (!measured.Add(BenchRunChild(program, {}, env))) {
      state.SkipWithError((program + " did not end cleanly").c_str());
      return;
    }
    if (!against_trivial) continue;
    state.PauseTiming();
    const bool trivial_ran = trivial.Add(BenchRunChild(BenchTrivialProgram(), {}, {}));
    state.ResumeTiming();
    if (!trivial_ran) {
      state.SkipWithError("the trivial process tarnw_bench_trivial did not run");
      return;
    }
  }
  if (measured.runs == 0) return;
  state.counters["peak_mib"] = measured.peak_mib;
  state.counters["cpu_ms"] = measured.cpu_ms / static_cast<double>(measured.runs);
  if (!against_trivial) return;
  state.counters["trivial_ms"] = trivial.wall_ms / static_cast<double>(trivial.runs);
  state.counters["x_trivial"] = measured.wall_ms / trivial.wall_ms;
  state.counters["cpu_x_trivial"] = measured.cpu_ms / std::max(trivial.cpu_ms, 1e-3);
  state.counters["peak_x_trivial"] = measured.peak_mib / trivial.peak_mib;
}

// TARNW headless on `script`.
void MeasureProgram(benchmark::State& state, const char* script_name, const char* script_text) {
  std::string error;
  const std::string game = BenchGameDirectory(&error);
  if (game.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  const BENCH_SCRIPT script(script_name, script_text);
  MeasureChild(state, (fs::path(game) / "TARNW").string(), {"TARNW_HOST=headless", "TARNW_SCRIPT=" + script.Path()},
               true);
}

void BM_StartToLogo(benchmark::State& state) {
  MeasureProgram(state, "tarnw_bench_logo.txt", "# nothing: the program ends once it waits at the logo\n");
}
BENCHMARK(BM_StartToLogo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirstScreens(benchmark::State& state) {
  MeasureProgram(state, "tarnw_bench_first_screens.txt", BENCH_FIRST_SCREENS);
}
BENCHMARK(BM_FirstScreens)->Unit(benchmark::kMillisecond)->UseRealTime();

// The trivial processes themselves: /bin/true, and the C++ one the ratios are taken against.
void BM_TrivialProcess(benchmark::State& state) {
  const std::string program = state.range(0) == 0 ? std::string("/bin/true") : BenchTrivialProgram();
  state.SetLabel(state.range(0) == 0 ? "/bin/true" : "tarnw_bench_trivial");
  MeasureChild(state, program, {}, false);
}
BENCHMARK(BM_TrivialProcess)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
