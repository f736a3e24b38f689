// The Bay of Ostrel's design: a long, shallow west-east bay with coves and points, a south
// arm with a river mouth and marsh, three wooded islands with a saddle between two of them,
// rocks, reed beds, buoys and the landing north-west of the start.
#include "datagen/site/site_design.h"

#include <algorithm>
#include <cmath>

#include "datagen/art/repeatable_math.h"

namespace {

double Clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
double Smooth(double t) {
  t = Clamp01(t);
  return t * t * (3.0 - 2.0 * t);
}
double Distance(double x, double z, SITE_POINT p) { return std::sqrt((x - p.x) * (x - p.x) + (z - p.z) * (z - p.z)); }

// The signed distance to a closed polygon (positive inside), by the nearest edge and the
// even-odd rule.
double PolygonDistance(const std::vector<SITE_POINT>& polygon, double x, double z) {
  double nearest = 1e30;
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const SITE_POINT a = polygon[j], b = polygon[i];
    nearest = std::min(nearest, DistanceToSegment(a, b, x, z));
    if ((b.z > z) != (a.z > z) && x < (a.x - b.x) * (z - b.z) / (a.z - b.z) + b.x) inside = !inside;
  }
  return inside ? nearest : -nearest;
}

// The signed distance to an island's outline (positive outside it, in the water).
double IslandDistance(const SITE_ISLAND& island, double x, double z) {
  const double a = island.angle * ART_PI / 180.0;
  const double c = ArtCos(a), s = ArtSin(a);
  const double u = (x - island.centre.x) * c + (z - island.centre.z) * s;
  const double v = (z - island.centre.z) * c - (x - island.centre.x) * s;
  const double r =
      std::sqrt((u / island.radius_x) * (u / island.radius_x) + (v / island.radius_z) * (v / island.radius_z));
  return (r - 1.0) * std::min(island.radius_x, island.radius_z);
}

// The point jutting east from the west end, between North Cove and Reed Cove.
constexpr SITE_POINT kCedarRoot{3300.0, 9050.0}, kCedarTip{4700.0, 9000.0};
constexpr double kCedarHalfWidth = 210.0;

// The landing keeps its shore where the design puts it: no noise there.
double DockCalm(double x, double z) { return Smooth((Distance(x, z, SITE_DOCK) - 250.0) / 450.0); }

}  // namespace

double DistanceToSegment(SITE_POINT a, SITE_POINT b, double x, double z) {
  const double dx = b.x - a.x, dz = b.z - a.z;
  const double length2 = dx * dx + dz * dz;
  const double t = length2 > 0.0 ? Clamp01(((x - a.x) * dx + (z - a.z) * dz) / length2) : 0.0;
  const double px = a.x + t * dx - x, pz = a.z + t * dz - z;
  return std::sqrt(px * px + pz * pz);
}

double DistanceToPolyline(const std::vector<SITE_POINT>& line, double x, double z) {
  double nearest = 1e30;
  for (size_t i = 0; i + 1 < line.size(); ++i)
    nearest = std::min(nearest, DistanceToSegment(line[i], line[i + 1], x, z));
  return nearest;
}

double SiteNoise(double x, double z, double wavelength, uint32_t seed) {
  const double u = x / wavelength, v = z / wavelength;
  const double fu = std::floor(u), fv = std::floor(v);
  const auto iu = static_cast<int32_t>(fu), iv = static_cast<int32_t>(fv);
  const double tu = Smooth(u - fu), tv = Smooth(v - fv);
  const auto at = [seed](int32_t a, int32_t b) {
    return ArtNoise(static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u ^ seed * 83492791u);
  };
  const double top = at(iu, iv) + (at(iu + 1, iv) - at(iu, iv)) * tu;
  const double bottom = at(iu, iv + 1) + (at(iu + 1, iv + 1) - at(iu, iv + 1)) * tu;
  return top + (bottom - top) * tv;
}

const std::vector<SITE_POINT>& SiteWaterOutline() {
  static const std::vector<SITE_POINT> outline = {
      // The west end and North Cove.
      {3650, 9600},
      {3900, 10300},
      {4200, 10850},
      {4700, 11200},
      {5400, 11150},
      {5900, 10850},
      {6500, 11050},
      // The north shore to the landing, which lies north-west of the start.
      {7300, 11250},
      {8100, 11150},
      {8650, 10850},
      {8900, 10450},
      {9150, 10150},
      {9300, 10080},
      {9650, 10060},
      {10000, 10150},
      {10500, 10400},
      {11100, 10450},
      {11800, 10350},
      {12400, 10450},
      {12900, 10800},
      // Loon Point and Otter Bay.
      {13450, 11000},
      {13650, 10600},
      {13850, 11000},
      {14300, 11500},
      {14800, 11650},
      {15050, 12250},
      {15300, 12750},
      {15900, 12950},
      {16500, 12650},
      {16650, 12000},
      {16900, 11350},
      {17600, 10800},
      {18500, 10500},
      // The east bay and its reeds.
      {19500, 10550},
      {20500, 10300},
      {21500, 10100},
      {22300, 10250},
      {23100, 10800},
      {23800, 11200},
      {24600, 11350},
      {25400, 11150},
      {25750, 10600},
      {25800, 9900},
      {25500, 9200},
      // The south shore with Gull Point.
      {24700, 8700},
      {23600, 8300},
      {22500, 7900},
      {21750, 7750},
      {21350, 8120},
      {20950, 7700},
      {20000, 7300},
      {19200, 6600},
      {18300, 6300},
      {17300, 6250},
      {16300, 6550},
      {15300, 6300},
      {14300, 5800},
      {13500, 5500},
      // Ostrel Point, then the south arm's east shore to the river mouth.
      {13100, 5300},
      {12700, 5250},
      {12800, 4700},
      {12650, 3800},
      {12800, 2700},
      {13100, 1700},
      {13150, 800},
      {13000, -50},
      {12700, -600},
      {12200, -800},
      {11400, -700},
      {10600, -750},
      {9800, -500},
      {9000, -300},
      // South Cove and the narrows back to the main bay.
      {8500, 300},
      {8400, 1200},
      {8700, 1700},
      {9500, 2100},
      {10200, 2800},
      {10500, 3600},
      {10400, 4400},
      {10000, 5000},
      {9300, 5500},
      {8600, 5900},
      {7800, 6500},
      {6800, 6900},
      {5900, 7100},
      {5100, 7150},
      // Reed Cove and back to the west end.
      {4400, 7300},
      {3900, 7800},
      {3600, 8600},
      {3550, 9100},
  };
  return outline;
}

const std::vector<SITE_ISLAND>& SiteIslands() {
  static const std::vector<SITE_ISLAND> islands = {
      {{13800, 8500}, 620, 420, 20},   // Pine Island
      {{17150, 9350}, 430, 330, -10},  // Birch Island
      {{19350, 9450}, 340, 280, 30},   // Heron Island
  };
  return islands;
}

const std::vector<SITE_DISC>& SitePointTips() {
  static const std::vector<SITE_DISC> tips = {
      {{4700, 9000}, 500},    // Cedar Point
      {{12700, 5250}, 600},   // Ostrel Point
      {{21350, 8120}, 500},   // Gull Point
      {{13650, 10600}, 450},  // Loon Point
      {{5900, 10850}, 350},   // between the north coves
      {{9300, 5500}, 450},    // the arm's west point
  };
  return tips;
}

const std::vector<SITE_POINT>& SiteRiver() {
  static const std::vector<SITE_POINT> river = {
      {12640, -520},  {12760, -760},  {12950, -980},  {13300, -1250}, {13700, -1480},
      {14150, -1820}, {14800, -2150}, {15500, -2350}, {16300, -2700},
  };
  return river;
}

const std::vector<SITE_FLAT>& SiteFlats() {
  static const std::vector<SITE_FLAT> flats = {
      {{21450, 9100}, 52, true},  {{21590, 9010}, 36, true}, {{21330, 9210}, 30, true},  // Gull Rocks
      {{5120, 9040}, 42, true},                                                          // off Cedar Point
      {{12380, 5020}, 46, true},                                                         // off Ostrel Point
      {{23200, 9520}, 40, true},                                                         // in the east bay
      {{18300, 9410}, 38, false},                                                        // on the saddle
      {{11300, 9650}, 42, false},                                                        // on Spruce Bar
  };
  return flats;
}

const std::vector<SITE_FLAT>& SiteReedBeds() {
  static const std::vector<SITE_FLAT> beds = {
      {{4350, 7800}, 170, false},  {{4750, 10850}, 130, false},  {{7900, 10900}, 150, false},
      {{12250, -380}, 210, false}, {{15700, 12550}, 180, false}, {{24800, 10900}, 220, false},
      {{10100, 5150}, 120, false}, {{8700, 600}, 160, false},
  };
  return beds;
}

const std::vector<SITE_POINT>& SiteBuoys() {
  static const std::vector<SITE_POINT> buoys = {
      SITE_DOCK,     {9520, 9880}, {12470, 5100},  {21620, 8900}, {18300, 9300},
      {12560, -250}, {5000, 9100}, {13640, 10450}, {11250, 9600}, {17800, 7450},
  };
  return buoys;
}

const std::vector<SITE_STRUCTURE>& SiteStructures() {
  static const std::vector<SITE_STRUCTURE> areas = {
      {{9450, 5900}, 220, 160, 11},    // the arm's west point: a reef as off Ostrel Point
      {{14500, 9050}, 200, 170, 17},   // Pine Island's east drop-off
      {{19850, 9500}, 180, 160, 17},   // Heron Island's east end
      {{6500, 10700}, 260, 150, 4},    // the weed edge along the north shore
      {{16600, 11300}, 200, 160, 16},  // the mouth of Otter Bay
      {{10700, 3000}, 180, 240, 12},   // the narrows' west shore
      {{23000, 9300}, 220, 200, 19},   // the east bay's rocks
      {{16650, 9250}, 150, 160, 17},   // Birch Island's west point
      {{23500, 10500}, 240, 180, 20},  // the flats before East Reeds
      {{12500, 9800}, 220, 180, 8},    // Spruce Bar's east end
  };
  return areas;
}

double SiteShape(double x, double z) {
  double s = PolygonDistance(SiteWaterOutline(), x, z);
  s = std::min(s, DistanceToSegment(kCedarRoot, kCedarTip, x, z) - kCedarHalfWidth);
  for (const SITE_ISLAND& island : SiteIslands()) s = std::min(s, IslandDistance(island, x, z));
  // Shores wander: two octaves of noise, calmer at the landing.
  const double wander = 140.0 * (SiteNoise(x, z, 900.0, 11) - 0.5) + 70.0 * (SiteNoise(x, z, 380.0, 12) - 0.5);
  return s + wander * DockCalm(x, z);
}

bool InSiteMarsh(double x, double z) {
  if (z > -420.0) return false;
  return DistanceToPolyline(SiteRiver(), x, z) < 650.0 + 250.0 * SiteNoise(x, z, 700.0, 41);
}

double SiteDepthFeet(double x, double z, double shore) {
  if (shore <= 0.0) return 0.5;
  // The shelf narrows off points and around islands, so their drop-offs are steep.
  double shelf = 230.0 + 280.0 * SiteNoise(x, z, 1400.0, 21);
  for (const SITE_DISC& tip : SitePointTips()) shelf *= 0.25 + 0.75 * Smooth(Distance(x, z, tip.centre) / tip.radius);
  for (const SITE_ISLAND& island : SiteIslands())
    shelf *= 0.4 + 0.6 * Smooth((Distance(x, z, island.centre) - island.radius_x) / 600.0);
  const double drop = 140.0 + 130.0 * SiteNoise(x, z, 900.0, 22);
  const double t = Clamp01(shore / shelf);
  double depth = 5.6 * t * (2.0 - t) + 9.9 * Smooth((shore - shelf) / drop);
  // Humps and long bars in the basin, some coming up past the weed line.
  const double humps = std::max(0.0, SiteNoise(x, z, 950.0, 23) - 0.57) / 0.43;
  const double bars = std::max(0.0, SiteNoise(x * 0.6 + z * 0.8, z * 0.6 - x * 0.8, 1900.0, 24) - 0.6) / 0.4;
  depth -= (8.5 * humps + 6.0 * bars) * Smooth((shore - shelf - drop) / 300.0);

  // The sunken island rises to 3 ft.
  depth = std::min(depth, 3.0 + std::max(0.0, Distance(x, z, {17800, 7450}) - 60.0) * (12.5 / 280.0));
  // The saddle between Birch and Heron Islands, about 8 ft in the middle.
  const double saddle = DistanceToSegment({17560, 9360}, {19030, 9440}, x, z);
  const double saddle_mid = std::min(1.0, std::fabs(x - 18300.0) / 740.0);
  depth = std::min(depth, 3.0 + 5.0 * (1.0 - saddle_mid * saddle_mid) + saddle * 0.045);
  // Spruce Bar, a weedy bar running out from the north shore.
  depth = std::min(depth, 4.5 + DistanceToSegment({10650, 10250}, {11650, 9400}, x, z) * 0.05);
  // A 9-foot flat mid-bay with a spring hole in it.
  const double flat = Distance(x, z, {11700, 8170});
  depth = std::min(depth, 9.0 + std::max(0.0, flat - 650.0) * 0.025);
  depth = std::max(depth, 15.5 - flat * 0.05);
  // The river's delta: a stumpy flat before its mouth.
  depth = std::min(depth, 4.0 + std::max(0.0, Distance(x, z, {12250, 50}) - 600.0) * 0.025);
  // The river has cut a channel out into the south arm, through the delta.
  const std::vector<SITE_POINT> channel = {{12650, -560}, {12400, -200}, {12050, 300}, {11800, 900}};
  depth = std::max(depth, 10.0 - DistanceToPolyline(channel, x, z) * 0.07);
  return std::clamp(depth, 0.5, 15.5);
}
