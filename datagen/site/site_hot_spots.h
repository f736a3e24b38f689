// The site's hot-spot rasters ("O-SPOT01.TWH" .. "O-SPOT20.TWH"): for each of the program's
// rectangles, one byte a square metre of bottom depth (half feet) and bottom class, from the
// same depth field as the zones, with the structure a fisher looks for there: weed edges,
// reefs off the points, stumps in the river mouth, the saddle between the islands, the
// landing's pilings and the sunken island. Near its rim a raster fades into the zones' depths.
#pragma once

#include <cstdint>
#include <vector>

// The bottom classes of the raster bytes (bits 5 to 7).
enum : uint8_t {
  SITE_BOTTOM_SOFT = 0,         // no cover
  SITE_BOTTOM_WEED_THICK = 1,   // weed cover A 2
  SITE_BOTTOM_WEED_SPARSE = 2,  // weed cover A 1
  SITE_BOTTOM_TIMBER = 3,       // stumps and timber, cover B 3
  SITE_BOTTOM_ROCK = 4,         // rock, cover B 2
  SITE_BOTTOM_SCATTERED = 5,    // scattered rock, cover B 1
  SITE_BOTTOM_REEDS = 7,        // weeds to the surface, cover A 3
};

// The raster bytes of hot spot `index` (0..19): row j is z = z1 - j, column i is x = x0 + i.
std::vector<uint8_t> BuildHotSpotRaster(int32_t index);
// The whole file of hot spot `index`.
std::vector<uint8_t> BuildSiteHotSpotFile(int32_t index);
