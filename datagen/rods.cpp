// The rods' bend tables: the rod is a bending beam whose curvature is spread along its
// action (deep into the middle for a moderate rod, the last third for a fast one) and whose
// tip angle grows with the line's tension and with the sine of the rod-to-line angle. Each
// point is found by walking the bent rod, so it keeps its distance along the rod. Everything
// is computed with the generator's own sine, so the bytes are the same on every build.
#include "datagen/rods.h"

#include <cmath>

#include "datagen/art/repeatable_math.h"
#include "datagen/byte_writer.h"
#include "datagen/container_writer.h"

const CATALOGUE_ROD g_catalogue_rods[CATALOGUE_RODS] = {
    {"ROD001.ROD", "5'3\" Light Spincast 4-8 lb", 1.9 * 0.84, 2.5, 0.10, 0.45},
    {"ROD002.ROD", "5'8\" Medium Spinning 6-12 lb", 1.9 * 0.91, 5.0, 0.40, 0.72},
    {"ROD003.ROD", "6'3\" Med-Heavy Casting 10-17 lb", 1.9, 9.0, 0.45, 0.80},
};

namespace {

constexpr int kPoints = 9, kAngles = 18, kDistances = 28;
constexpr double kTensions[14] = {0.5, 1, 1.5, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// The deepest the tip turns toward the line, degrees.
constexpr double kDeepestTipAngle = 100.0;
// Steps of the walk along the rod.
constexpr int kWalkSteps = 900;

double SmoothStep(double from, double to, double u) {
  if (u <= from) return 0.0;
  if (u >= to) return 1.0;
  const double t = (u - from) / (to - from);
  return t * t * (3.0 - 2.0 * t);
}

// The share of the rod's bend at u (0 butt, 1 tip): none in the stiff part, more toward the
// thinner tip.
double Curvature(const CATALOGUE_ROD& rod, double u) { return SmoothStep(rod.bend_from, rod.bend_full, u) * (0.4 + u); }

// How far the rod bends under a tension, 0 to 1: slowly at first, three quarters at its
// power, then hardly further (plain arithmetic, the same on every build).
double BendShare(const CATALOGUE_ROD& rod, double pounds) {
  const double x = pounds / rod.power;
  return x * x / (1.0 / 3.0 + x * x);
}

uint8_t Byte(double metres) {
  const double raw = std::floor(metres * 100.0 + 0.5) + 64.0;
  return static_cast<uint8_t>(raw < 0.0 ? 0.0 : (raw > 255.0 ? 255.0 : raw));
}

}  // namespace

std::vector<uint8_t> MakeRodBendTable(const CATALOGUE_ROD& rod) {
  // The bend's spread along the rod, summed once.
  double total = 0.0;
  double spread[kWalkSteps + 1] = {};
  for (int i = 0; i < kWalkSteps; ++i) {
    total += Curvature(rod, (i + 0.5) / kWalkSteps);
    spread[i + 1] = total;
  }
  std::vector<uint8_t> table(ROD_RECORD_BODY_BYTES);
  for (int a = 0; a < kAngles; ++a) {
    const double pull = ArtSin(a * 10.0 * ART_PI / 180.0);
    for (int t = 0; t < 14; ++t) {
      const double tip_angle = kDeepestTipAngle * ART_PI / 180.0 * pull * BendShare(rod, kTensions[t]);
      // Walk the bent rod and note each ninth.
      double x = 0.0, y = 0.0;
      uint8_t xs[kPoints], ys[kPoints];
      const double ds = rod.length / kWalkSteps;
      for (int i = 0; i < kWalkSteps; ++i) {
        const double angle = tip_angle * (spread[i] + spread[i + 1]) * 0.5 / total;
        x += ArtSin(angle) * ds;
        y += ArtCos(angle) * ds;
        if ((i + 1) % (kWalkSteps / kPoints) == 0) {
          const int p = (i + 1) / (kWalkSteps / kPoints) - 1;
          xs[p] = a == 0 ? Byte(0.0) : Byte(x);
          // The straight rod's points lie exactly at their ninths.
          ys[p] = a == 0 ? Byte(rod.length * (p + 1) / kPoints) : Byte(y);
        }
      }
      for (int p = 0; p < kPoints; ++p) {
        for (int d = 0; d < kDistances; ++d) {
          const size_t entry = static_cast<size_t>(((p * kAngles + a) * kDistances + d) * 14 + t);
          table[2 * entry] = ys[p];
          table[2 * entry + 1] = xs[p];
        }
      }
    }
  }
  return table;
}

void AddRodEntries(CONTAINER_WRITER& equipment) {
  for (const CATALOGUE_ROD& rod : g_catalogue_rods) {
    std::vector<uint8_t> record = MakeRecordHeader(5, ROD_RECORD_FORMAT_VERSION, 0, rod.description);
    const std::vector<uint8_t> table = MakeRodBendTable(rod);
    record.insert(record.end(), table.begin(), table.end());
    equipment.Add(rod.entry, std::move(record));
  }
}
