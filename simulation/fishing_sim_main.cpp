// tarnw_fishing_sim: casts, retrieves, bites and fights many times over the generated
// catalogue in the simulation's bay, with a fixed seed, and writes a report with tables and
// charts. With --check it fails when a landed fish lies outside its species' range or a
// value was not a number.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/data_container.h"
#include "data/record_file.h"
#include "fishing/fishing_models.h"
#include "fishing/reel_line.h"
#include "fishing/rod_model.h"
#include "kits/dos/dos_path.h"
#include "kits/dos/dos_system.h"
#include "kits/host/host.h"
#include "platform/ambient_device.h"
#include "platform/program_state.h"
#include "simulation/sim_chart.h"
#include "simulation/sim_report.h"

namespace {

// The host's time is the simulation's: a landing reseeds the generator from it, as a landing
// in the game reseeds from the time of day.
class SIM_HOST : public HOST_BACKEND {
 public:
  const char* Name() const override { return "simulation"; }
  uint32_t Milliseconds() override { return static_cast<uint32_t>(SimClock()) * 10u; }
  int64_t UnixSeconds() override { return 834667200 + SimClock() / 100; }
  void WaitForInput(uint32_t) override {}
  void Delay(uint32_t) override {}
};

int32_t ReadSimClock() { return SimClock(); }

// The simulation's own choices, apart from the program's generator.
class SIM_CHOOSER {
 public:
  explicit SIM_CHOOSER(uint32_t seed) : state_(seed != 0 ? seed : 1) {}
  int32_t Below(int32_t n) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<int32_t>(state_ % static_cast<uint32_t>(n));
  }
  int32_t Between(int32_t low, int32_t high) { return low + Below(high - low + 1); }

 private:
  uint32_t state_;
};

SIM_CAST_SETUP ChooseCast(SIM_CHOOSER& choose, int32_t lures) {
  SIM_CAST_SETUP s;
  s.lure = choose.Below(lures);
  s.tackle = choose.Below(3);
  s.drag = choose.Between(5, 8);
  const int32_t speeds[3] = {3, 6, 10};
  s.reel = speeds[choose.Below(3)];
  s.spot = choose.Below(SIM_SPOTS);
  s.spot_kind = g_sim_spots[s.spot].index < 0 ? 0 : 1 + choose.Below(2);
  s.month = choose.Between(5, 9);
  s.day = choose.Between(7, 28);
  s.hour = choose.Between(5, 20);
  s.minute = choose.Below(60);
  s.sky = choose.Below(3);
  s.wind = choose.Below(3);
  s.wind_direction = choose.Below(8);
  // A swing of 30 to 65 degrees forward through the vertical in 0.08 to 0.2 s.
  s.largest = static_cast<float>(choose.Between(105, 120));
  s.release = static_cast<float>(choose.Between(55, 75));
  s.back_swing = choose.Between(8, 20);
  s.side = static_cast<float>(choose.Between(-10, 10));
  return s;
}

bool LoadTackle(const std::string& run_directory, SIM_TACKLE* tackle, std::unique_ptr<DATA_CONTAINER>* catalogue) {
  if (DosMapDrive(3, run_directory) != 0) return false;
  *catalogue = std::make_unique<DATA_CONTAINER>("C:\\EQUIPMT\\TARNW.TCE");
  if ((*catalogue)->Status() != CONTAINER_READY) return false;
  g_program.containers[CONTAINER_EQUIPMENT] = catalogue->get();
  int32_t count = 0;
  RECORD_LIST_ENTRY* list = nullptr;
  ListRecordFiles(nullptr, nullptr, ".LUR", REC_LURE, 40, &count, &list);
  tackle->lures.assign(list, list + count);
  delete[] list;
  if (InitRodTable() != 0 || tackle->lures.empty()) return false;
  const char* kinds[3] = {".ROD", ".REE", ".LIN"};
  const int types[3] = {REC_ROD, REC_REEL, REC_LINE};
  for (int k = 0; k < 3; ++k) {
    ListRecordFiles(nullptr, nullptr, kinds[k], types[k], 3, &count, &list);
    for (int32_t i = 0; i < 3; ++i) {
      const char* base = i < count ? list[i].base : "";
      if (k == 0) tackle->rods[i] = std::make_unique<ROD_MODEL>(base);
      if (k == 1) tackle->reels[i] = std::make_unique<REEL_RECORD>(base);
      if (k == 2) tackle->lines[i] = std::make_unique<LINE_RECORD>(base);
    }
    delete[] list;
  }
  return tackle->rods[0]->loaded != 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tarnw_fishing_sim RUN_DIRECTORY OUT_DIRECTORY [--casts N] [--seed S] [--check]\n");
    return 2;
  }
  int32_t casts = 20000;
  uint32_t seed = 1996;
  bool check = false;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--casts") == 0 && i + 1 < argc)
      casts = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
      seed = static_cast<uint32_t>(std::atoll(argv[++i]));
    else if (std::strcmp(argv[i], "--check") == 0)
      check = true;
  }
  const auto started = std::chrono::steady_clock::now();
  HostReplace(std::make_unique<SIM_HOST>());
  SetAmbientClockSource(&ReadSimClock);
  SimClock() = 100 + static_cast<int32_t>(seed % 100000);
  DosSrand(seed);

  SIM_TACKLE tackle;
  std::unique_ptr<DATA_CONTAINER> catalogue;
  if (!LoadTackle(argv[1], &tackle, &catalogue)) {
    std::fprintf(stderr, "tarnw_fishing_sim: cannot read the catalogue of %s\n", argv[1]);
    return 1;
  }
  SIM_SERVICES services;
  SetFishingServices(&services);
  TRIP_STATE trip(0, nullptr, static_cast<int32_t>(tackle.lures.size()), tackle.lures.data());
  FISHING_SCENE scene;
  SIM_REPORT report;
  SIM_CAST_RESULT result;

  // The rods as the bend tables shape them: straight with a slack line, then bent toward a line
  // at right angles 10 m out under rising tension.
  std::vector<std::string> rod_names;
  std::vector<std::vector<SIM_ROD_SHAPE>> rod_shapes;
  for (int r = 0; r < 3; ++r) {
    const ROD_MODEL rod(tackle.rods[r]->name);  // reloads the rod's table
    rod_names.push_back(std::string(rod.name) + " " + std::to_string(rod.rod_length).substr(0, 5) + " m");
    rod_shapes.emplace_back();
    const float cases[5][2] = {{0.0f, 0.5f}, {90.0f, 1.0f}, {90.0f, 3.0f}, {90.0f, 6.0f}, {90.0f, 12.0f}};
    for (const auto& c : cases) {
      ComputeRodBend(c[0], 10.0f, c[1]);
      SIM_ROD_SHAPE shape{c[0] == 0.0f ? "slack" : std::to_string(static_cast<int>(c[1])) + " lb", {0.0}, {0.0}};
      for (int p = 0; p < ROD_POINTS; ++p) {
        shape.x.push_back(RodShape()[p].x / 0.8);  // back to the rod's own centimetres
        shape.y.push_back(RodShape()[p].y / 0.8);
      }
      rod_shapes.back().push_back(shape);
    }
  }
  std::error_code made;
  std::filesystem::create_directories(argv[2], made);
  if (!WriteRodChart(std::string(argv[2]) + "/rod_bends.png", "The rods' bend tables: slack, and a line at 90 degrees",
                     rod_names, rod_shapes)) {
    std::fprintf(stderr, "tarnw_fishing_sim: cannot write the charts into %s\n", argv[2]);
    return 1;
  }

  // Each lure's running depth over the deep basin, at three reel speeds.
  const int32_t speeds[3] = {3, 6, 10};
  for (size_t lure = 0; lure < tackle.lures.size(); ++lure)
    for (int v = 0; v < 3; ++v) {
      SIM_CAST_SETUP setup;
      setup.lure = static_cast<int32_t>(lure);
      setup.spot = 17;  // the deep basin: 15.5 ft, flat
      setup.reel = speeds[v];
      setup.landing = 25.0f;
      setup.bites = false;
      RunSimCast(tackle, setup, &services, &trip, &scene, &result);
      report.max_depth[lure][v] = result.max_depth;
      report.steady_depth[lure][v] = result.steady_depth;
      report.not_finite += result.not_finite;
    }

  // The fishing.
  SIM_CHOOSER choose(seed);
  for (int32_t i = 0; i < casts; ++i) {
    const SIM_CAST_SETUP setup = ChooseCast(choose, static_cast<int32_t>(tackle.lures.size()));
    RunSimCast(tackle, setup, &services, &trip, &scene, &result);
    report.Add(setup, result);
    SimClock() += 1000;  // the angler takes a breath between casts
  }

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char summary[256];
  std::snprintf(summary, sizeof summary,
                "Seed %u, %d casts over the generated catalogue (%zu lures, 3 rods, reels and lines), an amateur "
                "of normal luck, in the simulation's bay; %.1f s of computing.",
                seed, casts, tackle.lures.size(), seconds);
  if (!WriteSimReport(report, tackle, argv[2], summary)) {
    std::fprintf(stderr, "tarnw_fishing_sim: cannot write the report into %s\n", argv[2]);
    return 1;
  }
  int32_t landed = 0;
  for (int s = 1; s <= 9; ++s) landed += static_cast<int32_t>(report.species[s].weights.size());
  std::printf("%d casts, %d fish landed, %d outside their range, %d values not a number; report in %s\n", report.casts,
              landed, report.out_of_range, report.not_finite, argv[2]);
  if (check && (report.out_of_range != 0 || report.not_finite != 0 || report.casts == 0)) return 1;
  return 0;
}
