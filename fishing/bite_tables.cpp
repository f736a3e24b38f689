// The bite tables as the bite model reads them. The lure rows and the hot-spot rows beyond
// the telling ones are this data set's: each lure's row fits what it is, each hot spot's what
// that spot of the Bay of Ostrel is.
#include "fishing/bite_tables.h"

// clang-format off
// Columns: smallmouth, largemouth, pike, walleye, muskie, perch, sunfish, catfish, special
// fish, snag, junk.
const BITE_ROW g_bite_numerators =
{4555.8f, 220733.7f, 1651.0f, 214.0f, 85470.0f, 88.5f, 5031.6f, 5270.9f, 146370.0f, 3.0f, 3.0f};
const BITE_ROW g_bite_denominators =
{366288.0f, 23839238.0f, 222883.0f, 8604.0f, 100000000.0f, 9373.0f, 917261.0f, 925047.0f, 100000000.0f, 100000.0f, 100000.0f};

const BITE_ROW g_bite_months[5] = {
    {0.96f, 1.0f, 0.97f, 1.0f, 1.0f, 0.98f, 0.97f, 0.96f, 1.0f, 1.0f, 1.0f},  // May
    {0.97f, 1.0f, 0.99f, 0.98f, 1.0f, 0.97f, 0.98f, 0.97f, 1.0f, 1.0f, 1.0f},  // June
    {0.98f, 1.0f, 1.0f, 0.99f, 1.0f, 1.0f, 0.99f, 0.99f, 1.0f, 1.0f, 1.0f},  // July
    {0.99f, 1.0f, 0.96f, 0.98f, 1.0f, 0.99f, 1.0f, 0.98f, 1.0f, 1.0f, 1.0f},  // August
    {1.0f, 1.0f, 0.98f, 0.96f, 1.0f, 0.96f, 0.96f, 1.0f, 1.0f, 1.0f, 1.0f},  // September
};

const BITE_ROW g_bite_lure_base =
{0.95f, 0.97f, 1.0f, 0.95f, 0.97f, 1.0f, 1.0f, 1.0f, 0.97f, 1.0f, 1.0f};
const BITE_ROW g_bite_calm =
{1.0f, 0.95f, 1.0f, 0.92f, 1.0f, 1.0f, 1.0f, 0.97f, 1.0f, 1.0f, 1.0f};
const BITE_ROW g_bite_may_extra =
{0.98f, 0.98f, 1.0f, 1.0f, 1.0f, 1.0f, 0.98f, 0.98f, 1.0f, 1.0f, 1.0f};

const BITE_ROW g_bite_lures[BITE_LURE_ROWS] = {
    {0.99f, 0.97f, 0.95f, 0.98f, 0.97f, 0.95f, 0.92f, 0.91f, 0.95f, 1.0f, 1.0f},  // 1 2 5/8-inch floating diver
    {0.99f, 0.96f, 0.94f, 0.97f, 0.97f, 0.96f, 0.93f, 0.91f, 0.95f, 1.0f, 1.0f},  // 2 small crankbait, shad
    {0.98f, 0.96f, 0.94f, 0.98f, 0.97f, 0.95f, 0.92f, 0.91f, 0.95f, 1.0f, 1.0f},  // 3 small crankbait, red
    {0.99f, 0.95f, 0.95f, 0.97f, 0.97f, 0.96f, 0.93f, 0.9f, 0.95f, 1.0f, 1.0f},  // 4 small crankbait, silver
    {0.99f, 0.97f, 0.93f, 0.97f, 0.97f, 0.94f, 0.92f, 0.93f, 0.95f, 1.1f, 1.1f},  // 5 small crankbait, crawdad
    {0.97f, 0.95f, 0.98f, 0.98f, 0.98f, 0.92f, 0.9f, 0.91f, 0.95f, 1.1f, 1.1f},  // 6 3 1/4-inch minnow crankbait
    {0.96f, 0.99f, 0.95f, 0.91f, 0.97f, 0.9f, 0.9f, 0.91f, 0.95f, 0.3f, 0.3f},  // 7 4-inch floating surface lure
    {0.96f, 0.96f, 0.94f, 0.96f, 0.97f, 0.9f, 0.9f, 0.9f, 0.95f, 0.0f, 0.0f},  // 8 weedless jig
    {0.98f, 0.95f, 0.98f, 0.97f, 0.97f, 0.97f, 0.94f, 0.9f, 0.95f, 0.8f, 0.8f},  // 9 inline spinner, silver
    {0.97f, 0.95f, 0.98f, 0.96f, 0.98f, 0.96f, 0.93f, 0.9f, 0.95f, 0.8f, 0.8f},  // 10 inline spinner, red
    {0.97f, 0.93f, 0.91f, 0.95f, 0.97f, 0.99f, 0.98f, 0.91f, 0.95f, 0.9f, 0.9f},  // 11 1 1/2-inch micro crankbait
    {0.98f, 0.97f, 0.97f, 0.99f, 0.97f, 0.92f, 0.9f, 0.92f, 0.95f, 1.2f, 1.2f},  // 12 3 3/4-inch deep diver
    {0.97f, 0.98f, 0.92f, 0.9f, 0.97f, 0.94f, 0.98f, 0.9f, 0.95f, 0.3f, 0.3f},  // 13 small popper
    {0.97f, 0.99f, 0.94f, 0.9f, 0.97f, 0.91f, 0.94f, 0.9f, 0.95f, 0.3f, 0.3f},  // 14 chugger
    {0.93f, 0.99f, 0.96f, 0.9f, 0.97f, 0.9f, 0.92f, 0.9f, 0.95f, 0.0f, 0.0f},  // 15 weedless frog
    {0.92f, 0.99f, 0.97f, 0.9f, 0.98f, 0.9f, 0.9f, 0.91f, 0.95f, 0.0f, 0.0f},  // 16 weedless mouse
    {0.96f, 0.94f, 0.99f, 0.96f, 0.97f, 0.94f, 0.9f, 0.9f, 0.95f, 0.8f, 0.8f},  // 17 thin sinking spoon
    {0.95f, 0.95f, 0.99f, 0.97f, 0.99f, 0.9f, 0.9f, 0.91f, 0.95f, 1.3f, 1.3f},  // 18 6-inch deep-diving minnow plug
    {0.99f, 0.96f, 0.98f, 0.97f, 0.98f, 0.92f, 0.9f, 0.9f, 0.95f, 0.9f, 0.9f},  // 19 suspending jerkbait
    {0.98f, 0.96f, 0.97f, 0.97f, 0.97f, 0.93f, 0.91f, 0.9f, 0.95f, 0.7f, 0.7f},  // 20 4 1/2-inch floating minnow, chartreuse
    {0.98f, 0.96f, 0.97f, 0.98f, 0.97f, 0.93f, 0.91f, 0.9f, 0.95f, 0.7f, 0.7f},  // 21 4 1/2-inch floating minnow, red
    {0.98f, 0.98f, 0.96f, 0.91f, 0.98f, 0.9f, 0.9f, 0.9f, 0.95f, 0.3f, 0.3f},  // 22 walking stick
    {0.98f, 0.98f, 0.93f, 0.9f, 0.97f, 0.93f, 0.96f, 0.9f, 0.95f, 0.3f, 0.3f},  // 23 small prop bait
    {0.97f, 0.98f, 0.96f, 0.96f, 0.97f, 0.93f, 0.91f, 0.91f, 0.95f, 0.7f, 0.7f},  // 24 3 1/2-inch lipless rattler
    {0.97f, 0.97f, 0.95f, 0.96f, 0.97f, 0.95f, 0.92f, 0.91f, 0.95f, 0.6f, 0.6f},  // 25 3-inch lipless rattler, red
    {0.98f, 0.96f, 0.95f, 0.97f, 0.97f, 0.95f, 0.92f, 0.91f, 0.95f, 0.6f, 0.6f},  // 26 3-inch lipless rattler, orange
    {0.98f, 0.93f, 0.92f, 0.95f, 0.97f, 0.96f, 0.94f, 0.91f, 0.95f, 0.6f, 0.6f},  // 27 small lipless vibrator
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // 28 no lure
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // 29 no lure
    {0.93f, 0.97f, 0.99f, 0.92f, 0.97f, 0.9f, 0.9f, 0.9f, 0.95f, 0.4f, 0.4f},  // 30 6-inch worm
    {0.96f, 0.99f, 0.93f, 0.92f, 0.97f, 0.91f, 0.91f, 0.91f, 0.95f, 0.0f, 0.0f},  // 31 weedless soft plastic
    {0.97f, 0.94f, 0.95f, 0.99f, 0.97f, 0.96f, 0.92f, 0.94f, 0.95f, 1.2f, 1.2f},  // 32 bucktail jig
    {0.97f, 0.99f, 0.97f, 0.93f, 0.97f, 0.91f, 0.91f, 0.9f, 0.95f, 0.5f, 0.5f},  // 33 spinnerbait
    {0.95f, 0.95f, 0.98f, 0.93f, 0.97f, 0.9f, 0.9f, 0.9f, 0.95f, 1.5f, 1.5f},  // 34 muskie bucktail spinner
    {0.98f, 0.97f, 0.97f, 0.97f, 0.97f, 0.98f, 0.98f, 0.98f, 0.95f, 0.0f, 0.0f},  // 35 shiners
    {0.97f, 0.96f, 0.91f, 0.99f, 0.95f, 0.99f, 0.99f, 0.99f, 0.95f, 0.0f, 0.0f},  // 36 nightcrawlers
    {0.99f, 0.97f, 0.92f, 0.96f, 0.95f, 0.95f, 0.92f, 0.98f, 0.95f, 0.0f, 0.0f},  // 37 crayfish
    {0.9f, 0.91f, 0.97f, 0.93f, 0.96f, 0.94f, 0.93f, 0.99f, 0.95f, 0.0f, 0.0f},  // 38 cut bait
};

const BITE_ROW g_bite_no_lure = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

const BITE_ROW g_bite_hot_spot_kinds[3 + 1] = {
    {6.0f, 6.0f, 6.0f, 6.0f, 6.0f, 6.0f, 1.0f, 1.0f, 6.0f, 1.0f, 1.0f},  // 0 none
    {3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 1.0f, 1.0f, 3.0f, 1.0f, 1.0f},  // 1 structure
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // 2 hot spot
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // base
};

const BITE_ROW g_bite_hot_spots[BITE_HOT_SPOT_ROWS + 1] = {
    {7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 3.0f, 3.0f, 7.0f, 1.0f, 1.0f},  // no hot spot
    {5.0f, 7.0f, 5.0f, 4.0f, 4.0f, 4.0f, 4.0f, 7.0f, 4.0f, 1.0f, 1.0f},  // 01: rock reef off the west point
    {7.0f, 2.0f, 7.0f, 5.0f, 5.0f, 3.0f, 4.0f, 4.0f, 5.0f, 1.0f, 1.0f},  // 02: weedy bay with lily pads
    {6.0f, 2.0f, 4.0f, 3.0f, 5.0f, 4.0f, 3.0f, 1.0f, 5.0f, 1.0f, 1.0f},  // 03: stumps in the river mouth
    {4.0f, 3.0f, 1.0f, 4.0f, 2.0f, 3.0f, 4.0f, 6.0f, 4.0f, 1.0f, 1.0f},  // 04: weed edge on the drop-off
    {7.0f, 1.0f, 3.0f, 6.0f, 5.0f, 3.0f, 1.0f, 5.0f, 6.0f, 1.0f, 1.0f},  // 05: lily-pad cove
    {4.0f, 3.0f, 6.0f, 6.0f, 7.0f, 2.0f, 1.0f, 4.0f, 7.0f, 1.0f, 1.0f},  // 06: the dock's pilings
    {1.0f, 5.0f, 5.0f, 2.0f, 5.0f, 4.0f, 5.0f, 6.0f, 5.0f, 1.0f, 1.0f},  // 07: gravel bar
    {5.0f, 6.0f, 5.0f, 2.0f, 4.0f, 5.0f, 6.0f, 1.0f, 3.0f, 1.0f, 1.0f},  // 08: deep hole
    {2.0f, 6.0f, 4.0f, 1.0f, 3.0f, 3.0f, 5.0f, 5.0f, 4.0f, 1.0f, 1.0f},  // 09: sunken island
    {3.0f, 5.0f, 3.0f, 2.0f, 2.0f, 4.0f, 5.0f, 5.0f, 4.0f, 1.0f, 1.0f},  // 10: saddle between the islands
    {6.0f, 2.0f, 2.0f, 5.0f, 4.0f, 2.0f, 3.0f, 6.0f, 5.0f, 1.0f, 1.0f},  // 11: weed flat
    {5.0f, 1.0f, 3.0f, 5.0f, 5.0f, 6.0f, 4.0f, 4.0f, 5.0f, 1.0f, 1.0f},  // 12: flooded timber and weeds
    {2.0f, 6.0f, 4.0f, 3.0f, 4.0f, 4.0f, 6.0f, 5.0f, 5.0f, 1.0f, 1.0f},  // 13: rock point
    {6.0f, 2.0f, 2.0f, 5.0f, 4.0f, 3.0f, 2.0f, 6.0f, 5.0f, 1.0f, 1.0f},  // 14: reed bed
    {3.0f, 5.0f, 4.0f, 1.0f, 3.0f, 4.0f, 6.0f, 3.0f, 4.0f, 1.0f, 1.0f},  // 15: drop-off
    {5.0f, 3.0f, 2.0f, 5.0f, 1.0f, 4.0f, 5.0f, 7.0f, 3.0f, 1.0f, 1.0f},  // 16: cabbage weed bed
    {6.0f, 7.0f, 5.0f, 3.0f, 5.0f, 5.0f, 7.0f, 1.0f, 2.0f, 1.0f, 1.0f},  // 17: deep basin
    {1.0f, 6.0f, 5.0f, 3.0f, 3.0f, 4.0f, 6.0f, 6.0f, 4.0f, 1.0f, 1.0f},  // 18: boulder reef
    {6.0f, 1.0f, 4.0f, 5.0f, 5.0f, 3.0f, 3.0f, 2.0f, 5.0f, 1.0f, 1.0f},  // 19: stump field
    {4.0f, 5.0f, 3.0f, 3.0f, 2.0f, 5.0f, 6.0f, 4.0f, 3.0f, 1.0f, 1.0f},  // 20: the eastern narrows
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // base
};

const BITE_ROW g_bite_times[3 + 1] = {
    {1.0f, 1.0f, 1.0f, 1.0f, 3.0f, 1.0f, 1.0f, 1.0f, 3.0f, 1.0f, 1.0f},  // 0 morning
    {3.0f, 3.0f, 2.0f, 2.0f, 2.0f, 2.0f, 1.0f, 1.0f, 2.0f, 1.0f, 1.0f},  // 1 midday
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // 2 evening
    {0.92f, 0.95f, 0.97f, 0.97f, 0.97f, 0.97f, 1.0f, 1.0f, 0.97f, 1.0f, 1.0f},  // base
};

const BITE_ROW g_bite_winds[3 + 1] = {
    {1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 1.0f, 1.0f, 1.0f, 2.0f, 1.0f, 1.0f},  // 0 calm
    {2.0f, 2.0f, 2.0f, 2.0f, 1.0f, 2.0f, 2.0f, 2.0f, 2.0f, 1.0f, 1.0f},  // 1 breezy
    {3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 1.0f, 1.0f},  // 2 windy
    {0.97f, 0.95f, 0.97f, 0.97f, 0.95f, 0.99f, 0.97f, 0.99f, 0.95f, 1.0f, 1.0f},  // base
};

const BITE_ROW g_bite_skies[3 + 1] = {
    {7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 1.0f, 1.0f, 7.0f, 1.0f, 1.0f, 1.0f},  // 0 sunny
    {4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 1.0f, 4.0f, 1.0f, 1.0f},  // 1 cloudy
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 7.0f, 7.0f, 4.0f, 7.0f, 1.0f, 1.0f},  // 2 rainy
    {0.97f, 0.99f, 0.95f, 0.95f, 0.95f, 0.99f, 0.99f, 0.97f, 0.99f, 1.0f, 1.0f},  // base
};

const BITE_ROW g_bite_wind_directions[8 + 1] = {
    {2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 1.0f, 1.0f, 2.0f, 1.0f, 1.0f},  // 0
    {3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 1.0f, 1.0f, 3.0f, 1.0f, 1.0f},  // 1
    {3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 1.0f, 1.0f, 3.0f, 1.0f, 1.0f},  // 2
    {3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 1.0f, 1.0f, 2.0f, 1.0f, 1.0f},  // 3
    {2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 1.0f, 1.0f, 2.0f, 1.0f, 1.0f},  // 4
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // 5
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // 6
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // 7
    {1.0f, 1.0f, 1.0f, 0.97f, 1.0f, 1.0f, 1.0f, 0.95f, 1.0f, 1.0f, 1.0f},  // base
};

const BITE_ROW g_bite_cover_a[3 + 1] = {
    {7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 1.0f, 1.0f},  // 0
    {1.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 1.0f, 1.0f},  // 1
    {4.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // 2
    {0.92f, 0.95f, 0.92f, 0.95f, 0.95f, 0.97f, 0.97f, 0.92f, 0.95f, 1.0f, 1.0f},  // base
};

const BITE_ROW g_bite_cover_b[3 + 1] = {
    {7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 1.0f, 1.0f},  // 0
    {4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 1.0f, 1.0f},  // 1
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // 2
    {0.97f, 0.9f, 0.92f, 0.92f, 0.92f, 0.97f, 0.97f, 0.97f, 0.92f, 1.0f, 1.0f},  // base
};

const BITE_ROW g_bite_zones[3 + 1] = {
    {5.0f, 3.0f, 5.0f, 5.0f, 5.0f, 3.0f, 5.0f, 5.0f, 5.0f, 1.0f, 1.0f},  // top
    {1.0f, 1.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 1.0f, 1.0f},  // mid-water
    {3.0f, 5.0f, 1.0f, 1.0f, 1.0f, 3.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // near bottom
    {0.97f, 0.97f, 0.97f, 0.97f, 1.0f, 0.97f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // base
};

const BITE_ROW g_bite_water_depths[3 + 1] = {
    {7.0f, 4.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 1.0f, 1.0f},  // shallow
    {1.0f, 1.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 1.0f, 1.0f},  // medium
    {4.0f, 7.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // deep
    {0.97f, 0.97f, 0.97f, 0.95f, 0.9f, 0.97f, 0.97f, 0.95f, 0.9f, 1.0f, 1.0f},  // base
};

const BITE_ROW g_bite_speeds[4 + 1] = {
    {5.0f, 5.0f, 5.0f, 1.0f, 5.0f, 3.0f, 1.0f, 1.0f, 5.0f, 0.0f, 0.0f},  // 0 still
    {5.0f, 5.0f, 5.0f, 3.0f, 5.0f, 3.0f, 3.0f, 3.0f, 3.0f, 1.0f, 1.0f},  // 1 slow
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // 2 medium
    {3.0f, 3.0f, 3.0f, 5.0f, 3.0f, 5.0f, 5.0f, 5.0f, 5.0f, 1.0f, 1.0f},  // 3 fast
    {0.98f, 0.98f, 0.97f, 0.97f, 0.95f, 0.92f, 0.95f, 0.92f, 0.95f, 1.0f, 1.0f},  // base
};
// clang-format on

const int32_t g_rating_winds[3] = {2, 1, 0};
const int32_t g_rating_wind_directions[8] = {1, 1, 0, 1, 1, 1, 2, 1};
const int32_t g_rating_hot_spot_kinds[3] = {0, 10, 22};
const int32_t g_rating_months[5] = {1, 1, 2, 1, 0};

const int32_t g_bite_test_order[BITE_KINDS] = {8, 4, 6, 7, 2, 1, 5, 0, 3, 9, 10};
