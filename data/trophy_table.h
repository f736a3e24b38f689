// The trophy table: the site's lasting record of the five heaviest fish of each trophy
// species and the three awards, read from TARNW.TRO at start-up and rewritten after trips.
#pragma once

#include <cstdint>
#include <string>

struct TRIP_STATE;
struct CATCH_RECORD;

// Entries and pages of the table.
constexpr int32_t TROPHY_ENTRIES = 40;
constexpr int32_t TROPHY_PAGES = 8;
constexpr int32_t TROPHY_PLACES = 5;
// Trophy species: ids 1..5.
constexpr int32_t TROPHY_SPECIES = 5;
// First entries of the three awards' pages.
constexpr int32_t TROPHY_TOTAL_AWARD = 25;
constexpr int32_t TROPHY_POINTS_AWARD = 30;
constexpr int32_t TROPHY_BOOBY_PRIZE = 35;
// Bytes of an entry, of the entries, and of the whole file.
constexpr int32_t TROPHY_ENTRY_SIZE = 56;
constexpr int32_t TROPHY_BODY_SIZE = 2240;
constexpr int32_t TROPHY_FILE_SIZE = 2288;
// Version of the trophy file.
constexpr int32_t TROPHY_FILE_VERSION = 2;
// The file's name in the run path and its description.
inline constexpr char TROPHY_FILE_NAME[] = "TARNW.TRO";
inline constexpr char TROPHY_FILE_DESCRIPTION[] = "Tarnwick Trophies";

// One place or award.
struct TROPHY_ENTRY {
  char name[32];   // angler
  int32_t value;   // ounces, points or boots
  int32_t length;  // inches; 0 for awards
  int32_t month;   // 5..9
  int32_t day;
  int32_t catch_id;    // species places only
  int32_t time_stamp;  // species places only
};

// Points of places 1 to 5 for the points award.
extern const int32_t g_trophy_place_points[TROPHY_PLACES];

// The trophy table of the run.
class TROPHY_TABLE {
 public:
  // Reads the run path's TARNW.TRO; see IsLoaded.
  TROPHY_TABLE();
  // Reads the trophy file at a DOS path (tests, tools).
  explicit TROPHY_TABLE(const std::string& path);

  // 1 when the whole file was read and every entry is sound; start-up needs it.
  int32_t IsLoaded() const { return loaded_; }
  // 1 while the table differs from its file (a save failed).
  int32_t IsChanged() const { return changed_; }
  // Takes the trip's live well, boots and total into the table and saves it when anything
  // changed; the number of changes.
  int32_t UpdateFromTrip(const TRIP_STATE& trip);
  // The place 1..5 the catch would take in its species' table, or 0.
  int32_t PlaceForCatch(const CATCH_RECORD& fish) const;
  // The five entries of page 0..7; null for another page.
  const TROPHY_ENTRY* PageEntries(int32_t page) const;
  // Entry 0..39; null outside.
  const TROPHY_ENTRY* Entry(int32_t index) const;
  // Writes the table to its file; 1, or 0 with the old file kept and the changed flag 1.
  int32_t Save();

  // The texts of an entry, in one shared buffer that each call overwrites.
  static const char* FormatName(const TROPHY_ENTRY& entry);
  static const char* FormatWeight(const TROPHY_ENTRY& entry);
  static const char* FormatLength(const TROPHY_ENTRY& entry);
  static const char* FormatDate(const TROPHY_ENTRY& entry);

 private:
  void Load();
  int32_t EnterCatch(const CATCH_RECORD& fish, const char* angler, int32_t month, int32_t day);
  void UpdatePointsAward(int32_t month, int32_t day);
  void SetAward(int32_t first, const char* name, int32_t value, int32_t month, int32_t day);

  std::string path_;
  int32_t loaded_ = 0;
  TROPHY_ENTRY entries_[TROPHY_ENTRIES] = {};
  int32_t changed_ = 0;
};

// Encodes the 40 entries as the trophy file's 2240-byte body.
void EncodeTrophyEntries(const TROPHY_ENTRY* entries, uint8_t body[TROPHY_BODY_SIZE]);
