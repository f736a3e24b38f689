// The one camera of the lake view and the five view slots: where the boat is and where the
// viewer looks, the matrices that take world points to the screen, and the windows that
// map world or normalised coordinates onto screen rectangles for the 3D view, the map and
// the bottom raster.
#pragma once

#include <cstdint>

#include "platform/vector_math.h"

class SCENE;

// A rectangle of a view window (x0, y0, x1, y1) or a viewport (left, top, right, bottom).
struct VIEW_RECT {
  float x0, y0, x1, y1;
};

// The view slots.
enum : int32_t {
  VIEW_LAKE = 0,           // the 3D view, in normalised coordinates
  VIEW_MAP_WINDOW = 1,     // the whole map window
  VIEW_OVERVIEW = 2,       // the overview map: the lake bounds
  VIEW_LARGE_MAP = 3,      // the large map, following the zoom level
  VIEW_BOTTOM_RASTER = 4,  // the bottom raster: the boat's 200 x 200 square, 1:1
};
constexpr int32_t VIEW_SLOT_COUNT = 5;

// Half the side of the bottom raster's square, and its side in pixels (one unit a pixel).
constexpr float RASTER_HALF_SIDE = 100.0f;
constexpr int32_t RASTER_SIDE = 201;

// The slots and the view made current by the last SelectView.
struct VIEW_SET {
  VIEW_RECT windows[VIEW_SLOT_COUNT];
  VIEW_RECT viewports[VIEW_SLOT_COUNT];
  int32_t current;
  VIEW_RECT viewport;          // the current viewport
  int32_t viewport_pixels[4];  // rounded: left, top, right, bottom
  int32_t drawing[4];          // the drawing rectangle (for slot 0 the 3D panel itself)
  VIEW_RECT window;            // the current window
  float sx, ox, sy, oy;        // screen x = sx x + ox, screen y = sy y + oy
  int32_t raster_square[4];    // slot 4's rounded window: least x, least z, greatest x, greatest z
};

// The camera's site values, boat and view, and matrices.
struct CAMERA {
  float far_distance;
  float start_radius;
  float start_marker[3];
  float start_position[3];
  float start_heading;
  float bounds[4];  // least x, greatest z, greatest x, least z
  int32_t screen_width, screen_height;
  float near_distance;
  float focal;          // d = 1 / tan 46 degrees
  float inverse_focal;  // tan 46 degrees
  float boat[3];
  float eye_offset[3];  // the viewer's eye relative to the boat
  float target[2];      // the map's travel target, x and z
  float boat_heading, view_heading;
  int32_t zoom;  // the map's zoom level 0..5
  MATRIX4 yaw, eye, world_to_boat, boat_to_eye, perspective, eye_to_clip, world_to_clip, clip_to_world, boat_to_world;
  int32_t sonar_snapshot;  // the sonar option at the last rebuild
};

// Outcode bits of a clip point.
enum : int32_t {
  OUTCODE_LEFT = 1,    // w + x < 0
  OUTCODE_RIGHT = 2,   // w - x < 0
  OUTCODE_TOP = 4,     // w - y < 0
  OUTCODE_BOTTOM = 8,  // w + y < 0
  OUTCODE_NEAR = 16,   // w - near < 0
  OUTCODE_FAR = 32,    // w - z < 0
};

// The outcode of clip point (x, y, z, w).
int32_t ClipOutcode(const CAMERA& camera, const float clip[4]);

// Stores slot `slot`'s window or viewport.
void SetViewWindow(SCENE& scene, int32_t slot, float x0, float y0, float x1, float y1);
void SetViewport(SCENE& scene, int32_t slot, float left, float top, float right, float bottom);
// Makes slot `slot` current; slot 4 first centres its window on the boat, slot 3 follows
// the zoom level and the travel target.
void SelectView(SCENE& scene, int32_t slot);
// The current view's mapping and its inverse.
void MapToScreen(const SCENE& scene, float x, float y, float* screen_x, float* screen_y);
void MapToView(const SCENE& scene, float screen_x, float screen_y, float* x, float* y);
// Fills the current drawing rectangle, far edges included (-1: colour 7).
void ClearDrawingRect(const SCENE& scene, int32_t colour);

// Sets up the screen, the 3D view's first slot and the raster slot, then resets the camera.
void SetUpProjection(SCENE& scene);
// Boat at the start, headings and target from the start, the play values back to a cast.
void ResetCamera(SCENE& scene);
// Rebuilds the matrices from the boat, the yaw matrix and the eye.
void RebuildCameraMatrices(SCENE& scene);
// Moves the boat to (x, z) and rebuilds the matrices.
void SetBoatPosition(SCENE& scene, float x, float z);
// The relative heading (view minus boat) wrapped into [0, 360) and rounded, as the turn
// limits and the camera's refusals read it.
int32_t RelativeHeading(float view_heading, float boat_heading);
