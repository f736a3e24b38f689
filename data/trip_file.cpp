// Trip files: the parts of TRIP_STATE that describe a trip, saved as TRIPS\<base>.TRI in
// 27 fixed ranges; a load is checked whole before it replaces the current trip.
#include "data/trip_file.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "data/field_codec.h"
#include "data/trip_state.h"
#include "kits/dos/dos_file.h"

namespace {

// Saves the current trip to a .TRI file, reads one back and deletes one. A single walk over the
// fields, TransferRanges, serves both directions, with TRIP_ENCODER collecting bytes and
// TRIP_DECODER filling the same fields from them, so the two orders cannot drift apart. SaveTrip
// wraps the bytes in a record. LoadTrip decodes into a copy, has TripFieldsValid check it, and
// only then replaces the live trip and rebuilds or resets the state that the walk does not carry.
std::string TripPath(const char* base) { return UserFilePath("TRIPS", base, ".TRI"); }

// Encodes the fields in file order.
class TRIP_ENCODER {
 public:
  // The reference is not const only because TransferRanges needs the same signature as in
  // TRIP_DECODER; nothing is changed here. A new kind of field needs a method in both classes.
  void Int(int32_t& value) { out_.PutI32(value); }
  void Float(float& value) { out_.PutF32(value); }
  // Takes the whole fixed field, not just the text up to its NUL, so the body's size does not
  // depend on how long the names are.
  void Text(char* text, size_t size) { out_.PutBytes(text, size); }
  const std::vector<uint8_t>& Bytes() const { return out_.Bytes(); }

 private:
  FIELD_WRITER out_;
};

// Decodes the fields in file order; a short body shows in Failed().
class TRIP_DECODER {
 public:
  // The reader gets a bare pointer into the vector, so LoadTrip keeps the body alive until the
  // walk is done.
  explicit TRIP_DECODER(const std::vector<uint8_t>& bytes) : in_(bytes.data(), bytes.size()) {}
  void Int(int32_t& value) { in_.GetI32(&value); }
  void Float(float& value) { in_.GetF32(&value); }
  void Text(char* text, size_t size) { in_.GetBytes(text, size); }
  // Asked once after the whole walk, so the fields may be partly filled by then; LoadTrip discards
  // its copy in that case.
  bool Failed() const { return in_.Failed(); }

 private:
  FIELD_READER in_;
};

template <class IO>
void Clock(IO& io, CLOCK_TIME& time) {
  io.Int(time.hour);
  io.Int(time.minute);
  io.Int(time.second);
}

// The 27 ranges of the trip file, in their order; one walk for writing and for reading.
template <class IO>
void TransferRanges(IO& io, TRIP_FILE_FIELDS& t) {
  // The order and size of these fields are the file format. Moving, adding or resizing one shifts
  // everything behind it, and then TRIP_FILE_VERSION and TRIP_FILE_BODY_SIZE have to change too.
  io.Text(t.angler.base, sizeof t.angler.base);
  io.Text(t.angler.name, sizeof t.angler.name);
  io.Int(t.angler.luck);
  io.Int(t.angler.level);
  io.Text(t.site_key, sizeof t.site_key);
  io.Text(t.site_name, sizeof t.site_name);
  io.Int(t.day);
  io.Int(t.month);
  Clock(io, t.game_time);
  Clock(io, t.trip_start);
  Clock(io, t.sunset);
  io.Int(t.sky);
  io.Int(t.temperature);
  io.Int(t.wind);
  io.Float(t.air_start);
  io.Float(t.air_now);
  io.Float(t.wind_start);
  io.Float(t.wind_now);
  io.Int(t.wind_direction);
  io.Float(t.water_start);
  io.Float(t.water_now);
  io.Int(t.fishing);
  io.Int(t.catch_count);
  // All slots are transferred, not just the first catch_count, which keeps the later ranges at
  // fixed places. The same goes for the box's items and the view's toggles.
  for (CATCH_RECORD& fish : t.live_well) {
    io.Int(fish.species);
    io.Int(fish.weight);
    io.Int(fish.length);
    io.Int(fish.hour);
    io.Int(fish.minute);
    io.Int(fish.catch_id);
    io.Int(fish.time_stamp);
  }
  // The order inside these braces is file order as well, so it must not be rearranged for looks.
  for (int32_t* value : {&t.sort_order, &t.boots, &t.selected_lure, &t.rod, &t.reel, &t.line, &t.selected_catch,
                         &t.tip_category, &t.tip_number})
    io.Int(*value);
  TACKLE_BOX& box = t.tackle_box;
  io.Text(box.base, sizeof box.base);
  io.Text(box.name, sizeof box.name);
  io.Int(box.lure_units);
  io.Int(box.live_units);
  io.Int(box.item_count);
  for (TACKLE_ITEM& item : box.items) {
    io.Text(item.lure, sizeof item.lure);
    io.Int(item.category);
    io.Int(item.count);
    io.Int(item.limit);
  }
  io.Int(t.lure_filter);
  NOTEBOOK& notes = t.notebook;
  io.Text(notes.base, sizeof notes.base);
  io.Text(notes.name, sizeof notes.name);
  io.Int(notes.length);
  io.Text(notes.text, sizeof notes.text);
  io.Int(notes.top_line);
  io.Int(notes.cursor);
  TRIP_STATISTICS& s = t.statistics;
  for (int32_t* value :
       {&s.elapsed_hours, &s.elapsed_minutes, &s.average_hours, &s.average_minutes, &s.travel_hours, &s.travel_minutes,
        &s.travel_seconds, &s.fishing_hours, &s.fishing_minutes, &s.fishing_seconds, &s.remaining_hours,
        &s.remaining_minutes, &s.caught, &s.released, &s.kept, &s.heaviest, &s.total})
    io.Int(*value);
  RESUME_VIEW_STATE& r = t.resume;
  io.Int(r.place_id);
  io.Int(r.repellent);
  for (float* value : {&r.boat_x, &r.boat_y, &r.boat_z, &r.view_heading, &r.boat_heading}) io.Float(*value);
  io.Int(r.drag_setting);
  io.Int(r.reel_speed);
  io.Int(r.map_zoom);
  io.Int(r.toggle_count);
  for (int32_t& toggle : r.toggles) io.Int(toggle);
  io.Float(t.lure_distance);
  io.Int(t.strike_checks);
}

// Bounds far above any real catch, so the sums of a live well never overflow.
constexpr int32_t kMostOunces = 16000;
constexpr int32_t kMostInches = 1000;
constexpr int32_t kMostBoots = 100000;

// Both ends belong to the range.
bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

bool ClockValid(const CLOCK_TIME& time) {
  return InRange(time.hour, 0, 23) && InRange(time.minute, 0, 59) && InRange(time.second, 0, 59);
}

bool TextEnded(const char* field, size_t size) { return FieldTextEnded(field, size); }

// Every value a later part indexes with or shows: a file that breaks one is refused whole.
bool TripFieldsValid(const TRIP_FILE_FIELDS& t, int32_t lure_count) {
  const ANGLER_PROFILE& a = t.angler;
  // An empty angler base passes; any other must be a valid base name.
  if (!TextEnded(a.base, sizeof a.base) || (a.base[0] != '\0' && !IsValidBaseName(a.base))) return false;
  if (!TextEnded(a.name, sizeof a.name) || !InRange(a.luck, 0, 2) || !InRange(a.level, 0, 2)) return false;
  if (!TextEnded(t.site_key, sizeof t.site_key) || !TextEnded(t.site_name, sizeof t.site_name)) return false;
  // The month is checked first, then the day within it. The test is <= 0 because CheckSeasonDay
  // gives -1 for a real day before the season, so a trip dated May 3 is refused.
  if (!InRange(t.month, SEASON_FIRST_MONTH, SEASON_LAST_MONTH) ||
      TRIP_STATE::CheckSeasonDay(t.month - SEASON_FIRST_MONTH, t.day) <= 0)
    return false;
  if (!ClockValid(t.game_time) || !ClockValid(t.trip_start) || !ClockValid(t.sunset)) return false;
  if (!InRange(t.sky, 0, 2) || !InRange(t.temperature, 0, 2) || !InRange(t.wind, 0, 2) ||
      !InRange(t.wind_direction, 0, 7))
    return false;
  // These values have no range, but NaN and infinity are refused because they would spread through
  // any later arithmetic.
  for (float value : {t.air_start, t.air_now, t.wind_start, t.wind_now, t.water_start, t.water_now, t.lure_distance,
                      t.resume.boat_x, t.resume.boat_y, t.resume.boat_z, t.resume.view_heading, t.resume.boat_heading})
    if (!std::isfinite(value)) return false;
  // The check of catch_count must stay ahead of the loop below, which uses it as the bound for
  // indexing live_well.
  if (!InRange(t.fishing, 0, 1) || !InRange(t.catch_count, 0, LIVE_WELL_CAPACITY)) return false;
  // Only the slots in use are checked. Species 1 to 9 pass, so a boot, branch or weed in the live
  // well refuses the file.
  for (int32_t i = 0; i < t.catch_count; ++i) {
    const CATCH_RECORD& fish = t.live_well[i];
    if (!InRange(fish.species, SPECIES_SMALLMOUTH_BASS, SPECIES_SPECIAL) || !InRange(fish.weight, 0, kMostOunces) ||
        !InRange(fish.length, 0, kMostInches) || !InRange(fish.hour, 0, 23) || !InRange(fish.minute, 0, 59))
      return false;
  }
  if (!InRange(t.sort_order, SORT_SPECIES, SORT_TIME) || !InRange(t.boots, 0, kMostBoots)) return false;
  // Without a lure list the count is 0 and the upper bound falls back to 39, the last place in a
  // box. A selection of -1 stands for no lure.
  int32_t last_lure = lure_count > 0 ? lure_count - 1 : TACKLE_BOX_ITEMS - 1;
  if (!InRange(t.selected_lure, -1, last_lure)) return false;
  if (!InRange(t.rod, 0, 2) || !InRange(t.reel, 0, 2) || !InRange(t.line, 0, 2)) return false;
  // Bounded by the capacity and not by catch_count, so that a selection of 0 passes with an empty
  // live well.
  if (!InRange(t.selected_catch, 0, LIVE_WELL_CAPACITY - 1)) return false;
  if (!InRange(t.tip_category, 0, TIP_CATEGORIES - 1) || !InRange(t.tip_number, 0, TIPS_PER_CATEGORY - 1)) return false;
  if (!IsUserBaseName(t.tackle_box.base, sizeof t.tackle_box.base) || !TackleBoxIsValid(t.tackle_box)) return false;
  if (!InRange(t.lure_filter, LURE_CAT_CRANKBAITS, LURE_CAT_LIVE_BAIT)) return false;
  const NOTEBOOK& n = t.notebook;
  if (!IsUserBaseName(n.base, sizeof n.base) || !TextEnded(n.name, sizeof n.name) ||
      !InRange(n.length, 1, NOTEBOOK_TEXT_SIZE))
    return false;
  const TRIP_STATISTICS& s = t.statistics;
  // Hours and parts may be negative, each with its own sign: -1 h and -30 min pass, while -60 min
  // does not.
  for (int32_t hours : {s.elapsed_hours, s.average_hours, s.travel_hours, s.fishing_hours, s.remaining_hours})
    if (!InRange(hours, -24, 24)) return false;
  for (int32_t part : {s.elapsed_minutes, s.average_minutes, s.travel_minutes, s.travel_seconds, s.fishing_minutes,
                       s.fishing_seconds, s.remaining_minutes})
    if (!InRange(part, -59, 59)) return false;
  for (int32_t count : {s.caught, s.released, s.kept, s.heaviest, s.total})
    if (count < 0) return false;
  // toggle_count must fit the toggles array, the same limit that StoreViewToggles keeps.
  return InRange(t.resume.toggle_count, 0, RESUME_TOGGLES);
}

}  // namespace

int TRIP_STATE::SaveTrip() {
  // Runs before the fields are walked, so that whatever it changes in them reaches the file. It
  // runs even when the name check below then refuses the save.
  AdvanceClock(nullptr, nullptr);
  if (!IsValidBaseName(trip_base) || !FieldTextEnded(trip_name, sizeof trip_name)) return 0;
  TRIP_ENCODER out;
  TransferRanges(out, *this);
  // The trip's two names are not in the walked fields: trip_base becomes the file name and
  // trip_name the record's description.
  return SaveRecordBody(TripPath(trip_base), REC_TRIP, TRIP_FILE_VERSION, trip_name, out.Bytes());
}

// Returns 0 and leaves the current trip as it was when the name is invalid, the record cannot be
// read, the version is not exactly TRIP_FILE_VERSION, the body is short or a value is out of
// range. Older versions are not converted.
int TRIP_STATE::LoadTrip(const char* base) {
  if (!IsValidBaseName(base)) return 0;
  int32_t version = 0;
  char description[RECORD_DESCRIPTION_SIZE];
  std::vector<uint8_t> body;
  if (!LoadRecordBody(TripPath(base), REC_TRIP, &version, description, TRIP_FILE_BODY_SIZE, &body) ||
      version != TRIP_FILE_VERSION)
    return 0;
  // Read into a copy: the current trip changes only when the whole file is good.
  auto read = std::make_unique<TRIP_FILE_FIELDS>(static_cast<const TRIP_FILE_FIELDS&>(*this));
  TRIP_DECODER in(body);
  TransferRanges(in, *read);
  if (in.Failed() || !TripFieldsValid(*read, lures != nullptr ? lure_count : 0)) return 0;

  // The notebook comes from its own file; the copy inside the trip only names it.
  auto notes = std::make_unique<NOTEBOOK>();
  // A notebook that cannot be read does not fail the load; the trip then gets an empty one without
  // base or name.
  bool notes_read = ReadNotebookFile(read->notebook.base, notes.get());
  // Assigns only the TRIP_FILE_FIELDS part. Other members still hold the previous trip's values,
  // which is why the steps below reset them one by one.
  static_cast<TRIP_FILE_FIELDS&>(*this) = *read;
  CopyFieldText(trip_base, sizeof trip_base, base);
  CopyFieldText(trip_name, sizeof trip_name, description);
  if (notes_read) {
    notebook = *notes;
  } else {
    std::memset(notebook.base, 0, sizeof notebook.base);
    std::memset(notebook.name, 0, sizeof notebook.name);
    ClearNotebookText(&notebook);
  }
  notebook_changed = 0;
  // The box came out of the trip file and may differ from its own .TAC file, so it counts as
  // changed. The notebook was just read from its own file or emptied, so it does not.
  tackle_changed = 1;
  selected_tackle_item = -1;
  SortCatches(sort_order);
  // The leftover ticks and hundredths are not in the file. Without these resets, fractions from
  // the previous trip would be added to the loaded one.
  clock_running = 0;
  kept_ticks = 0;
  clock_hundredths = 0;
  fishing_hundredths = 0;
  travel_hundredths = 0;
  // Neither the tip text nor the filtered lure list is stored, so both are rebuilt from the loaded
  // tip numbers and lure_filter.
  LoadTipText();
  FilterLuresByCategory(lure_filter);
  return 1;
}

// Removes just the file; a trip loaded from it stays in memory. DosRemove's 0 for success becomes
// 1 here, in line with SaveTrip and LoadTrip.
int TRIP_STATE::DeleteTrip(const char* base) {
  if (!IsValidBaseName(base)) return 0;
  return DosRemove(TripPath(base).c_str()) == 0 ? 1 : 0;
}

// The buffer holds the 8 characters of a DOS base name and the NUL.
int TRIP_STATE::MakeTripFileName(const char* display_name, char base[9]) {
  return MakeRecordFileName(display_name, base);
}
