// Tallying the simulated casts and writing the report's tables and charts.
#include "simulation/sim_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fishing/fish_size.h"
#include "fishing/rod_model.h"
#include "simulation/sim_chart.h"

namespace {

// Gathers cast results into counts and samples, then turns them into a Markdown report with PNG
// charts beside it. Add is called once per cast and files the result under each condition it was
// fished in, and each of its hooks under a species. WriteSimReport only reads those tallies: each
// section appends a table to one text in memory and mostly collects the same figures as chart
// series on the way. The size table serves twice, to check fish as they are added and as the
// reference in the landed sizes section. The text is written to disk last, after the charts.
const char* const kSpecies[13] = {"",        "smallmouth", "largemouth", "pike", "walleye", "muskie", "perch",
                                  "sunfish", "catfish",    "special",    "boot", "branch",  "weed"};
const char* const kSkies[3] = {"sunny", "cloudy", "rainy"};
const char* const kWinds[3] = {"calm", "breezy", "windy"};
const char* const kCovers[8] = {"none", "thick weed",     "sparse weed", "timber",
                                "rock", "scattered rock", "(class 6)",   "weed to surface"};
const char* const kKinds[3] = {"no hot spot", "structure", "hot spot"};

// The size table's range of a species: class 0's entry to the last class's mirrored top.
void TableRange(int32_t species, float* ounces_low, float* ounces_high, float* inches_low, float* inches_high) {
  // Species count from 1 and the table's rows from 0.
  const FISH_SIZE_SPECIES_ROW& row = g_fish_size_table[species - 1];
  const FISH_SIZE_CLASS* e = row.classes;
  const int32_t k = row.last_class;
  *ounces_low = e[0].weight;
  *inches_low = e[0].length;
  // With a single class there is no class below to measure a step from, so the range is that one
  // entry.
  if (k == 0) {
    *ounces_high = e[0].weight;
    *inches_high = e[0].length;
    return;
  }
  *ounces_high = 2.0f * e[k].weight - (e[k - 1].weight + e[k].weight) * 0.5f;
  *inches_high = 2.0f * e[k].length - (e[k - 1].length + e[k].length) * 0.5f;
}

// Takes a copy, since sorting must not disturb the report's samples. With an even count it gives
// the upper of the two middle values: 1, 2, 3, 4 gives 3.
double Median(std::vector<float> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::string Fixed(double v, int digits) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", digits, v);
  return text;
}

// Appends to labels and rates in step with the rows written, so the caller clears both before
// using them again. There must be a name for each of the count tallies.
void TallyRows(std::ostream& out, const std::string& heading, const SIM_TALLY* tallies, int32_t count,
               const std::vector<std::string>& names, std::vector<std::string>* labels, std::vector<double>* rates) {
  out << "\n### " << heading << "\n\n| " << heading << " | casts | hours fished | fish hooked | fish per hour |\n"
      << "|---|---|---|---|---|\n";
  for (int32_t i = 0; i < count; ++i) {
    const SIM_TALLY& t = tallies[i];
    // Conditions nobody fished get neither a row nor a bar, so a missing hour differs from one
    // with a rate of 0.
    if (t.casts == 0) continue;
    out << "| " << names[static_cast<size_t>(i)] << " | " << t.casts << " | " << Fixed(t.hours, 1) << " | " << t.fish
        << " | " << Fixed(t.PerHour(), 2) << " |\n";
    labels->push_back(names[static_cast<size_t>(i)]);
    rates->push_back(t.PerHour());
  }
}

}  // namespace

bool SIM_REPORT::InRange(int32_t species, float ounces, float inches) {
  // Junk (10 to 12) has no row in the size table and passes unchecked.
  if (species < 1 || species > 9) return true;
  float w0, w1, l0, l1;
  TableRange(species, &w0, &w1, &l0, &l1);
  // Both measures must lie within the table's range, give or take 0.011.
  return ounces >= w0 - 0.011f && ounces <= w1 + 0.011f && inches >= l0 - 0.011f && inches <= l1 + 0.011f &&
         std::isfinite(ounces) && std::isfinite(inches);
}

void SIM_REPORT::Add(const SIM_CAST_SETUP& setup, const SIM_CAST_RESULT& r) {
  // RunSimCast gives up below 1 m before any fishing, so such a cast is only counted and stays out
  // of every rate and distance.
  if (r.distance < 1.0f) {
    ++no_casts;
    return;
  }
  ++casts;
  distances[setup.tackle].push_back(r.distance);
  not_finite += r.not_finite;
  refused += r.refused;
  // The kind is the last bite of the cast, so a cast adds at most one to the snags or the junk,
  // even if a fish got off earlier.
  if (r.kind == 10) ++snags;
  if (r.kind == 11) ++junk;
  // The setup values are used directly as indices, so they must fit the names the report prints:
  // hour 0 to 23, sky, wind and spot kind 0 to 2, and lure an index into the tackle's list.
  by_hour[setup.hour].Add(r);
  by_sky[setup.sky].Add(r);
  by_wind[setup.wind].Add(r);
  // With strike tests switched off the class stays 0, which is reported as "none".
  by_cover[r.cover_class & 7].Add(r);
  by_kind[setup.spot_kind].Add(r);
  by_lure[setup.lure].Add(r);
  // One cast can hold several hooks, because the lure fishes on after a fish shakes free.
  for (const SIM_HOOK& hook : r.hooks) {
    SIM_SPECIES_TALLY& s = species[hook.species];
    ++s.hooked;
    s.fight_seconds += hook.fight_seconds;
    s.longest = std::max(s.longest, static_cast<double>(hook.fight_seconds));
    // This has to come first: a hook that got off keeps outcome 0 and would otherwise count as
    // unresolved. Each hook ends in exactly one of the five counts, so together they make up
    // hooked.
    if (hook.got_off != 0) {
      ++s.got_off;
    } else if (hook.outcome == 1) {
      ++s.landed;
      s.weights.push_back(hook.weight);
      s.lengths.push_back(hook.length);
      if (!InRange(hook.species, hook.weight, hook.length)) ++out_of_range;
    } else if (hook.outcome == 3) {
      ++s.broken;
    } else if (hook.outcome == 6) {
      ++s.ran_out;
    } else {
      // Outcome 0, a fish still on when the cast was cut off, ends here.
      ++s.unresolved;
    }
  }
}

// Returns true only if every chart and the report text were written.
bool WriteSimReport(const SIM_REPORT& report, const SIM_TACKLE& tackle, const std::string& directory,
                    const std::string& summary) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // With an error code the call reports failure instead of throwing. The code is not examined; a
  // directory that could not be made shows when the files in it fail to open.
  fs::create_directories(directory, ec);
  std::ostringstream out;
  bool charts = true;
  auto chart = [&](const std::string& name, const std::string& title, const std::string& unit,
                   const std::vector<std::string>& labels, const std::vector<SIM_SERIES>& series) {
    // The chart is drawn before charts is tested, so one failure does not stop the later ones from
    // being written. The link goes into the text either way.
    charts = WriteBarChart((fs::path(directory) / name).string(), title, unit, labels, series) && charts;
    out << "\n![" << title << "](" << name << ")\n";
  };
  out << "# Fishing simulation\n\n" << summary << "\n\n";
  out << "Casts: " << report.casts << " (and " << report.no_casts
      << " gestures too short to cast). Snags: " << report.snags << ", junk: " << report.junk
      << ", fish that refused at the strike: " << report.refused
      << ". Values that were not numbers: " << report.not_finite
      << ". Landed fish outside their size range: " << report.out_of_range << ".\n";

  // This only links the rods' picture; nothing in this function draws it.
  out << "\n![The rods' bends](rod_bends.png)\n\n## Bite rates\n";
  std::vector<std::string> names, labels;
  std::vector<double> rates;
  for (int h = 0; h < 24; ++h) names.push_back(std::to_string(h) + ":00");
  TallyRows(out, "hour", report.by_hour, 24, names, &labels, &rates);
  chart("bites_by_hour.png", "Fish hooked per hour fished, by hour of day", "fish/h", labels, {{"", rates}});
  // Each entry pairs a tally array with its names. The number of names also decides how many
  // tallies TallyRows reads, so the two must be equally long. The heading becomes part of the
  // chart's file name, as in bites_by_sky.png.
  const std::pair<const char*, std::pair<const SIM_TALLY*, std::vector<std::string>>> groups[] = {
      {"sky", {report.by_sky, {kSkies, kSkies + 3}}},
      {"wind", {report.by_wind, {kWinds, kWinds + 3}}},
      {"cover", {report.by_cover, {kCovers, kCovers + 8}}},
      {"spot", {report.by_kind, {kKinds, kKinds + 3}}},
  };
  for (const auto& [heading, group] : groups) {
    labels.clear();
    rates.clear();
    TallyRows(out, heading, group.first, static_cast<int32_t>(group.second.size()), group.second, &labels, &rates);
    chart(std::string("bites_by_") + heading + ".png", std::string("Fish hooked per hour fished, by ") + heading,
          "fish/h", labels, {{"", rates}});
  }
  // From here on names holds the lures in tackle order. The running depth table reads it again by
  // the same index, so it must not be refilled in between.
  names.clear();
  for (const RECORD_LIST_ENTRY& lure : tackle.lures)
    names.push_back(std::string(lure.base + 4) + " " + lure.description);
  labels.clear();
  rates.clear();
  TallyRows(out, "lure", report.by_lure, static_cast<int32_t>(tackle.lures.size()), names, &labels, &rates);
  chart("bites_by_lure.png", "Fish hooked per hour fished, by lure", "fish/h", labels, {{"", rates}});

  out << "\n## Fights\n\n| species | hooked | landed | line broken | ran the line out | got off | still on after 10 "
         "min | "
         "mean fight s | longest s |\n|---|---|---|---|---|---|---|---|---|\n";
  std::vector<std::string> species_labels;
  SIM_SERIES landed{"landed", {}}, broken{"line broken", {}}, ran{"ran out", {}}, off{"got off", {}};
  for (int s = 1; s <= 12; ++s) {
    const SIM_SPECIES_TALLY& t = report.species[s];
    // Skipping species never hooked also keeps the divisions below from dividing by 0.
    if (t.hooked == 0) continue;
    out << "| " << kSpecies[s] << " | " << t.hooked << " | " << t.landed << " | " << t.broken << " | " << t.ran_out
        << " | " << t.got_off << " | " << t.unresolved << " | " << Fixed(t.fight_seconds / t.hooked, 1) << " | "
        << Fixed(t.longest, 1) << " |\n";
    species_labels.push_back(kSpecies[s]);
    // Unresolved fights have no series, so the four bars may fall short of 100. Of 20 hooked, 13
    // landed, 3 broken, 2 run out and 1 got off give 65, 15, 10 and 5 %; the missing 5 % is the
    // one unresolved.
    const double n = t.hooked;
    landed.values.push_back(100.0 * t.landed / n);
    broken.values.push_back(100.0 * t.broken / n);
    ran.values.push_back(100.0 * t.ran_out / n);
    off.values.push_back(100.0 * t.got_off / n);
  }
  chart("fight_outcomes.png", "How the fights ended, by species", "% of hooked", species_labels,
        {landed, broken, ran, off});

  out << "\n## Landed sizes against the size table\n\n| species | landed | ounces least / median / greatest | "
         "table ounces | inches least / median / greatest | table inches |\n|---|---|---|---|---|---|\n";
  std::vector<std::string> size_labels;
  std::vector<SIM_RANGE> weight_ranges;
  // Unlike the fights table, all nine species get a row, so the table's range shows even where
  // nothing was landed.
  for (int s = 1; s <= 9; ++s) {
    const SIM_SPECIES_TALLY& t = report.species[s];
    float w0, w1, l0, l1;
    TableRange(s, &w0, &w1, &l0, &l1);
    const auto [wl, wh] = std::minmax_element(t.weights.begin(), t.weights.end());
    const auto [ll, lh] = std::minmax_element(t.lengths.begin(), t.lengths.end());
    // For an empty list minmax_element returns the end iterator, so the iterators may be read only
    // when this is true.
    const bool any = !t.weights.empty();
    out << "| " << kSpecies[s] << " | " << t.weights.size() << " | "
        << (any ? Fixed(*wl, 1) + " / " + Fixed(Median(t.weights), 1) + " / " + Fixed(*wh, 1) : "-") << " | "
        << Fixed(w0, 1) << " - " << Fixed(w1, 1) << " | "
        << (any ? Fixed(*ll, 1) + " / " + Fixed(Median(t.lengths), 1) + " / " + Fixed(*lh, 1) : "-") << " | "
        << Fixed(l0, 1) << " - " << Fixed(l1, 1) << " |\n";
    size_labels.push_back(kSpecies[s]);
    // Zeros stand for no fish landed; WriteRangeChart then draws the reference bar alone.
    weight_ranges.push_back({w0, w1, any ? *wl : 0.0, any ? Median(t.weights) : 0.0, any ? *wh : 0.0});
  }
  charts = WriteRangeChart((fs::path(directory) / "landed_weights.png").string(),
                           "Landed weights against the size table", "ounces", size_labels, weight_ranges, true) &&
           charts;
  out << "\n![Landed weights](landed_weights.png)\n";

  // The conditions are fixed text, so they must be kept in step with the runs that fill max_depth
  // and steady_depth. The 4.72 m is 31 half-feet, the deepest bottom the raster encodes.
  out << "\n## Running depth by retrieve speed\n\nOver a flat 4.72 m bottom, the lure put down 25 m out on a "
         "straight line and retrieved at reel speed 3 (slow, 0.23 m/s), 6 (medium, 0.46 m/s) and 10 (fast, 0.76 "
         "m/s); steady is the mean depth over the middle of the retrieve.\n\n| lure | slow: deepest / steady m | "
         "medium | fast |\n|---|---|---|---|\n";
  std::vector<std::string> lure_labels;
  SIM_SERIES depths[3] = {{"slow", {}}, {"medium", {}}, {"fast", {}}};
  for (size_t i = 0; i < tackle.lures.size(); ++i) {
    out << "| " << names[i] << " |";
    // The second index is the speed, 0 slow, 1 medium and 2 fast, the same order as the headings
    // and the series. Only the steady depth is charted.
    for (int v = 0; v < 3; ++v) {
      out << " " << Fixed(report.max_depth[i][v], 2) << " / " << Fixed(report.steady_depth[i][v], 2) << " |";
      depths[v].values.push_back(report.steady_depth[i][v]);
    }
    out << "\n";
    lure_labels.push_back(names[i]);
  }
  chart("lure_depths.png", "Steady running depth by retrieve speed", "metres", lure_labels,
        {depths[0], depths[1], depths[2]});

  out << "\n## Cast distances\n\n| rod | casts | mean m | longest m |\n|---|---|---|---|\n";
  std::vector<std::string> bins;
  std::vector<SIM_SERIES> histograms;
  // Makes 18 bins of 2 m, from "0-2 m" to "34-36 m".
  for (int b = 0; b < 36; b += 2) bins.push_back(std::to_string(b) + "-" + std::to_string(b + 2) + " m");
  for (int r = 0; r < 3; ++r) {
    const std::vector<float>& d = report.distances[r];
    if (d.empty()) continue;
    double sum = 0;
    SIM_SERIES h{tackle.rods[r]->name, std::vector<double>(bins.size(), 0.0)};
    for (float v : d) {
      sum += v;
      // Half the distance, cut to a whole number, is the bin: 7.9 m gives 3, "6-8 m". Casts of 36
      // m or more go into the last bin, so the bars of a rod add up to its casts.
      h.values[std::min(bins.size() - 1, static_cast<size_t>(std::max(0.0f, v) / 2.0f))] += 1;
    }
    out << "| " << tackle.rods[r]->name << " | " << d.size() << " | " << Fixed(sum / d.size(), 1) << " | "
        << Fixed(*std::max_element(d.begin(), d.end()), 1) << " |\n";
    histograms.push_back(h);
  }
  chart("cast_distances.png", "Where the casts landed", "casts", bins, histograms);

  // Binary mode keeps the line ends the same on every platform.
  std::ofstream file(fs::path(directory) / "report.md", std::ios::binary);
  file << out.str();
  return charts && static_cast<bool>(file);
}
