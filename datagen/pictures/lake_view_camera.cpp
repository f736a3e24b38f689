// The generator's copy of the lake view's camera: eye offset (1.72, -2.8, -2.0), the eye
// turned 20 degrees left and 20 down, the focal distance 1 / tan 46 degrees and view 0's
// window (-1 .. 1 by -0.53 .. 0.53) on the viewport (2, 52) .. (637, 390).
#include "datagen/pictures/lake_view_camera.h"

#include "datagen/art/repeatable_math.h"

namespace {

constexpr double kEye[3] = {1.72, -2.8, -2.0};
constexpr double kFocal = 0.96568877480707404;
constexpr double kScaleX = 317.5, kOffsetX = 319.5;
constexpr double kScaleY = 338.0 / 1.06, kOffsetY = 52.0 + 0.53 * 338.0 / 1.06;

double Cos20() { return ArtCos(20.0 * ART_PI / 180.0); }
double Sin20() { return ArtSin(20.0 * ART_PI / 180.0); }

}  // namespace

LAKE_VIEW_POINT ProjectBoatPoint(double x, double y, double z) {
  const double c = Cos20(), s = Sin20();
  x -= kEye[0];
  y -= kEye[1];
  z -= kEye[2];
  // Turned about the vertical axis, then about the side axis (row vectors, as the program).
  const double x1 = x * c + z * s, z1 = -x * s + z * c;
  const double y2 = y * c - z1 * s, z2 = y * s + z1 * c;
  if (z2 <= 1e-6) return LAKE_VIEW_POINT{0.0, 0.0, z2};
  return LAKE_VIEW_POINT{x1 * kFocal / z2 * kScaleX + kOffsetX, y2 * kFocal / z2 * kScaleY + kOffsetY, z2};
}

void TurnBoatPoint(double relative, double* x, double* z) {
  const double a = relative * ART_PI / 180.0;
  const double c = ArtCos(a), s = ArtSin(a);
  const double bx = *x, bz = *z;
  *x = bx * c + bz * s;
  *z = -bx * s + bz * c;
}

bool WaterPointAt(double screen_x, double screen_y, double* x, double* z) {
  const double c = Cos20(), s = Sin20();
  // The ray in eye space, then turned back to the view's frame.
  const double ex = (screen_x - kOffsetX) / kScaleX, ey = (screen_y - kOffsetY) / kScaleY, ez = kFocal;
  const double y1 = ey * c + ez * s, z1 = -ey * s + ez * c;
  const double x0 = ex * c - z1 * s, z0 = ex * s + z1 * c;
  if (y1 <= 1e-6) return false;
  const double t = -kEye[1] / y1;
  *x = kEye[0] + x0 * t;
  *z = kEye[2] + z0 * t;
  return true;
}
