// The bite model's rating of the conditions, its strike-test draw and the fishing rating.
#include "fishing/bite_model.h"

#include <cmath>

#include "data/trip_state.h"
#include "fishing/fish_size.h"
#include "platform/random_draws.h"

namespace {

// Decides what, if anything, takes the lure, and rates the fishing conditions from 0 to 5.
// ComputeActivity multiplies table factors for the trip's conditions into one activity value per
// kind; DecideBite copies those values, scales the copy for the lure's depth, cover and speed, and
// tests each kind against a random draw. RateFishingConditions refreshes the activity values as
// well as returning the rating, so it or ComputeActivity must run before TakeBite. Between strike
// tests the model carries the boost counter, which grows for a lucky beginner and falls back to 0
// when a kind passes its draw.
constexpr float kFeetPerMetre = 3.28084f;
constexpr float kTolerance = 0.0001f;

// The tolerance absorbs rounding from the metre to feet conversion, so a depth meant as 5 feet
// that comes out as 5.00001 still counts as 5.
bool AtMost(float a, float b) { return a <= b || std::fabs(a - b) < kTolerance; }

// The row of a level table, or -1 when the index lies outside it.
int32_t Row(int32_t index, int32_t rows) { return index >= 0 && index < rows ? index : -1; }

// The factor of row `row` of a level table of `rows` rows (its base row after them); 1 for a
// row outside the table.
float Level(const BITE_ROW* table, int32_t rows, int32_t row, int32_t kind) {
  if (Row(row, rows) < 0) return 1.0f;
  // Reads table[rows], so a table passed here must hold one row more than `rows`.
  return LevelFactor(table[row][kind], table[rows][kind]);
}

}  // namespace

// The code is cut to an integer and selects a share of the base: code 4 with base 0.5 gives 0.41.
// Code 0 rules the kind out, since the factors are multiplied, and a code outside 0 to 8 gives 1
// whatever the base.
float LevelFactor(float code, float base) {
  switch (static_cast<int32_t>(code)) {
    case 0: return 0.0f;
    case 1: return base;
    case 2: return base * 0.94f;
    case 3: return base * 0.88f;
    case 4: return base * 0.82f;
    case 5: return base * 0.76f;
    case 6: return base * 0.70f;
    case 7: return base * 0.64f;
    case 8: return base * 500.0f;
    default: return 1.0f;
  }
}

void BITE_MODEL::ComputeActivity(int32_t angler_luck, int32_t angler_level, int32_t month_index, int32_t spot_row,
                                 int32_t spot_kind, int32_t lure_index, int32_t time_of_day, int32_t wind_class,
                                 int32_t sky, int32_t wind_direction) {
  const BITE_ROW& lure = Row(lure_index, BITE_LURE_ROWS) >= 0 ? g_bite_lures[lure_index] : g_bite_no_lure;
  const bool month_known = Row(month_index, 5) >= 0;
  for (int32_t i = 0; i < BITE_KINDS; ++i) {
    float a = g_bite_numerators[i] / g_bite_denominators[i];
    if (i < 9) {
      // Values other than 1 and 2 take the highest luck factor. With luck 0 and level 0, kinds 5
      // to 7 start at 2 x 3 = 6 times their base.
      a *= angler_luck == 1 ? 1.5f : (angler_luck == 2 ? 1.0f : 2.0f);
      if (i >= 5 && i <= 7) a *= angler_level == 0 ? 3.0f : (angler_level == 1 ? 2.0f : 1.0f);
    }
    if (month_known) a *= g_bite_months[month_index][i];
    a *= Level(g_bite_hot_spot_kinds, 3, spot_kind, i);
    a *= Level(g_bite_hot_spots, BITE_HOT_SPOT_ROWS, spot_row, i);
    a *= lure[i];
    a *= g_bite_lure_base[i];
    a *= Level(g_bite_times, 3, time_of_day, i);
    if (month_index == 0) a *= g_bite_may_extra[i];
    a *= Level(g_bite_winds, 3, wind_class, i);
    a *= Level(g_bite_skies, 3, sky, i);
    a *= Level(g_bite_wind_directions, 8, wind_direction, i);
    // Comes on top of the wind row already applied above, and needs all three conditions at once.
    if (sky != 0 && time_of_day != 0 && wind_class == 0) a *= g_bite_calm[i];
    activity[i] = a;
  }
  // DecideBite reads luck and level back to decide whether the boost applies.
  luck = angler_luck;
  level = angler_level;
  hot_spot_row = spot_row;
  hot_spot_kind = spot_kind;
}

int32_t BITE_MODEL::Rate(int32_t wind_class, int32_t wind_direction, int32_t clock_time, int32_t, int32_t spot_kind,
                         int32_t month_index) const {
  int32_t sum = 0;
  if (Row(wind_class, 3) >= 0) sum += g_rating_winds[wind_class];
  if (Row(wind_direction, 8) >= 0) sum += g_rating_wind_directions[wind_direction];
  if (Row(spot_kind, 3) >= 0) sum += g_rating_hot_spot_kinds[spot_kind];
  if (Row(month_index, 5) >= 0) sum += g_rating_months[month_index];
  // Mornings to 10:30 fish best, the afternoon less, the evening from 16:30 least.
  sum += clock_time <= 1030 ? 2 : (clock_time < 1630 ? 1 : 0);
  // Integer division drops the remainder, so a sum of 17 rates 2. Sums of 36 and more are held at
  // 5.
  const int32_t rating = sum / 6;
  return rating < 0 ? 0 : (rating > 5 ? 5 : rating);
}

int32_t BITE_MODEL::DecideBite(int32_t cover_a, int32_t cover_b, float bottom_depth, float lure_depth,
                               int32_t speed_class, float cover_depth, float distance_retrieved, int32_t tests) {
  const float bottom = bottom_depth * kFeetPerMetre;
  const float lure = lure_depth * kFeetPerMetre;
  const float cover = cover_depth * kFeetPerMetre;
  // Scaling a copy keeps activity unchanged, so the factors below do not pile up from one strike
  // test to the next.
  for (int32_t i = 0; i < BITE_KINDS; ++i) working[i] = activity[i];

  // Snags and junk wait in the cover.
  if (lure >= cover || std::fabs(lure - cover) < kTolerance) {
    const float factor =
        std::fabs(cover) < kTolerance ? 20000.0f : (std::fabs(bottom - cover) < kTolerance ? 200.0f : 666.6667f);
    working[BITE_KIND_SNAG] *= factor;
    working[BITE_KIND_JUNK] *= factor;
  }

  // The zone of the water the lure is in, by the depth of the bottom.
  int32_t zone = 1, depth_row = 0;
  if (AtMost(bottom, 5.0f)) {
    zone = AtMost(lure, 1.5f) ? 0 : 1;
    depth_row = 0;
  } else if (bottom < 10.0f) {
    // In 8 feet of water a lure at 1 foot is in zone 0, at 4 feet in zone 1 and at 6 feet in zone
    // 2, being within 3 feet of the bottom.
    zone = AtMost(lure, 1.5f) ? 0 : (AtMost(bottom - lure, 3.0f) ? 2 : 1);
    depth_row = 1;
  } else {
    zone = AtMost(lure, 3.0f) ? 0 : (AtMost(bottom - lure, 5.0f) ? 2 : 1);
    depth_row = 2;
  }
  const int32_t a = cover_a < 0 ? 0 : (cover_a > 2 ? 2 : cover_a);
  const int32_t b = cover_b < 0 ? 0 : (cover_b > 2 ? 2 : cover_b);
  for (int32_t i = 0; i < BITE_KINDS; ++i) {
    if (a == 0 && b == 0) {
      // With both covers 0 the two base cases are averaged; with just one above 0 that one's table
      // alone counts.
      working[i] *= (Level(g_bite_cover_a, 3, 0, i) + Level(g_bite_cover_b, 3, 0, i)) * 0.5f;
    } else if (b == 0) {
      working[i] *= Level(g_bite_cover_a, 3, a, i);
    } else if (a == 0) {
      working[i] *= Level(g_bite_cover_b, 3, b, i);
    }
    working[i] *= Level(g_bite_zones, 3, zone, i);
    working[i] *= Level(g_bite_water_depths, 3, depth_row, i);
    working[i] *= Level(g_bite_speeds, 4, speed_class, i);
  }

  // One draw per kind; the largest passing rate wins, a tie keeps the earlier kind.
  const bool boosting = luck == 0 && level == 0 && distance_retrieved > 90.0f && tests > 180;
  int32_t result = -1;
  float result_rate = 0.0f;
  for (int32_t k = 0; k < BITE_KINDS; ++k) {
    const int32_t i = g_bite_test_order[k];
    // Drawn for every kind, even one whose rate is 0, so each call takes the same number of draws
    // here.
    const float draw = static_cast<float>(DrawScaled(32767) + 1) * BITE_DRAW_SCALE;
    float rate = working[i];
    if (boosting) {
      // Counts kinds tested, not calls. At 10 the rate of kinds 5 to 7 is doubled (10 x 0.1 + 1).
      boost += 1.0f;
      // Perch, sunfish and catfish come to a lucky beginner who keeps at it; once per kind
      // tested, by the counter as it stands, never compounding.
      if (i >= 5 && i <= 7) rate *= boost * 0.1f + 1.0f;
    }
    if (i >= BITE_KIND_SNAG && rate <= 0.00003f) rate = 0.0f;
    if (draw * 0.000030518509f < rate) {
      // Any kind that passes clears the counter, even if a larger rate wins, and later kinds in
      // this loop count up from 0 again.
      boost = 0.0f;
      if (result < 0 || rate > result_rate) {
        result = i;
        result_rate = rate;
      }
    }
  }
  return result;
}

int32_t RateFishingConditions(BITE_MODEL* model, const TRIP_STATE& trip, int32_t hot_spot_index,
                              int32_t hot_spot_kind) {
  // Index -1 stands for no hot spot, and the + 1 below moves it to row 0; an index out of range is
  // treated the same way.
  const int32_t index = hot_spot_index >= -1 && hot_spot_index < BITE_HOT_SPOT_ROWS - 1 ? hot_spot_index : -1;
  const int32_t lure = trip.SelectedLureNumber();
  model->ComputeActivity(trip.GetLuck(), trip.GetLevel(), trip.MonthIndex(), index + 1, hot_spot_kind, lure - 1,
                         trip.TimeOfDayPeriod(), trip.GetWindClass(), trip.GetSky(), trip.GetWindDirection());
  int hour = 0, minute = 0;
  ToolkitTimeExport(trip.GetGameTime(), &hour, &minute, nullptr, nullptr);
  return model->Rate(trip.GetWindClass(), trip.GetWindDirection(), hour * 100 + minute, trip.GetSky(), hot_spot_kind,
                     trip.MonthIndex());
}

// Returns the kind plus one, or -1 for no bite, so 0 is not a result. The junk item stays 0 unless
// junk won.
int32_t TakeBite(BITE_MODEL* model, int32_t cover_a, int32_t cover_b, float bottom_depth, float lure_depth,
                 int32_t speed_class, float distance_retrieved, int32_t tests, float cover_depth, int32_t* junk_item) {
  *junk_item = 0;
  if (tests > 32000) tests = 32000;
  if (cover_b > 2) cover_b = 2;
  const int32_t kind = model->DecideBite(cover_a, cover_b, bottom_depth, lure_depth, speed_class, cover_depth,
                                         distance_retrieved, tests);
  if (kind < 0) return -1;
  if (kind == BITE_KIND_JUNK) *junk_item = DrawJunkItem(cover_a);
  return kind + 1;
}
