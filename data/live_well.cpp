// The live well: the pending catch, keeping and releasing, the four display orders, the
// catch texts, and the trip statistics recomputed on every catch change and clock advance.
#include "data/live_well.h"

#include <cstdio>

#include "data/trip_state.h"
#include "kits/dos/dos_system.h"
#include "platform/vector_math.h"

namespace {

// Ounces from which the catch texts drop the ounces (100 pounds).
constexpr int32_t kOuncesShownUpTo = 1600;

// True when catch `later` comes before catch `earlier` in the order.
bool ComesFirst(int32_t order, const CATCH_RECORD& later, const CATCH_RECORD& earlier) {
  // The comparisons are strict, so equal keys never cause a swap. Species and time run upward,
  // weight and length downward; 9:05 compares as 545 minutes.
  switch (order) {
    case SORT_SPECIES: return later.species < earlier.species;
    case SORT_WEIGHT: return later.weight > earlier.weight;
    case SORT_LENGTH: return later.length > earlier.length;
    default: return later.hour * 60 + later.minute < earlier.hour * 60 + earlier.minute;
  }
}

// Clears the buffer that all the catch texts share, so any text returned earlier is lost, as it is
// with each new text.
const char* Empty() {
  g_program.trip_text[0] = '\0';
  return g_program.trip_text;
}

}  // namespace

// Catch index arguments: a kept catch's index, or -1 for the selected one; -1 when none.
int32_t TRIP_STATE::CatchIndex(int32_t index) const {
  // Only CATCH_SELECTED is replaced; CATCH_PENDING stays negative and fails the range check below.
  if (index == CATCH_SELECTED) index = selected_catch;
  return index >= 0 && index < catch_count && index < LIVE_WELL_CAPACITY ? index : -1;
}

const CATCH_RECORD* TRIP_STATE::CatchAt(int32_t index) const {
  // Must come before CatchIndex, which would turn the pending catch into "none".
  if (index == CATCH_PENDING) return &pending;
  int32_t at = CatchIndex(index);
  return at < 0 ? nullptr : &live_well[at];
}

void TRIP_STATE::SetPendingCatch(int32_t species, float weight, float length) {
  pending.species = species;
  // With no fish only the species is marked; the other fields keep their old values.
  if (species == SPECIES_NONE) return;
  pending.weight = RoundToInt(weight);
  pending.length = RoundToInt(length);
  pending.hour = game_time.hour;
  pending.minute = game_time.minute;
  // Two separate statements fix the order of the draws. The shift is done unsigned to avoid signed
  // overflow: 2 and 5 give 2 * 65536 + 5 = 131077.
  int32_t high = DosRand();
  int32_t low = DosRand();
  pending.catch_id = static_cast<int32_t>(static_cast<uint32_t>(high) << 16) + low;
  pending.time_stamp = static_cast<int32_t>(DosTime());
}

int32_t TRIP_STATE::KeepPendingCatch() {
  // A full well changes nothing, not even the statistics, and the pending catch stays as it was.
  if (catch_count >= LIVE_WELL_CAPACITY) return -1;
  live_well[catch_count] = pending;
  ++catch_count;
  SortCatches(sort_order);
  // Sorting rearranges only sorted_index, so the new fish is still in the last slot of live_well.
  selected_catch = catch_count - 1;
  UpdateStatistics(CATCH_CHANGE_KEPT, 0);
  return catch_count;
}

// Counts the fish as caught and released; the pending record itself is not cleared.
void TRIP_STATE::ReleasePendingCatch() { UpdateStatistics(CATCH_CHANGE_RELEASED, 0); }

int32_t TRIP_STATE::ReleaseCatch(int32_t index) {
  int32_t at = CatchIndex(index);
  if (at < 0) return -1;
  // Closes the gap: releasing slot 1 of 4 moves 2 to 1 and 3 to 2, then slot 3 is cleared. The
  // slots have new meanings afterwards, so the order must be rebuilt.
  for (int32_t i = at; i + 1 < catch_count; ++i) live_well[i] = live_well[i + 1];
  --catch_count;
  live_well[catch_count] = CATCH_RECORD{};
  SortCatches(sort_order);
  // Runs after the removal because the heaviest and total weights are taken from what is left in
  // the well.
  UpdateStatistics(CATCH_CHANGE_UNKEPT, 0);
  return catch_count;
}

// An exchange sort, so fish of equal keys keep the order the swaps leave them in.
void TRIP_STATE::SortCatches(int32_t order) {
  // An order out of range keeps the previous one and just sorts again.
  if (order >= SORT_SPECIES && order <= SORT_TIME) sort_order = order;
  int32_t count = catch_count >= 0 && catch_count <= LIVE_WELL_CAPACITY ? catch_count : 0;
  // Every slot gets a valid index, including those beyond the count.
  for (int32_t k = 0; k < LIVE_WELL_CAPACITY; ++k) sorted_index[k] = k;
  for (int32_t i = 0; i + 1 < count; ++i) {
    for (int32_t j = i + 1; j < count; ++j) {
      // Weights 10, 30, 20 by SORT_WEIGHT: the indexes go from 0, 1, 2 to 1, 0, 2 and then 1, 2,
      // 0.
      if (ComesFirst(sort_order, live_well[sorted_index[j]], live_well[sorted_index[i]])) {
        int32_t swap = sorted_index[i];
        sorted_index[i] = sorted_index[j];
        sorted_index[j] = swap;
      }
    }
  }
}

const char* TRIP_STATE::FormatCatchTitle(int32_t index) const {
  int32_t at = CatchIndex(index);
  if (at < 0) return Empty();
  // The number shown is the slot in live_well plus one, not the place in the display order.
  std::snprintf(g_program.trip_text, sizeof g_program.trip_text, "%s (%d)", SpeciesName(live_well[at].species), at + 1);
  return g_program.trip_text;
}

const char* TRIP_STATE::FormatCatchSpecies(int32_t index) const {
  const CATCH_RECORD* fish = CatchAt(index);
  if (fish == nullptr) return Empty();
  std::snprintf(g_program.trip_text, sizeof g_program.trip_text, "%s", SpeciesName(fish->species));
  return g_program.trip_text;
}

const char* TRIP_STATE::FormatCatchWeight(int32_t index) const {
  int32_t weight;
  // Real indexes stay far below 1000, so larger arguments can carry a weight: 1052 means 52
  // ounces, shown as "3 lbs 4 oz".
  if (index >= CATCH_WEIGHT_VALUE) {
    weight = index - CATCH_WEIGHT_VALUE;
  } else {
    const CATCH_RECORD* fish = CatchAt(index);
    if (fish == nullptr) return Empty();
    weight = fish->weight;
  }
  // 1599 gives "99 lbs 15 oz", 1600 gives "100 lbs".
  if (weight < kOuncesShownUpTo)
    std::snprintf(g_program.trip_text, sizeof g_program.trip_text, "%d lbs %d oz", weight / 16, weight % 16);
  else
    std::snprintf(g_program.trip_text, sizeof g_program.trip_text, "%d lbs", weight / 16);
  return g_program.trip_text;
}

const char* TRIP_STATE::FormatCatchLength(int32_t index) const {
  const CATCH_RECORD* fish = CatchAt(index);
  if (fish == nullptr) return Empty();
  std::snprintf(g_program.trip_text, sizeof g_program.trip_text, "%d inches", fish->length);
  return g_program.trip_text;
}

const char* TRIP_STATE::FormatCatchTime(int32_t index) const {
  const CATCH_RECORD* fish = CatchAt(index);
  if (fish == nullptr) return Empty();
  ToolkitTimeFormat(ToolkitTimeImport(fish->hour, fish->minute, 0, 0), TOOLKIT_TIME_CLOCK_12, g_program.trip_text,
                    sizeof g_program.trip_text);
  return g_program.trip_text;
}

int32_t TRIP_STATE::TotalTrophyWeight() const {
  int32_t total = 0;
  for (int32_t i = 0; i < catch_count && i < LIVE_WELL_CAPACITY; ++i) {
    // Species outside this id range add nothing to the total.
    if (live_well[i].species >= SPECIES_SMALLMOUTH_BASS && live_well[i].species <= SPECIES_MUSKIE)
      total += live_well[i].weight;
  }
  return total;
}

int32_t TRIP_STATE::HeaviestOfSpecies(int32_t species) const {
  // Stays 0 when the well holds no fish of the species.
  int32_t heaviest = 0;
  for (int32_t i = 0; i < catch_count && i < LIVE_WELL_CAPACITY; ++i) {
    if (live_well[i].species == species && live_well[i].weight > heaviest) heaviest = live_well[i].weight;
  }
  return heaviest;
}

void TRIP_STATE::UpdateStatistics(int32_t change, int32_t ticks) {
  TRIP_STATISTICS& s = statistics;
  if (change == CATCH_CHANGE_KEPT) {
    ++s.caught;
    ++s.kept;
  } else if (change == CATCH_CHANGE_RELEASED) {
    ++s.caught;
    ++s.released;
  } else if (change == CATCH_CHANGE_UNKEPT) {
    // The fish was counted as caught when it was kept, so it only moves from kept to released.
    --s.kept;
    ++s.released;
  }

  int32_t elapsed = (ClockTimeValue(game_time) - ClockTimeValue(trip_start)) / 100;
  s.elapsed_hours = elapsed / 3600;
  s.elapsed_minutes = elapsed % 3600 / 60;

  // Catch changes pass 0 ticks, so only clock advances add fishing time.
  if (fishing != 0 && ticks != 0)
    AddClockHundredths(&s.fishing_hours, &s.fishing_minutes, &s.fishing_seconds, &fishing_hundredths, ticks);

  int64_t fished =
      static_cast<int64_t>(ClockTimeValue(CLOCK_TIME{s.fishing_hours, s.fishing_minutes, s.fishing_seconds})) +
      fishing_hundredths;
  // Rounds half up in whole numbers: 5 hundredths over 2 fish is (10 + 2) / 4 = 3. With no fish
  // caught the whole fishing time stands as the average, which also avoids dividing by zero.
  int64_t average = s.caught > 0 ? (fished * 2 + s.caught) / (2 * static_cast<int64_t>(s.caught)) : fished;
  int64_t seconds = average / 100;
  int64_t minutes = seconds / 60 + (seconds % 60 >= 30 ? 1 : 0);
  s.average_hours = static_cast<int32_t>(minutes / 60);
  s.average_minutes = static_cast<int32_t>(minutes % 60);
  // Rounding to minutes can pass the fishing time shown: one fish in 90 seconds averages 2 minutes
  // against 1 shown, so the average is cut to 1.
  if (s.average_hours > s.fishing_hours ||
      (s.average_hours == s.fishing_hours && s.average_minutes > s.fishing_minutes)) {
    s.average_hours = s.fishing_hours;
    s.average_minutes = s.fishing_minutes;
  }

  // One second past sunset gives -1, which both divisions below truncate to 0.
  int32_t remaining = (ClockTimeValue(sunset) - ClockTimeValue(game_time)) / 100;
  s.remaining_hours = remaining / 3600;
  s.remaining_minutes = remaining % 3600 / 60;

  // Recomputed from the well because releasing the heaviest fish means finding the next one; a
  // plain clock advance leaves the well unchanged and skips the scan.
  if (change != CATCH_CHANGE_NONE) {
    s.heaviest = 0;
    s.total = 0;
    for (int32_t i = 0; i < catch_count && i < LIVE_WELL_CAPACITY; ++i) {
      if (live_well[i].weight > s.heaviest) s.heaviest = live_well[i].weight;
      s.total += live_well[i].weight;
    }
  }
}
