// The keyboard device: reads the strokes of the BIOS keyboard, turns Ctrl+C and
// Ctrl+Break into an immediate end of the loop and a lone Alt into the menu activation.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_device.h"

// Alt tracker values.
enum : int32_t {
  KEYBOARD_ALT_NONE = 0,
  KEYBOARD_ALT_ALONE = 1,
  KEYBOARD_ALT_USED = 2,
};

class KEYBOARD_DEVICE : public TOOLKIT_DEVICE {
 public:
  // A keyboard in a state.
  explicit KEYBOARD_DEVICE(int32_t state);

  // DEV_STATE_OFF and DEV_STATE_ON set the state; returns the state.
  int32_t HandleEvent(const TOOLKIT_EVENT& event) override;
  // Takes one waiting stroke, or follows Alt while none waits.
  void Poll() override;

  // The Alt tracker (KEYBOARD_ALT_).
  int32_t AltTracker() const { return alt_tracker_; }
  // The shift state of the last poll (0 when a key was waiting).
  int32_t LastShift() const { return last_shift_; }

 private:
  int32_t alt_tracker_ = KEYBOARD_ALT_NONE;
  int32_t last_shift_ = 0;
};

// Fills `event` with a waiting stroke as the keyboard poll would (without the Ctrl+C rule)
// and returns 1; 0 when no key waits.
int32_t ReadKeyEvent(TOOLKIT_EVENT* event);

// The Latin-1 character of a code-page-437 character.
int32_t MapOemToLatin1(int32_t c);
