// The lake view's polygons: the far-to-near order against a plain unbalanced insertion tree on
// random keys with ties, the triangle states, and the near-plane cut of triangles with one
// or two corners too near, a corner on the plane and strip edges carried through a reversed
// reordering.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "lakeview/camera.h"
#include "lakeview/lake_view_polygons.h"

namespace {

// A plain insertion-tree depth sort, kept as the reference: the first node is the root; each later
// one goes down, to the farther subtree when its key is greater than the node's, else to the
// nearer-or-equal one; the list is read farther subtree, node, nearer subtree.
std::vector<int32_t> TreeOrder(std::vector<SORT_NODE> nodes, const std::vector<int32_t>& candidates) {
  if (candidates.empty()) return {};
  const int32_t root = candidates[0];
  for (size_t k = 1; k < candidates.size(); ++k) {
    const int32_t i = candidates[k];
    int32_t at = root;
    for (;;) {
      int32_t& child = nodes[i].key > nodes[at].key ? nodes[at].farther : nodes[at].nearer;
      if (child == -1) {
        child = i;
        break;
      }
      at = child;
    }
  }
  std::vector<int32_t> order;
  std::vector<std::pair<int32_t, bool>> stack = {{root, false}};
  while (!stack.empty()) {
    auto [i, visited] = stack.back();
    stack.pop_back();
    if (i == -1) continue;
    if (visited) {
      order.push_back(i);
      continue;
    }
    stack.push_back({nodes[i].nearer, false});
    stack.push_back({i, true});
    stack.push_back({nodes[i].farther, false});
  }
  return order;
}

TEST(DepthOrderTest, EqualsTheTreesOrderOnRandomKeysWithTies) {
  std::mt19937 random(1996);
  std::vector<uint64_t> keyed, scratch;
  for (int32_t trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    const auto count = static_cast<int32_t>(random() % 300);
    // Few distinct keys, so ties are common; negative ones and both zeros among them.
    const int32_t distinct = 1 + static_cast<int32_t>(random() % 20);
    std::vector<SORT_NODE> nodes(static_cast<size_t>(count) + 5);
    std::vector<int32_t> candidates;
    for (int32_t i = 0; i < static_cast<int32_t>(nodes.size()); ++i) {
      const auto pick = static_cast<int32_t>(random() % distinct);
      nodes[i] = SORT_NODE{pick == 0 ? -0.0f : static_cast<float>(pick - distinct / 3) * 0.37f, -1, -1, 1};
      // Not every polygon is a candidate.
      if (random() % 5 != 0 && static_cast<int32_t>(candidates.size()) < count) candidates.push_back(i);
    }
    std::vector<int32_t> order(candidates.size());
    SortFarToNear(nodes.data(), candidates.data(), static_cast<int32_t>(candidates.size()), order.data(), keyed,
                  scratch);
    EXPECT_EQ(order, TreeOrder(nodes, candidates));
  }
}

TEST(DepthOrderTest, SortsInPlaceAndLaterTiesComeLater) {
  std::vector<SORT_NODE> nodes = {{5, -1, -1, 1}, {9, -1, -1, 1}, {5, -1, -1, 1}, {1, -1, -1, 1}, {9, -1, -1, 1}};
  std::vector<int32_t> list = {0, 1, 2, 3, 4};
  std::vector<uint64_t> keyed, scratch;
  SortFarToNear(nodes.data(), list.data(), 5, list.data(), keyed, scratch);
  EXPECT_EQ(list, (std::vector<int32_t>{1, 4, 0, 2, 3}));
}

TEST(TriangleStateTest, FromTheThreeOutcodes) {
  const struct {
    int32_t a, b, c, state;
  } cases[] = {
      {0, 0, 0, POLYGON_INSIDE},
      {OUTCODE_LEFT, 0, 0, POLYGON_PARTLY},
      {OUTCODE_LEFT, OUTCODE_LEFT | OUTCODE_TOP, OUTCODE_LEFT, POLYGON_HIDDEN},
      {OUTCODE_NEAR, 0, OUTCODE_FAR, POLYGON_TOO_NEAR},
      {OUTCODE_NEAR, OUTCODE_NEAR, OUTCODE_NEAR, POLYGON_HIDDEN},
      {OUTCODE_FAR, OUTCODE_FAR | OUTCODE_RIGHT, OUTCODE_FAR, POLYGON_HIDDEN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
    EXPECT_EQ(ClassifyTriangle(c.a, c.b, c.c), c.state);
  }
}

constexpr float kD = 0.96568877f;

// A clip point at view depth z (w = z / d).
void At(float p[4], float x, float y, float z) {
  p[0] = x;
  p[1] = y;
  p[2] = 0.0f;
  p[3] = z / kD;
}

int32_t Code(const float p[4]) { return p[3] < 1.0f ? OUTCODE_NEAR : 0; }

// Every corner of the pieces lies on or beyond the plane, the cut ones on it.
void ExpectOnOrBeyond(const NEAR_CLIP_RESULT& r) {
  for (int32_t k = 0; k < r.pieces; ++k) {
    for (int32_t c = 0; c < 3; ++c) EXPECT_GE(r.triangles[k][c][2], kD - 1e-5f);
  }
}

TEST(NearClipTest, PiecesAndTheirCornersOnThePlane) {
  const struct {
    const char* name;
    float z[3];
    int32_t pieces, reversed;
  } cases[] = {
      {"p0 too near", {0.5f, 4.0f, 6.0f}, 2, 0},         {"p1 too near", {4.0f, 0.5f, 6.0f}, 2, 1},
      {"p2 too near", {4.0f, 6.0f, 0.5f}, 2, 1},         {"p0 and p1 too near", {0.5f, 0.2f, 6.0f}, 1, 0},
      {"p0 and p2 too near", {0.5f, 6.0f, 0.2f}, 1, 1},  {"p1 and p2 too near", {6.0f, 0.5f, 0.2f}, 1, 1},
      {"one behind the eye", {-3.0f, 5.0f, 5.0f}, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    float p[3][4];
    At(p[0], -1.0f, 0.5f, c.z[0]);
    At(p[1], 1.0f, 0.5f, c.z[1]);
    At(p[2], 0.0f, 1.5f, c.z[2]);
    const int32_t codes[3] = {Code(p[0]), Code(p[1]), Code(p[2])};
    const NEAR_CLIP_RESULT r = ClipTriangleAtNear(p, codes, 0, kD);
    EXPECT_EQ(r.pieces, c.pieces);
    EXPECT_EQ(r.reversed, c.reversed);
    EXPECT_EQ(r.strips, 0);
    ExpectOnOrBeyond(r);
    // The two cut corners of the first piece are on the plane.
    EXPECT_NEAR(r.triangles[0][0][2], kD, 1e-5f);
    EXPECT_NEAR(r.triangles[0][1][2], kD, 1e-5f);
  }
}

TEST(NearClipTest, ACornerOnThePlaneIsMovedOffItFirst) {
  float p[3][4];
  At(p[0], -1.0f, 0.5f, 0.4f);
  At(p[1], 1.0f, 0.5f, kD);  // exactly on the plane: not too near (w = 1)
  At(p[2], 0.0f, 1.5f, 5.0f);
  const int32_t codes[3] = {Code(p[0]), Code(p[1]), Code(p[2])};
  ASSERT_EQ(codes[1], 0);
  const NEAR_CLIP_RESULT r = ClipTriangleAtNear(p, codes, 0, kD);
  ASSERT_EQ(r.pieces, 2);
  // p1 stands 0.01 beyond the plane now, so the cut along p0-p1 lies short of it.
  EXPECT_NEAR(r.triangles[1][1][2], kD + 0.01f, 1e-6f);
  EXPECT_LT(r.triangles[0][0][0], 1.0f);
  ExpectOnOrBeyond(r);
}

TEST(NearClipTest, StripEdgesAreCarriedWithTheirEdgesThroughAReversal) {
  // p1 alone too near: p0 and p1 swap, so the edge bits follow their corners. Flag only the
  // original edge p2-p0 (bit 32): after the swap it is p2-p1, the visible p1-p2 piece.
  float p[3][4];
  At(p[0], -1.0f, 0.5f, 4.0f);
  At(p[1], 1.0f, 0.5f, 0.5f);
  At(p[2], 0.0f, 1.5f, 6.0f);
  const int32_t codes[3] = {Code(p[0]), Code(p[1]), Code(p[2])};
  const NEAR_CLIP_RESULT r = ClipTriangleAtNear(p, codes, POLYGON_STRIP_EDGES[2], kD);
  ASSERT_EQ(r.reversed, 1);
  ASSERT_EQ(r.strips, 1);
  // From the reordered p1 (the old p0) to p2, both untouched.
  EXPECT_EQ(r.strip_ends[0][0][0], -1.0f);
  EXPECT_NEAR(r.strip_ends[0][0][2], 4.0f, 1e-5f);
  EXPECT_EQ(r.strip_ends[0][1][0], 0.0f);
  EXPECT_NEAR(r.strip_ends[0][1][2], 6.0f, 1e-5f);

  // Two too near (p0, p1), every edge flagged: the two cut edges carry strips, from B to p2
  // and from p2 to A; the edge between the near corners has none.
  At(p[0], -1.0f, 0.5f, 0.5f);
  At(p[1], 1.0f, 0.5f, 0.3f);
  At(p[2], 0.0f, 1.5f, 6.0f);
  const int32_t near_codes[3] = {Code(p[0]), Code(p[1]), Code(p[2])};
  const NEAR_CLIP_RESULT two = ClipTriangleAtNear(p, near_codes, 8 | 16 | 32, kD);
  ASSERT_EQ(two.strips, 2);
  EXPECT_NEAR(two.strip_ends[0][0][2], kD, 1e-5f);
  EXPECT_NEAR(two.strip_ends[0][1][2], 6.0f, 1e-5f);
  EXPECT_NEAR(two.strip_ends[1][1][2], kD, 1e-5f);
}

}  // namespace
