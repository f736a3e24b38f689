// Building the three device lists and finding the configured device in each.
#include "setup/device_lists.h"

#include <cstring>
#include <string>

#include "kits/gfx/gfx_bitmap.h"
#include "kits/sound/snd_detect.h"
#include "kits/toolkit/toolkit_text_compare.h"
#include "platform/program_state.h"

namespace {

// An entry from a row: the name bounded to the entry's size.
DEVICE_LIST_ENTRY EntryFrom(const DEVICE_ROW& row, const DEVICE_HELP_ROW* help_table) {
  DEVICE_LIST_ENTRY entry{};
  // The shorter of the two buffers sets the limit and one byte is kept for the terminator. A row
  // name may fill 80 bytes but an entry holds 40, so a 45-character name keeps its first 39
  // characters.
  size_t length = 0;
  while (length + 1 < sizeof entry.name && length + 1 < sizeof row.name && row.name[length] != '\0') ++length;
  std::memcpy(entry.name, row.name, length);
  entry.name[length] = '\0';
  entry.mode_id = row.mode_id;
  entry.flag = 1;
  // Displays and input devices keep these values; only BuildSoundDeviceList replaces them.
  entry.port = entry.irq = entry.dma = DEVICE_NOT_NEEDED;
  // The cut name is looked up, not the row's. A help row's name has the same 40-byte limit, so a
  // long device name can still find its help.
  entry.help = FindDeviceHelp(help_table, entry.name);
  return entry;
}

// An empty table still gets one element. The builders pass the array to their caller through
// `list`, and memory from new[] has to be released with delete[].
DEVICE_LIST_ENTRY* NewList(int32_t count) { return new DEVICE_LIST_ENTRY[static_cast<size_t>(count > 0 ? count : 1)]; }

}  // namespace

int32_t BuildVideoModeList(int32_t* count, DEVICE_LIST_ENTRY** list, const char* display_name, int32_t* chosen) {
  const int32_t rows = CountDeviceRows(VIDEO_MODE_TABLE);
  DEVICE_LIST_ENTRY* entries = NewList(rows);
  // `chosen` carries the configured mode in and the chosen index out, so the mode is saved before
  // the fallback index 0 overwrites it.
  const int32_t mode = *chosen;
  *chosen = 0;
  for (int32_t j = 0; j < rows; ++j) {
    const DEVICE_ROW& row = VIDEO_MODE_TABLE[j];
    entries[j] = EntryFrom(row, DISPLAY_HELP_TABLE);
    entries[j].flag = GfxDetectDevice(row.mode_id) == 1 ? 0 : 1;
    // Neither name nor mode is enough alone, because rows share mode ids: 0x2114 stands in four
    // rows, and only the name singles out index 15 among them.
    if (ToolkitCompareNoCase(entries[j].name, display_name) == 0 && row.mode_id == mode) *chosen = j;
  }
  *count = rows;
  *list = entries;
  return 0;
}

int32_t BuildInputDeviceList(int32_t* count, DEVICE_LIST_ENTRY** list, int32_t* chosen) {
  const int32_t rows = CountDeviceRows(INPUT_DEVICE_TABLE);
  DEVICE_LIST_ENTRY* entries = NewList(rows);
  const int32_t mode = *chosen;
  *chosen = 0;
  for (int32_t j = 0; j < rows; ++j) {
    entries[j] = EntryFrom(INPUT_DEVICE_TABLE[j], nullptr);
    // The one input help row serves every input device.
    entries[j].help = INPUT_HELP_TABLE[0].name[0] != '\0' ? &INPUT_HELP_TABLE[0] : nullptr;
    if (entries[j].mode_id == mode) *chosen = j;
  }
  *count = rows;
  *list = entries;
  return 0;
}

int32_t BuildSoundDeviceList(int32_t* count, DEVICE_LIST_ENTRY** list, const char* sound_name, int32_t port,
                             int32_t irq, int32_t dma, int32_t* chosen) {
  const int32_t rows = CountDeviceRows(SOUND_DEVICE_TABLE);
  DEVICE_LIST_ENTRY* entries = NewList(rows);
  // -1 means no match, which index 0 could not express because row 0 is a real entry. Sound cards
  // are matched by name only, since three rows share the id 0xE000.
  int32_t match = -1;
  for (int32_t j = 0; j < rows; ++j) {
    const DEVICE_ROW& row = SOUND_DEVICE_TABLE[j];
    entries[j] = EntryFrom(row, SOUND_HELP_TABLE);
    entries[j].port = row.values[DEVICE_VALUE_PORT];
    entries[j].irq = row.values[DEVICE_VALUE_IRQ];
    entries[j].dma = row.values[DEVICE_VALUE_DMA];
    if (ToolkitCompareNoCase(entries[j].name, sound_name) == 0) match = j;
  }
  *chosen = 0;
  // Without a match, entry 0 is chosen but the configured settings are not applied to it.
  if (match >= 0) {
    DEVICE_LIST_ENTRY& entry = entries[match];
    *chosen = match;
    // A configured 0 keeps the default; a setting the card does not use stays unused.
    if (entry.port >= 0 && port != 0) entry.port = port;
    // With defaults 0x220, 7, 1 and configured values 0x240, 5, 0 the entry ends as 0x240, 5, 1. A
    // card whose default IRQ is -1 keeps -1 even if 5 is configured.
    if (entry.irq >= 0 && irq != 0) entry.irq = irq;
    if (entry.dma >= 0 && dma != 0) entry.dma = dma;
  }
  *count = rows;
  *list = entries;
  return 0;
}

// The three outputs are written only on success, so a return of 0 leaves the caller's values
// untouched. Once SndDetectInit has succeeded, each way out passes through SndDetectUninit.
int32_t DetectSoundBoard(const DEVICE_LIST_ENTRY& entry, int32_t* port, int32_t* irq, int32_t* dma) {
  const std::string directory = g_program.run_path + "DRIVERS\\";
  if (SndDetectInit(directory.c_str()) != SND_OK) return 0;
  SND_CAPABILITIES capabilities{};
  int32_t handle = 0;
  // For a sound entry, `mode_id` holds the sound device id, which selects the detection routine.
  if (SndDetectFindDriver(entry.mode_id, 0, &capabilities, &handle) != SND_OK) {
    SndDetectUninit();
    return 0;
  }
  SND_HARDWARE hardware{};
  if (SndDetectSettings(&hardware) != SND_OK) {
    SndDetectUninit();
    return 0;
  }
  *port = hardware.port;
  *irq = hardware.irq;
  *dma = hardware.dma;
  SndDetectUninit();
  return 1;
}
