// An invisible hot spot shaped by a polygon: the hand pointer while the mouse is over it and
// its command posted for a press inside it.
#pragma once

#include <cstdint>
#include <vector>

#include "kits/toolkit/toolkit_window_object.h"

// Class id and most points of a selection polygon.
constexpr int32_t CUSTOM_SELECTION_CLASS_ID = 3015;
constexpr int32_t CUSTOM_SELECTION_MAX_POINTS = 32;
// The hand pointer image shown over a hot spot.
constexpr int32_t CUSTOM_SELECTION_POINTER = 0x519;

class CUSTOM_SELECTION : public TOOLKIT_WINDOW_OBJECT {
 public:
  // A hot spot over `point_count` (x, y) pairs (more than 32 are dropped); the regions
  // become the points' bounding box.
  CUSTOM_SELECTION(int32_t point_count, const int32_t* points, int32_t command, int32_t object_flags,
                   int32_t advanced_flags);

  // Hand pointer on hover inside the polygon; a mouse press inside posts the command.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // Draws nothing: the hot spot is invisible.
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;
  // Recomputes the bounding box and the two extreme points from the point list.
  void ComputeBounds();
  // True when the screen point lies in the polygon placed at the true region.
  bool Contains(int32_t x, int32_t y) const;

  int32_t command;                  // the command posted for a press inside
  int32_t point_count;              // number of points held
  std::vector<int32_t> points;      // point_count (x, y) pairs
  int32_t min_x_point[2] = {0, 0};  // the point with the smallest x
  int32_t min_y_point[2] = {0, 0};  // the point with the smallest y
};
