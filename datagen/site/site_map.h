// The site's map features ("TDMAP01.TWM"), in the order the map paints them: the flats, the
// 9-foot and 15.5-foot zones, the land with its shoreline, the rocky islets as land, the
// river's channel, the flat rocks and reed beds, the buoys and the structure areas.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/site/lake_files.h"

// Map-feature types as the files number them.
enum : int16_t {
  SITE_TYPE_CHANNEL = 0,
  SITE_TYPE_ZONE = 1,
  SITE_TYPE_LAND = 2,
  SITE_TYPE_FLAT_ROCK = 3,
  SITE_TYPE_FLAT_WEED = 4,
  SITE_TYPE_MARKS = 5,
  SITE_TYPE_STRUCTURE = 6,
};
// The zones' ids: the flats (the raster's 4 ft), 9 ft and 15.5 ft.
constexpr int16_t SITE_ZONE_FLATS = 3, SITE_ZONE_MID = 1, SITE_ZONE_DEEP = 2;

// The features, made on first use.
const std::vector<SITE_FEATURE>& SiteMapFeatures();
// The map file's bytes.
std::vector<uint8_t> BuildSiteMapFile();
// A flat area's outline (clockwise on the map), kept where the shore leaves room.
std::vector<std::pair<double, double>> FlatOutline(double cx, double cz, double radius, uint32_t seed,
                                                   double shore_room);
