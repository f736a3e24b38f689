// One frame of the lake view: SCENE::DrawLakeView and the steps around the polygons, from
// the cleared view with the figures kept, through the backdrop and the merge with the
// terrain layer, the figures through the water masks and the view's mask, to the lure's
// sprite and what the frame measures at the boat.
#include <algorithm>
#include <cstring>

#include "data/config_file.h"
#include "data/trip_state.h"
#include "fishing/bite_model.h"
#include "fishing/fishing_line.h"
#include "fishing/fishing_models.h"
#include "fishing/rigged_lure.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_event.h"
#include "kits/toolkit/toolkit_window_object.h"
#include "lakeview/lake_pixels.h"
#include "lakeview/lake_view_art.h"
#include "lakeview/lake_view_polygons.h"
#include "lakeview/scene.h"
#include "platform/display_device.h"
#include "platform/pcx_picture.h"

namespace {

// The 55 x 40 patch around the angler's legs within the figure background (and its mask).
constexpr int32_t kPatchSourceX = 48, kPatchSourceY = 660, kPatchMaskY = 881;
constexpr int32_t kPatchWidth = 55, kPatchHeight = 40;

DISPLAY_DEVICE& Display() { return *g_program.display; }
GFX_BITMAP& Work() { return *Display().WorkBitmap(); }
GFX_BITMAP& Page(int32_t n) { return *Display().PageBitmap(n); }

PIXEL_RECT DrawingRect(const SCENE& scene) {
  const int32_t* r = scene.lake.views.drawing;
  return PIXEL_RECT{r[0], r[1], r[2], r[3]};
}

PIXEL_RECT ViewportRect(const SCENE& scene) {
  const VIEW_RECT& v = scene.lake.views.viewports[VIEW_LAKE];
  return PIXEL_RECT{RoundToInt(v.x0), RoundToInt(v.y0), RoundToInt(v.x1), RoundToInt(v.y1)};
}

// The figure area's background and water mask kept on page 0 from the work bitmap's rows
// `top` to `bottom` (within the figure area).
void KeepFigureArea(const SCENE& scene, int32_t top, int32_t bottom) {
  const int32_t last = DrawingRect(scene).bottom;
  top = std::max(top, LAKE_FIGURE_TOP);
  bottom = std::min(bottom, last);
  if (top > bottom) return;
  GFX_BITMAP& page = Page(0);
  const int32_t save_shift = LAKE_FIGURE_SAVE_Y - LAKE_FIGURE_TOP, mask_shift = LAKE_FIGURE_MASK_Y - LAKE_FIGURE_TOP;
  CopyPixels(Work(), LAKE_FIGURE_LEFT, top, page,
             PIXEL_RECT{0, top + save_shift, LAKE_FIGURE_RIGHT - LAKE_FIGURE_LEFT, bottom + save_shift},
             BitmapRect(page));
  WriteWaterMask(Work(), PIXEL_RECT{LAKE_FIGURE_LEFT, top, LAKE_FIGURE_RIGHT, bottom}, page, 0, top + mask_shift);
}

// The angler patch and its mask copied within page 0 to the row `y` of the patch column.
void KeepPatch(int32_t y) {
  GFX_BITMAP& page = Page(0);
  const PIXEL_RECT all = BitmapRect(page);
  CopyPixels(page, kPatchSourceX, kPatchSourceY, page,
             PIXEL_RECT{LAKE_PATCH_X, y, LAKE_PATCH_X + kPatchWidth - 1, y + kPatchHeight - 1}, all);
  const int32_t mask_y = y + (LAKE_FIGURE_MASK_Y - LAKE_FIGURE_SAVE_Y);
  CopyPixels(page, kPatchSourceX, kPatchMaskY, page,
             PIXEL_RECT{LAKE_PATCH_X, mask_y, LAKE_PATCH_X + kPatchWidth - 1, mask_y + kPatchHeight - 1}, all);
}

// The boat and angler as drawn on a cleared view laid over the figure area's lower part,
// through the figure area's water mask: what the rod passes behind.
void LayClearFigures(const SCENE& scene) {
  const int32_t bottom = DrawingRect(scene).bottom;
  const int32_t mask_y = LAKE_CLEAR_FIGURE_TOP + (LAKE_FIGURE_MASK_Y - LAKE_FIGURE_TOP);
  CopyPixelsMasked(Page(0), LAKE_CLEAR_FIGURE_X, LAKE_CLEAR_FIGURE_Y, 0, mask_y, Work(),
                   PIXEL_RECT{LAKE_FIGURE_LEFT, LAKE_CLEAR_FIGURE_TOP, LAKE_FIGURE_RIGHT, bottom}, DrawingRect(scene));
}

// The screen rectangle a figure sprite covers.
PIXEL_RECT SpriteRect(const SPRITE_RECORD& record) {
  PIXEL_RECT r{};
  FigureRect(record, &r.left, &r.top, &r.right, &r.bottom);
  return r;
}

}  // namespace

void BeginLakeFrame(SCENE& scene) {
  SelectView(scene, VIEW_LAKE);
  const PIXEL_RECT drawing = DrawingRect(scene);
  Display().ClipWorkBitmap(drawing.left, drawing.top, drawing.right, drawing.bottom);
  FillPixels(Work(), drawing, drawing, 0);
  DrawBoat(scene);
  DrawAngler(scene, 0);
  CopyPixels(Work(), LAKE_FIGURE_LEFT, LAKE_CLEAR_FIGURE_TOP, Page(0),
             PIXEL_RECT{LAKE_CLEAR_FIGURE_X, LAKE_CLEAR_FIGURE_Y,
                        LAKE_CLEAR_FIGURE_X + LAKE_FIGURE_RIGHT - LAKE_FIGURE_LEFT, LAKE_CLEAR_FIGURE_Y + 76},
             BitmapRect(Page(0)));
  // Only the two figures were drawn on the cleared view: clearing them clears it all.
  const int32_t f = BoatFrameFor(scene.lake.camera.view_heading, scene.lake.camera.boat_heading);
  FillPixels(Work(), SpriteRect(g_boat_frames[f - 1]), drawing, 0);
  FillPixels(Work(), SpriteRect(g_angler_records[ANGLER_STANDING]), drawing, 0);
}

void KeepTerrainLayer(SCENE& scene) {
  const PIXEL_RECT drawing = DrawingRect(scene);
  CopyPixels(Work(), drawing.left, drawing.top, Page(LAKE_TERRAIN_PAGE), drawing, BitmapRect(Page(LAKE_TERRAIN_PAGE)));
}

void LoadBackdropForSky(SCENE& scene) {
  LAKE_VIEW& view = scene.lake.view;
  const int32_t sky = scene.trip != nullptr ? scene.trip->GetSky() : 0;
  if (scene.lake.spans.land == 0 || sky == view.backdrop_sky) return;
  char name[sizeof view.backdrop_name];
  std::snprintf(name, sizeof name, "%s", LAKE_BACKDROP_PICTURE);
  if (sky == 2) name[7] = 'R';
  Display().SelectScreen();
  const int32_t result = LoadPicture(name, 0, 640, 430, 0, 0, LAKE_BACKDROP_PAGE, nullptr, 0, 0, 0);
  Display().SelectWorkBitmap();
  if (result < 0) return;
  view.backdrop_sky = sky;
  std::memcpy(view.backdrop_name, name, sizeof name);
  g_program.backdrop_picture_name = name;
}

void MergeBackdrop(SCENE& scene) {
  const PIXEL_RECT drawing = DrawingRect(scene);
  const PIXEL_RECT viewport = ViewportRect(scene);
  const bool land = scene.lake.spans.land != 0;
  // The sky band runs from the viewport's top to the horizon (at most 81 rows), ending at the
  // picture's row 358; the water fills the bottom 280 rows; the sky is laid last.
  const int32_t top = viewport.top, bottom = drawing.bottom;
  int32_t horizon = scene.lake.view.horizon_row;
  if (horizon - top + 1 >= 80) horizon = top + 80;
  const int32_t water_top = bottom - (LAKE_WATER_ROWS - 1);
  const GFX_BITMAP& backdrop = Page(LAKE_BACKDROP_PAGE);
  GFX_BITMAP& work = Work();
  // The backdrop covers the viewport's columns; the merge keeps to the drawing rectangle.
  const int32_t left = std::max(drawing.left, viewport.left), right = std::min(drawing.right, viewport.right);
  if (left > right) return;
  const int32_t width = right - left + 1;
  const int32_t picture_x = left - viewport.left;
  static const uint8_t kNothing[4096] = {};
  for (int32_t y = drawing.top; y <= drawing.bottom; ++y) {
    uint8_t* row = work.rows[y] + left;
    const bool sky = y >= top && y <= horizon;
    const bool water = y >= water_top && y <= bottom;
    if (!sky && !water) {
      continue;  // black where neither lies, under the terrain: the row is as it is
    }
    if (!land) {
      MergeTerrainRowSolid(row, static_cast<uint8_t>(sky ? LAKE_SOLID_SKY : LAKE_SOLID_WATER), row, width);
      continue;
    }
    const int32_t picture_y = sky ? LAKE_SKY_LAST_ROW - (horizon - top) + (y - top) : y - water_top;
    const uint8_t* source = picture_y >= 0 && picture_y < backdrop.height && picture_x + width <= backdrop.width
                                ? backdrop.rows[picture_y] + picture_x
                                : kNothing;
    MergeTerrainRow(row, source, row, width);
  }
}

void DrawLakeFigures(SCENE& scene) {
  const int32_t bottom = DrawingRect(scene).bottom;
  DrawBoat(scene);
  KeepFigureArea(scene, LAKE_FIGURE_TOP, bottom);
  KeepPatch(LAKE_PATCH_BEFORE_Y);
  DrawAngler(scene, 0);
  // Only the angler's rows changed since the figure area was kept.
  const PIXEL_RECT angler = SpriteRect(g_angler_records[ANGLER_STANDING]);
  KeepFigureArea(scene, angler.top, angler.bottom);
  KeepPatch(LAKE_PATCH_AFTER_Y);
  scene.DrawRod(0, -1);
  LayClearFigures(scene);
  DrawAnglerArm(scene, 0);
}

void WriteViewWaterMask(SCENE& scene) {
  const PIXEL_RECT viewport = ViewportRect(scene);
  WriteWaterMask(Work(), viewport, Page(0), viewport.left, LAKE_VIEW_MASK_TOP);
}

void StartLureSprite(SCENE& scene, TOOLKIT_WINDOW_OBJECT* window) {
  SPRITE_QUEUE& queue = scene.lake.sprites.queue;
  const bool first = queue.restore_count == -1;
  queue.restore_count = 0;
  // The queue starts empty on every frame, the first of a view too: an entry left from the
  // last view would be drawn again at its old place.
  queue.count = 0;
  ProjectLure(&scene);
  const bool lure_out = scene.cast_mode != CAST_MODE_IN_WATER || scene.lure_state.hooked_active != 0;
  QueueSprite(scene, lure_out ? OVERLAY_LURE_SPRITE : OVERLAY_RESTING_LURE_SPRITE, scene.lure_state.screen_ix,
              scene.lure_state.screen_iy);
  const int32_t kept = first || scene.cast_mode == CAST_MODE_READY ? 1 : 2;
  if (!first) queue.count = kept;
  queue.kept_count = kept;
  for (ANIMATION_SLOT& slot : scene.lake.sprites.slots) slot = ANIMATION_SLOT{};
  DrawSpriteQueue(scene);
  CommitSpriteQueue(scene, window, 0);
}

void MeasureAtBoat(SCENE& scene) {
  DISPLAY_DEVICE& display = Display();
  display.SelectScreen();
  const float origin[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  float world[4];
  VectorTimesMatrix(origin, scene.lake.camera.boat_to_world, world);
  float depth = 0.0f;
  LookUpBottomAt(scene, world[0], world[2], &depth, nullptr, nullptr);
  scene.lure_state.bottom_depth = depth;
  scene.lure_state.boat_depth = depth;
  UpdateHotSpotAtBoat(scene);
  if (g_program.lock_cast == 1) display.LockPage(0);
  const RASTER_STATE& raster = scene.lake.raster;
  if (scene.trip != nullptr)
    scene.lake.view.fishing_rating =
        RateFishingConditions(&g_fishing.bite, *scene.trip, raster.hot_spot_index, raster.hot_spot_kind);
  if (scene.lake.view.reset_sonar != nullptr) scene.lake.view.reset_sonar(scene, 0);
  scene.lake.camera.sonar_snapshot = g_options.sonar;
}

void RedrawFigureArea(SCENE& scene) {
  SelectView(scene, VIEW_LAKE);
  const PIXEL_RECT drawing = DrawingRect(scene);
  DISPLAY_DEVICE& display = Display();
  display.SelectWorkBitmap();
  display.ClipWorkBitmap(drawing.left, drawing.top, drawing.right, drawing.bottom);
  RestoreSpriteBackgrounds(scene);
  // The figure area as the frame kept it, and its water mask back into the view's.
  GFX_BITMAP& page = Page(0);
  const int32_t bottom = std::min(drawing.bottom, 380);
  CopyPixels(page, 0, LAKE_FIGURE_SAVE_Y, Work(),
             PIXEL_RECT{LAKE_FIGURE_LEFT, LAKE_FIGURE_TOP, LAKE_FIGURE_RIGHT, bottom}, drawing);
  const int32_t view_shift = LAKE_VIEW_MASK_TOP - ViewportRect(scene).top;
  CopyPixels(page, 0, LAKE_FIGURE_MASK_Y, page,
             PIXEL_RECT{LAKE_FIGURE_LEFT, LAKE_FIGURE_TOP + view_shift, LAKE_FIGURE_RIGHT, bottom + view_shift},
             BitmapRect(page));
  scene.DrawRod(1, -1);
  LayClearFigures(scene);
  DrawAnglerArm(scene, 1);
}

TOOLKIT_WINDOW_OBJECT* SCENE::DrawLakeView(TOOLKIT_WINDOW_OBJECT* window) {
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr || database == nullptr) return lake_view_window;
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_POINTER_WAIT);
  if (g_program.lock_cast == 1) display->UnlockPage(0);
  RefreshBottomRaster(*this);
  if (trip != nullptr) SetLineColour(display, *trip);
  if (rigged_lure != nullptr) SetLureColour(display, rigged_lure->colour);
  display->SelectWorkBitmap();
  if (window == nullptr || window != lake_view_window) {
    ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_POINTER_ARROW);
    if (g_program.lock_cast == 1) display->LockPage(0);
    return lake_view_window;
  }
  lake.spans.land = g_options.land;
  BeginLakeFrame(*this);
  FillPostHeights(*this);
  DrawDistanceFan(*this);
  DrawFeatureAreas(*this);
  TransformLakeModel(*this);
  SortLakeModel(*this);
  FillLakeModel(*this);
  KeepTerrainLayer(*this);
  LoadBackdropForSky(*this);
  MergeBackdrop(*this);
  DrawLakeFigures(*this);
  WriteViewWaterMask(*this);
  StartLureSprite(*this, window);
  MeasureAtBoat(*this);
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_POINTER_ARROW);
  return lake_view_window;
}
