// The generator's own sine, cosine, arc tangent and noise: fixed polynomials and integer
// hashing, so every build and library draws the same pictures to the byte.
#pragma once

#include <cstdint>

// Pi to the precision of a double.
constexpr double ART_PI = 3.14159265358979323846;

// Sine of an angle in radians, from a fixed polynomial.
double ArtSin(double radians);
// Cosine of an angle in radians, from the same polynomial.
double ArtCos(double radians);
// The angle of (x, y) in radians, 0 to 2 pi, counter-clockwise from +x with y up.
double ArtAngle(double x, double y);
// A repeatable pseudo-random value 0 to 1 for an integer seed.
double ArtNoise(uint32_t seed);
