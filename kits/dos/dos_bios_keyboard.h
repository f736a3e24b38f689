// The BIOS keyboard services (int 16h): is a stroke waiting, take a stroke as scan code and
// character, and the shift flags. The programs read the keyboard only through these.
#pragma once

#include <cstdint>

// Shift-flag bits of the BIOS (its byte at 0040:0017).
enum : uint16_t {
  DOS_SHIFT_RIGHT = 0x01,
  DOS_SHIFT_LEFT = 0x02,
  DOS_SHIFT_CTRL = 0x04,
  DOS_SHIFT_ALT = 0x08,
  DOS_SHIFT_SCROLL_LOCK = 0x10,
  DOS_SHIFT_NUM_LOCK = 0x20,
  DOS_SHIFT_CAPS_LOCK = 0x40,
  DOS_SHIFT_INSERT = 0x80,
};

// Function 11h (the enhanced form of 01h): true when a stroke waits in the buffer; it stays
// there.
bool DosBiosKeyPending();

// Function 10h (the enhanced form of 00h): takes the oldest stroke, waiting for one when the
// buffer is empty, and returns it as scan code * 256 + character (0 is Ctrl+Break). When
// `shift` is given it gets the shift flags as they stood when that key was struck, which is
// what function 12h read right after the keyboard interrupt.
uint16_t DosBiosReadKey(uint16_t* shift = nullptr);

// Function 12h, low byte (as 02h): the shift flags now (DOS_SHIFT_ bits).
uint16_t DosBiosShiftState();
