// The simulation's bay: one fishing spot for each row of the bite model's hot-spot table,
// with the bottom and cover that row stands for, encoded as the bottom raster encodes them;
// and the services the fishing models ask of the lake, the rod and the sounds.
#pragma once

#include <cstdint>

#include "fishing/fishing_services.h"

// One spot: where the boat lies and what is under the lure.
struct SIM_SPOT {
  const char* name;
  int32_t index;        // the hot-spot index (-1: none)
  int32_t depth;        // half-feet under the boat
  int32_t slope;        // half-feet shallower for every 5 m toward the shore
  int32_t cover_class;  // the bottom raster's class of the cover (0 none)
  int32_t cover_every;  // a cover patch every this many metres (1: everywhere)
};

// The spots: open water first, then hot spots 01 to 20.
constexpr int32_t SIM_SPOTS = 21;
extern const SIM_SPOT g_sim_spots[SIM_SPOTS];

// The simulation's services: the current spot's bottom, the angler's rod, no view, silence.
class SIM_SERVICES : public FISHING_SERVICES {
 public:
  int32_t spot = 0;       // index into g_sim_spots
  int32_t spot_kind = 0;  // 0 none, 1 structure, 2 hot spot
  float rod_length = 1.9f;
  int32_t sounds = 0;  // the sounds the models asked for

  // Raster code (depth in half-feet, class) under the boat point (x, z).
  int32_t RasterAt(float x, float z) const;

  float BottomDepthBelow(float x, float z) override;
  int32_t BottomAt(float x, float z, float* depth, int32_t* cover_a, int32_t* cover_b) override;
  VECTOR3 ComputeRodTip(float cast_angle) override;
  void HotSpotAtBoat(int32_t* index, int32_t* kind) override;
  int32_t PlayFishingSound(int32_t) override { return Silence(); }
  int32_t PlayCommentSound(int32_t) override { return Silence(); }
  int32_t GetSoundState(int32_t, int32_t) override { return 0; }
  int32_t QueueSound(int32_t, int32_t) override { return 0; }

 private:
  int32_t Silence() {
    ++sounds;
    return -1;
  }
};

// The cover levels A and B of a raster class, as the lake view reads them.
void CoverOfClass(int32_t raster_class, int32_t* cover_a, int32_t* cover_b);
