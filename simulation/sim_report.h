// The simulation's tallies and its report: bite rates by hour, sky, wind, cover and lure;
// fight outcomes and durations by species; landed sizes against the size table; each lure's
// running depth by retrieve speed; cast distances. Written as Markdown with PNG charts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulation/sim_angler.h"

// Casts, fishing hours and hooked fish under one condition.
struct SIM_TALLY {
  double casts = 0, hours = 0, fish = 0;
  void Add(const SIM_CAST_RESULT& r) {
    casts += 1;
    hours += r.water_seconds / 3600.0;
    for (const SIM_HOOK& hook : r.hooks) fish += hook.species >= 1 && hook.species <= 9 ? 1 : 0;
  }
  double PerHour() const { return hours > 0 ? fish / hours : 0.0; }
};

// What the fights of one species came to.
struct SIM_SPECIES_TALLY {
  int32_t hooked = 0, landed = 0, broken = 0, ran_out = 0, got_off = 0, unresolved = 0;
  double fight_seconds = 0.0, longest = 0.0;
  std::vector<float> weights, lengths;  // landed ounces and inches
};

struct SIM_REPORT {
  int32_t casts = 0, no_casts = 0, snags = 0, junk = 0, refused = 0, not_finite = 0, out_of_range = 0;
  SIM_TALLY by_hour[24], by_sky[3], by_wind[3], by_cover[8], by_kind[3], by_lure[40];
  SIM_SPECIES_TALLY species[13];
  std::vector<float> distances[3];  // by rod
  // Running depth by lure and retrieve speed (slow, medium, fast): greatest and steady.
  float max_depth[40][3] = {}, steady_depth[40][3] = {};

  // Adds one fishing cast.
  void Add(const SIM_CAST_SETUP& setup, const SIM_CAST_RESULT& result);
  // True when the landed fish lies within its species' range of the size table.
  static bool InRange(int32_t species, float ounces, float inches);
};

// Writes report.md and the charts into `directory`; false when a file cannot be written.
bool WriteSimReport(const SIM_REPORT& report, const SIM_TACKLE& tackle, const std::string& directory,
                    const std::string& summary);
