// The lake view's figures: the boat in eleven frames by the angle between view and boat, the
// angler and the arm from the angler sheet, and the tables the rod's poses are drawn from.
// Every figure is a sprite whose anchor lands on the figure base point (232, 389).
#pragma once

#include <cstdint>

#include "lakeview/sprite_queue.h"

class SCENE;

// The boat frames: "BOAT1-%02d.TWI" on page 2 with the mask 200 rows lower.
constexpr int32_t BOAT_FRAME_COUNT = 11;
constexpr int32_t BOAT_PAGE = 2;
constexpr int32_t BOAT_MASK_OFFSET = 200;
// The angler sheet on page 0, its mask 240 rows lower, and its records.
constexpr const char* ANGLER_SHEET_PICTURE = "ANGLER01.TWI";
constexpr const char* SPLASH_SHEET_PICTURE = "SPLASH01.TWI";
constexpr int32_t ANGLER_MASK_OFFSET = 240;
constexpr int32_t ANGLER_RECORD_COUNT = 62;
// The standing angler, the record drawn over a landing pose, the landing figure's placement
// for boat frame f (record 14 + 4 f), and the arm records.
constexpr int32_t ANGLER_STANDING = 16;
constexpr int32_t ANGLER_LANDING_BASE = 14;
constexpr int32_t ANGLER_ELEVATION_ARMS = 3;
constexpr int32_t ANGLER_CAST_ARMS = 9;

// Boat frame f's record (f 1..11): its rectangle's size on page 2 and its anchor.
inline constexpr SPRITE_RECORD g_boat_frames[BOAT_FRAME_COUNT] = {
    {0, 111, 317, 243, 231, 252},   {0, 244, 337, 330, 231, 339},   {0, 331, 371, 387, 231, 396},
    {0, 388, 358, 417, 231, 425},   {318, 111, 637, 142, 537, 151}, {338, 285, 544, 328, 462, 337},
    {359, 236, 539, 284, 455, 293}, {359, 187, 540, 235, 443, 244}, {318, 143, 532, 186, 403, 195},
    {0, 63, 535, 110, 129, 119},    {0, 0, 554, 62, 149, 71},
};
// The angler sheet's records 0..61 (unused ones zero).
extern const SPRITE_RECORD g_angler_records[ANGLER_RECORD_COUNT];
// The arms: by elevation in cast mode 0, and by arm index in the other modes.
extern const SPRITE_RECORD g_elevation_arms[ANGLER_ELEVATION_ARMS];
extern const SPRITE_RECORD g_cast_arms[ANGLER_CAST_ARMS];

// A rod pose: the rod's angle (degrees), the butt's height above the reference, its z and x
// (metres).
struct ROD_POSE {
  float angle, butt_height, butt_z, butt_x;
};
constexpr int32_t ROD_CAST_POSES = 10;
constexpr int32_t ROD_LANDING_POSES = 8;
extern const ROD_POSE g_rod_cast_poses[ROD_CAST_POSES];
extern const ROD_POSE g_rod_landing_poses[ROD_LANDING_POSES];
// The rod reference's height above the water, metres.
constexpr float ROD_REFERENCE_HEIGHT = 0.7f;

// The boat frame 1..11 for a view heading and a boat heading.
int32_t BoatFrameFor(float view_heading, float boat_heading);
// The cast table's row for a cast angle (8 at 0 or less; else 0..7).
int32_t RodCastRow(float cast_angle);
// The arm index 0..8 for a cast angle.
int32_t CastArmIndex(float cast_angle);
// The screen rectangle of a sprite drawn with its anchor on the figure base point.
void FigureRect(const SPRITE_RECORD& record, int32_t* x0, int32_t* y0, int32_t* x1, int32_t* y1);

// Draws the boat frame for the current relative heading (loading its picture when it
// changed) into the work bitmap through its mask.
void DrawBoat(SCENE& scene);
// Draws the standing angler; with `flag` its mask is also ANDed into the view's water mask.
void DrawAngler(SCENE& scene, int32_t flag);
// Draws the arm of the current pose; with `flag` likewise into the view's water mask.
void DrawAnglerArm(SCENE& scene, int32_t flag);
