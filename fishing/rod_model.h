// The rod in use: its number, its length and its bend table, read from the rod's .ROD record
// in the equipment catalogue into the one bend table of the run.
#pragma once

#include <cstdint>

#include "fishing/rod_bend.h"

class DATA_CONTAINER;

// The version a .ROD record must carry to be read.
constexpr int32_t ROD_RECORD_VERSION = 2;
// Room for a tackle record name and its NUL.
constexpr int32_t TACKLE_NAME_SIZE = 12;

// The rod number of a tackle name: its 4th to 6th characters as decimal digits ("ROD002"
// gives 2); -1 when they are not three digits.
int32_t RodNumberFromName(const char* name);

// The length of a rod in metres: 1.9 times the factor of its number (1: 0.84, 2: 0.91,
// 3: 1.0), and 1.9 for any other number.
float RodLengthForNumber(int32_t number);

// Reads the bend table of record `name` + ".ROD" from `container` into `table`
// (ROD_BEND_ENTRIES entries): only a record of type 5, version 2 with the whole table is
// taken, else the table is left as it was. 1 when read, 0 when not.
int LoadRodBendRecord(DATA_CONTAINER* container, const char* name, uint16_t* table);

// The rod the scene holds (replacing it deletes the old one; the table stays).
class ROD_MODEL {
 public:
  // Reads the rod's record from the equipment container into the bend table and puts the
  // straight rod into the shape array.
  explicit ROD_MODEL(const char* name);

  int32_t loaded = 0;       // 1 when the bend table was read
  int32_t rod_number = -1;  // from the name
  float rod_length = 1.9f;  // metres, loaded or not
  char name[TACKLE_NAME_SIZE] = {};
  const ROD_SHAPE_POINT* shape = nullptr;  // the shared shape array
};
