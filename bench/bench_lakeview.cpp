// Benchmarks of the lake site over the generated run directory, each beside a plain memcpy
// of the same bytes timed in the same run ("x_memcpy" is the ratio): the whole map drawn at
// the whole-lake and the closest zoom (the map window's bytes), the bottom raster rebuilt
// with its hot-spot reads at the start and where two rectangles overlap (the raster's bytes
// and the rows read), and the lake model and map loaded (the two files' bytes).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bench/bench_fixture.h"
#include "data/data_container.h"
#include "kits/toolkit/toolkit_window_object.h"
#include "lakeview/bottom_raster.h"
#include "lakeview/scene.h"
#include "platform/display_device.h"
#include "platform/pcx_picture.h"

namespace {

class MAP_PANEL : public TOOLKIT_WINDOW_OBJECT {
 public:
  MAP_PANEL() : TOOLKIT_WINDOW_OBJECT(1, 81, 637, 300, 0, 0) { true_region = TOOLKIT_RECT{1, 81, 637, 380}; }
};

// The run directory's containers, the display with its pages, and a scene over them.
struct LAKE_BENCH : BENCH_GAME {
  MAP_PANEL panel;
  std::unique_ptr<SCENE> scene;
  int32_t entry_bytes = 0;  // the model's and the map's

  LAKE_BENCH() : BENCH_GAME(4) {
    if (!error.empty()) return;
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

template <typename BODY>
void Measure(benchmark::State& state, size_t bytes, BODY body) {
  if (!Bench().error.empty()) {
    state.SkipWithError(Bench().error.c_str());
    return;
  }
  BenchMeasure(state, BenchMemcpySeconds(bytes), body);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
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
