// The first-person lake view: its state in the scene (post heights, horizon, backdrop, boat
// frame, rod strain, the sort's scratch), the places its layers take on the picture pages,
// and the steps of one frame, which SCENE::DrawLakeView runs in order and the benchmark
// times one by one.
#pragma once

#include <cstdint>
#include <vector>

class SCENE;
class TOOLKIT_WINDOW_OBJECT;

// Screen rows the post-height table and the edge buffer cover.
constexpr int32_t LAKE_VIEW_ROWS = 480;
// The figure base point: where every figure sprite's anchor lands (the boat origin).
constexpr int32_t LAKE_FIGURE_X = 232, LAKE_FIGURE_Y = 389;
// Page 0: the whole view's water mask (view row r at row LAKE_VIEW_MASK_TOP + r - viewport top).
constexpr int32_t LAKE_VIEW_MASK_TOP = 1052;
// Page 0: the figure area's background and, 221 rows lower, its water mask (work row r at
// page row r + 319 and r + 540); the figure area's columns and first row on the screen.
constexpr int32_t LAKE_FIGURE_LEFT = 168, LAKE_FIGURE_RIGHT = 370, LAKE_FIGURE_TOP = 161;
constexpr int32_t LAKE_FIGURE_SAVE_Y = 480;
constexpr int32_t LAKE_FIGURE_MASK_Y = 701;
// Page 0: the boat and angler as drawn on a cleared view (work (168, 304) .. (370, 380)).
constexpr int32_t LAKE_CLEAR_FIGURE_X = 350, LAKE_CLEAR_FIGURE_Y = 811;
constexpr int32_t LAKE_CLEAR_FIGURE_TOP = 304;
// Page 0: the angler-area patches (55 x 40) before and after the angler is drawn.
constexpr int32_t LAKE_PATCH_X = 584, LAKE_PATCH_BEFORE_Y = 480, LAKE_PATCH_AFTER_Y = 521;
// The terrain layer's page and the bottom raster's.
constexpr int32_t LAKE_TERRAIN_PAGE = 3;
constexpr int32_t LAKE_RASTER_PAGE = 6;
// The backdrop pictures (the eighth letter becomes 'R' on a rainy day) and their page.
constexpr const char* LAKE_BACKDROP_PICTURE = "WATERSKY.TWI";
constexpr int32_t LAKE_BACKDROP_PAGE = 1;
// The backdrop's water rows end the view; its sky band ends at picture row 358.
constexpr int32_t LAKE_WATER_ROWS = 280;
constexpr int32_t LAKE_SKY_LAST_ROW = 358;
// With the land option off: the water's and the sky's colours.
constexpr int32_t LAKE_SOLID_WATER = 45;
constexpr int32_t LAKE_SOLID_SKY = 114;

// The frame renderer's own state.
struct LAKE_VIEW {
  int32_t post_heights[LAKE_VIEW_ROWS] = {};  // pixels of a 1-unit post at column 320; -1 off the view
  int32_t post_heights_ready = 0;
  int32_t horizon_row = 0;    // the highest row of a surface-1 span in this frame
  int32_t backdrop_sky = -1;  // the sky of the backdrop now on page 1
  char backdrop_name[16] = {};
  int32_t boat_frame = -1;   // the boat frame now on page 2
  int32_t boat_loaded = 0;   // 1 when that frame's picture loaded
  float last_strain = 0.5f;  // the rod's strain of the last frame
  float rod_roll = 0.0f;     // the rod's roll of the last drawing, degrees
  int32_t fishing_rating = 0;
  int32_t candidates = 0;  // model polygons sorted in the last frame
  // The sort's keys and scratch, and the vertices' screen points, sized once for the model.
  std::vector<uint64_t> sort_keys, sort_scratch;
  std::vector<float> screen;
  // The sonar's reset after each frame, which the fishing screen provides; null: none.
  void (*reset_sonar)(SCENE& scene, int32_t flag) = nullptr;
};

// The steps of a frame (SCENE::DrawLakeView, after its checks), in their order.
// 5 and 6: the drawing rectangle cleared, the boat and angler drawn on it and kept.
void BeginLakeFrame(SCENE& scene);
// 7: the post-height table, on the first frame only.
void FillPostHeights(SCENE& scene);
// 8: the distance fan, in practice mode.
void DrawDistanceFan(SCENE& scene);
// 9: the flat feature areas (rocks and reed beds) with their standing strips.
void DrawFeatureAreas(SCENE& scene);
// 10: the model's vertices transformed and its polygons tested and keyed.
void TransformLakeModel(SCENE& scene);
// 10: the candidates sorted far to near into the draw list.
void SortLakeModel(SCENE& scene);
// 10: the draw list filled.
void FillLakeModel(SCENE& scene);
// 11 and 12: the terrain layer kept on page 3, the backdrop picture reloaded on a change of sky.
void KeepTerrainLayer(SCENE& scene);
void LoadBackdropForSky(SCENE& scene);
// 12 and 13: the backdrop with the terrain over it, row by row.
void MergeBackdrop(SCENE& scene);
// 14: the boat, the angler and the rod through the water masks.
void DrawLakeFigures(SCENE& scene);
// 15: the whole view's water mask on page 0.
void WriteViewWaterMask(SCENE& scene);
// 16: the lure's sprite queued, drawn and committed.
void StartLureSprite(SCENE& scene, TOOLKIT_WINDOW_OBJECT* window);
// 17 and 18: the depth under the boat, the hot spot, the fishing rating and the sonar.
void MeasureAtBoat(SCENE& scene);

// The lure step's drawing (before its sprites are queued): last step's sprites and the
// figure area put back, the rod drawn, the boat and angler laid over it, the arm.
void RedrawFigureArea(SCENE& scene);
