// The generated fonts: the .TWF entries of the font container "TARNW.TCF" (FONT8, FONT11,
// FONT13 and the seven-segment LED19), and seed files for the display's fuzz targets.
#pragma once

#include "kits/gfx/gfx_builtin_font.h"
#include "kits/gfx/gfx_text.h"

#include <cstdint>
#include <string>
#include <vector>

class CONTAINER_WRITER;

// The rendered tables of font 1 (11 px) or 2 (13 px).
const GFX_STRIKE_TABLES& FontStrikeTables(int font);

// One font ready to be written in the .TWF layout: the kit's strike record.
using TWF_FONT = GFX_STRIKE;

// The .TWF file image of a font.
inline std::vector<uint8_t> BuildTwfFile(const TWF_FONT& font) { return GfxBuildFontImage(font); }

// Font `n` of the table (0 FONT8, 1 FONT11, 2 FONT13, 3 LED19).
TWF_FONT GeneratedFont(int n);

// Adds "FONT8.TWF", "FONT11.TWF", "FONT13.TWF" and "LED19.TWF" to the font container.
void AddFontEntries(CONTAINER_WRITER& fonts);

// Writes seeds for the picture and font fuzz targets into subfolders pcx/ and font/ of the
// host directory `dir`; true on success.
bool WriteDisplayFuzzSeeds(const std::string& dir);
