// Fuzz target of the picture loaders: any bytes as a picture entry, loaded with a mask and
// its palette into the small page and the tallest one, and read for its palette alone.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "kits/host/headless/headless_backend.h"
#include "platform/display_device.h"
#include "platform/pcx_picture.h"

namespace {

DISPLAY_DEVICE& Display() {
  static PAGE_SPEC specs[2] = {{202, 202, 0}, {640, 480, 0}};
  static DISPLAY_DEVICE* display = [] {
    HOST_SETTINGS settings;
    settings.backend = "headless";
    HostReplace(std::make_unique<HEADLESS_BACKEND>(settings, std::vector<SCRIPT_ACTION>{}));
    auto* d = new DISPLAY_DEVICE(0x113, 0);
    d->CreateWorkBitmap();
    d->CreatePages(2, specs);
    return d;
  }();
  return *display;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  g_program.display = &Display();
  const auto n = static_cast<int32_t>(size);
  RGB_PALETTE palette[256];
  const int32_t dx = size > 0 ? static_cast<int8_t>(data[0]) * 4 : 0;
  LoadPictureFromBytes(data, n, 101, 640, 480, -3, 0, 0, palette, 0, dx, 2);
  LoadPictureFromBytes(data, n, 1, 640, 480, 0, 0, 1, palette, 1, 0, 0);
  ReadPicturePalette(data, n, palette);
  return 0;
}
