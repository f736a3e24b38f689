// The span rasteriser against reference pixel sets: triangles with the land option off (one
// solid colour, no draws) inside, clipped and outside a small clip, the long-edge cut, the
// straight walk beside the view; the surfaces' colours; the standing strips' rows by post
// height; and the texels by distance row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datagen/site/lake_files.h"
#include "kits/dos/dos_system.h"
#include "lakeview/lake_fixture.h"
#include "lakeview/scene.h"

namespace {

std::vector<uint8_t> OneTriangleModel() {
  const std::vector<SITE_VERTEX> v = {{0, 0, 0}, {10, -1, 0}, {0, -1, 10}};
  return BuildLakeModelFile(v, {{{0, 1, 2}, 0}}, {GroundPlane(v[0], v[1], v[2])});
}

// One row's expected span, inclusive.
struct SPAN {
  int32_t row, x0, x1;
};

class SpanRasteriserTest : public LAKE_DISPLAY_TEST {
 protected:
  void SetUp() override {
    LAKE_DISPLAY_TEST::SetUp();
    ASSERT_EQ(scene_.LoadLakeDatabase(files_.Source()), 0);
    Clip(kLeft, kTop, kRight, kBottom);
    scene_.lake.spans.land = 0;
  }
  void Clip(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    SetSpanClip(scene_, left, top, right, bottom);
    display_->ClipWorkBitmap(left, top, right, bottom);
  }
  void ClearWork() {
    GFX_BITMAP& work = *display_->WorkBitmap();
    for (int32_t y = 0; y < work.height; ++y) std::fill(work.rows[y], work.rows[y] + work.width, uint8_t{0});
  }
  // The work bitmap's filled pixels as spans, one a row (a row with a gap fails the test).
  std::vector<SPAN> FilledSpans() const {
    std::vector<SPAN> spans;
    const GFX_BITMAP& work = *display_->WorkBitmap();
    for (int32_t y = 0; y < work.height; ++y) {
      int32_t first = -1, last = -1, count = 0;
      for (int32_t x = 0; x < work.width; ++x) {
        if (work.rows[y][x] == 0) continue;
        if (first < 0) first = x;
        last = x;
        ++count;
      }
      if (first < 0) continue;
      EXPECT_EQ(count, last - first + 1) << "a gap in row " << y;
      spans.push_back(SPAN{y, first, last});
    }
    return spans;
  }

  static constexpr int32_t kLeft = 10, kTop = 20, kRight = 40, kBottom = 40;
  LAKE_FILES files_{OneTriangleModel(), BuildMapFile({})};
  SCENE scene_;
};

bool operator==(const SPAN& a, const SPAN& b) { return a.row == b.row && a.x0 == b.x0 && a.x1 == b.x1; }
std::ostream& operator<<(std::ostream& out, const SPAN& s) {
  return out << "row " << s.row << ": " << s.x0 << ".." << s.x1;
}

// Spans from `first` to `last` row given by a function of the row.
template <typename F>
std::vector<SPAN> Rows(int32_t first, int32_t last, F span) {
  std::vector<SPAN> out;
  for (int32_t row = first; row <= last; ++row) {
    const SPAN s = span(row);
    if (s.x0 <= s.x1) out.push_back(s);
  }
  return out;
}

TEST_F(SpanRasteriserTest, TrianglesFillTheirReferencePixelsWithTheLandOptionOff) {
  const struct {
    const char* name;
    float x0, y0, x1, y1, x2, y2;
    int32_t state;
    std::vector<SPAN> expected;
  } cases[] = {
      // The three corners on one row: one span from the leftmost to the rightmost.
      {"flat row", 20, 25, 12, 25, 16, 25, 1, {{25, 12, 20}}},
      // A right triangle with a 45-degree edge, wholly inside.
      {"inside", 12, 22, 18, 22, 12, 28, 1,
       Rows(22, 28,
            [](int32_t r) {
              return SPAN{r, 12, 18 - (r - 22)};
            })},
      // The left edge beside the clip (the straight walk), the right one crossing in: a row
      // whose span only touches the clip's left column is dropped.
      {"clipped left", 0, 22, 16, 22, 0, 38, 2,
       Rows(22, 27,
            [](int32_t r) {
              return SPAN{r, 10, 16 - (r - 22)};
            })},
      // Above and below the clip: only its rows, the edge at its nearest pixel per row.
      {"clipped top and bottom", 15, 0, 15, 60, 35, 60, 2,
       Rows(20, 40,
            [](int32_t r) {
              return SPAN{r, 15, 15 + (2 * r + 3) / 6};
            })},
      // Edges 5000 rows long, cut to the clip's rows: x = 23.08 .. 23.16 on them.
      {"long in y", 15, -2000, 35, 3000, 15, 3000, 2,
       Rows(20, 40,
            [](int32_t r) {
              return SPAN{r, 15, 23};
            })},
      // 10000 columns across in 20 rows, 500 a row: beside the clip up to row 29, the runs of
      // row 30 reach across it.
      {"long in x", -5000, 20, -5000, 40, 5000, 40, 2,
       Rows(30, 40,
            [](int32_t r) {
              return SPAN{r, 10, 40};
            })},
      {"wholly right", 50, 22, 70, 22, 60, 35, 2, {}},
      {"wholly above", 12, 0, 30, 5, 20, 19, 2, {}},
      {"wholly below", 12, 41, 30, 45, 20, 60, 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWork();
    FillTriangle(scene_, c.x0, c.y0, c.x1, c.y1, c.x2, c.y2, 0, 0, c.state);
    EXPECT_EQ(FilledSpans(), c.expected);
  }
}

TEST_F(SpanRasteriserTest, AnEdgeBesideTheViewKeepsItsSpansAtTheViewsEdge) {
  // x from -100 to 0 over 140 rows, wholly left of the clip: rounding the running x every
  // row would walk it to 40 and open a gap along the view's left edge.
  Clip(2, 81, 637, 380);
  FillTriangle(scene_, -100, 100, 0, 240, 300, 100, 0, 0, 2);
  const std::vector<SPAN> spans = FilledSpans();
  ASSERT_GT(spans.size(), 130u);
  for (const SPAN& s : spans) EXPECT_EQ(s.x0, 2) << s;
}

TEST_F(SpanRasteriserTest, SurfaceArgumentsChooseTheSolidColour) {
  // Type 4 areas draw with (2, 0) and type 3 with (3, 2); the reversed pairs match nothing.
  const struct {
    int32_t s, t, colour;
  } cases[] = {{0, 0, 64}, {1, 1, 20}, {2, 0, 75}, {3, 2, 71}, {0, 2, 0}, {2, 3, 0}, {3, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s << ", " << c.t);
    GFX_BITMAP& work = *display_->WorkBitmap();
    work.rows[25][15] = 200;
    FillTriangle(scene_, 12, 22, 18, 22, 12, 28, c.s, c.t, 1);
    EXPECT_EQ(work.rows[25][15], c.colour);
  }
}

TEST_F(SpanRasteriserTest, StripRowsByPostHeight) {
  // Page 1's reed strip: texture row k in colour 120 + k, its mask (34 rows lower) clear.
  GFX_BITMAP& page = *display_->PageBitmap(SPAN_TEXTURE_PAGE);
  for (int32_t k = 0; k < SPAN_TILE_SIDE; ++k) {
    std::fill(page.rows[SPAN_TEXTURE_TOP + k], page.rows[SPAN_TEXTURE_TOP + k] + 640, static_cast<uint8_t>(120 + k));
    std::fill(page.rows[SPAN_TEXTURE_TOP + SPAN_TEXTURE_MASK_OFFSET + k],
              page.rows[SPAN_TEXTURE_TOP + SPAN_TEXTURE_MASK_OFFSET + k] + 640, uint8_t{0});
  }
  Clip(2, 81, 637, 380);
  const int32_t row = 300;
  const struct {
    int32_t land, height;
    std::vector<std::pair<int32_t, int32_t>> column;  // (row offset, colour) down x = 100
  } cases[] = {
      // Land off: a solid box from the post's height down to the row below.
      {0, 20, {{-21, 0}, {-20, 75}, {1, 75}, {2, 0}}},
      // Below two pixels: a line in the row's distance colour (index 0 below row 200).
      {1, 1, {{-1, 0}, {0, 75}, {1, 0}}},
      // 20: ten rows from the texture's top above the row, nine from its bottom from the row.
      {1, 20, {{-11, 0}, {-10, 120}, {-1, 129}, {0, 120 + 23}, {8, 120 + 31}, {9, 0}}},
      // Taller than the texture: 32 rows, 16 above and 15 from the row down.
      {1, 45, {{-17, 0}, {-16, 120}, {-1, 135}, {0, 120 + 17}, {14, 120 + 31}, {15, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "land " << c.land << ", height " << c.height);
    ClearWork();
    scene_.lake.spans.land = c.land;
    scene_.lake.view.post_heights[row] = c.height;
    DrawStandingStrip(scene_, 90, row, 121, row, 2, 0, 1);  // 32 columns: no random column
    for (const auto& [offset, colour] : c.column) EXPECT_EQ(Work(100, row + offset), colour) << offset;
  }
}

TEST_F(SpanRasteriserTest, TexelsByDistanceRow) {
  // Tile 0 with texel (u, v) = 130 + u; speckles of the row's shade where (draw + u) is a
  // multiple of the row's modulus, on rows 102 to 199 only; rows up to 101 all far colour.
  scene_.lake.spans.land = 1;
  std::vector<uint8_t> tile(SPAN_TILE_COUNT * SPAN_TILE_SIDE * SPAN_TILE_SIDE);
  for (size_t i = 0; i < tile.size(); ++i) tile[i] = static_cast<uint8_t>(130 + i % SPAN_TILE_SIDE);
  SPAN_RASTERISER& r = scene_.lake.spans;
  r.tile = tile.data();
  const int32_t colours[4] = {64, 65, 66, 67};
  std::copy(colours, colours + 4, r.colours);
  r.offset_u = 3;
  r.offset_v = 0;
  const struct {
    int32_t row, modulus, draw, x, colour;
  } cases[] = {
      {101, 2, 7, 0, 67},                                        // far: every texel
      {102, 2, 7, 0, 67},                                        // u = 3, (7 + 3) % 2 == 0: a speckle in the far shade
      {102, 2, 7, 1, 130 + 4},                                   // u = 4: the texel
      {199, 63, 40, 20, 64},                                     // u = 23, (40 + 23) % 63 == 0: the near shade
      {199, 63, 40, 19, 130 + 22}, {200, 63, 40, 20, 130 + 23},  // past the speckle rows: the texel
      {230, 0, 0, 61, 130 + 0},                                  // u wraps: (61 + 3) % 32
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << ", x " << c.x);
    r.speckle_modulus = c.modulus;
    r.speckle_draw = c.draw;
    EXPECT_EQ(TexelAt(scene_, c.x, c.row), c.colour);
  }
  r.tile = nullptr;
}

}  // namespace
