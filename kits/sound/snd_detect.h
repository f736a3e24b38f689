// The sound kit's detection services, which the setup program asks for a card's settings.
// No card sits on a bus here: the host's audio output stands for every card of the table,
// so detection finds a card wherever the host can play sound, at the card's usual settings.
#pragma once

#include <cstdint>

#include "kits/sound/snd_kit.h"

// Results of the detection services besides SND_OK and the kit's SND_ERR_ codes.
enum : int32_t {
  SND_ERR_DETECT_NOT_READY = 6,  // SndDetectInit has not succeeded
  SND_ERR_NO_DRIVER = 7,         // no detection routine for that device id
};

// What a found driver can do: the kit's capability record, of which only the id is kept.
struct SND_CAPABILITIES {
  int32_t device_id;
};

// Starts detection; the driver directory is kept for form (no driver files are read).
// SND_OK when the host can open audio output, else SND_ERR_NO_OUTPUT.
int32_t SndDetectInit(const char* driver_directory);
// Finds the detection routine of `device_id` (flags: 0). SND_OK for every card of the
// setup's table, SND_ERR_NO_DRIVER for "no sound device" (1) and unknown ids.
int32_t SndDetectFindDriver(int32_t device_id, int32_t flags, SND_CAPABILITIES* capabilities, int32_t* handle);
// The settings of the card last found: its usual port, IRQ and DMA (-1 when it has none).
int32_t SndDetectSettings(SND_HARDWARE* hardware);
// Ends detection.
int32_t SndDetectUninit();

// Test hook: with `fail` set SndDetectInit reports no audio output whatever the host says.
void SndDetectForceFailure(bool fail);
