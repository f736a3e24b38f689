// The fixed anchors of the Bay of Ostrel site: the 19 site constants, the 20 hot-spot
// rectangles and the 35 named areas. One source for the program, which builds them in, and
// the data-set generator, which draws the lake around them.
#pragma once

#include <cstdint>

// Number of site constants.
constexpr int32_t SITE_CONSTANT_COUNT = 19;

// The site constants by index (model units are metres; x east, z north, y down).
enum : int32_t {
  SITE_FAR_DISTANCE = 0,    // far distance of the projection
  SITE_START_RADIUS = 1,    // the boat is at the start within this (+0.1) in x and z
  SITE_START_MARKER_X = 2,  // start marker drawn on the map (x, y, z)
  SITE_START_MARKER_Y = 3,
  SITE_START_MARKER_Z = 4,
  SITE_START_X = 5,  // start position of the boat (x, y, z)
  SITE_START_Y = 6,
  SITE_START_Z = 7,
  SITE_START_HEADING = 8,       // start heading of boat and view, degrees
  SITE_REFERENCE_LATITUDE = 9,  // geographic reference point, seconds of arc
  SITE_REFERENCE_LONGITUDE = 10,
  SITE_REFERENCE_Z = 11,  // that point in model units
  SITE_REFERENCE_X = 12,
  SITE_UNITS_PER_LONGITUDE_SECOND = 13,
  SITE_UNITS_PER_LATITUDE_SECOND = 14,
  SITE_LEAST_X = 15,  // the lake bounds, the map's full window
  SITE_GREATEST_Z = 16,
  SITE_GREATEST_X = 17,
  SITE_LEAST_Z = 18,
};

// The site constants in index order. The reference point is the bounds' south-west corner
// at 46 deg 30' N, 91 deg W; a second of longitude there is 21.25 m, of latitude 30.87 m.
inline constexpr float SITE_CONSTANTS[SITE_CONSTANT_COUNT] = {
    30000.0f,  200.0f,   9370.0f, 0.0f,   10000.0f, 9420.0f, 0.0f,     9950.0f,  140.0f,  167400.0f,
    327600.0f, -1600.0f, 800.0f,  21.25f, 30.87f,   800.0f,  15400.0f, 26000.0f, -1600.0f};

// One hot-spot rectangle in lake units (x0 < x1, z0 < z1); row i is raster file i + 1.
struct HOT_SPOT_RECT {
  int32_t x0, z0, x1, z1;
};

// Number of hot-spot rectangles and raster files.
constexpr int32_t SITE_HOT_SPOT_COUNT = 20;
// The hot-spot rectangles, row i for "O-SPOT<i + 1>.TWH".
extern const HOT_SPOT_RECT g_hot_spot_rects[SITE_HOT_SPOT_COUNT];

// Bytes of a named area's name, its NUL included.
constexpr int32_t NAMED_AREA_NAME_SIZE = 40;

// One named area: a rectangle in lake units, far edges included, and its place name.
struct NAMED_AREA {
  int32_t x0, z0, x1, z1;
  char name[NAMED_AREA_NAME_SIZE];
};

// Number of named areas.
constexpr int32_t SITE_NAMED_AREA_COUNT = 35;
// The named areas, small ones first and the four large regions (rows 31 to 34) last, so
// the first row that holds a point names the most particular place.
extern const NAMED_AREA g_named_areas[SITE_NAMED_AREA_COUNT];
