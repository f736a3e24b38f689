// The numeric library of the lake view and the fishing simulation: angles in degrees with a
// table-driven sine and cosine, tolerant float tests, rounding, and 4 x 4 matrices and
// 3-vectors in 32-bit floats. Every result must be the same on every build.
#pragma once

// A point or direction in 32-bit floats.
struct VECTOR3 {
  float x, y, z;
};

// A 4 x 4 matrix stored row by row: element [r][c] at m[4 * r + c]. Points are rows (v' = v M,
// translation in the last row).
struct MATRIX4 {
  float m[16];
};

// The one tolerance of every float comparison (a 32-bit float, as stored).
inline constexpr float VECTOR_TOLERANCE = 0.0001f;

// The identity that every matrix builder starts from.
inline constexpr MATRIX4 MATRIX_IDENTITY = {{1.0f, 0.0f, 0.0f, 0.0f,  //
                                             0.0f, 1.0f, 0.0f, 0.0f,  //
                                             0.0f, 0.0f, 1.0f, 0.0f,  //
                                             0.0f, 0.0f, 0.0f, 1.0f}};

// Brings the angle into [0, 360]; an angle within the tolerance of 360 becomes 0 and the
// result is 1, else the result is 0. A non-finite angle becomes NaN (result 0).
int WrapAngle(float* angle);

// Cosine and sine of an angle in degrees, read from the quarter-degree table.
void SinCos(float angle, float* cosine, float* sine);

// Direction of (x, y) in degrees, 0 to 360 (90 or 270 when x is within the tolerance of 0).
float Atan2Degrees(float x, float y);

// 1 when x lies strictly within the tolerance of 0, else 0.
int IsNearZero(float x);

// 1 when x is above minus the tolerance, else 0.
int IsNotNegative(float x);

// Nearest integer with halves toward zero (2.5 gives 2); NaN gives 0, huge values saturate.
int RoundToInt(float x);

// Determinant of the 3 x 3 matrix left after removing one row and column (0 to 3; any other
// index gives 0).
float MatrixMinor(const MATRIX4& matrix, int row, int column);

// P = A B. P may be A or B.
void MultiplyMatrix(const MATRIX4& a, const MATRIX4& b, MATRIX4* p);

// A = A B.
void MultiplyMatrixInPlace(MATRIX4* a, const MATRIX4& b);

// B = inverse of A by cofactors; A must be invertible (no test for a zero determinant).
void InvertMatrix(const MATRIX4& a, MATRIX4* b);

// Rotation by an angle in degrees about axis 0 (x), 1 (y) or any other value (z).
void RotationMatrix(MATRIX4* m, int axis, float angle);

// Rotation by an angle in degrees about the line through a point along a unit direction.
void ViewMatrix(MATRIX4* m, const VECTOR3& point, const VECTOR3& direction, float angle);

// out[i] = sum over j of v[j] M[j][i] (out may be v).
void VectorTimesMatrix(const float v[4], const MATRIX4& m, float out[4]);

// out[i] = sum over j of M[i][j] v[j] (out may be v).
void MatrixTimesVector(const MATRIX4& m, const float v[4], float out[4]);

// a . (b x c).
float TripleProduct(const VECTOR3& a, const VECTOR3& b, const VECTOR3& c);

// The x, y, z with x a + y b + z c = r, by Cramer's rule (no test for a singular system).
void SolveLinear3(const VECTOR3& a, const VECTOR3& b, const VECTOR3& c, const VECTOR3& r, VECTOR3* out);

// sqrt(x^2 + y^2 + z^2).
float VectorLength(const VECTOR3& v);

// Scales v to unit length (no test for a zero vector).
void NormalizeVector(VECTOR3* v);

// Scales v by 1 / s (no test for zero).
void DivideVector(VECTOR3* v, float s);

// out = a x b (out may be a or b).
void CrossProduct(const VECTOR3& a, const VECTOR3& b, VECTOR3* out);

// out = a . b.
void DotProduct(const VECTOR3& a, const VECTOR3& b, float* out);

// a to z made A to Z; every other character unchanged.
char ToUpperAscii(char c);

// Degrees Celsius to degrees Fahrenheit (c x 9 x 0.2 + 32).
float CelsiusToFahrenheit(float celsius);
