// The site's map features.
#include "datagen/site/site_map.h"

#include <cmath>

#include "datagen/art/repeatable_math.h"
#include "datagen/site/site_contours.h"
#include "datagen/site/site_design.h"
#include "datagen/site/site_fields.h"

namespace {

// Whole cells merge into rectangles at most this many cells (6 km) tall.
constexpr int32_t kLargestRectangle = 40;
constexpr int32_t kFlatSides = 12;

SITE_FEATURE Traced(int16_t type, int16_t id, const CONTOUR_FIELD& field, bool mark_shore) {
  SITE_FEATURE feature{type, id, {}, {}};
  TraceRegion(field, 0, 0, SITE_MAP_CELLS_I, SITE_MAP_CELLS_J, mark_shore, kLargestRectangle, &feature);
  return feature;
}

// A fan of the outline from its centre: clockwise, every rim edge marked for the map and,
// for the flat areas the 3D view stands up, for a strip.
SITE_FEATURE Fan(int16_t type, int16_t id, double cx, double cz, const std::vector<std::pair<double, double>>& outline,
                 bool strips) {
  SITE_FEATURE feature{type, id, {{cx, cz}}, {}};
  for (const auto& point : outline) feature.points.push_back(point);
  const auto n = static_cast<int32_t>(outline.size());
  const auto rim = static_cast<uint8_t>(SITE_EDGE_MAP[1] | (strips ? SITE_EDGE_STRIP[1] : 0));
  for (int32_t k = 0; k < n; ++k) feature.triangles.push_back(SITE_TRIANGLE{{0, 1 + k, 1 + (k + 1) % n}, rim});
  return feature;
}

// The river's channel: a strip along its line, both banks marked.
SITE_FEATURE Channel() {
  const std::vector<SITE_POINT>& river = SiteRiver();
  SITE_FEATURE feature{SITE_TYPE_CHANNEL, 0, {}, {}};
  const size_t n = river.size();
  for (size_t k = 0; k < n; ++k) {
    const SITE_POINT a = river[k == 0 ? 0 : k - 1], b = river[k + 1 < n ? k + 1 : k];
    double dx = b.x - a.x, dz = b.z - a.z;
    const double length = std::sqrt(dx * dx + dz * dz);
    dx /= length;
    dz /= length;
    // Left of the flow, then right.
    const double half = SITE_RIVER_WIDTH * 0.5 * (0.85 + 0.3 * SiteNoise(river[k].x, river[k].z, 400.0, 51));
    feature.points.push_back({river[k].x - dz * half, river[k].z + dx * half});
    feature.points.push_back({river[k].x + dz * half, river[k].z - dx * half});
  }
  for (int32_t k = 0; k + 1 < static_cast<int32_t>(n); ++k) {
    const int32_t left = 2 * k, right = 2 * k + 1, next_left = 2 * k + 2, next_right = 2 * k + 3;
    feature.triangles.push_back(SITE_TRIANGLE{{left, right, next_right}, SITE_EDGE_MAP[1]});
    feature.triangles.push_back(SITE_TRIANGLE{{left, next_right, next_left}, SITE_EDGE_MAP[2]});
  }
  return feature;
}

std::vector<SITE_FEATURE> BuildFeatures() {
  const SITE_FIELDS& fields = SiteFields();
  const auto shape = [&fields](int32_t i, int32_t j) { return fields.Shape(i, j); };
  const auto depth = [&fields](int32_t i, int32_t j) { return fields.ZoneDepth(i, j); };
  std::vector<SITE_FEATURE> features;
  // Shallow before deep: each zone is painted over the one before.
  features.push_back(Traced(SITE_TYPE_ZONE, SITE_ZONE_FLATS, CONTOUR_FIELD{shape, 0.0, false}, false));
  features.push_back(Traced(SITE_TYPE_ZONE, SITE_ZONE_MID, CONTOUR_FIELD{depth, SITE_ZONE1_LEVEL, false}, false));
  features.push_back(Traced(SITE_TYPE_ZONE, SITE_ZONE_DEEP, CONTOUR_FIELD{depth, SITE_ZONE2_LEVEL, false}, false));
  features.push_back(Traced(SITE_TYPE_LAND, 0, CONTOUR_FIELD{shape, 0.0, true}, true));
  uint32_t seed = 60;
  for (const SITE_FLAT& flat : SiteFlats()) {
    // Rocks that stand out of the water stop the boat: they are land too.
    if (flat.islet)
      features.push_back(Fan(SITE_TYPE_LAND, 0, flat.centre.x, flat.centre.z,
                             FlatOutline(flat.centre.x, flat.centre.z, flat.radius, seed, 0.0), false));
    ++seed;
  }
  features.push_back(Channel());
  seed = 60;
  for (const SITE_FLAT& flat : SiteFlats()) {
    features.push_back(Fan(SITE_TYPE_FLAT_ROCK, 0, flat.centre.x, flat.centre.z,
                           FlatOutline(flat.centre.x, flat.centre.z, flat.radius, seed++, 0.0), true));
  }
  seed = 80;
  for (const SITE_FLAT& bed : SiteReedBeds()) {
    features.push_back(Fan(SITE_TYPE_FLAT_WEED, 0, bed.centre.x, bed.centre.z,
                           FlatOutline(bed.centre.x, bed.centre.z, bed.radius, seed++, 35.0), true));
  }
  SITE_FEATURE marks{SITE_TYPE_MARKS, 0, {}, {}};
  for (const SITE_POINT& buoy : SiteBuoys()) marks.points.push_back({buoy.x, buoy.z});
  features.push_back(marks);
  for (const SITE_STRUCTURE& area : SiteStructures()) {
    const double x0 = area.centre.x - area.half_x, x1 = area.centre.x + area.half_x;
    const double z0 = area.centre.z - area.half_z, z1 = area.centre.z + area.half_z;
    features.push_back(SITE_FEATURE{
        SITE_TYPE_STRUCTURE, area.id, {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}, {{{0, 1, 2}, 0}, {{0, 2, 3}, 0}}});
  }
  return features;
}

}  // namespace

std::vector<std::pair<double, double>> FlatOutline(double cx, double cz, double radius, uint32_t seed,
                                                   double shore_room) {
  const SITE_FIELDS& fields = SiteFields();
  std::vector<std::pair<double, double>> outline;
  for (int32_t k = 0; k < kFlatSides; ++k) {
    // Clockwise on the map: the angle falls.
    const double angle = -2.0 * ART_PI * k / kFlatSides;
    double r = radius * (0.72 + 0.5 * SiteNoise(k * 97.0, seed * 131.0, 60.0, seed));
    const double c = ArtCos(angle), s = ArtSin(angle);
    // A bed keeps clear of the shore behind it.
    while (shore_room > 0.0 && r > radius * 0.25 && fields.ShapeAt(cx + c * r, cz + s * r) < shore_room) r *= 0.9;
    outline.push_back({cx + c * r, cz + s * r});
  }
  return outline;
}

const std::vector<SITE_FEATURE>& SiteMapFeatures() {
  static const std::vector<SITE_FEATURE> features = BuildFeatures();
  return features;
}

std::vector<uint8_t> BuildSiteMapFile() { return BuildMapFile(SiteMapFeatures()); }
