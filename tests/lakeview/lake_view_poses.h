// The lake view's ten fixed camera poses over the generated Bay of Ostrel, shared by the
// golden frames and the benchmark: the start, the dock, an island, a reed bed and a rocky
// islet close by, along a shore near enough to be cut at the near plane, across the bay to
// the far hills, the view turned to boat frames 1 and 11, and the river's marsh in practice
// mode; every sky and wind among them.
#pragma once

#include <cstdint>

struct LAKE_VIEW_POSE {
  const char* name;
  float x, z;          // the boat
  float boat_heading;  // degrees
  float turn;          // the view's heading less the boat's, degrees
  int32_t sky, wind;
  int32_t cast_mode;  // 0 lure in the water, 1 ready, 2 practice
};

inline constexpr LAKE_VIEW_POSE LAKE_VIEW_POSES[10] = {
    {"start", 9420.0f, 9950.0f, 140.0f, 0.0f, 0, 0, 1},
    {"dock", 9420.0f, 10040.0f, 0.0f, 20.0f, 1, 0, 0},
    {"island", 13800.0f, 8000.0f, 0.0f, 0.0f, 0, 1, 1},
    {"reed_bed", 7900.0f, 10738.0f, 0.0f, 0.0f, 0, 0, 0},
    {"rocky_islet", 21450.0f, 9028.0f, 0.0f, 0.0f, 1, 1, 1},
    {"along_shore", 11000.0f, 10432.0f, 270.0f, 0.0f, 0, 1, 1},
    {"far_hills", 20000.0f, 8300.0f, 90.0f, 0.0f, 0, 2, 1},
    {"frame_1", 9420.0f, 9950.0f, 140.0f, 100.0f, 2, 1, 1},
    {"frame_11", 9420.0f, 9950.0f, 140.0f, -100.0f, 2, 2, 1},
    {"marsh_practice", 12250.0f, -150.0f, 180.0f, 0.0f, 1, 2, 2},
};
