// The site's 3D lake model ("O-TDDB01.TWL"): the land above the water as a crack-free mesh,
// fine along the shore and coarse in the far hills, with a low waterline band, wooded hills,
// marsh and rocky points, one plane a triangle, the triangles in shuffled order.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/site/lake_files.h"

// The model's surfaces.
enum : uint8_t { SITE_SURFACE_WOODS = 0, SITE_SURFACE_BAND = 1, SITE_SURFACE_MARSH = 2, SITE_SURFACE_ROCK = 3 };
// The waterline band stays at or below this height, under the viewer's eye.
constexpr double SITE_BAND_HEIGHT = 2.5;

// The model as written.
struct SITE_MODEL {
  std::vector<SITE_VERTEX> vertices;
  std::vector<SITE_TRIANGLE> triangles;  // flags: the surface
  std::vector<std::vector<double>> planes;
};

// The model, made on first use.
const SITE_MODEL& SiteModel();
// The model file's bytes.
std::vector<uint8_t> BuildSiteModelFile();
