// Benchmarks of the fishing models' ticks: one step of the cast flight, of the retrieve with a
// bare lure and with a hooked fish, of the fight and of the bite evaluation, and one rod bend;
// each reported in microseconds and as a multiple of a memcpy of the 127,008-byte bend table
// timed in the same run (the counter "x_memcpy").
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "bench/bench_fixture.h"
#include "data/record_file.h"
#include "fishing/bite_model.h"
#include "fishing/cast_flight.h"
#include "fishing/fishing_models.h"
#include "fishing/fishing_scene.h"
#include "fishing/fishing_services.h"
#include "fishing/hooked_object.h"
#include "fishing/reel_line.h"
#include "fishing/retrieve.h"
#include "fishing/rigged_lure.h"
#include "fishing/rod_model.h"
#include "platform/ambient_device.h"

namespace {

// The benchmarks' clock: a fish tick (a tenth of a second) per retrieve step.
int32_t g_clock = 1000;
int32_t ReadBenchClock() { return g_clock; }

// A bottom 3 m down everywhere, a rod tip for the cast.
class BENCH_SERVICES : public FISHING_SERVICES {
 public:
  float BottomDepthBelow(float, float) override { return 3.0f; }
  VECTOR3 ComputeRodTip(float) override { return {0.33f, -2.6f, 0.5f}; }
  int32_t PlayFishingSound(int32_t) override { return -1; }
  int32_t PlayCommentSound(int32_t) override { return -1; }
};

template <typename BODY>
void Measure(benchmark::State& state, BODY body) {
  BenchMeasure(state, BenchMemcpySeconds(ROD_BEND_TABLE_BYTES, 0, 2000), body);
}

// A scene with the medium tackle and lure 1 landed 15 m out.
struct BENCH_SCENE {
  BENCH_SERVICES services;
  ROD_MODEL rod{"ROD002"};
  REEL_RECORD reel{"REE002"};
  LINE_RECORD line{"LIN002"};
  std::unique_ptr<RIGGED_LURE> lure;
  FISHING_SCENE scene;

  BENCH_SCENE() {
    ResetFishingModels();
    SetFishingServices(&services);
    SetAmbientClockSource(&ReadBenchClock);
    RECORD_LIST_ENTRY entry{};
    std::memcpy(entry.base, "LURE001", 8);
    lure = std::make_unique<RIGGED_LURE>(entry, nullptr);
    scene.rod = &rod;
    scene.reel = &reel;
    scene.line = &line;
    scene.rigged_lure = lure.get();
    scene.drag_setting = 6;
    scene.reel_speed = 6 * FISHING_REEL_SPEED_STEP;
    scene.cast_button_pressed = 1;
    scene.lure_state.rod_tip = {0.33f, -1.7f, 1.6f};
  }
  ~BENCH_SCENE() {
    delete scene.hooked;
    SetAmbientClockSource(nullptr);
    SetFishingServices(nullptr);
  }
  void Land() {
    scene.cast_mode = CAST_MODE_IN_WATER;
    scene.lure_state.lure = {0.0f, 0.0f, 15.0f};
    scene.lure_state.line_out = 14.0f;
    g_fishing.retrieve.last_clock = 0;
    lure->outcome = 0;
    BeginRetrieve(&scene);
  }
  void Hook() {
    delete scene.hooked;
    scene.hooked = new HOOKED_OBJECT(4, 1.2f, 0.4f, 0, 0, scene.RodLength(), scene.LineStrength(), nullptr,
                                     scene.lure_state.lure, {2, 2, 2}, 1, 0);
    scene.lure_state.hooked_active = 1;
  }
};

void BM_CastFlightTick(benchmark::State& state) {
  BENCH_SCENE bench;
  int32_t landing = 0;
  CastLure(&bench.scene, 15, 115.0f, 65.0f, 0.0f, &landing);
  int32_t t = 0;
  Measure(state, [&] {
    StepCastFlight(&bench.scene, t);
    t = t < landing ? t + 1 : 0;
  });
}
BENCHMARK(BM_CastFlightTick);

void BM_RetrieveTickBareLure(benchmark::State& state) {
  BENCH_SCENE bench;
  bench.Land();
  Measure(state, [&] {
    g_clock += 10;
    StepRetrieve(&bench.scene);
    if (bench.scene.Outcome() != 0) bench.Land();
  });
}
BENCHMARK(BM_RetrieveTickBareLure);

void BM_RetrieveTickHookedFish(benchmark::State& state) {
  BENCH_SCENE bench;
  bench.Land();
  bench.Hook();
  Measure(state, [&] {
    g_clock += 10;
    StepRetrieve(&bench.scene);
    if (bench.scene.Outcome() != 0 || bench.scene.hooked == nullptr) {
      bench.Land();
      bench.Hook();
    }
  });
}
BENCHMARK(BM_RetrieveTickHookedFish);

void BM_FightStep(benchmark::State& state) {
  BENCH_SCENE bench;
  FISH_FIGHT& fight = g_fishing.fight;
  auto start = [&] {
    fight.Start(3, 1.2f, 0.4f, 0, 0, 0, 0, {0, -50, -5}, {0, 0, 0}, {0, -15, -1}, {2, 2, 2}, 1.0f, 1, 44.492f, 100.0f,
                1.729f, 1);
  };
  start();
  VECTOR3 at = {0, -15, -1}, velocity = {};
  float length = 16.0f, speed = 0, tension = 0, bottom = 0;
  Measure(state, [&] {
    g_clock += 5;
    if (fight.Step(0.05f, {0.33f, -1.6f, 1.7f}, 0.4f, 26.7f, 1, &length, &at, &speed, &velocity, &tension, &bottom) !=
        FISHING_STEP_GOING) {
      start();
      at = {0, -15, -1};
      length = 16.0f;
    }
  });
}
BENCHMARK(BM_FightStep);

void BM_BiteEvaluation(benchmark::State& state) {
  BENCH_SCENE bench;
  BITE_MODEL model;
  model.ComputeActivity(2, 1, 1, 5, 2, 0, 0, 1, 1, 3);
  int32_t junk = 0, bites = 0;
  Measure(state, [&] {
    bites += TakeBite(&model, 1, 0, 3.0f, 1.2f, 2, 40.0f, 60, 2.7f, &junk) > 0 ? 1 : 0;
    benchmark::DoNotOptimize(bites);
  });
}
BENCHMARK(BM_BiteEvaluation);

void BM_ComputeRodBend(benchmark::State& state) {
  InitRodTable();
  uint16_t* table = RodBendTable();
  for (int32_t i = 0; i < ROD_BEND_ENTRIES; ++i) table[i] = static_cast<uint16_t>((64 + i % 100) << 8 | (64 + i % 90));
  float angle = 0.0f;
  Measure(state, [&] {
    ComputeRodBend(angle, 12.5f, 4.5f);
    angle = angle < 170.0f ? angle + 1.3f : 0.0f;
    benchmark::DoNotOptimize(RodShape()[8].x);
  });
}
BENCHMARK(BM_ComputeRodBend);

}  // namespace
