// The tackle box's records, their limits and the on-disk sizes of the .TAC file; the
// operations on the box are TRIP_STATE's.
#pragma once

#include <cstdint>

// Items a box holds.
constexpr int32_t TACKLE_BOX_ITEMS = 40;
// Units of all lures, and of all live baits, a box holds.
constexpr int32_t TACKLE_BOX_UNITS = 20;
// Units of one lure, and of the two big live baits.
constexpr int32_t TACKLE_ITEM_LIMIT = 4;
constexpr int32_t TACKLE_ITEM_BAIT_LIMIT = 12;
// Bytes of an item and of the whole box in a file.
constexpr int32_t TACKLE_ITEM_SIZE = 26;
constexpr int32_t TACKLE_BOX_SIZE = 1098;
// Version of the .TAC file.
constexpr int32_t TACKLE_BOX_VERSION = 4;
// Results of AddLureToBox.
enum : int32_t {
  TACKLE_LURES_FULL = -1,
  TACKLE_BAIT_FULL = -2,
  TACKLE_LURE_AT_LIMIT = -3,
  TACKLE_BAIT_AT_LIMIT = -4,
  TACKLE_NO_SUCH_LURE = -5,  // the lure index is not in the lure list
};
// Base and name of a box never saved.
inline constexpr char TACKLE_BOX_NEW_BASE[] = "+";
inline constexpr char TACKLE_BOX_NEW_NAME[] = "- New Tackle Box -";

// One line of the box: a lure and how many of it.
struct TACKLE_ITEM {
  char lure[14];     // catalogue base name, such as "LURE035"
  int32_t category;  // LURE_CAT_; 7 = live bait
  int32_t count;     // 1..limit
  int32_t limit;     // 4, or 12 for the big live baits
};

// The angler's box.
struct TACKLE_BOX {
  char base[14];                        // file base name; "+" when never saved, "" after a reset
  char name[32];                        // display name
  int32_t lure_units;                   // sum of the counts of items that are not live bait
  int32_t live_units;                   // sum of the counts of live-bait items
  int32_t item_count;                   // 0..40
  TACKLE_ITEM items[TACKLE_BOX_ITEMS];  // sorted by the lures' descriptions, case ignored
};

// True when a box read from a file keeps every limit: counts, units, categories, names.
bool TackleBoxIsValid(const TACKLE_BOX& box);
