// The lake view's textured span rasteriser: screen triangles filled row by row into the work
// bitmap with 32 x 32 tiles chosen by the surface, random tile offsets that hide the repeat
// and distance speckles that thicken toward the horizon; and the standing strips, the bank
// and reed faces along marked edges of the flat feature areas. With the land option off
// every surface is one solid colour and nothing is drawn at random.
#pragma once

#include <cstdint>

#include "lakeview/lake_memory.h"

class SCENE;

// The tiles: four of 32 x 32 cut from the texture picture at columns 33 i.
constexpr int32_t SPAN_TILE_SIDE = 32;
constexpr int32_t SPAN_TILE_COUNT = 4;
// The texture picture and where it lies on page 1, its mask 34 rows lower.
constexpr const char* SPAN_TEXTURE_PICTURE = "MAPPING1.TWI";
constexpr int32_t SPAN_TEXTURE_PAGE = 1;
constexpr int32_t SPAN_TEXTURE_TOP = 362;
constexpr int32_t SPAN_TEXTURE_MASK_OFFSET = 34;
// The strip textures' columns on page 1: reeds (surface 2) and banks (surface 3).
constexpr int32_t SPAN_REED_STRIP_COLUMN = 132;
constexpr int32_t SPAN_BANK_STRIP_COLUMN = 165;
// Results of LoadTextureTiles.
enum : int32_t { SPAN_ERR_TEXTURE = -1, SPAN_ERR_TILE_MEMORY = -2 };

// The rasteriser's state, one for the scene.
struct SPAN_RASTERISER {
  int32_t clip_left, clip_right, clip_top, clip_bottom;  // inclusive screen pixels
  int32_t clipping;                                      // the current triangle may leave the clip
  int32_t land;                                          // the land option as the frame read it
  LAKE_BLOCK tiles;                                      // SPAN_TILE_COUNT tiles, row by row
  const uint8_t* tile;                                   // the current surface's tile
  int32_t colours[4];                                    // its distance colours, near to far
  int32_t solid_colour;                                  // with the land option off
  int32_t offset_u, offset_v;                            // texel offsets, 0..31
  int32_t speckle_draw;                                  // the current span's draw, 0..99
  int32_t speckle_modulus;                               // of its row; 0 none
  int32_t surface;                                       // of the current triangle; -1 at start
  int32_t strip_column;                                  // of the current strip on page 1
};

// The clip rectangle of every span and strip (the 3D panel's true region).
void SetSpanClip(SCENE& scene, int32_t left, int32_t top, int32_t right, int32_t bottom);
// Loads the texture picture onto page 1 with its mask and cuts the four tiles from it. 0,
// SPAN_ERR_TEXTURE or SPAN_ERR_TILE_MEMORY.
int32_t LoadTextureTiles(SCENE& scene);

// Fills the screen triangle with surface arguments (s, t); `state` 1 means it lies wholly
// inside the view, so no clip test is needed.
void FillTriangle(SCENE& scene, float x0, float y0, float x1, float y1, float x2, float y2, int32_t s, int32_t t,
                  int32_t state);
// Fills one span of the current triangle on a screen row.
void FillSpan(SCENE& scene, int32_t row, int32_t x0, int32_t x1);
// The colour of one texel of the current surface.
int32_t TexelAt(SCENE& scene, int32_t x, int32_t row);

// Draws the standing strip along the screen edge (xa, ya)-(xb, yb) for surface (s, t).
void DrawStandingStrip(SCENE& scene, float xa, float ya, float xb, float yb, int32_t s, int32_t t, int32_t state);
// Draws the strip's slice on one row.
void DrawStripRow(SCENE& scene, int32_t row, int32_t x0, int32_t x1);

// The distance colour index (0 near .. 3 far) and speckle modulus of a screen row.
void DistanceShadeOfRow(int32_t row, int32_t* colour_index, int32_t* speckle_modulus);
