// Regions of the coarse grid traced at a level of one of its fields (marching squares): the
// convex pieces of the cells the contour crosses, the whole cells merged into rectangles,
// and their triangles. The land, the water, the zones and the model's shore all come from
// here, so the same cell edge always gives the same crossing point.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "datagen/site/lake_files.h"

// A region: node values and the side of the level that is inside.
struct CONTOUR_FIELD {
  std::function<double(int32_t i, int32_t j)> value;
  double level;
  bool inside_below;  // inside where value < level; else where value >= level
};

// A vertex of a region: a grid node or a crossing of a cell edge, with a key that is the
// same from both cells of the edge.
struct CONTOUR_VERTEX {
  int64_t key;
  double x, z;
  bool crossing;  // on the contour
};

// One convex piece of a cell's region, counter-clockwise (x east, z north).
struct CONTOUR_PIECE {
  std::vector<CONTOUR_VERTEX> vertices;
  std::vector<bool> contour_edge;  // edge k (vertex k to k + 1) lies on the contour
};

// How much of a cell a region holds.
enum class CELL_STATE { OUTSIDE, INSIDE, MIXED };

// The key of node (i, j).
int64_t NodeKey(int32_t i, int32_t j);
// The node's vertex.
CONTOUR_VERTEX NodeVertex(int32_t i, int32_t j);
// The state of cell (i, j) (corners (i, j) to (i + 1, j + 1)).
CELL_STATE CellState(const CONTOUR_FIELD& field, int32_t i, int32_t j);
// The pieces of a mixed cell's region (a saddle gives one or two by its centre).
std::vector<CONTOUR_PIECE> CellPieces(const CONTOUR_FIELD& field, int32_t i, int32_t j);

// Builds a feature's points and triangles, one point for each vertex key.
class FEATURE_BUILDER {
 public:
  explicit FEATURE_BUILDER(SITE_FEATURE* feature) : feature_(feature) {}
  // The point of a vertex (added on first use).
  int32_t Point(const CONTOUR_VERTEX& vertex);
  // A triangle of three points with its flags.
  void Triangle(int32_t a, int32_t b, int32_t c, uint8_t flags);
  // A convex piece as a fan from its first vertex; its contour edges are marked for the map
  // and for standing strips as asked.
  void Piece(const CONTOUR_PIECE& piece, bool map_edges, bool strip_edges);

 private:
  SITE_FEATURE* feature_;
  std::map<int64_t, int32_t> keys_;
};

// Traces a region over the cells i0 <= i < i1, j0 <= j < j1 into a feature: the crossed
// cells' pieces (their contour edges marked for the map with `mark_shore`) and the whole
// cells merged into rectangles: whole runs of a row (a filled figure costs its height in
// rows, not its width), grown upward to at most `largest` rows.
void TraceRegion(const CONTOUR_FIELD& field, int32_t i0, int32_t j0, int32_t i1, int32_t j1, bool mark_shore,
                 int32_t largest, SITE_FEATURE* feature);
