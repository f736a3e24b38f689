// Screenshots: an 8-bit indexed frame seen through its palette, written as an RGB PNG.
#pragma once

#include <cstdint>

// Writes `height` rows of `width` palette indices (rows `pitch` bytes apart) through the
// 256-entry RGB palette as an 8-bit RGB PNG. The bytes depend only on the picture. 0 on
// success; -1 when the file cannot be written, and then no file is left at `path`.
int WriteIndexedPng(const char* path, int width, int height, const uint8_t* pixels, int pitch,
                    const uint8_t* palette_rgb);
