// SDL keycodes to the shared BIOS key table. Keycodes follow the user's layout for letters;
// the symbols and their shifted characters are those of the US layout, as the BIOS had them.
#include "kits/host/sdl/sdl_keys.h"

#include "kits/host/bios_keys.h"

namespace {

// Names of the printable keys, whose SDL keycodes are their unshifted ASCII characters.
const char* PrintableName(SDL_Keycode key) {
  // Static storage keeps returned names valid after the call. Slots start as zeros and only the
  // first byte is written, so each name stays terminated: key 97 gives "a".
  static char names[128][2] = {};
  // The bounds also keep the index inside the table, as SDL keycodes for keys without a character
  // lie far above 127. Space is excluded because SdlKeyName names it itself.
  if (key <= ' ' || key >= 127) return nullptr;
  char* name = names[key];
  name[0] = static_cast<char>(key);
  return name;
}

// The keypad with Num Lock off: the movement keys it doubles as.
const char* KeypadMovementName(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_7: return "Home";
    case SDLK_KP_8: return "Up";
    case SDLK_KP_9: return "PgUp";
    case SDLK_KP_4: return "Left";
    case SDLK_KP_6: return "Right";
    case SDLK_KP_1: return "End";
    case SDLK_KP_2: return "Down";
    case SDLK_KP_3: return "PgDn";
    case SDLK_KP_0: return "Insert";
    case SDLK_KP_PERIOD: return "Delete";
    default: return nullptr;
  }
}

}  // namespace

const char* SdlKeyName(SDL_Keycode key, uint16_t mods) {
  switch (key) {
    case SDLK_RETURN: return "Enter";
    case SDLK_ESCAPE: return "Esc";
    case SDLK_TAB: return "Tab";
    case SDLK_BACKSPACE: return "Backspace";
    case SDLK_SPACE: return "Space";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_HOME: return "Home";
    case SDLK_END: return "End";
    case SDLK_PAGEUP: return "PgUp";
    case SDLK_PAGEDOWN: return "PgDn";
    case SDLK_INSERT: return "Insert";
    case SDLK_DELETE: return "Delete";
    case SDLK_PAUSE: return "Break";
    case SDLK_F1: return "F1";
    case SDLK_F2: return "F2";
    case SDLK_F3: return "F3";
    case SDLK_F4: return "F4";
    case SDLK_F5: return "F5";
    case SDLK_F6: return "F6";
    case SDLK_F7: return "F7";
    case SDLK_F8: return "F8";
    case SDLK_F9: return "F9";
    case SDLK_F10: return "F10";
    case SDLK_F11: return "F11";
    case SDLK_F12: return "F12";
    case SDLK_KP_DIVIDE: return "Kp/";
    case SDLK_KP_MULTIPLY: return "Kp*";
    case SDLK_KP_MINUS: return "Kp-";
    case SDLK_KP_PLUS: return "Kp+";
    case SDLK_KP_ENTER: return "KpEnter";
    default: break;
  }
  // A non-null result also marks the key as one of the ten whose meaning depends on Num Lock. The
  // name is returned as it is when the lock is off; Shift plays no part in the choice.
  if (const char* movement = KeypadMovementName(key)) {
    if (!(mods & KMOD_NUM)) return movement;
    switch (key) {
      case SDLK_KP_0: return "Kp0";
      case SDLK_KP_1: return "Kp1";
      case SDLK_KP_2: return "Kp2";
      case SDLK_KP_3: return "Kp3";
      case SDLK_KP_4: return "Kp4";
      case SDLK_KP_6: return "Kp6";
      case SDLK_KP_7: return "Kp7";
      case SDLK_KP_8: return "Kp8";
      case SDLK_KP_9: return "Kp9";
      // Only the period can get here, since the nine digits with a movement name are listed above.
      default: return "Kp.";
    }
  }
  // The 5 has no movement name, so the block above passes it by; with Num Lock off it gives no
  // key.
  if (key == SDLK_KP_5) return (mods & KMOD_NUM) ? "Kp5" : nullptr;
  return PrintableName(key);
}

uint16_t SdlShiftState(uint16_t mods) {
  uint16_t shift = 0;
  // The two Shift keys have a bit each, whereas the KMOD_CTRL and KMOD_ALT masks match either
  // side's key.
  if (mods & KMOD_RSHIFT) shift |= HOST_SHIFT_RIGHT;
  if (mods & KMOD_LSHIFT) shift |= HOST_SHIFT_LEFT;
  if (mods & KMOD_CTRL) shift |= HOST_SHIFT_CTRL;
  if (mods & KMOD_ALT) shift |= HOST_SHIFT_ALT;
#if SDL_VERSION_ATLEAST(2, 0, 18)
  // KMOD_SCROLL exists only from SDL 2.0.18 on; built against older headers, Scroll Lock is simply
  // not reported.
  if (mods & KMOD_SCROLL) shift |= HOST_SHIFT_SCROLL_LOCK;
#endif
  if (mods & KMOD_NUM) shift |= HOST_SHIFT_NUM_LOCK;
  if (mods & KMOD_CAPS) shift |= HOST_SHIFT_CAPS_LOCK;
  return shift;
}

// Goes from keycode to name to table entry to stroke, and fails if any step finds nothing. Here
// mods only settles the keypad's name, while shift, which can include the Insert toggle, goes to
// BiosMakeStroke.
bool SdlKeyStroke(SDL_Keycode key, uint16_t mods, uint16_t shift, HOST_KEY* stroke) {
  const char* name = SdlKeyName(key, mods);
  if (name == nullptr) return false;
  const BIOS_KEY* bios = BiosFindKey(name);
  return bios != nullptr && BiosMakeStroke(*bios, shift, stroke);
}
