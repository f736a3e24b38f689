// The site's fields sampled once on two grids: the coarse grid of the map's and the model's
// finest cells over the whole ground of the model (the shore distance, land heights and
// islands), and a fine grid of depths over the lake bounds for the rasters and the overview.
// Every part of the site is built from these samples, so the mesh, the land, the zones, the
// rasters and the overview agree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The coarse grid: node (i, j) at x = 800 + 150 i, z = -1600 + 150 j.
constexpr double SITE_CELL = 150.0;
constexpr double SITE_ORIGIN_X = 800.0, SITE_ORIGIN_Z = -1600.0;
constexpr int32_t SITE_NODE_I0 = -48, SITE_NODE_I1 = 208;
constexpr int32_t SITE_NODE_J0 = -48, SITE_NODE_J1 = 160;
// The map's cells: those of the lake bounds (i 0..167, j 0..113).
constexpr int32_t SITE_MAP_CELLS_I = 168, SITE_MAP_CELLS_J = 114;
// The fine grid over the bounds: 25 m.
constexpr double SITE_FINE_CELL = 25.0;
constexpr int32_t SITE_FINE_NI = 1009, SITE_FINE_NJ = 681;

// The depth given to land nodes when the zones are traced, so a zone's edge keeps to its
// water nodes and never reaches over the shore.
constexpr double SITE_LAND_DEPTH = -1000.0;
// The depth levels of the zones' edges: the weed line and the basin.
constexpr double SITE_ZONE1_LEVEL = 6.0, SITE_ZONE2_LEVEL = 12.0;

class SITE_FIELDS {
 public:
  SITE_FIELDS();

  static double NodeX(int32_t i) { return SITE_ORIGIN_X + SITE_CELL * i; }
  static double NodeZ(int32_t j) { return SITE_ORIGIN_Z + SITE_CELL * j; }
  // Shore distance at a node (positive: water).
  double Shape(int32_t i, int32_t j) const { return shape_[Index(i, j)]; }
  // Height of a land node above the water, metres.
  double Height(int32_t i, int32_t j) const { return height_[Index(i, j)]; }
  // 0 mainland, 1.. an island, -1 water.
  int32_t Island(int32_t i, int32_t j) const { return island_[Index(i, j)]; }
  // Depth in feet at a node for tracing the zones (SITE_LAND_DEPTH on land).
  double ZoneDepth(int32_t i, int32_t j) const;
  // The shore distance between nodes, bilinear (what the shoreline is traced from).
  double ShapeAt(double x, double z) const;
  // Depth in feet at a point of the bounds, bilinear over the fine grid (0 on land).
  double DepthAt(double x, double z) const;
  // Height of the land at a point, bilinear over the coarse grid.
  double HeightAt(double x, double z) const;

 private:
  static size_t Index(int32_t i, int32_t j) {
    return static_cast<size_t>(j - SITE_NODE_J0) * (SITE_NODE_I1 - SITE_NODE_I0 + 1) +
           static_cast<size_t>(i - SITE_NODE_I0);
  }
  double Bilinear(const std::vector<double>& field, double x, double z) const;

  std::vector<double> shape_, height_;
  std::vector<int32_t> island_;
  std::vector<float> fine_depth_;
};

// The site's fields, made on first use.
const SITE_FIELDS& SiteFields();
