// The generator's canvas: the polygon fill rule on whole and fractional corners, the pixel
// ellipses, outlines on the background, crops past the edge and the ordered dither.
#include "datagen/art/canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The canvas as rows of characters: '.' for the background, '#' for colour 1, 'o' for 2.
std::vector<std::string> Rows(const ART_CANVAS& canvas) {
  std::vector<std::string> rows;
  for (int32_t y = 0; y < canvas.Height(); ++y) {
    std::string row;
    for (int32_t x = 0; x < canvas.Width(); ++x) {
      const uint8_t p = canvas.At(x, y);
      row += p == 1 ? '#' : p == 2 ? 'o' : p == 9 ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// The exact even-odd test of a pixel centre against whole-number corners, in integers.
bool InsideExactly(const std::vector<int32_t>& xy, int32_t x, int32_t y) {
  const size_t n = xy.size() / 2;
  const int64_t px = 2 * x + 1, py = 2 * y + 1;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const int64_t xi = 2 * xy[2 * i], yi = 2 * xy[2 * i + 1], xj = 2 * xy[2 * j], yj = 2 * xy[2 * j + 1];
    if ((yi > py) == (yj > py)) continue;
    const int64_t lhs = (px - xi) * (yj - yi), rhs = (xj - xi) * (py - yi);
    if ((yj > yi) ? lhs < rhs : lhs > rhs) inside = !inside;
  }
  return inside;
}

TEST(ArtCanvasTest, PolygonsFillCentresOnTheirLeftAndTopEdgesOnly) {
  ART_CANVAS whole(6, 5, 9), fractional(6, 5, 9);
  whole.FillPolygon({1, 0, 5, 0, 1, 4}, 1);
  fractional.FillPolygon(std::vector<double>{1.6, 0.2, 4.4, 0.2, 1.6, 3.2}, 1);
  // The centres on the left edge x = 1 are in, those on the slope x + y = 5 are out.
  EXPECT_EQ(Rows(whole), (std::vector<std::string>{".###..", ".##...", ".#....", "......", "......"}));
  EXPECT_EQ(Rows(fractional), (std::vector<std::string>{"..##..", "..#...", "......", "......", "......"}));
}

TEST(ArtCanvasTest, WholeCornerPolygonsMatchTheExactIntegerTest) {
  // Small corners, many centres exactly on edges, self-crossing shapes and corners off the
  // canvas: the scan-line fill in doubles must agree with exact arithmetic everywhere.
  uint32_t seed = 12345;
  auto next = [&seed](int32_t range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 16) % static_cast<uint32_t>(range));
  };
  for (int shape = 0; shape < 300; ++shape) {
    std::vector<int32_t> xy;
    const int corners = 3 + next(4);
    for (int k = 0; k < 2 * corners; ++k) xy.push_back(next(22) - 3);
    ART_CANVAS canvas(16, 16, 9);
    canvas.FillPolygon(std::vector<double>(xy.begin(), xy.end()), 1);
    for (int32_t y = 0; y < 16; ++y) {
      for (int32_t x = 0; x < 16; ++x) {
        ASSERT_EQ(canvas.At(x, y) == 1, InsideExactly(xy, x, y)) << "shape " << shape << " at " << x << ", " << y;
      }
    }
  }
}

TEST(ArtCanvasTest, PixelEllipsesAreRoundAndTheirRingsAndOutlinesHugThem) {
  ART_CANVAS disc(7, 7, 9);
  disc.FillPixelEllipse(3, 3, 2, 2, 1);
  disc.FramePixelEllipse(3, 3, 2, 2, 2);
  EXPECT_EQ(Rows(disc),
            (std::vector<std::string>{".......", "..ooo..", ".o###o.", ".o###o.", ".o###o.", "..ooo..", "......."}));
  // The outline stays on the background, and a shape at the edge gets none past it.
  ART_CANVAS edge(4, 3, 9);
  edge.FillRect(0, 0, 1, 0, 1);
  edge.Outline(2);
  EXPECT_EQ(Rows(edge), (std::vector<std::string>{"##o.", "oo..", "...."}));
}

TEST(ArtCanvasTest, PlaneEllipsesTestPixelCentres) {
  ART_CANVAS canvas(5, 5, 9);
  canvas.FillEllipse(2.5, 2.5, 2, 1.2, 1);
  EXPECT_EQ(Rows(canvas), (std::vector<std::string>{".....", ".###.", "#####", ".###.", "....."}));
  canvas.FillEllipse(1, 1, 0, 3, 2);  // no area: nothing drawn
  EXPECT_EQ(canvas.At(1, 1), 1);
}

TEST(ArtCanvasTest, RectanglesLinesCropsAndPastes) {
  ART_CANVAS canvas(5, 4, 9);
  canvas.FillRect(3, 2, 1, 1, 1);  // corners in either order
  canvas.Line(0, 3, 4, 0, 2);
  EXPECT_EQ(Rows(canvas), (std::vector<std::string>{"....o", ".#oo.", ".o##.", "o...."}));
  // A crop past the edge reads the background there; a paste past it drops what falls off.
  const ART_CANVAS corner = canvas.Crop(3, 2, 3, 3);
  EXPECT_EQ(Rows(corner), (std::vector<std::string>{"#..", "...", "..."}));
  canvas.Paste(corner, 4, 3);
  EXPECT_EQ(canvas.At(4, 3), 1);
  EXPECT_EQ(Rows(canvas)[3], "o...#");
}

TEST(ArtCanvasTest, ShadeDithersBetweenNeighbouringEntries) {
  const ART_RAMP ramp{10, 3};
  struct CASE {
    double level;
    int32_t low, high, high_cells;  // entries used and how many of the 16 cells take the higher
  };
  const CASE cases[] = {{-1, 10, 11, 0},     {0, 10, 11, 0},  {0.25, 10, 11, 8}, {0.5, 11, 12, 0},
                        {0.875, 11, 12, 12}, {1, 12, 12, 16}, {2, 12, 12, 16}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.level);
    ART_CANVAS canvas(4, 4, 0);
    int high = 0;
    for (int32_t y = 0; y < 4; ++y) {
      for (int32_t x = 0; x < 4; ++x) {
        canvas.Shade(x, y, ramp, c.level);
        const uint8_t p = canvas.At(x, y);
        ASSERT_TRUE(p == c.low || p == c.high) << int(p);
        high += p == c.high;
      }
    }
    EXPECT_EQ(high, c.high_cells);
  }
}

}  // namespace
