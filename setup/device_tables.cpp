// The device tables as the setup ships them: every display mode is 640 x 480 in 256 colours,
// every card has the port, IRQ and DMA it is usually set to.
#include "setup/device_tables.h"

#include "kits/toolkit/toolkit_text_compare.h"

namespace {

// A display row: 640 x 480, 256 colours, availability filled in at run time.
constexpr DEVICE_ROW Display(int32_t mode, const char* name) {
  // The initializers follow the field order: driver code, mode id, name, values. The empty braces
  // zero the name, which the loop below relies on.
  DEVICE_ROW row{{}, mode, {}, {640, 480, 256, -1}};
  // At most 79 characters are copied, so the last zero byte of the name remains as its terminator.
  for (int32_t i = 0; name[i] != '\0' && i < DEVICE_ROW_NAME_SIZE - 1; ++i) row.name[i] = name[i];
  return row;
}

constexpr DEVICE_ROW Sound(int32_t id, const char* name, int32_t port, int32_t irq, int32_t dma) {
  // The settings start at index 1 to fit DEVICE_VALUE_PORT, DEVICE_VALUE_IRQ and DEVICE_VALUE_DMA;
  // index 0 has no meaning for a sound card.
  DEVICE_ROW row{{}, id, {}, {-1, port, irq, dma}};
  for (int32_t i = 0; name[i] != '\0' && i < DEVICE_ROW_NAME_SIZE - 1; ++i) row.name[i] = name[i];
  return row;
}

constexpr DEVICE_ROW End(const char* warning) {
  // The mode id 0 is what stops CountDeviceRows, so a real device must never have it.
  DEVICE_ROW row{{}, 0, {}, {0, 0, 0, 0}};
  for (int32_t i = 0; warning[i] != '\0' && i < DEVICE_ROW_NAME_SIZE - 1; ++i) row.name[i] = warning[i];
  return row;
}

}  // namespace

// Row order is list order: the chosen index counts from the first row, and index 0 is the
// fallback. Mode ids may repeat (0x1942 stands in four rows), but a name and mode pair must be
// unique, or the last such row is chosen. A row finds its comment lines by name, so renaming one
// here without its help row leaves it without help.
const DEVICE_ROW VIDEO_MODE_TABLE[] = {
    Display(0x113, "ATI, VGA Wonder"),
    Display(0x113, "ATI, Graphics Ultra Pro"),
    Display(0x422, "Compaq, Advanced VGA"),
    Display(0x1942, "Diamond, Speedstar"),
    Display(0x2114, "Diamond, Stealth (S3)"),
    Display(0x852, "Genoa, SuperVGA 5000"),
    Display(0x823, "Genoa, SuperVGA 6000"),
    Display(0x2114, "Hewlett Packard, Ultra VGA"),
    Display(0x1F51, "Oak, OTI-067 Chipset"),
    Display(0x1551, "Orchid, Designer VGA"),
    Display(0x1942, "Orchid, ProDesigner II"),
    Display(0x2114, "Orchid, Fahrenheit 1280"),
    Display(0x1242, "Paradise, VGA 1024"),
    Display(0x1551, "Quadram, VGA Spectra"),
    Display(0x1B14, "Radius, Multiview"),
    Display(0x2114, "S3 Inc., S3 Chipset"),
    Display(0x1551, "STB, VGA Extra/EM"),
    Display(0x1942, "STB, VGA EM-16 Plus"),
    Display(0x1651, "Tecmar, VGA/AD"),
    Display(0x2041, "Trident, Impact"),
    Display(0x1942, "Tseng Labs, ET4000 Chipset"),
    Display(0x1A12, "VESA SuperVGA"),
    Display(0x1B12, "Video7, FastWrite VGA"),
    Display(0x1B12, "Video7, VRAM VGA"),
    Display(0x1B12, "Video7, VGA 1024i"),
    Display(0x1B14, "Video7, VRAM II"),
    End("*** WARNING: No graphics adaptors located. ***"),
};

// The id 1 equals SETUP_DEFAULT_INPUT_MODE, so a configured mode of 0 selects this row.
// BuildInputDeviceList does not read the four values.
const DEVICE_ROW INPUT_DEVICE_TABLE[] = {
    DEVICE_ROW{{}, 1, {'M', 'o', 'u', 's', 'e', ' ', 'd', 'r', 'i', 'v', 'e', 'r'}, {0, 0, -1, -1}},
    End("*** No input devices or serial ports located ***"),
};

// The row for no sound stands first because BuildSoundDeviceList falls back to index 0 when no
// name matches. Its id is 1 because 0 would end the table at once. Names must differ, as sound
// cards are matched by name alone.
const DEVICE_ROW SOUND_DEVICE_TABLE[] = {
    Sound(DEVICE_NO_SOUND_ID, "No Sound Device", -1, -1, -1),
    Sound(0xE009, "Adlib Gold 1000 / 2000", 0x388, 7, 1),
    Sound(0xE009, "Cardinal Sound Studio", 0x388, 7, 1),
    Sound(0xE090, "Covox Speech Thing", 0x408, -1, -1),
    Sound(0xE01D, "Ensoniq Soundscape", 0x220, 7, 1),
    Sound(0xE019, "ESS 488 / 688 AudioDrive", 0x220, 7, 1),
    Sound(0xE023, "Gravis Ultra Sound", 0x220, 7, 1),
    Sound(0xE027, "Gravis Ultra Sound Max", 0x220, 7, 1),
    Sound(0xE00B, "Microsoft Sound System", 0x530, 7, 1),
    Sound(0xE003, "Pro Audio Spectrum / 16", 0x220, 7, 1),
    Sound(0xE021, "Roland RAP-10", 0x220, 7, 1),
    Sound(0xE000, "Sound Blaster Compatible", 0x220, 7, 1),
    Sound(0xE000, "Sound Blaster / Pro", 0x220, 7, 1),
    Sound(0xE015, "Sound Blaster 16 / ASP / AWE32", 0x220, 7, 1),
    Sound(0xE002, "Sound Master II", 0x22F, 7, 1),
    Sound(0xE000, "Thunderboard", 0x220, 7, 1),
    End("*** No sound devices located ***"),
};

// A null table counts as 0 rows. Any other table must have an end row, since nothing else stops
// the loop.
int32_t CountDeviceRows(const DEVICE_ROW* table) {
  int32_t count = 0;
  while (table != nullptr && table[count].mode_id != 0) ++count;
  return count;
}

// A null table is a normal argument: BuildInputDeviceList has none to search and sets the help
// itself. The result points into the table, so list entries keep it without owning it.
const DEVICE_HELP_ROW* FindDeviceHelp(const DEVICE_HELP_ROW* table, const char* name) {
  if (table == nullptr || name == nullptr) return nullptr;
  for (const DEVICE_HELP_ROW* row = table; row->name[0] != '\0'; ++row) {
    if (ToolkitCompareNoCase(row->name, name) == 0) return row;
  }
  return nullptr;
}
