// PCX pictures (version 5, one 8-bit plane, run-length coded): loading picture entries of
// the picture container into a page, with an optional mask copy and palette, and saving a
// rectangle of the screen, the work bitmap or a page as a snapshot file.
#pragma once

#include <cstdint>

#include "platform/display_types.h"

// Error codes of the loaders, in the order they are checked.
enum : int32_t {
  PCX_ERR_OPEN = -1,        // the entry cannot be opened
  PCX_ERR_HEADER = -2,      // shorter than 16 bytes, or xmax < xmin or ymax < ymin
  PCX_ERR_FORMAT = -3,      // encoding not 1 or bits per pixel not 8
  PCX_ERR_LIMITS = -4,      // the picture or its mask would leave the caller's area
  PCX_ERR_SHORT = -5,       // shorter than 128 bytes
  PCX_ERR_LINE_BYTES = -6,  // bytes per line neither the width nor, for odd widths, width + 1
  PCX_ERR_DATA = -7,        // the image data ends before the last line
  PCX_ERR_PALETTE = -8,     // the palette was asked for and is missing
};

// Results of SavePicture.
enum : int32_t {
  PCX_SAVE_NO_FILE = -1,      // the file cannot be created
  PCX_SAVE_WRITE_FAILED = -2  // a write failed; no file is left
};

// Mode flag: also write the mask copy (255 where the picture is 0, else 0).
constexpr int32_t PCX_MODE_MASK = 100;
// Mode: also fill the palette out.
constexpr int32_t PCX_MODE_PALETTE = 1;
// Longest run of one value in a saved file.
constexpr int32_t PCX_MAX_RUN = 63;

// The functions draw with g_program.display (platform/display_device.h).

// Loads a picture entry into page `page` at (x, y); lines outside the page are clipped.
int32_t LoadPicture(const char* name, int32_t mode, int32_t width_limit, int32_t height_limit, int32_t x, int32_t y,
                    int32_t page, RGB_PALETTE* palette_out, int32_t clear, int32_t mask_dx, int32_t mask_dy);

// Reads only the palette (256 entries) of a picture entry.
int32_t LoadPicturePalette(const char* name, RGB_PALETTE* palette_out);

// LoadPicture and LoadPicturePalette on a picture already in memory (-1 for null data).
int32_t LoadPictureFromBytes(const uint8_t* data, int32_t size, int32_t mode, int32_t width_limit, int32_t height_limit,
                             int32_t x, int32_t y, int32_t page, RGB_PALETTE* palette_out, int32_t clear,
                             int32_t mask_dx, int32_t mask_dy);
int32_t ReadPicturePalette(const uint8_t* data, int32_t size, RGB_PALETTE* palette_out);

// Saves the inclusive rectangle of the screen (source 0), the work bitmap (1) or page `page`
// (any other source); an odd width grows by one column. 0, or a PCX_SAVE_ code.
int32_t SavePicture(const char* path, int32_t left, int32_t top, int32_t right, int32_t bottom,
                    int32_t horizontal_resolution, int32_t vertical_resolution, int32_t source, int32_t page);

// Writes bytes to the file being saved unless a write failed before (the failure sticks).
void WritePictureBytes(const void* data, int32_t n);

// Makes writes fail once `bytes` more bytes were written (-1: never); for tests of the
// failure path.
void SetPictureWriteFault(int64_t bytes);
