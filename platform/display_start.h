// Start-up's display steps: the four palette buffers, the display, the lock-cast switch, the
// work bitmap and the seven pages (steps 13 to 16), then the screen-size test and the
// mini-cell fields (steps 20 and 21).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/display_types.h"

class DISPLAY_DEVICE;

// The page table start-up passes; it lives as long as the display.
extern PAGE_SPEC g_page_specs[DISPLAY_PAGE_COUNT];

// Bytes of one palette buffer (256 entries).
constexpr uint32_t DISPLAY_PALETTE_BUFFER_SIZE = 1536;

// Steps 13 to 16. Returns -1 when start-up goes on (the display in *display); otherwise the
// exit code 1, with the message to print (it starts with a line feed and has none at its end)
// in `message`, and *display null. `specs` null means g_page_specs.
int StartDisplaySteps(int32_t device_code, bool lock_cast, DISPLAY_DEVICE** display, char* message, size_t message_size,
                      PAGE_SPEC* specs = nullptr);

// Steps 20 and 21. Returns -1 when start-up goes on; 0 when the screen is narrower than 640
// or lower than 480 pixels, and then the display is deleted and *display null (no message).
int FinishDisplaySteps(DISPLAY_DEVICE** display);
