// The "plain" palette map: the toolkit's default colours, except that current, selected
// and non-selectable objects keep the plain black-on-grey look (help and tip texts).
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_window_object.h"

// The plain map: as many rows as the toolkit's default map, ended by a row of class id -1.
extern const TOOLKIT_PALETTE_MAP_ROW PLAIN_PALETTE_MAP[];
