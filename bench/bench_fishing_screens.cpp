// Benchmarks of the fishing and map screens over the generated run directory, each against a
// memcpy of the 307,200 screen bytes timed in the same run ("x_memcpy"): a fishing-screen lure
// step end to end (the fish tick's retrieve step with its sprites and figure area shown, then
// the console's changed gauges shown), and a map-screen refresh (the whole map drawn and shown
// with the position readout's lines).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/bench_fixture.h"
#include "data/data_container.h"
#include "data/record_file.h"
#include "data/trip_state.h"
#include "fishing/fishing_models.h"
#include "fishing/retrieve.h"
#include "fishing/rod_bend.h"
#include "kits/toolkit/toolkit_window_object.h"
#include "lakeview/scene.h"
#include "platform/display_device.h"
#include "screens/cast_gauges.h"
#include "screens/fishing_panels.h"
#include "screens/position_readout.h"

namespace {

constexpr size_t kScreenBytes = 640 * 480;

class PANEL : public TOOLKIT_WINDOW_OBJECT {
 public:
  PANEL(int32_t left, int32_t top, int32_t right, int32_t bottom) : TOOLKIT_WINDOW_OBJECT(left, top, 1, 1, 0, 0) {
    true_region = TOOLKIT_RECT{left, top, right, bottom};
    screen_id = DISPLAY_ANY_SCREEN;
  }
};

struct SCREENS_BENCH : BENCH_GAME {
  PANEL view{2, 81, 637, 380}, console{1, 382, 633, 478}, map{1, 81, 637, 380}, position{1, 382, 443, 472};
  TRIP_STATE trip{0, nullptr, 0, nullptr};
  std::unique_ptr<SCENE> scene;

  SCREENS_BENCH() : BENCH_GAME(6) {
    if (!error.empty()) return;
    InitRodTable();
    scene = std::make_unique<SCENE>();
    if (scene->LoadLakeDatabase(0) != 0 || scene->LoadSpriteSheets() != 0 || LoadCastReelPicture(scene.get()) != 0 ||
        scene->LoadTackle("ROD002", "REEL002", "LINE001") != 0) {
      error = "the lake model, the sprite sheets, the console or the tackle did not load";
      return;
    }
    RECORD_LIST_ENTRY lure{};
    std::snprintf(lure.base, sizeof lure.base, "%s", "LURE001");
    scene->trip = &trip;
    scene->RigLure(&lure);
    trip.selected_lure = 0;
    SetFishingServices(&scene->services);
    scene->AttachLakeView(&view);
    scene->DrawLakeView(&view);
    LayOutCastInfo(*scene, &console);
    DrawCastInfo(*scene, &console, GAUGE_DRAW_ALL);
  }
  // A lure landed 18 m out and the reel turning, so every step moves it.
  void Land() {
    scene->SetCastMode(CAST_MODE_IN_WATER);
    scene->lure_state.lure = VECTOR3{1.0f, 0.0f, 18.0f};
    scene->lure_state.line_out = 18.0f;
    g_fishing.retrieve.last_clock = 0;
    BeginRetrieve(scene.get());
    scene->SetReelSpeed(8, 0);
  }
};

SCREENS_BENCH& Bench() {
  static SCREENS_BENCH bench;
  return bench;
}

template <typename BODY>
void Measure(benchmark::State& state, BODY body) {
  if (!Bench().error.empty()) {
    state.SkipWithError(Bench().error.c_str());
    return;
  }
  BenchMeasure(state, BenchMemcpySeconds(kScreenBytes, 0, 400, 8), body);
}

void BM_FishingLureStep(benchmark::State& state) {
  SCREENS_BENCH& bench = Bench();
  if (bench.scene != nullptr && bench.error.empty()) bench.Land();
  int32_t steps = 0;
  Measure(state, [&] {
    // A fresh landing now and then keeps the lure in the water for every step.
    if (++steps % 200 == 0) bench.Land();
    bench.scene->StepLure(&bench.view, 0, 0, 0.0f, 0.0f, 0);
    DrawCastInfo(*bench.scene, &bench.console, GAUGE_DRAW_SCREEN);
  });
}
BENCHMARK(BM_FishingLureStep)->Unit(benchmark::kMicrosecond);

void BM_MapRefresh(benchmark::State& state) {
  SCREENS_BENCH& bench = Bench();
  if (bench.scene != nullptr && bench.error.empty()) {
    bench.scene->AttachMapView(&bench.map);
    bench.scene->SetTravelTarget(1, 9200.0f, 9750.0f);
    AttachPositionInfo(*bench.scene, &bench.position);
    DrawPositionInfo(*bench.scene, &bench.position);
  }
  Measure(state, [&] {
    bench.scene->DrawMapView(&bench.map);
    bench.display->CopyWorkToScreenDirect(1, 81, 637, 380, nullptr);
    UpdatePositionInfo(*bench.scene, 1, &bench.position, nullptr);
  });
}
BENCHMARK(BM_MapRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
