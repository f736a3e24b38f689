// The credits pictures of the picture container, drawn by code: the logo animation tiles
// and the two credits pages of the Credits window.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CONTAINER_WRITER;

// Size of the tile sheet (4 x 9 tiles of 160 x 48) and of the credits pages.
constexpr int32_t CREDITS_ART_SHEET_WIDTH = 640;
constexpr int32_t CREDITS_ART_SHEET_HEIGHT = 432;
constexpr int32_t CREDITS_ART_PAGE_WIDTH = 356;
constexpr int32_t CREDITS_ART_PAGE_HEIGHT = 320;

// The pixels (row by row) of the tile sheet "KOV-LOGO.TWI": colours 203-239 and the fixed ones.
std::vector<uint8_t> CreditsTileSheetPixels();
// The palette (768 bytes) of both credits pages.
std::vector<uint8_t> CreditsPalette();
// The pixels of the first (0) or second (1) credits page: colours 203-239 only.
std::vector<uint8_t> CreditsPagePixels(int32_t page);

// The three picture files (PCX), by entry name.
std::vector<std::pair<std::string, std::vector<uint8_t>>> CreditsPictureFiles();

// Adds "KOV-LOGO.TWI", "ZLKCREDI.TWI" and "KOVCREDI.TWI" to a picture container.
void AddCreditsPictures(CONTAINER_WRITER& pictures);
