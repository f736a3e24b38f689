// The setup program's side of the configuration file: reading the paths and the nine device
// keys (remembering their lines) and writing the chosen devices back into those lines.
#pragma once

#include <cstdint>

#include "data/config_file.h"

// The display mode a configured mode of 0 stands for, and its name.
constexpr int32_t SETUP_DEFAULT_DISPLAY_MODE = 6674;
inline constexpr const char* SETUP_DEFAULT_DISPLAY_NAME = "VESA SuperVGA";
// The input mode a configured mode of 0 stands for (the mouse driver).
constexpr int32_t SETUP_DEFAULT_INPUT_MODE = 1;

// The three device names the last read found (what Devices Selection shows first).
struct SETUP_CONFIG_NAMES {
  char display[CONFIG_LINE_SIZE] = {};
  char input[CONFIG_LINE_SIZE] = {};
  char sound[CONFIG_LINE_SIZE] = {};
};
// The names, owned by ReadSetupConfiguration.
extern SETUP_CONFIG_NAMES g_setup_config_names;

// Reads "tarnw.CFG" in the current directory and checks its paths and device keys (no option
// key is read); 0 or a CFG_ERR_ code. On success the line table stays for the write, the
// names go to g_setup_config_names and the six numbers out (a display mode of 0 reads as
// 6674 "VESA SuperVGA", an input mode of 0 as 1); on failure the table is freed.
int ReadSetupConfiguration(int32_t* display_mode, int32_t* input_mode, int32_t* sound_mode, int32_t* sound_address,
                           int32_t* sound_irq, int32_t* sound_dma);

// Puts the nine values into their lines of the table kept by the read (names in double
// quotes, numbers unsigned, -1 as 0) and rewrites the file with its backup through the
// option save's safe rewrite; 0, CFG_ERR_WRITE_NO_EQUALS when a line cannot take its value,
// or the rewrite's CFG_ERR_WRITE_ code. The table stays either way.
int WriteSetupConfiguration(const char* display_name, int32_t display_mode, const char* input_name, int32_t input_mode,
                            const char* sound_name, int32_t sound_mode, int32_t sound_address, int32_t sound_irq,
                            int32_t sound_dma);
