// TRIP_STATE's construction and reset, its small accessors, and the helpers of the user's
// file paths and clock values that every part of the record shares.
#include "data/trip_state.h"

#include <cstring>

#include "data/field_codec.h"
#include "platform/program_state.h"
#include "platform/random_draws.h"

namespace {

// The site of a fresh record, and its first season morning: May 7 at sunrise.
constexpr char kDefaultSiteKey[] = "BO-OSTRL";
constexpr char kDefaultSiteName[] = "BAY OF OSTREL";
constexpr CLOCK_TIME kDefaultStart = {5, 52, 0};

}  // namespace

// Both lists are kept as pointers, not copied, so they must outlive the record. They are set
// before the body runs because ApplyDefaultAngler already reads anglers.
TRIP_STATE::TRIP_STATE(int32_t angler_list_count, const RECORD_LIST_ENTRY* angler_list, int32_t lure_list_count,
                       const RECORD_LIST_ENTRY* lure_list)
    : TRIP_FILE_FIELDS{},
      angler_count(angler_list_count),
      anglers(angler_list),
      lure_count(lure_list_count),
      lures(lure_list) {
  ApplyDefaultAngler();
  CopyFieldText(site_key, sizeof site_key, kDefaultSiteKey);
  CopyFieldText(site_name, sizeof site_name, kDefaultSiteName);
  ResetTripParts();
  // A fresh record has -1 here, while ResetForNewTrip sets 0; ResetTripParts leaves the place to
  // its two callers.
  resume.place_id = -1;
  // Allocated once: the record lives until the program ends.
  tackle_copy = new TACKLE_BOX{};
  notebook_copy = new NOTEBOOK{};
}

// Frees the two copies the constructor allocated, but not the angler and lure lists, which were
// passed in from outside.
TRIP_STATE::~TRIP_STATE() {
  delete tackle_copy;
  delete notebook_copy;
}

// Keeps the site and reads the current angler's profile again, with the defaults as fallback when
// that fails.
void TRIP_STATE::ResetForNewTrip() {
  std::memset(trip_base, 0, sizeof trip_base);
  std::memset(trip_name, 0, sizeof trip_name);
  if (LoadAngler() == 0) ApplyDefaultAngler();
  ResetTripParts();
  resume.place_id = 0;
}

// The default angler, then DEFAULT_.ANG, then the first listed angler's file; a profile
// that reads from neither keeps the defaults under the first entry's base name.
void TRIP_STATE::ApplyDefaultAngler() {
  CopyFieldText(angler.base, sizeof angler.base, ANGLER_DEFAULT_BASE);
  CopyFieldText(angler.name, sizeof angler.name, ANGLER_DEFAULT_NAME);
  angler.luck = LUCK_VERY_LUCKY;
  angler.level = LEVEL_BEGINNER;
  if (LoadAngler() != 0) return;
  if (angler_count > 0 && anglers != nullptr) {
    CopyFieldText(angler.base, sizeof angler.base, anglers[0].base);
    LoadAngler();
  }
}

// Everything of a new trip but the angler, the site and the resume place.
void TRIP_STATE::ResetTripParts() {
  SetGameTime(kDefaultStart.hour, kDefaultStart.minute, kDefaultStart.second);
  sky = SKY_SUNNY;
  temperature = TEMP_HOT;
  wind = WIND_CALM;
  fishing = 0;
  selected_lure = -1;
  rod = reel = line = 0;
  catch_count = 0;
  std::memset(live_well, 0, sizeof live_well);
  selected_catch = 0;
  SortCatches(SORT_TIME);
  day = SEASON_FIRST_DAY;
  month = SEASON_FIRST_MONTH;
  boots = 0;
  tip_category = 0;
  tip_number = 0;
  // Must follow the tip's category and number, from which it builds the file name.
  LoadTipText();

  std::memset(&tackle_box, 0, sizeof tackle_box);
  tackle_changed = 0;
  selected_tackle_item = -1;
  FilterLuresByCategory(LURE_CAT_CRANKBAITS);

  statistics = TRIP_STATISTICS{};
  fishing_hundredths = 0;
  travel_hundredths = 0;

  // Clears the base and name along with everything else. LoadTrip also clears those two itself
  // before it calls ClearNotebookText.
  std::memset(&notebook, 0, sizeof notebook);
  ClearNotebookText(&notebook);
  notebook_changed = 0;
  tale_number = 0;
  news_number = 0;

  lure_distance = 0.0f;
  strike_checks = 0;
  pending = CATCH_RECORD{};
  // A zeroed record would read as species 0, SPECIES_UNKNOWN, so "no catch" has to be set
  // explicitly.
  pending.species = SPECIES_NONE;
  clock_running = 0;
  kept_ticks = 0;
}

// Reads the three digits after a four-letter prefix: "LURE035" gives 35. Without a valid selection
// or a list, or with anything but digits there, the result is -1.
int32_t TRIP_STATE::SelectedLureNumber() const {
  if (selected_lure < 0 || selected_lure >= lure_count || lures == nullptr) return -1;
  const char* base = lures[selected_lure].base;
  int32_t number = 0;
  for (int i = 4; i < 7; ++i) {
    if (base[i] < '0' || base[i] > '9') return -1;
    number = number * 10 + (base[i] - '0');
  }
  return number;
}

// Fills only the place, boat and gear values; the zoom and toggles come from StoreViewToggles, so
// a complete resume state needs both calls.
void TRIP_STATE::StoreViewState(int32_t place_id, int32_t repellent, float x, float y, float z, float view_heading,
                                float boat_heading, int32_t drag_setting, int32_t reel_speed) {
  resume.place_id = place_id;
  resume.repellent = repellent;
  resume.boat_x = x;
  resume.boat_y = y;
  resume.boat_z = z;
  resume.view_heading = view_heading;
  resume.boat_heading = boat_heading;
  resume.drag_setting = drag_setting;
  resume.reel_speed = reel_speed;
}

bool TRIP_STATE::StoreViewToggles(int32_t zoom, int32_t count, const int32_t* toggle_values) {
  // A bad count or a missing array is refused before anything is stored, so the previous view
  // state stays whole.
  if (count < 0 || count > RESUME_TOGGLES || (count > 0 && toggle_values == nullptr)) return false;
  resume.map_zoom = zoom;
  resume.toggle_count = count;
  // The trip file holds every toggle slot, so values left over from a longer earlier list must not
  // remain behind count.
  std::memset(resume.toggles, 0, sizeof resume.toggles);
  for (int32_t i = 0; i < count; ++i) resume.toggles[i] = toggle_values[i];
  return true;
}

void TRIP_STATE::PickTale() { tale_number = DrawModulo(TRIP_TALES); }

void TRIP_STATE::PickNews() { news_number = DrawModulo(TRIP_NEWS); }

// No separator is put between run_path and folder, so run_path has to end with one.
std::string UserFilePath(const char* folder, const char* base, const char* extension) {
  return g_program.run_path + folder + "\\" + base + extension;
}

// Turns everything into hundredths, adds, and splits the total again. 5:59:59 with 70 carried plus
// 50 gives 6:00:00 with 20 carried. The hours do not wrap at 24.
void AddClockHundredths(int32_t* hours, int32_t* minutes, int32_t* seconds, int32_t* carried, int32_t add) {
  int64_t total = ((static_cast<int64_t>(*hours) * 60 + *minutes) * 60 + *seconds) * 100 + *carried + add;
  // A negative add can take the clock back to 0:00:00 at most.
  if (total < 0) total = 0;
  *carried = static_cast<int32_t>(total % 100);
  int64_t whole = total / 100;
  *seconds = static_cast<int32_t>(whole % 60);
  *minutes = static_cast<int32_t>(whole / 60 % 60);
  *hours = static_cast<int32_t>(whole / 3600);
}

// Wide arithmetic, so no stored value can overflow; the result is kept within int32.
TOOLKIT_TIME ClockTimeValue(const CLOCK_TIME& time) {
  // Counts hundredths of a second since midnight: 5:52:00 becomes 2112000.
  int64_t value = ((static_cast<int64_t>(time.hour) * 60 + time.minute) * 60 + time.second) * 100;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<TOOLKIT_TIME>(value);
}

CLOCK_TIME ClockTimeOf(TOOLKIT_TIME time) {
  CLOCK_TIME clock{};
  ToolkitTimeExport(time, &clock.hour, &clock.minute, &clock.second, nullptr);
  return clock;
}

bool IsUserBaseName(const char* field, size_t size) {
  // Has to come first, because strcmp below needs a NUL inside the field.
  if (!FieldTextEnded(field, size)) return false;
  // Besides real file names, this accepts the two markers for no file: empty after a reset, and
  // "+" for never saved.
  return field[0] == '\0' || std::strcmp(field, "+") == 0 || IsValidBaseName(field);
}
