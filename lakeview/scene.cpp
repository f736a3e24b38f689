// The scene: its construction, the lake database and render buffers, the map window's
// layout, and the camera operations the fishing and map screens call.
#include "lakeview/scene.h"

#include <algorithm>
#include <cmath>

#include "data/data_container.h"
#include "kits/toolkit/toolkit_window_object.h"
#include "platform/display_device.h"
#include "platform/random_draws.h"

namespace {

// Indexed by feature type: the map opens showing types 0 to 2, since DrawMapView draws a feature
// only when its toggle is not 0.
constexpr int32_t kDefaultToggles[FEATURE_TYPE_COUNT] = {1, 1, 1, 0, 0, 0, 0};
// A view may look at most this far to either side of the boat's heading.
constexpr int32_t kTurnLimit = 100;

// Copies site constants 0 to 8 and the four bounds into the camera.
void CopySiteConstants(CAMERA& camera, const float* constants) {
  camera.far_distance = constants[SITE_FAR_DISTANCE];
  camera.start_radius = constants[SITE_START_RADIUS];
  for (int i = 0; i < 3; ++i) {
    camera.start_marker[i] = constants[SITE_START_MARKER_X + i];
    camera.start_position[i] = constants[SITE_START_X + i];
  }
  camera.start_heading = constants[SITE_START_HEADING];
  for (int i = 0; i < 4; ++i) camera.bounds[i] = constants[SITE_LEAST_X + i];
}

float Wrapped(float angle) {
  WrapAngle(&angle);
  return angle;
}

// The largest point and triangle counts of the flat features the renderer draws with the model.
void LargestFlatFeature(const LAKE_DATABASE& database, int32_t* points, int32_t* triangles) {
  *points = 0;
  *triangles = 0;
  for (int32_t i = 0; i < database.feature_count; ++i) {
    const MAP_FEATURE& feature = database.features[i];
    if (feature.type != FEATURE_FLAT_ROCK && feature.type != FEATURE_FLAT_WEED) continue;
    *points = std::max<int32_t>(*points, feature.point_count);
    *triangles = std::max<int32_t>(*triangles, feature.triangle_count);
  }
}

}  // namespace

SCENE::SCENE() {
  landed_cast_count = DrawModulo(3);
  std::copy(std::begin(kDefaultToggles), std::end(kDefaultToggles), display_toggles);
  for (int32_t i = 0; i < FAN_ANGLE_COUNT; ++i) {
    SinCos(-34.9f + 3.49f * static_cast<float>(i), &lake.fan_angles[i][0], &lake.fan_angles[i][1]);
  }
  CopySiteConstants(lake.camera, SITE_CONSTANTS);
  lake.views.viewports[VIEW_BOTTOM_RASTER] =
      VIEW_RECT{0.0f, 0.0f, static_cast<float>(RASTER_SIDE - 1), static_cast<float>(RASTER_SIDE - 1)};
  for (auto& position : lake.markers.boat) position[0] = position[1] = -1;
  lake.markers.click_boat[0] = lake.markers.click_boat[1] = -1;
  lake.raster.centre_x = lake.raster.centre_z = -100000.0f;
  lake.raster.hot_spot_index = -1;
  drag_setting = 1;
  ResetSpriteState(lake.sprites);
  lake.spans.surface = -1;
}

SCENE::~SCENE() = default;

int32_t SCENE::LoadLakeDatabase(int32_t ignored) {
  (void)ignored;
  CONTAINER_ENTRY_SOURCE source(Container(CONTAINER_SITE));
  return LoadLakeDatabase(source);
}

int32_t SCENE::LoadLakeDatabase(LAKE_ENTRY_SOURCE& source) {
  // The old lake goes first; the assignment alone would build the new database while the old one
  // still existed.
  database.reset();
  int32_t code = 0;
  database = std::make_unique<LAKE_DATABASE>(source, lake.memory, &code);
  if (code < 0) return code;

  // The renderer puts the flat features through the same buffers as the model.
  int32_t flat_points = 0, flat_triangles = 0;
  LargestFlatFeature(*database, &flat_points, &flat_triangles);
  // The buffers are sized for the larger user: a model of 500 vertices beside a flat feature of
  // 620 points gives room for 620.
  const auto vertices = static_cast<size_t>(std::max<int32_t>(database->vertex_count, flat_points));
  const auto polygons = static_cast<size_t>(std::max<int32_t>(database->polygon_count, flat_triangles));
  RENDER_BUFFERS& buffers = lake.buffers;
  LAKE_MEMORY& memory = lake.memory;
  // Each failure has its own code. The camera and projection are set only after every buffer is
  // there, so a buffer that cannot be had leaves them as they were.
  if (!memory.Take(vertices * 16, true, &buffers.vertices)) return SCENE_ERR_VERTEX_BUFFER;
  if (!memory.Take(polygons * 16, true, &buffers.sort_nodes)) return SCENE_ERR_SORT_NODES;
  if (!memory.Take(polygons * 4, true, &buffers.draw_list)) return SCENE_ERR_DRAW_LIST;
  if (!memory.Take(vertices * 4, true, &buffers.outcodes)) return SCENE_ERR_OUTCODES;
  if (!memory.Take(RENDER_EDGE_BUFFER_SIZE, true, &buffers.edges)) return SCENE_ERR_EDGE_BUFFER;
  buffers.vertex_count = static_cast<int16_t>(vertices);
  buffers.polygon_count = static_cast<int16_t>(polygons);

  CopySiteConstants(lake.camera, database->site_constants);
  SetUpProjection(*this);
  return 0;
}

// A null window just detaches the map. The lake bounds are copied into the two map views here, so
// the lake has to be loaded first for its own bounds to be used.
void SCENE::AttachMapView(TOOLKIT_WINDOW_OBJECT* window) {
  map_view_window = window;
  if (window == nullptr) return;
  const TOOLKIT_RECT r = window->true_region;
  MAP_LAYOUT& map = lake.map;
  map.region = r;
  const auto f = [](int32_t v) { return static_cast<float>(v); };
  const CAMERA& camera = lake.camera;
  SetViewWindow(*this, VIEW_MAP_WINDOW, 0.0f, 0.0f, 1.0f, 1.0f);
  SetViewport(*this, VIEW_MAP_WINDOW, f(r.left), f(r.top), f(r.right), f(r.bottom));
  // The greatest z comes second in the bounds and so maps to the top of the panel. Both panels
  // start with the whole lake.
  SetViewWindow(*this, VIEW_OVERVIEW, camera.bounds[0], camera.bounds[1], camera.bounds[2], camera.bounds[3]);
  SetViewport(*this, VIEW_OVERVIEW, f(r.left + 3), f(r.top + 2), f(r.left + 195), f(r.top + 132));
  SetViewWindow(*this, VIEW_LARGE_MAP, camera.bounds[0], camera.bounds[1], camera.bounds[2], camera.bounds[3]);
  SetViewport(*this, VIEW_LARGE_MAP, f(r.left + 198), f(r.top + 2), f(r.left + 635), f(r.top + 297));
  // For a window at (0, 0) the overview ends at row 132, the strip runs from 141 to 299 and the
  // name is written at (56, 156).
  const int32_t overview_bottom = r.top + 132;
  map.strip_left = r.left + 3;
  map.large_left = r.left + 198;
  map.strip_top = overview_bottom + 9;
  map.strip_bottom = overview_bottom + 167;
  map.name_x = r.left + 3 + 53;
  map.name_y = overview_bottom + 24;
}

void SCENE::FlushWindow(TOOLKIT_WINDOW_OBJECT* window, const TOOLKIT_RECT* clip) {
  if (window == nullptr || g_program.display == nullptr) return;
  const TOOLKIT_RECT& r = window->true_region;
  g_program.display->CopyWorkToScreen(window->screen_id, r.left, r.top, r.right, r.bottom, clip);
}

void SCENE::GetTurnLimits(int32_t flag, int32_t* lower, int32_t* upper) {
  if (flag == 0) {
    *lower = -180;
    *upper = 180;
    return;
  }
  // The limits are for the value MoveCamera subtracts with kind 11. View 350 and boat 0 give r =
  // 350, taken as -10, so the value may run from -110 to 90, which leaves the view at most 100
  // degrees from the boat's heading.
  int32_t r = RelativeHeading(lake.camera.view_heading, lake.camera.boat_heading);
  if (r > 180) r -= 360;
  *lower = r - kTurnLimit;
  *upper = r + kTurnLimit;
}

// Returns 0 when done or ignored, -1 for a turn past the limit and -2 for a move off the water; a
// refusal changes nothing.
int32_t SCENE::MoveCamera(int32_t kind, float value) {
  CAMERA& camera = lake.camera;
  if (kind < 0) {
    ResetCamera(*this);
    return 0;
  }
  if (kind == 11) {
    const int32_t r = RelativeHeading(camera.view_heading - value, camera.boat_heading);
    // Relative headings run round the full circle, so the forbidden arc is 101 to 259. Boat 0,
    // view 20 and value 130 give 250, which is refused; value 110 gives 270, which passes.
    if (r > kTurnLimit && r < 360 - kTurnLimit) return -1;
    camera.view_heading = Wrapped(camera.view_heading - value);
    RotationMatrix(&camera.yaw, 1, -camera.view_heading);
    RebuildCameraMatrices(*this);
    return 0;
  }
  if (kind == 10 || (kind >= 12 && kind <= 99)) {
    // Building yaw afresh from the heading drops the turns that kinds 110 and 112 multiplied into
    // it.
    RotationMatrix(&camera.yaw, 1, -camera.view_heading);
    RebuildCameraMatrices(*this);
    return 0;
  }
  if (kind >= 100 && kind <= 109) {
    float c = 0.0f, s = 0.0f;
    SinCos(camera.boat_heading, &c, &s);
    const float x = camera.boat[0] + value * s;
    const float z = camera.boat[2] - value * c;
    // The new place is tested before the boat moves. At heading 0 a value of 5 keeps x and lowers
    // z by 5.
    if (ClassifyLakePoint(x, z) == 0) return -2;
    SetBoatPosition(*this, x, z);
    return 0;
  }
  if (kind >= 110 && kind <= 112) {
    if (kind == 111) {
      // Axis 1 is the heading's own axis, so both headings follow the turn. They go down by the
      // value while the matrix turns up by it, because yaw is built from -view_heading.
      camera.boat_heading = Wrapped(camera.boat_heading - value);
      camera.view_heading = Wrapped(camera.view_heading - value);
    }
    MATRIX4 turn;
    RotationMatrix(&turn, kind - 110, value);
    MultiplyMatrixInPlace(&camera.yaw, turn);
    RebuildCameraMatrices(*this);
  }
  // Kinds 0 to 9, 113 to 199 and 200 on have no effect.
  return 0;
}

void SCENE::RestoreCamera(int32_t flag, float x, float z, float view_heading, float boat_heading) {
  // A trip file is the player's: a position off the water, or values that are not numbers,
  // give a new trip's camera rather than a boat on land or a view that cannot be drawn.
  const bool finite =
      std::isfinite(x) && std::isfinite(z) && std::isfinite(view_heading) && std::isfinite(boat_heading);
  if (flag == 0 || !finite || ClassifyLakePoint(x, z) == 0) {
    ResetCamera(*this);
    return;
  }
  CAMERA& camera = lake.camera;
  SetBoatPosition(*this, x, z);
  camera.boat_heading = Wrapped(boat_heading);
  camera.view_heading = Wrapped(view_heading);
  // A view turned further than the limits goes to the nearer limit, so the view, the boat
  // frame and the map agree.
  const int32_t r = RelativeHeading(camera.view_heading, camera.boat_heading);
  if (r > kTurnLimit && r < 360 - kTurnLimit) {
    // Boat 10 and view 200 are 190 apart, past 180, so the nearer limit is 260 and the view
    // becomes 270, 100 degrees to the other side of the boat's heading.
    const float limit = static_cast<float>(r < 180 ? kTurnLimit : 360 - kTurnLimit);
    camera.view_heading = Wrapped(camera.boat_heading + limit);
  }
  RotationMatrix(&camera.yaw, 1, -camera.view_heading);
  RebuildCameraMatrices(*this);
}

void SCENE::SetTravelTarget(int32_t flag, float x, float z) {
  CAMERA& camera = lake.camera;
  // Flag 0 puts the target on the boat, and ClassifyMapClick then adds no MAP_CLICK_AWAY. The boat
  // has three coordinates and the target two, so z is index 2 in one and 1 in the other.
  camera.target[0] = flag == 0 ? camera.boat[0] : x;
  camera.target[1] = flag == 0 ? camera.boat[2] : z;
}

void SCENE::SetMapZoom(int32_t level) { lake.camera.zoom = std::clamp(level, 0, 5); }

int32_t SCENE::IsBoatAtStartPoint() const {
  const CAMERA& camera = lake.camera;
  // Each axis is tested alone, so the area is a square: with radius 5, offsets of 5 and 5 count
  // although the distance is 7.07. The extra 0.1 lets a boat exactly at the radius count.
  const float radius = camera.start_radius + 0.1f;
  return std::fabs(camera.boat[0] - camera.start_position[0]) < radius &&
                 std::fabs(camera.boat[2] - camera.start_position[2]) < radius
             ? 1
             : 0;
}

// Puts the rod, lure and hooked fish back to starting values; the camera, boat position and lake
// stay as they are.
void SCENE::ResetPlayValues() {
  cast_mode = CAST_MODE_READY;
  rod_elevation = 20.0f;
  cast_angle = 70.0f;
  side_angle = 0.0f;
  LURE_STATE& lure = lure_state;
  lure.lure = VECTOR3{0.0f, 0.0f, 30.0f};
  lure.rod_tip = VECTOR3{0.0f, 0.0f, 0.0f};
  lure.line_out = 0.3f;
  lure.lure_speed = lure.shown_speed = lure.tension_pounds = 0.0f;
  lure.bottom_depth = lure.cover_depth = lure.boat_depth = 0.0f;
  hooked_species = 1;
  hooked_size = 2.0f;
}
