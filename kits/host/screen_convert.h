// The 8-bit screen seen through its palette: the conversion to 32-bit pixels that every
// present (and a screenshot) needs.
#pragma once

#include <cstdint>

// Builds the 256-entry table of 0xAARRGGBB pixels (opaque) from 8-bit R, G, B triples.
void HostBuildPaletteLookup(const uint8_t rgb[256 * 3], uint32_t lookup[256]);

// Converts `height` rows of `width` indexed pixels into 32-bit pixels through the table.
void HostConvertScreen(const uint8_t* pixels, int width, int height, int pitch, const uint32_t lookup[256],
                       void* target, int target_pitch);
