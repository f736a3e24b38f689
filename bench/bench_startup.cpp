// The time from starting TARNW to its logo: the real program, headless, on the generated run
// directory, from the process start through start-up, the logo's fade-in and its colour cycle
// (on the virtual clock) to the end the empty script brings (Ctrl+Break). Measured as wall
// time of the whole process.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void BM_StartToLogo(benchmark::State& state) {
  const std::filesystem::path game(TARNW_GAME_DIR);
  const std::filesystem::path script = std::filesystem::temp_directory_path() / "tarnw_bench_logo.txt";
  std::ofstream(script) << "# nothing: the program ends once it waits at the logo\n";
  const std::string command = "TARNW_HOST=headless TARNW_SCRIPT='" + script.string() + "' '" +
                              (game / "TARNW").string() + "' >/dev/null 2>&1";
  for (auto _ : state) {
    const int status = std::system(command.c_str());
    if (status != 0) {
      state.SkipWithError("TARNW did not end cleanly");
      break;
    }
  }
  std::filesystem::remove(script);
}
BENCHMARK(BM_StartToLogo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
