// Benchmarks of the lake view over the generated run directory, each beside a plain memcpy
// of 2.5 MB (the byte work a full frame cannot avoid) timed in the same run ("x_memcpy" is
// the ratio): a full 640 x 480 frame from the ten fixed poses with the land option on and
// off (100 frames a round), the cost of each step of the frame, and one lure step's drawing
// with eight sprites.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/bench_fixture.h"
#include "data/config_file.h"
#include "data/data_container.h"
#include "data/trip_state.h"
#include "fishing/fishing_models.h"
#include "fishing/rod_bend.h"
#include "fishing/rod_model.h"
#include "kits/dos/dos_system.h"
#include "kits/toolkit/toolkit_window_object.h"
#include "lakeview/lake_view_art.h"
#include "lakeview/scene.h"
#include "platform/ambient_device.h"
#include "platform/display_device.h"
#include "tests/lakeview/lake_view_poses.h"

namespace {

using CLOCK = std::chrono::steady_clock;

// The frame's fixed byte work: clears, the terrain layer, backdrop and merge, masks, figures.
constexpr size_t kFrameBytes = 2500 * 1000;
constexpr int32_t kFramesPerRound = 100;

class VIEW_PANEL : public TOOLKIT_WINDOW_OBJECT {
 public:
  VIEW_PANEL() : TOOLKIT_WINDOW_OBJECT(2, 81, 636, 300, 0, 0) {
    true_region = TOOLKIT_RECT{2, 81, 637, 380};
    screen_id = DISPLAY_ANY_SCREEN;
  }
};

// The run directory's containers, the display with its pages, and a scene with its sheets,
// a rod and a trip.
struct VIEW_BENCH : BENCH_GAME {
  VIEW_PANEL panel;
  TRIP_STATE trip{0, nullptr, 0, nullptr};
  std::unique_ptr<SCENE> scene;
  std::unique_ptr<ROD_MODEL> rod;

  VIEW_BENCH() : BENCH_GAME(6) {
    if (!error.empty()) return;
    InitRodTable();
    scene = std::make_unique<SCENE>();
    if (scene->LoadLakeDatabase(0) != 0 || scene->LoadSpriteSheets() != 0) {
      error = "the lake model or the sprite sheets did not load";
      return;
    }
    rod = std::make_unique<ROD_MODEL>("ROD003");
    scene->rod = rod.get();
    scene->trip = &trip;
    scene->AttachLakeView(&panel);
    SetFishingServices(&scene->services);
  }

  void Pose(const LAKE_VIEW_POSE& pose) {
    scene->RestoreCamera(1, pose.x, pose.z, pose.boat_heading + pose.turn, pose.boat_heading);
    trip.sky = pose.sky;
    trip.wind = pose.wind;
    scene->cast_mode = pose.cast_mode;
    scene->lure_state.lure = VECTOR3{1.5f, 0.0f, 14.0f};
  }
};

VIEW_BENCH& Bench() {
  static VIEW_BENCH bench;
  return bench;
}

// Seconds one memcpy of the frame's bytes takes.
double MemcpySeconds() { return BenchMemcpySeconds(kFrameBytes, 0, 200, 8); }

// Times `frames` frames of `body` a round, reported per frame against the memcpy.
template <typename BODY>
void Measure(benchmark::State& state, int32_t frames, BODY body) {
  VIEW_BENCH& bench = Bench();
  if (!bench.error.empty()) {
    state.SkipWithError(bench.error.c_str());
    return;
  }
  const double copy = MemcpySeconds();
  const double each = BenchSecondsEach(state, body) / frames;
  state.counters["us_per_frame"] = each * 1e6;
  state.counters["x_memcpy"] = each / copy;
  state.counters["memcpy_us"] = copy * 1e6;
}

void RenderRound(int32_t land) {
  VIEW_BENCH& bench = Bench();
  g_options.land = land;
  for (int32_t k = 0; k < kFramesPerRound; ++k) {
    bench.Pose(LAKE_VIEW_POSES[k / (kFramesPerRound / 10)]);
    DosSrand(1996);
    bench.scene->DrawLakeView(&bench.panel);
  }
}

void BM_LakeViewFrame(benchmark::State& state) {
  const auto land = static_cast<int32_t>(state.range(0));
  Measure(state, kFramesPerRound, [land] { RenderRound(land); });
}
BENCHMARK(BM_LakeViewFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The frame's steps, each timed over the same 100 frames (land option on).
void BM_LakeViewSteps(benchmark::State& state) {
  VIEW_BENCH& bench = Bench();
  if (!bench.error.empty()) {
    state.SkipWithError(bench.error.c_str());
    return;
  }
  SCENE& scene = *bench.scene;
  struct STEP {
    const char* name;
    void (*run)(SCENE&);
    double seconds;
  };
  STEP steps[] = {
      {"clear_boat_angler", BeginLakeFrame, 0},
      {"features", DrawFeatureAreas, 0},
      {"transforms", TransformLakeModel, 0},
      {"sort", SortLakeModel, 0},
      {"spans", FillLakeModel, 0},
      {"terrain_layer", KeepTerrainLayer, 0},
      {"backdrop_merge",
       [](SCENE& s) {
         LoadBackdropForSky(s);
         MergeBackdrop(s);
       },
       0},
      {"figures", DrawLakeFigures, 0},
      {"masks", WriteViewWaterMask, 0},
      {"sprites", [](SCENE& s) { StartLureSprite(s, &Bench().panel); }, 0},
      {"bottom_hot_spot",
       [](SCENE& s) {
         RefreshBottomRaster(s);
         MeasureAtBoat(s);
       },
       0},
  };
  const double copy = MemcpySeconds();
  g_options.land = 1;
  int64_t frames = 0;
  for (auto _ : state) {
    for (int32_t k = 0; k < kFramesPerRound; ++k) {
      bench.Pose(LAKE_VIEW_POSES[k / (kFramesPerRound / 10)]);
      DosSrand(1996);
      scene.lake.spans.land = 1;
      g_program.display->SelectWorkBitmap();
      FillPostHeights(scene);
      for (STEP& step : steps) {
        const auto start = CLOCK::now();
        step.run(scene);
        step.seconds += std::chrono::duration<double>(CLOCK::now() - start).count();
      }
      ++frames;
    }
  }
  double total = 0;
  for (const STEP& step : steps) {
    state.counters[std::string("us_") + step.name] = step.seconds / static_cast<double>(frames) * 1e6;
    total += step.seconds;
  }
  state.counters["us_per_frame"] = total / static_cast<double>(frames) * 1e6;
  state.counters["x_memcpy"] = total / static_cast<double>(frames) / copy;
}
BENCHMARK(BM_LakeViewSteps)->Unit(benchmark::kMillisecond);

// One lure step's drawing after a frame: the sprites' and figure area's backgrounds back,
// the rod, the boat and angler over it, the arm, eight sprites queued (the lure and seven
// splash steps), composed and committed to the screen with the figure area.
void BM_LureStepDrawing(benchmark::State& state) {
  VIEW_BENCH& bench = Bench();
  if (bench.error.empty()) {
    g_options.land = 1;
    bench.Pose(LAKE_VIEW_POSES[3]);
    bench.scene->DrawLakeView(&bench.panel);
  }
  Measure(state, 1, [&] {
    SCENE& scene = *bench.scene;
    RedrawFigureArea(scene);
    SPRITE_QUEUE& queue = scene.lake.sprites.queue;
    queue.count = 0;
    QueueSprite(scene, OVERLAY_LURE_SPRITE, 330, 200);
    const int32_t sprites[7] = {3, 8, 13, 18, 21, 22, 23};
    for (int32_t i = 0; i < 7; ++i) QueueSprite(scene, sprites[i], 250 + 40 * i, 150 + 12 * i);
    DrawSpriteQueue(scene);
    g_program.display->CopyWorkToScreenDirect(LAKE_FIGURE_LEFT, LAKE_FIGURE_TOP, LAKE_FIGURE_RIGHT, 380, nullptr);
    CommitSpriteQueue(scene, &bench.panel, 1);
  });
}
BENCHMARK(BM_LureStepDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
