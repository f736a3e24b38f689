// Fuzz target of the font reader: any bytes as a .TWF image; whatever it accepts (or the
// built-in font it falls back to) draws and measures every code in every raster mode.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kits/gfx/gfx_bitmap.h"
#include "kits/gfx/gfx_port.h"
#include "kits/gfx/gfx_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  // The reader must not need more than the bytes it is given.
  const std::vector<uint8_t> image(data, data + size);
  static GFX_BITMAP bitmap = [] {
    GFX_BITMAP b = {};
    b.width = 64;
    b.height = 24;
    b.bits_per_pixel = 8;
    b.planes = 1;
    GfxCompleteMemoryBitmap(&b, GFX_DEVICE_MEMORY);
    return b;
  }();
  GFX_PORT port;
  GfxPortInit(&port, &bitmap);
  GfxSetPort(&port);
  GFX_FONT font;
  GfxInstallFont(image.data(), static_cast<int32_t>(image.size()), &font);
  GfxSetFont(&font);
  char text[257];
  for (int i = 0; i < 256; ++i) text[i] = static_cast<char>(i == 0 ? 1 : i);
  text[256] = '\0';
  for (int32_t mode : {GFX_RASTER_REPLACE, GFX_RASTER_XOR, GFX_RASTER_TRANSPARENT}) {
    GfxRasterMode(mode);
    for (int start = 0; start < 256; start += 16) GfxDrawText(-8, -4, text + start, 16);
  }
  GfxTextStyle(GFX_TEXT_FIXED);
  GfxTextWidth(text, -1);
  GfxTextAlign(GFX_ALIGN_LEFT, GFX_ALIGN_BASELINE);
  GfxDrawText(3, 20, text + 32, 95);
  return 0;
}
