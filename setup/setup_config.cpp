// The setup's configuration keys on the shared line machinery of the configuration file.
#include "setup/setup_config.h"

#include <cstdio>
#include <cstring>
#include <string>

// Carries the device settings from the configuration file to the setup and back.
// ReadSetupConfiguration loads the lines, checks the keys, fills in defaults and copies the names
// into this object. The lines stay in g_config_file, and WriteSetupConfiguration edits them in
// place before rewriting the file, so a successful read must come first.
SETUP_CONFIG_NAMES g_setup_config_names;

namespace {

// A null pointer means the caller does not want that value.
void Store(int32_t* out, int32_t value) {
  if (out != nullptr) *out = value;
}

// Taking the array by reference keeps its size known to sizeof. A longer name is cut to fit, and
// null becomes an empty name.
void CopyName(char (&to)[CONFIG_LINE_SIZE], const char* from) {
  std::snprintf(to, sizeof to, "%s", from != nullptr ? from : "");
}

// A number as the file keeps it: unsigned decimal, with "not needed" (-1) as 0.
std::string NumberText(int32_t value) {
  // Without this, -1 would be written as 4294967295. On the next start BuildSoundDeviceList takes
  // the 0 as "keep the card's default", which is -1 again for an unused setting.
  if (value == -1) value = 0;
  return std::to_string(static_cast<uint32_t>(value));
}

}  // namespace

int ReadSetupConfiguration(int32_t* display_mode, int32_t* input_mode, int32_t* sound_mode, int32_t* sound_address,
                           int32_t* sound_irq, int32_t* sound_dma) {
  int result = ReadConfigLines(CONFIG_FILE_NAME);
  if (result != CFG_OK) return result;
  CONFIG_DEVICE_KEYS keys;
  result = CheckConfigDeviceKeys(&keys);
  if (result != CFG_OK) {
    // The lines were already loaded, so a failed key check has to release them.
    FreeConfigLines();
    return result;
  }
  // Name and mode are replaced together, and before the names are copied out, because
  // BuildVideoModeList needs both to match one row: 6674 is 0x1A12, the id of the row with this
  // name.
  if (keys.display_mode == 0) {
    keys.display_mode = SETUP_DEFAULT_DISPLAY_MODE;
    CopyName(keys.display_id, SETUP_DEFAULT_DISPLAY_NAME);
  }
  // The mode alone is enough here, as BuildInputDeviceList does not compare names.
  if (keys.input_mode == 0) keys.input_mode = SETUP_DEFAULT_INPUT_MODE;
  CopyName(g_setup_config_names.display, keys.display_id);
  CopyName(g_setup_config_names.input, keys.input_id);
  CopyName(g_setup_config_names.sound, keys.sound_id);
  Store(display_mode, keys.display_mode);
  Store(input_mode, keys.input_mode);
  Store(sound_mode, keys.sound_mode);
  Store(sound_address, keys.sound_address);
  Store(sound_irq, keys.sound_irq);
  Store(sound_dma, keys.sound_dma);
  return CFG_OK;
}

int WriteSetupConfiguration(const char* display_name, int32_t display_mode, const char* input_name, int32_t input_mode,
                            const char* sound_name, int32_t sound_mode, int32_t sound_address, int32_t sound_irq,
                            int32_t sound_dma) {
  if (g_config_file.lines == nullptr) return CFG_ERR_WRITE_INVALID;
  auto quoted = [](const char* name) { return "\"" + std::string(name != nullptr ? name : "") + "\""; };
  // The position in this array is the key index used with `device_lines`, so the order must stay
  // that of the CFG_ device keys.
  const std::string values[CFG_DEVICE_COUNT] = {
      quoted(display_name),      NumberText(display_mode), quoted(input_name),
      NumberText(input_mode),    quoted(sound_name),       NumberText(sound_mode),
      NumberText(sound_address), NumberText(sound_irq),    NumberText(sound_dma),
  };
  // Every value is checked before any line changes, so a refusal leaves the table as read.
  CONFIG_LINE_TABLE before = *g_config_file.lines;
  for (int32_t key = 0; key < CFG_DEVICE_COUNT; ++key) {
    // Lines are replaced one at a time. If key 5 is refused, keys 0 to 4 have already changed, and
    // assigning the copy back undoes them; the file has not been touched yet.
    if (!ReplaceConfigValue(g_config_file.device_lines[key], values[key].c_str())) {
      *g_config_file.lines = before;
      return CFG_ERR_WRITE_NO_EQUALS;
    }
  }
  return WriteConfigLines();
}
