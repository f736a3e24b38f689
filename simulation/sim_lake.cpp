// The simulation's bay and its services. The spots' bottoms follow what their rows of the bite
// model's hot-spot table say they are (a reef, a weed bed, a deep hole...).
#include "simulation/sim_lake.h"

#include <cmath>

#include "platform/vector_math.h"

// Raster classes: 1 thick weed (A 2), 2 sparse weed (A 1), 3 timber (B 3), 4 rock (B 2),
// 5 scattered rock (B 1), 7 weed to the surface (A 3).
const SIM_SPOT g_sim_spots[SIM_SPOTS] = {
    {"open water", -1, 12, 1, 0, 1},
    {"rock reef off the west point", 0, 14, 1, 4, 3},
    {"weedy bay with lily pads", 1, 6, 0, 7, 2},
    {"stumps in the river mouth", 2, 8, 1, 3, 3},
    {"weed edge on the drop-off", 3, 16, 2, 1, 2},
    {"lily-pad cove", 4, 5, 0, 7, 1},
    {"the dock's pilings", 5, 8, 1, 3, 4},
    {"gravel bar", 6, 10, 1, 5, 2},
    {"deep hole", 7, 31, 1, 0, 1},
    {"sunken island", 8, 12, 2, 4, 2},
    {"saddle between the islands", 9, 18, 1, 5, 3},
    {"weed flat", 10, 8, 0, 2, 1},
    {"flooded timber and weeds", 11, 10, 1, 3, 2},
    {"rock point", 12, 14, 2, 4, 2},
    {"reed bed", 13, 5, 0, 7, 2},
    {"drop-off", 14, 22, 2, 5, 4},
    {"cabbage weed bed", 15, 14, 1, 1, 1},
    {"deep basin", 16, 31, 0, 0, 1},
    {"boulder reef", 17, 16, 1, 4, 1},
    {"stump field", 18, 10, 1, 3, 2},
    {"the eastern narrows", 19, 20, 1, 5, 3},
};

void CoverOfClass(int32_t raster_class, int32_t* cover_a, int32_t* cover_b) {
  *cover_a = *cover_b = 0;
  switch (raster_class) {
    case 1: *cover_a = 2; break;
    case 2: *cover_a = 1; break;
    case 3: *cover_b = 3; break;
    case 4: *cover_b = 2; break;
    case 5: *cover_b = 1; break;
    case 7: *cover_a = 3; break;
    default: break;
  }
}

int32_t SIM_SERVICES::RasterAt(float x, float z) const {
  const SIM_SPOT& s = g_sim_spots[spot];
  // The bottom rises gently toward the shore ahead, never by a ledge.
  const int32_t rise = static_cast<int32_t>(std::floor(z > 0.0f ? z : 0.0f)) / 5 * s.slope;
  int32_t depth = s.depth - rise;
  depth = depth < 1 ? 1 : (depth > 31 ? 31 : depth);
  const int32_t cell = static_cast<int32_t>(std::floor(x)) * 7 + static_cast<int32_t>(std::floor(z)) * 3;
  const int32_t covered = s.cover_every <= 1 || ((cell % s.cover_every) + s.cover_every) % s.cover_every == 0;
  return depth | (covered ? s.cover_class : 0) << 5;
}

float SIM_SERVICES::BottomDepthBelow(float x, float z) {
  return static_cast<float>(RasterAt(x, z) & 31) * 0.5f * 0.3048f;
}

int32_t SIM_SERVICES::BottomAt(float x, float z, float* depth, int32_t* cover_a, int32_t* cover_b) {
  const int32_t v = RasterAt(x, z);
  *depth = static_cast<float>(v & 31) * 0.5f * 0.3048f;
  CoverOfClass(v >> 5, cover_a, cover_b);
  return v >> 5;
}

// The angler's unbent rod at the cast angle (90 upright, more further back), its butt at the
// hand 1 m above the water and 0.4 m ahead of the seat.
VECTOR3 SIM_SERVICES::ComputeRodTip(float cast_angle) {
  float cosine = 0.0f, sine = 0.0f;
  SinCos(cast_angle, &cosine, &sine);
  return {0.33f, -1.0f - rod_length * sine, 0.4f + rod_length * cosine};
}

void SIM_SERVICES::HotSpotAtBoat(int32_t* index, int32_t* kind) {
  *index = g_sim_spots[spot].index;
  *kind = *index < 0 ? 0 : spot_kind;
}
