// Polygon fills with their point test, and ellipses, arcs and pie slices, pixel for pixel.
#include "kits/gfx/gfx_shape.h"

#include <gtest/gtest.h>

#include "gfx_fixture.h"
#include "kits/gfx/gfx_draw.h"

namespace {

TEST(GfxPolygonTest, RectangleAsPolygonCoversLikeAKitRectangle) {
  GFX_TEST_CANVAS canvas(6, 5);
  GfxPenColour(1);
  const GFX_POINT square[] = {{1, 1}, {4, 1}, {4, 3}, {1, 3}};
  GfxFillPolygon(4, square, GFX_SHAPE_CONVEX);
  EXPECT_EQ(canvas.Picture(),
            "......\n"
            ".###..\n"
            ".###..\n"
            "......\n"
            "......\n");
}

TEST(GfxPolygonTest, EvenOddRuleLeavesTheCentreOfASelfCrossingStar) {
  GFX_TEST_CANVAS canvas(11, 11);
  GfxPenColour(1);
  const GFX_POINT star[] = {{5, 0}, {8, 10}, {0, 4}, {10, 4}, {2, 10}};
  GfxFillPolygon(5, star, GFX_SHAPE_COMPLEX);
  EXPECT_EQ(canvas.At(5, 6), 0);  // the pentagon in the middle is crossed twice
  EXPECT_EQ(canvas.At(5, 2), 1);
  EXPECT_EQ(canvas.At(1, 4), 1);
}

TEST(GfxPolygonTest, PointTestAgreesWithTheFillOnEveryPixel) {
  const GFX_POINT shapes[][5] = {
      {{0, 0}, {9, 2}, {3, 9}, {0, 0}, {0, 0}},
      {{5, 0}, {8, 10}, {0, 4}, {10, 4}, {2, 10}},
      {{-3, 2}, {12, 1}, {12, 7}, {6, 3}, {1, 11}},
  };
  const int counts[] = {3, 5, 5};
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    GFX_TEST_CANVAS canvas(12, 12);
    GfxPenColour(1);
    GfxFillPolygon(counts[s], shapes[s], GFX_SHAPE_NONCONVEX);
    const GFX_RECT limit{0, 0, 12, 12};
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x)
        ASSERT_EQ(GfxPointInPolygon(x, y, counts[s], shapes[s], limit), canvas.At(x, y)) << x << "," << y;
  }
  const GFX_POINT square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  EXPECT_EQ(GfxPointInPolygon(2, 2, 4, square, GFX_RECT{0, 0, 2, 4}), 0);  // right of the limit
  EXPECT_EQ(GfxPointInPolygon(1, 2, 4, square, GFX_RECT{0, 0, 2, 4}), 1);
  EXPECT_EQ(GfxPointInPolygon(1, 1, 2, square, GFX_RECT{0, 0, 4, 4}), 0);  // not a polygon
}

TEST(GfxPolygonTest, SmallFiguresWalkTheSamePixelsAsThePointTest) {
  // Random triangles, quadrilaterals and self-crossing octagons, some reaching far off the
  // canvas: the fill of small figures walks its edges in whole numbers, the point test
  // works each row's crossings out in doubles, and both must agree on every pixel.
  uint32_t seed = 12345;
  const auto next = [&seed](int32_t range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(range));
  };
  for (int figure = 0; figure < 600; ++figure) {
    SCOPED_TRACE(figure);
    const int count = figure % 3 == 0 ? 3 : figure % 3 == 1 ? 4 : 8;
    const int32_t reach = figure % 10 == 0 ? 60000 : 90;
    GFX_POINT points[8];
    for (int k = 0; k < count; ++k) {
      points[k] = GFX_POINT{static_cast<int16_t>(next(reach) - reach / 2 + 20),
                            static_cast<int16_t>(next(reach) - reach / 2 + 20)};
    }
    GFX_TEST_CANVAS canvas(40, 40);
    GfxPenColour(1);
    GfxFillPolygon(count, points, GFX_SHAPE_NONCONVEX);
    const GFX_RECT limit{0, 0, 40, 40};
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        ASSERT_EQ(GfxPointInPolygon(x, y, count, points, limit), canvas.At(x, y)) << x << "," << y;
  }
}

TEST(GfxPolygonTest, PolyLineIsNotClosed) {
  GFX_TEST_CANVAS canvas(4, 4);
  GfxPenColour(1);
  const GFX_POINT corner[] = {{0, 0}, {3, 0}, {3, 3}};
  GfxPolyLine(3, corner);
  EXPECT_EQ(canvas.Picture(), "####\n...#\n...#\n...#\n");
}

TEST(GfxEllipseTest, FillFrameArcAndPie) {
  GFX_TEST_CANVAS canvas(7, 7);
  GfxPenColour(1);
  GfxFillEllipse(GFX_RECT{0, 0, 7, 7});
  EXPECT_EQ(canvas.Picture(),
            "..###..\n"
            ".#####.\n"
            "#######\n"
            "#######\n"
            "#######\n"
            ".#####.\n"
            "..###..\n");
  GfxPenColour(2);
  GfxFrameEllipse(GFX_RECT{0, 0, 7, 7});
  EXPECT_EQ(canvas.Picture(),
            "..222..\n"
            ".2###2.\n"
            "2#####2\n"
            "2#####2\n"
            "2#####2\n"
            ".2###2.\n"
            "..222..\n");
  GFX_TEST_CANVAS pie(7, 7);
  GfxPenColour(1);
  GfxFillPie(GFX_RECT{0, 0, 7, 7}, 0, 90);  // the upper right quarter
  GfxPenColour(2);
  GfxFrameArc(GFX_RECT{0, 0, 7, 7}, 180, 270);  // the lower left quarter of the outline
  EXPECT_EQ(pie.Picture(),
            "...##..\n"
            "...###.\n"
            "...####\n"
            "2..####\n"
            "2......\n"
            ".2.....\n"
            "..22...\n");
}

}  // namespace
