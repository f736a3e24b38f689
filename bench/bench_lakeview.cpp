// Benchmarks of the lake site over the generated run directory, each beside a plain memcpy
// of the same bytes timed in the same run ("x_memcpy" is the ratio): the whole map drawn at
// the whole-lake and the closest zoom (the map window's bytes), the bottom raster rebuilt
// with its hot-spot reads at the start and where two rectangles overlap (the raster's bytes
// and the rows read), and the lake model and map loaded (the two files' bytes).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_process.h"
#include "data/data_container.h"
#include "kits/dos/dos_path.h"
#include "kits/host/headless/headless_backend.h"
#include "kits/toolkit/toolkit_window_object.h"
#include "lakeview/bottom_raster.h"
#include "lakeview/scene.h"
#include "platform/display_device.h"
#include "platform/pcx_picture.h"

namespace {

using CLOCK = std::chrono::steady_clock;

class MAP_PANEL : public TOOLKIT_WINDOW_OBJECT {
 public:
  MAP_PANEL() : TOOLKIT_WINDOW_OBJECT(1, 81, 637, 300, 0, 0) { true_region = TOOLKIT_RECT{1, 81, 637, 380}; }
};

// The run directory's containers, the display with its pages, and a scene over them.
struct LAKE_BENCH {
  std::unique_ptr<DATA_CONTAINER> containers[5];
  std::unique_ptr<DISPLAY_DEVICE> display;
  RGB_PALETTE buffers[5][256] = {};
  PAGE_SPEC specs[DISPLAY_PAGE_COUNT] = {{640, 1391, 0}, {640, 430, 0}, {640, 400, 0}, {640, 480, 0},
                                         {640, 480, 0},  {640, 480, 0}, {202, 202, 0}};
  MAP_PANEL panel;
  std::unique_ptr<SCENE> scene;
  int32_t entry_bytes = 0;  // the model's and the map's
  std::string error;

  LAKE_BENCH() {
    const std::string game = BenchGameDirectory(&error);
    if (game.empty()) return;
    DosMapDrive(7, game);
    const char* const paths[] = {"", "G:\\TARNW.TCF", "G:\\SITES\\BO_OSTRL.TCS", "G:\\SITES\\BO_OSTRL.TCH",
                                 "G:\\SITES\\BO_OSTRL.TCI"};
    for (int n = 1; n <= 4; ++n) {
      containers[n] = std::make_unique<DATA_CONTAINER>(paths[n]);
      g_program.containers[n] = containers[n].get();
      g_program.palette_buffers[n] = buffers[n];
    }
    HOST_SETTINGS settings;
    settings.backend = "headless";
    HostReplace(std::make_unique<HEADLESS_BACKEND>(settings, std::vector<SCRIPT_ACTION>{}));
    display = std::make_unique<DISPLAY_DEVICE>(0x113, 0);
    display->CreateWorkBitmap();
    display->CreatePages(DISPLAY_PAGE_COUNT, specs);
    g_program.display = display.get();
    scene = std::make_unique<SCENE>();
    if (scene->LoadLakeDatabase(0) != 0) {
      error = "the lake model did not load";
      return;
    }
    scene->AttachMapView(&panel);
    LoadPicture("CASTREEL.TWI", 1, 640, 480, 0, 0, 4, buffers[2], 1, 0, 0);
    for (const char* name : {LAKE_MODEL_ENTRY, LAKE_MAP_ENTRY}) {
      containers[2]->OpenEntry(name, "rb");
      entry_bytes += containers[2]->EntrySize();
      containers[2]->CloseEntry();
    }
  }
};

LAKE_BENCH& Bench() {
  static LAKE_BENCH bench;
  return bench;
}

// Seconds one memcpy of `bytes` takes, averaged over enough copies to be stable.
double MemcpySeconds(size_t bytes) {
  std::vector<uint8_t> from(bytes, 1), to(bytes, 2);
  const int rounds = static_cast<int>(std::max<size_t>(200, (256u << 20) / std::max<size_t>(bytes, 1)));
  for (int i = 0; i < 16; ++i) std::memcpy(to.data(), from.data(), bytes);
  const auto start = CLOCK::now();
  for (int i = 0; i < rounds; ++i) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(CLOCK::now() - start).count() / rounds;
}

template <typename BODY>
void Measure(benchmark::State& state, size_t bytes, BODY body) {
  if (!Bench().error.empty()) {
    state.SkipWithError(Bench().error.c_str());
    return;
  }
  const double copy = MemcpySeconds(bytes);
  int64_t rounds = 0;
  const auto start = CLOCK::now();
  for (auto _ : state) {
    body();
    benchmark::ClobberMemory();
    ++rounds;
  }
  const double each = std::chrono::duration<double>(CLOCK::now() - start).count() / static_cast<double>(rounds);
  state.counters["x_memcpy"] = each / copy;
  state.counters["us_each"] = each * 1e6;
  state.SetBytesProcessed(rounds * static_cast<int64_t>(bytes));
}

void BM_MapDraw(benchmark::State& state) {
  LAKE_BENCH& bench = Bench();
  if (bench.scene != nullptr) {
    bench.scene->SetMapZoom(static_cast<int32_t>(state.range(0)));
    bench.scene->SetTravelTarget(1, 9200.0f, 9750.0f);
  }
  Measure(state, 637 * 300, [&] { bench.scene->DrawMapView(&bench.panel); });
}
BENCHMARK(BM_MapDraw)->Arg(0)->Arg(5);

void BM_BottomRaster(benchmark::State& state) {
  LAKE_BENCH& bench = Bench();
  // The start (hot spot 06), and where rectangles 04 and 05 overlap (both files read).
  const float places[2][2] = {{9420.0f, 9950.0f}, {8300.0f, 10100.0f}};
  size_t bytes = RASTER_SIDE * RASTER_SIDE;
  if (bench.scene != nullptr) {
    SetBoatPosition(*bench.scene, places[state.range(0)][0], places[state.range(0)][1]);
    // The rows the files hand over, counted once.
    SelectView(*bench.scene, VIEW_BOTTOM_RASTER);
    CONTAINER_ENTRY_SOURCE source(Container(CONTAINER_HOT_SPOTS));
    for (int32_t i = 0; i < SITE_HOT_SPOT_COUNT; ++i) {
      PaintHotSpotFile(source, i, g_hot_spot_rects[i], bench.scene->lake.views.raster_square,
                       [&](int32_t, int32_t, const uint8_t*, int32_t count) { bytes += static_cast<size_t>(count); });
    }
  }
  Measure(state, bytes, [&] { BuildBottomRaster(*bench.scene); });
}
BENCHMARK(BM_BottomRaster)->Arg(0)->Arg(1);

void BM_LakeLoad(benchmark::State& state) {
  LAKE_BENCH& bench = Bench();
  Measure(state, static_cast<size_t>(std::max(bench.entry_bytes, 1)), [&] { bench.scene->LoadLakeDatabase(0); });
}
BENCHMARK(BM_LakeLoad);

}  // namespace
