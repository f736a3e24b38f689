// The rod bend table and its interpolation: the axes with their reciprocal spacings, the
// table allocated once at start-up, and the shape array the rod drawing reads.
#include "fishing/rod_bend.h"

#include <cstring>

#include "kits/dos/dos_memory.h"
#include "platform/dos_services.h"

namespace {

// Turns angle, distance and tension into a rod shape by looking up packed offsets in one shared
// table. InitRodTable must run first, since it allocates the table and fills the reciprocals that
// turn a position between two breakpoints into a fraction. ComputeRodBend then finds a bin and
// fraction per axis, interpolates along each axis separately and averages the results into the
// shape array. All of this state sits in g_rod, so a new computation overwrites the shape that
// earlier RodShape callers point to.
constexpr float kAngles[ROD_ANGLE_BINS] = {0.0f,  10.0f,  20.0f,  30.0f,  40.0f,  50.0f,  60.0f,  70.0f,  80.0f,
                                           90.0f, 100.0f, 110.0f, 120.0f, 130.0f, 140.0f, 150.0f, 160.0f, 170.0f};
constexpr float kDistances[ROD_DISTANCE_BINS] = {0.0f,  0.25f, 0.5f,  0.75f, 1.0f,  1.25f, 1.5f,  1.75f, 2.0f,  2.5f,
                                                 3.0f,  4.0f,  5.0f,  6.0f,  7.0f,  8.0f,  9.0f,  10.0f, 12.0f, 14.0f,
                                                 16.0f, 18.0f, 20.0f, 25.0f, 30.0f, 40.0f, 70.0f, 100.0f};
constexpr float kTensions[ROD_TENSION_BINS] = {0.5f, 1.0f, 1.5f, 2.0f, 3.0f,  4.0f,  5.0f,
                                               6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 11.0f, 12.0f};
// Within this of a breakpoint a value takes the breakpoint itself.
constexpr float kMargin = 0.01f;

// Each reciprocal row has room for the longest axis, distance with 28 breakpoints; the shorter
// axes leave the tail of their rows unused.
struct ROD_BEND_STATE {
  uint16_t* table = nullptr;
  // 1 / (b[i + 1] - b[i]) for each interval, then a 0, per axis.
  float reciprocals[3][ROD_DISTANCE_BINS] = {};
  ROD_SHAPE_POINT shape[ROD_POINTS] = {};
  float last_angle = 0.0f, last_distance = 0.0f, last_tension = 0.0f;
};

ROD_BEND_STATE g_rod;

const float* Breakpoints(ROD_AXIS axis, int32_t* count) {
  switch (axis) {
    case ROD_AXIS_ANGLE: *count = ROD_ANGLE_BINS; return kAngles;
    case ROD_AXIS_DISTANCE: *count = ROD_DISTANCE_BINS; return kDistances;
    default: *count = ROD_TENSION_BINS; return kTensions;
  }
}

// Does not check the table pointer, so callers test it for null first.
ROD_SHAPE_POINT Entry(int32_t point, int32_t angle, int32_t distance, int32_t tension) {
  return DecodeRodBendEntry(g_rod.table[RodBendIndex(point, angle, distance, tension)]);
}

// Base + (other - base) x fraction, when there is a next bin and the fraction counts.
ROD_SHAPE_POINT Along(ROD_SHAPE_POINT base, ROD_SHAPE_POINT other, int32_t bin, int32_t last, float fraction) {
  // The last bin has no neighbour, and a fraction this small would not visibly move the point.
  if (bin >= last || fraction <= 0.0001f) return base;
  return {base.x + (other.x - base.x) * fraction, base.y + (other.y - base.y) * fraction};
}

}  // namespace

const float* RodAxisBreakpoints(ROD_AXIS axis, int32_t* count) { return Breakpoints(axis, count); }

int InitRodTable() {
  // A second call keeps the same block, so pointers from RodBendTable stay valid, but its contents
  // are cleared and a rod has to be loaded again.
  if (g_rod.table == nullptr) g_rod.table = static_cast<uint16_t*>(DosMalloc(ROD_BEND_TABLE_BYTES));
  if (g_rod.table == nullptr) return -1;
  std::memset(g_rod.table, 0, ROD_BEND_TABLE_BYTES);
  for (int axis = 0; axis < 3; ++axis) {
    int32_t count = 0;
    const float* b = Breakpoints(static_cast<ROD_AXIS>(axis), &count);
    for (int32_t i = 0; i + 1 < count; ++i) g_rod.reciprocals[axis][i] = 1.0f / (b[i + 1] - b[i]);
    // The last breakpoint starts no interval; its 0 stands in for a spacing that does not exist.
    g_rod.reciprocals[axis][count - 1] = 0.0f;
  }
  return 0;
}

void ReleaseRodTable() {
  DosFree(g_rod.table);
  // The null pointer makes the other functions skip their table work and lets InitRodTable
  // allocate afresh.
  g_rod.table = nullptr;
}

uint16_t* RodBendTable() { return g_rod.table; }

ROD_SHAPE_POINT DecodeRodBendEntry(uint16_t entry) {
  const int32_t x = (entry >> 8) & 0xFF;
  const int32_t y = entry & 0xFF;
  // Byte 64 means no offset. Byte 114 gives 50 x 0.01 x 0.8 = 0.4 m, and the full byte range
  // covers -0.512 to 1.528 m; a cleared entry therefore decodes to -0.512, not to 0.
  return {static_cast<float>(x - 64) * 0.01f * 0.8f, static_cast<float>(y - 64) * 0.01f * 0.8f};
}

ROD_AXIS_POSITION FindRodAxisPosition(ROD_AXIS axis, float value) {
  int32_t count = 0;
  const float* b = Breakpoints(axis, &count);
  const int32_t last = count - 1;
  if (!(value >= kMargin)) return {0, 0.0f};  // also catches NaN
  // Values beyond the axis are held at its last breakpoint, so nothing is extrapolated.
  if (value > b[last] - kMargin) return {last, 0.0f};
  int32_t i = 0;
  while (i < last - 1 && b[i + 1] - kMargin < value) ++i;
  // Distance 2.25 stops at bin 8 (2.0) with fraction 0.25 x 2 = 0.5. Distance 2.495 is within the
  // margin of 2.5, so it moves on to bin 9 with fraction 0. A tension between 0.01 and 0.5 lies
  // below its first breakpoint and also gets fraction 0 instead of a negative one.
  const float fraction = value >= b[i] + kMargin ? (value - b[i]) * g_rod.reciprocals[axis][i] : 0.0f;
  return {i, fraction};
}

void ComputeRodBend(float angle, float distance, float tension) {
  if (g_rod.table == nullptr) return;
  const ROD_AXIS_POSITION a = FindRodAxisPosition(ROD_AXIS_ANGLE, angle);
  const ROD_AXIS_POSITION d = FindRodAxisPosition(ROD_AXIS_DISTANCE, distance);
  const ROD_AXIS_POSITION t = FindRodAxisPosition(ROD_AXIS_TENSION, tension);
  for (int32_t p = 0; p < ROD_POINTS; ++p) {
    // Each axis starts from this entry and contributes a third of its own change. With a base x of
    // 0.10 and an angle neighbour of 0.40 at fraction 0.5, the angle value is 0.25; if the other
    // two stay at 0.10, the result is 0.15.
    const ROD_SHAPE_POINT base = Entry(p, a.bin, d.bin, t.bin);
    // At the last bin the index stays where it is, which keeps the read inside the table; Along
    // then returns the base anyway.
    const ROD_SHAPE_POINT va = Along(base, Entry(p, a.bin < ROD_ANGLE_BINS - 1 ? a.bin + 1 : a.bin, d.bin, t.bin),
                                     a.bin, ROD_ANGLE_BINS - 1, a.fraction);
    const ROD_SHAPE_POINT vd = Along(base, Entry(p, a.bin, d.bin < ROD_DISTANCE_BINS - 1 ? d.bin + 1 : d.bin, t.bin),
                                     d.bin, ROD_DISTANCE_BINS - 1, d.fraction);
    const ROD_SHAPE_POINT vt = Along(base, Entry(p, a.bin, d.bin, t.bin < ROD_TENSION_BINS - 1 ? t.bin + 1 : t.bin),
                                     t.bin, ROD_TENSION_BINS - 1, t.fraction);
    // The three one-axis values averaged; no entry off the three axes is read.
    g_rod.shape[p] = {(va.x + vd.x + vt.x) * 0.33333334f, (va.y + vd.y + vt.y) * 0.33333334f};
  }
  // Reached only with a table, so the remembered inputs match the shape just computed.
  g_rod.last_angle = angle;
  g_rod.last_distance = distance;
  g_rod.last_tension = tension;
}

const ROD_SHAPE_POINT* RodShape() { return g_rod.shape; }

void GetRodBendInputs(float* angle, float* distance, float* tension) {
  if (angle != nullptr) *angle = g_rod.last_angle;
  if (distance != nullptr) *distance = g_rod.last_distance;
  if (tension != nullptr) *tension = g_rod.last_tension;
}

void ResetRodShape() {
  // The inputs are cleared even without a table, while the shape then stays as it was.
  g_rod.last_angle = g_rod.last_distance = g_rod.last_tension = 0.0f;
  if (g_rod.table == nullptr) return;
  for (int32_t p = 0; p < ROD_POINTS; ++p) g_rod.shape[p] = Entry(p, 0, 0, 0);
}

void LockRodTable() {
  if (g_rod.table != nullptr) LockMemory(g_rod.table, ROD_BEND_TABLE_BYTES);
}

void UnlockRodTable() {
  // Needs the same address and size as the lock, so it belongs before ReleaseRodTable, which
  // clears the pointer.
  if (g_rod.table != nullptr) UnlockMemory(g_rod.table, ROD_BEND_TABLE_BYTES);
}
