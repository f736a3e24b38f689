// The setup's three device tables (display modes, input devices, sound cards) and the
// comment lines it shows for each device.
#pragma once

#include <cstdint>

// Bytes of a device row's name and of a help row's name and lines, terminators included.
constexpr int32_t DEVICE_ROW_NAME_SIZE = 80;
constexpr int32_t DEVICE_HELP_NAME_SIZE = 40;
constexpr int32_t DEVICE_HELP_LINE_SIZE = 60;
// Comment lines of one device.
constexpr int32_t DEVICE_HELP_LINES = 5;
// A value a sound card does not use (port, IRQ or DMA).
constexpr int32_t DEVICE_NOT_NEEDED = -1;
// The sound device id that stands for no sound device.
constexpr int32_t DEVICE_NO_SOUND_ID = 1;

// One row of a device table; a mode id of 0 ends the table (its name is a warning never
// listed). Display rows hold width, height, colours and availability in the four values;
// sound rows -1, then the default port, IRQ and DMA (-1: not needed).
struct DEVICE_ROW {
  char driver_code[8];
  int32_t mode_id;
  char name[DEVICE_ROW_NAME_SIZE];
  int32_t values[4];
};

// The five comment lines of one device; a table of them ends with an empty name.
struct DEVICE_HELP_ROW {
  char name[DEVICE_HELP_NAME_SIZE];
  char lines[DEVICE_HELP_LINES][DEVICE_HELP_LINE_SIZE];
};

// Places of the four values of a row.
enum : int32_t {
  DEVICE_VALUE_WIDTH = 0,
  DEVICE_VALUE_HEIGHT = 1,
  DEVICE_VALUE_COLOURS = 2,
  DEVICE_VALUE_AVAILABILITY = 3,
  DEVICE_VALUE_PORT = 1,
  DEVICE_VALUE_IRQ = 2,
  DEVICE_VALUE_DMA = 3,
};

// The display adapters (26 rows and the end row).
extern const DEVICE_ROW VIDEO_MODE_TABLE[];
// The input devices (1 row and the end row).
extern const DEVICE_ROW INPUT_DEVICE_TABLE[];
// The sound cards (16 rows and the end row).
extern const DEVICE_ROW SOUND_DEVICE_TABLE[];

// The comment lines of the displays (26 rows), the sound cards (16) and the input devices
// (one row named "#"), each ended by a row with an empty name.
extern const DEVICE_HELP_ROW DISPLAY_HELP_TABLE[];
extern const DEVICE_HELP_ROW SOUND_HELP_TABLE[];
extern const DEVICE_HELP_ROW INPUT_HELP_TABLE[];

// Rows of a table before its end row.
int32_t CountDeviceRows(const DEVICE_ROW* table);
// The help row whose name equals `name` without regard to ASCII case, or null.
const DEVICE_HELP_ROW* FindDeviceHelp(const DEVICE_HELP_ROW* table, const char* name);
