// The rasteriser's edge walks: a screen edge stepped a row at a time into the edge buffer (a
// triangle's left and right sides) or into standing-strip rows, without a division, sort or
// allocation per row: the midpoint line in whole numbers, the straight walk for edges wholly
// beside the clip, and the cut of edges over 1000 pixels long.
#pragma once

#include <cstdint>

#include "platform/vector_math.h"

class SCENE;
struct SPAN_RASTERISER;

// A rounded screen point.
struct EDGE_POINT {
  int32_t x, y;
};

// RoundToInt (halves toward zero) inline, for the rasteriser's corners and rows: the same
// result for every value, RoundToInt itself doing the rare ones outside the pixel range.
inline int32_t RoundPixel(float x) {
  if (!(x > -4194304.0f && x < 4194304.0f)) return RoundToInt(x);
  const auto n = static_cast<int32_t>(x);
  const float rest = x - static_cast<float>(n);  // exact: x and n lie within 2^22
  return rest > 0.5f ? n + 1 : rest < -0.5f ? n - 1 : n;
}

// The side of the edge buffer an edge fills.
enum : int32_t { EDGE_LEFT = 0, EDGE_RIGHT = 1 };
// The mark of a row side that no edge has reached.
constexpr int32_t EDGE_EMPTY = INT32_MIN;
// Edges longer than this in x or y are cut before they are walked.
constexpr int32_t EDGE_LONG = 1000;

// The scene's edge buffer: one left and one right x per screen row.
class EDGE_TABLE {
 public:
  explicit EDGE_TABLE(SCENE& scene);
  // Marks rows first..last empty on both sides.
  void Clear(int32_t first, int32_t last);
  int32_t Left(int32_t row) const { return rows_[row][EDGE_LEFT]; }
  int32_t Right(int32_t row) const { return rows_[row][EDGE_RIGHT]; }
  void Store(int32_t side, int32_t row, int32_t x) { rows_[row][side] = x; }

 private:
  int32_t (*rows_)[2];
};

// Sorts three points by row, points on one row by x.
void SortEdgePoints(EDGE_POINT p[3]);
// Walks the three edges of a sorted triangle into the edge buffer, each side from top to
// bottom.
void WalkTriangleEdges(SCENE& scene, const EDGE_POINT p[3], EDGE_TABLE& edges);
// Walks one edge (a above b) into the edge buffer's `side`.
void WalkEdge(SCENE& scene, int32_t side, EDGE_POINT a, EDGE_POINT b, EDGE_TABLE& edges);
// Walks a strip's edge (a above b) and draws the strip's row on every clip row it crosses,
// from the least to the greatest x of the edge's pixels on that row.
void WalkStripEdge(SCENE& scene, EDGE_POINT a, EDGE_POINT b);
// The straight walk of an edge wholly beside the clip: x kept as a float along the edge and
// rounded only where a row is stored.
void StraightWalk(const SPAN_RASTERISER& r, int32_t side, EDGE_POINT a, EDGE_POINT b, EDGE_TABLE& edges);
