// The lures' physics as the lure model and the catch rules read it: one row per lure number
// (1 to 38 the catalogue's lures, 39 to 47 the junk items), their retrieve-speed thresholds,
// colour classes and the colours each class shows under each sky.
#pragma once

#include <cstdint>

// Rows of the table: lure numbers 1 to 47 (index 0 to 46).
constexpr int32_t LURE_TABLE_ROWS = 47;
// The first junk item's index (38: boots 38 to 40, branches 41 to 43, weeds 44 to 46).
constexpr int32_t LURE_FIRST_JUNK_INDEX = 38;
// The highest lure number a catalogue lure may carry.
constexpr int32_t LURE_LAST_CATALOGUE_NUMBER = 38;

// One lure's body: sizes in metres, mass in kilograms, density in kg/m^3.
struct LURE_ROW {
  float width;
  float height;
  float mass;
  float length;
  float lip_cos;  // cosine and sine of the diving lip's angle (no lip: 0 and 1)
  float lip_sin;
  float density;     // below 1000 the lure floats
  float side_drag;   // drag coefficient of vertical motion
  float front_drag;  // drag coefficient of horizontal motion and of the lip
  float lip_factor;  // the lip's vertical force with speed: negative dives, positive rises
};

// The retrieve speeds (m/s) above which the lure counts as slow and as fast.
struct LURE_THRESHOLDS {
  float slow;
  float fast;
};

// A palette colour of 8-bit intensities.
struct LURE_COLOUR {
  int32_t red, green, blue;
};

// The rows by index (lure number - 1).
extern const LURE_ROW g_lure_table[LURE_TABLE_ROWS];
// The thresholds by index.
extern const LURE_THRESHOLDS g_lure_thresholds[LURE_TABLE_ROWS];
// The colour class 0 to 5 by index.
extern const int32_t g_lure_colour_classes[LURE_TABLE_ROWS];
// The colour of each class (rows) under each sky 0 sunny, 1 cloudy, 2 rainy (columns).
extern const LURE_COLOUR g_lure_colours[6][3];

// The colour a lure of this index shows under this sky; class 0 sunny for indexes or skies
// outside the tables.
LURE_COLOUR LureColour(int32_t index, int32_t sky);

// The number of a lure's record name: its 5th to 7th characters as decimal digits
// ("LURE035" gives 35); -1 when they are not three digits.
int32_t LureNumberFromName(const char* name);
