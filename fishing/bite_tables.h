// The bite model's tables: one column per bite kind (the nine fish species, then snags and
// junk), plain factors and level tables whose codes LevelFactor turns into factors with their
// base row; and the fishing rating's tables.
#pragma once

#include <cstdint>

// Bite kinds: 0..8 the species ids 1..9, 9 a snag, 10 a junk item.
constexpr int32_t BITE_KINDS = 11;
constexpr int32_t BITE_KIND_SNAG = 9;
constexpr int32_t BITE_KIND_JUNK = 10;
// Rows of the lure factor table (lure numbers 1..38) and of the hot-spot index table
// (index -1..19).
constexpr int32_t BITE_LURE_ROWS = 38;
constexpr int32_t BITE_HOT_SPOT_ROWS = 21;

// A row of factors or level codes, one per kind.
using BITE_ROW = float[BITE_KINDS];

extern const BITE_ROW g_bite_numerators;
extern const BITE_ROW g_bite_denominators;
// By month index 0 (May) to 4 (September).
extern const BITE_ROW g_bite_months[5];
extern const BITE_ROW g_bite_lure_base;
extern const BITE_ROW g_bite_calm;
extern const BITE_ROW g_bite_may_extra;
// By lure number - 1.
extern const BITE_ROW g_bite_lures[BITE_LURE_ROWS];
// A lure row of 1s, for a lure number outside the table (no lure rigged: -1).
extern const BITE_ROW g_bite_no_lure;

// Level tables: their rows, then the base row last.
extern const BITE_ROW g_bite_hot_spot_kinds[3 + 1];
// By hot-spot index + 1: row 0 no hot spot, rows 1..20 the hot-spot rectangles 01..20 (and
// the structure areas with ids 1..20).
extern const BITE_ROW g_bite_hot_spots[BITE_HOT_SPOT_ROWS + 1];
extern const BITE_ROW g_bite_times[3 + 1];
extern const BITE_ROW g_bite_winds[3 + 1];
extern const BITE_ROW g_bite_skies[3 + 1];
extern const BITE_ROW g_bite_wind_directions[8 + 1];
extern const BITE_ROW g_bite_cover_a[3 + 1];
extern const BITE_ROW g_bite_cover_b[3 + 1];
// Rows: top, mid-water, near the bottom.
extern const BITE_ROW g_bite_zones[3 + 1];
// Rows: shallow, medium, deep.
extern const BITE_ROW g_bite_water_depths[3 + 1];
// Rows: speed classes 0 still, 1 slow, 2 medium, 3 fast.
extern const BITE_ROW g_bite_speeds[4 + 1];

// The fishing rating's terms.
extern const int32_t g_rating_winds[3];
extern const int32_t g_rating_wind_directions[8];
extern const int32_t g_rating_hot_spot_kinds[3];
extern const int32_t g_rating_months[5];

// The order in which the kinds are drawn for.
extern const int32_t g_bite_test_order[BITE_KINDS];
// A draw lies in (0, BITE_DRAW_SCALE].
constexpr float BITE_DRAW_SCALE = 5.5f;
