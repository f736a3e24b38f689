// The site's sampled fields: shore distance, islands, land heights and depths.
#include "datagen/site/site_fields.h"

#include <algorithm>
#include <cmath>

#include "datagen/site/site_design.h"

namespace {

// 257 by 209 nodes: both end nodes count, hence the + 1.
constexpr int32_t kNodesI = SITE_NODE_I1 - SITE_NODE_I0 + 1;
constexpr int32_t kNodesJ = SITE_NODE_J1 - SITE_NODE_J0 + 1;
// The waterline band: the first 250 m of land stay below 2.5 m, under the viewer's eye.
constexpr double kBandWidth = 250.0;

// An S-curve from 0 to 1 that is level at both ends, so slopes built on it start and stop without
// a crease. Inputs outside 0..1 are held to the ends; 0.25 gives 0.156 and 0.5 gives 0.5.
double Smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// Numbers the land nodes' connected pieces: 0 for the one at the edge of the ground, 1.. for
// islands, -1 for water.
std::vector<int32_t> NumberIslands(const std::vector<double>& shape) {
  // -2 marks land not yet numbered. None is left at the end, because the last scan fills whatever
  // the edge passes did not reach.
  std::vector<int32_t> island(shape.size(), -2);
  // Here a and b count from 0, unlike the node numbers i and j, but the row-by-row layout is the
  // same as that of SITE_FIELDS::Index, so the result can be read with it.
  const auto index = [](int32_t a, int32_t b) { return static_cast<size_t>(b) * kNodesI + static_cast<size_t>(a); };
  for (size_t k = 0; k < shape.size(); ++k) {
    // A distance of exactly 0 counts as water, matching the constructor, which gives heights only
    // to nodes below 0.
    if (shape[k] >= 0.0) island[k] = -1;
  }
  int32_t next = 1;
  std::vector<std::pair<int32_t, int32_t>> stack;
  // Flood fill with its own stack instead of recursion, since one piece of land may hold tens of
  // thousands of nodes. A node is labelled when pushed, not when popped, so none is pushed twice.
  const auto fill = [&](int32_t a0, int32_t b0, int32_t label) {
    stack.assign(1, {a0, b0});
    island[index(a0, b0)] = label;
    while (!stack.empty()) {
      const auto [a, b] = stack.back();
      stack.pop_back();
      // Only side neighbours connect: two pieces of land that touch at a corner get different
      // numbers.
      const int32_t steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& step : steps) {
        const int32_t na = a + step[0], nb = b + step[1];
        if (na < 0 || nb < 0 || na >= kNodesI || nb >= kNodesJ || island[index(na, nb)] != -2) continue;
        island[index(na, nb)] = label;
        stack.push_back({na, nb});
      }
    }
  };
  // The ground's edge is the mainland; every other piece of land is an island.
  for (int32_t a = 0; a < kNodesI; ++a) {
    // The edge passes must come before the full scan, or mainland would be numbered as an island.
    // Separate pieces that each reach the edge all get 0.
    for (int32_t b : {0, kNodesJ - 1}) {
      if (island[index(a, b)] == -2) fill(a, b, 0);
    }
  }
  for (int32_t b = 0; b < kNodesJ; ++b) {
    for (int32_t a : {0, kNodesI - 1}) {
      if (island[index(a, b)] == -2) fill(a, b, 0);
    }
  }
  for (int32_t b = 0; b < kNodesJ; ++b) {
    for (int32_t a = 0; a < kNodesI; ++a) {
      if (island[index(a, b)] == -2) fill(a, b, next++);
    }
  }
  return island;
}

// The height of a land node: a low band along the water, then wooded hills, lower on the
// islands, flat in the marsh and along the river.
double LandHeight(double x, double z, double inland, bool island) {
  // The band climbs from 0.6 m at the shore to 2.4 m at 250 m inland and stays there; 125 m inland
  // gives 1.5 m.
  const double band = 0.6 + 1.8 * std::min(inland, kBandWidth) / kBandWidth;
  double rise = 0.0, amplitude = 0.0;
  if (island) {
    amplitude = 9.0 + 16.0 * SiteNoise(x, z, 800.0, 31);
    // Hills begin only behind the band. An island reaches its full 9 to 25 m of rise 510 m inland,
    // the mainland its 45 to 300 m only at 3650 m.
    rise = Smooth((inland - kBandWidth) / 260.0);
  } else {
    amplitude = 45.0 + 255.0 * (0.65 * SiteNoise(x, z, 6000.0, 32) + 0.35 * SiteNoise(x, z, 2200.0, 33));
    rise = Smooth((inland - kBandWidth) / 3400.0);
  }
  double height = band + amplitude * rise;
  for (const SITE_DISC& tip : SitePointTips()) {
    // A rocky knoll on each point.
    const double d = std::sqrt((x - tip.centre.x) * (x - tip.centre.x) + (z - tip.centre.z) * (z - tip.centre.z));
    // The knoll adds 11 m at the tip's centre and 5.5 m halfway out. Taking the maximum means it
    // never lowers a hill that is already higher.
    if (d < tip.radius && inland > 120.0) height = std::max(height, band + 11.0 * (1.0 - d / tip.radius));
  }
  // The marsh and river limits come last, so they also cut down hills and knolls; the river's 0.2
  // m wins over the marsh's 0.5 to 1.1 m.
  if (InSiteMarsh(x, z)) height = std::min(height, 0.5 + 0.6 * SiteNoise(x, z, 500.0, 34));
  if (DistanceToPolyline(SiteRiver(), x, z) < 110.0) height = std::min(height, 0.2);
  return height;
}

}  // namespace

// The order matters: the island numbers need all shore distances, the heights need both, and the
// fine depths read the finished shore distances through ShapeAt.
SITE_FIELDS::SITE_FIELDS() {
  shape_.resize(static_cast<size_t>(kNodesI) * kNodesJ);
  for (int32_t j = SITE_NODE_J0; j <= SITE_NODE_J1; ++j) {
    for (int32_t i = SITE_NODE_I0; i <= SITE_NODE_I1; ++i) shape_[Index(i, j)] = SiteShape(NodeX(i), NodeZ(j));
  }
  island_ = NumberIslands(shape_);
  height_.assign(shape_.size(), 0.0);
  for (int32_t j = SITE_NODE_J0; j <= SITE_NODE_J1; ++j) {
    for (int32_t i = SITE_NODE_I0; i <= SITE_NODE_I1; ++i) {
      const size_t k = Index(i, j);
      // Land distances are negative, so the sign is turned to give metres inland. Water nodes keep
      // height 0.
      if (shape_[k] < 0.0) height_[k] = LandHeight(NodeX(i), NodeZ(j), -shape_[k], island_[k] > 0);
    }
  }
  fine_depth_.resize(static_cast<size_t>(SITE_FINE_NI) * SITE_FINE_NJ);
  for (int32_t j = 0; j < SITE_FINE_NJ; ++j) {
    for (int32_t i = 0; i < SITE_FINE_NI; ++i) {
      const double x = SITE_ORIGIN_X + SITE_FINE_CELL * i, z = SITE_ORIGIN_Z + SITE_FINE_CELL * j;
      // The shore distance is blended from the coarse nodes, not asked of SiteShape again, so the
      // fine grid's land and water divide along the same line as ShapeAt's.
      const double shore = ShapeAt(x, z);
      fine_depth_[static_cast<size_t>(j) * SITE_FINE_NI + static_cast<size_t>(i)] =
          shore < 0.0 ? 0.0f : static_cast<float>(SiteDepthFeet(x, z, shore));
    }
  }
}

double SITE_FIELDS::ZoneDepth(int32_t i, int32_t j) const {
  const double shore = Shape(i, j);
  if (shore < 0.0) return SITE_LAND_DEPTH;
  return SiteDepthFeet(NodeX(i), NodeZ(j), shore);
}

double SITE_FIELDS::Bilinear(const std::vector<double>& field, double x, double z) const {
  // Points off the grid take the value at its edge. The 1e-9 keeps the cell number at 207 or less,
  // so node i + 1 still exists.
  const double u = std::clamp((x - SITE_ORIGIN_X) / SITE_CELL, double(SITE_NODE_I0), double(SITE_NODE_I1) - 1e-9);
  const double v = std::clamp((z - SITE_ORIGIN_Z) / SITE_CELL, double(SITE_NODE_J0), double(SITE_NODE_J1) - 1e-9);
  // Cell numbers can be negative here, and a plain cast would round toward zero: -0.5 must fall in
  // cell -1, not 0.
  const double fu = std::floor(u), fv = std::floor(v);
  const auto i = static_cast<int32_t>(fu), j = static_cast<int32_t>(fv);
  const double tu = u - fu, tv = v - fv;
  const double a = field[Index(i, j)], b = field[Index(i + 1, j)];
  const double c = field[Index(i, j + 1)], d = field[Index(i + 1, j + 1)];
  // Blends along x on the lower and upper rows, then between the two along z.
  return (a + (b - a) * tu) + ((c + (d - c) * tu) - (a + (b - a) * tu)) * tv;
}

double SITE_FIELDS::ShapeAt(double x, double z) const { return Bilinear(shape_, x, z); }

double SITE_FIELDS::HeightAt(double x, double z) const { return Bilinear(height_, x, z); }

double SITE_FIELDS::DepthAt(double x, double z) const {
  // The fine grid starts at the origin, so its numbers run from 0 and the highest cell is 1007.
  // Points outside the bounds take the edge's depth.
  const double u = std::clamp((x - SITE_ORIGIN_X) / SITE_FINE_CELL, 0.0, double(SITE_FINE_NI - 1) - 1e-9);
  const double v = std::clamp((z - SITE_ORIGIN_Z) / SITE_FINE_CELL, 0.0, double(SITE_FINE_NJ - 1) - 1e-9);
  const double fu = std::floor(u), fv = std::floor(v);
  const auto i = static_cast<size_t>(fu), j = static_cast<size_t>(fv);
  const double tu = u - fu, tv = v - fv;
  const auto at = [this](size_t a, size_t b) { return static_cast<double>(fine_depth_[b * SITE_FINE_NI + a]); };
  const double top = at(i, j) + (at(i + 1, j) - at(i, j)) * tu;
  const double bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * tu;
  return top + (bottom - top) * tv;
}

const SITE_FIELDS& SiteFields() {
  // Built once, on the first call; later callers share the same read-only samples.
  static const SITE_FIELDS fields;
  return fields;
}
