// Polygons and ellipses by pixel-centre sampling, so a fill, its point test and a kit
// rectangle given as a polygon all agree on which pixels belong to the figure.
#include "kits/gfx/gfx_shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kits/gfx/gfx_draw.h"
#include "kits/gfx/gfx_port.h"

namespace {

// The painted spans [x0, x1) of row y, sorted, as pairs of pixel columns.
void RowSpans(int32_t count, const GFX_POINT* points, int32_t y, std::vector<double>* crossings,
              std::vector<int32_t>* spans) {
  crossings->clear();
  spans->clear();
  const double yc = y + 0.5;
  for (int32_t i = 0; i < count; ++i) {
    const GFX_POINT& a = points[i];
    const GFX_POINT& b = points[(i + 1) % count];
    if (a.y == b.y) continue;
    const double ya = a.y, yb = b.y;
    if ((yc >= ya && yc < yb) || (yc >= yb && yc < ya)) {
      crossings->push_back(a.x + (yc - ya) * (b.x - a.x) / (yb - ya));
    }
  }
  std::sort(crossings->begin(), crossings->end());
  for (size_t i = 0; i + 1 < crossings->size(); i += 2) {
    const auto x0 = static_cast<int32_t>(std::ceil((*crossings)[i] - 0.5));
    const auto x1 = static_cast<int32_t>(std::ceil((*crossings)[i + 1] - 0.5));
    if (x1 > x0) {
      spans->push_back(x0);
      spans->push_back(x1);
    }
  }
}

bool ValidPolygon(int32_t count, const GFX_POINT* points) {
  return points != nullptr && count >= 3 && count <= GFX_MAX_POLYGON_POINTS;
}

struct ELLIPSE {
  double cx, cy, rx, ry;
};

ELLIPSE EllipseOf(const GFX_RECT& r) {
  return ELLIPSE{(r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0, (r.right - r.left) / 2.0,
                 (r.bottom - r.top) / 2.0};
}

bool InsideEllipse(const ELLIPSE& e, int32_t x, int32_t y) {
  if (e.rx <= 0 || e.ry <= 0) return false;
  const double u = (x + 0.5 - e.cx) / e.rx;
  const double v = (y + 0.5 - e.cy) / e.ry;
  return u * u + v * v <= 1.0;
}

bool OnOutline(const ELLIPSE& e, int32_t x, int32_t y) {
  return InsideEllipse(e, x, y) && (!InsideEllipse(e, x - 1, y) || !InsideEllipse(e, x + 1, y) ||
                                    !InsideEllipse(e, x, y - 1) || !InsideEllipse(e, x, y + 1));
}

// True when the pixel centre's direction lies on the arc from start to end degrees.
bool WithinAngles(const ELLIPSE& e, int32_t x, int32_t y, int32_t start, int32_t end) {
  const double dx = x + 0.5 - e.cx;
  const double dy = e.cy - (y + 0.5);
  double angle = std::atan2(dy * e.rx, dx * e.ry) * 180.0 / 3.14159265358979323846;
  if (angle < 0) angle += 360.0;
  start = ((start % 360) + 360) % 360;
  end = ((end % 360) + 360) % 360;
  if (start == end) return true;
  if (start < end) return angle >= start && angle <= end;
  return angle >= start || angle <= end;
}

// Paints the pixels of the rectangle that the test accepts, in the given pattern or pen.
template <typename TEST>
void PaintWhere(const GFX_RECT& rect, bool fill, TEST test) {
  GFX_PORT& port = *GfxGetPort();
  const GFX_RECT r = GfxIntersect(rect, GfxDrawableRect(port));
  if (GfxRectEmpty(r)) return;
  const int32_t slot = fill ? port.fill_pattern : port.pen_pattern;
  for (int32_t y = r.top; y < r.bottom; ++y) {
    int32_t x = r.left;
    while (x < r.right) {
      if (!test(x, y)) {
        ++x;
        continue;
      }
      int32_t end = x + 1;
      while (end < r.right && test(end, y)) ++end;
      GfxPaintSpan(port, slot, y, x, end);
      x = end;
    }
  }
  GfxTouchBitmap(port.bitmap);
}

}  // namespace

void GfxPolyLine(int32_t count, const GFX_POINT* points) {
  if (points == nullptr || count < 1) return;
  if (count == 1) {
    GfxLine(points[0].x, points[0].y, points[0].x, points[0].y);
    return;
  }
  for (int32_t i = 0; i + 1 < count; ++i) GfxLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
}

void GfxFillPolygon(int32_t count, const GFX_POINT* points, int32_t shape) {
  (void)shape;  // one rule serves every shape; convex input gives the same pixels
  if (!ValidPolygon(count, points)) return;
  GFX_PORT& port = *GfxGetPort();
  const GFX_RECT limit = GfxDrawableRect(port);
  int32_t top = points[0].y, bottom = points[0].y;
  for (int32_t i = 1; i < count; ++i) {
    top = std::min<int32_t>(top, points[i].y);
    bottom = std::max<int32_t>(bottom, points[i].y);
  }
  top = std::max(top, limit.top);
  bottom = std::min(bottom, limit.bottom);
  std::vector<double> crossings;
  std::vector<int32_t> spans;
  for (int32_t y = top; y < bottom; ++y) {
    RowSpans(count, points, y, &crossings, &spans);
    for (size_t i = 0; i < spans.size(); i += 2) {
      const int32_t x0 = std::max(spans[i], limit.left);
      const int32_t x1 = std::min(spans[i + 1], limit.right);
      GfxPaintSpan(port, port.fill_pattern, y, x0, x1);
    }
  }
  GfxTouchBitmap(port.bitmap);
}

int GfxPointInPolygon(int32_t x, int32_t y, int32_t count, const GFX_POINT* points, const GFX_RECT& limit) {
  if (!ValidPolygon(count, points)) return 0;
  if (x < limit.left || x >= limit.right || y < limit.top || y >= limit.bottom) return 0;
  std::vector<double> crossings;
  std::vector<int32_t> spans;
  RowSpans(count, points, y, &crossings, &spans);
  for (size_t i = 0; i < spans.size(); i += 2)
    if (x >= spans[i] && x < spans[i + 1]) return 1;
  return 0;
}

void GfxFillEllipse(const GFX_RECT& rect) {
  const ELLIPSE e = EllipseOf(rect);
  PaintWhere(rect, true, [&](int32_t x, int32_t y) { return InsideEllipse(e, x, y); });
}

void GfxFrameEllipse(const GFX_RECT& rect) {
  const ELLIPSE e = EllipseOf(rect);
  PaintWhere(rect, false, [&](int32_t x, int32_t y) { return OnOutline(e, x, y); });
}

void GfxFillPie(const GFX_RECT& rect, int32_t start_degrees, int32_t end_degrees) {
  const ELLIPSE e = EllipseOf(rect);
  PaintWhere(rect, true, [&](int32_t x, int32_t y) {
    return InsideEllipse(e, x, y) && WithinAngles(e, x, y, start_degrees, end_degrees);
  });
}

void GfxFrameArc(const GFX_RECT& rect, int32_t start_degrees, int32_t end_degrees) {
  const ELLIPSE e = EllipseOf(rect);
  PaintWhere(rect, false, [&](int32_t x, int32_t y) {
    return OnOutline(e, x, y) && WithinAngles(e, x, y, start_degrees, end_degrees);
  });
}
