// The lake view's polygons: the depth order (far to near, ties in record order), the cut of
// a triangle at the near plane into one or two pieces with its strip edges, and the drawing
// of a keyed and classified triangle list through the span rasteriser.
#pragma once

#include <cstdint>
#include <vector>

class SCENE;
struct LAKE_POLYGON;

// Triangle states: not drawn, wholly in view, partly beside or beyond it, a vertex too near.
enum : int32_t { POLYGON_HIDDEN = 0, POLYGON_INSIDE = 1, POLYGON_PARTLY = 2, POLYGON_TOO_NEAR = -1 };
// The feature edge bits of the standing strips: edge p0-p1, p1-p2, p2-p0.
constexpr uint8_t POLYGON_STRIP_EDGES[3] = {8, 16, 32};

// The state of a triangle from its three outcodes.
int32_t ClassifyTriangle(int32_t code0, int32_t code1, int32_t code2);

// A polygon's sort node as the render buffers hold it: its key (the clip w of its depth),
// the two subtrees of the plain insertion tree (unused here) and its state.
struct SORT_NODE {
  float key;
  int32_t nearer, farther;
  int32_t state;
};
static_assert(sizeof(SORT_NODE) == 16, "a sort node is 16 bytes");

// Sorts the `count` polygons listed in `candidates` far to near (larger key first), ties in
// their listed order, into `order` (which may be `candidates`): the order a plain insertion
// into an unbalanced tree gives, in a few linear passes. The vectors keep their room between frames.
void SortFarToNear(const SORT_NODE* nodes, const int32_t* candidates, int32_t count, int32_t* order,
                   std::vector<uint64_t>& keyed, std::vector<uint64_t>& scratch);

// A triangle cut at the near plane, in view space (x, y, depth).
struct NEAR_CLIP_RESULT {
  int32_t pieces;             // triangles to fill: 1 or 2
  float triangles[2][3][3];   // their corners
  int32_t strips;             // strip edges along the visible part of flagged edges
  float strip_ends[3][2][3];  // their ends, in the winding of the reordered triangle
  int32_t reversed;           // the reordering reversed the winding
};

// Cuts a triangle (clip points with their outcodes; `strip_flags` its edge bits) at depth d:
// reordered so that p0 is too near, vertices within 0.0001 of d moved off by 0.01, and the
// pieces and strip ends taken where its edges meet the plane.
NEAR_CLIP_RESULT ClipTriangleAtNear(const float clip[3][4], const int32_t outcodes[3], uint8_t strip_flags, float d);

// Draws the triangles of one pass far to near: the model's (`feature` false: each with its
// surface byte as its surface) or one feature's (with the surface arguments (s, t) and its
// standing strips). The sort nodes hold each triangle's state, the vertex buffer its corners.
void DrawTrianglePass(SCENE& scene, const LAKE_POLYGON* triangles, const int32_t* draw_list, int32_t count,
                      const SORT_NODE* nodes, bool feature, int32_t s, int32_t t);
