// The live well's records: the catch record and the trip statistics, their on-disk sizes
// and the live-well orders; the operations on them are TRIP_STATE's.
#pragma once

#include <cstdint>

#include "platform/program_state.h"

// Fish the live well holds.
constexpr int32_t LIVE_WELL_CAPACITY = 20;
// Bytes of a catch record in a file.
constexpr int32_t CATCH_RECORD_SIZE = 28;
// Bytes of the statistics in a file.
constexpr int32_t TRIP_STATISTICS_SIZE = 68;
// Size of the shared text buffer of the catch and tackle texts (the program state's).
constexpr int TRIP_FORMAT_SIZE = PROGRAM_TRIP_TEXT_SIZE;

// Live-well display orders.
enum : int32_t { SORT_SPECIES = 0, SORT_WEIGHT = 1, SORT_LENGTH = 2, SORT_TIME = 3 };

// Statistics changes: a fish kept, released from the hook, released from the live well.
enum : int32_t { CATCH_CHANGE_NONE = 0, CATCH_CHANGE_KEPT = 1, CATCH_CHANGE_RELEASED = -1, CATCH_CHANGE_UNKEPT = -2 };

// Catch index arguments: the selected catch and the pending catch.
constexpr int32_t CATCH_SELECTED = -1;
constexpr int32_t CATCH_PENDING = -2;
// A weight argument of FormatCatchWeight: 1000 + ounces.
constexpr int32_t CATCH_WEIGHT_VALUE = 1000;

// One fish landed.
struct CATCH_RECORD {
  int32_t species;  // SPECIES_ id; -1 for no pending catch
  int32_t weight;   // ounces
  int32_t length;   // inches
  int32_t hour;     // game time when landed
  int32_t minute;
  int32_t catch_id;    // (rand << 16) + rand
  int32_t time_stamp;  // calendar seconds since 1970
};

// What the Statistics dialog shows, in the file's order.
struct TRIP_STATISTICS {
  int32_t elapsed_hours, elapsed_minutes;
  int32_t average_hours, average_minutes;
  int32_t travel_hours, travel_minutes, travel_seconds;
  int32_t fishing_hours, fishing_minutes, fishing_seconds;
  int32_t remaining_hours, remaining_minutes;
  int32_t caught, released, kept;
  int32_t heaviest;  // ounces
  int32_t total;     // ounces
};
