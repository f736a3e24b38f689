// Benchmark of saving and loading a full trip file (20 fish, a full tackle box and a long
// notebook) on a temporary run directory.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/record_file.h"
#include "data/trip_state.h"
#include "kits/dos/dos_path.h"
#include "platform/program_state.h"

namespace fs = std::filesystem;

namespace {

// Times saving and loading of one large trip against real files in a temporary directory. Each
// benchmark builds its own fixture before the timed loop, and the fixture's destructor takes the
// directory away again. The fixture changes the program-wide drive mapping and run path, so two of
// them must not be alive at once.
constexpr int kBenchDrive = 24;  // X:

RECORD_LIST_ENTRY Lure(int number, int32_t category) {
  // Zeroed first, so the fields not set below hold no stray values.
  RECORD_LIST_ENTRY row{};
  std::snprintf(row.base, sizeof row.base, "LURE%03d", number);
  std::snprintf(row.description, sizeof row.description, "Lure %d", number);
  row.type = REC_LURE;
  row.value = category;
  return row;
}

// A trip with every part full, on a fresh run directory mapped as X:.
struct FULL_TRIP {
  FULL_TRIP() {
    std::random_device random;
    // The random suffix keeps benchmark runs at the same time apart.
    root = fs::temp_directory_path() / ("tarnw-bench-trip-" + std::to_string(random()));
    for (const char* sub : {"ANGLERS", "NOTEBOOK", "TRIPS"}) fs::create_directories(root / sub);
    DosMapDrive(kBenchDrive, root.string());
    g_program.run_path = "X:\\";
    for (int i = 1; i <= 20; ++i) lures.push_back(Lure(i, i % 7));
    // This row gets index 20, after the twenty rows at 0 to 19; its category 7 is one the loop's i
    // % 7 can't give.
    lures.push_back(Lure(35, 7));
    trip = std::make_unique<TRIP_STATE>(0, nullptr, static_cast<int32_t>(lures.size()), lures.data());
    std::snprintf(trip->trip_base, sizeof trip->trip_base, "BENCH");
    std::snprintf(trip->trip_name, sizeof trip->trip_name, "Bench Trip");
    trip->ComputeDayConditions();
    for (int i = 0; i < 20; ++i) {
      // The first argument cycles through 1 to 8, while the other two rise from 20 to 39 and from
      // 10 to 29.
      trip->SetPendingCatch(1 + i % 8, 20.0f + i, 10.0f + i);
      trip->KeepPendingCatch();
    }
    trip->NewTackleBox();
    for (int i = 0; i < 20; ++i) trip->AddLureToBox(i);
    // Twelve more of the row at index 20, on top of one of each other lure: 32 additions in all.
    for (int i = 0; i < 12; ++i) trip->AddLureToBox(20);
    std::snprintf(trip->notebook.base, sizeof trip->notebook.base, "BENCH");
    std::memset(trip->notebook.text, 'n', 8191);
    trip->notebook.text[8191] = '\0';
    // The length counts the terminator: 8191 letters and one zero byte.
    trip->notebook.length = 8192;
    trip->SaveNotebook();
  }
  ~FULL_TRIP() {
    // The trip goes first, while its drive and directory still exist.
    trip.reset();
    DosMapDrive(kBenchDrive, "");
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  fs::path root;
  std::vector<RECORD_LIST_ENTRY> lures;
  std::unique_ptr<TRIP_STATE> trip;
};

void BM_SaveFullTrip(benchmark::State& state) {
  FULL_TRIP full;
  for (auto _ : state) {
    if (full.trip->SaveTrip() != 1) {
      state.SkipWithError("the trip does not save");
      break;
    }
  }
}
BENCHMARK(BM_SaveFullTrip);

void BM_LoadFullTrip(benchmark::State& state) {
  FULL_TRIP full;
  // Puts the file on disk that the loop reads; its name is the trip_base set by the fixture.
  if (full.trip->SaveTrip() != 1) state.SkipWithError("the trip does not save");
  for (auto _ : state) {
    if (full.trip->LoadTrip("BENCH") != 1) {
      state.SkipWithError("the trip does not load");
      break;
    }
  }
}
BENCHMARK(BM_LoadFullTrip);

}  // namespace
