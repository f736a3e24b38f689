// Drawing a fish's size and the catch rules.
#include "fishing/fish_size.h"

#include <cmath>

#include "fishing/lure_table.h"
#include "platform/random_draws.h"

namespace {

constexpr float kMetresPerInch = 2.54f * 0.01f;
// Zero-based indices into the size table, one below the species ids that DrawCatchSize takes and
// returns, so the catfish is id 8.
constexpr int32_t kPerch = 5, kSunfish = 6, kCatfish = 7;

// Both conversions use 16 ounces to the pound and 2.2 pounds to the kilogram (35.2 ounces make 1
// kg), so a weight taken to ounces and back keeps its value apart from rounding.
float Kilograms(float ounces) { return ounces / 16.0f / 2.2f; }
float Ounces(float kilograms) { return kilograms * 2.2f * 16.0f; }

// The bounds may come in either order, since a class range runs downward when a neighbour's table
// value is the smaller one.
float Clamp(float x, float a, float b) {
  const float low = a < b ? a : b, high = a < b ? b : a;
  return x < low ? low : (x > high ? high : x);
}

// The class the draw r falls in (at most 19).
int32_t ClassOfDraw(int32_t species_index, int32_t r) {
  int32_t low[FISH_SIZE_CLASSES], high[FISH_SIZE_CLASSES];
  FishClassBounds(species_index, low, high);
  for (int32_t k = 0; k < FISH_SIZE_CLASSES; ++k) {
    if (low[k] >= 0 && low[k] <= r && r <= high[k]) return k;
  }
  return FISH_SIZE_CLASSES - 1;
}

// The middle flag and the category of the class.
void SetClassFlags(const FISH_SIZE_SPECIES_ROW& row, FISH_SIZE* size) {
  const int32_t k = size->size_class;
  // Integer division, both ends excluded: with last_class 10 the limits are 3 and 6, so classes 4
  // and 5 are middle.
  size->middle = row.last_class / 3 < k && k < 2 * row.last_class / 3 ? 1 : 0;
  size->category = k < row.small_below ? 0 : (k > row.large_above ? 2 : 1);
}

// A class, a size in it, the middle flag and the category (the spare draw is the caller's).
void DrawClassAndSize(int32_t species_index, FISH_SIZE* size) {
  const FISH_SIZE_SPECIES_ROW& row = g_fish_size_table[species_index];
  size->species = species_index;
  size->size_class = ClassOfDraw(species_index, DrawScaled(100));
  DrawInClass(species_index, size->size_class, row.last_class, &size->weight, &size->length);
}

}  // namespace

// Lays the classes end to end as closed ranges for a draw of 0 to 99. The running total is
// truncated after each class, so percents of 12.5 and 12.5 give 0..11 and 12..23.
int32_t FishClassBounds(int32_t species_index, int32_t low[FISH_SIZE_CLASSES], int32_t high[FISH_SIZE_CLASSES]) {
  const FISH_SIZE_SPECIES_ROW& row = g_fish_size_table[species_index];
  int32_t c = 0;
  for (int32_t k = 0; k < FISH_SIZE_CLASSES; ++k) {
    const float percent = row.classes[k].percent;
    if (percent == 0.0f) {
      low[k] = high[k] = -1;
      continue;
    }
    low[k] = c;
    c = static_cast<int32_t>(static_cast<float>(c) + percent);
    // A first class below 1 percent leaves the total at 0; its upper bound is then 0 rather than
    // -1, so it still takes the draw 0.
    high[k] = c != 0 ? c - 1 : 0;
    if (high[k] > 99) high[k] = 99;
  }
  return FISH_SIZE_CLASSES;
}

void DrawInClass(int32_t species_index, int32_t size_class, int32_t last_class, float* weight_kg, float* length_m) {
  const FISH_SIZE_CLASS* e = g_fish_size_table[species_index].classes;
  const int32_t k = size_class;
  float weight = e[k].weight, length = e[k].length;
  // A species with a single class has no neighbours to form a range from, so it keeps the table's
  // size and makes no draw.
  if (!(k == 0 && k == last_class)) {
    const float low_w = k == 0 ? e[0].weight : (e[k - 1].weight + e[k].weight) * 0.5f;
    const float low_l = k == 0 ? e[0].length : (e[k - 1].length + e[k].length) * 0.5f;
    // With weights 10, 20 and 40, class 1 runs from 15 to 30, and class 2, if last, from 30 to 50.
    // Testing for the last class first also avoids using the entry after it.
    const float high_w = k == last_class ? 2.0f * e[k].weight - low_w : (e[k].weight + e[k + 1].weight) * 0.5f;
    const float high_l = k == last_class ? 2.0f * e[k].length - low_l : (e[k].length + e[k + 1].length) * 0.5f;
    const float span = high_w - low_w;
    const int32_t n = static_cast<int32_t>(span * 100.0f);
    weight = low_w + static_cast<float>(DrawScaled(n)) * 0.01f;
    // Length follows weight linearly across the class; a span near zero would divide by zero, so
    // the table's own pair is used.
    if (std::fabs(span) >= 0.0001f) {
      length = low_l + (weight - low_w) * (high_l - low_l) / span;
    } else {
      weight = e[k].weight;
      length = e[k].length;
    }
    weight = Clamp(weight, low_w, high_w);
    length = Clamp(length, low_l, high_l);
  }
  *weight_kg = Kilograms(weight);
  *length_m = length * kMetresPerInch;
}

int DrawClass(int32_t species_index, FISH_SIZE* size) {
  *size = FISH_SIZE();
  // The class must be known before the flags are set. The random draws run in the order class,
  // size, spare.
  DrawClassAndSize(species_index, size);
  size->spare = DrawScaled(2);
  SetClassFlags(g_fish_size_table[species_index], size);
  return 1;
}

int ApplyCatchRules(int32_t lure_index, int32_t luck, int32_t level, float line_strength, float lure_speed,
                    float lure_depth, float bottom_depth, FISH_SIZE* size) {
  // 1: a catfish holds deep, near the bottom; elsewhere a panfish takes the lure.
  if (size->species == kCatfish && !(bottom_depth >= 3.0f && bottom_depth - lure_depth <= 1.0f)) {
    // One draw in three gives a sunfish. Class, size and flags come from the new species' table,
    // while the spare draw stays the catfish's.
    size->species = DrawScaled(3) == 1 ? kSunfish : kPerch;
    DrawClassAndSize(size->species, size);
    SetClassFlags(g_fish_size_table[size->species], size);
  }

  // 2: a lucky angler's fish is pulled toward the smallest class, in ounces and inches.
  const FISH_SIZE_SPECIES_ROW& row = g_fish_size_table[size->species];
  bool shifted = false;
  if ((luck == 0 || luck == 1) && size->size_class > 0) {
    const float w0 = row.classes[0].weight, wl = row.classes[row.last_class].weight;
    const float span = w0 - wl;
    float ounces = Ounces(size->weight);
    float inches = size->length / kMetresPerInch;
    if (std::fabs(span) < 0.0001f) {
      const float factor = luck == 0 ? 0.5f : 0.75f;
      ounces *= factor;
      inches *= factor;
    } else {
      // The smallest class's weight stays put and the last class's falls to half, or to three
      // quarters for luck 1. With 10 and 50 ounces and luck 0, g is 0.375 and a 50 ounce fish
      // becomes 25.
      const float g = luck == 0 ? (w0 - 0.5f * wl) / span : (w0 - 0.75f * wl) / span;
      const float shrunk = w0 + g * (ounces - w0);
      // Length shrinks in the same ratio as weight, so this must run before ounces is overwritten.
      inches = inches * shrunk / ounces;
      ounces = shrunk;
    }
    size->weight = Kilograms(ounces);
    size->length = inches * kMetresPerInch;
    shifted = true;
  }

  // 3: refusals, in order; each draws only when its condition holds and the first ends them.
  const int32_t strength = static_cast<int32_t>(line_strength);
  if (strength == 44 && DrawScaled(16) == 1) return 0;
  if (strength == 53 && DrawScaled(8) == 1) return 0;
  if (lure_speed > 2.43f) return 0;
  if (lure_speed > 1.52f && DrawScaled(2) == 1) return 0;
  // The range test guards the 38-entry table; level 0 skips this refusal altogether.
  if (level != 0 && lure_index >= 0 && lure_index < 38 && g_big_lures[lure_index] != 0) {
    const LURE_ROW& lure = g_lure_table[lure_index];
    if (size->length <= 1.5f * lure.length || size->weight <= 1.5f * lure.mass) return 0;
  }

  // 4: a shrunk fish gets the class of its new weight, and a size drawn in it.
  if (shifted) {
    // Takes the class before the first heavier one, which relies on weights rising with class: 25
    // ounces among 10, 20 and 40 gives class 1.
    const float ounces = Ounces(size->weight);
    int32_t first_above = row.last_class + 1;
    for (int32_t k = 0; k <= row.last_class; ++k) {
      if (row.classes[k].weight > ounces) {
        first_above = k;
        break;
      }
    }
    int32_t k = first_above - 1;
    if (k < 0) k = 0;
    if (k > row.last_class) k = row.last_class;
    size->size_class = k;
    // The redraw replaces the shrunk size, so those 25 ounces may become anything from 15 up to
    // 30. In the last class the shrunk size stands.
    if (k < row.last_class) DrawInClass(size->species, k, row.last_class, &size->weight, &size->length);
    SetClassFlags(row, size);
  }
  return 1;
}

int DrawCatchSize(int32_t lure_number, float lure_speed, float lure_depth, float bottom_depth, int32_t* species_id,
                  float* weight_kg, float* length_m, int32_t* spare, int32_t* middle, int32_t luck, int32_t level,
                  float line_strength, int32_t* category) {
  // An id outside 1..9 returns 0 with every output untouched, whereas a refused fish also returns
  // 0 but has its outputs written.
  const int32_t index = *species_id - 1;
  if (index < 0 || index >= FISH_SIZE_SPECIES) return 0;
  FISH_SIZE size;
  DrawClass(index, &size);
  const int caught =
      ApplyCatchRules(lure_number - 1, luck, level, line_strength, lure_speed, lure_depth, bottom_depth, &size);
  *species_id = size.species + 1;
  *weight_kg = size.weight;
  *length_m = size.length;
  *spare = size.spare;
  *middle = size.middle;
  *category = size.category;
  return caught;
}

int32_t DrawJunkItem(int32_t cover_a) {
  const int32_t item = cover_a != 0 ? 44 + DrawScaled(3) : 38 + DrawScaled(6);
  return item > 46 ? 46 : item;
}

void JunkItemSize(int32_t item, float* weight_kg, float* length_m, int32_t* category) {
  // The item is already a zero-based row of the lure table, unlike a lure number; values outside
  // the junk rows are moved to the nearest one.
  const int32_t index = item < LURE_FIRST_JUNK_INDEX ? LURE_FIRST_JUNK_INDEX : (item > 46 ? 46 : item);
  *weight_kg = g_lure_table[index].mass;
  *length_m = g_lure_table[index].length;
  *category = 1;
}
