// The Bay of Ostrel as drawn around the program's anchors: the water's outline with its
// coves and points, the wooded islands, the river and its marsh, the rocks, shoals, reed
// beds, buoys and structure areas, and the two fields everything else is built from: the
// signed distance to the shore and the depth a fisher would read off a lake map. All of it
// uses the generator's own arithmetic, so every build draws the same lake.
#pragma once

#include <cstdint>
#include <vector>

// A point on the water plane, in metres (x east, z north).
struct SITE_POINT {
  double x, z;
};

// A round place: centre and radius.
struct SITE_DISC {
  SITE_POINT centre;
  double radius;
};

// A wooded island: an ellipse of the outline, turned by `angle` degrees.
struct SITE_ISLAND {
  SITE_POINT centre;
  double radius_x, radius_z, angle;
};

// A flat area on the water: a rocky islet or shoal (type 3) or a reed bed (type 4).
struct SITE_FLAT {
  SITE_POINT centre;
  double radius;
  bool islet;  // rocks that stand out of the water: land to the boat too
};

// A structure area away from the hot-spot rectangles, acting as hot spot `id` - 1.
struct SITE_STRUCTURE {
  SITE_POINT centre;
  double half_x, half_z;
  int16_t id;
};

// The design's parts.
const std::vector<SITE_POINT>& SiteWaterOutline();
const std::vector<SITE_ISLAND>& SiteIslands();
const std::vector<SITE_DISC>& SitePointTips();  // the points with drop-offs and rocky knolls
const std::vector<SITE_POINT>& SiteRiver();     // from the mouth (in the water) upstream
const std::vector<SITE_FLAT>& SiteFlats();
const std::vector<SITE_FLAT>& SiteReedBeds();
const std::vector<SITE_POINT>& SiteBuoys();
const std::vector<SITE_STRUCTURE>& SiteStructures();
// The dock, where the start marker stands.
constexpr SITE_POINT SITE_DOCK{9370.0, 10000.0};
// Width of the river's channel through the marsh.
constexpr double SITE_RIVER_WIDTH = 56.0;

// A repeatable smooth noise 0..1 of the given wavelength in metres.
double SiteNoise(double x, double z, double wavelength, uint32_t seed);
// The signed distance to the shore in metres as the design gives it: positive in the water.
double SiteShape(double x, double z);
// The depth in feet (0.5 to 15.5) at a water point whose shore distance is `shore` metres.
double SiteDepthFeet(double x, double z, double shore);
// True in the marsh along the river.
bool InSiteMarsh(double x, double z);
// The distance from a point to a polyline, and to a segment.
double DistanceToPolyline(const std::vector<SITE_POINT>& line, double x, double z);
double DistanceToSegment(SITE_POINT a, SITE_POINT b, double x, double z);
