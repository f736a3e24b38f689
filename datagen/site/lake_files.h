// Writers of the lake site's files: the lake model "O-TDDB01.TWL", the map features
// "TDMAP01.TWM" and the hot-spot rasters "O-SPOTnn.TWH", field by field, little-endian. The
// site's builder, the fuzz seeds and the tests' fixtures all write through them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One triangle: three indices and the flags byte (a surface, or a feature's edge bits).
struct SITE_TRIANGLE {
  int32_t index[3];
  uint8_t flags;
};

// A model vertex (x east, y down, z north) in metres.
struct SITE_VERTEX {
  double x, y, z;
};

// One map feature as written.
struct SITE_FEATURE {
  int16_t type;
  int16_t id;
  std::vector<std::pair<double, double>> points;  // (x, z)
  std::vector<SITE_TRIANGLE> triangles;
};

// The feature edge bits: outlined on the map (0..2) and standing strips in the 3D view (3..5).
constexpr uint8_t SITE_EDGE_MAP[3] = {1, 2, 4};
constexpr uint8_t SITE_EDGE_STRIP[3] = {8, 16, 32};

// The model file: signature, version 5, the vertices, the triangles (count 3, unused byte 0)
// and one plane per triangle, each as float32 (a, b, c, d).
std::vector<uint8_t> BuildLakeModelFile(const std::vector<SITE_VERTEX>& vertices,
                                        const std::vector<SITE_TRIANGLE>& triangles,
                                        const std::vector<std::vector<double>>& planes, int16_t version = 5);
// The plane of a triangle, its normal pointing into the ground (down, +y), so that it is
// negative on the air side the viewer sees: a, b, c, d.
std::vector<double> GroundPlane(const SITE_VERTEX& p0, const SITE_VERTEX& p1, const SITE_VERTEX& p2);

// The map file: signature, version 2, the features in order.
std::vector<uint8_t> BuildMapFile(const std::vector<SITE_FEATURE>& features, int16_t version = 2);

// A hot-spot file: signature, version 1, row length and row count, then the rows.
std::vector<uint8_t> BuildHotSpotFile(int32_t row_length, int32_t rows, const std::vector<uint8_t>& bytes,
                                      int16_t version = 1);

// Twice the signed area of a feature triangle on the map (x right, z up): negative when it
// is wound clockwise.
double FeatureTriangleArea(const SITE_FEATURE& feature, const SITE_TRIANGLE& triangle);
