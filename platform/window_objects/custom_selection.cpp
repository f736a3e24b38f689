// The invisible polygon hot spot: bounding box, hit test, hand pointer and command.
#include "platform/window_objects/custom_selection.h"

#include <algorithm>

#include "kits/toolkit/toolkit_device.h"
#include "platform/display_device.h"

CUSTOM_SELECTION::CUSTOM_SELECTION(int32_t count, const int32_t* point_list, int32_t command, int32_t object_flags,
                                   int32_t advanced_flags)
    : TOOLKIT_WINDOW_OBJECT(0, 0, 1, 1, object_flags, advanced_flags), command(command), point_count(0) {
  class_id = CUSTOM_SELECTION_CLASS_ID;
  SetName("CUSTOM_SELECTION");
  status |= WOS_OWNER_DRAW;
  // The hit test takes at most 32 points; the rest of a longer list could never be tested.
  if (point_list != nullptr && count > 0) {
    point_count = std::min(count, CUSTOM_SELECTION_MAX_POINTS);
    points.assign(point_list, point_list + 2 * point_count);
  }
  ComputeBounds();
}

void CUSTOM_SELECTION::ComputeBounds() {
  if (point_count <= 0) return;
  TOOLKIT_RECT box{points[0], points[1], points[0], points[1]};
  min_x_point[0] = min_y_point[0] = points[0];
  min_x_point[1] = min_y_point[1] = points[1];
  for (int32_t i = 1; i < point_count; ++i) {
    const int32_t x = points[static_cast<size_t>(2 * i)], y = points[static_cast<size_t>(2 * i + 1)];
    if (x < box.left) {
      box.left = x;
      min_x_point[0] = x;
      min_x_point[1] = y;
    }
    if (y < box.top) {
      box.top = y;
      min_y_point[0] = x;
      min_y_point[1] = y;
    }
    box.right = std::max(box.right, x);
    box.bottom = std::max(box.bottom, y);
  }
  true_region = box;
  relative_region = box;
}

bool CUSTOM_SELECTION::Contains(int32_t x, int32_t y) const {
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr || point_count <= 0 || !RectContains(true_region, x, y)) return false;
  // The points are in the parent's coordinates; the true region says where they are now.
  const TOOLKIT_RECT& r = true_region;
  return display->PointInPolygon(x, y, point_count, points.data(), r.left, r.top, r.right, r.bottom,
                                 r.left - min_x_point[0], r.top - min_y_point[1]) != 0;
}

int32_t CUSTOM_SELECTION::HandleEvent(TOOLKIT_EVENT& event) {
  const int32_t logical = MapEvent(event);
  switch (logical) {
    case EVT_MOUSE_MOVE:
      if (!Contains(event.point.x, event.point.y)) return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
      ToolkitEventManagerDeviceState(DEV_MOUSE, CUSTOM_SELECTION_POINTER);
      return logical;
    case EVT_BEGIN_SELECT:
      // A press anywhere in the box is taken, so nothing under the hot spot reacts to it.
      if (event.type == DEV_MOUSE && Contains(event.point.x, event.point.y)) ToolkitPost(command);
      return logical;
    default:
      // Redisplays draw through DrawItem only when the redraw bit asks for it; creating and
      // moving are the toolkit's.
      return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
  }
}

bool CUSTOM_SELECTION::DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) {
  (void)event;
  (void)ccode;
  return true;
}
