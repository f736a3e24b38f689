// Palette maps: the colours a control draws in for each of its drawing states, looked up by
// class so that a program's own map can recolour the toolkit's controls.
#pragma once

#include <array>
#include <cstdint>

#include "kits/toolkit/toolkit_window_object.h"

// Drawing-state bits a palette-map row's mask names.
constexpr uint32_t PM_CURRENT = 4;
constexpr uint32_t PM_SELECTED = 8;
constexpr uint32_t PM_NON_SELECTABLE = 16;
constexpr uint32_t PM_SPECIAL = 32;

// Rows in the toolkit's default map (the end row of class -1 not counted).
constexpr int32_t TOOLKIT_PALETTE_MAP_ROWS = 43;

// A map row whose entry has one ink and paper on every kind of screen.
constexpr TOOLKIT_PALETTE_MAP_ROW PaletteRow(int32_t class_id, uint32_t mask, int32_t ink, int32_t paper) {
  return TOOLKIT_PALETTE_MAP_ROW{static_cast<int16_t>(class_id), mask,
                                 TOOLKIT_PALETTE{1, ink, paper, ink, paper, ink, paper}};
}

// The rows of the toolkit's default map with its end row, for maps made from it at compile
// time (a program's map that changes a few colour pairs).
constexpr std::array<TOOLKIT_PALETTE_MAP_ROW, TOOLKIT_PALETTE_MAP_ROWS + 1> ToolkitDefaultPaletteRows() {
  return {{
      PaletteRow(WID_WINDOW_OBJECT, 0, 0, 7),
      PaletteRow(WID_WINDOW_OBJECT, 4, 246, 248),
      PaletteRow(WID_WINDOW_OBJECT, 8, 246, 4),
      PaletteRow(WID_WINDOW_OBJECT, 16, 0, 7),
      PaletteRow(WID_BUTTON, 36, 246, 248),
      PaletteRow(WID_BUTTON, 4, 246, 248),
      PaletteRow(WID_BUTTON, 16, 248, 7),
      PaletteRow(WID_BUTTON, 8, 0, 7),
      PaletteRow(WID_BUTTON, 0, 0, 7),
      PaletteRow(WID_ICON, 0, 0, 7),
      PaletteRow(WID_INTEGER, 8, 246, 4),
      PaletteRow(WID_INTEGER, 4, 0, 246),
      PaletteRow(WID_INTEGER, 16, 0, 7),
      PaletteRow(WID_INTEGER, 0, 0, 246),
      PaletteRow(WID_PROMPT, 0, 0, 7),
      PaletteRow(WID_STRING, 8, 246, 4),
      PaletteRow(WID_STRING, 4, 0, 246),
      PaletteRow(WID_STRING, 16, 0, 7),
      PaletteRow(WID_STRING, 0, 0, 246),
      PaletteRow(WID_TIME, 8, 246, 4),
      PaletteRow(WID_TIME, 4, 0, 246),
      PaletteRow(WID_TIME, 16, 0, 7),
      PaletteRow(WID_TIME, 0, 0, 246),
      PaletteRow(WID_TITLE, 4, 246, 4),
      PaletteRow(WID_TITLE, 0, 246, 248),
      PaletteRow(WID_SYSTEM_BUTTON, 4, 0, 7),
      PaletteRow(WID_SYSTEM_BUTTON, 0, 0, 7),
      PaletteRow(WID_POPUP_ITEM, 8, 246, 4),
      PaletteRow(WID_POPUP_ITEM, 16, 248, 7),
      PaletteRow(WID_POPUP_ITEM, 0, 0, 7),
      PaletteRow(WID_POPUP_MENU, 0, 0, 7),
      PaletteRow(WID_PULL_DOWN_ITEM, 8, 246, 4),
      PaletteRow(WID_PULL_DOWN_ITEM, 16, 248, 7),
      PaletteRow(WID_PULL_DOWN_ITEM, 0, 0, 7),
      PaletteRow(WID_PULL_DOWN_MENU, 0, 0, 7),
      PaletteRow(WID_COMBO_BOX, 16, 248, 7),
      PaletteRow(WID_COMBO_BOX, 0, 0, 246),
      PaletteRow(WID_LIST, 16, 248, 7),
      PaletteRow(WID_LIST, 8, 0, 7),
      PaletteRow(WID_LIST, 0, 0, 246),
      PaletteRow(WID_GROUP, 0, 0, 7),
      PaletteRow(WID_WINDOW, 16, 0, 7),
      PaletteRow(WID_WINDOW, 0, 0, 7),
      PaletteRow(-1, 0, 0, 0),
  }};
}

// The toolkit's default map: 43 rows, then the end row of class -1.
extern const TOOLKIT_PALETTE_MAP_ROW g_toolkit_default_palette_map[];

// True when the object is its window's current child (a top-level window: its status says).
bool ToolkitIsCurrent(const TOOLKIT_WINDOW_OBJECT* object);
// True when the object and every window holding it below the top level are current.
bool ToolkitHasFocus(const TOOLKIT_WINDOW_OBJECT* object);

// The drawing state of an object: current (with the focus), selected and non-selectable
// bits (PM_).
uint32_t ToolkitDrawState(const TOOLKIT_WINDOW_OBJECT* object);

// The palette of an object in a state: from its own map or the default map, the row of its
// class id, then of its search class id, then of WID_WINDOW_OBJECT; within a class a row with
// a non-zero mask contained in the state comes before the class's mask-0 row; the map's first
// row when nothing matches.
const TOOLKIT_PALETTE* ToolkitMapPalette(const TOOLKIT_WINDOW_OBJECT* object, uint32_t state);

// The 256-colour ink and paper of a palette entry.
inline int32_t PaletteInk(const TOOLKIT_PALETTE* palette) { return palette->colour_foreground; }
inline int32_t PalettePaper(const TOOLKIT_PALETTE* palette) { return palette->colour_background; }
