// Program-wide state that start-up fixes and the rest of the program reads.
#pragma once

#include <cstdint>

// The device codes and sound settings from the configuration (sound device 0 = sound off).
extern int32_t g_display_device;
extern int32_t g_input_device;
extern int32_t g_sound_device;
extern int32_t g_sound_port;
extern int32_t g_sound_irq;
extern int32_t g_sound_dma;

// 1 while sound is on for this run.
extern int32_t g_sound_on;

class TROPHY_TABLE;

// The trophy table, loaded at start-up and kept until the program ends.
extern TROPHY_TABLE* g_trophy_table;
