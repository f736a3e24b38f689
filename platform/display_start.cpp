// Start-up's display steps with their exact messages and codes; the frame prints the message
// and returns the code.
#include "platform/display_start.h"

#include <cstdio>

#include "platform/display_device.h"
#include "platform/dos_services.h"

PAGE_SPEC g_page_specs[DISPLAY_PAGE_COUNT] = {
    {640, 1391, 0}, {640, 430, 0}, {640, 400, 0}, {640, 480, 0}, {640, 480, 0}, {640, 480, 0}, {202, 202, 0},
};

namespace {

constexpr int kGoOn = -1;
constexpr int kFailed = 1;
constexpr int32_t kMinimumWidth = 640;
constexpr int32_t kMinimumHeight = 480;
constexpr int32_t kPageCodeOffset = 100;

}  // namespace

int StartDisplaySteps(int32_t device_code, bool lock_cast, DISPLAY_DEVICE** display, char* message, size_t message_size,
                      PAGE_SPEC* specs) {
  *display = nullptr;
  if (message_size > 0) message[0] = '\0';
  // 13. The four palette buffers; they stay until the program ends, so a buffer already
  // taken is kept.
  for (int i = 1; i <= 4; ++i) {
    uint16_t selector = 0;
    if (g_program.palette_buffers[i] == nullptr)
      g_program.palette_buffers[i] = static_cast<RGB_PALETTE*>(AllocDosMemory(DISPLAY_PALETTE_BUFFER_SIZE, &selector));
  }
  for (int i = 1; i <= 4; ++i) {
    if (g_program.palette_buffers[i] == nullptr) {
      std::snprintf(message, message_size, "\nError initializing palette buffers.");
      return kFailed;
    }
  }
  // 14. The display.
  auto* device = new DISPLAY_DEVICE(device_code, 0);
  if (device->installed == 0) {
    std::snprintf(message, message_size, "\nError initializing graphic driver:  # %i", device->StartError());
    delete device;
    return kFailed;
  }
  // 15. The lock-cast switch.
  g_program.lock_cast = lock_cast ? 1 : 0;
  // 16. The work bitmap and the pages.
  int32_t result = device->CreateWorkBitmap();
  if (result == 0) {
    const int32_t pages = device->CreatePages(DISPLAY_PAGE_COUNT, specs != nullptr ? specs : g_page_specs);
    if (pages < 0) result = pages - kPageCodeOffset;
  }
  if (result < 0) {
    delete device;
    std::snprintf(message, message_size, "\nError initializing display buffers:  # %i", -result);
    return kFailed;
  }
  *display = device;
  return kGoOn;
}

int FinishDisplaySteps(DISPLAY_DEVICE** display) {
  DISPLAY_DEVICE* device = *display;
  // 20. A screen smaller than the game's ends the program quietly.
  if (device->columns < kMinimumWidth || device->lines < kMinimumHeight) {
    delete device;
    *display = nullptr;
    return 0;
  }
  // 21. The toolkit's mini cells are the character cells.
  device->mini_cell_width = device->cell_width;
  device->mini_cell_height = device->cell_height;
  return kGoOn;
}
