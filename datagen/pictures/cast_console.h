// The fishing screen's console and its buttons' pressed images and hit masks, the practice
// overlay and the map screen's position panel: the parts of "CASTREEL.TWI" beside the map's.
#pragma once

#include "datagen/art/canvas.h"

// Draws them into the picture's canvas (640 x 480, page coordinates), outside the map areas.
void DrawCastConsole(ART_CANVAS& canvas);
