// The trophy table: loading TARNW.TRO, entering a trip's catches, awards and boots, and
// saving it whole through a temporary file so a failed save never loses the old table.
#include "data/trophy_table.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "data/field_codec.h"
#include "data/trip_state.h"
#include "platform/program_state.h"

// Keeps eight pages of five entries: pages 0 to 4 rank the fish of species 1 to 5, and the last
// three pages hold the awards. Both constructors load the table whole or leave it zeroed with
// loaded_ at 0. After a trip, UpdateFromTrip enters the kept fish first, then works out the points
// award from the new places, then compares the total weight and the boots, and saves once if
// anything changed. The formatters share one buffer, so a text must be used or copied before the
// next one is asked for.
const int32_t g_trophy_place_points[TROPHY_PLACES] = {100, 70, 50, 30, 10};

namespace {

// The shared text of the formatters.
char g_trophy_text[64];

// An entry as the file holds it.
void PutEntry(FIELD_WRITER* out, const TROPHY_ENTRY& entry) {
  // The name's 32 bytes and six 4-byte values make the 56 bytes of TROPHY_ENTRY_SIZE; GetEntry
  // must read them in this same order.
  out->PutBytes(entry.name, sizeof entry.name);
  for (int32_t value : {entry.value, entry.length, entry.month, entry.day, entry.catch_id, entry.time_stamp})
    out->PutI32(value);
}

bool GetEntry(FIELD_READER* in, TROPHY_ENTRY* entry) {
  in->GetBytes(entry->name, sizeof entry->name);
  entry->name[sizeof entry->name - 1] = '\0';  // a full name is cut, never read past
  for (int32_t* value :
       {&entry->value, &entry->length, &entry->month, &entry->day, &entry->catch_id, &entry->time_stamp})
    in->GetI32(value);
  // One bad entry rejects the whole table, so even an unfilled place needs a month and day in
  // range in the file. The day is checked against 31 whatever the month.
  return !in->Failed() && entry->value >= 0 && entry->length >= 0 && entry->month >= SEASON_FIRST_MONTH &&
         entry->month <= SEASON_LAST_MONTH && entry->day >= 1 && entry->day <= 31;
}

}  // namespace

void EncodeTrophyEntries(const TROPHY_ENTRY* entries, uint8_t body[TROPHY_BODY_SIZE]) {
  FIELD_WRITER out;
  for (int32_t k = 0; k < TROPHY_ENTRIES; ++k) PutEntry(&out, entries[k]);
  // Relies on 40 entries of 56 bytes giving exactly 2240; a change to PutEntry needs
  // TROPHY_BODY_SIZE changed with it.
  std::memcpy(body, out.Bytes().data(), TROPHY_BODY_SIZE);
}

TROPHY_TABLE::TROPHY_TABLE() : path_(g_program.run_path + TROPHY_FILE_NAME) { Load(); }

TROPHY_TABLE::TROPHY_TABLE(const std::string& path) : path_(path) { Load(); }

void TROPHY_TABLE::Load() {
  int32_t version = 0;
  char description[RECORD_DESCRIPTION_SIZE];
  std::vector<uint8_t> body;
  if (!LoadRecordBody(path_, REC_TROPHIES, &version, description, TROPHY_BODY_SIZE, &body) ||
      version != TROPHY_FILE_VERSION || body.size() < static_cast<size_t>(TROPHY_BODY_SIZE))
    return;
  // Decoded into a local array first, so a bad entry halfway leaves entries_ as it was.
  TROPHY_ENTRY read[TROPHY_ENTRIES] = {};
  FIELD_READER in(body.data(), body.size());
  for (TROPHY_ENTRY& entry : read)
    if (!GetEntry(&in, &entry)) return;
  std::memcpy(entries_, read, sizeof entries_);
  loaded_ = 1;
}

int32_t TROPHY_TABLE::Save() {
  uint8_t body[TROPHY_BODY_SIZE];
  EncodeTrophyEntries(entries_, body);
  if (SaveRecordBody(path_, REC_TROPHIES, TROPHY_FILE_VERSION, TROPHY_FILE_DESCRIPTION,
                     std::vector<uint8_t>(body, body + TROPHY_BODY_SIZE)) == 0)
    return 0;
  // Cleared only once the file is written; after a failure the flag stays as the caller set it.
  changed_ = 0;
  return 1;
}

const TROPHY_ENTRY* TROPHY_TABLE::PageEntries(int32_t page) const {
  // Page p starts at entry p * 5, so page 5 starts at 25, the total weight award.
  return page >= 0 && page < TROPHY_PAGES ? &entries_[page * TROPHY_PLACES] : nullptr;
}

const TROPHY_ENTRY* TROPHY_TABLE::Entry(int32_t index) const {
  return index >= 0 && index < TROPHY_ENTRIES ? &entries_[index] : nullptr;
}

// A fish of a weight already recorded goes below it; the very same catch takes no place.
int32_t TROPHY_TABLE::PlaceForCatch(const CATCH_RECORD& fish) const {
  if (fish.species < SPECIES_SMALLMOUTH_BASS || fish.species > SPECIES_MUSKIE) return 0;
  const TROPHY_ENTRY* places = &entries_[(fish.species - 1) * TROPHY_PLACES];
  for (int32_t p = 0; p < TROPHY_PLACES; ++p) {
    // This test must come before the weight test's early return. Places run from heavy to light,
    // so the loop meets the same catch before any lighter fish, and taking the same trip in twice
    // does not list a fish twice.
    if (places[p].value == fish.weight && places[p].catch_id == fish.catch_id &&
        places[p].time_stamp == fish.time_stamp)
      return 0;
    // With places of 80, 64, 64, 40 and 0 ounces, a 64-ounce fish gets place 4.
    if (places[p].value < fish.weight) return p + 1;
  }
  return 0;
}

int32_t TROPHY_TABLE::EnterCatch(const CATCH_RECORD& fish, const char* angler, int32_t month, int32_t day) {
  int32_t place = PlaceForCatch(fish);
  if (place == 0) return 0;
  TROPHY_ENTRY* places = &entries_[(fish.species - 1) * TROPHY_PLACES];
  // Moves from the bottom up so each entry is copied before it is overwritten; the old fifth place
  // drops out. For place 2, indexes 1 to 3 move to 2 to 4 and index 1 is then refilled.
  for (int32_t k = TROPHY_PLACES - 1; k >= place; --k) places[k] = places[k - 1];
  TROPHY_ENTRY& entry = places[place - 1];
  CopyFieldText(entry.name, sizeof entry.name, angler);
  entry.value = fish.weight;
  entry.length = fish.length;
  entry.month = month;
  entry.day = day;
  entry.catch_id = fish.catch_id;
  entry.time_stamp = fish.time_stamp;
  return 1;
}

void TROPHY_TABLE::SetAward(int32_t first, const char* name, int32_t value, int32_t month, int32_t day) {
  // An award fills all five entries of its page alike; the comparisons elsewhere read just the
  // first. The catch id and time stamp are left alone.
  for (int32_t k = first; k < first + TROPHY_PLACES; ++k) {
    CopyFieldText(entries_[k].name, sizeof entries_[k].name, name);
    entries_[k].value = value;
    entries_[k].length = 0;
    entries_[k].month = month;
    entries_[k].day = day;
  }
}

// Most points, then the greater weight, then more places; a full tie keeps the earlier name.
void TROPHY_TABLE::UpdatePointsAward(int32_t month, int32_t day) {
  const int32_t places = TROPHY_SPECIES * TROPHY_PLACES;
  int32_t best = 0;
  // Starting at -1 lets the first candidate win, since any listed name has at least 10 points.
  int64_t best_points = -1, best_weight = 0, best_places = 0;
  for (int32_t c = 0; c < places; ++c) {
    // Each of the 25 species entries stands as a candidate for its angler, summed over every entry
    // with the same name. An angler listed again reaches the same sums and cannot beat himself, as
    // the comparisons are strict.
    int64_t points = 0, weight = 0, count = 0;
    for (int32_t e = 0; e < places; ++e) {
      if (std::strcmp(entries_[e].name, entries_[c].name) != 0) continue;
      // The remainder is the rank within the page: entry 7 is third place of the second species,
      // worth 50 points.
      points += g_trophy_place_points[e % TROPHY_PLACES];
      weight += entries_[e].value;
      ++count;
    }
    bool better = points > best_points || (points == best_points && weight > best_weight) ||
                  (points == best_points && weight == best_weight && count > best_places);
    if (better) {
      best = c;
      best_points = points;
      best_weight = weight;
      best_places = count;
    }
  }
  const TROPHY_ENTRY& award = entries_[TROPHY_POINTS_AWARD];
  // When the leader and the points are unchanged the award is not rewritten, so it keeps its
  // earlier date.
  if (std::strcmp(award.name, entries_[best].name) != 0 || award.value != best_points) {
    char name[sizeof award.name];
    std::memcpy(name, entries_[best].name, sizeof name);
    SetAward(TROPHY_POINTS_AWARD, name, static_cast<int32_t>(best_points), month, day);
  }
}

int32_t TROPHY_TABLE::UpdateFromTrip(const TRIP_STATE& trip) {
  // A count outside 0 to LIVE_WELL_CAPACITY is taken as no fish, so the live well is not read past
  // its end.
  int32_t kept = trip.catch_count >= 0 && trip.catch_count <= LIVE_WELL_CAPACITY ? trip.catch_count : 0;
  if (kept == 0 && trip.boots == 0) return 0;
  int32_t changes = 0;
  int32_t placed = 0;
  // Counts entries made, so a fish pushed out again by a later one of the same trip still counts.
  for (int32_t i = 0; i < kept; ++i) placed += EnterCatch(trip.live_well[i], trip.angler.name, trip.month, trip.day);
  changes += placed;
  if (placed > 0) UpdatePointsAward(trip.month, trip.day);
  if (kept > 0) {
    int32_t total = trip.TotalTrophyWeight();
    // An equal total leaves the award with its present holder; the boots below follow the same
    // rule.
    if (total > entries_[TROPHY_TOTAL_AWARD].value) {
      SetAward(TROPHY_TOTAL_AWARD, trip.angler.name, total, trip.month, trip.day);
      ++changes;
    }
  }
  if (trip.boots != 0 && trip.boots > entries_[TROPHY_BOOBY_PRIZE].value) {
    SetAward(TROPHY_BOOBY_PRIZE, trip.angler.name, trip.boots, trip.month, trip.day);
    ++changes;
  }
  if (changes > 0) {
    // Set before saving because Save clears it on success; if the save fails it stays 1 and the
    // new entries remain in memory.
    changed_ = 1;
    Save();
  }
  return changes;
}

const char* TROPHY_TABLE::FormatName(const TROPHY_ENTRY& entry) {
  std::snprintf(g_trophy_text, sizeof g_trophy_text, "%.31s", entry.name);
  return g_trophy_text;
}

const char* TROPHY_TABLE::FormatWeight(const TROPHY_ENTRY& entry) {
  // Sixteen ounces to the pound: 37 gives "2 lbs 5 oz".
  std::snprintf(g_trophy_text, sizeof g_trophy_text, "%d lbs %d oz", entry.value / 16, entry.value % 16);
  return g_trophy_text;
}

const char* TROPHY_TABLE::FormatLength(const TROPHY_ENTRY& entry) {
  std::snprintf(g_trophy_text, sizeof g_trophy_text, "%d\"", entry.length);
  return g_trophy_text;
}

const char* TROPHY_TABLE::FormatDate(const TROPHY_ENTRY& entry) {
  std::snprintf(g_trophy_text, sizeof g_trophy_text, "%s %d", MonthName(entry.month), entry.day);
  return g_trophy_text;
}
