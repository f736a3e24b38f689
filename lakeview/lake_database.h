// The site's lake database: the 3D lake model (vertices, triangles with a surface, one plane
// a triangle) from "O-TDDB01.TWL", the map features (areas, zones, marks) from "TDMAP01.TWM",
// and the site constants built into the program.
#pragma once

#include <cstdint>
#include <vector>

#include "lakeview/lake_memory.h"
#include "lakeview/site_anchors.h"

class DATA_CONTAINER;

// One triangle, as in the files: vertex count (3), three vertex indices (into the model's
// vertices, or a feature's points), an unused byte and the flags byte: for the model the
// surface 0..3, for a feature bits 0..2 the edges outlined on the map (p0p1, p1p2, p2p0) and
// bits 3..5 the edges with a standing strip in the 3D view.
struct LAKE_POLYGON {
  int16_t count;
  int16_t index[3];
  uint8_t unused;
  uint8_t flags;
};
static_assert(sizeof(LAKE_POLYGON) == 10, "a triangle is 10 bytes in the files and in memory");

// A model vertex in metres (x east, y down, z north).
struct LAKE_VERTEX {
  float x, y, z;
};

// A triangle's plane a x + b y + c z + d, negative on the side it is seen from.
struct LAKE_PLANE {
  float a, b, c, d;
};

// A point of a map feature, on the water plane.
struct MAP_POINT {
  float x, z;
};

// Map-feature types.
enum : int16_t {
  FEATURE_CHANNEL = 0,    // areas inside land the boat may still enter
  FEATURE_ZONE = 1,       // depth zones (id 1 9 ft, id 2 15.5 ft, other ids 4 ft)
  FEATURE_LAND = 2,       // land: not open water
  FEATURE_FLAT_ROCK = 3,  // flat areas on the water: islets, rocks, shoals
  FEATURE_FLAT_WEED = 4,  // flat areas on the water: weed and reed beds
  FEATURE_MARKS = 5,      // point marks
  FEATURE_STRUCTURE = 6,  // structure areas: hot spot id - 1
};
// Number of feature types (and of display toggles).
constexpr int32_t FEATURE_TYPE_COUNT = 7;

// One map feature: its type, id, points and triangles (null when it has none).
struct MAP_FEATURE {
  int16_t type;
  int16_t id;
  int16_t point_count;
  MAP_POINT* points;
  int16_t triangle_count;
  LAKE_POLYGON* triangles;
};

// Codes of the readers (the map file uses the same numbers for its own steps).
enum : int32_t {
  LAKE_ERR_OPEN = -1,              // the entry cannot be opened
  LAKE_ERR_SIGNATURE = -2,         // signature wrong or short
  LAKE_ERR_VERSION = -3,           // version short or wrong; a feature's type or id short or bad
  LAKE_ERR_COUNT = -4,             // vertex or feature count, or a point count, short or negative
  LAKE_ERR_MEMORY = -5,            // no memory for the vertices, features or points
  LAKE_ERR_POINTS = -6,            // vertices or points short
  LAKE_ERR_POLYGON_COUNT = -104,   // polygon or triangle count short or negative
  LAKE_ERR_POLYGON_MEMORY = -106,  // no memory for the polygons, planes or triangles
  LAKE_ERR_POLYGONS = -108,        // triangles short, not of 3 points, or an index outside
  LAKE_ERR_PLANES = -109,          // planes short
};

// The entry names and the versions the readers accept.
inline constexpr const char* LAKE_MODEL_ENTRY = "O-TDDB01.TWL";
inline constexpr const char* LAKE_MAP_ENTRY = "TDMAP01.TWM";
constexpr int16_t LAKE_MODEL_VERSION = 5;
constexpr int16_t LAKE_MAP_VERSION = 2;

// Where the readers find their entries: the site container, or bytes held in memory.
class LAKE_ENTRY_SOURCE {
 public:
  virtual ~LAKE_ENTRY_SOURCE() = default;
  // Opens the entry `name`; false when it cannot be opened.
  virtual bool Open(const char* name) = 0;
  // Reads up to `size` bytes of the open entry; the number read.
  virtual int32_t Read(void* buffer, int32_t size) = 0;
  // Moves `count` bytes on (or back); false when that leaves the entry.
  virtual bool Skip(int32_t count) = 0;
  // Closes the open entry.
  virtual void Close() = 0;
};

// Closes a source's open entry on every way out of a reader.
class ENTRY_CLOSER {
 public:
  explicit ENTRY_CLOSER(LAKE_ENTRY_SOURCE& source) : source_(source) {}
  ~ENTRY_CLOSER() { source_.Close(); }
  ENTRY_CLOSER(const ENTRY_CLOSER&) = delete;
  ENTRY_CLOSER& operator=(const ENTRY_CLOSER&) = delete;

 private:
  LAKE_ENTRY_SOURCE& source_;
};

// A little-endian 32-bit field of a lake entry, as its bits.
inline uint32_t DecodeLakeU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// The entries of a data container (the site container at start-up).
class CONTAINER_ENTRY_SOURCE : public LAKE_ENTRY_SOURCE {
 public:
  // Over `container` (null: every open fails).
  explicit CONTAINER_ENTRY_SOURCE(DATA_CONTAINER* container) : container_(container) {}
  bool Open(const char* name) override;
  int32_t Read(void* buffer, int32_t size) override;
  bool Skip(int32_t count) override;
  void Close() override;

 private:
  DATA_CONTAINER* container_;
};

// Entries held in memory by name (tests and the fuzz targets); not owned.
class MEMORY_ENTRY_SOURCE : public LAKE_ENTRY_SOURCE {
 public:
  // Adds (or replaces) an entry; the bytes must outlive the source.
  void Set(const char* name, const uint8_t* data, int32_t size);
  bool Open(const char* name) override;
  int32_t Read(void* buffer, int32_t size) override;
  bool Skip(int32_t count) override;
  void Close() override;

 private:
  struct ENTRY {
    const char* name;
    const uint8_t* data;
    int32_t size;
  };
  std::vector<ENTRY> entries_;
  const ENTRY* open_ = nullptr;
  int32_t position_ = 0;
};

class LAKE_DATABASE {
 public:
  // Sets the site constants and reads the model and, only when that succeeded, the map
  // features; `code` gets 0 or the first failure's code. What was read stays.
  LAKE_DATABASE(LAKE_ENTRY_SOURCE& source, LAKE_MEMORY& memory, int32_t* code);
  LAKE_DATABASE(const LAKE_DATABASE&) = delete;
  LAKE_DATABASE& operator=(const LAKE_DATABASE&) = delete;

  int16_t vertex_count = 0;
  LAKE_VERTEX* vertices = nullptr;
  int16_t polygon_count = 0;
  LAKE_POLYGON* polygons = nullptr;
  LAKE_PLANE* planes = nullptr;
  float site_constants[SITE_CONSTANT_COUNT] = {};
  // The features read whole; a feature whose reading failed is not counted.
  int16_t feature_count = 0;
  MAP_FEATURE* features = nullptr;

 private:
  int32_t ReadModel(LAKE_ENTRY_SOURCE& source, LAKE_MEMORY& memory);
  int32_t ReadMap(LAKE_ENTRY_SOURCE& source, LAKE_MEMORY& memory);
  int32_t ReadFeature(LAKE_ENTRY_SOURCE& source, LAKE_MEMORY& memory, MAP_FEATURE* feature, LAKE_BLOCK* points,
                      LAKE_BLOCK* triangles);

  LAKE_BLOCK vertex_block_, polygon_block_, plane_block_, feature_block_;
  std::vector<LAKE_BLOCK> point_blocks_, triangle_blocks_;
};
