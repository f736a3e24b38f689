// The numeric library: angle wrapping, the table sine and cosine with its octants, direction
// angles, rounding, the matrix builders and the small vector helpers.
#include "platform/vector_math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Table pair k computed here on its own: {cos(k/4 degrees), sin(k/4 degrees)} in float.
struct PAIR {
  float c, s;
};
PAIR TablePair(int k) {
  const double radians = (k / 4.0) * std::numbers::pi / 180.0;
  return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

float At(const MATRIX4& m, int r, int c) { return m.m[4 * r + c]; }

void ExpectNearMatrix(const MATRIX4& got, const MATRIX4& want, float tolerance) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(got.m[i], want.m[i], tolerance) << "element " << i;
}

// A point as a row (w = 1) through M.
VECTOR3 Transform(const VECTOR3& p, const MATRIX4& m) {
  const float v[4] = {p.x, p.y, p.z, 1.0f};
  float out[4];
  VectorTimesMatrix(v, m, out);
  return {out[0], out[1], out[2]};
}

TEST(VectorMathTest, WrapAngleBringsAnglesIntoOneTurn) {
  const float inf = std::numeric_limits<float>::infinity();
  struct CASE {
    float in, out;
    int at_full_turn;
  } cases[] = {
      {-30.0f, 330.0f, 0},
      {720.0f, 0.0f, 1},
      {359.99995f, 0.0f, 1},
      {360.0f, 0.0f, 1},
      {0.0f, 0.0f, 0},
      {-720.0f, 0.0f, 0},
      {725.5f, 5.5f, 0},
      {-1e-10f, 0.0f, 1},
      // Far angles end without stepping forever; an exact multiple still counts as a turn.
      {3600090.0f, 90.0f, 0},
      {3600000.0f, 0.0f, 1},
      {-3599910.0f, 90.0f, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.in);
    float angle = c.in;
    EXPECT_EQ(WrapAngle(&angle), c.at_full_turn);
    EXPECT_EQ(angle, c.out);
  }
  for (float bad : {inf, -inf, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(bad);
    float angle = bad;
    EXPECT_EQ(WrapAngle(&angle), 0);
    EXPECT_TRUE(std::isnan(angle));
  }
  float huge = 1e30f;
  WrapAngle(&huge);
  EXPECT_TRUE(huge >= 0.0f && huge <= 360.0f) << huge;
}

TEST(VectorMathTest, SinCosReadsTheTablePairOfItsOctant) {
  // swapped: the octant takes the cosine from the sine column and the other way round.
  struct CASE {
    float angle;
    int k;
    bool swapped;
    float cos_sign, sin_sign;
  } cases[] = {
      {0.0f, 0, false, 1, 1},      {0.125f, 0, false, 1, 1},  // a half rounds toward zero
      {0.13f, 1, false, 1, 1},     {30.0f, 120, false, 1, 1},
      {45.0f, 180, false, 1, 1},  // an exact multiple of 45 stays in the lower octant
      {46.0f, 176, true, 1, 1},    {90.0f, 0, true, 1, 1},
      {100.0f, 40, true, -1, 1},   {135.0f, 180, true, -1, 1},
      {170.3f, 39, false, -1, 1},  {180.0f, 0, false, -1, 1},
      {200.5f, 82, false, -1, -1}, {225.0f, 180, false, -1, -1},
      {260.0f, 40, true, -1, -1},  {300.0f, 120, true, 1, -1},
      {350.0f, 40, false, 1, -1},  {360.0f, 0, false, 1, -1},
      {-30.0f, 120, false, 1, -1}, {405.0f, 180, false, 1, 1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.angle);
    const PAIR p = TablePair(c.k);
    float cosine = 9.0f, sine = 9.0f;
    SinCos(c.angle, &cosine, &sine);
    const float want_cos = c.cos_sign * (c.swapped ? p.s : p.c);
    const float want_sin = c.sin_sign * (c.swapped ? p.c : p.s);
    EXPECT_EQ(cosine, want_cos);
    EXPECT_EQ(sine, want_sin);
    // At multiples of 90 the wrong octant differs only in the sign of a zero.
    EXPECT_EQ(std::signbit(cosine), std::signbit(want_cos));
    EXPECT_EQ(std::signbit(sine), std::signbit(want_sin));
  }
}

TEST(VectorMathTest, SinCosTableHoldsTheRoundedStandardValues) {
  float cosine = 0.0f, sine = 0.0f;
  SinCos(45.0f, &cosine, &sine);
  EXPECT_EQ(cosine, 0.70710677f);
  EXPECT_EQ(sine, 0.70710677f);
  SinCos(30.0f, &cosine, &sine);
  EXPECT_EQ(cosine, 0.866025388f);
  EXPECT_EQ(sine, 0.5f);
  SinCos(std::numeric_limits<float>::quiet_NaN(), &cosine, &sine);  // must not read outside
  EXPECT_EQ(cosine, 1.0f);
}

TEST(VectorMathTest, Atan2DegreesCoversEveryQuadrant) {
  struct CASE {
    float x, y, degrees;
  } cases[] = {
      {0.00005f, -1.0f, 270.0f},
      {0.00005f, 1.0f, 90.0f},
      {0.0f, 0.0f, 270.0f},
      {-1.0f, 0.0f, 180.0f},
      {1.0f, -1.0f, 315.0f},
      {1.0f, 0.0f, 0.0f},
      {1.0f, 1.0f, 45.0f},
      {-1.0f, 1.0f, 135.0f},
      {-1.0f, -1.0f, 225.0f},
      // The stored factor, not 180 / pi, shows here (that one gives 6.84277344).
      {1.0f, 0.12f, 6.84277296f},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_EQ(Atan2Degrees(c.x, c.y), c.degrees);
  }
}

TEST(VectorMathTest, RoundToIntTakesHalvesTowardZero) {
  struct CASE {
    float in;
    int out;
  } cases[] = {
      {3.5f, 3},        {-3.5f, -3},       {3.51f, 4},
      {-3.51f, -4},     {2.5f, 2},         {-2.5f, -2},
      {0.49f, 0},       {-0.51f, -1},      {0.0f, 0},
      {7.0f, 7},        {-7.2f, -7},       {16777215.0f, 16777215},
      {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const CASE& c : cases) EXPECT_EQ(RoundToInt(c.in), c.out) << c.in;
}

TEST(VectorMathTest, ToleranceTestsAreStrict) {
  struct CASE {
    float x;
    int near_zero, not_negative;
  } cases[] = {{0.0001f, 0, 1}, {0.00009f, 1, 1}, {-0.00009f, 1, 1}, {-0.0001f, 0, 0}, {-5.0f, 0, 0}, {5.0f, 0, 1}};
  for (const CASE& c : cases) {
    EXPECT_EQ(IsNearZero(c.x), c.near_zero) << c.x;
    EXPECT_EQ(IsNotNegative(c.x), c.not_negative) << c.x;
  }
}

TEST(VectorMathTest, RotationMatrixIsTheIdentityAtWholeTurns) {
  for (float angle : {-720.0f, 0.0f, 360.0f, 1080.0f, 360.00005f, -359.99995f}) {
    for (int axis : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "angle " << angle << " axis " << axis);
      MATRIX4 m;
      RotationMatrix(&m, axis, angle);
      ExpectNearMatrix(m, MATRIX_IDENTITY, 0.0f);
    }
  }
  MATRIX4 m;
  RotationMatrix(&m, 1, 0.5f);
  EXPECT_NE(At(m, 0, 0), 1.0f);
  EXPECT_NE(At(m, 0, 2), 0.0f);
}

TEST(VectorMathTest, RotationMatrixPlacesCosineAndSineByAxis) {
  float c = 0.0f, s = 0.0f;
  SinCos(30.0f, &c, &s);
  // Rows and columns of the four elements: {c, -s, s, c}; axis 7 means z like any other.
  struct CASE {
    int axis;
    int cells[4][2];
  } cases[] = {{0, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
               {1, {{0, 0}, {2, 0}, {0, 2}, {2, 2}}},
               {2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
               {7, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}}};
  for (const CASE& k : cases) {
    SCOPED_TRACE(k.axis);
    MATRIX4 want = MATRIX_IDENTITY;
    const float values[4] = {c, -s, s, c};
    for (int i = 0; i < 4; ++i) want.m[4 * k.cells[i][0] + k.cells[i][1]] = values[i];
    MATRIX4 m;
    RotationMatrix(&m, k.axis, 30.0f);
    ExpectNearMatrix(m, want, 0.0f);
  }
}

TEST(VectorMathTest, TranslationSitsInTheLastRow) {
  MATRIX4 t = MATRIX_IDENTITY;
  t.m[12] = 10.0f;
  t.m[13] = 20.0f;
  t.m[14] = 30.0f;
  MATRIX4 scale = MATRIX_IDENTITY;
  scale.m[0] = scale.m[5] = scale.m[10] = 2.0f;

  float v[4] = {1.0f, 2.0f, 3.0f, 1.0f};
  float out[4];
  VectorTimesMatrix(v, t, out);
  EXPECT_EQ(out[0], 11.0f);
  EXPECT_EQ(out[2], 33.0f);
  MatrixTimesVector(t, v, out);
  EXPECT_EQ(out[0], 1.0f);
  EXPECT_EQ(out[3], 141.0f);

  // Translate, then scale: T S as rows; S T would scale first.
  MATRIX4 p;
  MultiplyMatrix(t, scale, &p);
  EXPECT_EQ(Transform({1.0f, 2.0f, 3.0f}, p).x, 22.0f);
  MultiplyMatrixInPlace(&scale, t);
  EXPECT_EQ(Transform({1.0f, 2.0f, 3.0f}, scale).x, 12.0f);
  VectorTimesMatrix(v, t, v);  // in place
  EXPECT_EQ(v[1], 22.0f);
}

TEST(VectorMathTest, ViewMatrixRotatesAboutTheLineAndInvertsBack) {
  const VECTOR3 point = {1.0f, 2.0f, 3.0f};
  VECTOR3 dir = {1.0f, 2.0f, 2.0f};
  NormalizeVector(&dir);
  MATRIX4 m;
  ViewMatrix(&m, point, dir, 30.0f);

  // Points on the line stay; a point off it keeps its distance and turns by the angle.
  const VECTOR3 along = {point.x + 2 * dir.x, point.y + 2 * dir.y, point.z + 2 * dir.z};
  for (const VECTOR3& q : {point, along}) {
    const VECTOR3 moved = Transform(q, m);
    EXPECT_NEAR(moved.x, q.x, 1e-5f);
    EXPECT_NEAR(moved.y, q.y, 1e-5f);
    EXPECT_NEAR(moved.z, q.z, 1e-5f);
  }
  // (2, -2, 1) is normal to the direction.
  const VECTOR3 off = {point.x + 2.0f, point.y - 2.0f, point.z + 1.0f};
  const VECTOR3 moved = Transform(off, m);
  const VECTOR3 a = {off.x - point.x, off.y - point.y, off.z - point.z};
  const VECTOR3 b = {moved.x - point.x, moved.y - point.y, moved.z - point.z};
  float dot = 0.0f;
  DotProduct(a, b, &dot);
  EXPECT_NEAR(VectorLength(b), 3.0f, 1e-5f);
  EXPECT_NEAR(dot / 9.0f, std::cos(30.0 * std::numbers::pi / 180.0), 1e-5);

  MATRIX4 inverse, product;
  InvertMatrix(m, &inverse);
  MultiplyMatrix(m, inverse, &product);
  ExpectNearMatrix(product, MATRIX_IDENTITY, 1e-5f);
  InvertMatrix(inverse, &inverse);  // in place, back to the start
  ExpectNearMatrix(inverse, m, 1e-5f);
}

TEST(VectorMathTest, ViewMatrixAlongTheAxesMatchesRotationMatrix) {
  const VECTOR3 origin = {0.0f, 0.0f, 0.0f};
  MATRIX4 view, rotation;
  ViewMatrix(&view, origin, {1.0f, 0.0f, 0.0f}, 40.0f);
  RotationMatrix(&rotation, 0, 40.0f);
  ExpectNearMatrix(view, rotation, 1e-6f);
  ViewMatrix(&view, origin, {-1.0f, 0.0f, 0.0f}, 40.0f);  // the other way round
  RotationMatrix(&rotation, 0, -40.0f);
  ExpectNearMatrix(view, rotation, 1e-6f);
  ViewMatrix(&view, origin, {0.0f, 0.0f, 1.0f}, 40.0f);
  RotationMatrix(&rotation, 2, 40.0f);
  ExpectNearMatrix(view, rotation, 1e-6f);
  ViewMatrix(&view, {5.0f, 6.0f, 7.0f}, {0.0f, 0.6f, 0.8f}, -360.00005f);
  ExpectNearMatrix(view, MATRIX_IDENTITY, 0.0f);
}

TEST(VectorMathTest, SolveLinear3FindsTheCoefficients) {
  // r = 1 a - 2 b + 3 c, and a . (b x c) is the determinant 18.
  const VECTOR3 a = {2.0f, 1.0f, 0.0f}, b = {1.0f, 3.0f, 1.0f}, c = {0.0f, 1.0f, 4.0f};
  const VECTOR3 r = {0.0f, -2.0f, 10.0f};
  EXPECT_EQ(TripleProduct(a, b, c), 18.0f);
  VECTOR3 out;
  SolveLinear3(a, b, c, r, &out);
  EXPECT_FLOAT_EQ(out.x, 1.0f);
  EXPECT_FLOAT_EQ(out.y, -2.0f);
  EXPECT_FLOAT_EQ(out.z, 3.0f);
}

TEST(VectorMathTest, VectorHelpers) {
  VECTOR3 cross;
  CrossProduct({1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, &cross);
  EXPECT_EQ(cross.z, 1.0f);
  VECTOR3 v = {3.0f, 4.0f, 12.0f};
  EXPECT_EQ(VectorLength(v), 13.0f);
  DivideVector(&v, 2.0f);
  EXPECT_EQ(v.y, 2.0f);
  NormalizeVector(&v);
  EXPECT_FLOAT_EQ(v.z, 12.0f / 13.0f);
  EXPECT_FLOAT_EQ(VectorLength(v), 1.0f);
}

TEST(VectorMathTest, ToUpperAsciiAndFahrenheit) {
  for (char ch : {'a', 'm', 'z'}) EXPECT_EQ(ToUpperAscii(ch), ch - 'a' + 'A') << ch;
  for (char ch : {'`', '{', 'A', 'Z', '5', ' ', static_cast<char>(0xE4)}) {
    EXPECT_EQ(ToUpperAscii(ch), ch) << static_cast<int>(ch);
  }
  EXPECT_EQ(CelsiusToFahrenheit(100.0f), 212.0f);
  EXPECT_EQ(CelsiusToFahrenheit(-40.0f), -40.0f);
  // c x 9 x 0.2 in float; c x 1.8 would give -39.4599991.
  EXPECT_EQ(CelsiusToFahrenheit(-39.7f), -39.4600067f);
}

}  // namespace
