// The screenshot writer over libpng's simplified interface, which adds no time stamp, so a
// picture always gives the same bytes.
#include "kits/host/headless/png_writer.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int WriteIndexedPng(const char* path, int width, int height, const uint8_t* pixels, int pitch,
                    const uint8_t* palette_rgb) {
  if (path == nullptr || path[0] == '\0' || pixels == nullptr || palette_rgb == nullptr || width <= 0 || height <= 0 ||
      pitch < width) {
    return -1;
  }
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  uint8_t* out = rgb.data();
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
    for (int x = 0; x < width; ++x) {
      std::memcpy(out, palette_rgb + row[x] * 3, 3);
      out += 3;
    }
  }

  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;

  // Written beside the target and renamed over it, so a failed write never leaves half a file.
  std::string temp = std::string(path) + ".tmp";
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (file == nullptr) return -1;
  int ok = png_image_write_to_stdio(&image, file, 0, rgb.data(), width * 3, nullptr);
  png_image_free(&image);
  ok = std::fclose(file) == 0 && ok != 0;
  if (!ok || std::rename(temp.c_str(), path) != 0) {
    std::remove(temp.c_str());
    return -1;
  }
  return 0;
}
