// Fish size and weight: a size class drawn by cumulative percentages, a weight and length
// drawn inside it, a small/medium/large category, and the catch rules that may turn a
// catfish into a perch or sunfish, shrink the fish for lucky anglers, or let it refuse the
// lure. Also which junk item took the lure, and the size junk has.
#pragma once

#include <cstdint>

// Species of the size table (index 0..8: species ids 1..9) and classes per species.
constexpr int32_t FISH_SIZE_SPECIES = 9;
constexpr int32_t FISH_SIZE_CLASSES = 20;

// One size class: length in inches, weight in ounces, percent of the fish in it.
struct FISH_SIZE_CLASS {
  float length, weight, percent;
};

// A species' classes (a percent of 0: never drawn), its last class, and the class
// thresholds of its categories (below small: 0 small, above large: 2 large, else 1).
struct FISH_SIZE_SPECIES_ROW {
  FISH_SIZE_CLASS classes[FISH_SIZE_CLASSES];
  int32_t last_class;
  int32_t small_below;
  int32_t large_above;
};

// The size table by species index.
extern const FISH_SIZE_SPECIES_ROW g_fish_size_table[FISH_SIZE_SPECIES];
// 1 for the big lures (numbers 6, 16, 18 to 22, 30, 34, 37 and 38), by lure number - 1.
extern const int32_t g_big_lures[38];

// A fish as drawn: species index, class, weight (kg) and length (m), spare draw, middle flag
// and category.
struct FISH_SIZE {
  int32_t species = 0;
  int32_t size_class = 0;
  float weight = 0.0f;
  float length = 0.0f;
  int32_t spare = 0;
  int32_t middle = 0;
  int32_t category = 0;
};

// The cumulative percent bounds of a species' classes (low = high = -1 for a class never
// drawn); the number of classes.
int32_t FishClassBounds(int32_t species_index, int32_t low[FISH_SIZE_CLASSES], int32_t high[FISH_SIZE_CLASSES]);

// Draws a class, a size in it, the spare draw, the middle flag and the category; 1.
int DrawClass(int32_t species_index, FISH_SIZE* size);

// Draws a weight in hundredths of an ounce between the class's midpoints with its
// neighbours (the last class mirrored) and the length that goes with it, in kg and m.
void DrawInClass(int32_t species_index, int32_t size_class, int32_t last_class, float* weight_kg, float* length_m);

// The catch rules, in order: the catfish's depth, the lucky angler's smaller fish, the
// refusals (the first ends them), and the class of a shrunk fish. 1, or 0 when the fish
// refuses.
int ApplyCatchRules(int32_t lure_index, int32_t luck, int32_t level, float line_strength, float lure_speed,
                    float lure_depth, float bottom_depth, FISH_SIZE* size);

// The fish for a bite of species id `*species_id` on lure `lure_number`: DrawClass, then the
// catch rules. Weight in kg, length in m, depths in metres, speed in m/s, strength in N.
// 1 when caught, 0 when the rules refuse it.
int DrawCatchSize(int32_t lure_number, float lure_speed, float lure_depth, float bottom_depth, int32_t* species_id,
                  float* weight_kg, float* length_m, int32_t* spare, int32_t* middle, int32_t luck, int32_t level,
                  float line_strength, int32_t* category);

// The junk item that took the lure: a weed (44..46) in cover, else a boot or a branch
// (38..43).
int32_t DrawJunkItem(int32_t cover_a);

// The size of a junk item (38..46): the weight and length of its lure-table row, medium.
void JunkItemSize(int32_t item, float* weight_kg, float* length_m, int32_t* category);
