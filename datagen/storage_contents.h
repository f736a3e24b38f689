// The window-resource and help files of the two programs ("tarnw.twd", "tarnw.twh",
// "setup.twd", "setup.twh"), built in memory, and the fuzz seeds of their reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Object id of a button bitmap in "~UI_BITMAP".
constexpr int16_t STORAGE_ID_BITMAP = 21;
// Object id of an icon in "~UI_ICON".
constexpr int16_t STORAGE_ID_ICON = 22;

// The resource file: the simulation's bitmaps and icons, or the setup's icons only.
std::vector<uint8_t> BuildResourceFile(bool setup);

// The help file: one topic per help context of the simulation or of the setup.
std::vector<uint8_t> BuildHelpFile(bool setup);

// Writes the seeds of the storage reader's fuzz target into the host directory
// `dir`/storage (made when missing); true on success.
bool WriteStorageFuzzSeeds(const std::string& dir);
