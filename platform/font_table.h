// The display's font table as shipped: entry names in the font container, load marks and
// the character cells the toolkit lays dialogs out with.
#pragma once

#include <cstdint>

// One shipped font: entry name (null: none), load mark, cell width and height.
struct FONT_TABLE_ROW {
  const char* name;
  int32_t size_mark;
  int32_t cell_width, cell_height;
};

// The ten rows of the game's font table (4 to 9 empty).
extern const FONT_TABLE_ROW g_font_table[10];

// Name of the font container in the run directory.
constexpr const char* FONT_CONTAINER_NAME = "TARNW.TCF";
