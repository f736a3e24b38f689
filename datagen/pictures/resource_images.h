// The pixel art of the window-resource files: button bitmaps and icons drawn from simple
// shapes in the fixed colours only (0 to 9 and 246 to 254), since the place palettes
// rewrite every other colour; ART_CLEAR (255) is transparent.
#pragma once

#include <string>
#include <vector>

#include "datagen/art/canvas.h"

// The names of the button bitmaps of "~UI_BITMAP", in file order.
const std::vector<std::string>& ArtBitmapNames();

// The names of the icons of "~UI_ICON" (the setup program keeps only the first two).
const std::vector<std::string>& ArtIconNames();

// Draws the bitmap or icon of that name; an empty picture for an unknown name.
ART_CANVAS DrawArtImage(const std::string& name);
