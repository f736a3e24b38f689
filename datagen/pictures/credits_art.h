// The credits pictures of the picture container, drawn by code: the logo animation tiles
// and the two credits pages of the Credits window, with the lines the pages show.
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

// How a line of a credits page is drawn.
enum CREDITS_STYLE : int32_t {
  CREDITS_TITLE,    // the large font at twice its size, gold, centred
  CREDITS_HEADING,  // the large font, gold, centred
  CREDITS_NAME,     // the small font, white, centred
  CREDITS_NOTE,     // the small font, grey, centred
  CREDITS_ENTRY,    // the small font: the text at the left, the detail at the right, dots between
  CREDITS_RULE,     // a gold rule across the page
};
// One line of a credits page: its top, its style and its texts.
struct CREDITS_LINE {
  int32_t y;
  CREDITS_STYLE style;
  const char* text;
  const char* detail;  // CREDITS_ENTRY: the licence
};
// The lines of the first (0) or second (1) credits page, top to bottom.
const std::vector<CREDITS_LINE>& CreditsPageLines(int32_t page);
// The pixels a line takes across the page (its margins included for an entry).
int32_t CreditsLineWidth(const CREDITS_LINE& line);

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
