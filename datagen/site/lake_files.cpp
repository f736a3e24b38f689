// The lake site's file writers.
#include "datagen/site/lake_files.h"

#include <cmath>

#include "datagen/byte_writer.h"

namespace {

// Shared by the model and the map file, so a change here alters both formats. The indices are
// narrowed to 16 bits and must not exceed 32767.
void PutTriangle(BYTE_WRITER& out, const SITE_TRIANGLE& triangle) {
  out.PutI16(3);
  for (int32_t index : triangle.index) out.PutI16(static_cast<int16_t>(index));
  out.PutU8(0);
  out.PutU8(triangle.flags);
}

}  // namespace

std::vector<uint8_t> BuildLakeModelFile(const std::vector<SITE_VERTEX>& vertices,
                                        const std::vector<SITE_TRIANGLE>& triangles,
                                        const std::vector<std::vector<double>>& planes, int16_t version) {
  BYTE_WRITER out;
  // The length 7 counts the six letters and the terminating zero, which is part of the signature.
  out.PutBytes("VQTDDB", 7);
  out.PutI16(version);
  // The count is a signed 16-bit number, so a model can hold at most 32767 vertices, and the same
  // goes for its triangles.
  out.PutI16(static_cast<int16_t>(vertices.size()));
  for (const SITE_VERTEX& v : vertices) {
    out.PutF32(static_cast<float>(v.x));
    out.PutF32(static_cast<float>(v.y));
    out.PutF32(static_cast<float>(v.z));
  }
  out.PutI16(static_cast<int16_t>(triangles.size()));
  for (const SITE_TRIANGLE& t : triangles) PutTriangle(out, t);
  // No count is written before the planes, so the caller must pass one per triangle, in the
  // triangles' order.
  for (const std::vector<double>& plane : planes) {
    // Each plane takes exactly four floats: a shorter one is filled up with zeros and anything
    // past the fourth value is dropped.
    for (size_t k = 0; k < 4; ++k) out.PutF32(static_cast<float>(k < plane.size() ? plane[k] : 0.0));
  }
  return out.Take();
}

std::vector<double> GroundPlane(const SITE_VERTEX& p0, const SITE_VERTEX& p1, const SITE_VERTEX& p2) {
  // The plane is taken through the float32 corners the file holds, so it fits them exactly.
  const auto f = [](double v) { return static_cast<double>(static_cast<float>(v)); };
  const double ax = f(p1.x) - f(p0.x), ay = f(p1.y) - f(p0.y), az = f(p1.z) - f(p0.z);
  const double bx = f(p2.x) - f(p0.x), by = f(p2.y) - f(p0.y), bz = f(p2.z) - f(p0.z);
  // The cross product of the two edges from p0. Its sign depends on the winding, which the flip
  // below evens out.
  double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
  const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
  // Corners on one line or in one point have no normal, and dividing by the length would fail, so
  // they get a level plane at p0's height.
  if (length <= 0.0) return {0.0, 1.0, 0.0, -f(p0.y)};
  nx /= length;
  ny /= length;
  nz /= length;
  // With y down, a level triangle at y = 2 gives (0, 1, 0, -2) in either winding, and a point
  // above it at y = 0 yields -2. An upright triangle has ny = 0 and keeps the sign of its winding.
  if (ny < 0.0) {
    nx = -nx;
    ny = -ny;
    nz = -nz;
  }
  return {nx, ny, nz, -(nx * f(p0.x) + ny * f(p0.y) + nz * f(p0.z))};
}

std::vector<uint8_t> BuildMapFile(const std::vector<SITE_FEATURE>& features, int16_t version) {
  BYTE_WRITER out;
  // The length 8 again includes the terminating zero.
  out.PutBytes("VQTDMAP", 8);
  out.PutI16(version);
  out.PutI16(static_cast<int16_t>(features.size()));
  for (const SITE_FEATURE& feature : features) {
    out.PutI16(feature.type);
    out.PutI16(feature.id);
    out.PutI16(static_cast<int16_t>(feature.points.size()));
    for (const auto& [x, z] : feature.points) {
      out.PutF32(static_cast<float>(x));
      out.PutF32(static_cast<float>(z));
    }
    // The indices count within this feature's own points, not across the whole map.
    out.PutI16(static_cast<int16_t>(feature.triangles.size()));
    for (const SITE_TRIANGLE& t : feature.triangles) PutTriangle(out, t);
  }
  return out.Take();
}

std::vector<uint8_t> BuildHotSpotFile(int32_t row_length, int32_t rows, const std::vector<uint8_t>& bytes,
                                      int16_t version) {
  BYTE_WRITER out;
  out.PutBytes("TWHS", 5);
  out.PutI16(version);
  out.PutI32(row_length);
  out.PutI32(rows);
  // The raster is copied as it is and its size is not compared with the two numbers before it, so
  // the caller must keep them in agreement.
  out.PutBytes(bytes.data(), bytes.size());
  return out.Take();
}

double FeatureTriangleArea(const SITE_FEATURE& feature, const SITE_TRIANGLE& triangle) {
  // The indices are used unchecked and must lie within the feature's points. For (0, 0), (1, 0),
  // (0, 1) the result is 1, twice the area of one half; swapping two corners gives -1.
  const auto& a = feature.points[static_cast<size_t>(triangle.index[0])];
  const auto& b = feature.points[static_cast<size_t>(triangle.index[1])];
  const auto& c = feature.points[static_cast<size_t>(triangle.index[2])];
  return (b.first - a.first) * (c.second - a.second) - (c.first - a.first) * (b.second - a.second);
}
