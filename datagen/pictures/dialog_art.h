// The pictures of the trip dialogs: the wall calendar of each season month and the weather
// picture buttons with the compass rose. They load no palette and show over the intro, the
// empty main window and the places alike, so they are drawn in the fixed colours only.
#pragma once

#include <cstdint>

#include "datagen/art/canvas.h"

class CONTAINER_WRITER;

// The calendar: its size and the grid the Date dialog's clicks are tested against (Sunday
// first; cell (j, i) at (14 + 47j, 51 + 33i), 45 x 31).
constexpr int32_t CALENDAR_ART_WIDTH = 357, CALENDAR_ART_HEIGHT = 261;
constexpr int32_t CALENDAR_ART_LEFT = 14, CALENDAR_ART_TOP = 51;
constexpr int32_t CALENDAR_ART_STEP_X = 47, CALENDAR_ART_STEP_Y = 33;
constexpr int32_t CALENDAR_ART_CELL_W = 45, CALENDAR_ART_CELL_H = 31;
// The colours of a day cell's face (in season), of an out-of-season day's face, and of the
// ring around every cell (which the dialog's yellow frame replaces on the chosen day).
constexpr uint8_t CALENDAR_ART_FACE = 246, CALENDAR_ART_CLOSED = 7, CALENDAR_ART_RING = 248;

// The weather picture: 45 x 45 cells (temperatures in row 0, skies at 45, winds at 90), and
// the 51 x 51 compass rose at (135, 0).
constexpr int32_t CLIMATE_ART_WIDTH = 186, CLIMATE_ART_HEIGHT = 136;
constexpr int32_t CLIMATE_ART_CELL = 45;
constexpr int32_t CLIMATE_ART_ROSE_X = 135, CLIMATE_ART_ROSE_SIZE = 51;

// True for the display's fixed colours (0 to 9 and 246 to 255).
constexpr bool IsFixedColour(uint8_t colour) { return colour <= 9 || colour >= 246; }

// The calendar of season month `month_index` (0 May to 4 September).
ART_CANVAS DrawCalendarPicture(int32_t month_index);
// The weather picture.
ART_CANVAS DrawClimatePicture();
// Adds "WINCAL1.TWI" to "WINCAL5.TWI" and "CLIMAT.TWI" to the picture container.
void AddDialogPictures(CONTAINER_WRITER& pictures);
