// SDL key presses as BIOS key strokes: SDL keycodes to the names of the shared key table,
// and SDL's modifier state to BIOS shift-state bits.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "kits/host/host.h"

// The key-table name of an SDL key ("Enter", "a", "Kp7"...); the keypad follows Num Lock.
// Null for keys that give no stroke of their own (Shift, Ctrl, Caps Lock...).
const char* SdlKeyName(SDL_Keycode key, uint16_t mods);

// The BIOS shift-state bits of SDL's modifier state (without the Insert toggle, which SDL
// does not keep).
uint16_t SdlShiftState(uint16_t mods);

// The stroke of a key press with the shift state `shift`; false when the BIOS gives none.
bool SdlKeyStroke(SDL_Keycode key, uint16_t mods, uint16_t shift, HOST_KEY* stroke);
