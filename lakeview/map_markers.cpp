// The map's markers and their quick redraw during boat travel.
#include "lakeview/map_markers.h"

#include "kits/gfx/gfx_port.h"
#include "kits/toolkit/toolkit_window_object.h"
#include "lakeview/scene.h"
#include "platform/display_device.h"

namespace {

// The boat's outline in pixels, bow toward +y before it is turned.
constexpr float kBoatOutline[5][2] = {{0, 4}, {3, 1}, {3, -8}, {-3, -8}, {-3, 1}};
// At 40 pixels the view lines stay inside the 45-pixel half square kept on page 5, so
// RestoreSquare erases them whole.
constexpr int32_t kViewLineLength = 40;
constexpr float kViewLineSpread = 25.0f;
constexpr int32_t kCrossHalf = 5;
constexpr int32_t kBoatFill = 10;
constexpr int32_t kMarkerWhite = 246;
constexpr int32_t kFrameDark = 248;
constexpr int32_t kTargetColour = 251;

// Selects the panel's view and clips the work bitmap to it.
void SelectPanel(SCENE& scene, int32_t panel) {
  // SelectView sets views.drawing, so the rectangle is read only after it. The selected view also
  // decides how ScreenPoint maps lake points, so this has to run before any marker is placed.
  SelectView(scene, panel == MAP_PANEL_LARGE ? VIEW_LARGE_MAP : VIEW_OVERVIEW);
  const int32_t* r = scene.lake.views.drawing;
  scene.lake.markers.panel[panel] = TOOLKIT_RECT{r[0], r[1], r[2], r[3]};
  g_program.display->ClipWorkBitmap(r[0], r[1], r[2], r[3]);
}

void ScreenPoint(const SCENE& scene, float x, float z, int32_t* sx, int32_t* sy) {
  float fx = 0.0f, fy = 0.0f;
  MapToScreen(scene, x, z, &fx, &fy);
  *sx = RoundToInt(fx);
  *sy = RoundToInt(fy);
}

// The square under the marker at (x, y) to or from page 5.
void KeepSquare(int32_t panel, int32_t x, int32_t y) {
  const int32_t h = MAP_MARKER_HALF_SQUARE;
  // From first to far coordinate the square spans 2 * 45 = 90 pixels, so the large panel's copy
  // takes rows 0 to 90 of the page and the overview's starts at row 91.
  g_program.display->CopyWorkToPage(MAP_MARKER_PAGE, x - h, y - h, 0, MAP_MARKER_PAGE_X, MAP_MARKER_PAGE_Y[panel],
                                    MAP_MARKER_PAGE_X + 2 * h, MAP_MARKER_PAGE_Y[panel] + 2 * h);
}

void RestoreSquare(int32_t panel, int32_t x, int32_t y) {
  const int32_t h = MAP_MARKER_HALF_SQUARE;
  g_program.display->CopyPageToWork(MAP_MARKER_PAGE, MAP_MARKER_PAGE_X, MAP_MARKER_PAGE_Y[panel], 0, x - h, y - h,
                                    x + h, y + h);
}

void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { g_program.display->DrawLineSegment(x1, y1, x2, y2); }

}  // namespace

void DrawMapMarkers(SCENE& scene, int32_t panel) {
  DISPLAY_DEVICE& display = *g_program.display;
  SelectPanel(scene, panel);
  const CAMERA& camera = scene.lake.camera;
  int32_t x = 0, y = 0;
  ScreenPoint(scene, camera.start_marker[0], camera.start_marker[2], &x, &y);
  display.SetColour(kMarkerWhite);
  display.DrawBox(x - 2, y - 2, x + 1, y + 2, 1);
  display.SetColour(0);
  display.DrawBoxInclusive(x - 2, y - 2, x + 1, y + 2, 0);
  // The window's corners are lake coordinates; with the overview selected, ScreenPoint turns them
  // into the box of what the large panel shows. At zoom 0 there is no box.
  if (panel == MAP_PANEL_OVERVIEW && camera.zoom > 0) {
    const VIEW_RECT& w = scene.lake.views.windows[VIEW_LARGE_MAP];
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    ScreenPoint(scene, w.x0, w.y0, &left, &top);
    ScreenPoint(scene, w.x1, w.y1, &right, &bottom);
    display.SetColour(kMarkerWhite);
    display.DrawBoxInclusive(left, top, right, bottom, 0);
  }
  // The boat comes last, with nothing to put back: the square kept here already contains the start
  // box and the window's box, so a later restore brings them back with the map.
  DrawBoatMarker(scene, panel, 0, 1);
}

void DrawBoatMarker(SCENE& scene, int32_t panel, int32_t redraw, int32_t moved) {
  DISPLAY_DEVICE& display = *g_program.display;
  SelectPanel(scene, panel);
  const CAMERA& camera = scene.lake.camera;
  MAP_MARKERS& markers = scene.lake.markers;
  int32_t* at = markers.boat[panel];
  // Putting the old square back must come before KeepSquare, or the new square would store a piece
  // of the old marker wherever the two overlap. The constructor's -1 means no square has been kept
  // yet.
  if (redraw != 0 && at[0] != -1) RestoreSquare(panel, at[0], at[1]);
  if (moved != 0) {
    // `at` points into the shared markers, so this also records where the next restore goes.
    // Without `moved` the position and the kept square stay a matching pair.
    ScreenPoint(scene, camera.boat[0], camera.boat[2], &at[0], &at[1]);
    KeepSquare(panel, at[0], at[1]);
  }
  const int32_t x = at[0], y = at[1];

  const bool travelling = scene.lake.travel.active != 0;
  float c = 0.0f, s = 0.0f;
  // At heading 0 the turn is 180 degrees, so the bow point {0, 4} lands at (x, y - 4), up the
  // screen. During travel the heading comes from the trip, not from the camera.
  SinCos(180.0f - (travelling ? scene.lake.travel.heading : camera.boat_heading), &c, &s);
  GFX_POINT outline[5];
  for (int i = 0; i < 5; ++i) {
    const float px = kBoatOutline[i][0], py = kBoatOutline[i][1];
    outline[i] = GFX_POINT{static_cast<int16_t>(x + RoundToInt(px * c - py * s)),
                           static_cast<int16_t>(y + RoundToInt(px * s + py * c))};
  }
  display.SetColour(kBoatFill);
  display.DrawFigure(5, outline, 1);

  if (!travelling) {
    display.SetColour(kMarkerWhite);
    display.SetPenSize(1);
    Line(x, y, x, y);
    if (panel == MAP_PANEL_LARGE) {
      markers.click_boat[0] = x;
      markers.click_boat[1] = y;
    }
    display.SetPenSize(panel == MAP_PANEL_LARGE ? 1 : 0);
    for (int side = 0; side < 2; ++side) {
      float vc = 0.0f, vs = 0.0f;
      SinCos(camera.view_heading + (side == 0 ? kViewLineSpread : -kViewLineSpread), &vc, &vs);
      // With view heading 0 the two ends lie 17 pixels to either side and 36 above the boat: 40 *
      // sin 25 = 16.9 and 40 * cos 25 = 36.3.
      const int32_t ex = x - RoundToInt(static_cast<float>(kViewLineLength) * vs);
      const int32_t ey = y - RoundToInt(static_cast<float>(kViewLineLength) * vc);
      Line(x, y, ex, ey);
      if (panel == MAP_PANEL_LARGE) {
        markers.view_ends[side][0] = ex;
        markers.view_ends[side][1] = ey;
      }
    }
    display.SetPenSize(1);
    int32_t tx = 0, ty = 0;
    ScreenPoint(scene, camera.target[0], camera.target[1], &tx, &ty);
    display.SetColour(kTargetColour);
    Line(tx - kCrossHalf, ty, tx + kCrossHalf, ty);
    Line(tx, ty - kCrossHalf, tx, ty + kCrossHalf);
  }

  const TOOLKIT_RECT& r = markers.panel[panel];
  display.SetColour(kMarkerWhite);
  Line(r.left, r.top, r.right, r.top);
  Line(r.left, r.top, r.left, r.bottom);
  display.SetColour(kFrameDark);
  Line(r.right, r.top, r.right, r.bottom);
  Line(r.left, r.bottom, r.right, r.bottom);
}

void SCENE::RedrawMapMarkers(TOOLKIT_WINDOW_OBJECT* window, int32_t moved) {
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr || window == nullptr) return;
  display->SelectWorkBitmap();
  DrawBoatMarker(*this, MAP_PANEL_LARGE, 1, moved);
  DrawBoatMarker(*this, MAP_PANEL_OVERVIEW, 1, moved);
  const TOOLKIT_RECT& whole = window->true_region;
  display->ClipWorkBitmap(whole.left, whole.top, whole.right, whole.bottom);
  display->SelectScreen();
  // A moved marker changes two places in each panel, the old square and the new, so the window is
  // copied inside its one-pixel edge. Otherwise only the squares around the boats are copied, each
  // clipped to its panel.
  if (moved != 0) {
    display->CopyWorkToScreenDirect(whole.left + 1, whole.top + 1, whole.right - 1, whole.bottom - 1, nullptr);
    return;
  }
  for (int32_t panel = 0; panel < 2; ++panel) {
    const int32_t* at = lake.markers.boat[panel];
    const int32_t h = MAP_MARKER_HALF_SQUARE;
    const TOOLKIT_RECT& clip = lake.markers.panel[panel];
    display->CopyWorkToScreenDirect(at[0] - h, at[1] - h, at[0] + h, at[1] + h, &clip);
  }
}
