// The lake model: a quadtree over the coarse grid, down to single cells along the shore and
// up to 2.4 km squares in the far hills, balanced so neighbours differ by one level at most
// and triangulated without cracks (a coarser square takes its finer neighbours' corners).
// The shore cells are cut by the same contour as the map's land.
#include "datagen/site/site_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "datagen/site/site_contours.h"
#include "datagen/site/site_design.h"
#include "datagen/site/site_fields.h"

namespace {

constexpr int32_t kCellsI0 = SITE_NODE_I0, kCellsJ0 = SITE_NODE_J0;
constexpr int32_t kCellsI = SITE_NODE_I1 - SITE_NODE_I0, kCellsJ = SITE_NODE_J1 - SITE_NODE_J0;
constexpr int32_t kTopLevel = 4;  // 16 cells, 2.4 km
// A square of level k may stand only this far inland (metres), so the land near the lake
// is fine enough to follow the band and the slopes.
constexpr double kLeafInland[kTopLevel + 1] = {0.0, 650.0, 1700.0, 3800.0, 7000.0};

enum class BLOCK { WATER, LAND, MIXED };

struct BLOCK_FACTS {
  BLOCK state;
  double inland;  // the least inland distance of its land nodes
};

class QUADTREE {
 public:
  explicit QUADTREE(const SITE_FIELDS& fields) : fields_(fields) {
    for (int32_t level = 0; level <= kTopLevel; ++level) {
      const int32_t ni = kCellsI >> level, nj = kCellsJ >> level;
      facts_[level].resize(static_cast<size_t>(ni) * nj);
      for (int32_t bj = 0; bj < nj; ++bj) {
        for (int32_t bi = 0; bi < ni; ++bi)
          facts_[level][Index(level, bi, bj)] = level == 0 ? Cell(bi, bj) : Join(level, bi, bj);
      }
    }
    leaf_.assign(static_cast<size_t>(kCellsI) * kCellsJ, 0);
    for (int32_t bj = 0; bj < (kCellsJ >> kTopLevel); ++bj) {
      for (int32_t bi = 0; bi < (kCellsI >> kTopLevel); ++bi) Split(kTopLevel, bi, bj);
    }
    Balance();
  }

  // The leaf level of cell (ci, cj) counted from the ground's first cell; -1 off the ground.
  int32_t LeafLevel(int32_t ci, int32_t cj) const {
    if (ci < 0 || cj < 0 || ci >= kCellsI || cj >= kCellsJ) return -1;
    return leaf_[static_cast<size_t>(cj) * kCellsI + ci];
  }
  const BLOCK_FACTS& Facts(int32_t level, int32_t bi, int32_t bj) const { return facts_[level][Index(level, bi, bj)]; }

 private:
  static size_t Index(int32_t level, int32_t bi, int32_t bj) {
    return static_cast<size_t>(bj) * (kCellsI >> level) + static_cast<size_t>(bi);
  }
  BLOCK_FACTS Cell(int32_t ci, int32_t cj) const {
    int land = 0;
    double inland = 1e30;
    for (int32_t dj = 0; dj <= 1; ++dj) {
      for (int32_t di = 0; di <= 1; ++di) {
        const double s = fields_.Shape(kCellsI0 + ci + di, kCellsJ0 + cj + dj);
        if (s < 0.0) {
          ++land;
          inland = std::min(inland, -s);
        }
      }
    }
    return BLOCK_FACTS{land == 4 ? BLOCK::LAND : land == 0 ? BLOCK::WATER : BLOCK::MIXED, inland};
  }
  BLOCK_FACTS Join(int32_t level, int32_t bi, int32_t bj) const {
    BLOCK_FACTS joined{BLOCK::MIXED, 1e30};
    int land = 0, water = 0;
    for (int32_t dj = 0; dj <= 1; ++dj) {
      for (int32_t di = 0; di <= 1; ++di) {
        const BLOCK_FACTS& child = facts_[level - 1][Index(level - 1, 2 * bi + di, 2 * bj + dj)];
        land += child.state == BLOCK::LAND;
        water += child.state == BLOCK::WATER;
        joined.inland = std::min(joined.inland, child.inland);
      }
    }
    joined.state = land == 4 ? BLOCK::LAND : water == 4 ? BLOCK::WATER : BLOCK::MIXED;
    return joined;
  }
  void SetLeaf(int32_t level, int32_t bi, int32_t bj) {
    const int32_t n = 1 << level;
    for (int32_t cj = bj * n; cj < (bj + 1) * n; ++cj) {
      for (int32_t ci = bi * n; ci < (bi + 1) * n; ++ci) leaf_[static_cast<size_t>(cj) * kCellsI + ci] = level;
    }
  }
  void Split(int32_t level, int32_t bi, int32_t bj) {
    const BLOCK_FACTS& facts = Facts(level, bi, bj);
    if (level == 0 || facts.state == BLOCK::WATER ||
        (facts.state == BLOCK::LAND && facts.inland >= kLeafInland[level])) {
      SetLeaf(level, bi, bj);
      return;
    }
    for (int32_t d = 0; d < 4; ++d) Split(level - 1, 2 * bi + (d & 1), 2 * bj + (d >> 1));
  }
  // Splits every square that has a neighbour more than one level finer, until none has.
  void Balance() {
    for (bool changed = true; changed;) {
      changed = false;
      for (int32_t cj = 0; cj < kCellsJ; ++cj) {
        for (int32_t ci = 0; ci < kCellsI; ++ci) {
          const int32_t level = LeafLevel(ci, cj);
          const int32_t n = 1 << level;
          if (level < 2 || ci % n != 0 || cj % n != 0) continue;
          bool finer = false;
          for (int32_t t = 0; t < n && !finer; ++t) {
            const int32_t around[4] = {LeafLevel(ci + t, cj - 1), LeafLevel(ci + t, cj + n), LeafLevel(ci - 1, cj + t),
                                       LeafLevel(ci + n, cj + t)};
            for (int32_t a : around) finer = finer || (a >= 0 && a < level - 1);
          }
          if (!finer) continue;
          for (int32_t d = 0; d < 4; ++d) SetLeaf(level - 1, 2 * (ci / n) + (d & 1), 2 * (cj / n) + (d >> 1));
          changed = true;
        }
      }
    }
  }

  const SITE_FIELDS& fields_;
  std::array<std::vector<BLOCK_FACTS>, kTopLevel + 1> facts_;
  std::vector<int32_t> leaf_;
};

class MODEL_BUILDER {
 public:
  explicit MODEL_BUILDER(const SITE_FIELDS& fields) : fields_(fields) {}

  int32_t Vertex(const CONTOUR_VERTEX& v) {
    const auto found = keys_.find(v.key);
    if (found != keys_.end()) return found->second;
    double height = 0.0;
    if (!v.crossing) {
      const auto i = static_cast<int32_t>(std::lround((v.x - SITE_ORIGIN_X) / SITE_CELL));
      const auto j = static_cast<int32_t>(std::lround((v.z - SITE_ORIGIN_Z) / SITE_CELL));
      height = fields_.Height(i, j);
    }
    const auto index = static_cast<int32_t>(model.vertices.size());
    model.vertices.push_back(SITE_VERTEX{v.x, -height, v.z});
    keys_.emplace(v.key, index);
    return index;
  }

  void Triangle(int32_t a, int32_t b, int32_t c, bool shore) {
    const SITE_VERTEX& p0 = model.vertices[a];
    const SITE_VERTEX& p1 = model.vertices[b];
    const SITE_VERTEX& p2 = model.vertices[c];
    const double highest = -std::min({p0.y, p1.y, p2.y});
    const double cx = (p0.x + p1.x + p2.x) / 3.0, cz = (p0.z + p1.z + p2.z) / 3.0;
    // The waterline band first: every shore has it, so the sky always meets the land.
    uint8_t surface = SITE_SURFACE_WOODS;
    bool rocky = false;
    for (const SITE_DISC& tip : SitePointTips()) {
      const double d = std::sqrt((cx - tip.centre.x) * (cx - tip.centre.x) + (cz - tip.centre.z) * (cz - tip.centre.z));
      rocky = rocky || d < tip.radius * 0.8;
    }
    if (shore && highest <= SITE_BAND_HEIGHT) {
      surface = SITE_SURFACE_BAND;
    } else if (InSiteMarsh(cx, cz)) {
      surface = SITE_SURFACE_MARSH;
    } else if (rocky) {
      surface = SITE_SURFACE_ROCK;
    } else if (highest <= SITE_BAND_HEIGHT) {
      surface = SITE_SURFACE_BAND;
    }
    model.triangles.push_back(SITE_TRIANGLE{{a, b, c}, surface});
  }

  SITE_MODEL model;

 private:
  const SITE_FIELDS& fields_;
  std::map<int64_t, int32_t> keys_;
};

// A land square of level `level` at cell (ci, cj), with the corners of finer neighbours.
void SquareTriangles(const QUADTREE& tree, MODEL_BUILDER& builder, int32_t level, int32_t ci, int32_t cj) {
  const int32_t n = 1 << level, h = n / 2;
  const auto node = [&](int32_t di, int32_t dj) {
    return builder.Vertex(NodeVertex(kCellsI0 + ci + di, kCellsJ0 + cj + dj));
  };
  const auto finer_along = [&](int32_t side) {
    if (level == 0) return false;
    for (int32_t t = 0; t < n; ++t) {
      const int32_t around = side == 0   ? tree.LeafLevel(ci + t, cj - 1)
                             : side == 1 ? tree.LeafLevel(ci + n, cj + t)
                             : side == 2 ? tree.LeafLevel(ci + t, cj + n)
                                         : tree.LeafLevel(ci - 1, cj + t);
      if (around >= 0 && around < level) return true;
    }
    return false;
  };
  // Corners and side midpoints counter-clockwise, the midpoints only where needed.
  const int32_t corner_at[4][2] = {{0, 0}, {n, 0}, {n, n}, {0, n}};
  const int32_t middle_at[4][2] = {{h, 0}, {n, h}, {h, n}, {0, h}};
  bool middle[4];
  std::vector<int32_t> ring;
  std::vector<int32_t> corner_slot(4);
  for (int32_t side = 0; side < 4; ++side) {
    corner_slot[side] = static_cast<int32_t>(ring.size());
    ring.push_back(node(corner_at[side][0], corner_at[side][1]));
    middle[side] = finer_along(side);
    if (middle[side]) ring.push_back(node(middle_at[side][0], middle_at[side][1]));
  }
  const auto count = static_cast<int32_t>(ring.size());
  if (count == 4) {
    // The diagonal whose ends differ least in height follows the ground best.
    const auto y = [&](int32_t k) { return builder.model.vertices[ring[k]].y; };
    if (std::fabs(y(0) - y(2)) <= std::fabs(y(1) - y(3))) {
      builder.Triangle(ring[0], ring[1], ring[2], false);
      builder.Triangle(ring[0], ring[2], ring[3], false);
    } else {
      builder.Triangle(ring[1], ring[2], ring[3], false);
      builder.Triangle(ring[1], ring[3], ring[0], false);
    }
    return;
  }
  // A corner whose two sides have no midpoint can fan the ring; else the centre does.
  for (int32_t corner = 0; corner < 4; ++corner) {
    if (middle[corner] || middle[(corner + 3) % 4]) continue;
    const int32_t start = corner_slot[corner];
    for (int32_t k = 1; k + 1 < count; ++k)
      builder.Triangle(ring[start], ring[(start + k) % count], ring[(start + k + 1) % count], false);
    return;
  }
  const int32_t centre = node(h, h);
  for (int32_t k = 0; k < count; ++k) builder.Triangle(centre, ring[k], ring[(k + 1) % count], false);
}

SITE_MODEL BuildModel() {
  const SITE_FIELDS& fields = SiteFields();
  const QUADTREE tree(fields);
  MODEL_BUILDER builder(fields);
  const CONTOUR_FIELD land{[&fields](int32_t i, int32_t j) { return fields.Shape(i, j); }, 0.0, true};
  for (int32_t cj = 0; cj < kCellsJ; ++cj) {
    for (int32_t ci = 0; ci < kCellsI; ++ci) {
      const int32_t level = tree.LeafLevel(ci, cj);
      const int32_t n = 1 << level;
      if (ci % n != 0 || cj % n != 0) continue;
      const BLOCK_FACTS& facts = tree.Facts(level, ci / n, cj / n);
      if (facts.state == BLOCK::LAND) {
        SquareTriangles(tree, builder, level, ci, cj);
      } else if (facts.state == BLOCK::MIXED) {
        for (const CONTOUR_PIECE& piece : CellPieces(land, kCellsI0 + ci, kCellsJ0 + cj)) {
          std::vector<int32_t> ring;
          for (const CONTOUR_VERTEX& v : piece.vertices) ring.push_back(builder.Vertex(v));
          for (size_t k = 1; k + 1 < ring.size(); ++k) builder.Triangle(ring[0], ring[k], ring[k + 1], true);
        }
      }
    }
  }
  SITE_MODEL model = std::move(builder.model);
  // The renderer sorts by depth: triangles in no particular order keep that sort fast.
  uint32_t state = 0x05172023u;
  for (size_t k = model.triangles.size(); k > 1; --k) {
    state = state * 1664525u + 1013904223u;
    std::swap(model.triangles[k - 1], model.triangles[(state >> 8) % k]);
  }
  for (const SITE_TRIANGLE& t : model.triangles)
    model.planes.push_back(
        GroundPlane(model.vertices[t.index[0]], model.vertices[t.index[1]], model.vertices[t.index[2]]));
  return model;
}

}  // namespace

const SITE_MODEL& SiteModel() {
  static const SITE_MODEL model = BuildModel();
  return model;
}

std::vector<uint8_t> BuildSiteModelFile() {
  const SITE_MODEL& model = SiteModel();
  return BuildLakeModelFile(model.vertices, model.triangles, model.planes);
}
