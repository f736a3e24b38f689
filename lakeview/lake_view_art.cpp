// The boat, angler and arm sprites and the rod's pose tables.
#include "lakeview/lake_view_art.h"

#include <algorithm>
#include <cstdio>

#include "lakeview/lake_pixels.h"
#include "lakeview/scene.h"
#include "platform/display_device.h"
#include "platform/pcx_picture.h"

namespace {

// Record 14 + 4 f holds in x0, y0 where the landing figure stands for boat frame f: the
// angler keeps to the boat's origin in every frame, so each holds that frame's anchor and
// the landing figure lands on the figure base point.
constexpr SPRITE_RECORD Landing(int32_t f) {
  // Frames count from 1 and the table from 0, hence f - 1. Landing(1) holds 231, 252; the other
  // fields stay zero, so such a record gives a position and no rectangle to draw.
  return SPRITE_RECORD{g_boat_frames[f - 1].hot_x, g_boat_frames[f - 1].hot_y, 0, 0, 0, 0};
}

}  // namespace

// Each row is left, top, right, bottom, then the anchor, all in sheet pixels. Rows 5 to 8 repeat
// rows 3 to 0. The empty rows keep the landing records four apart, so that 14 + 4 f finds them:
// frame 1 is row 18, frame 11 row 58.
const SPRITE_RECORD g_angler_records[ANGLER_RECORD_COUNT] = {
    {159, 73, 216, 194, 179, 203},
    {217, 73, 279, 194, 244, 194},
    {280, 73, 349, 180, 314, 181},
    {0, 140, 73, 238, 38, 241},
    {74, 138, 121, 228, 86, 232},
    {0, 140, 73, 238, 38, 241},
    {280, 73, 349, 180, 314, 181},
    {217, 73, 279, 194, 244, 194},
    {159, 73, 216, 194, 179, 203},
    {350, 70, 402, 191, 359, 199},
    {403, 70, 441, 192, 405, 199},
    {442, 127, 502, 183, 475, 253},
    {443, 70, 495, 126, 468, 196},
    {496, 70, 550, 126, 522, 196},
    {551, 70, 614, 126, 584, 196},
    {122, 138, 150, 184, 135, 182},
    {122, 195, 171, 233, 134, 231},
    {567, 127, 602, 194, 584, 196},
    Landing(1),
    {},
    {},
    {},
    Landing(2),
    {},
    {},
    {},
    Landing(3),
    {},
    {},
    {},
    Landing(4),
    {},
    {},
    {},
    Landing(5),
    {},
    {},
    {},
    Landing(6),
    {},
    {},
    {},
    Landing(7),
    {},
    {},
    {},
    Landing(8),
    {},
    {},
    {},
    Landing(9),
    {},
    {},
    {},
    Landing(10),
    {},
    {},
    {},
    Landing(11),
    {},
    {},
    {},
};

// The anchors lie below the rectangles, which lifts the arm above the base point: the first ends
// on row 389 + 139 - 175 = 353, where the standing angler begins.
const SPRITE_RECORD g_elevation_arms[ANGLER_ELEVATION_ARMS] = {
    {0, 70, 51, 139, 20, 175}, {52, 70, 104, 137, 73, 173}, {105, 73, 158, 137, 127, 173}};

const SPRITE_RECORD g_cast_arms[ANGLER_CAST_ARMS] = {
    {0, 0, 64, 69, 24, 105},     {65, 0, 130, 69, 89, 105},   {131, 0, 197, 72, 155, 108},
    {198, 0, 264, 72, 222, 108}, {266, 0, 334, 72, 290, 108}, {335, 0, 404, 69, 359, 105},
    {405, 0, 478, 69, 429, 105}, {479, 0, 555, 69, 503, 105}, {556, 0, 611, 69, 577, 105},
};

// Rows 0 to 7 follow a rising cast angle and row 8 serves angles of 0 or less; RodCastRow never
// returns row 9.
const ROD_POSE g_rod_cast_poses[ROD_CAST_POSES] = {
    {12.0f, 0.1f, 0.5f, 0.322f},  {25.0f, 0.2f, 0.5f, 0.315f},    {45.0f, 0.25f, 0.4f, 0.33f},
    {65.0f, 0.3f, 0.4f, 0.33f},   {84.0f, 0.3f, 0.4f, 0.31f},     {98.0f, 0.33f, 0.38f, 0.29f},
    {115.0f, 0.3f, 0.36f, 0.27f}, {126.5f, 0.265f, 0.36f, 0.23f}, {30.0f, 0.33f, 0.08f, 0.365f},
    {0.7f, 0.42f, -0.25f, 0.4f},
};

// Rows 5 to 7 repeat rows 3 to 1, so stepping through the table and wrapping round swings the rod
// out and back.
const ROD_POSE g_rod_landing_poses[ROD_LANDING_POSES] = {
    {60.0f, 0.4f, 0.0f, 0.15f},    {68.0f, 0.5f, 0.0f, 0.07f},  {55.0f, 0.5f, 0.0f, -0.085f},
    {36.5f, 0.45f, 0.0f, -0.105f}, {37.0f, 0.45f, 0.0f, 0.18f}, {36.5f, 0.45f, 0.0f, -0.105f},
    {55.0f, 0.5f, 0.0f, -0.085f},  {68.0f, 0.5f, 0.0f, 0.07f},
};

namespace {

constexpr int32_t kAnglerPage = 0;

// The port's clip excludes its right and bottom edges while a PIXEL_RECT includes them, hence the
// - 1.
PIXEL_RECT WorkClip(DISPLAY_DEVICE& display) {
  const GFX_RECT c = display.WorkPort()->clip;
  return PIXEL_RECT{c.left, c.top, c.right - 1, c.bottom - 1};
}

// A sprite of page 0 drawn through its mask (240 rows lower) with its anchor on the figure
// base point; with `flag` its mask is ANDed into the view's water mask too.
void DrawSheetSprite(SCENE& scene, const SPRITE_RECORD& record, int32_t flag) {
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr) return;
  GFX_BITMAP& page = *display->PageBitmap(kAnglerPage);
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  FigureRect(record, &x0, &y0, &x1, &y1);
  CopyPixelsMasked(page, record.x0, record.y0, record.x0, record.y0 + ANGLER_MASK_OFFSET, *display->WorkBitmap(),
                   PIXEL_RECT{x0, y0, x1, y1}, WorkClip(*display));
  if (flag == 0) return;
  // Moves a screen row to its row in the view's water mask, where the viewport's top row lies at
  // LAKE_VIEW_MASK_TOP; it must agree with WriteViewWaterMask.
  const int32_t shift = LAKE_VIEW_MASK_TOP - RoundToInt(scene.lake.views.viewports[VIEW_LAKE].y0);
  AndPixels(page, record.x0, record.y0 + ANGLER_MASK_OFFSET, page, PIXEL_RECT{x0, y0 + shift, x1, y1 + shift},
            BitmapRect(page));
}

}  // namespace

// Frame 6 is the middle and each 20 degrees moves one frame, down to 1 on one side and up to 11 on
// the other. Beyond 100 degrees either way the end frame holds: 45 gives 4, 150 gives 1, 200 gives
// 11 and 300 gives 9.
int32_t BoatFrameFor(float view_heading, float boat_heading) {
  const int32_t r = RelativeHeading(view_heading, boat_heading);
  if (r == 0) return 6;
  if (r < 180) return 6 - std::min(r, 100) / 20;
  return (360 - std::max(r, 260)) / 20 + 6;
}

int32_t RodCastRow(float cast_angle) {
  if (cast_angle <= 0.0f) return 8;
  // Ten degrees to a row from 50 up: 87 gives 37 / 10 = 3. Smaller positive angles stay on row 0.
  return std::clamp(RoundToInt(cast_angle - 50.0f) / 10, 0, 7);
}

int32_t CastArmIndex(float cast_angle) {
  if (cast_angle <= 0.0f) return 8;
  // Runs against RodCastRow: 87 gives row 3 there and arm 4 here. Low positive angles reach arm 8
  // too, as 35 gives 7 + 1.
  return std::clamp(7 - RoundToInt(cast_angle - 50.0f) / 10, 0, 8);
}

// Subtracting the anchor cancels the sprite's place on its sheet. The standing angler covers 220,
// 353 to 269, 391, both corners included; nothing is clipped here.
void FigureRect(const SPRITE_RECORD& record, int32_t* x0, int32_t* y0, int32_t* x1, int32_t* y1) {
  *x0 = LAKE_FIGURE_X + record.x0 - record.hot_x;
  *y0 = LAKE_FIGURE_Y + record.y0 - record.hot_y;
  *x1 = LAKE_FIGURE_X + record.x1 - record.hot_x;
  *y1 = LAKE_FIGURE_Y + record.y1 - record.hot_y;
}

void DrawBoat(SCENE& scene) {
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr) return;
  LAKE_VIEW& view = scene.lake.view;
  const int32_t f = BoatFrameFor(scene.lake.camera.view_heading, scene.lake.camera.boat_heading);
  if (f != view.boat_frame) {
    char name[16];
    std::snprintf(name, sizeof name, "BOAT1-%02d.TWI", static_cast<int>(f));
    display->SelectScreen();
    view.boat_loaded =
        LoadPicture(name, PCX_MODE_MASK, 640, 400, 0, 0, BOAT_PAGE, nullptr, 1, 0, BOAT_MASK_OFFSET) >= 0;
    display->SelectWorkBitmap();
    // Stored even when loading failed, so a bad picture is not tried again on each draw, only
    // after the frame has changed.
    view.boat_frame = f;
  }
  // A frame that would not load is left out rather than drawn from a cleared page.
  if (view.boat_loaded == 0) return;
  const SPRITE_RECORD& record = g_boat_frames[f - 1];
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  FigureRect(record, &x0, &y0, &x1, &y1);
  // The picture is loaded at the page's corner, so copying starts at 0, 0; the record supplies
  // only size and anchor.
  CopyPixelsMasked(*display->PageBitmap(BOAT_PAGE), 0, 0, 0, BOAT_MASK_OFFSET, *display->WorkBitmap(),
                   PIXEL_RECT{x0, y0, x1, y1}, WorkClip(*display));
}

void DrawAngler(SCENE& scene, int32_t flag) { DrawSheetSprite(scene, g_angler_records[ANGLER_STANDING], flag); }

void DrawAnglerArm(SCENE& scene, int32_t flag) {
  if (scene.cast_mode == CAST_MODE_IN_WATER) {
    const float e = scene.rod_elevation;
    // Elevation 45 takes arm 1 and 70 takes arm 2.
    const int32_t arm = e <= 44.9f ? 0 : e <= 69.9f ? 1 : 2;
    DrawSheetSprite(scene, g_elevation_arms[arm], flag);
    return;
  }
  DrawSheetSprite(scene, g_cast_arms[CastArmIndex(scene.cast_angle)], flag);
}
