// The point list that collects lines into polylines and polygons for the map, the raster and
// the rod, the line drawing of the current view, and the 2D tests of points, segments and
// triangles that the map and boat travel share.
#pragma once

#include <cstdint>

#include "kits/gfx/gfx_port.h"

class SCENE;

// Points the list holds; later points are dropped.
constexpr int32_t POINT_LIST_CAPACITY = 128;

// Points collected for one figure, in rounded screen coordinates.
struct POINT_LIST {
  int32_t collecting;
  int32_t count;
  int32_t mode;  // 1: DrawFigure, other: DrawFigureShaped
  GFX_POINT points[POINT_LIST_CAPACITY];
  int32_t bounds[6];       // least x, least y, greatest x, greatest y, width, height
  int32_t fill_colour;     // the colour of a filled figure
  int32_t outline_colour;  // the colour of its outline
};

// Starts collecting in `mode`.
void BeginPointList(SCENE& scene, int32_t mode);
// A line in screen coordinates: drawn at once, or collected (an empty list takes both ends,
// then each line adds its second end).
void DrawLine2D(SCENE& scene, float x1, float y1, float x2, float y2);
// Ends collecting: style -1 draws nothing, 0 an open polyline, 1 or more a filled polygon
// (at least 3 points) in the fill colour, with `outline` also its outline, closed, in the
// outline colour.
void EndPointList(SCENE& scene, int32_t style, int32_t outline);
// Computes the collected points' bounds into the list.
void GetPointListBounds(SCENE& scene);
// Moves every collected point.
void OffsetPointList(SCENE& scene, int32_t dx, int32_t dy);
void OffsetPointListY(SCENE& scene, int32_t dy);
// A line in view-window coordinates.
void DrawViewLine(SCENE& scene, float x1, float y1, float x2, float y2);
// A line between two clip points, each divided by its w; no clipping.
void DrawLine3D(SCENE& scene, const float a[4], const float b[4]);

// A point on the water plane for the 2D tests.
struct PLANE_POINT {
  float x, y;
};

// 1 when p lies on the line through a and b, or q lies on the same side as p; 0 otherwise,
// and 0 when a and b are the same point.
int32_t SameSideOfLine(PLANE_POINT p, PLANE_POINT q, PLANE_POINT a, PLANE_POINT b);
// 1 when p lies inside the triangle or on its edges.
int32_t PointInTriangle(PLANE_POINT p, PLANE_POINT t0, PLANE_POINT t1, PLANE_POINT t2);
// 1 when the segment s0-s1 properly crosses one of the triangle's edges.
int32_t SegmentCrossesTriangle(PLANE_POINT s0, PLANE_POINT s1, PLANE_POINT t0, PLANE_POINT t1, PLANE_POINT t2);
