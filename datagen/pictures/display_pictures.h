// The pictures of the display's own tests: the test card sprite and the seed files of the
// picture reader's fuzz target.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CONTAINER_WRITER;

// The test card's sprite: 48 x 40, colour 0 transparent around a ringed disc, colours 10 to
// 25 in its palette.
std::vector<uint8_t> TestCardPicture();

// Adds "TESTCARD.TWI" to a picture container.
void AddDisplayPictures(CONTAINER_WRITER& pictures);

// Seed files for the picture fuzz target: name and bytes.
std::vector<std::pair<std::string, std::vector<uint8_t>>> DisplayPictureSeeds();
