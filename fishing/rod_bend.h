// The rod bend table: one table for the whole run that gives, for nine points along the rod,
// its offset as a function of the rod-to-line angle, the distance to the lure and the line
// tension; and the shared shape array that every bend computation fills.
#pragma once

#include <cstdint>

// Points along the rod (point 8 is the tip).
constexpr int32_t ROD_POINTS = 9;
// Breakpoints of the three axes.
constexpr int32_t ROD_ANGLE_BINS = 18;
constexpr int32_t ROD_DISTANCE_BINS = 28;
constexpr int32_t ROD_TENSION_BINS = 14;
// Entries of the table (tension varies fastest, then distance, angle and point).
constexpr int32_t ROD_BEND_ENTRIES = ROD_POINTS * ROD_ANGLE_BINS * ROD_DISTANCE_BINS * ROD_TENSION_BINS;
// Bytes of the table, in memory and in a .ROD record's body.
constexpr int32_t ROD_BEND_TABLE_BYTES = ROD_BEND_ENTRIES * 2;

// The axes of the table.
enum ROD_AXIS : int32_t { ROD_AXIS_ANGLE = 0, ROD_AXIS_DISTANCE = 1, ROD_AXIS_TENSION = 2 };

// One point of the rod's shape in metres: x the bend offset toward the line, y along the rod.
struct ROD_SHAPE_POINT {
  float x, y;
};

// Where a value falls on an axis: the breakpoint below it and how far towards the next.
struct ROD_AXIS_POSITION {
  int32_t bin;
  float fraction;
};

// The breakpoints of an axis (degrees, metres, pounds) and their count.
const float* RodAxisBreakpoints(ROD_AXIS axis, int32_t* count);

// Allocates and clears the table (once; a later call clears it again) and computes the
// axes' reciprocal spacings. 0, or -1 when the table cannot be allocated.
int InitRodTable();

// Frees the table (a later InitRodTable allocates it again); for tests and a tidy exit.
void ReleaseRodTable();

// The table's entries (low byte y, high byte x, each 64 + raw centimetres); null before
// InitRodTable succeeded.
uint16_t* RodBendTable();

// The index of entry [point][angle bin][distance bin][tension bin].
inline int32_t RodBendIndex(int32_t point, int32_t angle, int32_t distance, int32_t tension) {
  return ((point * ROD_ANGLE_BINS + angle) * ROD_DISTANCE_BINS + distance) * ROD_TENSION_BINS + tension;
}

// An entry decoded to metres: (byte - 64) x 0.01 x 0.8 for x and y.
ROD_SHAPE_POINT DecodeRodBendEntry(uint16_t entry);

// The bin and fraction of a value on an axis, with the table's 0.01 margins.
ROD_AXIS_POSITION FindRodAxisPosition(ROD_AXIS axis, float value);

// Fills the shape array for the rod-to-line angle (degrees), the distance to the lure
// (metres) and the line tension (pounds): for each point the average of three one-axis
// interpolations from the base entry. Nothing before InitRodTable succeeded.
void ComputeRodBend(float angle, float distance, float tension);

// The shared shape array (ROD_POINTS points), as the last ComputeRodBend or rod load left it.
const ROD_SHAPE_POINT* RodShape();

// The inputs of the last ComputeRodBend (angle, distance, tension).
void GetRodBendInputs(float* angle, float* distance, float* tension);

// Puts the shape of bins (0, 0, 0), the straight rod, into the shape array and zeroes the
// remembered inputs, as after a rod was loaded.
void ResetRodShape();

// Keep the table in memory while the fishing screen draws the rod, and let it go again.
void LockRodTable();
void UnlockRodTable();
