// The hot-spot rasters. Each pixel takes the depth field, a little detail, and a bottom
// class from the rectangle's theme; the map's land (and its rocky islets) is painted first,
// so the rasters meet the map's shore exactly.
#include "datagen/site/site_hot_spots.h"

#include <algorithm>
#include <cmath>

#include "datagen/art/repeatable_math.h"
#include "datagen/site/lake_files.h"
#include "datagen/site/site_design.h"
#include "datagen/site/site_fields.h"
#include "datagen/site/site_map.h"
#include "lakeview/site_anchors.h"

namespace {

// How far into a rectangle its raster fades from the zones' depths to its own.
constexpr double kRimFade = 40.0;

double Smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// A field on a square lattice over one rectangle, read row by row: the lattice values are
// taken once, each row is blended once, and a pixel costs one blend along the row. Smooth
// lattices give SiteNoise's values; plain ones the bilinear depth of the fine grid.
class ROW_LATTICE {
 public:
  template <typename SAMPLE>
  ROW_LATTICE(const HOT_SPOT_RECT& r, double origin_x, double origin_z, double spacing, bool smooth, SAMPLE sample)
      : origin_x_(origin_x),
        origin_z_(origin_z),
        spacing_(spacing),
        smooth_(smooth),
        u0_(static_cast<int32_t>(std::floor((r.x0 - origin_x) / spacing)) - 1),
        v0_(static_cast<int32_t>(std::floor((r.z0 - origin_z) / spacing)) - 1),
        nu_(static_cast<int32_t>(std::floor((r.x1 - origin_x) / spacing)) - u0_ + 3),
        nv_(static_cast<int32_t>(std::floor((r.z1 - origin_z) / spacing)) - v0_ + 3) {
    values_.resize(static_cast<size_t>(nu_) * nv_);
    for (int32_t v = 0; v < nv_; ++v) {
      for (int32_t u = 0; u < nu_; ++u) {
        values_[static_cast<size_t>(v) * nu_ + u] =
            sample(origin_x_ + (u0_ + u) * spacing_, origin_z_ + (v0_ + v) * spacing_);
      }
    }
    row_.resize(static_cast<size_t>(nu_));
  }
  // Blends the row at z.
  void SetRow(double z) {
    const double v = (z - origin_z_) / spacing_;
    const double fv = std::floor(v);
    const size_t iv = static_cast<size_t>(static_cast<int32_t>(fv) - v0_);
    const double tv = smooth_ ? Smooth(v - fv) : v - fv;
    const double* a = &values_[iv * nu_];
    const double* b = a + nu_;
    for (int32_t u = 0; u < nu_; ++u) row_[u] = a[u] + (b[u] - a[u]) * tv;
  }
  // The field at x on the current row.
  double At(double x) const {
    const double u = (x - origin_x_) / spacing_ - u0_;
    const auto iu = static_cast<int32_t>(u);  // never negative: the lattice starts left of the rectangle
    const double t = smooth_ ? Smooth(u - iu) : u - iu;
    return row_[iu] + (row_[iu + 1] - row_[iu]) * t;
  }

 private:
  double origin_x_, origin_z_, spacing_;
  bool smooth_;
  int32_t u0_, v0_, nu_, nv_;
  std::vector<double> values_, row_;
};

ROW_LATTICE Noise(const HOT_SPOT_RECT& r, double wavelength, uint32_t seed) {
  return ROW_LATTICE(r, 0.0, 0.0, wavelength, true,
                     [wavelength, seed](double x, double z) { return SiteNoise(x, z, wavelength, seed); });
}

// A pixel's own random value 0..1.
double Speckle(int32_t x, int32_t z, uint32_t seed) {
  return ArtNoise(static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(z) * 40503u ^ seed * 97u);
}

// A reef: rock along a line from a point or island out into the water, its crest shallow.
struct REEF {
  SITE_POINT a, b;
  double half_width;
  double crest;  // feet
};

// What lies on the bottom of one rectangle.
struct THEME {
  double weeds;     // 0..1: how much of the flats grows weed
  bool reeds;       // weeds to the surface in the shallows
  double boulders;  // 0..1: scattered boulders
  double stumps;    // 0..1: stumps and timber
  bool pilings;     // the landing's pilings
  std::vector<REEF> reefs;
};

THEME ThemeOf(int32_t index) {
  switch (index) {
    case 0: return {0.9, false, 0.05, 0.0, false, {}};  // North Cove: the weed edge
    case 1: return {0.8, true, 0.0, 0.05, false, {}};   // Reed Cove
    case 2: return {0.3, false, 0.15, 0.0, false, {{{4700, 9000}, {5500, 8930}, 60, 2.5}}};  // Cedar Reef
    case 3: return {0.85, false, 0.05, 0.0, false, {}};                                      // the landing's west flats
    case 4: return {0.6, false, 0.3, 0.0, false, {}};                                        // the drop by the landing
    case 5: return {0.6, false, 0.0, 0.0, true, {}};     // the landing and its pilings
    case 6: return {0.25, false, 0.45, 0.0, false, {}};  // the drop shelf
    case 7: return {0.95, false, 0.1, 0.0, false, {}};   // Spruce Bar
    case 8: return {0.1, false, 0.0, 0.3, false, {}};    // the spring hole, soft with old logs
    case 9: return {0.9, false, 0.05, 0.0, false, {}};   // the weed line
    case 10: return {0.2, false, 0.2, 0.0, false, {{{12700, 5250}, {12000, 4560}, 65, 2.0}}};  // Ostrel Reef
    case 11: return {0.7, true, 0.0, 0.3, false, {}};                                          // South Cove
    case 12: return {0.3, true, 0.0, 0.9, false, {}};   // the river mouth's stumps
    case 13: return {0.2, false, 0.9, 0.0, false, {}};  // the rock garden
    case 14: return {0.7, false, 0.2, 0.0, false, {{{13650, 10600}, {13800, 10350}, 45, 3.0}}};  // Loon Point
    case 15: return {1.0, true, 0.0, 0.0, false, {}};                                            // Otter Bay
    case 16: return {0.3, false, 0.15, 0.0, false, {{{17560, 9360}, {19030, 9440}, 50, 0.0}}};   // the saddle
    case 17: return {0.8, false, 0.1, 0.0, false, {{{17800, 7450}, {17800, 7450}, 75, 0.0}}};    // the sunken island
    case 18: return {0.2, false, 0.3, 0.0, false, {{{21350, 8120}, {21550, 8950}, 65, 2.5}}};    // Gull Shoal
    default: return {1.0, true, 0.0, 0.05, false, {}};                                           // East Reeds
  }
}

// The map's land (and its rocky islets) over the rectangle, sampled where the raster is.
std::vector<uint8_t> LandMask(const HOT_SPOT_RECT& r) {
  const int32_t w = r.x1 - r.x0, h = r.z1 - r.z0;
  std::vector<uint8_t> mask(static_cast<size_t>(w) * h, 0);
  for (const SITE_FEATURE& feature : SiteMapFeatures()) {
    if (feature.type != SITE_TYPE_LAND) continue;
    for (const SITE_TRIANGLE& t : feature.triangles) {
      const auto& a = feature.points[static_cast<size_t>(t.index[0])];
      const auto& b = feature.points[static_cast<size_t>(t.index[1])];
      const auto& c = feature.points[static_cast<size_t>(t.index[2])];
      const double least_x = std::min({a.first, b.first, c.first}), greatest_x = std::max({a.first, b.first, c.first});
      const double least_z = std::min({a.second, b.second, c.second});
      const double greatest_z = std::max({a.second, b.second, c.second});
      const int32_t i0 = std::max(0, static_cast<int32_t>(std::floor(least_x)) - r.x0);
      const int32_t i1 = std::min(w - 1, static_cast<int32_t>(std::ceil(greatest_x)) - r.x0);
      const int32_t j0 = std::max(0, r.z1 - static_cast<int32_t>(std::ceil(greatest_z)));
      const int32_t j1 = std::min(h - 1, r.z1 - static_cast<int32_t>(std::floor(least_z)));
      if (i0 > i1 || j0 > j1) continue;
      const double area = (b.first - a.first) * (c.second - a.second) - (c.first - a.first) * (b.second - a.second);
      if (area == 0.0) continue;
      const auto edge = [](const std::pair<double, double>& p, const std::pair<double, double>& q, double x, double z) {
        return (q.first - p.first) * (z - p.second) - (x - p.first) * (q.second - p.second);
      };
      for (int32_t j = j0; j <= j1; ++j) {
        const double z = r.z1 - j;
        for (int32_t i = i0; i <= i1; ++i) {
          const double x = r.x0 + i;
          const double e0 = edge(a, b, x, z), e1 = edge(b, c, x, z), e2 = edge(c, a, x, z);
          const bool inside = area > 0.0 ? (e0 >= 0 && e1 >= 0 && e2 >= 0) : (e0 <= 0 && e1 <= 0 && e2 <= 0);
          if (inside) mask[static_cast<size_t>(j) * w + i] = 1;
        }
      }
    }
  }
  return mask;
}

// The depth the zones give a point: 4, 9 or 15.5 ft.
double ZoneStep(double depth) { return depth >= SITE_ZONE2_LEVEL ? 15.5 : depth >= SITE_ZONE1_LEVEL ? 9.0 : 4.0; }

}  // namespace

std::vector<uint8_t> BuildHotSpotRaster(int32_t index) {
  const HOT_SPOT_RECT& r = g_hot_spot_rects[index];
  const THEME theme = ThemeOf(index);
  const SITE_FIELDS& fields = SiteFields();
  const int32_t w = r.x1 - r.x0, h = r.z1 - r.z0;
  const auto seed = static_cast<uint32_t>(200 + index * 10);
  ROW_LATTICE weed_patch = Noise(r, 45.0, seed), weed_fine = Noise(r, 11.0, seed + 1);
  ROW_LATTICE detail = Noise(r, 7.0, seed + 2), rock_field = Noise(r, 30.0, seed + 3);
  ROW_LATTICE field(r, SITE_ORIGIN_X, SITE_ORIGIN_Z, SITE_FINE_CELL, false,
                    [&fields](double x, double z) { return fields.DepthAt(x, z); });
  const std::vector<uint8_t> land = LandMask(r);
  std::vector<uint8_t> bytes(static_cast<size_t>(w) * h, 0);
  for (int32_t j = 0; j < h; ++j) {
    const int32_t z = r.z1 - j;
    for (ROW_LATTICE* lattice : {&weed_patch, &weed_fine, &detail, &rock_field, &field}) lattice->SetRow(z);
    for (int32_t i = 0; i < w; ++i) {
      const int32_t x = r.x0 + i;
      const size_t at = static_cast<size_t>(j) * w + i;
      if (land[at] != 0) continue;  // land: depth 0, no class
      const double rim = Smooth(std::min({i, w - 1 - i, j, h - 1 - j}) / kRimFade);
      const double field_depth = field.At(x);
      double depth = field_depth + 0.6 * (detail.At(x) - 0.5);
      uint8_t bottom = SITE_BOTTOM_SOFT;

      for (const REEF& reef : theme.reefs) {
        // A reef's edge wanders and its crest is lumpy, rock in the middle, stones around.
        const double d = DistanceToSegment(reef.a, reef.b, x, z) + (rock_field.At(x) - 0.5) * reef.half_width * 1.4;
        if (reef.crest > 0.0) depth = std::min(depth, reef.crest + 2.5 * detail.At(x) + std::max(0.0, d) * 0.06);
        const double speckle = Speckle(x, z, seed + 7);
        if (d < reef.half_width * 0.45) {
          bottom = speckle > 0.15 ? SITE_BOTTOM_ROCK : SITE_BOTTOM_SCATTERED;
        } else if (d < reef.half_width && speckle > 0.35) {
          bottom = SITE_BOTTOM_SCATTERED;
        }
      }
      if (bottom == SITE_BOTTOM_SOFT && theme.boulders > 0.0) {
        // Boulders lie anywhere in a rock garden, elsewhere on the drop-off.
        const bool on_drop = theme.boulders >= 0.5 || (depth > 5.0 && depth < 13.0);
        const double s = Speckle(x / 3, z / 3, seed + 4);
        if (on_drop && s > 1.0 - 0.02 * theme.boulders * rim && depth > 2.0) {
          bottom = SITE_BOTTOM_ROCK;
          depth -= 1.0;
        } else if (on_drop && rock_field.At(x) > 1.0 - 0.4 * theme.boulders && Speckle(x, z, seed + 5) > 0.6) {
          bottom = SITE_BOTTOM_SCATTERED;
        }
      }
      if (bottom == SITE_BOTTOM_SOFT && theme.stumps > 0.0) {
        // Stumps and logs lie in clusters.
        const double cluster = weed_patch.At(x);
        if (Speckle(x / 3, z / 3, seed + 6) > 1.0 - 0.12 * theme.stumps * rim * cluster * cluster) {
          bottom = SITE_BOTTOM_TIMBER;
          depth -= 0.5;
        }
      }
      if (bottom == SITE_BOTTOM_SOFT && theme.weeds > 0.0 && depth > 1.0 && depth < 9.5) {
        // Weeds thin out toward the weed line, where the bottom drops away.
        const double fade = 1.0 - Smooth((depth - 6.5) / 3.0);
        const double growth = theme.weeds * fade * rim * (0.55 * weed_patch.At(x) + 0.45 * weed_fine.At(x));
        if (theme.reeds && depth < 3.0 && growth > 0.45) {
          bottom = SITE_BOTTOM_REEDS;
        } else if (growth > 0.5) {
          bottom = SITE_BOTTOM_WEED_THICK;
        } else if (growth > 0.34) {
          bottom = SITE_BOTTOM_WEED_SPARSE;
        }
      }
      if (theme.pilings) {
        // Two rows of pilings, 6 m apart, out from the shore to the landing's end.
        const int32_t dx = x - static_cast<int32_t>(SITE_DOCK.x), dz = z - static_cast<int32_t>(SITE_DOCK.z);
        if ((dx >= -5 && dx <= -4) || (dx >= 4 && dx <= 5)) {
          if (dz >= 0 && dz <= 80 && dz % 6 <= 1) bottom = SITE_BOTTOM_TIMBER;
        }
      }
      if (rim < 1.0) depth = ZoneStep(field_depth) + (depth - ZoneStep(field_depth)) * rim;
      const int32_t half_feet = std::clamp(static_cast<int32_t>(std::lround(depth * 2.0)), 1, 31);
      bytes[at] = static_cast<uint8_t>(half_feet | (bottom << 5));
    }
  }
  return bytes;
}

std::vector<uint8_t> BuildSiteHotSpotFile(int32_t index) {
  const HOT_SPOT_RECT& r = g_hot_spot_rects[index];
  return BuildHotSpotFile(r.x1 - r.x0, r.z1 - r.z0, BuildHotSpotRaster(index));
}
