// Polygons and ellipses by pixel-centre sampling, so a fill, its point test and a kit
// rectangle given as a polygon all agree on which pixels belong to the figure.
#include "kits/gfx/gfx_shape.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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
  // Most rows of most figures cross two or four edges: a short insertion sort orders them
  // as the general sort would.
  if (crossings->size() <= 8) {
    for (size_t i = 1; i < crossings->size(); ++i) {
      const double v = (*crossings)[i];
      size_t j = i;
      for (; j > 0 && (*crossings)[j - 1] > v; --j) (*crossings)[j] = (*crossings)[j - 1];
      (*crossings)[j] = v;
    }
  } else {
    std::sort(crossings->begin(), crossings->end());
  }
  for (size_t i = 0; i + 1 < crossings->size(); i += 2) {
    const auto x0 = static_cast<int32_t>(std::ceil((*crossings)[i] - 0.5));
    const auto x1 = static_cast<int32_t>(std::ceil((*crossings)[i + 1] - 0.5));
    if (x1 > x0) {
      spans->push_back(x0);
      spans->push_back(x1);
    }
  }
}

// One edge of a figure being filled, taken once for all its rows; the crossing of a row is
// worked out exactly as RowSpans does, so both give the same pixels.
struct FILL_EDGE {
  double ya, yb, ax, dx, dy;
};

// The spans of row y from the figure's edges.
void EdgeSpans(const std::vector<FILL_EDGE>& edges, int32_t y, std::vector<double>* crossings,
               std::vector<int32_t>* spans) {
  crossings->clear();
  spans->clear();
  const double yc = y + 0.5;
  for (const FILL_EDGE& e : edges) {
    if ((yc >= e.ya && yc < e.yb) || (yc >= e.yb && yc < e.ya)) crossings->push_back(e.ax + (yc - e.ya) * e.dx / e.dy);
  }
  for (size_t i = 1; i < crossings->size(); ++i) {
    const double v = (*crossings)[i];
    size_t j = i;
    for (; j > 0 && (*crossings)[j - 1] > v; --j) (*crossings)[j] = (*crossings)[j - 1];
    (*crossings)[j] = v;
  }
  for (size_t i = 0; i + 1 < crossings->size(); i += 2) {
    const auto x0 = static_cast<int32_t>(std::ceil((*crossings)[i] - 0.5));
    const auto x1 = static_cast<int32_t>(std::ceil((*crossings)[i + 1] - 0.5));
    if (x1 > x0) {
      spans->push_back(x0);
      spans->push_back(x1);
    }
  }
}

// Figures of at most this many edges are filled by walking their edges.
constexpr int32_t kSmallFigure = 8;

// Floor division for a positive divisor.
int64_t FloorDiv(int64_t n, int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
int32_t FloorDiv32(int32_t n, int32_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
// Below this size the walk's divisions fit 32 bits (with room for FloorDiv's n + d - 1).
constexpr int64_t kNarrow = int64_t{1} << 30;

// One edge walked row by row in whole numbers. Its pixel boundary on row y is
// ceil(x - 0.5) with x = ax + (y + 0.5 - ya) dx / dy, the value the row-by-row crossing
// gives: that value is never within a rounding of a half, so the double arithmetic finds the
// exact ceiling, and this walk finds the same one without a division a row.
struct EDGE_WALK {
  int32_t first, last;     // its rows, both included
  int64_t q;               // the boundary on the current row, less ax
  int64_t rem;             // q * b - n, 0 <= rem < b
  int64_t b;               // the divisor 2 |dy|
  int64_t step_q, step_r;  // n grows by step_q * b + step_r a row (0 <= step_r < b)
  int32_t ax;

  // The walk of edge a-b from row `from` on (false: a horizontal edge, no rows).
  bool Start(const GFX_POINT& a, const GFX_POINT& p, int32_t from) {
    if (a.y == p.y) return false;
    first = std::min<int32_t>(a.y, p.y);
    last = std::max<int32_t>(a.y, p.y) - 1;
    const int64_t dx = p.x - a.x, dy = p.y - a.y;
    // x - 0.5 - ax = n / b with n = (2 (y - ya) + 1) dx - dy and b = 2 dy, made positive.
    const int64_t sign = dy > 0 ? 1 : -1;
    b = 2 * dy * sign;
    const int32_t y = std::max(first, from);
    const int64_t n = ((2 * (static_cast<int64_t>(y) - a.y) + 1) * dx - dy) * sign;
    const int64_t step = 2 * dx * sign;
    if (n > -kNarrow && n < kNarrow && b < kNarrow && step > -kNarrow && step < kNarrow) {
      // The usual figure is small: the same divisions in 32 bits, which are quicker.
      const auto n32 = static_cast<int32_t>(n), b32 = static_cast<int32_t>(b), step32 = static_cast<int32_t>(step);
      q = -FloorDiv32(-n32, b32);
      step_q = FloorDiv32(step32, b32);
    } else {
      q = -FloorDiv(-n, b);  // ceil(n / b)
      step_q = FloorDiv(step, b);
    }
    rem = q * b - n;
    step_r = step - step_q * b;
    ax = a.x;
    return true;
  }
  int32_t Boundary() const { return static_cast<int32_t>(ax + q); }
  void Next() {
    q += step_q;
    if (step_r - rem > 0) {
      ++q;
      rem = rem - step_r + b;
    } else {
      rem -= step_r;
    }
  }
};

// Fills a figure of at most kSmallFigure edges between rows top and bottom (exclusive).
void FillSmallFigure(GFX_PORT& port, const GFX_RECT& limit, int32_t count, const GFX_POINT* points, int32_t top,
                     int32_t bottom) {
  EDGE_WALK walks[kSmallFigure];
  int32_t n = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (walks[n].Start(points[i], points[(i + 1) % count], top)) ++n;
  }
  // A solid fill replacing what lies below is a run of one byte, as GfxPaintSpan writes it.
  const bool solid = port.fill_pattern == GFX_PATTERN_SOLID && port.raster == GFX_RASTER_REPLACE;
  const auto colour = static_cast<uint8_t>(port.pen_colour);
  for (int32_t y = top; y < bottom; ++y) {
    int32_t row[kSmallFigure];
    int32_t crossings = 0;
    for (int32_t e = 0; e < n; ++e) {
      EDGE_WALK& walk = walks[e];
      if (y < walk.first || y > walk.last) continue;
      const int32_t v = walk.Boundary();
      int32_t k = crossings++;
      for (; k > 0 && row[k - 1] > v; --k) row[k] = row[k - 1];
      row[k] = v;
      walk.Next();
    }
    for (int32_t i = 0; i + 1 < crossings; i += 2) {
      if (row[i + 1] <= row[i]) continue;
      const int32_t x0 = std::max(row[i], limit.left), x1 = std::min(row[i + 1], limit.right);
      if (solid && x1 > x0) {
        uint8_t* out = port.bitmap->rows[y];
        if (x1 - x0 <= 16) {
          for (int32_t x = x0; x < x1; ++x) out[x] = colour;  // most map spans are a few pixels
        } else {
          std::memset(out + x0, colour, static_cast<size_t>(x1 - x0));
        }
      } else {
        GfxPaintSpan(port, port.fill_pattern, y, x0, x1);
      }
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
  GfxLineRun(count, points);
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
  // The edges and row buffers are kept from figure to figure: a map draws thousands of small
  // ones.
  thread_local std::vector<FILL_EDGE> edges;
  thread_local std::vector<double> crossings;
  thread_local std::vector<int32_t> spans;
  if (count <= kSmallFigure) {
    FillSmallFigure(port, limit, count, points, top, bottom);
    GfxTouchBitmap(port.bitmap);
    return;
  }
  edges.clear();
  for (int32_t i = 0; i < count; ++i) {
    const GFX_POINT& a = points[i];
    const GFX_POINT& b = points[(i + 1) % count];
    if (a.y == b.y) continue;
    edges.push_back(FILL_EDGE{double(a.y), double(b.y), double(a.x), double(b.x - a.x), double(b.y - a.y)});
  }
  for (int32_t y = top; y < bottom; ++y) {
    EdgeSpans(edges, y, &crossings, &spans);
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
