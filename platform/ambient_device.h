// The clock and ambient device: on every poll on which the DOS clock moved it runs the
// palette cycles, the random ambient sounds and the tick commands of the simulation.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_device.h"

// The tick commands the device posts (the main window and the Credits window act on them).
enum : int32_t {
  CMD_FISH_TICK = 29005,
  CMD_STRIKE_TICK = 29006,
  CMD_CREDITS_TICK = 29016,
  CMD_SONAR_TICK = 29017,
  CMD_LODGE_TICK = 29018,
  CMD_CLOCK_TICK = 29023,
};

// The effect slots.
enum : int32_t {
  AMBIENT_SLOT_REEL = 0,
  AMBIENT_SLOT_WATER = 1,
  AMBIENT_SLOT_SOUNDS = 2,
  AMBIENT_SLOT_STRIKE_FISH = 3,
  AMBIENT_SLOT_DOCK = 4,
  AMBIENT_SLOT_LODGE = 5,
  AMBIENT_SLOT_CREDITS = 6,
  AMBIENT_SLOT_SONAR = 7,
  AMBIENT_SLOT_LODGE_TICK = 8,
  AMBIENT_SLOT_CLOCK = 9,
  AMBIENT_SLOT_COUNT = 10,
};

// The sound number of the preloaded far splash once the sound manager has loaded it.
constexpr int32_t AMBIENT_SOUND_PRELOADED_SPLASH = 10006;
// Volume of the ambient sounds.
constexpr int32_t AMBIENT_VOLUME = 32768;

// The clock source (hundredths since start); null means ReadClock's DOS clock.
using AMBIENT_CLOCK_SOURCE = int32_t (*)();
void SetAmbientClockSource(AMBIENT_CLOCK_SOURCE source);

// The clock: hundredths of a second since the program started, in DOS clock steps.
int32_t ReadClock();
// Waits n milliseconds.
void WaitMilliseconds(int32_t n);

// One palette cycle: counter, threshold, first colour and colour count.
struct AMBIENT_CYCLE {
  int32_t counter, threshold, first, count;
};

// The program-wide effect state of the device.
struct AMBIENT_EFFECTS {
  int32_t rotation_counter = 0, rotation_threshold = 2;                         // the reel rotation
  AMBIENT_CYCLE water[3] = {{0, 20, 96, 8}, {0, 16, 104, 8}, {0, 12, 76, 4}};   // water rows
  int32_t water_rows = 2;                                                       // active water rows (3 in rain)
  int32_t blink_counter = 1, blink_on = 4, blink_off = 12, blink_colour = 202;  // the blink
  AMBIENT_CYCLE lodge[2] = {{0, 4, 148, 7}, {0, 3, 197, 6}};                    // the lodge cycles
  int32_t dock_counter = 0, dock_step = 0, dock_direction = 0;                  // the dock animation
  int32_t dock_rain = 0, rain_counter = 0;                                      // the dock's rain rotation
  int32_t special_weight = 6;                                                   // odds against a special sound
  int32_t weight_timer = 0;                                                     // clock of the last weight step
  int32_t sound_reference = 0;                                             // clock the next ambient sound waits for
  int32_t last_strike = 0, last_fish = 0, last_sonar = 0, last_clock = 0;  // last tick clocks
  int32_t credits_counter = 0, lodge_counter = 0;                          // polls since the last tick
};
extern AMBIENT_EFFECTS g_ambient;

// Rotation threshold := 10 - speed.
void SetRotationSpeed(int32_t speed);
// Water cycle speeds for the wind and the rain row for the sky.
void SetWaterCycle(int32_t sky, int32_t wind);
// Dock animation from the start, with rain when the sky is 2.
void SetDockCycle(int32_t sky, int32_t wind);
// Special-sound weight back to 6 from now.
void ResetAmbientSounds();

class AMBIENT_DEVICE : public TOOLKIT_DEVICE {
 public:
  // A clock device in a state, every slot off.
  explicit AMBIENT_DEVICE(int32_t state);

  // Writes the four values of a slot.
  void SetEffect(int32_t slot, int32_t enabled, int32_t a, int32_t b, int32_t c);
  // DEV_STATE_OFF and DEV_STATE_ON set the state; returns the state.
  int32_t HandleEvent(const TOOLKIT_EVENT& event) override;
  // The tick routine.
  void Poll() override;

  // The clock value of the last poll.
  int32_t Now() const { return now_; }
  // A slot's four values {enabled, a, b, c}.
  const int32_t* Slot(int32_t slot) const { return slots_[slot]; }

 private:
  void PlayAmbientSound(int32_t now);
  void Post(int32_t command);

  int32_t slots_[AMBIENT_SLOT_COUNT][4] = {};
  int32_t start_clock_;
  int32_t now_;
};
