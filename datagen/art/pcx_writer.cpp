// The PCX encoder: runs of at most 63 that never cross a line, and a pixel of 0xC0 or more
// always written as a run, so the display's reader takes every file back.
#include "datagen/art/pcx_writer.h"

#include <cstddef>

namespace {

void Put16(std::vector<uint8_t>& v, size_t at, int value) {
  v[at] = static_cast<uint8_t>(value & 0xFF);
  v[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

std::vector<uint8_t> EncodePcx(int width, int height, const std::vector<uint8_t>& pixels,
                               const std::vector<uint8_t>& palette_rgb) {
  const int line = width + (width & 1);
  std::vector<uint8_t> out(128, 0);
  out[0] = 10;
  out[1] = 5;
  out[2] = 1;
  out[3] = 8;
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
