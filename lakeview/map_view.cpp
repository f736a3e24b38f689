// The map screen's map: the control strip, the area name, the overview picture and the large
// panel with the site's features, and what a click on it hit.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_window_object.h"
#include "lakeview/map_features.h"
#include "lakeview/map_markers.h"
#include "lakeview/scene.h"
#include "platform/display_device.h"

namespace {

// The control strip's buttons in page-4 coordinates, far edges included (button 6 is never hit).
constexpr TOOLKIT_RECT kStripButtons[] = {
    {550, 406, 628, 471}, {457, 452, 531, 472}, {457, 382, 505, 399},
    {457, 404, 538, 425}, {457, 430, 504, 447}, {-1, -1, -1, -1},
};
// The click tests' reach around the boat marker and the view-line ends, in pixels.
constexpr int32_t kBoatReach = 9;
constexpr int32_t kViewEndReach = 6;
// The boat may come no nearer than this to the lake bounds.
constexpr float kBoundsMargin = 20.0f;
constexpr int32_t kAreaNameFont = 1;

bool InsideAny(const LAKE_DATABASE& database, int16_t type, float x, float z) {
  const PLANE_POINT p{x, z};
  for (int32_t f = 0; f < database.feature_count; ++f) {
    const MAP_FEATURE& feature = database.features[f];
    if (feature.type != type || feature.triangles == nullptr) continue;
    for (int32_t i = 0; i < feature.triangle_count; ++i) {
      const LAKE_POLYGON& t = feature.triangles[i];
      const MAP_POINT& a = feature.points[t.index[0]];
      const MAP_POINT& b = feature.points[t.index[1]];
      const MAP_POINT& c = feature.points[t.index[2]];
      // A box test first: most triangles lie far from the point.
      if (x < std::fmin(a.x, std::fmin(b.x, c.x)) - 0.001f || x > std::fmax(a.x, std::fmax(b.x, c.x)) + 0.001f ||
          z < std::fmin(a.z, std::fmin(b.z, c.z)) - 0.001f || z > std::fmax(a.z, std::fmax(b.z, c.z)) + 0.001f)
        continue;
      if (PointInTriangle(p, PLANE_POINT{a.x, a.z}, PLANE_POINT{b.x, b.z}, PLANE_POINT{c.x, c.z}) != 0) return true;
    }
  }
  return false;
}

}  // namespace

void LookUpAreaName(SCENE& scene) {
  const int32_t x = RoundToInt(scene.lake.camera.target[0]);
  const int32_t z = RoundToInt(scene.lake.camera.target[1]);
  for (const NAMED_AREA& area : g_named_areas) {
    if (x >= area.x0 && x <= area.x1 && z >= area.z0 && z <= area.z1) {
      std::memcpy(scene.lake.area_name, area.name, NAMED_AREA_NAME_SIZE);
      scene.lake.area_name[NAMED_AREA_NAME_SIZE - 1] = '\0';
      return;
    }
  }
}

void SCENE::DrawMapView(TOOLKIT_WINDOW_OBJECT* window) {
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr || window == nullptr || window != map_view_window) return;
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_POINTER_WAIT);
  display->SelectWorkBitmap();
  SelectView(*this, VIEW_MAP_WINDOW);
  const int32_t* whole = lake.views.drawing;
  display->ClipWorkBitmap(whole[0], whole[1], whole[2], whole[3]);
  ClearDrawingRect(*this, -1);

  const MAP_LAYOUT& map = lake.map;
  display->CopyPageToWork(4, MAP_STRIP_PAGE_X, MAP_STRIP_PAGE_Y, 0, map.strip_left, map.strip_top, map.large_left,
                          map.strip_bottom);
  LookUpAreaName(*this);
  display->SetColour(0);
  display->DrawWorkText(map.name_x, map.name_y, lake.area_name, kAreaNameFont);

  // The overview is one picture: copied once, whatever features are shown.
  SelectView(*this, VIEW_OVERVIEW);
  const int32_t* overview = lake.views.drawing;
  display->CopyPageToWork(4, MAP_OVERVIEW_PAGE_X, MAP_OVERVIEW_PAGE_Y, 0, overview[0], overview[1], overview[2],
                          overview[3]);
  // The large panel's background shows wherever no feature is drawn: the land.
  SelectView(*this, VIEW_LARGE_MAP);
  const int32_t* large = lake.views.drawing;
  display->ClipWorkBitmap(large[0], large[1], large[2], large[3]);
  ClearDrawingRect(*this, MAP_BACKGROUND_COLOUR);
  if (database != nullptr) {
    for (int32_t i = 0; i < database->feature_count; ++i) {
      const MAP_FEATURE& feature = database->features[i];
      if (display_toggles[feature.type] != 0) DrawMapFeature(*this, FEATURE_TARGET_LARGE, feature);
    }
  }
  DrawMapMarkers(*this, MAP_PANEL_LARGE);
  DrawMapMarkers(*this, MAP_PANEL_OVERVIEW);
  display->ClipWorkBitmap(whole[0], whole[1], whole[2], whole[3]);
  display->SelectScreen();
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_POINTER_ARROW);
}

int32_t SCENE::HitMapButton(TOOLKIT_WINDOW_OBJECT* window, int32_t x, int32_t y) {
  (void)window;
  const int32_t px = x - lake.map.strip_left + MAP_STRIP_PAGE_X;
  const int32_t py = y - lake.map.strip_top + MAP_STRIP_PAGE_Y;
  for (int32_t i = 0; i < 6; ++i) {
    if (RectContains(kStripButtons[i], px, py)) return i + 1;
  }
  return -1;
}

void SCENE::ClassifyMapClick(TOOLKIT_WINDOW_OBJECT* window, int32_t x, int32_t y, int32_t* code, float* lake_x,
                             float* lake_z) {
  (void)window;
  SelectView(*this, VIEW_LARGE_MAP);
  MapToView(*this, static_cast<float>(x), static_cast<float>(y), lake_x, lake_z);
  const int32_t* r = lake.views.drawing;
  if (x < r[0] || x > r[2] || y < r[1] || y > r[3]) {
    *code = MAP_CLICK_OUTSIDE;
    return;
  }
  const MAP_MARKERS& markers = lake.markers;
  const auto near = [&](const int32_t* at, int32_t reach) {
    return std::abs(x - at[0]) <= reach && std::abs(y - at[1]) <= reach;
  };
  if (near(markers.click_boat, kBoatReach)) {
    *code = MAP_CLICK_BOAT;
  } else if (near(markers.view_ends[0], kViewEndReach) || near(markers.view_ends[1], kViewEndReach)) {
    *code = MAP_CLICK_VIEW_LINE;
  } else {
    *code = ClassifyLakePoint(*lake_x, *lake_z);
    return;
  }
  const CAMERA& camera = lake.camera;
  if (IsNearZero(camera.boat[0] - camera.target[0]) == 0 || IsNearZero(camera.boat[2] - camera.target[1]) == 0)
    *code += MAP_CLICK_AWAY;
}

int32_t SCENE::ClassifyLakePoint(float x, float z) {
  const float* b = lake.camera.bounds;  // least x, greatest z, greatest x, least z
  // Written so that a point that is not a number is refused too.
  if (!(x >= b[0] + kBoundsMargin && x <= b[2] - kBoundsMargin && z >= b[3] + kBoundsMargin &&
        z <= b[1] - kBoundsMargin))
    return MAP_CLICK_NOT_WATER;
  if (database == nullptr || !InsideAny(*database, FEATURE_LAND, x, z)) return MAP_CLICK_WATER;
  return InsideAny(*database, FEATURE_CHANNEL, x, z) ? MAP_CLICK_CHANNEL : MAP_CLICK_NOT_WATER;
}
