// The installed trophy table and default angler. The awards are worked out from the places
// by the game's own rules, so the first trip back to the dock finds a consistent table.
#include "datagen/trophies.h"

#include <cstring>
#include <string>

#include "datagen/byte_writer.h"

namespace {

struct PLACE {
  const char* name;
  int32_t ounces;
  int32_t inches;
  int32_t month, day;
};

// Species 1..5 (smallmouth, largemouth, pike, walleye, muskie), places 1..5 each.
const PLACE kPlaces[5][5] = {
    {{"Walt Brenner", 104, 21, 6, 12},
     {"Ida Lindqvist", 93, 20, 9, 3},
     {"Doc Hansen", 86, 20, 5, 28},
     {"Gus Pedersen", 79, 19, 7, 30},
     {"Martha Olsen", 72, 19, 8, 17}},
    {{"Gus Pedersen", 154, 24, 7, 9},
     {"Millie Ross", 141, 23, 6, 22},
     {"Walt Brenner", 128, 22, 8, 5},
     {"Skip Tanner", 117, 22, 7, 18},
     {"Ed Larsen", 106, 21, 6, 30}},
    {{"Hilda Berg", 372, 42, 9, 21},
     {"Sven Aaberg", 330, 40, 5, 15},
     {"Ed Larsen", 301, 39, 6, 2},
     {"Walt Brenner", 268, 37, 9, 8},
     {"Petey Quinn", 243, 36, 8, 26}},
    {{"Doc Hansen", 181, 30, 5, 19},
     {"Bert Nyman", 164, 29, 9, 14},
     {"Walt Brenner", 150, 28, 6, 7},
     {"Ida Lindqvist", 139, 27, 8, 11},
     {"Ernie Dahl", 126, 26, 7, 4}},
    {{"Sven Aaberg", 672, 52, 9, 27},
     {"Ed Larsen", 590, 50, 8, 22},
     {"Hilda Berg", 533, 48, 9, 9},
     {"Doc Hansen", 486, 46, 7, 15},
     {"Frank Berg", 448, 45, 6, 19}},
};

const int32_t kPoints[5] = {100, 70, 50, 30, 10};

struct AWARD {
  std::string name;
  int32_t value;
  int32_t month, day;
};

// The points award as the game decides it: most points, then weight, then places.
AWARD PointsAward() {
  AWARD best{"", -1, 0, 0};
  int64_t best_weight = 0, best_places = 0;
  for (const auto& species : kPlaces) {
    for (const PLACE& candidate : species) {
      int32_t points = 0;
      int64_t weight = 0, places = 0;
      for (const auto& other : kPlaces) {
        for (int p = 0; p < 5; ++p) {
          if (std::strcmp(other[p].name, candidate.name) != 0) continue;
          points += kPoints[p];
          weight += other[p].ounces;
          ++places;
        }
      }
      if (points > best.value || (points == best.value && weight > best_weight) ||
          (points == best.value && weight == best_weight && places > best_places)) {
        best = AWARD{candidate.name, points, candidate.month, candidate.day};
        best_weight = weight;
        best_places = places;
      }
    }
  }
  best.month = 9;
  best.day = 21;
  return best;
}

void PutEntry(BYTE_WRITER* out, const std::string& name, int32_t value, int32_t length, int32_t month, int32_t day) {
  out->PutText(name, 32);
  out->PutI32(value);
  out->PutI32(length);
  out->PutI32(month);
  out->PutI32(day);
  out->PutI32(0);  // catch id and time stamp 0: they never match a real catch
  out->PutI32(0);
}

void PutAward(BYTE_WRITER* out, const AWARD& award) {
  for (int k = 0; k < 5; ++k) PutEntry(out, award.name, award.value, 0, award.month, award.day);
}

}  // namespace

std::vector<uint8_t> BuildTrophyFile() {
  BYTE_WRITER out;
  std::vector<uint8_t> header = MakeRecordHeader(9, 2, 0, "Tarnwick Trophies");
  out.PutBytes(header.data(), header.size());
  for (const auto& species : kPlaces)
    for (const PLACE& place : species) PutEntry(&out, place.name, place.ounces, place.inches, place.month, place.day);
  PutAward(&out, AWARD{"Ed Larsen", 1180, 8, 22});  // a big day: walleye, pike and a muskie
  PutAward(&out, PointsAward());
  PutAward(&out, AWARD{"Bert Nyman", 3, 7, 11});
  return out.Take();
}

std::vector<uint8_t> BuildDefaultAngler() {
  BYTE_WRITER out;
  std::vector<uint8_t> header = MakeRecordHeader(2, 0, 0, "DEFAULT ANGLER");
  out.PutBytes(header.data(), header.size());
  out.PutI32(0);
  out.PutI32(0);
  return out.Take();
}
