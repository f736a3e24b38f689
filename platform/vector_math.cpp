// The numeric library of the lake view and the simulation. Each operation keeps its own order
// of 32-bit float steps (and its few double steps) so results match from build to build.
#include "platform/vector_math.h"

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Pairs in the sine and cosine table: 0 to 45 degrees in quarter degrees.
constexpr int VECTOR_SINCOS_PAIRS = 181;

// Degrees per radian as the program stores it (slightly below 180 / pi, and kept so).
constexpr double VECTOR_DEGREES_PER_RADIAN = 57.29577866666166;

// Octant limits of SinCos, compared in double: as floats they would round to the multiples
// of 45 themselves and send an exact multiple to the upper octant.
constexpr double VECTOR_OCTANT_LIMITS[7] = {45.0000001,  90.0000001,  135.0000001, 180.0000001,
                                            225.0000001, 270.0000001, 315.0000001};

// Beyond this size an angle is first cut down by an exact remainder: far out, a step of 360
// no longer changes a float and stepping would never end.
constexpr float VECTOR_STEP_LIMIT = 36000.0f;

struct SINCOS_PAIR {
  float cosine;
  float sine;
};

// The table, built on first use so that no static initialiser can read it unbuilt.
const std::array<SINCOS_PAIR, VECTOR_SINCOS_PAIRS>& SinCosTable() {
  static const std::array<SINCOS_PAIR, VECTOR_SINCOS_PAIRS> table = [] {
    std::array<SINCOS_PAIR, VECTOR_SINCOS_PAIRS> t{};
    for (int k = 0; k < VECTOR_SINCOS_PAIRS; ++k) {
      const double radians = k * std::numbers::pi / 720.0;
      t[k] = {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
    }
    return t;
  }();
  return table;
}

// Brings an angle into [0, 360] by whole turns, as repeated steps of 360 would. Below the
// step limit every step is exact, so the remainder taken beyond it gives the same value; an
// exact positive multiple keeps the 360 that stepping leaves.
float ReduceAngle(float angle) {
  if (!std::isfinite(angle)) return std::numeric_limits<float>::quiet_NaN();
  if (angle > VECTOR_STEP_LIMIT || angle < -VECTOR_STEP_LIMIT) {
    const float rest = std::fmod(angle, 360.0f);
    angle = rest != 0.0f ? rest : (angle > 0.0f ? 360.0f : 0.0f);
  }
  while (angle > 360.0f) angle -= 360.0f;
  while (angle < 0.0f) angle += 360.0f;
  return angle;
}

// True when the angle lies within the tolerance of an integer that is a multiple of 360.
bool IsWholeTurn(float angle) {
  const int nearest = RoundToInt(angle);
  return IsNearZero(angle - static_cast<float>(nearest)) && nearest % 360 == 0;
}

float& At(MATRIX4& m, int row, int column) { return m.m[4 * row + column]; }
float At(const MATRIX4& m, int row, int column) { return m.m[4 * row + column]; }

}  // namespace

int WrapAngle(float* angle) {
  *angle = ReduceAngle(*angle);
  const float off = *angle - 360.0f;
  if (off > -VECTOR_TOLERANCE && off < VECTOR_TOLERANCE) {
    *angle = 0.0f;
    return 1;
  }
  return 0;
}

void SinCos(float angle, float* cosine, float* sine) {
  const float a = ReduceAngle(angle);
  int octant = 0;
  while (octant < 7 && !(static_cast<double>(a) < VECTOR_OCTANT_LIMITS[octant])) ++octant;
  // Even octants count up from their lower multiple of 45, odd ones down from the upper.
  const float reduced =
      (octant % 2 == 0) ? a - 45.0f * static_cast<float>(octant) : 45.0f * static_cast<float>(octant + 1) - a;
  int k = RoundToInt(4.0f * reduced);
  if (k < 0 || k >= VECTOR_SINCOS_PAIRS) k = 0;  // only a non-number angle lands here
  const float c = SinCosTable()[k].cosine;
  const float s = SinCosTable()[k].sine;
  // clang-format off
  switch (octant) {
    case 0: *cosine = c; *sine = s; break;
    case 1: *cosine = s; *sine = c; break;
    case 2: *cosine = -s; *sine = c; break;
    case 3: *cosine = -c; *sine = s; break;
    case 4: *cosine = -c; *sine = -s; break;
    case 5: *cosine = -s; *sine = -c; break;
    case 6: *cosine = s; *sine = -c; break;
    default: *cosine = c; *sine = -s; break;
  }
  // clang-format on
}

float Atan2Degrees(float x, float y) {
  if (IsNearZero(x)) return y > 0.0f ? 90.0f : 270.0f;
  const double f = std::atan(std::fabs(static_cast<double>(y) / static_cast<double>(x))) * VECTOR_DEGREES_PER_RADIAN;
  double result;
  if (x > 0.0f) {
    result = y >= 0.0f ? f : 360.0 - f;
  } else {
    result = y >= 0.0f ? 180.0 - f : 180.0 + f;
  }
  return static_cast<float>(result);
}

int IsNearZero(float x) { return (x > -VECTOR_TOLERANCE && x < VECTOR_TOLERANCE) ? 1 : 0; }

int IsNotNegative(float x) { return x > -VECTOR_TOLERANCE ? 1 : 0; }

int RoundToInt(float x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483648.0f) return INT_MAX;
  if (x <= -2147483648.0f) return INT_MIN;
  const float t = std::trunc(x);
  int n = static_cast<int>(t);
  // In double, t +- 0.5 is exact, so a half is never mistaken for more than a half.
  if (x > 0.0f && static_cast<double>(t) + 0.5 < x) {
    ++n;
  } else if (x < 0.0f && static_cast<double>(t) - 0.5 > x) {
    --n;
  }
  return n;
}

float MatrixMinor(const MATRIX4& matrix, int row, int column) {
  if (row < 0 || row > 3 || column < 0 || column > 3) return 0.0f;
  float s[3][3];
  for (int r = 0, i = 0; r < 4; ++r) {
    if (r == row) continue;
    for (int c = 0, j = 0; c < 4; ++c) {
      if (c == column) continue;
      s[i][j++] = At(matrix, r, c);
    }
    ++i;
  }
  return s[0][0] * (s[1][1] * s[2][2] - s[1][2] * s[2][1]) - s[1][0] * (s[0][1] * s[2][2] - s[0][2] * s[2][1]) +
         s[2][0] * (s[0][1] * s[1][2] - s[0][2] * s[1][1]);
}

void MultiplyMatrix(const MATRIX4& a, const MATRIX4& b, MATRIX4* p) {
  MATRIX4 product;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      float sum = At(a, r, 0) * At(b, 0, c);
      for (int k = 1; k < 4; ++k) sum += At(a, r, k) * At(b, k, c);
      At(product, r, c) = sum;
    }
  }
  *p = product;
}

void MultiplyMatrixInPlace(MATRIX4* a, const MATRIX4& b) { MultiplyMatrix(*a, b, a); }

void InvertMatrix(const MATRIX4& a, MATRIX4* b) {
  MATRIX4 cofactor;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      const float minor = MatrixMinor(a, r, c);
      At(cofactor, r, c) = ((r + c) % 2 == 0) ? minor : -minor;
    }
  }
  float determinant = At(a, 0, 0) * At(cofactor, 0, 0);
  for (int r = 1; r < 4; ++r) determinant += At(a, r, 0) * At(cofactor, r, 0);
  MATRIX4 inverse;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) At(inverse, r, c) = At(cofactor, c, r) / determinant;
  }
  *b = inverse;
}

void RotationMatrix(MATRIX4* m, int axis, float angle) {
  *m = MATRIX_IDENTITY;
  if (IsWholeTurn(angle)) return;
  float c = 0.0f;
  float s = 0.0f;
  SinCos(angle, &c, &s);
  if (axis == 0) {
    At(*m, 1, 1) = c;
    At(*m, 1, 2) = -s;
    At(*m, 2, 1) = s;
    At(*m, 2, 2) = c;
  } else if (axis == 1) {
    At(*m, 0, 0) = c;
    At(*m, 0, 2) = s;
    At(*m, 2, 0) = -s;
    At(*m, 2, 2) = c;
  } else {
    At(*m, 0, 0) = c;
    At(*m, 0, 1) = -s;
    At(*m, 1, 0) = s;
    At(*m, 1, 1) = c;
  }
}

void ViewMatrix(MATRIX4* m, const VECTOR3& point, const VECTOR3& direction, float angle) {
  if (IsWholeTurn(angle)) {
    *m = MATRIX_IDENTITY;
    return;
  }
  MATRIX4 t = MATRIX_IDENTITY;
  At(t, 3, 0) = -point.x;
  At(t, 3, 1) = -point.y;
  At(t, 3, 2) = -point.z;
  MATRIX4 ti;
  InvertMatrix(t, &ti);

  // Turn the direction onto the z axis (Rx, then Ry), rotate about z, and turn back; a
  // direction along x needs no turning and rotates about x itself.
  const float d = std::sqrt(direction.y * direction.y + direction.z * direction.z);
  MATRIX4 rx = MATRIX_IDENTITY;
  MATRIX4 ry = MATRIX_IDENTITY;
  int axis = 2;
  if (IsNearZero(d)) {
    axis = 0;
    if (direction.x < 0.0f) angle = -angle;
  } else {
    At(rx, 1, 1) = direction.z / d;
    At(rx, 1, 2) = direction.y / d;
    At(rx, 2, 1) = -direction.y / d;
    At(rx, 2, 2) = direction.z / d;
    At(ry, 0, 0) = d;
    At(ry, 0, 2) = direction.x;
    At(ry, 2, 0) = -direction.x;
    At(ry, 2, 2) = d;
  }
  MATRIX4 r;
  RotationMatrix(&r, axis, angle);
  MATRIX4 rxi = MATRIX_IDENTITY;
  MATRIX4 ryi = MATRIX_IDENTITY;
  if (axis == 2) {
    InvertMatrix(rx, &rxi);
    InvertMatrix(ry, &ryi);
  }

  *m = t;
  MultiplyMatrixInPlace(m, rx);
  MultiplyMatrixInPlace(m, ry);
  MultiplyMatrixInPlace(m, r);
  MultiplyMatrixInPlace(m, ryi);
  MultiplyMatrixInPlace(m, rxi);
  MultiplyMatrixInPlace(m, ti);
}

void VectorTimesMatrix(const float v[4], const MATRIX4& m, float out[4]) {
  float result[4];
  for (int i = 0; i < 4; ++i) {
    float sum = v[0] * At(m, 0, i);
    for (int j = 1; j < 4; ++j) sum += v[j] * At(m, j, i);
    result[i] = sum;
  }
  for (int i = 0; i < 4; ++i) out[i] = result[i];
}

void MatrixTimesVector(const MATRIX4& m, const float v[4], float out[4]) {
  float result[4];
  for (int i = 0; i < 4; ++i) {
    float sum = At(m, i, 0) * v[0];
    for (int j = 1; j < 4; ++j) sum += At(m, i, j) * v[j];
    result[i] = sum;
  }
  for (int i = 0; i < 4; ++i) out[i] = result[i];
}

float TripleProduct(const VECTOR3& a, const VECTOR3& b, const VECTOR3& c) {
  VECTOR3 bc;
  CrossProduct(b, c, &bc);
  float result = 0.0f;
  DotProduct(a, bc, &result);
  return result;
}

void SolveLinear3(const VECTOR3& a, const VECTOR3& b, const VECTOR3& c, const VECTOR3& r, VECTOR3* out) {
  const float d = TripleProduct(a, b, c);
  VECTOR3 bc, ca, ra;
  CrossProduct(b, c, &bc);
  CrossProduct(c, a, &ca);
  CrossProduct(r, a, &ra);
  float x = 0.0f, y = 0.0f, z = 0.0f;
  DotProduct(r, bc, &x);
  DotProduct(r, ca, &y);
  DotProduct(b, ra, &z);
  *out = {x / d, y / d, z / d};
}

float VectorLength(const VECTOR3& v) {
  const float squares = v.x * v.x + v.y * v.y + v.z * v.z;
  return static_cast<float>(std::sqrt(static_cast<double>(squares)));
}

void NormalizeVector(VECTOR3* v) {
  const float squares = v->x * v->x + v->y * v->y + v->z * v->z;
  const double scale = 1.0 / std::sqrt(static_cast<double>(squares));
  v->x = static_cast<float>(v->x * scale);
  v->y = static_cast<float>(v->y * scale);
  v->z = static_cast<float>(v->z * scale);
}

void DivideVector(VECTOR3* v, float s) {
  const float scale = 1.0f / s;
  v->x *= scale;
  v->y *= scale;
  v->z *= scale;
}

void CrossProduct(const VECTOR3& a, const VECTOR3& b, VECTOR3* out) {
  *out = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

void DotProduct(const VECTOR3& a, const VECTOR3& b, float* out) {
  float sum = a.x * b.x;
  sum = sum + a.y * b.y;
  sum = sum + a.z * b.z;
  *out = sum;
}

char ToUpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

float CelsiusToFahrenheit(float celsius) { return celsius * 9.0f * 0.2f + 32.0f; }
