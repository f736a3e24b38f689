// The lake view's start-up loads and its panel: the angler and splash sheets on page 0 with
// the lake-view palette, the overlay records moved onto the page, the texture tiles; and the
// 3D view panel's layout of view 0 and the spans' clip.
#include <algorithm>

#include "kits/toolkit/toolkit_window_object.h"
#include "lakeview/lake_view_art.h"
#include "lakeview/scene.h"
#include "platform/display_device.h"
#include "platform/pcx_picture.h"

namespace {

// Page 0 as start-up made it: its own limits hold the sheets and their masks.
constexpr int32_t kPageWidth = 640, kPageHeight = 1391;

}  // namespace

int32_t SCENE::LoadSpriteSheets() {
  RGB_PALETTE* lake_palette = g_program.palette_buffers[SCENE_LAKE_PALETTE_BUFFER];
  const int32_t mode = PCX_MODE_MASK + (lake_palette != nullptr ? PCX_MODE_PALETTE : 0);
  if (LoadPicture(ANGLER_SHEET_PICTURE, mode, kPageWidth, kPageHeight, 0, 0, 0, lake_palette, 1, 0,
                  ANGLER_MASK_OFFSET) < 0)
    return SCENE_ERR_SPRITE_SHEET;
  RGB_PALETTE* map_palette = g_program.palette_buffers[SCENE_MAP_PALETTE_BUFFER];
  if (lake_palette != nullptr && map_palette != nullptr) std::copy_n(lake_palette, 256, map_palette);
  if (LoadPicture(SPLASH_SHEET_PICTURE, PCX_MODE_MASK, kPageWidth, kPageHeight, OVERLAY_SHEET_X, OVERLAY_SHEET_Y, 0,
                  nullptr, 0, 0, OVERLAY_MASK_OFFSET) < 0)
    return SCENE_ERR_SPRITE_SHEET;
  for (int32_t i = 0; i < OVERLAY_SPRITE_COUNT; ++i) {
    const SPRITE_RECORD& r = g_overlay_sheet_records[i];
    lake.sprites.overlay[i] =
        SPRITE_RECORD{r.x0 + OVERLAY_SHEET_X, r.y0 + OVERLAY_SHEET_Y,    r.x1 + OVERLAY_SHEET_X,
                      r.y1 + OVERLAY_SHEET_Y, r.hot_x + OVERLAY_SHEET_X, r.hot_y + OVERLAY_SHEET_Y};
  }
  if (LoadTextureTiles(*this) < 0) return SCENE_ERR_TEXTURE_TILES;
  if (lake_palette != nullptr) lake_palette[0] = RGB_PALETTE{0, 0, 0};
  SetReelSpeed(-1, 0);
  return 0;
}

void SCENE::AttachLakeView(TOOLKIT_WINDOW_OBJECT* window) {
  lake_view_window = window;
  if (window == nullptr) return;
  const TOOLKIT_RECT r = window->true_region;
  const auto f = [](int32_t v) { return static_cast<float>(v); };
  SetViewWindow(*this, VIEW_LAKE, -1.0f, -0.53f, 1.0f, 0.53f);
  SetSpanClip(*this, r.left, r.top, r.right, r.bottom);
  // The projection covers 29 rows more above the panel and 10 below it.
  SetViewport(*this, VIEW_LAKE, f(r.left), f(r.top - 29), f(r.right), f(r.bottom + 10));
  SelectView(*this, VIEW_LAKE);
}
