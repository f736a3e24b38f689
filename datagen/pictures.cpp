// The generator's pictures: a PCX encoder of its own (runs of at most 63 that never cross a
// line) and the small test card sprite with its palette.
#include "datagen/pictures.h"

#include "datagen/container_writer.h"

namespace {

// Builds PCX files in memory. EncodePcx fills a 128-byte header, its 16-bit fields low byte first,
// codes each row on its own as runs, and adds the palette when one is given. TestCardPicture feeds
// it a drawn disc, which goes both to the picture container and to the fuzz seeds, where it stands
// next to an odd width, a long run, a missing palette and a cut header.
void Put16(std::vector<uint8_t>& v, size_t at, int value) {
  v[at] = static_cast<uint8_t>(value & 0xFF);
  v[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

constexpr int kCardWidth = 48;
constexpr int kCardHeight = 40;

}  // namespace

std::vector<uint8_t> EncodePcx(int width, int height, const std::vector<uint8_t>& pixels,
                               const std::vector<uint8_t>& palette_rgb) {
  const int line = width + (width & 1);
  std::vector<uint8_t> out(128, 0);
  out[0] = 10;
  out[1] = 5;
  out[2] = 1;
  out[3] = 8;
  // PCX stores the last column and row, not the size: a width of 48 gives 47.
  Put16(out, 8, width - 1);
  Put16(out, 10, height - 1);
  Put16(out, 12, 640);
  Put16(out, 14, 480);
  out[65] = 1;
  Put16(out, 66, line);
  Put16(out, 68, 1);
  std::vector<uint8_t> row(static_cast<size_t>(line));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < line; ++x)
      row[static_cast<size_t>(x)] = x < width ? pixels[static_cast<size_t>(y * width + x)] : 0;
    int x = 0;
    while (x < line) {
      const uint8_t value = row[static_cast<size_t>(x)];
      int count = 1;
      while (x + count < line && row[static_cast<size_t>(x + count)] == value && count < 63) ++count;
      // A byte with both top bits set is a count, so a lone value of 0xC0 or more needs a count of
      // 1 before it. 64 pixels of 200 become FF C8 C1 C8: a full run of 63, then the one left
      // over.
      if (count > 1 || value >= 0xC0) out.push_back(static_cast<uint8_t>(0xC0 + count));
      out.push_back(value);
      x += count;
    }
  }
  if (!palette_rgb.empty()) {
    out.push_back(12);
    out.insert(out.end(), palette_rgb.begin(), palette_rgb.end());
  }
  return out;
}

std::vector<uint8_t> TestCardPicture() {
  std::vector<uint8_t> pixels(kCardWidth * kCardHeight, 0);
  for (int y = 0; y < kCardHeight; ++y)
    for (int x = 0; x < kCardWidth; ++x) {
      // Doubled coordinates put the centre between pixels: dx runs from -47 to 47 in steps of 2,
      // and the 38 below is a radius of 19 pixels.
      const int dx = 2 * x - kCardWidth + 1, dy = 2 * y - kCardHeight + 1;
      const int r2 = dx * dx + dy * dy;
      if (r2 > 38 * 38) continue;  // outside the disc stays transparent
      pixels[static_cast<size_t>(y * kCardWidth + x)] = static_cast<uint8_t>(10 + (r2 / 100) % 16);
    }
  std::vector<uint8_t> palette(768, 0);
  for (int i = 0; i < 16; ++i) {
    palette[static_cast<size_t>(3 * (10 + i))] = static_cast<uint8_t>(255 - i * 12);
    palette[static_cast<size_t>(3 * (10 + i) + 1)] = static_cast<uint8_t>(60 + i * 10);
    palette[static_cast<size_t>(3 * (10 + i) + 2)] = static_cast<uint8_t>(i * 16);
  }
  return EncodePcx(kCardWidth, kCardHeight, pixels, palette);
}

void AddDisplayPictures(CONTAINER_WRITER& pictures) { pictures.Add("TESTCARD.TWI", TestCardPicture()); }

std::vector<std::pair<std::string, std::vector<uint8_t>>> DisplayPictureSeeds() {
  std::vector<uint8_t> odd(101 * 3, 0);
  // Neighbours differ, so no runs form, and values such as 28 * 7 = 196 need the count of 1.
  for (size_t i = 0; i < odd.size(); ++i) odd[i] = static_cast<uint8_t>(i * 7);
  const std::vector<uint8_t> palette(768, 0x40);
  // Each row codes as C5 C8 00, so the file has 134 bytes; header.pcx keeps 20 of them and ends
  // inside the header.
  std::vector<uint8_t> no_palette = EncodePcx(5, 2, std::vector<uint8_t>(10, 200), {});
  return {
      {"card.pcx", TestCardPicture()},
      {"odd101.pcx", EncodePcx(101, 3, odd, palette)},
      {"runs.pcx", EncodePcx(64, 1, std::vector<uint8_t>(64, 200), palette)},
      {"nopal.pcx", no_palette},
      {"header.pcx", std::vector<uint8_t>(no_palette.begin(), no_palette.begin() + 20)},
  };
}
