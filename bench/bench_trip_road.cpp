// The road of a trip's set-up, the real TARNW headless on a copy of the generated run
// directory: start to the dock (the logo, the start menu, New Fishing Trip's OK, the dock in
// place) and the whole road of tests/frame/trip_road.txt (every set-up dialog, the dock,
// its question and Exit), each against the start to the logo measured in the same
// iteration: "dock_x_logo" is the first's wall time over the logo's, "minute_x_logo" the
// road's wall time per virtual minute (of its script's waits) over the logo's. No pictures
// are taken.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_process.h"
#include "kits/host/headless/script.h"

namespace fs = std::filesystem;

namespace {

// The road's first half: the logo, Esc, New Fishing Trip and its OK, the dock shown.
const char kToTheDock[] =
    "wait 3200\n"
    "key Esc\n"
    "until window open 10203\n"
    "wait 300\n"
    "click left 540 298\n"
    "until window open 10210\n"
    "wait 300\n"
    "click left 520 123\n"
    "until post 12001\n"
    "wait 2000\n";

// The whole road's script without its shot lines.
std::string WholeRoad() {
  std::ifstream in(fs::path(TARNW_SOURCE_DIR) / "tests" / "frame" / "trip_road.txt");
  std::ostringstream out;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("shot ", 0) != 0) out << line << "\n";
  }
  return out.str();
}

// A scratch copy of the run directory, so the road's new angler stays out of the build's.
class SCRATCH_GAME {
 public:
  explicit SCRATCH_GAME(const std::string& game) {
    root_ = fs::temp_directory_path() / ("tarnw-bench-road-" + std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(root_, ec);
    fs::copy(game, root_, fs::copy_options::recursive, ec);
    ok_ = !ec;
  }
  ~SCRATCH_GAME() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  bool Ok() const { return ok_; }
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
  bool ok_ = false;
};

fs::path WriteScript(const fs::path& dir, const char* name, const std::string& text) {
  const fs::path path = dir / name;
  std::ofstream(path) << text;
  return path;
}

void BM_TripRoad(benchmark::State& state) {
  std::string error;
  const std::string game = BenchGameDirectory(&error);
  if (game.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  const SCRATCH_GAME scratch(game);
  if (!scratch.Ok()) {
    state.SkipWithError("the run directory could not be copied");
    return;
  }
  const std::string road = WholeRoad();
  std::vector<SCRIPT_ACTION> actions;
  SCRIPT_ERROR parse_error;
  if (!ParseScript(road, &actions, &parse_error) || actions.empty()) {
    state.SkipWithError("tests/frame/trip_road.txt does not parse");
    return;
  }
  // The road's virtual length as its script's waits time it: the until lines wait longer
  // still, so the figure per minute is an upper bound.
  const double virtual_minutes = static_cast<double>(actions.back().time_ms) / 60000.0;
  const fs::path logo = WriteScript(scratch.Root(), "logo.txt", "# the program ends once it waits at the logo\n");
  const fs::path dock = WriteScript(scratch.Root(), "dock.txt", kToTheDock);
  const fs::path whole = WriteScript(scratch.Root(), "road.txt", road);
  const std::string program = (scratch.Root() / "TARNW").string();
  auto run = [&](const fs::path& script, double* wall) {
    const BENCH_CHILD_RUN r =
        BenchRunChild(program, {}, {"TARNW_HOST=headless", "TARNW_EPOCH=800000000", "TARNW_SCRIPT=" + script.string()});
    *wall += r.wall_ms;
    return r.clean;
  };
  double logo_ms = 0, dock_ms = 0, road_ms = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    if (!run(logo, &logo_ms) || !run(dock, &dock_ms) || !run(whole, &road_ms)) {
      state.SkipWithError("TARNW did not end cleanly");
      return;
    }
    state.PauseTiming();
    std::error_code ec;
    fs::remove(scratch.Root() / "ANGLERS" / "TEST_ANG.ANG", ec);  // each road creates its angler anew
    state.ResumeTiming();
    ++runs;
  }
  if (runs == 0) return;
  state.counters["logo_ms"] = logo_ms / static_cast<double>(runs);
  state.counters["dock_ms"] = dock_ms / static_cast<double>(runs);
  state.counters["road_ms"] = road_ms / static_cast<double>(runs);
  state.counters["dock_x_logo"] = dock_ms / logo_ms;
  state.counters["minute_x_logo"] = road_ms / virtual_minutes / logo_ms;
}
BENCHMARK(BM_TripRoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
