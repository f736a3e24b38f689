// The generator's PCX writer (version 5, one 8-bit plane, run-length coded, with the
// 256-colour palette at the end) and the pictures the display's tests and test card use.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CONTAINER_WRITER;

// A PCX file of `width` x `height` pixels (row by row) with xmin = ymin = 0 and the palette
// (768 bytes, or none when empty). Odd widths get one padding byte a line.
std::vector<uint8_t> EncodePcx(int width, int height, const std::vector<uint8_t>& pixels,
                               const std::vector<uint8_t>& palette_rgb);

// The test card's sprite: 48 x 40, colour 0 transparent around a ringed disc, colours 10 to
// 25 in its palette.
std::vector<uint8_t> TestCardPicture();

// Adds "TESTCARD.TWI" to a picture container.
void AddDisplayPictures(CONTAINER_WRITER& pictures);

// Seed files for the picture fuzz target: name and bytes.
std::vector<std::pair<std::string, std::vector<uint8_t>>> DisplayPictureSeeds();
