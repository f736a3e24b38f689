// Drawing one map feature into the large map panel or the bottom raster, shared by the map
// view and the raster's builder.
#pragma once

#include <cstdint>

#include "lakeview/lake_database.h"

class SCENE;

// Where a feature is drawn.
enum : int32_t {
  FEATURE_TARGET_RASTER = -1,  // the bottom raster on page 6 (view 4)
  FEATURE_TARGET_LARGE = 1,    // the large map panel (view 3)
};

// Draws the feature's triangles (fill, closed outline, marked edges) or marks in the colours
// of its type and target, into the current target, clipped to the view's drawing rectangle.
void DrawMapFeature(SCENE& scene, int32_t target, const MAP_FEATURE& feature);

// The page-4 place of the control strip's picture and of the overview picture.
constexpr int32_t MAP_STRIP_PAGE_X = 447, MAP_STRIP_PAGE_Y = 323;
constexpr int32_t MAP_OVERVIEW_PAGE_X = 447, MAP_OVERVIEW_PAGE_Y = 104;
// The map's clear colour, the large panel's background (what land shows) and the raster's.
constexpr int32_t MAP_CLEAR_COLOUR = 7;
constexpr int32_t MAP_BACKGROUND_COLOUR = 47;
constexpr int32_t RASTER_BACKGROUND = 8;
