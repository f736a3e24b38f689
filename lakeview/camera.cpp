// The camera, its matrix rebuild and the view slots.
#include "lakeview/camera.h"

#include <algorithm>
#include <cmath>

#include "data/config_file.h"
#include "lakeview/scene.h"
#include "platform/display_device.h"

namespace {

// tan 46 degrees and its inverse, the focal distance (the 3D view's 92-degree field).
constexpr float kTan46 = 1.0355303137905696f;
constexpr float kFocal = 0.96568877480707404f;
// The eye is turned 20 degrees left and 20 degrees down from the boat's axis.
constexpr float kEyeTurn = -20.0f;
// In boat axes. RebuildCameraMatrices subtracts it after the yaw, so the eye keeps its place in
// the boat whichever way the view turns.
constexpr float kEyeOffset[3] = {1.72f, -2.8f, -2.0f};

// The offsets go into elements 12 to 14, so a point is a row vector and the left factor of a
// matrix product acts on it first. The products in RebuildCameraMatrices rely on that order.
MATRIX4 Translation(float x, float y, float z) {
  MATRIX4 m = MATRIX_IDENTITY;
  m.m[12] = x;
  m.m[13] = y;
  m.m[14] = z;
  return m;
}

// The world turns against the view, hence the minus sign. This changes the yaw matrix alone; the
// combined matrices stay old until RebuildCameraMatrices runs.
void SetYawFromView(CAMERA& camera) { RotationMatrix(&camera.yaw, 1, -camera.view_heading); }

}  // namespace

// The tests are strict, so a point exactly on a plane counts as inside. Nearness is judged by w,
// not z. With a near distance of 1, the point x = 2, y = 0, z = 0, w = 0.5 fails the right and
// near tests and gives 2 + 16 = 18.
int32_t ClipOutcode(const CAMERA& camera, const float clip[4]) {
  const float x = clip[0], y = clip[1], z = clip[2], w = clip[3];
  int32_t code = 0;
  if (w + x < 0.0f) code |= OUTCODE_LEFT;
  if (w - x < 0.0f) code |= OUTCODE_RIGHT;
  if (w - y < 0.0f) code |= OUTCODE_TOP;
  if (w + y < 0.0f) code |= OUTCODE_BOTTOM;
  if (w - camera.near_distance < 0.0f) code |= OUTCODE_NEAR;
  if (w - z < 0.0f) code |= OUTCODE_FAR;
  return code;
}

// Only the slot is stored. The mapping in use is a copy, so a change to the current slot has no
// effect until SelectView is called again.
void SetViewWindow(SCENE& scene, int32_t slot, float x0, float y0, float x1, float y1) {
  if (slot < 0 || slot >= VIEW_SLOT_COUNT) return;
  scene.lake.views.windows[slot] = VIEW_RECT{x0, y0, x1, y1};
}

void SetViewport(SCENE& scene, int32_t slot, float left, float top, float right, float bottom) {
  if (slot < 0 || slot >= VIEW_SLOT_COUNT) return;
  scene.lake.views.viewports[slot] = VIEW_RECT{left, top, right, bottom};
}

// A slot out of range leaves the previous view current. Slots 3 and 4 get their windows worked out
// first, because the copies and scales further down are taken from the slot.
void SelectView(SCENE& scene, int32_t slot) {
  if (slot < 0 || slot >= VIEW_SLOT_COUNT) return;
  VIEW_SET& views = scene.lake.views;
  const CAMERA& camera = scene.lake.camera;
  if (slot == VIEW_BOTTOM_RASTER) {
    // The square sits on whole units around the rounded boat, so the features, the hot-spot
    // rows and the lookups all meet the same pixel for the same lake point.
    const auto cx = static_cast<float>(RoundToInt(camera.boat[0]));
    const auto cz = static_cast<float>(RoundToInt(camera.boat[2]));
    // The greater z comes first, so z grows up the raster. With the viewport 0 to 200 that
    // SetUpProjection stores, a boat at x = 10.3 gives the window -90 to 110 and a scale of
    // exactly 1.
    views.windows[slot] =
        VIEW_RECT{cx - RASTER_HALF_SIDE, cz + RASTER_HALF_SIDE, cx + RASTER_HALF_SIDE, cz - RASTER_HALF_SIDE};
    const VIEW_RECT& w = views.windows[slot];
    // The window holds its greatest z in y0, so the least z is taken from y1.
    views.raster_square[0] = RoundToInt(w.x0);
    views.raster_square[1] = RoundToInt(w.y1);
    views.raster_square[2] = RoundToInt(w.x1);
    views.raster_square[3] = RoundToInt(w.y0);
  } else if (slot == VIEW_LARGE_MAP) {
    const float least_x = camera.bounds[0], greatest_z = camera.bounds[1];
    const float greatest_x = camera.bounds[2], least_z = camera.bounds[3];
    if (camera.zoom <= 0) {
      views.windows[slot] = VIEW_RECT{least_x, greatest_z, greatest_x, least_z};
    } else {
      // The half extent is the lake's size over 2^(zoom + 1): zoom 1 gives a quarter, so the
      // window spans half the lake, and zoom 5 spans 1/32 of it.
      const float scale = std::ldexp(1.0f, -(camera.zoom + 1));
      const float half_width = scale * (greatest_x - least_x);
      const float half_height = scale * (greatest_z - least_z);
      float cx = camera.target[0], cz = camera.target[1];
      // The window is pushed back inside the lake bounds. It is at most half the lake wide, so it
      // can't overrun both sides at once. The travel target itself stays as it was.
      if (cx - half_width < least_x) {
        cx = least_x + half_width;
      } else if (cx + half_width > greatest_x) {
        cx = greatest_x - half_width;
      }
      if (cz + half_height > greatest_z) {
        cz = greatest_z - half_height;
      } else if (cz - half_height < least_z) {
        cz = least_z + half_height;
      }
      views.windows[slot] = VIEW_RECT{cx - half_width, cz + half_height, cx + half_width, cz - half_height};
    }
  }
  views.current = slot;
  views.viewport = views.viewports[slot];
  views.window = views.windows[slot];
  const VIEW_RECT& v = views.viewport;
  views.viewport_pixels[0] = RoundToInt(v.x0);
  views.viewport_pixels[1] = RoundToInt(v.y0);
  views.viewport_pixels[2] = RoundToInt(v.x1);
  views.viewport_pixels[3] = RoundToInt(v.y1);
  std::copy(views.viewport_pixels, views.viewport_pixels + 4, views.drawing);
  // The 3D panel is smaller than its viewport: rows 12 to 388 become 41 to 378. The mapping below
  // still uses the full viewport.
  if (slot == VIEW_LAKE) {
    views.drawing[1] += 29;
    views.drawing[3] -= 10;
  }
  const VIEW_RECT& w = views.window;
  // The window's edges land on the viewport's edges, so the window needs a width and height other
  // than zero. For the lake view, x from -1 to 1 onto 2 to 639 gives sx = 318.5 and ox = 320.5.
  views.sx = (v.x1 - v.x0) / (w.x1 - w.x0);
  views.ox = v.x0 - w.x0 * views.sx;
  views.sy = (v.y1 - v.y0) / (w.y1 - w.y0);
  views.oy = v.y0 - w.y0 * views.sy;
}

void MapToScreen(const SCENE& scene, float x, float y, float* screen_x, float* screen_y) {
  const VIEW_SET& views = scene.lake.views;
  *screen_x = views.sx * x + views.ox;
  *screen_y = views.sy * y + views.oy;
}

// Undoes MapToScreen for the view that is current now, so both calls must fall under the same
// SelectView.
void MapToView(const SCENE& scene, float screen_x, float screen_y, float* x, float* y) {
  const VIEW_SET& views = scene.lake.views;
  *x = (screen_x - views.ox) / views.sx;
  *y = (screen_y - views.oy) / views.sy;
}

void ClearDrawingRect(const SCENE& scene, int32_t colour) {
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr) return;
  const int32_t* r = scene.lake.views.drawing;
  display->SetColour(colour == -1 ? 7 : colour);
  display->DrawBox(r[0], r[1], r[2], r[3], 1);
}

// The site's start values and far distance must be in the camera already. The raster slot gets
// only a viewport here, since SelectView makes its window from the boat. The reset comes last
// because its matrix rebuild reads the focal and near distances.
void SetUpProjection(SCENE& scene) {
  CAMERA& camera = scene.lake.camera;
  camera.screen_width = 639;
  camera.screen_height = 479;
  SetViewWindow(scene, VIEW_LAKE, -1.0f, -0.6f, 1.0f, 0.6f);
  SetViewport(scene, VIEW_LAKE, 2.0f, 12.0f, 639.0f, 388.0f);
  SelectView(scene, VIEW_LAKE);
  SetViewport(scene, VIEW_BOTTOM_RASTER, 0.0f, 0.0f, static_cast<float>(RASTER_SIDE - 1),
              static_cast<float>(RASTER_SIDE - 1));
  camera.focal = kFocal;
  camera.inverse_focal = kTan46;
  camera.near_distance = 1.0f;
  ResetCamera(scene);
}

void ResetCamera(SCENE& scene) {
  CAMERA& camera = scene.lake.camera;
  camera.boat[0] = camera.start_position[0];
  camera.boat[1] = camera.start_position[1];
  camera.boat[2] = camera.start_position[2];
  camera.boat_heading = camera.start_heading;
  camera.view_heading = camera.start_heading;
  camera.target[0] = camera.boat[0];
  camera.target[1] = camera.boat[2];
  SetYawFromView(camera);
  scene.ResetPlayValues();
  std::copy(std::begin(kEyeOffset), std::end(kEyeOffset), camera.eye_offset);
  camera.zoom = 0;
  MATRIX4 side;
  // The turn about axis 1 is applied before the tilt about axis 0; swapping them would give a
  // different eye direction.
  RotationMatrix(&camera.eye, 1, kEyeTurn);
  RotationMatrix(&side, 0, kEyeTurn);
  MultiplyMatrixInPlace(&camera.eye, side);
  RebuildCameraMatrices(scene);
}

// Must follow any change to the boat, yaw, eye or distances, since nothing else here refreshes the
// products and inverses.
void RebuildCameraMatrices(SCENE& scene) {
  CAMERA& camera = scene.lake.camera;
  MultiplyMatrix(Translation(-camera.boat[0], -camera.boat[1], -camera.boat[2]), camera.yaw, &camera.world_to_boat);
  MultiplyMatrix(Translation(-camera.eye_offset[0], -camera.eye_offset[1], -camera.eye_offset[2]), camera.eye,
                 &camera.boat_to_eye);
  const float d = camera.focal;
  // Scales depth so that z / w is 0 where w is 1 and reaches 1 at the far distance, which is the
  // limit ClipOutcode's far test uses. The far distance must be neither zero nor equal to the
  // focal distance.
  const float depth_scale = 1.0f - d / camera.far_distance;
  camera.perspective = MATRIX4{};
  camera.perspective.m[0] = 1.0f;
  camera.perspective.m[5] = 1.0f;
  camera.perspective.m[10] = camera.near_distance / (depth_scale * d);
  camera.perspective.m[11] = 1.0f / d;
  camera.perspective.m[14] = -camera.near_distance / depth_scale;
  // Takes points in boat axes, not eye axes, to clip space, because the boat-to-eye step is
  // already multiplied in.
  MultiplyMatrix(camera.boat_to_eye, camera.perspective, &camera.eye_to_clip);
  MultiplyMatrix(camera.world_to_boat, camera.eye_to_clip, &camera.world_to_clip);
  InvertMatrix(camera.world_to_clip, &camera.clip_to_world);
  InvertMatrix(camera.world_to_boat, &camera.boat_to_world);
  camera.sonar_snapshot = g_options.sonar;
}

// The boat's height, the headings and the map's travel target are kept.
void SetBoatPosition(SCENE& scene, float x, float z) {
  scene.lake.camera.boat[0] = x;
  scene.lake.camera.boat[2] = z;
  RebuildCameraMatrices(scene);
}

int32_t RelativeHeading(float view_heading, float boat_heading) {
  float r = view_heading - boat_heading;
  WrapAngle(&r);
  int32_t rounded = RoundToInt(r);
  // Rounding can reach 360 after the wrap: view 5 and boat 5.3 give -0.3, wrapped to 359.7,
  // rounded to 360 and returned as 0.
  if (rounded >= 360) rounded -= 360;
  return rounded;
}
