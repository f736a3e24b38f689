// The mouse device: the driver side collects button changes and motion into a small ring,
// the poll turns the ring into clamped mouse events and moves the software pointer.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_device.h"

// Entries of the motion ring (one stays unused, so 19 hold reports).
constexpr int32_t MOUSE_RING_SIZE = 20;

// One ring entry: the button word and the motion in screen pixels.
struct MOUSE_RING_ENTRY {
  int32_t buttons;
  int32_t dx, dy;
};

// The driver side of the mouse: handler state, divisors and the motion ring.
struct MOUSE_DRIVER_STATE {
  int32_t suspended = 0;
  int32_t last_buttons = 0;                  // the driver's last button byte
  int32_t last_x = 0xFFFF, last_y = 0xFFFF;  // last driver position (0xFFFF unknown)
  int32_t accum_dx = 0, accum_dy = 0;        // motion not yet turned into pixels (driver units)
  int32_t divisor_x = 4, divisor_y = 1;
  MOUSE_RING_ENTRY ring[MOUSE_RING_SIZE] = {};
  int32_t last_word = 0;       // button word of the newest entry
  int32_t head = 0, tail = 0;  // head: newest entry; empty when head == tail
};

// The driver's event handler: buttons (bit 0 left, 1 right, 2 middle) and the driver position.
void MouseInterruptHandler(MOUSE_DRIVER_STATE* state, int32_t buttons, int32_t x, int32_t y);
// The handler's second stage: divides the accumulated motion and merges it into the ring.
void MouseMotionCallback(MOUSE_DRIVER_STATE* state, int32_t word);
// True when the ring holds no entry.
inline bool MouseRingEmpty(const MOUSE_DRIVER_STATE& s) { return s.head == s.tail; }
// True when the ring cannot take another entry.
inline bool MouseRingFull(const MOUSE_DRIVER_STATE& s) { return (s.head + 1) % MOUSE_RING_SIZE == s.tail; }

class MOUSE_DEVICE : public TOOLKIT_DEVICE {
 public:
  // A mouse in a state with a pointer image (0x510 to 0x519); not installed without a mouse.
  MOUSE_DEVICE(int32_t state, int32_t image);
  ~MOUSE_DEVICE() override;

  // State commands, pointer images, EVT_INITIALISE, EVT_SUBTRACT and EVT_POSITION.
  int32_t HandleEvent(const TOOLKIT_EVENT& event) override;
  // Feeds the mouse driver's queued reports to the handler side, then drains the ring into events.
  void Poll() override;

  // Current pointer position and image.
  int32_t X() const { return x_; }
  int32_t Y() const { return y_; }
  int32_t Image() const { return image_; }
  // The driver side (tests feed it directly).
  MOUSE_DRIVER_STATE& Driver() { return driver_; }
  // Turns the ring into events (the second half of Poll).
  void DrainRing();
  // Applies the current image again (its picture may have changed).
  void ReapplyImage();

 private:
  void ScreenSize(int32_t* width, int32_t* height) const;
  void Resync();

  int32_t image_;
  int32_t x_ = 0, y_ = 0;
  int32_t hot_x_ = 0, hot_y_ = 0;
  int32_t drawn_ = 1;  // the display's answer to the last pointer move or image change
  MOUSE_DRIVER_STATE driver_;
};

// Makes image 0x510 the visible arrow (1) or a transparent picture of its size (0), and
// applies the mouse's current image again.
void SelectArrowImage(int32_t visible, MOUSE_DEVICE* mouse);
