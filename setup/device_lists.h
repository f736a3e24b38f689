// The setup's lists of devices, made from the device tables at start: which devices there
// are, which one is chosen, and a sound card's settings; and the detection of a card.
#pragma once

#include <cstdint>

#include "setup/device_tables.h"

// Bytes of an entry's name, terminator included.
constexpr int32_t DEVICE_ENTRY_NAME_SIZE = 40;

// One device of a list.
struct DEVICE_LIST_ENTRY {
  char name[DEVICE_ENTRY_NAME_SIZE];  // from the row, cut to fit
  int32_t mode_id;                    // the row's mode id or sound device id
  int32_t reserved;
  int32_t flag;                 // 0 for a display the graphics kit found present, else 1
  int32_t port, irq, dma;       // a sound card's settings (-1: not needed)
  const DEVICE_HELP_ROW* help;  // its comment lines, or null
};

// The display list: every mode asked of the graphics kit. The chosen index is the last
// entry whose name (ASCII case ignored) and mode id both match, else 0. Always 0.
int32_t BuildVideoModeList(int32_t* count, DEVICE_LIST_ENTRY** list, const char* display_name, int32_t* chosen);
// The input list; the chosen index is the last entry of the configured mode, else 0.
int32_t BuildInputDeviceList(int32_t* count, DEVICE_LIST_ENTRY** list, int32_t* chosen);
// The sound list with each card's default settings. The last entry named `sound_name`
// (case ignored) is chosen (else 0) and takes each configured value that is not 0 for a
// setting its card needs.
int32_t BuildSoundDeviceList(int32_t* count, DEVICE_LIST_ENTRY** list, const char* sound_name, int32_t port,
                             int32_t irq, int32_t dma, int32_t* chosen);

// Asks the sound kit for the settings of the entry's card: 1 with port, IRQ and DMA, or 0
// when detection cannot start, has no routine for the card or finds nothing.
int32_t DetectSoundBoard(const DEVICE_LIST_ENTRY& entry, int32_t* port, int32_t* irq, int32_t* dma);
