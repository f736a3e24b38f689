// Bitmaps and the device: memory bitmaps with their row tables, and the screen bitmap that
// the kit keeps over the host's 8-bit frame buffer.
#include "kits/gfx/gfx_bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "kits/gfx/gfx_port.h"
#include "kits/host/host.h"

namespace {

// The devices of the setup program's table; all are 640 x 480 in 256 colours here.
constexpr int32_t kKnownDevices[] = {0x113,  0x422,  0x823,  0x852,  0x1242, 0x1551, 0x1651,
                                     0x1942, 0x1A12, 0x1B12, 0x1B14, 0x1F51, 0x2041, 0x2114};

GFX_BITMAP g_screen_bitmap = {};
uint8_t** g_screen_rows = nullptr;
bool g_started = false;
int32_t g_max_colour = 255;

// The colours a 16-colour VGA mode starts with, as 8-bit R, G, B triples.
constexpr uint8_t kStandardVgaColours[16 * 3] = {
    0,  0,  0,  0,  0,  170, 0,  170, 0,  0,  170, 170, 170, 0,  0,  170, 0,  170, 170, 85,  0,  170, 170, 170,
    85, 85, 85, 85, 85, 255, 85, 255, 85, 85, 255, 255, 255, 85, 85, 255, 85, 255, 255, 255, 85, 255, 255, 255,
};

bool KnownDevice(int32_t code) {
  if (code == GFX_DEVICE_VGA16) return true;
  return std::find(std::begin(kKnownDevices), std::end(kKnownDevices), code) != std::end(kKnownDevices);
}

}  // namespace

int GfxCompleteMemoryBitmap(GFX_BITMAP* bitmap, int32_t device) {
  if (bitmap == nullptr || device != GFX_DEVICE_MEMORY) return -1;
  if (bitmap->width <= 0 || bitmap->height <= 0 || bitmap->width > GFX_MAX_BITMAP_SIDE ||
      bitmap->height > GFX_MAX_BITMAP_SIDE || bitmap->bits_per_pixel != 8 || bitmap->planes != 1)
    return -1;
  const size_t pitch = static_cast<size_t>(bitmap->width);
  auto* rows = new (std::nothrow) uint8_t*[static_cast<size_t>(bitmap->height)];
  // The pixels come from the standard allocator, whose failure is the caller's to report; a
  // cleared block of it costs no memory until it is drawn on.
  auto* pixels = static_cast<uint8_t*>(std::calloc(pitch * static_cast<size_t>(bitmap->height), 1));
  if (rows == nullptr || pixels == nullptr) {
    delete[] rows;
    std::free(pixels);
    return -2;
  }
  for (int32_t y = 0; y < bitmap->height; ++y) rows[y] = pixels + pitch * static_cast<size_t>(y);
  bitmap->bytes_per_row = static_cast<int32_t>(pitch);
  bitmap->device = GFX_DEVICE_MEMORY;
  bitmap->rows = rows;
  bitmap->pixels = pixels;
  return 0;
}

void GfxReleaseBitmap(GFX_BITMAP* bitmap) {
  if (bitmap == nullptr) return;
  if (bitmap->device == GFX_DEVICE_MEMORY) {
    delete[] bitmap->rows;
    std::free(bitmap->pixels);
  }
  *bitmap = GFX_BITMAP{};
}

int GfxStart(int32_t device_code) {
  if (device_code == 0) device_code = GFX_DEVICE_VGA16;
  if (!KnownDevice(device_code)) return GFX_ERR_UNKNOWN_DEVICE;
  GfxStop();
  HOST_BACKEND& host = Host();
  if (host.OpenScreen(640, 480) != 0 || host.ScreenPixels() == nullptr) return GFX_ERR_NO_SCREEN;
  const int32_t width = host.ScreenWidth();
  const int32_t height = host.ScreenHeight();
  g_screen_rows = new (std::nothrow) uint8_t*[static_cast<size_t>(std::max(height, 1))];
  if (g_screen_rows == nullptr) return GFX_ERR_NO_SCREEN;
  uint8_t* base = host.ScreenPixels();
  for (int32_t y = 0; y < height; ++y)
    g_screen_rows[y] = base + static_cast<size_t>(host.ScreenPitch()) * static_cast<size_t>(y);
  g_screen_bitmap = GFX_BITMAP{width, height, 8, 1, host.ScreenPitch(), 0, g_screen_rows, nullptr};
  g_max_colour = device_code == GFX_DEVICE_VGA16 ? 15 : 255;
  // A 16-colour mode is set with the standard colours in its registers, as the BIOS sets it.
  if (device_code == GFX_DEVICE_VGA16) host.SetPalette(0, 16, kStandardVgaColours);
  g_started = true;
  GfxResetDefaultPort();
  host.Log("display", ("start " + std::to_string(device_code)).c_str());
  return 0;
}

void GfxStop() {
  if (!g_started) return;
  g_started = false;
  // Back to the text screen: the host closes its window, so later messages are seen.
  Host().CloseScreen();
  delete[] g_screen_rows;
  g_screen_rows = nullptr;
  g_screen_bitmap = GFX_BITMAP{};
}

void GfxSetDisplay(int32_t mode) {
  if (g_started && mode == GFX_DISPLAY_GRAPHICS) Host().MarkScreenChanged();
}

int32_t GfxMaxColour() { return g_max_colour; }

int GfxDetectDevice(int32_t device_code) {
  if (device_code == 0) device_code = GFX_DEVICE_VGA16;
  return KnownDevice(device_code) ? 1 : 0;
}

GFX_BITMAP* GfxScreenBitmap() { return g_started ? &g_screen_bitmap : nullptr; }

void GfxTouchBitmap(const GFX_BITMAP* bitmap) {
  if (g_started && bitmap == &g_screen_bitmap) Host().MarkScreenChanged();
}
