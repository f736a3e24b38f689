// The point list, the view's line drawing and the 2D tests.
#include "lakeview/point_list.h"

#include <algorithm>

#include "lakeview/scene.h"
#include "platform/display_device.h"
#include "platform/vector_math.h"

namespace {

// Points are stored in 16 bits, so far-off coordinates are held at the limit; a plain cast would
// turn 40000 into -25536 and throw the line across the screen.
int16_t ScreenCoordinate(float value) { return static_cast<int16_t>(std::clamp(RoundToInt(value), -32768, 32767)); }

void Append(POINT_LIST& list, float x, float y) {
  if (list.count >= POINT_LIST_CAPACITY) return;  // the figure keeps its first 128 points
  list.points[list.count++] = GFX_POINT{ScreenCoordinate(x), ScreenCoordinate(y)};
}

void DrawPoints(const POINT_LIST& list, const GFX_POINT* points, int32_t count, int32_t style) {
  DISPLAY_DEVICE* display = g_program.display;
  if (list.mode == 1) {
    display->DrawFigure(count, points, style);
  } else {
    display->DrawFigureShaped(count, points, style);
  }
}

// The value of the line through a and b at p: 0 on it, its sign telling the side.
float LineValue(PLANE_POINT p, PLANE_POINT a, PLANE_POINT b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  // Near-vertical lines are taken first because the slope would divide by a dx of almost 0. The
  // result is an offset in x here and in y below, so only signs for the same line can be compared.
  if (IsNearZero(dx)) return p.x - a.x;
  if (IsNearZero(dy)) return p.y - a.y;
  const float s = dy / dx;
  return p.y - (a.y + s * (p.x - a.x));
}

}  // namespace

void BeginPointList(SCENE& scene, int32_t mode) {
  POINT_LIST& list = scene.lake.point_list;
  list.collecting = 1;
  list.count = 0;
  list.mode = mode;
}

void DrawLine2D(SCENE& scene, float x1, float y1, float x2, float y2) {
  POINT_LIST& list = scene.lake.point_list;
  if (list.collecting == 0) {
    if (g_program.display != nullptr)
      g_program.display->DrawLineSegment(ScreenCoordinate(x1), ScreenCoordinate(y1), ScreenCoordinate(x2),
                                         ScreenCoordinate(y2));
    return;
  }
  // Later lines are taken to start where the last one ended, so their first end is ignored: the
  // lines a-b and b-c store a, b, c.
  if (list.count == 0) Append(list, x1, y1);
  Append(list, x2, y2);
}

void EndPointList(SCENE& scene, int32_t style, int32_t outline) {
  POINT_LIST& list = scene.lake.point_list;
  // Collecting stops before any early return, so even style -1 makes DrawLine2D draw directly
  // again. The points remain, and another EndPointList can draw them after OffsetPointList has
  // moved them.
  list.collecting = 0;
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr || style < 0 || list.count == 0) return;
  if (style >= 1) {
    if (list.count < 3) return;
    display->SetColour(list.fill_colour);
  }
  DrawPoints(list, list.points, list.count, style);
  if (outline == 0 || style == 0) return;
  // The outline is closed, so a filled figure and its edges share every pixel of the rim
  // and neighbouring figures of one colour show no seam.
  GFX_POINT closed[POINT_LIST_CAPACITY + 1];
  // A full list of 128 points needs 129 with the first one repeated, hence the extra slot.
  std::copy(list.points, list.points + list.count, closed);
  closed[list.count] = list.points[0];
  display->SetColour(list.outline_colour);
  DrawPoints(list, closed, list.count + 1, 0);
}

void GetPointListBounds(SCENE& scene) {
  POINT_LIST& list = scene.lake.point_list;
  int32_t* b = list.bounds;
  if (list.count == 0) {
    std::fill(b, b + 6, 0);
    return;
  }
  b[0] = b[2] = list.points[0].x;
  b[1] = b[3] = list.points[0].y;
  for (int32_t i = 1; i < list.count; ++i) {
    b[0] = std::min<int32_t>(b[0], list.points[i].x);
    b[1] = std::min<int32_t>(b[1], list.points[i].y);
    b[2] = std::max<int32_t>(b[2], list.points[i].x);
    b[3] = std::max<int32_t>(b[3], list.points[i].y);
  }
  b[4] = b[2] - b[0];
  b[5] = b[3] - b[1];
}

void OffsetPointList(SCENE& scene, int32_t dx, int32_t dy) {
  POINT_LIST& list = scene.lake.point_list;
  for (int32_t i = 0; i < list.count; ++i) {
    list.points[i].x = static_cast<int16_t>(list.points[i].x + dx);
    list.points[i].y = static_cast<int16_t>(list.points[i].y + dy);
  }
}

void OffsetPointListY(SCENE& scene, int32_t dy) { OffsetPointList(scene, 0, dy); }

void DrawViewLine(SCENE& scene, float x1, float y1, float x2, float y2) {
  float sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
  MapToScreen(scene, x1, y1, &sx1, &sy1);
  MapToScreen(scene, x2, y2, &sx2, &sy2);
  DrawLine2D(scene, sx1, sy1, sx2, sy2);
}

void DrawLine3D(SCENE& scene, const float a[4], const float b[4]) {
  DrawViewLine(scene, a[0] / a[3], a[1] / a[3], b[0] / b[3], b[1] / b[3]);
}

int32_t SameSideOfLine(PLANE_POINT p, PLANE_POINT q, PLANE_POINT a, PLANE_POINT b) {
  if (IsNearZero(b.x - a.x) && IsNearZero(b.y - a.y)) return 0;
  const float at_p = LineValue(p, a, b);
  // p is tested first and counts as on the same side when it lies on the line, while q on the line
  // does not. Swapping p and q can therefore change the answer.
  if (IsNearZero(at_p)) return 1;
  const float at_q = LineValue(q, a, b);
  if (IsNearZero(at_q)) return 0;
  return (at_p > 0.0f) == (at_q > 0.0f) ? 1 : 0;
}

int32_t PointInTriangle(PLANE_POINT p, PLANE_POINT t0, PLANE_POINT t1, PLANE_POINT t2) {
  // p must be on the same side of each edge as the opposite corner. For corners (0,0), (4,0),
  // (0,4) the sloping edge gives -4 at the first corner and -2 at (1,1), which is inside; (3,3)
  // gives 2 and is outside.
  return SameSideOfLine(p, t0, t1, t2) && SameSideOfLine(p, t1, t0, t2) && SameSideOfLine(p, t2, t0, t1) ? 1 : 0;
}

int32_t SegmentCrossesTriangle(PLANE_POINT s0, PLANE_POINT s1, PLANE_POINT t0, PLANE_POINT t1, PLANE_POINT t2) {
  const PLANE_POINT edges[3][2] = {{t0, t1}, {t0, t2}, {t2, t1}};
  for (const auto& edge : edges) {
    // The segment's ends must lie on different sides of the edge, and the edge's ends on different
    // sides of the segment. A segment starting on an edge does not cross it, one ending there can;
    // one wholly inside the triangle gives 0.
    if (!SameSideOfLine(s0, s1, edge[0], edge[1]) && !SameSideOfLine(edge[0], edge[1], s0, s1)) return 1;
  }
  return 0;
}
