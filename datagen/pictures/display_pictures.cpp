// The test card, a disc of sixteen rings on a transparent ground, and the fuzz seeds: odd
// widths, long runs, a file without palette and a cut header.
#include "datagen/pictures/display_pictures.h"

#include "datagen/art/canvas.h"
#include "datagen/art/palette_ramps.h"
#include "datagen/art/pcx_writer.h"
#include "datagen/container_writer.h"

namespace {

constexpr int kCardWidth = 48;
constexpr int kCardHeight = 40;
constexpr ART_RAMP kCardRings{10, 16};

}  // namespace

std::vector<uint8_t> TestCardPicture() {
  ART_CANVAS card(kCardWidth, kCardHeight, 0);
  for (int y = 0; y < kCardHeight; ++y)
    for (int x = 0; x < kCardWidth; ++x) {
      const int dx = 2 * x - kCardWidth + 1, dy = 2 * y - kCardHeight + 1;
      const int r2 = dx * dx + dy * dy;
      if (r2 > 38 * 38) continue;  // outside the disc stays transparent
      card.Plot(x, y, kCardRings.Entry((r2 / 100) % 16));
    }
  ART_PALETTE palette;
  palette.FillRamp(kCardRings, {{0, 255, 60, 0}, {1, 75, 210, 240}});
  return EncodePcx(kCardWidth, kCardHeight, card.Pixels(), palette.Rgb());
}

void AddDisplayPictures(CONTAINER_WRITER& pictures) { pictures.Add("TESTCARD.TWI", TestCardPicture()); }

std::vector<std::pair<std::string, std::vector<uint8_t>>> DisplayPictureSeeds() {
  std::vector<uint8_t> odd(101 * 3, 0);
  for (size_t i = 0; i < odd.size(); ++i) odd[i] = static_cast<uint8_t>(i * 7);
  const std::vector<uint8_t> palette(768, 0x40);
  std::vector<uint8_t> no_palette = EncodePcx(5, 2, std::vector<uint8_t>(10, 200), {});
  return {
      {"card.pcx", TestCardPicture()},
      {"odd101.pcx", EncodePcx(101, 3, odd, palette)},
      {"runs.pcx", EncodePcx(64, 1, std::vector<uint8_t>(64, 200), palette)},
      {"nopal.pcx", no_palette},
      {"header.pcx", std::vector<uint8_t>(no_palette.begin(), no_palette.begin() + 20)},
  };
}
