// The visible piece of line in the lake view: where the line meets the water (the lure's
// screen point), a short ribbon along the line's wake, or, while a hooked fish swims close
// under the surface, the fish's silhouette in a colour that fades with depth and distance. It
// is drawn into a 128 x 128 cell of picture page 0 with its mask, which becomes overlay
// sprite 25, so the finished view is never redrawn for it.
#pragma once

#include <cstdint>

struct FISHING_SCENE;
class DISPLAY_DEVICE;
struct TRIP_STATE;
struct LURE_COLOUR;

// The palette entries of the silhouette, the line and the lure.
constexpr int32_t LINE_SILHOUETTE_COLOUR = 80;
constexpr int32_t LINE_COLOUR = 81;
constexpr int32_t LINE_LURE_COLOUR = 82;
// The line cell on page 0, and its mask 221 rows lower.
constexpr int32_t LINE_CELL_LEFT = 220;
constexpr int32_t LINE_CELL_TOP = 590;
constexpr int32_t LINE_MASK_TOP = 811;
// A figure this wide, or this tall (so that its mask would reach the sprite save strip at row
// 922), is not drawn.
constexpr int32_t LINE_FIGURE_WIDTH_LIMIT = 127;
constexpr int32_t LINE_FIGURE_HEIGHT_LIMIT = 111;

// An overlay sprite record: the source rectangle on page 0 and the hot spot.
struct FISHING_LINE_SPRITE {
  int32_t x0, y0, x1, y1, hot_x, hot_y;
};

// A palette colour of 8-bit intensities.
struct LINE_RGB {
  int32_t red, green, blue;
};

// The silhouette's level 0 (palest) to 9 (darkest) for a fish at this depth and distance
// ahead, or -1 when it is too deep (below 0.3 m) or too far (beyond 10 m) to be seen.
int32_t SilhouetteLevel(float lure_depth, float lure_forward);

// The silhouette's colour at a level under a sky (0 sunny, 1 cloudy, 2 rainy).
LINE_RGB SilhouetteColour(int32_t level, int32_t sky);

// The line's colour under a sky.
LINE_RGB LineColour(int32_t sky);

// Sets the lure screen point from the water entry point (the lure itself while it is out of
// the water), the wake point 0.01 s of entry velocity behind it, and starts the splash that
// the retrieve asked for.
void ProjectLure(FISHING_SCENE* scene);

// Palette entry 81 (buffer 1 and the display) = the line colour of the trip's sky.
void SetLineColour(DISPLAY_DEVICE* display, const TRIP_STATE& trip);

// Palette entry 82 (buffer 1 and the display) = the rigged lure's colour.
void SetLureColour(DISPLAY_DEVICE* display, const LURE_COLOUR& colour);

// Draws the line cell and its mask on page 0 and fills overlay sprite 25's record. A figure
// that does not fit the cell, lies wholly below the view or has no colour leaves a cleared,
// transparent 2 x 2 cell; once the cast has an outcome the cell is cleared and nothing drawn.
void DrawFishingLine(FISHING_SCENE* scene, DISPLAY_DEVICE* display, FISHING_LINE_SPRITE* sprite);
