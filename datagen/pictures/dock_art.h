// The dock on the Bay of Ostrel, drawn by code: the log lodge with its porch, the path and
// its sign, the bait shop, the road out through the pines, the cove with the pier and the
// moored boat, on a summer morning or in rain. One picture serves sunny and cloudy days
// under two palettes; the rain has a picture and a palette of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/art/canvas.h"

class CONTAINER_WRITER;

// The picture's size: the whole screen; the dock shows it from row 81 down.
constexpr int32_t DOCK_ART_WIDTH = 640, DOCK_ART_HEIGHT = 480;
// Where the place window's corner falls on the picture (its frame and the bars above it).
constexpr int32_t DOCK_ART_PLACE_X = 2, DOCK_ART_PLACE_Y = 81;
// The colours a dock picture may use beside the fixed ones.
constexpr int32_t DOCK_ART_FIRST = 10, DOCK_ART_LAST = 201;

// The ramps of the dock's materials, dark to light.
constexpr ART_RAMP DOCK_SKY{10, 20};
constexpr ART_RAMP DOCK_CLOUD{30, 12};
constexpr ART_RAMP DOCK_SUN{42, 4};
constexpr ART_RAMP DOCK_HILLS{46, 10};
constexpr ART_RAMP DOCK_FOREST{56, 14};
constexpr ART_RAMP DOCK_GRASS{70, 16};
constexpr ART_RAMP DOCK_PATH{86, 12};
constexpr ART_RAMP DOCK_LOG{98, 16};
constexpr ART_RAMP DOCK_ROOF{114, 10};
constexpr ART_RAMP DOCK_STONE{124, 8};
constexpr ART_RAMP DOCK_GLASS{132, 6};
constexpr ART_RAMP DOCK_WATER{138, 11};
// The glints on the water: the dock's colour cycle swings these nine to and fro.
constexpr ART_RAMP DOCK_GLINT{149, 9};
constexpr ART_RAMP DOCK_PLANK{158, 9};
// The rain streaks of the rainy picture, which the rain cycle turns.
constexpr ART_RAMP DOCK_RAIN{167, 4};
constexpr ART_RAMP DOCK_PAINT{171, 8};
constexpr ART_RAMP DOCK_WHITE{179, 6};
constexpr ART_RAMP DOCK_SHACK{185, 8};
constexpr ART_RAMP DOCK_FLOWER{193, 5};
constexpr ART_RAMP DOCK_DARK{198, 4};

// The light a palette gives the dock.
enum DOCK_LIGHT { DOCK_LIGHT_SUNNY, DOCK_LIGHT_CLOUDY, DOCK_LIGHT_RAIN };

// One hot spot's corners in the place window's coordinates (as the dock view lists them).
struct DOCK_ART_SPOT {
  int32_t points[8];
};
// The lodge's entrance, the path sign, the bait shop's door, the moored boat, the road out.
extern const DOCK_ART_SPOT g_dock_art_spots[5];

// The dock picture (rain: the rainy one, with its streaks).
ART_CANVAS DrawDockPicture(bool rain);
// The 768-byte palette of a light (entries 10 to 201 and the fixed colours).
std::vector<uint8_t> DockPalette(DOCK_LIGHT light);
// Adds "START2.TWI", "START2R.TWI", "SHORE-S.TWI" and "SHORE-C.TWI" to the picture container.
void AddDockPictures(CONTAINER_WRITER& pictures);

// Calls f(x, y) for each pixel whose centre lies inside the polygon (x, y pairs, even-odd).
template <typename F>
void ForEachInPolygon(const std::vector<double>& xy, F f) {
  const size_t n = xy.size() / 2;
  if (n < 3) return;
  double top = xy[1], bottom = xy[1], left = xy[0], right = xy[0];
  for (size_t i = 1; i < n; ++i) {
    left = xy[2 * i] < left ? xy[2 * i] : left;
    right = xy[2 * i] > right ? xy[2 * i] : right;
    top = xy[2 * i + 1] < top ? xy[2 * i + 1] : top;
    bottom = xy[2 * i + 1] > bottom ? xy[2 * i + 1] : bottom;
  }
  for (int32_t y = static_cast<int32_t>(top) - 1; y <= static_cast<int32_t>(bottom) + 1; ++y) {
    for (int32_t x = static_cast<int32_t>(left) - 1; x <= static_cast<int32_t>(right) + 1; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      bool inside = false;
      for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
      }
      if (inside) f(x, y);
    }
  }
}

// The parts, drawn in this order (dock_scene.cpp, dock_buildings.cpp, dock_waterfront.cpp).
void DrawDockLand(ART_CANVAS& c, bool rain);
void DrawDockBuildings(ART_CANVAS& c, bool rain);
void DrawDockWaterfront(ART_CANVAS& c, bool rain);
