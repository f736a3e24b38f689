// The bottom raster: 201 x 201 bytes of bottom depth and class around the boat on page 6,
// one lake unit a pixel, painted from the depth zones, the channels and rocks, the site's
// hot-spot rasters and the weed beds; its lookups, and the hot spot at the boat.
#include "lakeview/bottom_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/data_container.h"
#include "lakeview/map_features.h"
#include "lakeview/scene.h"
#include "platform/display_device.h"

namespace {

// The raster is rebuilt once the boat is this far from where it was built.
constexpr int32_t kRebuildDistance = 50;
constexpr float kMetresPerHalfFoot = 0.5f * 0.3048f;
constexpr int32_t kRasterPage = 6;

int32_t DecodeI32(const uint8_t* p) { return static_cast<int32_t>(DecodeLakeU32(p)); }

// The hot spot holding the boat: kind and index.
void FindHotSpot(const SCENE& scene, int32_t* kind, int32_t* index) {
  const CAMERA& camera = scene.lake.camera;
  const int32_t x = RoundToInt(camera.boat[0]), z = RoundToInt(camera.boat[2]);
  // Rectangles are searched before structures and the first match ends the search, so where they
  // overlap the rectangle with the lowest index wins. Their edges are inclusive and compared with
  // the rounded boat position, while the triangles below use the exact one.
  for (int32_t i = 0; i < SITE_HOT_SPOT_COUNT; ++i) {
    const HOT_SPOT_RECT& r = g_hot_spot_rects[i];
    if (x >= r.x0 && x <= r.x1 && z >= r.z0 && z <= r.z1) {
      *kind = HOT_SPOT_RECTANGLE;
      *index = i;
      return;
    }
  }
  *kind = HOT_SPOT_NONE;
  *index = -1;
  if (scene.database == nullptr) return;
  const LAKE_DATABASE& database = *scene.database;
  const PLANE_POINT boat{camera.boat[0], camera.boat[2]};
  for (int32_t f = 0; f < database.feature_count; ++f) {
    const MAP_FEATURE& feature = database.features[f];
    // Only ids 1..20 name a hot spot; the bite model has no row for others.
    if (feature.type != FEATURE_STRUCTURE || feature.id < 1 || feature.id > SITE_HOT_SPOT_COUNT) continue;
    for (int32_t i = 0; i < feature.triangle_count && feature.triangles != nullptr; ++i) {
      const LAKE_POLYGON& t = feature.triangles[i];
      const MAP_POINT& a = feature.points[t.index[0]];
      const MAP_POINT& b = feature.points[t.index[1]];
      const MAP_POINT& c = feature.points[t.index[2]];
      if (PointInTriangle(boat, PLANE_POINT{a.x, a.z}, PLANE_POINT{b.x, b.z}, PLANE_POINT{c.x, c.z}) != 0) {
        *kind = HOT_SPOT_STRUCTURE;
        *index = feature.id - 1;
        return;
      }
    }
  }
}

}  // namespace

// Indices count from 0 and file numbers from 1, so index 0 gives O-SPOT01.TWH. The remainder keeps
// the number to two digits, which makes 12 characters and the closing zero fill the buffer
// exactly.
void HotSpotEntryName(int32_t index, char name[13]) {
  std::snprintf(name, 13, "O-SPOT%02u.TWH", static_cast<unsigned>(index + 1) % 100u);
}

// Cuts the file's rectangle to the raster square, checks the header, then reads just the
// overlapping part of each row and hands it to the sink. True means at least one row was painted;
// rows already painted stay when a later read fails.
bool PaintHotSpotFile(LAKE_ENTRY_SOURCE& source, int32_t index, const HOT_SPOT_RECT& rect, const int32_t square[4],
                      const HOT_SPOT_ROW_SINK& sink) {
  const int32_t least_x = square[0], least_z = square[1], greatest_x = square[2], greatest_z = square[3];
  // A file covers x0 .. x1 - 1 and, row by row from its greatest z down, z1 .. z0 + 1.
  const int32_t c = std::max(least_x, rect.x0), e = std::min(greatest_x, rect.x1 - 1);
  const int32_t d = std::max(least_z, rect.z0 + 1), f = std::min(greatest_z, rect.z1);
  // A hot spot outside the square is dropped here, before its entry is opened.
  if (c > e || d > f) return false;
  char name[13];
  HotSpotEntryName(index, name);
  if (!source.Open(name)) return false;
  ENTRY_CLOSER closer(source);
  uint8_t header[HOT_SPOT_HEADER_SIZE];
  if (source.Read(header, HOT_SPOT_HEADER_SIZE) != HOT_SPOT_HEADER_SIZE) return false;
  // The version is a little-endian 16-bit value behind the five signature bytes. The signature
  // comparison spans the four letters and their closing zero.
  const int16_t version = static_cast<int16_t>(header[5] | (header[6] << 8));
  const int32_t row_length = DecodeI32(header + 7);
  if (std::memcmp(header, "TWHS", 5) != 0 || version != HOT_SPOT_VERSION) return false;
  // A row shorter than the rectangle would shift every row after the first.
  if (row_length < rect.x1 - rect.x0 || row_length > HOT_SPOT_MAX_ROW) return false;
  const int32_t count = e - c + 1;
  // Bytes ahead of the first wanted pixel: whole rows above f, then the columns left of c. With
  // rows of 300, z1 at 500, f at 480 and c ten past x0, that is 6010. The product is formed in 64
  // bits so the range check comes before narrowing to what Skip takes.
  const int64_t first = static_cast<int64_t>(row_length) * (rect.z1 - f) + (c - rect.x0);
  if (first > INT32_MAX || (first > 0 && !source.Skip(static_cast<int32_t>(first)))) return false;
  // Holds one clipped row, which relies on the square being no wider than RASTER_SIDE.
  uint8_t row[RASTER_SIDE];
  bool used = false;
  for (int32_t j = 0; j <= f - d; ++j) {
    // After a read the source stands count bytes past column c, so skipping the rest of the row
    // length lands on column c of the next row. With rows of 300 and a count of 50, that is 250
    // bytes.
    if (j > 0 && row_length != count && !source.Skip(row_length - count)) break;
    if (source.Read(row, count) != count) break;
    // Raster rows count downward from the square's greatest z, the same direction as the rows in
    // the file, so j is simply added.
    sink(c - least_x, greatest_z - f + j, row, count);
    used = true;
  }
  return used;
}

// Paint order matters because later layers cover earlier ones: background, then zones, channels
// and rocks, then the hot-spot files, then weeds. Does nothing without a display.
void BuildBottomRasterFrom(SCENE& scene, LAKE_ENTRY_SOURCE& source) {
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr) return;
  SelectView(scene, VIEW_BOTTOM_RASTER);
  int32_t square[4];
  std::copy(scene.lake.views.raster_square, scene.lake.views.raster_square + 4, square);
  display->SelectPage(kRasterPage);
  display->ClipPage(0, 0, RASTER_SIDE - 1, RASTER_SIDE - 1);
  // The whole square starts as 4-foot flats, whatever features follow.
  display->SetColour(RASTER_BACKGROUND);
  display->DrawBox(0, 0, RASTER_SIDE - 1, RASTER_SIDE - 1, 1);
  const LAKE_DATABASE* database = scene.database.get();
  // One pass over the features, run twice so that the hot-spot files can be painted in between.
  // Without a database the background and the hot-spot files are still painted.
  const auto draw = [&](bool weeds) {
    if (database == nullptr) return;
    for (int32_t i = 0; i < database->feature_count; ++i) {
      const MAP_FEATURE& feature = database->features[i];
      const bool wanted = weeds ? feature.type == FEATURE_FLAT_WEED
                                : (feature.type == FEATURE_CHANNEL || feature.type == FEATURE_ZONE ||
                                   feature.type == FEATURE_FLAT_ROCK);
      if (wanted) DrawMapFeature(scene, FEATURE_TARGET_RASTER, feature);
    }
  };
  draw(false);
  const HOT_SPOT_ROW_SINK sink = [display](int32_t column, int32_t row, const uint8_t* bytes, int32_t count) {
    // PutPageLine takes its pixels from the display's line buffer, so the row has to be copied
    // there first.
    std::memcpy(display->page_line_pixels, bytes, static_cast<size_t>(count));
    display->PutPageLine(column, row, count);
  };
  // The result is not needed: a hot spot that is out of range or cannot be read leaves the
  // features painted before it visible.
  for (int32_t i = 0; i < SITE_HOT_SPOT_COUNT; ++i) PaintHotSpotFile(source, i, g_hot_spot_rects[i], square, sink);
  draw(true);
  display->EndPage();
}

void BuildBottomRaster(SCENE& scene) {
  CONTAINER_ENTRY_SOURCE source(Container(CONTAINER_HOT_SPOTS));
  BuildBottomRasterFrom(scene, source);
}

// Rebuilds only when the boat has moved more than 50 units along either axis, and tells whether it
// did. The raster reaches 100 units from its centre, so at the limit there are still 50 units of
// known bottom ahead of the boat.
bool RefreshBottomRaster(SCENE& scene) {
  CAMERA& camera = scene.lake.camera;
  RASTER_STATE& raster = scene.lake.raster;
  if (std::fabs(static_cast<float>(RoundToInt(camera.boat[0])) - raster.centre_x) <= kRebuildDistance &&
      std::fabs(static_cast<float>(RoundToInt(camera.boat[2])) - raster.centre_z) <= kRebuildDistance)
    return false;
  BuildBottomRaster(scene);
  raster.centre_x = camera.boat[0];
  raster.centre_z = camera.boat[2];
  return true;
}

// Gives the index alone, -1 for no hot spot. A rectangle and a structure can share an index;
// callers that must tell them apart need the kind stored by UpdateHotSpotAtBoat.
int32_t SCENE::FindHotSpotAtBoat() const {
  int32_t kind = 0, index = -1;
  FindHotSpot(*this, &kind, &index);
  return index;
}

void UpdateHotSpotAtBoat(SCENE& scene) {
  FindHotSpot(scene, &scene.lake.raster.hot_spot_kind, &scene.lake.raster.hot_spot_index);
}

// Each pixel packs the class in the top three bits and the depth in half feet in the low five. A
// value of 104 is class 3 with depth 8, which is 1.2192 metres, and sets cover_b to 3. The output
// pointers may each be null.
int32_t LookUpBottomAt(const SCENE& scene, float x, float z, float* depth, int32_t* cover_a, int32_t* cover_b) {
  const VIEW_RECT& window = scene.lake.views.windows[VIEW_BOTTOM_RASTER];
  // Off the raster the nearest edge pixel stands in: the nearest bottom known.
  const int32_t column = std::clamp(RoundToInt(x - window.x0), 0, RASTER_SIDE - 1);
  // The row is measured down from y0, so z decreases as rows increase, matching how the rows were
  // painted.
  const int32_t row = std::clamp(RoundToInt(window.y0 - z), 0, RASTER_SIDE - 1);
  const int32_t v = g_program.display != nullptr ? g_program.display->GetPagePixel(kRasterPage, column, row) : 0;
  const int32_t bottom_class = v >> 5;
  if (depth != nullptr) *depth = static_cast<float>(v & 31) * kMetresPerHalfFoot;
  int32_t a = 0, b = 0;
  // The class selects at most one of the two covers, the other staying 0. Classes 0 and 6 leave
  // both at 0.
  switch (bottom_class) {
    case 1: a = 2; break;
    case 2: a = 1; break;
    case 3: b = 3; break;
    case 4: b = 2; break;
    case 5: b = 1; break;
    case 7: a = 3; break;
    default: break;
  }
  if (cover_a != nullptr) *cover_a = a;
  if (cover_b != nullptr) *cover_b = b;
  return bottom_class;
}

// The point is given in the boat's frame. Its fourth component is 1 so that the matrix's
// translation applies as well as its rotation; the height of the result is not used.
float LookUpBottomDepthBelow(const SCENE& scene, float x, float z) {
  const float point[4] = {x, 0.0f, z, 1.0f};
  float world[4];
  VectorTimesMatrix(point, scene.lake.camera.boat_to_world, world);
  float depth = 0.0f;
  LookUpBottomAt(scene, world[0], world[2], &depth, nullptr, nullptr);
  return depth;
}
