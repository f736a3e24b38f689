// The edge walks. An edge's pixels are those of the midpoint line (each column, or for steep
// edges each row, takes the nearest pixel, halves rounded up); its run on a row is found by
// stepping a remainder, so a row costs a few additions whatever the edge's slope.
#include "lakeview/edge_walk.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "lakeview/scene.h"
#include "lakeview/span_rasteriser.h"
#include "platform/vector_math.h"

namespace {

// n / d rounded down, for a positive d.
int64_t FloorDivide(int64_t n, int64_t d) { return n / d - ((n % d != 0 && n < 0) ? 1 : 0); }

// A quotient kept as whole part and remainder while its numerator grows by a fixed step.
struct STEPPED_QUOTIENT {
  int64_t whole, remainder, denominator, step_whole, step_remainder;
  // floor(n / d), to be stepped by `step`.
  STEPPED_QUOTIENT(int64_t n, int64_t d, int64_t step)
      : whole(FloorDivide(n, d)),
        remainder(n - FloorDivide(n, d) * d),
        denominator(d),
        step_whole(step / d),
        step_remainder(step % d) {}
  void Step() {
    whole += step_whole;
    remainder += step_remainder;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++whole;
    }
  }
};

// Calls rows.Run (row, least x, greatest x) for each row from `first` to `last` (absolute)
// of the midpoint line from a to b (a.y <= b.y).
template <typename ROWS>
void WalkLine(EDGE_POINT a, EDGE_POINT b, int32_t first, int32_t last, ROWS& rows) {
  const int64_t dy = b.y - a.y;
  const int64_t dx = std::llabs(static_cast<int64_t>(b.x) - a.x);
  const int32_t sx = b.x < a.x ? -1 : 1;
  first = std::max(first, a.y);
  last = std::min(last, b.y);
  if (first > last) return;
  if (dy == 0) {
    rows.Run(a.y, std::min(a.x, b.x), std::max(a.x, b.x));
    return;
  }
  const int64_t start = first - a.y;
  if (dx <= dy) {
    // One pixel a row: x = floor((2 y dx + dy) / 2 dy).
    STEPPED_QUOTIENT x(2 * start * dx + dy, 2 * dy, 2 * dx);
    for (int32_t row = first; row <= last; ++row) {
      const auto px = static_cast<int32_t>(a.x + sx * x.whole);
      rows.Run(row, px, px);
      x.Step();
    }
    return;
  }
  // A run a row: the columns whose nearest row is this one, from ceil((2y - 1) dx / 2 dy) to
  // the next row's first less one, kept within the edge (ceil(m / d) = floor((m - 1) / d) + 1).
  int64_t column = -FloorDivide(-(2 * start - 1) * dx, 2 * dy);
  STEPPED_QUOTIENT next((2 * start + 1) * dx - 1, 2 * dy, 2 * dx);
  for (int32_t row = first; row <= last; ++row) {
    const int64_t next_column = next.whole + 1;
    const int64_t lo = std::max<int64_t>(column, 0), hi = std::min<int64_t>(next_column - 1, dx);
    const auto x0 = static_cast<int32_t>(a.x + sx * lo), x1 = static_cast<int32_t>(a.x + sx * hi);
    rows.Run(row, std::min(x0, x1), std::max(x0, x1));
    column = next_column;
    next.Step();
  }
}

// The edge-buffer side an edge fills.
struct SIDE_ROWS {
  EDGE_TABLE& edges;
  int32_t side;
  void Run(int32_t row, int32_t least, int32_t greatest) {
    edges.Store(side, row, side == EDGE_LEFT ? least : greatest);
  }
};

// The strip rows an edge draws.
struct STRIP_ROWS {
  SCENE& scene;
  void Run(int32_t row, int32_t least, int32_t greatest) { DrawStripRow(scene, row, least, greatest); }
};

// The pieces of an edge with the clipping flag: the rows it crosses, cut when long; parts
// wholly beside the clip go to `beside` (a, b), the rest is walked into `rows`.
template <typename ROWS, typename BESIDE>
void WalkClippedEdge(const SPAN_RASTERISER& r, EDGE_POINT a, EDGE_POINT b, ROWS& rows, BESIDE beside) {
  const int32_t top = r.clip_top, bottom = r.clip_bottom, left = r.clip_left, right = r.clip_right;
  const auto outside = [&](EDGE_POINT p, EDGE_POINT q) {
    return (p.x <= left && q.x <= left) || (p.x >= right && q.x >= right);
  };
  if (top >= b.y || a.y >= bottom) return;
  if (outside(a, b)) {
    beside(a, b);
    return;
  }
  if (a.y == b.y) {
    if (a.y > top && a.y < bottom) rows.Run(a.y, a.x, a.x);
    return;
  }
  if (std::abs(b.x - a.x) <= EDGE_LONG && b.y - a.y <= EDGE_LONG) {
    WalkLine(a, b, top, bottom, rows);
    return;
  }
  // Cut to the clip's rows, x from the edge's slope.
  const float slope = static_cast<float>(b.x - a.x) / static_cast<float>(b.y - a.y);
  EDGE_POINT s = a, e = b;
  if (a.y < top) s = EDGE_POINT{a.x + RoundPixel(static_cast<float>(top - a.y) * slope), top};
  if (b.y > bottom) e = EDGE_POINT{a.x + RoundPixel(static_cast<float>(bottom - a.y) * slope), bottom};
  if (std::abs(e.x - s.x) <= EDGE_LONG) {
    WalkLine(s, e, top, bottom, rows);
    return;
  }
  // Still long across: the parts beside the clip's columns take the straight walk.
  const float inverse = static_cast<float>(e.y - s.y) / static_cast<float>(e.x - s.x);
  const auto crossing = [&](int32_t x) {
    return EDGE_POINT{x, s.y + RoundPixel(static_cast<float>(x - s.x) * inverse)};
  };
  EDGE_POINT points[4] = {s};
  int32_t count = 1;
  const int32_t columns[2] = {s.x < e.x ? left : right, s.x < e.x ? right : left};
  for (int32_t column : columns) {
    if ((s.x < column && column < e.x) || (e.x < column && column < s.x)) points[count++] = crossing(column);
  }
  points[count++] = e;
  for (int32_t i = 0; i + 1 < count; ++i) {
    if (outside(points[i], points[i + 1])) {
      beside(points[i], points[i + 1]);
    } else {
      WalkLine(points[i], points[i + 1], top, bottom, rows);
    }
  }
}

}  // namespace

EDGE_TABLE::EDGE_TABLE(SCENE& scene) : rows_(static_cast<int32_t (*)[2]>(scene.lake.buffers.edges.Data())) {}

void EDGE_TABLE::Clear(int32_t first, int32_t last) {
  for (int32_t row = first; row <= last; ++row) rows_[row][EDGE_LEFT] = rows_[row][EDGE_RIGHT] = EDGE_EMPTY;
}

void SortEdgePoints(EDGE_POINT p[3]) {
  const auto before = [](const EDGE_POINT& a, const EDGE_POINT& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); };
  if (before(p[1], p[0])) std::swap(p[0], p[1]);
  if (before(p[2], p[1])) std::swap(p[1], p[2]);
  if (before(p[1], p[0])) std::swap(p[0], p[1]);
}

void StraightWalk(const SPAN_RASTERISER& r, int32_t side, EDGE_POINT a, EDGE_POINT b, EDGE_TABLE& edges) {
  const float slope = a.y == b.y ? 0.0f : static_cast<float>(b.x - a.x) / static_cast<float>(b.y - a.y);
  float x = static_cast<float>(a.x);
  int32_t first = a.y;
  if (first < r.clip_top) {
    x += static_cast<float>(r.clip_top - first) * slope;
    first = r.clip_top;
  }
  const int32_t last = std::min(b.y, r.clip_bottom);
  for (int32_t row = first; row < last; ++row) {
    edges.Store(side, row, RoundPixel(x));
    x += slope;
  }
  if (last >= first) edges.Store(side, last, b.x);
}

void WalkEdge(SCENE& scene, int32_t side, EDGE_POINT a, EDGE_POINT b, EDGE_TABLE& edges) {
  const SPAN_RASTERISER& r = scene.lake.spans;
  SIDE_ROWS rows{edges, side};
  if (r.clipping == 0) {
    WalkLine(a, b, r.clip_top, r.clip_bottom, rows);
    return;
  }
  WalkClippedEdge(r, a, b, rows, [&](EDGE_POINT p, EDGE_POINT q) { StraightWalk(r, side, p, q, edges); });
}

void WalkTriangleEdges(SCENE& scene, const EDGE_POINT p[3], EDGE_TABLE& edges) {
  if (p[0].y == p[1].y) {
    WalkEdge(scene, EDGE_LEFT, p[0], p[2], edges);
    WalkEdge(scene, EDGE_RIGHT, p[1], p[2], edges);
    return;
  }
  if (p[1].y == p[2].y) {
    WalkEdge(scene, EDGE_LEFT, p[0], p[1], edges);
    WalkEdge(scene, EDGE_RIGHT, p[0], p[2], edges);
    return;
  }
  // Is p1 right of the long edge p0-p2? (x1 - x0) / (y1 - y0) >= (x2 - x0) / (y2 - y0),
  // compared without dividing.
  const int64_t lhs = static_cast<int64_t>(p[1].x - p[0].x) * (p[2].y - p[0].y);
  const int64_t rhs = static_cast<int64_t>(p[2].x - p[0].x) * (p[1].y - p[0].y);
  const int32_t long_side = lhs >= rhs ? EDGE_LEFT : EDGE_RIGHT;
  WalkEdge(scene, long_side, p[0], p[2], edges);
  WalkEdge(scene, 1 - long_side, p[0], p[1], edges);
  WalkEdge(scene, 1 - long_side, p[1], p[2], edges);
}

void WalkStripEdge(SCENE& scene, EDGE_POINT a, EDGE_POINT b) {
  const SPAN_RASTERISER& r = scene.lake.spans;
  STRIP_ROWS rows{scene};
  if (r.clipping == 0) {
    WalkLine(a, b, r.clip_top, r.clip_bottom, rows);
    return;
  }
  // A strip's edge beside the clip draws nothing.
  WalkClippedEdge(r, a, b, rows, [](EDGE_POINT, EDGE_POINT) {});
}
