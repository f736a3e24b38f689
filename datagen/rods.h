// The rods of the default catalogue: ROD001 to ROD003 with their bend tables, each point of the
// rod bending toward the line by the rod's power and action.
#pragma once

#include <cstdint>
#include <vector>

class CONTAINER_WRITER;

// The rods of the catalogue.
constexpr int CATALOGUE_RODS = 3;
// The version of the .ROD records; their body is 63,504 little-endian 16-bit entries.
constexpr int16_t ROD_RECORD_FORMAT_VERSION = 2;
constexpr int32_t ROD_RECORD_BODY_BYTES = 127008;

// One rod: its length, the tension (lb) at which it bends to about three quarters of its
// deepest, and where along it (0 butt, 1 tip) its bend starts and reaches full.
struct CATALOGUE_ROD {
  const char* entry;        // "ROD001.ROD"
  const char* description;  // length, power and line rating, at most 31 characters
  double length;            // metres: 1.9 times the rod factor the program gives its number
  double power;             // pounds
  double bend_from, bend_full;
};

// The rods by number - 1.
extern const CATALOGUE_ROD g_catalogue_rods[CATALOGUE_RODS];

// The bend table of a rod (ROD_RECORD_BODY_BYTES, entry (((point x 18 + angle) x 28 +
// distance) x 14 + tension), low byte y along the rod, high byte x toward the line, each 64 +
// raw centimetres).
std::vector<uint8_t> MakeRodBendTable(const CATALOGUE_ROD& rod);

// Adds ROD001.ROD to ROD003.ROD to the equipment catalogue.
void AddRodEntries(CONTAINER_WRITER& equipment);
