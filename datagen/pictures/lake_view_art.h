// The lake view's pictures: the texture tiles and strips "MAPPING1.TWI", the water-and-sky
// backdrops "WATERSKY.TWI" and "WATERSKR.TWI", the nine "CAST-xy.TWI" palettes, the boat
// frames "BOAT1-01.TWI" .. "BOAT1-11.TWI", the angler sheet "ANGLER01.TWI" and the splash
// sheet "SPLASH01.TWI"; drawn in the lake-view palette's entries (figures, tiles and sky
// never in the water mask's, the water only in them).
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/art/canvas.h"

class CONTAINER_WRITER;

// The texture picture: four 32 x 32 tiles at columns 0, 33, 66, 99 and the reed and bank
// strips at 132 and 165.
constexpr int32_t LAKE_TEXTURE_WIDTH = 197, LAKE_TEXTURE_HEIGHT = 32;
ART_CANVAS LakeTexturePicture();
// The backdrop: water rows 0 .. 279, sky rows 280 .. 358.
constexpr int32_t LAKE_BACKDROP_WIDTH = 640, LAKE_BACKDROP_HEIGHT = 359;
ART_CANVAS LakeBackdropPicture(bool rain);
// Boat frame f (1 .. 11) at its exact size.
ART_CANVAS BoatFramePicture(int32_t frame);
// The angler sheet, 640 x 240.
constexpr int32_t ANGLER_SHEET_WIDTH = 640, ANGLER_SHEET_HEIGHT = 240;
ART_CANVAS AnglerSheetPicture();
// The splash sheet, 108 x 67.
constexpr int32_t SPLASH_SHEET_WIDTH = 108, SPLASH_SHEET_HEIGHT = 67;
ART_CANVAS SplashSheetPicture();

// A repeatable value noise 0..1 that wraps every `period` pixels both ways, with lattice
// cells of `cell` pixels (period a multiple of cell), for tiles that repeat seamlessly.
double TileNoise(double x, double y, int32_t period, int32_t cell, uint32_t seed);

// Adds every lake-view picture to the picture container.
void AddLakeViewPictures(CONTAINER_WRITER& pictures);
