// The lake module's state: one record owned by the scene (the camera and view slots, the
// point list, the render buffers, the map's layout and markers, the boat's trip, the bottom
// raster's centre and the hot spot at the boat, the reel indicator, the lake view's frame,
// rasteriser and sprites), so that nothing of it is program-wide and a test can build
// several scenes.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_time.h"
#include "kits/toolkit/toolkit_types.h"
#include "lakeview/camera.h"
#include "lakeview/lake_memory.h"
#include "lakeview/lake_view.h"
#include "lakeview/point_list.h"
#include "lakeview/site_anchors.h"
#include "lakeview/span_rasteriser.h"
#include "lakeview/sprite_queue.h"

// Angles of the distance fan: 21 entries for -34.9 + 3.49 i degrees.
constexpr int32_t FAN_ANGLE_COUNT = 21;

// The render buffers of the 3D view, sized once for the model and its flat features.
struct RENDER_BUFFERS {
  LAKE_BLOCK vertices;    // 16 bytes a vertex
  LAKE_BLOCK sort_nodes;  // 16 bytes a polygon
  LAKE_BLOCK draw_list;   // 4 bytes a polygon
  LAKE_BLOCK outcodes;    // 4 bytes a vertex
  LAKE_BLOCK edges;       // the rasteriser's edge buffer
  int16_t vertex_count;   // vertices the buffers hold
  int16_t polygon_count;  // polygons the buffers hold
};

// Bytes of the rasteriser's edge buffer: 480 rows of a left and a right x.
constexpr int32_t RENDER_EDGE_BUFFER_SIZE = 480 * 2 * 4;

// The map's layout in the map window, set by AttachMapView.
struct MAP_LAYOUT {
  TOOLKIT_RECT region;     // the window's true region
  int32_t strip_left;      // x of the control strip (left + 3)
  int32_t large_left;      // x of the large panel (left + 198)
  int32_t strip_top;       // y of the control strip (top + 141)
  int32_t strip_bottom;    // its last row (top + 299)
  int32_t name_x, name_y;  // the area name's place
};

// The panels that carry markers.
enum : int32_t { MAP_PANEL_LARGE = 0, MAP_PANEL_OVERVIEW = 1 };

// The boat marker's place in each panel, its saved background and the click targets.
struct MAP_MARKERS {
  int32_t boat[2][2];       // last screen position per panel (-1, -1 before the first)
  TOOLKIT_RECT panel[2];    // each panel's rectangle
  int32_t click_boat[2];    // the large panel's boat marker, for the click test
  int32_t view_ends[2][2];  // the large panel's two view-line ends
};

// The boat's trip from the plan to the last step.
struct TRAVEL_STATE {
  int32_t active;         // 1 from a committed plan to the last step
  int32_t steps;          // the trip's steps
  float dx, dz;           // one step
  float heading;          // the travel heading, degrees
  TOOLKIT_TIME start;     // the time of day at the start
  TOOLKIT_TIME arrival;   // and at arrival
  TOOLKIT_TIME shown;     // the time shown while travelling
  int32_t travel_time;    // hundredths for the whole trip
  int32_t time_per_step;  // hundredths a step
};

// The bottom raster's centre and the hot spot at the boat.
struct RASTER_STATE {
  float centre_x, centre_z;  // where it was built last (far away before the first)
  int32_t hot_spot_kind;     // 0 none, 1 a structure area, 2 a hot-spot rectangle
  int32_t hot_spot_index;    // -1 none
};

// Kinds of hot spot at the boat.
enum : int32_t { HOT_SPOT_NONE = 0, HOT_SPOT_STRUCTURE = 1, HOT_SPOT_RECTANGLE = 2 };

// The reel indicator: palette entries 192..201 and the reel-speed setting (the retrieve
// speed and the drag setting are the fishing scene's).
struct REEL_INDICATOR {
  int32_t speed_setting;  // 0..40
};

struct LAKE_STATE {
  CAMERA camera;
  VIEW_SET views;
  POINT_LIST point_list;
  RENDER_BUFFERS buffers;
  MAP_LAYOUT map;
  MAP_MARKERS markers;
  TRAVEL_STATE travel;
  RASTER_STATE raster;
  REEL_INDICATOR reel;
  LAKE_VIEW view;
  SPAN_RASTERISER spans;
  SPRITE_STATE sprites;
  float fan_angles[FAN_ANGLE_COUNT][2];  // cosine, sine
  char area_name[NAMED_AREA_NAME_SIZE];  // the travel target's area, as last found
  int32_t first_feature;                 // set while the next feature fills its panel first
  LAKE_MEMORY memory;                    // where the model and the buffers are taken
};
