// The mouse driver's services (int 33h): reset with presence and buttons, position, set
// position, the largest coordinates, and the reports its event handler would be called with.
// The driver here works in screen pixels, so no range has to be set.
#pragma once

#include <cstdint>

// Button bits of the driver (BX).
enum : int32_t {
  DOS_MOUSE_LEFT = 1,
  DOS_MOUSE_RIGHT = 2,
  DOS_MOUSE_MIDDLE = 4,
};

// Condition bits of an event report (AX of the event handler, function 0Ch's mask).
enum : int32_t {
  DOS_MOUSE_MOVED = 0x01,
  DOS_MOUSE_LEFT_PRESSED = 0x02,
  DOS_MOUSE_LEFT_RELEASED = 0x04,
  DOS_MOUSE_RIGHT_PRESSED = 0x08,
  DOS_MOUSE_RIGHT_RELEASED = 0x10,
  DOS_MOUSE_MIDDLE_PRESSED = 0x20,
  DOS_MOUSE_MIDDLE_RELEASED = 0x40,
};

// One change as the driver hands it to its event handler (AX, BX, CX, DX).
struct DOS_MOUSE_REPORT {
  int32_t condition;  // DOS_MOUSE_MOVED and the pressed and released bits of this change
  int32_t buttons;    // DOS_MOUSE_ bits down after the change
  int32_t x, y;       // position in screen pixels
};

// Function 00h: resets the driver; -1 (AX = FFFFh) when a mouse is installed, else 0. The
// number of buttons goes to `buttons` when given (0 without a mouse).
int32_t DosMouseReset(int32_t* buttons = nullptr);

// Function 03h: the position in screen pixels and the buttons down.
void DosMouseReadPosition(int32_t* x, int32_t* y, int32_t* buttons);

// Function 04h: moves the pointer; the driver reports no motion for it.
void DosMouseSetPosition(int32_t x, int32_t y);

// Function 26h: the largest x and y the driver reports (the screen's size less one; 0 while
// no screen is open).
void DosMouseMaxCoordinates(int32_t* max_x, int32_t* max_y);

// Takes the oldest change the driver has queued for its event handler, in the order they
// happened; false when none waits.
bool DosMouseReadEvent(DOS_MOUSE_REPORT* report);
