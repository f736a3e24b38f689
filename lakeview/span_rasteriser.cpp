// The span rasteriser: the surface table, the texture tiles, the triangle's edges walked into
// the edge buffer, and the spans built texel by texel straight into the work bitmap's rows.
#include "lakeview/span_rasteriser.h"

#include <algorithm>
#include <cstring>

#include "kits/dos/dos_system.h"
#include "lakeview/edge_walk.h"
#include "lakeview/lake_pixels.h"
#include "lakeview/scene.h"
#include "platform/display_device.h"
#include "platform/pcx_picture.h"

namespace {

// One row of the surface table: the surface arguments, the tile, the distance colours (near
// to far) and the colour with the land option off.
struct SURFACE_ROW {
  int32_t s, t, tile;
  int32_t colours[4];
  int32_t solid;
};

constexpr SURFACE_ROW kSurfaces[] = {
    {0, 0, 0, {64, 65, 66, 67}, 64},
    {1, 1, 1, {20, 19, 18, 17}, 20},
    {2, 0, 3, {75, 74, 73, 72}, 75},
    {3, 2, 2, {71, 70, 69, 68}, 71},
};

// Room for one span aside: the widest clip the screen allows.
constexpr int32_t SPAN_ROW_CAPACITY = 4096;
// The last screen row of solid far colour, and of speckles.
constexpr int32_t kFarRows = 101;
constexpr int32_t kSpeckleRows = 199;

const SURFACE_ROW* FindSurface(int32_t s, int32_t t) {
  for (const SURFACE_ROW& row : kSurfaces) {
    if (row.s == s && row.t == t) return &row;
  }
  return nullptr;
}

const uint8_t* Tile(const SPAN_RASTERISER& r, int32_t index) {
  return static_cast<const uint8_t*>(r.tiles.Data()) + index * SPAN_TILE_SIDE * SPAN_TILE_SIDE;
}

void NewTexelOffsets(SPAN_RASTERISER& r) {
  r.offset_u = DosRand() % SPAN_TILE_SIDE;
  r.offset_v = DosRand() % SPAN_TILE_SIDE;
}

// The distance colour index and speckle modulus of every screen row.
struct ROW_SHADE {
  int8_t index, modulus;
};

const ROW_SHADE* RowShades() {
  static const auto table = [] {
    struct TABLE {
      ROW_SHADE rows[LAKE_VIEW_ROWS];
    } t{};
    struct BAND {
      int32_t last_row, index, modulus;
    };
    constexpr BAND kBands[] = {{101, 3, 0},  {110, 3, 2},  {117, 3, 3},  {120, 2, 3},  {130, 2, 4},
                               {137, 2, 5},  {140, 1, 5},  {150, 1, 6},  {157, 1, 7},  {160, 0, 7},
                               {170, 0, 10}, {180, 0, 15}, {190, 0, 31}, {199, 0, 63}, {LAKE_VIEW_ROWS, 0, 0}};
    int32_t band = 0;
    for (int32_t row = 0; row < LAKE_VIEW_ROWS; ++row) {
      while (row > kBands[band].last_row) ++band;
      t.rows[row] = ROW_SHADE{static_cast<int8_t>(kBands[band].index), static_cast<int8_t>(kBands[band].modulus)};
    }
    return t;
  }();
  return table.rows;
}

// The speckled tile columns of a span: bit u set where (draw + u) % modulus is 0, for every
// modulus and draw, so no span divides.
uint32_t SpeckleBits(int32_t modulus, int32_t draw) {
  static const auto table = [] {
    struct TABLE {
      uint32_t bits[64][100];
    } t{};
    for (int32_t m = 1; m < 64; ++m) {
      for (int32_t d = 0; d < 100; ++d) {
        for (int32_t u = 0; u < SPAN_TILE_SIDE; ++u) {
          if ((d + u) % m == 0) t.bits[m][d] |= 1u << u;
        }
      }
    }
    return t;
  }();
  return modulus > 0 && modulus < 64 && draw >= 0 && draw < 100 ? table.bits[modulus][draw] : 0;
}

// Each byte of the mask of eight bits: 255 where the bit is set.
const uint64_t* ByteMasks() {
  static const auto table = [] {
    struct TABLE {
      uint64_t masks[256];
    } t{};
    for (uint32_t v = 0; v < 256; ++v) {
      for (uint32_t b = 0; b < 8; ++b) {
        if ((v >> b) & 1u) t.masks[v] |= 0xFFull << (8 * b);
      }
    }
    return t;
  }();
  return table.masks;
}

// A span of the current surface built into one row of pixels, x0 to x1 (at least two
// pixels), its offsets renewed after every 32. Each run of 32 takes the tile's row (its
// speckles laid in) once and copies it turned by the offset, which is what texel by texel
// gives.
void BuildTexturedSpan(SPAN_RASTERISER& r, uint8_t* out, int32_t row, int32_t x0, int32_t x1) {
  constexpr int32_t kMask = SPAN_TILE_SIDE - 1;
  if (row <= kFarRows) {
    // One far colour; the offsets are drawn all the same, so the draws stay in step.
    std::memset(out + x0, r.colours[3], static_cast<size_t>(x1 - x0 + 1));
    for (int32_t n = (x1 - x0 + 1) / SPAN_TILE_SIDE; n > 0; --n) NewTexelOffsets(r);
    return;
  }
  // Which of the 32 tile columns are speckles on this span: (draw + u) % modulus == 0.
  uint8_t speckle[SPAN_TILE_SIDE];
  bool speckled = false;
  uint8_t shade = 0;
  if (row <= kSpeckleRows && r.speckle_modulus > 0) {
    shade = static_cast<uint8_t>(r.colours[RowShades()[row].index]);
    const uint32_t bits = SpeckleBits(r.speckle_modulus, r.speckle_draw);
    for (int32_t k = 0; k < 4; ++k) std::memcpy(speckle + 8 * k, &ByteMasks()[(bits >> (8 * k)) & 0xFFu], 8);
    speckled = true;
  }
  uint8_t run[2 * SPAN_TILE_SIDE];
  for (int32_t x = x0; x <= x1;) {
    const int32_t end = std::min(x1, x + SPAN_TILE_SIDE - 1);
    const uint8_t* texels = r.tile + ((row + r.offset_v) & kMask) * SPAN_TILE_SIDE;
    if (speckled) {
      SpeckleRun32(texels, speckle, shade, run);
    } else {
      std::memcpy(run, texels, SPAN_TILE_SIDE);
    }
    std::memcpy(run + SPAN_TILE_SIDE, run, SPAN_TILE_SIDE);
    std::memcpy(out + x, run + ((x + r.offset_u) & kMask), static_cast<size_t>(end - x + 1));
    if (end - x + 1 == SPAN_TILE_SIDE) NewTexelOffsets(r);
    x = end + 1;
  }
}

// The rectangle the work port may draw in.
PIXEL_RECT WorkClip(DISPLAY_DEVICE& display) {
  const GFX_RECT c = display.WorkPort()->clip;
  return PIXEL_RECT{c.left, c.top, c.right - 1, c.bottom - 1};
}

}  // namespace

void DistanceShadeOfRow(int32_t row, int32_t* colour_index, int32_t* speckle_modulus) {
  const ROW_SHADE shade = RowShades()[std::clamp(row, 0, LAKE_VIEW_ROWS - 1)];
  *colour_index = shade.index;
  *speckle_modulus = shade.modulus;
}

void SetSpanClip(SCENE& scene, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  // The edge buffer and the rows built aside hold the screen's rows and columns.
  SPAN_RASTERISER& r = scene.lake.spans;
  r.clip_left = std::clamp(left, 0, 639);
  r.clip_top = std::clamp(top, 0, LAKE_VIEW_ROWS - 1);
  r.clip_right = std::clamp(right, 0, 639);
  r.clip_bottom = std::clamp(bottom, 0, LAKE_VIEW_ROWS - 1);
}

// The Credits window puts the texture picture back where the program's state says it lies.
static_assert(SPAN_TEXTURE_TOP == PROGRAM_TEXTURE_TOP && SPAN_TEXTURE_MASK_OFFSET == PROGRAM_TEXTURE_MASK_OFFSET);

int32_t LoadTextureTiles(SCENE& scene) {
  if (LoadPicture(SPAN_TEXTURE_PICTURE, PCX_MODE_MASK, 640, 480, 0, SPAN_TEXTURE_TOP, SPAN_TEXTURE_PAGE, nullptr, 0, 0,
                  SPAN_TEXTURE_MASK_OFFSET) < 0)
    return SPAN_ERR_TEXTURE;
  g_program.texture_picture_name = SPAN_TEXTURE_PICTURE;
  SPAN_RASTERISER& r = scene.lake.spans;
  if (r.tiles.Data() == nullptr &&
      !scene.lake.memory.Take(SPAN_TILE_COUNT * SPAN_TILE_SIDE * SPAN_TILE_SIDE, true, &r.tiles))
    return SPAN_ERR_TILE_MEMORY;
  const GFX_BITMAP* page = g_program.display->PageBitmap(SPAN_TEXTURE_PAGE);
  auto* tiles = static_cast<uint8_t*>(r.tiles.Data());
  for (int32_t i = 0; i < SPAN_TILE_COUNT; ++i) {
    for (int32_t row = 0; row < SPAN_TILE_SIDE; ++row) {
      std::memcpy(tiles + (i * SPAN_TILE_SIDE + row) * SPAN_TILE_SIDE,
                  page->rows[SPAN_TEXTURE_TOP + row] + (SPAN_TILE_SIDE + 1) * i, SPAN_TILE_SIDE);
    }
  }
  r.tile = tiles;
  return 0;
}

int32_t TexelAt(SCENE& scene, int32_t x, int32_t row) {
  const SPAN_RASTERISER& r = scene.lake.spans;
  if (row <= kFarRows) return r.colours[3];
  int32_t u = (x + r.offset_u) % SPAN_TILE_SIDE;
  if (u < 0) u = 0;
  if (row <= kSpeckleRows && ((SpeckleBits(r.speckle_modulus, r.speckle_draw) >> u) & 1u) != 0)
    return r.colours[RowShades()[std::max(row, 0)].index];
  int32_t v = (row + r.offset_v) % SPAN_TILE_SIDE;
  if (v < 0) v = 0;
  return r.tile != nullptr ? r.tile[v * SPAN_TILE_SIDE + u] : 0;
}

void FillSpan(SCENE& scene, int32_t row, int32_t x0, int32_t x1) {
  SPAN_RASTERISER& r = scene.lake.spans;
  if (x1 <= r.clip_left || x0 >= r.clip_right) return;
  if (r.surface == 1 && row < scene.lake.view.horizon_row) scene.lake.view.horizon_row = row;
  x0 = std::max(x0, r.clip_left);
  x1 = std::min(x1, r.clip_right);
  // A walk can cross its own sides on a sliver; such a row holds no pixel.
  if (x1 < x0) return;
  DISPLAY_DEVICE* display = g_program.display;
  const PIXEL_RECT clip = WorkClip(*display);
  GFX_BITMAP& work = *display->WorkBitmap();
  const bool whole = row >= clip.top && row <= clip.bottom && x0 >= clip.left && x1 <= clip.right;
  if (r.land == 0) {
    FillPixels(work, PIXEL_RECT{x0, row, x1, row}, clip, static_cast<uint8_t>(r.solid_colour));
    return;
  }
  r.speckle_modulus = 0;
  if (row > kFarRows && row <= kSpeckleRows) {
    r.speckle_draw = DosRand() % 100;
    r.speckle_modulus = RowShades()[row].modulus;
  }
  // The span is built where it lands; one the work clip cuts is built aside and cut after,
  // so its texels and draws are those of the whole span.
  uint8_t aside[SPAN_ROW_CAPACITY];
  uint8_t* out = whole ? work.rows[row] : aside;
  if (x0 == x1) {
    out[x0] = static_cast<uint8_t>(TexelAt(scene, x0, row));
  } else {
    BuildTexturedSpan(r, out, row, x0, x1);
  }
  if (whole) return;
  PIXEL_RECT part{x0, row, x1, row};
  if (ClipPixelRect(&part, clip) && ClipPixelRect(&part, BitmapRect(work)))
    std::memcpy(work.rows[row] + part.left, aside + part.left, static_cast<size_t>(part.right - part.left + 1));
}

void FillTriangle(SCENE& scene, float x0, float y0, float x1, float y1, float x2, float y2, int32_t s, int32_t t,
                  int32_t state) {
  SPAN_RASTERISER& r = scene.lake.spans;
  r.surface = s;
  const SURFACE_ROW* surface = FindSurface(s, t);
  if (r.land != 0) {
    r.tile = Tile(r, 0);
    if (surface != nullptr) {
      r.tile = Tile(r, surface->tile);
      std::copy(surface->colours, surface->colours + 4, r.colours);
    }
  } else {
    r.solid_colour = surface != nullptr ? surface->solid : 0;
  }
  r.clipping = state != 1 ? 1 : 0;
  if (r.land != 0) NewTexelOffsets(r);

  EDGE_POINT p[3] = {
      {RoundPixel(x0), RoundPixel(y0)}, {RoundPixel(x1), RoundPixel(y1)}, {RoundPixel(x2), RoundPixel(y2)}};
  SortEdgePoints(p);
  if (p[2].y < r.clip_top || p[0].y > r.clip_bottom) return;
  if (p[0].y == p[2].y) {
    FillSpan(scene, p[0].y, std::min({p[0].x, p[1].x, p[2].x}), std::max({p[0].x, p[1].x, p[2].x}));
    return;
  }
  EDGE_TABLE edges(scene);
  const int32_t first = std::max(p[0].y, r.clip_top), last = std::min(p[2].y, r.clip_bottom);
  if (r.clipping != 0) edges.Clear(first, last);
  WalkTriangleEdges(scene, p, edges);
  for (int32_t row = first; row <= last; ++row) {
    const int32_t left = edges.Left(row), right = edges.Right(row);
    if (r.clipping != 0 && (right < left || left > r.clip_right || right < r.clip_left)) continue;
    FillSpan(scene, row, left, right);
  }
}

void DrawStripRow(SCENE& scene, int32_t row, int32_t x0, int32_t x1) {
  SPAN_RASTERISER& r = scene.lake.spans;
  DISPLAY_DEVICE* display = g_program.display;
  GFX_BITMAP& work = *display->WorkBitmap();
  const PIXEL_RECT clip = WorkClip(*display);
  int32_t h = row >= 0 && row < LAKE_VIEW_ROWS ? scene.lake.view.post_heights[row] : -1;
  if (r.land == 0) {
    FillPixels(work, PIXEL_RECT{x0, row - h, x1, row + 1}, clip, static_cast<uint8_t>(r.solid_colour));
    return;
  }
  int32_t index = 0, modulus = 0;
  DistanceShadeOfRow(row, &index, &modulus);
  const auto colour = static_cast<uint8_t>(r.colours[index]);
  const int32_t n = x1 - x0 + 1;
  const int32_t column = r.strip_column + (n < SPAN_TILE_SIDE ? DosRand() % (SPAN_TILE_SIDE - n) : 0);
  if (h < 2) {
    FillPixels(work, PIXEL_RECT{x0, row, x1, row}, clip, colour);
    return;
  }
  h = std::min(h, SPAN_TILE_SIDE);
  const int32_t upper = h / 2, lower = h - upper - 1;
  const GFX_BITMAP& page = *display->PageBitmap(SPAN_TEXTURE_PAGE);
  // The lower rows end on the texture's last row (393).
  const int32_t lower_top = SPAN_TEXTURE_TOP + SPAN_TILE_SIDE - lower;
  for (int32_t px = x0; px <= x1; px += SPAN_TILE_SIDE) {
    const int32_t right = std::min(x1, px + SPAN_TILE_SIDE - 1);
    if (upper > 0)
      CopyPixelsMasked(page, column, SPAN_TEXTURE_TOP, column, SPAN_TEXTURE_TOP + SPAN_TEXTURE_MASK_OFFSET, work,
                       PIXEL_RECT{px, row - upper, right, row - 1}, clip);
    if (lower > 0)
      CopyPixelsMasked(page, column, lower_top, column, lower_top + SPAN_TEXTURE_MASK_OFFSET, work,
                       PIXEL_RECT{px, row, right, row + lower - 1}, clip);
  }
}

void DrawStandingStrip(SCENE& scene, float xa, float ya, float xb, float yb, int32_t s, int32_t t, int32_t state) {
  (void)t;
  SPAN_RASTERISER& r = scene.lake.spans;
  r.clipping = state != 1 ? 1 : 0;
  EDGE_POINT a{RoundPixel(xa), RoundPixel(ya)}, b{RoundPixel(xb), RoundPixel(yb)};
  if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
  if (r.land == 0) {
    r.solid_colour = s == 2 ? 75 : s == 3 ? 71 : 0;
  } else if (s == 2 || s == 3) {
    const SURFACE_ROW* surface = FindSurface(s, s == 2 ? 0 : 2);
    std::copy(surface->colours, surface->colours + 4, r.colours);
    r.strip_column = s == 2 ? SPAN_REED_STRIP_COLUMN : SPAN_BANK_STRIP_COLUMN;
  }
  if (a.y == b.y) {
    DrawStripRow(scene, a.y, a.x, b.x);
    return;
  }
  WalkStripEdge(scene, a, b);
}
