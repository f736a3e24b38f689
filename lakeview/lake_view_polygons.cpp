// The lake view's polygons: steps 9 and 10 of a frame. Vertices through the camera once each,
// polygons tested against their planes and keyed, sorted far to near, cut at the near plane
// and filled; the flat feature areas likewise, with their standing strips.
#include "lakeview/lake_view_polygons.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "lakeview/scene.h"
#include "lakeview/span_rasteriser.h"

namespace {

// One vertex of a pass as the rasteriser takes it.
struct SCREEN_POINT {
  float x, y;
};

// The radix sort's digits: 11, 11 and 10 bits of the 32-bit key.
constexpr int32_t kDigitBits = 11;
constexpr int32_t kBuckets = 1 << kDigitBits;

// A float key as a whole number that orders the same way, larger keys first.
uint32_t DescendingKey(float key) {
  key += 0.0f;  // -0 and +0 are one key, as the tree's comparison has them
  uint32_t bits = 0;
  std::memcpy(&bits, &key, sizeof bits);
  const uint32_t ascending = (bits & 0x80000000u) != 0 ? ~bits : (bits | 0x80000000u);
  return ~ascending;
}

float* VertexBuffer(SCENE& scene) { return static_cast<float*>(scene.lake.buffers.vertices.Data()); }
int32_t* OutcodeBuffer(SCENE& scene) { return static_cast<int32_t*>(scene.lake.buffers.outcodes.Data()); }
SORT_NODE* SortNodes(SCENE& scene) { return static_cast<SORT_NODE*>(scene.lake.buffers.sort_nodes.Data()); }
int32_t* DrawList(SCENE& scene) { return static_cast<int32_t*>(scene.lake.buffers.draw_list.Data()); }

// Vertex `i` of the buffer through the world-to-clip matrix: its clip point, outcode and,
// in front of the eye, its screen point. Written out for the model's thousands of vertices,
// with VectorTimesMatrix's and MapToScreen's own order of operations.
inline void TransformPoint(SCENE& scene, int32_t i, float x, float y, float z, SCREEN_POINT* screen) {
  const CAMERA& camera = scene.lake.camera;
  const float* m = camera.world_to_clip.m;
  float* clip = VertexBuffer(scene) + 4 * i;
  float c[4];
  for (int32_t k = 0; k < 4; ++k) {
    float sum = x * m[k];
    sum += y * m[4 + k];
    sum += z * m[8 + k];
    sum += m[12 + k];
    c[k] = sum;
  }
  clip[0] = c[0];
  clip[1] = c[1];
  clip[2] = c[2];
  clip[3] = c[3];
  const float w = c[3];
  int32_t code = 0;
  if (w + c[0] < 0.0f) code |= OUTCODE_LEFT;
  if (w - c[0] < 0.0f) code |= OUTCODE_RIGHT;
  if (w - c[1] < 0.0f) code |= OUTCODE_TOP;
  if (w + c[1] < 0.0f) code |= OUTCODE_BOTTOM;
  if (w - camera.near_distance < 0.0f) code |= OUTCODE_NEAR;
  if (w - c[2] < 0.0f) code |= OUTCODE_FAR;
  OutcodeBuffer(scene)[i] = code;
  if (w > 0.0f) {
    const VIEW_SET& views = scene.lake.views;
    screen[i].x = views.sx * (c[0] / w) + views.ox;
    screen[i].y = views.sy * (c[1] / w) + views.oy;
  }
}

// The view's room for screen points, sized for the render buffers once.
SCREEN_POINT* ScreenPoints(SCENE& scene) {
  std::vector<float>& screen = scene.lake.view.screen;
  const auto needed = static_cast<size_t>(2 * std::max<int32_t>(scene.lake.buffers.vertex_count, 0));
  if (screen.size() < needed) screen.resize(needed);
  return reinterpret_cast<SCREEN_POINT*>(screen.data());
}

// A view-space point (x, y, depth) to the screen through the perspective.
SCREEN_POINT ProjectViewPoint(const SCENE& scene, const float p[3]) {
  const float v[4] = {p[0], p[1], p[2], 1.0f};
  float clip[4];
  VectorTimesMatrix(v, scene.lake.camera.perspective, clip);
  SCREEN_POINT s{0.0f, 0.0f};
  // Cut points lie on the near plane, at w 1; never at or behind the eye.
  if (clip[3] > 0.0f) MapToScreen(scene, clip[0] / clip[3], clip[1] / clip[3], &s.x, &s.y);
  return s;
}

// The triangle's standing strip along a->b when it runs the drawn way on the screen.
void StripIfFacing(SCENE& scene, SCREEN_POINT a, SCREEN_POINT b, bool reversed, int32_t s, int32_t t, int32_t state) {
  if (reversed ? b.x > a.x : b.x < a.x) DrawStandingStrip(scene, a.x, a.y, b.x, b.y, s, t, state);
}

void DrawNearTriangle(SCENE& scene, const LAKE_POLYGON& triangle, bool feature, int32_t s, int32_t t, int32_t state) {
  const float* vertices = VertexBuffer(scene);
  const int32_t* outcodes = OutcodeBuffer(scene);
  float clip[3][4];
  int32_t codes[3];
  for (int32_t k = 0; k < 3; ++k) {
    std::copy(vertices + 4 * triangle.index[k], vertices + 4 * triangle.index[k] + 4, clip[k]);
    codes[k] = outcodes[triangle.index[k]];
  }
  const uint8_t strips = feature ? triangle.flags : 0;
  const NEAR_CLIP_RESULT cut = ClipTriangleAtNear(clip, codes, strips, scene.lake.camera.focal);
  for (int32_t piece = 0; piece < cut.pieces; ++piece) {
    const SCREEN_POINT a = ProjectViewPoint(scene, cut.triangles[piece][0]);
    const SCREEN_POINT b = ProjectViewPoint(scene, cut.triangles[piece][1]);
    const SCREEN_POINT c = ProjectViewPoint(scene, cut.triangles[piece][2]);
    FillTriangle(scene, a.x, a.y, b.x, b.y, c.x, c.y, s, t, state);
  }
  for (int32_t k = 0; k < cut.strips; ++k) {
    StripIfFacing(scene, ProjectViewPoint(scene, cut.strip_ends[k][0]), ProjectViewPoint(scene, cut.strip_ends[k][1]),
                  cut.reversed != 0, s, t, state);
  }
}

}  // namespace

int32_t ClassifyTriangle(int32_t code0, int32_t code1, int32_t code2) {
  const int32_t all = code0 & code1 & code2, any = code0 | code1 | code2;
  if (all != 0) return POLYGON_HIDDEN;
  if ((any & OUTCODE_NEAR) != 0) return POLYGON_TOO_NEAR;
  return any != 0 ? POLYGON_PARTLY : POLYGON_INSIDE;
}

void SortFarToNear(const SORT_NODE* nodes, const int32_t* candidates, int32_t count, int32_t* order,
                   std::vector<uint64_t>& keyed, std::vector<uint64_t>& scratch) {
  if (count <= 0) return;
  const auto n = static_cast<size_t>(count);
  if (keyed.size() < n) keyed.resize(n);
  if (scratch.size() < n) scratch.resize(n);
  for (size_t k = 0; k < n; ++k)
    keyed[k] = (static_cast<uint64_t>(DescendingKey(nodes[candidates[k]].key)) << 32) | static_cast<uint32_t>(k);
  // Least significant digit first; each pass keeps the order of equal digits, so equal keys
  // stay in their listed order.
  uint64_t* from = keyed.data();
  uint64_t* to = scratch.data();
  for (int32_t shift = 32; shift < 64; shift += kDigitBits) {
    uint32_t counts[kBuckets] = {};
    for (size_t k = 0; k < n; ++k) ++counts[(from[k] >> shift) & (kBuckets - 1)];
    // A digit every key shares moves nothing.
    if (counts[(from[0] >> shift) & (kBuckets - 1)] == n) continue;
    uint32_t total = 0;
    for (uint32_t& c : counts) {
      const uint32_t here = c;
      c = total;
      total += here;
    }
    for (size_t k = 0; k < n; ++k) to[counts[(from[k] >> shift) & (kBuckets - 1)]++] = from[k];
    std::swap(from, to);
  }
  // The positions are read before any is written, so `order` may be `candidates`.
  for (size_t k = 0; k < n; ++k) to[k] = static_cast<uint64_t>(candidates[from[k] & 0xFFFFFFFFu]);
  for (size_t k = 0; k < n; ++k) order[k] = static_cast<int32_t>(to[k]);
}

NEAR_CLIP_RESULT ClipTriangleAtNear(const float clip[3][4], const int32_t outcodes[3], uint8_t strip_flags, float d) {
  bool near[3];
  for (int32_t k = 0; k < 3; ++k) near[k] = (outcodes[k] & OUTCODE_NEAR) != 0;
  // Reorder so that p0 is too near (and p1 with it when two are), keeping each edge's bit.
  int32_t at[3] = {0, 1, 2};
  bool reversed = true;
  if (near[0] && near[2] && !near[1]) {
    std::swap(at[1], at[2]);
  } else if (near[0]) {
    reversed = false;
  } else if (near[2] && !near[1]) {
    std::swap(at[0], at[2]);
  } else if (near[1] && !near[2]) {
    std::swap(at[0], at[1]);
  } else {
    std::swap(at[0], at[2]);
  }
  const bool two = near[at[0]] && near[at[1]];
  // The bit of the edge between original corners a and b.
  const auto edge_bit = [strip_flags](int32_t a, int32_t b) {
    const int32_t lo = std::min(a, b), hi = std::max(a, b);
    const int32_t edge = lo == 0 && hi == 1 ? 0 : lo == 1 && hi == 2 ? 1 : 2;
    return (strip_flags & POLYGON_STRIP_EDGES[edge]) != 0;
  };
  const bool e01 = edge_bit(at[0], at[1]), e12 = edge_bit(at[1], at[2]), e20 = edge_bit(at[2], at[0]);

  // View space: clip x and y, depth d w; a corner on the plane is moved off it.
  float p[3][3];
  for (int32_t k = 0; k < 3; ++k) {
    const float* c = clip[at[k]];
    p[k][0] = c[0];
    p[k][1] = c[1];
    p[k][2] = d * c[3];
  }
  const float off[3] = {d - 0.01f, two ? d - 0.01f : d + 0.01f, d + 0.01f};
  for (int32_t k = 0; k < 3; ++k) {
    if (std::fabs(p[k][2] - d) < 0.0001f) p[k][2] = off[k];
  }
  const auto toward = [d](const float* from, const float* to, float out[3]) {
    const float t = (d - from[2]) / (to[2] - from[2]);
    for (int32_t i = 0; i < 3; ++i) out[i] = from[i] + t * (to[i] - from[i]);
  };
  const auto copy = [](const float* from, float out[3]) { std::copy(from, from + 3, out); };

  NEAR_CLIP_RESULT r{};
  r.reversed = reversed ? 1 : 0;
  float a[3], b[3];
  if (two) {
    toward(p[0], p[2], a);
    toward(p[1], p[2], b);
    r.pieces = 1;
    copy(a, r.triangles[0][0]);
    copy(b, r.triangles[0][1]);
    copy(p[2], r.triangles[0][2]);
    if (e12) {
      copy(b, r.strip_ends[r.strips][0]);
      copy(p[2], r.strip_ends[r.strips++][1]);
    }
    if (e20) {
      copy(p[2], r.strip_ends[r.strips][0]);
      copy(a, r.strip_ends[r.strips++][1]);
    }
    return r;
  }
  toward(p[0], p[1], a);
  toward(p[0], p[2], b);
  r.pieces = 2;
  copy(a, r.triangles[0][0]);
  copy(b, r.triangles[0][1]);
  copy(p[2], r.triangles[0][2]);
  copy(a, r.triangles[1][0]);
  copy(p[1], r.triangles[1][1]);
  copy(p[2], r.triangles[1][2]);
  if (e01) {
    copy(a, r.strip_ends[r.strips][0]);
    copy(p[1], r.strip_ends[r.strips++][1]);
  }
  if (e12) {
    copy(p[1], r.strip_ends[r.strips][0]);
    copy(p[2], r.strip_ends[r.strips++][1]);
  }
  if (e20) {
    copy(p[2], r.strip_ends[r.strips][0]);
    copy(b, r.strip_ends[r.strips++][1]);
  }
  return r;
}

void DrawTrianglePass(SCENE& scene, const LAKE_POLYGON* triangles, const int32_t* draw_list, int32_t count,
                      const SORT_NODE* nodes, bool feature, int32_t s, int32_t t) {
  const SCREEN_POINT* screen = ScreenPoints(scene);
  for (int32_t k = 0; k < count; ++k) {
    const int32_t index = draw_list[k];
    const LAKE_POLYGON& triangle = triangles[index];
    const int32_t state = nodes[index].state;
    int32_t ps = s, pt = t;
    if (!feature) {
      ps = triangle.flags;
      pt = ps == 1 ? 1 : ps == 3 ? 2 : 0;
    }
    if (state < POLYGON_INSIDE) {
      DrawNearTriangle(scene, triangle, feature, ps, pt, state);
      continue;
    }
    const SCREEN_POINT p[3] = {screen[triangle.index[0]], screen[triangle.index[1]], screen[triangle.index[2]]};
    FillTriangle(scene, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, ps, pt, state);
    if (!feature) continue;
    for (int32_t e = 0; e < 3; ++e) {
      if ((triangle.flags & POLYGON_STRIP_EDGES[e]) != 0)
        StripIfFacing(scene, p[e], p[(e + 1) % 3], false, ps, pt, state);
    }
  }
}

void DrawFeatureAreas(SCENE& scene) {
  if (scene.database == nullptr) return;
  const LAKE_DATABASE& database = *scene.database;
  LAKE_VIEW& view = scene.lake.view;
  SCREEN_POINT* screen = ScreenPoints(scene);
  const int32_t* outcodes = OutcodeBuffer(scene);
  const float* vertices = VertexBuffer(scene);
  SORT_NODE* nodes = SortNodes(scene);
  int32_t* draw_list = DrawList(scene);
  for (int32_t f = 0; f < database.feature_count; ++f) {
    const MAP_FEATURE& feature = database.features[f];
    if (feature.type != FEATURE_FLAT_ROCK && feature.type != FEATURE_FLAT_WEED) continue;
    if (feature.triangles == nullptr || feature.point_count > scene.lake.buffers.vertex_count ||
        feature.triangle_count > scene.lake.buffers.polygon_count)
      continue;
    for (int32_t i = 0; i < feature.point_count; ++i)
      TransformPoint(scene, i, feature.points[i].x, 0.0f, feature.points[i].z, screen);
    int32_t count = 0;
    for (int32_t i = 0; i < feature.triangle_count; ++i) {
      const LAKE_POLYGON& tri = feature.triangles[i];
      nodes[i].state = ClassifyTriangle(outcodes[tri.index[0]], outcodes[tri.index[1]], outcodes[tri.index[2]]);
      nodes[i].key =
          std::min({vertices[4 * tri.index[0] + 3], vertices[4 * tri.index[1] + 3], vertices[4 * tri.index[2] + 3]});
      if (nodes[i].state != POLYGON_HIDDEN) draw_list[count++] = i;
    }
    SortFarToNear(nodes, draw_list, count, draw_list, view.sort_keys, view.sort_scratch);
    const bool weeds = feature.type == FEATURE_FLAT_WEED;
    DrawTrianglePass(scene, feature.triangles, draw_list, count, nodes, true, weeds ? 2 : 3, weeds ? 0 : 2);
  }
}

void TransformLakeModel(SCENE& scene) {
  if (scene.database == nullptr) return;
  const LAKE_DATABASE& database = *scene.database;
  const CAMERA& camera = scene.lake.camera;
  SCREEN_POINT* screen = ScreenPoints(scene);
  for (int32_t i = 0; i < database.vertex_count; ++i) {
    const LAKE_VERTEX& v = database.vertices[i];
    TransformPoint(scene, i, v.x, v.y, v.z, screen);
  }
  // The plane is read at the world point a focal distance ahead of the eye (the last row of
  // clip-to-world): negative there means the viewer sees its face.
  const float* eye_row = camera.clip_to_world.m + 12;
  const int32_t* outcodes = OutcodeBuffer(scene);
  const float* vertices = VertexBuffer(scene);
  SORT_NODE* nodes = SortNodes(scene);
  int32_t* draw_list = DrawList(scene);
  int32_t count = 0;
  for (int32_t i = 0; i < database.polygon_count; ++i) {
    const LAKE_PLANE& plane = database.planes[i];
    const LAKE_POLYGON& tri = database.polygons[i];
    float facing = eye_row[0] * plane.a;
    facing += eye_row[1] * plane.b;
    facing += eye_row[2] * plane.c;
    facing += eye_row[3] * plane.d;
    nodes[i].state = facing < 0.0f
                         ? ClassifyTriangle(outcodes[tri.index[0]], outcodes[tri.index[1]], outcodes[tri.index[2]])
                         : POLYGON_HIDDEN;
    nodes[i].key = vertices[4 * tri.index[0] + 3];
    if (nodes[i].state != POLYGON_HIDDEN) draw_list[count++] = i;
  }
  scene.lake.view.candidates = count;
}

void SortLakeModel(SCENE& scene) {
  LAKE_VIEW& view = scene.lake.view;
  SortFarToNear(SortNodes(scene), DrawList(scene), view.candidates, DrawList(scene), view.sort_keys, view.sort_scratch);
}

void FillLakeModel(SCENE& scene) {
  if (scene.database == nullptr) return;
  scene.lake.view.horizon_row = RoundToInt(scene.lake.views.viewports[VIEW_LAKE].y1);
  DrawTrianglePass(scene, scene.database->polygons, DrawList(scene), scene.lake.view.candidates, SortNodes(scene),
                   false, 0, 0);
}
