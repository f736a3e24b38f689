// The position readout's lines and zoom picture, drawn from the console page.
#include "screens/position_readout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/trip_state.h"
#include "kits/toolkit/toolkit_time.h"
#include "kits/toolkit/toolkit_window_object.h"
#include "lakeview/scene.h"
#include "lakeview/site_anchors.h"
#include "platform/display_device.h"
#include "screens/fishing_panels.h"

namespace {

// The zoom pictures on the console page, and where the current one is copied.
constexpr int32_t kZoomPictures[6][2] = {{0, 309}, {194, 309}, {0, 366}, {194, 366}, {0, 423}, {194, 423}};
// The sources form a grid of two columns and three rows with exactly this spacing: columns 0 and
// 194, rows 309, 366 and 423.
constexpr int32_t kZoomWidth = 194, kZoomHeight = 57;
// The shown copy lies on the same page as its sources. It covers rows 240 to 296, so it ends above
// row 309 and never overwrites one of them.
constexpr int32_t kZoomShownX = 146, kZoomShownY = 240;
// The four rectangles relative to the panel: the zoom picture and the three lines.
constexpr int32_t kRects[4][4] = {{215, 17, 215, 60}, {95, 3, 80, 17}, {95, 32, 80, 17}, {95, 67, 80, 17}};
constexpr int32_t kTimeFormat = 144;

TOOLKIT_WINDOW_OBJECT* g_panel = nullptr;
// The level whose picture is in the shown area. The start value -1 equals no clamped level, so a
// first update copies a picture.
int32_t g_zoom_copied = -1;
int32_t g_travel_time = 0;

DISPLAY_DEVICE* Display() { return g_program.display; }

// The level indexes the table unchecked, so callers clamp it to 0 to 5 first. The corners are
// inclusive, hence the -1 on each far edge.
void CopyZoomPicture(int32_t level) {
  const int32_t* p = kZoomPictures[level];
  Display()->CopyPageArea(CASTREEL_PAGE, p[0], p[1], 0, kZoomShownX, kZoomShownY, kZoomShownX + kZoomWidth - 1,
                          kZoomShownY + kZoomHeight - 1, 0);
  g_zoom_copied = level;
}

}  // namespace

// A degree is 3600 seconds: 167412 gives 46 degrees, 1812 left over gives 30 minutes, and 12
// seconds remain. Numbers are not padded with zeros, and text too long for the buffer is cut.
void FormatArcSeconds(int32_t seconds, char* text, int32_t size) {
  std::snprintf(text, static_cast<size_t>(size), "%d\xAE %d' %d\"", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// Scales the target's distance from the site's reference point into seconds. Longitude falls as x
// grows while latitude rises with z, and the target holds z at index 1. The casts drop the
// fraction.
void TargetArcSeconds(const SCENE& scene, int32_t* latitude, int32_t* longitude) {
  const float* c = SITE_CONSTANTS;
  const float* target = scene.lake.camera.target;
  *longitude = static_cast<int32_t>(c[SITE_REFERENCE_LONGITUDE] -
                                    (target[0] - c[SITE_REFERENCE_X]) / c[SITE_UNITS_PER_LONGITUDE_SECOND]);
  *latitude = static_cast<int32_t>((target[1] - c[SITE_REFERENCE_Z]) / c[SITE_UNITS_PER_LATITUDE_SECOND] +
                                   c[SITE_REFERENCE_LATITUDE]);
}

// The sign of steps picks the form: zero gives the dashes, a negative count the time in
// parentheses, a positive count the plain time.
void FormatArrivalLine(int32_t steps, int32_t hour, int32_t minute, int32_t second, int32_t travel_time, char* text,
                       int32_t size) {
  if (steps == 0) {
    std::snprintf(text, static_cast<size_t>(size), "     -/-");
    return;
  }
  TOOLKIT_TIME arrival = ToolkitTimeImport(hour, minute, second, 0);
  // The sum is made in 64 bits and held to the last unit of the day, so a two-minute trip starting
  // at 23:59 shows the end of that day instead of running past midnight.
  arrival =
      static_cast<TOOLKIT_TIME>(std::min<int64_t>(static_cast<int64_t>(arrival) + travel_time, TOOLKIT_TIME_DAY - 1));
  char time[32] = {};
  ToolkitTimeFormat(arrival, kTimeFormat, time, sizeof time);
  std::snprintf(text, static_cast<size_t>(size), steps < 0 ? "(%s)" : "%s", time);
}

// Holds zero until UpdatePositionInfo has run, and again after an update that finds no trip to
// plan.
int32_t PositionTravelTime() { return g_travel_time; }

// The draw, paint and update functions return at once for a window other than the one attached
// here, so this call must come first.
void AttachPositionInfo(SCENE& scene, TOOLKIT_WINDOW_OBJECT* window) {
  scene.position_info_window = window;
  g_panel = window;
}

// Layers the panel from back to front: the filled box, the two background parts, the zoom picture,
// then the lines. The zoom picture is copied here unconditionally, so the update at the end finds
// the level unchanged and draws just the lines.
void DrawPositionInfo(SCENE& scene, TOOLKIT_WINDOW_OBJECT* window) {
  DISPLAY_DEVICE* d = Display();
  if (d == nullptr || d->WorkBitmap() == nullptr || window == nullptr || window != g_panel) return;
  const TOOLKIT_RECT& r = window->true_region;
  CopyZoomPicture(std::clamp(scene.GetMapZoom(), 0, 5));
  d->SelectWorkBitmap();
  d->ClipWorkBitmap(r.left, r.top, r.right, r.bottom);
  d->SetColour(7);
  d->DrawBox(r.left, r.top, r.right, r.bottom, 1);
  d->CopyPageToWork(CASTREEL_PAGE, 445, 237, 0, r.left, r.top, r.left + 194, r.top + 85);
  d->CopyPageToWork(CASTREEL_PAGE, 135, 224, 0, r.left + 204, r.top + 1, r.left + 437, r.top + 85);
  d->CopyPageToWork(CASTREEL_PAGE, kZoomShownX, kZoomShownY, 0, r.left + kRects[0][0], r.top + kRects[0][1],
                    r.left + kRects[0][0] + kZoomWidth - 1, r.top + kRects[0][1] + kZoomHeight - 1);
  UpdatePositionInfo(scene, 0, window, nullptr);
}

void PaintPositionInfo(SCENE& scene, TOOLKIT_WINDOW_OBJECT* window, const TOOLKIT_RECT* clip) {
  DISPLAY_DEVICE* d = Display();
  if (d == nullptr || window == nullptr || window != g_panel) return;
  const TOOLKIT_RECT& r = window->true_region;
  d->SelectWorkBitmap();
  d->ClipWorkBitmap(r.left, r.top, r.right, r.bottom);
  // Mode 0 leaves the screen alone; the copy below shows the whole panel once, within the clip.
  UpdatePositionInfo(scene, 0, window, clip);
  d->SelectScreen();
  d->CopyWorkToScreen(window->screen_id, r.left, r.top, r.right, r.bottom, clip);
}

// Recomputes everything from the scene on each call, including the travel time that
// PositionTravelTime returns, so that value is as fresh as the last update.
void UpdatePositionInfo(SCENE& scene, int32_t mode, TOOLKIT_WINDOW_OBJECT* window, const TOOLKIT_RECT* clip) {
  DISPLAY_DEVICE* d = Display();
  if (d == nullptr || window == nullptr || window != g_panel) return;
  const TOOLKIT_RECT& r = window->true_region;
  int32_t latitude = 0, longitude = 0;
  TargetArcSeconds(scene, &latitude, &longitude);
  char lines[3][32];
  FormatArcSeconds(latitude, lines[0], sizeof lines[0]);
  FormatArcSeconds(longitude, lines[1], sizeof lines[1]);
  const int32_t steps = scene.PlanTravel(0);
  g_travel_time = 0;
  const TRIP_STATE* trip = scene.trip;
  if (steps != 0) {
    const float dx = scene.lake.camera.target[0] - scene.lake.camera.boat[0];
    // The boat position has three coordinates with z at index 2, while the target has just x and
    // z.
    const float dz = scene.lake.camera.target[1] - scene.lake.camera.boat[2];
    // Without a trip the level counts as 2, and the clock values below stay at midnight.
    g_travel_time = ComputeTravelTime(std::sqrt(dx * dx + dz * dz), steps, trip != nullptr ? trip->GetLevel() : 2);
  }
  int32_t hour = 0, minute = 0, second = 0;
  if (trip != nullptr) {
    hour = trip->game_time.hour;
    minute = trip->game_time.minute;
    second = trip->game_time.second;
  }
  FormatArrivalLine(steps, hour, minute, second, g_travel_time, lines[2], sizeof lines[2]);
  d->SelectWorkBitmap();
  d->ClipWorkBitmap(r.left, r.top, r.right, r.bottom);
  const int32_t zoom = std::clamp(scene.GetMapZoom(), 0, 5);
  const bool zoom_changed = zoom != g_zoom_copied;
  if (zoom_changed) {
    // Two copies are needed: the first puts the new level's picture in the page's shown area, the
    // second brings it into the panel.
    CopyZoomPicture(zoom);
    d->CopyPageToWork(CASTREEL_PAGE, kZoomShownX, kZoomShownY, 0, r.left + kRects[0][0], r.top + kRects[0][1],
                      r.left + kRects[0][0] + kZoomWidth - 1, r.top + kRects[0][1] + kZoomHeight - 1);
  }
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t x = r.left + kRects[i + 1][0], y = r.top + kRects[i + 1][1];
    const int32_t w = kRects[i + 1][2], h = kRects[i + 1][3];
    // Turns the panel position back into the page position of the left background, whose origin is
    // (445, 237): the first line, at offset (95, 3), is restored from (540, 240).
    if (mode == -1) d->CopyPageToWork(CASTREEL_PAGE, x - r.left + 445, y - r.top + 237, 0, x, y, x + w, y + h);
    d->SetColour(7);
    // The box wipes the old text first, so a shorter new line leaves no remains of a longer one.
    d->DrawBox(x + 2, y + 2, x + w, y + h, 1);
    d->SetColour(0);
    d->DrawWorkText(x + 2, y + 2, lines[i], 1);
  }
  d->SelectScreen();
  if (mode == 1) d->CopyWorkToScreen(window->screen_id, r.left, r.top, r.right, r.bottom, clip);
}
