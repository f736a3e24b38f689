// The keyboard device over the BIOS keyboard services.
#include "platform/keyboard_device.h"

#include "kits/dos/dos_bios_keyboard.h"
#include "platform/program_state.h"

namespace {

// Latin-1 values of code page 437's characters 128 to 255 (0 where Latin-1 has none).
constexpr uint8_t kOemHigh[128] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5, 0xC9, 0xE6, 0xC6,
    0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xA2, 0xA3, 0xA5, 0x00, 0x00, 0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1,
    0xAA, 0xBA, 0xBF, 0x00, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0xDF, 0x00, 0x00, 0x00, 0x00, 0xB5, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xB1,
    0x00, 0x00, 0x00, 0x00, 0xF7, 0x00, 0xB0, 0x00, 0xB7, 0x00, 0x00, 0xB2, 0x00, 0xA0,
};

// Takes one stroke from the BIOS: raw code, shift state and Latin-1 character.
void TakeStroke(int32_t* raw, int32_t* shift, int32_t* character) {
  // The BIOS code keeps the character in its low byte, so masking with 0xFF gives the character
  // alone, while the whole code goes out as raw.
  uint16_t flags = 0;
  const uint16_t code = DosBiosReadKey(&flags);
  *raw = code;
  *shift = flags;
  *character = MapOemToLatin1(code & 0xFF);
}

}  // namespace

// The mask keeps the table index within 0 to 127 whatever the caller passes. For example 0x81
// gives index 1 and so 0xFC, while 0x41 is below 128 and comes back unchanged.
int32_t MapOemToLatin1(int32_t c) {
  c &= 0xFF;
  return c < 128 ? c : kOemHigh[c - 128];
}

KEYBOARD_DEVICE::KEYBOARD_DEVICE(int32_t state) : TOOLKIT_DEVICE(DEV_KEYBOARD, state) { installed = 1; }

// An event of another type changes nothing, so sending one simply asks for the current state.
int32_t KEYBOARD_DEVICE::HandleEvent(const TOOLKIT_EVENT& event) {
  if (event.type == DEV_STATE_OFF || event.type == DEV_STATE_ON) state = event.type;
  return state;
}

// Takes at most one stroke per call; further strokes wait in the BIOS for later polls.
void KEYBOARD_DEVICE::Poll() {
  if (installed == 0 || g_program.keyboard_hold != 0) return;
  if (!DosBiosKeyPending()) {
    last_shift_ = DosBiosShiftState();
    const bool alt_down = (last_shift_ & KEY_SHIFT_ALT) != 0;
    if (alt_down) {
      // Only NONE moves to ALONE. After a stroke has made it USED, holding Alt longer must not
      // make it count as alone again.
      if (alt_tracker_ == KEYBOARD_ALT_NONE) alt_tracker_ = KEYBOARD_ALT_ALONE;
      return;
    }
    // Reset on every Alt release, so a lone Alt works again after an Alt+key.
    if (alt_tracker_ == KEYBOARD_ALT_ALONE && state != DEV_STATE_OFF && event_manager != nullptr) {
      event_manager->Put(TOOLKIT_EVENT(EVT_ACTIVATE_MENU), QUEUE_PUT_BACK);
    }
    alt_tracker_ = KEYBOARD_ALT_NONE;
    return;
  }
  last_shift_ = 0;
  // A stroke that comes after Alt was seen down marks Alt as used, so letting go of Alt does not
  // open the menu.
  if (alt_tracker_ == KEYBOARD_ALT_ALONE) alt_tracker_ = KEYBOARD_ALT_USED;
  int32_t raw = 0, shift = 0, character = 0;
  // The stroke is taken before the state is tested: while the device is off, typed keys are thrown
  // away here instead of being delivered once it is on again.
  TakeStroke(&raw, &shift, &character);
  if (state == DEV_STATE_OFF || event_manager == nullptr) return;
  // Either stop key becomes EVT_EXIT at the front of the queue, so it overtakes events already
  // waiting; ordinary strokes keep their order at the back.
  const bool stop = raw == KEY_CTRL_C || raw == KEY_CTRL_BREAK;
  TOOLKIT_EVENT event(stop ? int32_t{EVT_EXIT} : int32_t{DEV_KEYBOARD});
  event.raw_code = raw;
  event.key.shift = shift;
  event.key.character = character;
  event_manager->Put(event, stop ? int32_t{QUEUE_PUT_FRONT} : int32_t{QUEUE_PUT_BACK});
}

// Looks at neither a device's state nor the keyboard hold, and leaves the event untouched when it
// returns 0.
int32_t ReadKeyEvent(TOOLKIT_EVENT* event) {
  if (!DosBiosKeyPending()) return 0;
  int32_t raw = 0, shift = 0, character = 0;
  TakeStroke(&raw, &shift, &character);
  *event = TOOLKIT_EVENT(DEV_KEYBOARD);
  event->raw_code = raw;
  event->key.shift = shift;
  event->key.character = character;
  return 1;
}
