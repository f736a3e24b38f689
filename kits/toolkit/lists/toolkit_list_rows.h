// The rows shared by the vertical list and the combo box's drop-down: their height, the
// text an item shows and the drawing of a page of rows with the current one highlighted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kits/toolkit/toolkit_window_object.h"

// Compares two items (the TOOLKIT_WINDOW_OBJECT pointers): below 0 when a goes first.
using TOOLKIT_COMPARE_FUNCTION = int32_t (*)(void* a, void* b);

// Height of one row in pixels.
int32_t ListRowHeight();
// The text an item shows: a string field's text, a button's text, else "".
std::string ListItemText(const TOOLKIT_WINDOW_OBJECT* item);
// Draws rows top.. of `items` into `area` of screen `id` in the colours `owner`'s palette map
// gives its class (PM_SELECTED for the row `current`); objects without a text draw
// themselves in their row.
void ListDrawRows(const TOOLKIT_WINDOW_OBJECT* owner, const std::vector<TOOLKIT_WINDOW_OBJECT*>& items, int32_t top,
                  int32_t current, const TOOLKIT_RECT& area, int32_t id);
// The index where `item` goes so `items` stays sorted by `compare` (after equal ones).
int32_t ListSortedIndex(const std::vector<TOOLKIT_WINDOW_OBJECT*>& items, TOOLKIT_WINDOW_OBJECT* item,
                        TOOLKIT_COMPARE_FUNCTION compare);
// `top` moved the least so row `index` is among `visible` rows, within 0..count-visible.
int32_t ListKeepInView(int32_t top, int32_t index, int32_t visible, int32_t count);
// The row index a logical key moves `index` to among `count` rows with a page of `page`
// (EVT_UP/DOWN/TOP/BOTTOM/PAGE_UP/PAGE_DOWN); -1 when the key is none of them.
int32_t ListMoveIndex(int32_t logical, int32_t index, int32_t count, int32_t page);
