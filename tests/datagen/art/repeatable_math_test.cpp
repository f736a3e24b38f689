// The generator's own arithmetic: close to the library's sine and arc tangent everywhere,
// and its noise pinned to known values, since every picture's bytes rest on them.
#include "datagen/art/repeatable_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RepeatableMathTest, SineAndCosineFollowTheLibraryToNineDigits) {
  for (double a : {-1000.25, -7.0, -ART_PI, -2.0, -0.5, 0.0, 1e-9, 0.7, ART_PI / 2, 2.5, ART_PI, 4.0, 6.2, 31.4, 1e4}) {
    SCOPED_TRACE(a);
    EXPECT_NEAR(ArtSin(a), std::sin(a), 2e-9);
    EXPECT_NEAR(ArtCos(a), std::cos(a), 2e-9);
  }
}

TEST(RepeatableMathTest, AngleRunsCounterClockwiseFromZeroToTwoPi) {
  struct CASE {
    double x, y;
  };
  const CASE cases[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 2}, {-1, 0}, {-3, -1}, {0, -1}, {2, -0.1}, {1e-6, -1}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    double expected = std::atan2(c.y, c.x);
    if (expected < 0) expected += 2 * ART_PI;
    const double angle = ArtAngle(c.x, c.y);
    EXPECT_NEAR(angle, expected, 2e-5);  // the polynomial is good to about 1e-5
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 2 * ART_PI);
  }
  EXPECT_EQ(ArtAngle(0, 0), 0);
}

TEST(RepeatableMathTest, NoiseIsPinnedToItsKnownValues) {
  struct CASE {
    uint32_t seed;
    double in_steps;  // the value in steps of 2^-24
  };
  const CASE cases[] = {{0, 0}, {1, 11949740}, {2, 7490574}, {12345, 8952914}, {0xFFFFFFFFu, 14131428}};
  for (const CASE& c : cases) EXPECT_EQ(ArtNoise(c.seed) * 16777216.0, c.in_steps) << c.seed;
}

}  // namespace
