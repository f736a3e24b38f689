// One map feature drawn into the large panel or the bottom raster. Triangles wholly outside
// the view's drawing rectangle are passed over, and the rare triangle that reaches far past
// it (a close zoom) is cut to a band around it first, so no figure's coordinates leave the
// kit's 16-bit range and no edge is walked for thousands of pixels off the panel.
#include "lakeview/map_features.h"

#include <algorithm>
#include <array>
#include <vector>

#include "kits/gfx/gfx_port.h"
#include "lakeview/scene.h"
#include "platform/display_device.h"

namespace {

// How far past the drawing rectangle a triangle may reach before it is cut.
constexpr float kGuardBand = 1024.0f;

struct FEATURE_STYLE {
  int32_t fill;     // fill colour
  int32_t style;    // 1 filled, -1 not filled
  int32_t outline;  // 1: the closed outline in the fill colour
  int32_t edge;     // colour of the marked edges
};

// The colours of a feature (fill and outline share the colour); false when the target does
// not draw the type.
bool StyleOf(const MAP_FEATURE& feature, int32_t target, FEATURE_STYLE* out) {
  const bool raster = target == FEATURE_TARGET_RASTER;
  switch (feature.type) {
    case FEATURE_CHANNEL: *out = raster ? FEATURE_STYLE{0, 1, 1, 0} : FEATURE_STYLE{243, 1, 0, 0}; return true;
    case FEATURE_ZONE: {
      const int32_t colour = raster ? (feature.id == 1   ? 18
                                       : feature.id == 2 ? 31
                                                         : RASTER_BACKGROUND)
                                    : MAP_BACKGROUND_COLOUR - feature.id;
      *out = FEATURE_STYLE{colour, 1, 1, colour};
      return true;
    }
    case FEATURE_LAND:
      if (raster) return false;
      *out = FEATURE_STYLE{0, -1, 0, MAP_CLEAR_COLOUR};
      return true;
    case FEATURE_FLAT_ROCK: *out = raster ? FEATURE_STYLE{0, 1, 1, 0} : FEATURE_STYLE{247, 1, 1, 247}; return true;
    case FEATURE_FLAT_WEED: *out = raster ? FEATURE_STYLE{224, 1, 1, 224} : FEATURE_STYLE{2, 1, 1, 2}; return true;
    case FEATURE_STRUCTURE:
      if (raster) return false;
      *out = FEATURE_STYLE{243, 1, 0, 0};
      return true;
    default: return false;  // marks are strokes, drawn apart
  }
}

struct SCREEN_POINT {
  float x, y;
};

// RoundToInt for the screen's coordinates (halves toward zero), without its guards for
// values the kit cannot hold, which are clamped to the kit's range here instead.
int16_t ScreenRound(float v) {
  if (!(v > -32768.0f && v < 32767.0f)) return static_cast<int16_t>(v > 0.0f ? 32767 : -32768);
  const auto n = static_cast<int32_t>(v);  // toward zero
  const float rest = v - static_cast<float>(n);
  return static_cast<int16_t>(rest > 0.5f ? n + 1 : rest < -0.5f ? n - 1 : n);
}

// The drawing rectangle as floats (inclusive pixels).
struct LIMITS {
  float left, top, right, bottom;
};

// Sutherland-Hodgman against one side: keeps points with inside(p) true.
template <typename INSIDE, typename CROSS>
std::vector<SCREEN_POINT> ClipSide(const std::vector<SCREEN_POINT>& in, INSIDE inside, CROSS cross) {
  std::vector<SCREEN_POINT> out;
  for (size_t i = 0; i < in.size(); ++i) {
    const SCREEN_POINT& a = in[i];
    const SCREEN_POINT& b = in[(i + 1) % in.size()];
    const bool a_in = inside(a), b_in = inside(b);
    if (a_in) out.push_back(a);
    if (a_in != b_in) out.push_back(cross(a, b));
  }
  return out;
}

std::vector<SCREEN_POINT> ClipToBand(const std::vector<SCREEN_POINT>& polygon, const LIMITS& band) {
  const auto at_x = [](float x) {
    return [x](const SCREEN_POINT& a, const SCREEN_POINT& b) {
      return SCREEN_POINT{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
    };
  };
  const auto at_y = [](float y) {
    return [y](const SCREEN_POINT& a, const SCREEN_POINT& b) {
      return SCREEN_POINT{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
    };
  };
  std::vector<SCREEN_POINT> p = polygon;
  p = ClipSide(
      p, [&](const SCREEN_POINT& q) { return q.x >= band.left; }, at_x(band.left));
  if (!p.empty())
    p = ClipSide(
        p, [&](const SCREEN_POINT& q) { return q.x <= band.right; }, at_x(band.right));
  if (!p.empty())
    p = ClipSide(
        p, [&](const SCREEN_POINT& q) { return q.y >= band.top; }, at_y(band.top));
  if (!p.empty())
    p = ClipSide(
        p, [&](const SCREEN_POINT& q) { return q.y <= band.bottom; }, at_y(band.bottom));
  return p;
}

// Cuts a segment to the band (Liang-Barsky); false when nothing of it is left.
bool ClipSegment(SCREEN_POINT* a, SCREEN_POINT* b, const LIMITS& band) {
  float t0 = 0.0f, t1 = 1.0f;
  const float dx = b->x - a->x, dy = b->y - a->y;
  const float p[4] = {-dx, dx, -dy, dy};
  const float q[4] = {a->x - band.left, band.right - a->x, a->y - band.top, band.bottom - a->y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0f) {
      if (q[i] < 0.0f) return false;
      continue;
    }
    const float t = q[i] / p[i];
    if (p[i] < 0.0f) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const SCREEN_POINT start{a->x + t0 * dx, a->y + t0 * dy};
  *b = SCREEN_POINT{a->x + t1 * dx, a->y + t1 * dy};
  *a = start;
  return true;
}

void DrawEdge(SCENE& scene, SCREEN_POINT a, SCREEN_POINT b, bool cut, const LIMITS& band) {
  if (cut && !ClipSegment(&a, &b, band)) return;
  DrawLine2D(scene, a.x, a.y, b.x, b.y);
}

void DrawTriangle(SCENE& scene, int32_t list_mode, const FEATURE_STYLE& style, const LAKE_POLYGON& triangle,
                  const std::vector<SCREEN_POINT>& points, const std::vector<GFX_POINT>& rounded, const LIMITS& clip,
                  const LIMITS& band) {
  const SCREEN_POINT p[3] = {points[triangle.index[0]], points[triangle.index[1]], points[triangle.index[2]]};
  const float least_x = std::min({p[0].x, p[1].x, p[2].x}), greatest_x = std::max({p[0].x, p[1].x, p[2].x});
  const float least_y = std::min({p[0].y, p[1].y, p[2].y}), greatest_y = std::max({p[0].y, p[1].y, p[2].y});
  if (greatest_x < clip.left || least_x > clip.right || greatest_y < clip.top || least_y > clip.bottom) return;
  const bool cut = least_x < band.left || greatest_x > band.right || least_y < band.top || greatest_y > band.bottom;

  POINT_LIST& list = scene.lake.point_list;
  list.fill_colour = style.fill;
  list.outline_colour = style.fill;
  if (style.style >= 0) {
    BeginPointList(scene, list_mode);
    if (!cut) {
      // The three corners as DrawLine2D would collect them, rounded once for the feature.
      for (int k = 0; k < 3; ++k) list.points[k] = rounded[triangle.index[k]];
      list.count = 3;
    } else {
      const std::vector<SCREEN_POINT> shape = ClipToBand({p[0], p[1], p[2]}, band);
      for (size_t i = 0; i + 1 < shape.size(); ++i)
        DrawLine2D(scene, shape[i].x, shape[i].y, shape[i + 1].x, shape[i + 1].y);
    }
    EndPointList(scene, style.style, style.outline);
  }
  if ((triangle.flags & 7) == 0) return;
  DISPLAY_DEVICE& display = *g_program.display;
  display.SetColour(style.edge);
  for (int edge = 0; edge < 3; ++edge) {
    if ((triangle.flags & (1 << edge)) == 0) continue;
    if (cut) {
      DrawEdge(scene, p[edge], p[(edge + 1) % 3], cut, band);
    } else {
      const GFX_POINT& a = rounded[triangle.index[edge]];
      const GFX_POINT& b = rounded[triangle.index[(edge + 1) % 3]];
      display.DrawLineSegment(a.x, a.y, b.x, b.y);
    }
  }
}

// A mark's three strokes: a yellow top, a light stem and a dark foot to the right.
void DrawMarks(SCENE& scene, const std::vector<SCREEN_POINT>& points) {
  DISPLAY_DEVICE& display = *g_program.display;
  const int32_t* r = scene.lake.views.drawing;
  for (const SCREEN_POINT& point : points) {
    const int32_t x = RoundToInt(point.x), y = RoundToInt(point.y);
    if (x < r[0] - 3 || x > r[2] + 3 || y < r[1] - 3 || y > r[3] + 3) continue;
    display.SetColour(57);
    display.DrawLineSegment(x, y - 2, x, y - 2);
    display.SetColour(56);
    display.DrawLineSegment(x, y - 1, x, y);
    display.SetColour(55);
    display.DrawLineSegment(x + 1, y, x + 2, y - 1);
  }
}

}  // namespace

void DrawMapFeature(SCENE& scene, int32_t target, const MAP_FEATURE& feature) {
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr || feature.points == nullptr) return;
  const bool raster = target == FEATURE_TARGET_RASTER;
  SelectView(scene, raster ? VIEW_BOTTOM_RASTER : VIEW_LARGE_MAP);

  std::vector<SCREEN_POINT> points(static_cast<size_t>(feature.point_count));
  std::vector<GFX_POINT> rounded(points.size());
  for (int32_t i = 0; i < feature.point_count; ++i) {
    MapToScreen(scene, feature.points[i].x, feature.points[i].z, &points[i].x, &points[i].y);
    // Only triangles within the guard band use these, so they fit the kit's coordinates.
    rounded[i] = GFX_POINT{ScreenRound(points[i].x), ScreenRound(points[i].y)};
  }
  if (feature.type == FEATURE_MARKS) {
    if (!raster) DrawMarks(scene, points);
    return;
  }
  FEATURE_STYLE style;
  if (!StyleOf(feature, target, &style) || feature.triangles == nullptr) return;

  const int32_t* r = scene.lake.views.drawing;
  const LIMITS clip{static_cast<float>(r[0]) - 2.0f, static_cast<float>(r[1]) - 2.0f, static_cast<float>(r[2]) + 2.0f,
                    static_cast<float>(r[3]) + 2.0f};
  const LIMITS band{clip.left - kGuardBand, clip.top - kGuardBand, clip.right + kGuardBand, clip.bottom + kGuardBand};
  // In the raster, the weed beds' class bits are laid over the depth below them.
  const bool merge = raster && style.fill >= 32;
  if (merge) display->SetRasterMode(GFX_RASTER_OR);
  for (int32_t i = 0; i < feature.triangle_count; ++i) {
    DrawTriangle(scene, raster ? 2 : 1, style, feature.triangles[i], points, rounded, clip, band);
  }
  if (merge) display->SetRasterMode(GFX_RASTER_REPLACE);
}
