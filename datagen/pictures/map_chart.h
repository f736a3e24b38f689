// The map screen's pictures, the map areas of "CASTREEL.TWI" (640 x 480, picture page 4): the
// overview chart of the whole bay at about 130 m a pixel, the control strip with the area
// plate and the five toggle keys, and the six zoom-level pictures with their scale bars.
// Drawn like a 1990s lake chart: buff land, stepped blues, a crisp shore and a compass.
#pragma once

#include <cstdint>
#include <vector>

class CONTAINER_WRITER;

// The picture's size and where its map areas lie (page coordinates).
constexpr int32_t MAP_CHART_WIDTH = 640, MAP_CHART_HEIGHT = 480;
constexpr int32_t MAP_CHART_OVERVIEW_X = 447, MAP_CHART_OVERVIEW_Y = 104;
constexpr int32_t MAP_CHART_OVERVIEW_WIDTH = 193, MAP_CHART_OVERVIEW_HEIGHT = 131;
constexpr int32_t MAP_CHART_STRIP_X = 447, MAP_CHART_STRIP_Y = 323;
constexpr int32_t MAP_CHART_STRIP_WIDTH = 193, MAP_CHART_STRIP_HEIGHT = 157;
// The zoom pictures: level k at (194 (k % 2), 309 + 57 (k / 2)), 194 x 57.
constexpr int32_t MAP_CHART_ZOOM_Y = 309, MAP_CHART_ZOOM_WIDTH = 194, MAP_CHART_ZOOM_HEIGHT = 57;

// The whole picture's pixels (the areas outside the map's are left light grey).
std::vector<uint8_t> MapChartPixels();
// Adds "CASTREEL.TWI" with the lake-view palette to the picture container.
void AddMapPictures(CONTAINER_WRITER& pictures);
