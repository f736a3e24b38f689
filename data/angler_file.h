// The angler profile and the size of its .ANG file; the operations are TRIP_STATE's.
#pragma once

#include <cstdint>

// Bytes of an angler file.
constexpr int32_t ANGLER_FILE_SIZE = 56;
// The angler of a fresh record.
inline constexpr char ANGLER_DEFAULT_BASE[] = "DEFAULT_";
inline constexpr char ANGLER_DEFAULT_NAME[] = "DEFAULT ANGLER";

// The player's persona.
struct ANGLER_PROFILE {
  char base[14];  // file base name
  char name[32];  // display name
  int32_t luck;   // LUCK_ 0..2
  int32_t level;  // LEVEL_ 0..2
};
