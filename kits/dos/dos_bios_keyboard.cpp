// The BIOS keyboard services over the host's queue of strokes.
#include "kits/dos/dos_bios_keyboard.h"

#include "kits/host/host.h"

namespace {

// How long one wait for a stroke sleeps before it looks again.
constexpr uint32_t kKeyWaitMs = 55;

static_assert(int{DOS_SHIFT_RIGHT} == int{HOST_SHIFT_RIGHT} && int{DOS_SHIFT_ALT} == int{HOST_SHIFT_ALT} &&
                  int{DOS_SHIFT_CAPS_LOCK} == int{HOST_SHIFT_CAPS_LOCK} &&
                  int{DOS_SHIFT_INSERT} == int{HOST_SHIFT_INSERT},
              "the host keeps the BIOS's own shift bits");

}  // namespace

bool DosBiosKeyPending() { return Host().KeyPending(); }

uint16_t DosBiosReadKey(uint16_t* shift) {
  HOST_KEY key{};
  // The BIOS waits inside the call; the host sleeps until input comes instead of spinning.
  while (!Host().ReadKey(&key)) Host().WaitForInput(kKeyWaitMs);
  if (shift != nullptr) *shift = key.shift;
  return key.code;
}

uint16_t DosBiosShiftState() { return Host().ShiftState(); }
