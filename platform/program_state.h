// The program-wide state that start-up fixes and the rest of the program reads: the device
// settings of the configuration, the run and install paths, the data containers, the trophy
// table, the display with its palette buffers, the DPMI host, and the few values the screens
// keep from one window to the next. One record, owned by start-up; both programs have it.
#pragma once

#include <cstdint>
#include <string>

#include "data/container_table.h"

class DATA_CONTAINER;
class DISPLAY_DEVICE;
class SCENE;
class TROPHY_TABLE;
struct RGB_PALETTE;

// Host information, filled once by QueryDpmiHost.
struct DPMI_HOST_INFO {
  int32_t extender_present;  // 1 when the 32-bit extender answers
  int32_t virtual_memory;    // 1 when the host offers virtual memory
  int32_t processor;         // 1 to 5 as the host reports it, else 0
  int32_t page_size;         // bytes
};

// Size of the shared text of the catch and tackle formatters.
constexpr int PROGRAM_TRIP_TEXT_SIZE = 80;

struct PROGRAM_STATE {
  // The device codes and sound settings from the configuration (sound device 0 = sound off).
  int32_t display_device = 0;
  int32_t input_device = 0;
  int32_t sound_device = 0;
  int32_t sound_port = 0;
  int32_t sound_irq = 0;
  int32_t sound_dma = 0;
  // 1 when a sound device is configured for this run, so start-up starts the sound manager.
  int32_t sound_on = 0;

  // The run path: the program's own drive and directory, ending in a backslash ("C:\").
  std::string run_path;
  // The install path from the configuration's INSTPATH=, ending in a backslash.
  std::string install_path;
  // The data containers by number (1 to 7; index 0 unused), null until opened.
  DATA_CONTAINER* containers[CONTAINER_LAST_NUMBER + 1] = {};
  // The trophy table, loaded at start-up and kept until the program ends.
  TROPHY_TABLE* trophy_table = nullptr;
  // The scene, made at start-up and kept until the program ends (null in a program without).
  SCENE* scene = nullptr;

  // The display (the picture functions draw with it); null before start-up makes it.
  DISPLAY_DEVICE* display = nullptr;
  // The four palette buffers of 256 entries (index 1 to 4; 0 unused), filled by start-up.
  RGB_PALETTE* palette_buffers[5] = {};
  // The lock-cast switch: page locks act only while it is 1.
  int32_t lock_cast = 0;

  // The DPMI host's information (zero until QueryDpmiHost ran).
  DPMI_HOST_INFO dpmi_host = {0, 0, 0, 0};
  // The 48-byte free-memory record, refreshed by GetFreeMemory.
  uint8_t free_memory_info[48] = {};

  // While 1 the keyboard device reads nothing (the cast loop reads keys itself).
  int32_t keyboard_hold = 0;
  // The shared text of the catch and tackle formatters (overwritten by each call).
  char trip_text[PROGRAM_TRIP_TEXT_SIZE] = {};
  // The voice of the intro music (-1 when none).
  int32_t intro_music_voice = -1;
  // The voice of the map's and fishing screen's background loop, -1 when none.
  int32_t background_loop_voice = -1;
  // The name of the backdrop picture the lake view last loaded into page 1 (empty until the
  // first one), so the Credits window can put the backdrop back.
  std::string backdrop_picture_name;
  // The texture picture the lake view keeps below the backdrop on page 1 (strip textures
  // and their masks from row PROGRAM_TEXTURE_TOP, the masks PROGRAM_TEXTURE_MASK_OFFSET rows
  // lower), so the Credits window can put it back too.
  std::string texture_picture_name;
};

// Where the texture picture lies on page 1.
constexpr int32_t PROGRAM_TEXTURE_TOP = 362;
constexpr int32_t PROGRAM_TEXTURE_MASK_OFFSET = 34;

// The program's state.
extern PROGRAM_STATE g_program;
