// The graphics kit's figures: polylines, polygon fills with their point test, and ellipses,
// arcs and pie slices.
//
// Coverage rule of every fill: a pixel is painted when its centre (x + 0.5, y + 0.5) lies
// inside the figure, by the even-odd rule for polygons; a centre exactly on a left edge is
// inside, on a right edge outside. GfxPointInPolygon answers with the same rule.
#pragma once

#include <cstdint>

#include "kits/gfx/gfx_bitmap.h"

// Polygon shapes: 0 convex, 1 and 2 general (both by the even-odd rule).
constexpr int32_t GFX_SHAPE_CONVEX = 0;
constexpr int32_t GFX_SHAPE_COMPLEX = 1;    // may cross itself
constexpr int32_t GFX_SHAPE_NONCONVEX = 2;  // does not cross itself
// Most points a polygon may have.
constexpr int32_t GFX_MAX_POLYGON_POINTS = 4096;

// Lines through the points in order, not closed.
void GfxPolyLine(int32_t count, const GFX_POINT* points);
// The polygon through the points filled in the fill pattern.
void GfxFillPolygon(int32_t count, const GFX_POINT* points, int32_t shape);
// 1 when the fill of that polygon would paint pixel (x, y) and the pixel lies within the
// limit rectangle, else 0.
int GfxPointInPolygon(int32_t x, int32_t y, int32_t count, const GFX_POINT* points, const GFX_RECT& limit);

// The ellipse inscribed in the rectangle, filled in the fill pattern.
void GfxFillEllipse(const GFX_RECT& rect);
// The outline (one pixel) of the ellipse inscribed in the rectangle, with the pen colour.
void GfxFrameEllipse(const GFX_RECT& rect);
// Pie slice of that ellipse from start to end degrees (counter-clockwise from 3 o'clock).
void GfxFillPie(const GFX_RECT& rect, int32_t start_degrees, int32_t end_degrees);
// Arc of that ellipse's outline from start to end degrees.
void GfxFrameArc(const GFX_RECT& rect, int32_t start_degrees, int32_t end_degrees);
