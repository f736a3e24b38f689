// Marching squares on the coarse grid, with the merging of whole cells.
#include "datagen/site/site_contours.h"

#include <algorithm>

#include "datagen/site/site_fields.h"

namespace {

// Stride between columns in a node key. The row offset j - SITE_NODE_J0 must stay within 0 to
// 1023, or a node would share its key with one in another column.
constexpr int64_t kKeyRows = 1024;

// The value at a node, nudged off the level so no crossing falls on a corner.
double ValueAt(const CONTOUR_FIELD& field, int32_t i, int32_t j) {
  const double v = field.value(i, j);
  // A node exactly at the level counts as just above it: outside when inside_below is set, inside
  // otherwise.
  return v == field.level ? field.level + 1e-6 : v;
}

bool Inside(const CONTOUR_FIELD& field, double value) {
  return field.inside_below ? value < field.level : value >= field.level;
}

// Where the contour crosses the edge from node (i, j) to its right neighbour (horizontal)
// or its upper one; the same whichever cell asks.
CONTOUR_VERTEX Crossing(const CONTOUR_FIELD& field, int32_t i, int32_t j, bool horizontal) {
  // Measured from the lower or left node, so both cells of an edge do the same arithmetic. The two
  // nodes must lie on opposite sides of the level, which keeps vb - va from being zero and t
  // between 0 and 1: level 9 between values 7 and 12 gives t = 0.4.
  const int32_t bi = horizontal ? i + 1 : i, bj = horizontal ? j : j + 1;
  const double va = ValueAt(field, i, j), vb = ValueAt(field, bi, bj);
  const double t = (field.level - va) / (vb - va);
  const double ax = SITE_FIELDS::NodeX(i), az = SITE_FIELDS::NodeZ(j);
  const double bx = SITE_FIELDS::NodeX(bi), bz = SITE_FIELDS::NodeZ(bj);
  return CONTOUR_VERTEX{NodeKey(i, j) + (horizontal ? 1 : 2), ax + t * (bx - ax), az + t * (bz - az), true};
}

// The crossing on edge k of cell (i, j): 0 bottom, 1 right, 2 top, 3 left.
CONTOUR_VERTEX EdgeCrossing(const CONTOUR_FIELD& field, int32_t i, int32_t j, int k) {
  // The right and top edges are asked for as the left and bottom edges of the next cell. Edge 1 of
  // cell (4, 7) and edge 3 of cell (5, 7) both become the upward edge from node (5, 7), with one
  // key.
  switch (k) {
    case 0: return Crossing(field, i, j, true);
    case 1: return Crossing(field, i + 1, j, false);
    case 2: return Crossing(field, i, j + 1, true);
    default: return Crossing(field, i, j, false);
  }
}

// Corners run counter-clockwise from the lower left, so edge k joins corner k to corner k + 1.
void CornerNode(int32_t i, int32_t j, int k, int32_t* ci, int32_t* cj) {
  static const int32_t kOffsets[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  *ci = i + kOffsets[k][0];
  *cj = j + kOffsets[k][1];
}

CONTOUR_PIECE MakePiece(std::vector<CONTOUR_VERTEX> vertices) {
  CONTOUR_PIECE piece;
  piece.vertices = std::move(vertices);
  const size_t n = piece.vertices.size();
  piece.contour_edge.resize(n);
  // Two crossings in a row are joined by the contour; an edge with a grid node at either end runs
  // along the cell's side.
  for (size_t k = 0; k < n; ++k)
    piece.contour_edge[k] = piece.vertices[k].crossing && piece.vertices[(k + 1) % n].crossing;
  return piece;
}

}  // namespace

int64_t NodeKey(int32_t i, int32_t j) {
  // The factor 4 leaves room after each node for its own two edges. Offsets (2, 3) give (2 * 1024
  // + 3) * 4 = 8204, with 8205 for the crossing to the right and 8206 for the one above.
  return ((static_cast<int64_t>(i - SITE_NODE_I0) * kKeyRows) + (j - SITE_NODE_J0)) * 4;
}

CONTOUR_VERTEX NodeVertex(int32_t i, int32_t j) {
  return CONTOUR_VERTEX{NodeKey(i, j), SITE_FIELDS::NodeX(i), SITE_FIELDS::NodeZ(j), false};
}

CELL_STATE CellState(const CONTOUR_FIELD& field, int32_t i, int32_t j) {
  int inside = 0;
  for (int k = 0; k < 4; ++k) {
    int32_t ci = 0, cj = 0;
    CornerNode(i, j, k, &ci, &cj);
    if (Inside(field, ValueAt(field, ci, cj))) ++inside;
  }
  return inside == 4 ? CELL_STATE::INSIDE : inside == 0 ? CELL_STATE::OUTSIDE : CELL_STATE::MIXED;
}

std::vector<CONTOUR_PIECE> CellPieces(const CONTOUR_FIELD& field, int32_t i, int32_t j) {
  bool in[4];
  double sum = 0.0;
  for (int k = 0; k < 4; ++k) {
    int32_t ci = 0, cj = 0;
    CornerNode(i, j, k, &ci, &cj);
    const double v = ValueAt(field, ci, cj);
    in[k] = Inside(field, v);
    sum += v;
  }
  const auto corner = [&](int k) {
    int32_t ci = 0, cj = 0;
    CornerNode(i, j, k, &ci, &cj);
    return NodeVertex(ci, cj);
  };
  // A saddle whose centre lies outside keeps its two inside corners apart.
  const bool saddle = in[0] == in[2] && in[1] == in[3] && in[0] != in[1];
  if (saddle && !Inside(field, sum / 4.0)) {
    std::vector<CONTOUR_PIECE> pieces;
    for (int k = 0; k < 4; ++k) {
      if (!in[k]) continue;
      // A triangle cut off at corner k, between the edge leaving it and the edge arriving at it;
      // this order keeps it counter-clockwise.
      pieces.push_back(MakePiece({corner(k), EdgeCrossing(field, i, j, k), EdgeCrossing(field, i, j, (k + 3) % 4)}));
    }
    return pieces;
  }
  // Going round the cell, inside corners and crossings are taken in the order met. With only
  // corners 0 and 1 inside, the walk is corner 0, corner 1, then the crossings on edges 1 and 3. A
  // saddle with its centre inside gives one hexagon.
  std::vector<CONTOUR_VERTEX> walk;
  for (int k = 0; k < 4; ++k) {
    if (in[k]) walk.push_back(corner(k));
    if (in[k] != in[(k + 1) % 4]) walk.push_back(EdgeCrossing(field, i, j, k));
  }
  if (walk.size() < 3) return {};
  return {MakePiece(std::move(walk))};
}

int32_t FEATURE_BUILDER::Point(const CONTOUR_VERTEX& vertex) {
  // Points are matched by key, not by coordinates, so pieces and rectangles from one builder share
  // their vertices.
  const auto found = keys_.find(vertex.key);
  if (found != keys_.end()) return found->second;
  const auto index = static_cast<int32_t>(feature_->points.size());
  feature_->points.push_back({vertex.x, vertex.z});
  keys_.emplace(vertex.key, index);
  return index;
}

void FEATURE_BUILDER::Triangle(int32_t a, int32_t b, int32_t c, uint8_t flags) {
  feature_->triangles.push_back(SITE_TRIANGLE{{a, b, c}, flags});
}

void FEATURE_BUILDER::Piece(const CONTOUR_PIECE& piece, bool map_edges, bool strip_edges) {
  const size_t n = piece.vertices.size();
  std::vector<int32_t> points(n);
  for (size_t k = 0; k < n; ++k) points[k] = Point(piece.vertices[k]);
  const auto bits = [&](int edge) {
    return static_cast<uint8_t>((map_edges ? SITE_EDGE_MAP[edge] : 0) | (strip_edges ? SITE_EDGE_STRIP[edge] : 0));
  };
  // Fan diagonals must stay unmarked. Side 1 of each triangle is a real edge of the piece, but
  // side 0 is one only in the first triangle and side 2 only in the last.
  for (size_t k = 1; k + 1 < n; ++k) {
    uint8_t flags = 0;
    if (k == 1 && piece.contour_edge[0]) flags |= bits(0);
    if (piece.contour_edge[k]) flags |= bits(1);
    if (k + 2 == n && piece.contour_edge[n - 1]) flags |= bits(2);
    Triangle(points[0], points[k], points[k + 1], flags);
  }
}

void TraceRegion(const CONTOUR_FIELD& field, int32_t i0, int32_t j0, int32_t i1, int32_t j1, bool mark_shore,
                 int32_t largest, SITE_FEATURE* feature) {
  FEATURE_BUILDER builder(feature);
  const int32_t ni = i1 - i0, nj = j1 - j0;
  // One byte per cell: 0 not whole, 1 whole and still to be covered, 2 already in a rectangle.
  std::vector<uint8_t> whole(static_cast<size_t>(ni) * nj, 0);
  for (int32_t j = j0; j < j1; ++j) {
    for (int32_t i = i0; i < i1; ++i) {
      const CELL_STATE state = CellState(field, i, j);
      if (state == CELL_STATE::INSIDE) {
        whole[static_cast<size_t>(j - j0) * ni + (i - i0)] = 1;
      } else if (state == CELL_STATE::MIXED) {
        for (const CONTOUR_PIECE& piece : CellPieces(field, i, j)) builder.Piece(piece, mark_shore, false);
      }
    }
  }
  // Whole cells: runs along each row, grown upward while the rows above repeat them.
  for (int32_t j = 0; j < nj; ++j) {
    for (int32_t i = 0; i < ni;) {
      if (whole[static_cast<size_t>(j) * ni + i] != 1) {
        ++i;
        continue;
      }
      int32_t run = 0;
      while (i + run < ni && whole[static_cast<size_t>(j) * ni + i + run] == 1) ++run;
      int32_t rows = 1;
      while (j + rows < nj && rows < largest) {
        // The row above must hold the full run. If it is wider, its remaining cells start runs of
        // their own later.
        const size_t above = static_cast<size_t>(j + rows) * ni + i;
        const bool same =
            std::all_of(whole.begin() + static_cast<std::ptrdiff_t>(above),
                        whole.begin() + static_cast<std::ptrdiff_t>(above + run), [](uint8_t w) { return w == 1; });
        if (!same) break;
        ++rows;
      }
      for (int32_t r = 0; r < rows; ++r) {
        std::fill_n(whole.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(j + r) * ni + i), run, 2);
      }
      const int32_t a = builder.Point(NodeVertex(i0 + i, j0 + j));
      const int32_t b = builder.Point(NodeVertex(i0 + i + run, j0 + j));
      const int32_t c = builder.Point(NodeVertex(i0 + i + run, j0 + j + rows));
      const int32_t d = builder.Point(NodeVertex(i0 + i, j0 + j + rows));
      // Two triangles cover the rectangle whatever its size: 5 by 3 cells take 2 instead of 30. No
      // contour crosses whole cells, so no edge is flagged.
      builder.Triangle(a, b, c, 0);
      builder.Triangle(a, c, d, 0);
      i += run;
    }
  }
}
