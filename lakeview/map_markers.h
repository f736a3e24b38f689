// The map's markers: the start box, the large panel's window on the overview, the boat with
// its view lines, the travel target's cross and the panel frames; the square under each
// boat marker is kept on page 5 so the marker can move without a redraw of the map.
#pragma once

#include <cstdint>

class SCENE;

// Half the side of the square kept under a boat marker.
constexpr int32_t MAP_MARKER_HALF_SQUARE = 45;
// Where page 5 keeps the squares of the large panel and of the overview.
constexpr int32_t MAP_MARKER_PAGE = 5;
constexpr int32_t MAP_MARKER_PAGE_X = 548;
constexpr int32_t MAP_MARKER_PAGE_Y[2] = {0, 91};

// Draws every marker of a panel (MAP_PANEL_) into the work bitmap.
void DrawMapMarkers(SCENE& scene, int32_t panel);
// Draws the boat, view and target markers and the frame of a panel; with `redraw` the
// square under the old marker is put back first, and the marker moves (and its new square
// is kept) only with `moved`.
void DrawBoatMarker(SCENE& scene, int32_t panel, int32_t redraw, int32_t moved);
