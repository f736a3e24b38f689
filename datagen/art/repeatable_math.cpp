// The fixed polynomials and the hash behind the generator's pictures; std::sin and
// std::atan2 may round differently from one library to the next, these never do.
#include "datagen/art/repeatable_math.h"

#include <algorithm>
#include <cmath>

double ArtSin(double radians) {
  // Reduce to -pi..pi, then to -pi/2..pi/2, where the odd polynomial is good to 1e-9.
  double x = radians - 2 * ART_PI * std::floor((radians + ART_PI) / (2 * ART_PI));
  if (x > ART_PI / 2) x = ART_PI - x;
  if (x < -ART_PI / 2) x = -ART_PI - x;
  const double x2 = x * x;
  return x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42 * (1 - x2 / 72 * (1 - x2 / 110 * (1 - x2 / 156))))));
}

double ArtCos(double radians) { return ArtSin(radians + ART_PI / 2); }

double ArtAngle(double x, double y) {
  if (x == 0 && y == 0) return 0;
  const double ax = std::fabs(x), ay = std::fabs(y);
  const double z = std::min(ax, ay) / std::max(ax, ay);
  const double z2 = z * z;
  double a = z * (0.9998660 + z2 * (-0.3302995 + z2 * (0.1801410 + z2 * (-0.0851330 + z2 * 0.0208351))));
  if (ay > ax) a = ART_PI / 2 - a;
  if (x < 0) a = ART_PI - a;
  if (y < 0) a = 2 * ART_PI - a;
  return a;
}

double ArtNoise(uint32_t seed) {
  uint32_t h = seed * 0x9E3779B1u;
  h ^= h >> 15;
  h *= 0x85EBCA77u;
  h ^= h >> 13;
  h *= 0xC2B2AE3Du;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777216.0;
}
