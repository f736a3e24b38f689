// Seed files for the fuzz targets of the sound and text entries, the display's fonts, the
// headless script and the host settings: valid inputs and the edge cases beside them.
#pragma once

#include <string>

// Separates the four font entries in an input of the display fonts fuzz target.
inline constexpr const char* FUZZ_FONT_SEPARATOR = "\n--next font--\n";

// Writes the seeds into the host directory `dir`: subfolders sound_entries/, text_entries/,
// display_fonts/, script/ and host_settings/ (created). True on success.
bool WriteReaderFuzzSeeds(const std::string& dir);
