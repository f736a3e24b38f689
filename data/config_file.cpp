// The configuration file: reading its lines, finding and checking its keys, and rewriting
// them (the option keys here, the device keys in the setup program) so that a complete file
// is on disk whatever fails.
#include "data/config_file.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>

#include "kits/dos/dos_file.h"
#include "kits/dos/dos_path.h"
#include "platform/program_state.h"

CONFIG_FILE_STATE g_config_file;
GAME_OPTIONS g_options;

namespace {

// Everything a valid file hands out.
struct CONFIG_VALUES {
  int32_t display_mode = 0;
  int32_t input_mode = 0;
  int32_t sound_mode = 0;
  int32_t sound_address = 0;
  int32_t sound_irq = 0;
  int32_t sound_dma = 0;
  int32_t options[CFG_OPTION_COUNT] = {};
  std::string install_path;
};

// An option key, the highest value it takes and the code of its group.
struct OPTION_KEY {
  const char* key;
  int32_t highest;
  int code;
};

// In the order of the file's values and of the checks.
const OPTION_KEY kOptionKeys[CFG_OPTION_COUNT] = {
    {"FOPTIONSONAR=", 1, CFG_ERR_FISHING_OPTIONS},    {"FOPTIONLAND=", 1, CFG_ERR_FISHING_OPTIONS},
    {"FOPTIONMOUSE=", 5, CFG_ERR_FISHING_OPTIONS},    {"SOPTIONON=", 1, CFG_ERR_SOUND_OPTIONS},
    {"SOPTIONBACKGROUND=", 1, CFG_ERR_SOUND_OPTIONS}, {"SOPTIONACTION=", 1, CFG_ERR_SOUND_OPTIONS},
    {"SOPTIONCOMMENTS=", 1, CFG_ERR_SOUND_OPTIONS},   {"SOPTIONFISHING=", 1, CFG_ERR_SOUND_OPTIONS},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  }
  return true;
}

// Decimal conversion up to the first non-digit. A run of digits too long for an int32 stays
// at the largest value, which every range check rejects as it would the true number.
int32_t ConvertDigits(const char* text) {
  int64_t value = 0;
  for (; IsDigit(*text); ++text) {
    value = value * 10 + (*text - '0');
    if (value > INT32_MAX) return INT32_MAX;
  }
  return static_cast<int32_t>(value);
}

void Store(int32_t* out, int32_t value) {
  if (out != nullptr) *out = value;
}

// Checks every key in order and fills `values`; the line indexes of the keys found are kept.
int ValidateConfigLines(CONFIG_VALUES* values) {
  CONFIG_DEVICE_KEYS keys;
  if (int result = CheckConfigDeviceKeys(&keys); result != CFG_OK) return result;
  values->install_path = keys.install_path;
  values->display_mode = keys.display_mode;
  values->input_mode = keys.input_mode;
  values->sound_mode = keys.sound_mode;
  values->sound_address = keys.sound_address;
  values->sound_irq = keys.sound_irq;
  values->sound_dma = keys.sound_dma;

  for (int32_t i = 0; i < CFG_OPTION_COUNT; ++i) {
    const OPTION_KEY& option = kOptionKeys[i];
    if (!ReadConfigNumber(option.key, &values->options[i], &g_config_file.option_lines[i]) ||
        values->options[i] > option.highest)
      return option.code;
  }

  if (values->display_mode == 0 || values->input_mode == 0) return CFG_ERR_NO_DEVICE_MODE;
  return CFG_OK;
}

// Reads the configuration file and checks it; the table stays only on success.
int ReadAndValidate(CONFIG_VALUES* values) {
  int result = ReadConfigLines(CONFIG_FILE_NAME);
  if (result != CFG_OK) return result;
  result = ValidateConfigLines(values);
  if (result != CFG_OK) FreeConfigLines();
  return result;
}

// Writes every stored line with CR LF; false when a write fails.
bool WriteLines(FILE* file) {
  char buffer[CONFIG_LINE_SIZE + 2];
  for (int32_t i = 0; i < g_config_file.lines->count; ++i) {
    size_t length = std::strlen(g_config_file.lines->lines[i]);
    std::memcpy(buffer, g_config_file.lines->lines[i], length);
    buffer[length] = '\r';
    buffer[length + 1] = '\n';
    if (std::fwrite(buffer, 1, length + 2, file) != length + 2) return false;
  }
  return true;
}

}  // namespace

int CheckConfigDeviceKeys(CONFIG_DEVICE_KEYS* keys) {
  for (int32_t& line : g_config_file.device_lines) line = -1;
  for (int32_t& line : g_config_file.option_lines) line = -1;

  int32_t line = -1;
  const char* version = FindConfigKey("VERSION=", &line);
  if (version == nullptr) return CFG_ERR_VERSION_MISSING;
  int32_t number = IsDigit(version[0]) ? ConvertDigits(version) : 0;
  if (number < 100 || number > CONFIG_VERSION) return CFG_ERR_VERSION;

  std::string run_path;
  if (!ReadConfigDirectory("RUNPATH=", &run_path, &line)) return CFG_ERR_RUN_PATH;
  if (!EqualNoCase(run_path, g_program.run_path)) return CFG_ERR_RUN_PATH_MISMATCH;
  if (!ReadConfigDirectory("INSTPATH=", &keys->install_path, &line)) return CFG_ERR_INSTALL_PATH;

  int32_t* lines = g_config_file.device_lines;
  if (!ReadConfigDevice("DISPLAY", keys->display_id, sizeof keys->display_id, &keys->display_mode,
                        &lines[CFG_DEVICE_DISPLAY_ID], &lines[CFG_DEVICE_DISPLAY_MODE]))
    return CFG_ERR_DISPLAY;
  if (!ReadConfigDevice("INPUT", keys->input_id, sizeof keys->input_id, &keys->input_mode, &lines[CFG_DEVICE_INPUT_ID],
                        &lines[CFG_DEVICE_INPUT_MODE]))
    return CFG_ERR_INPUT;
  if (!ReadConfigDevice("SOUND", keys->sound_id, sizeof keys->sound_id, &keys->sound_mode, &lines[CFG_DEVICE_SOUND_ID],
                        &lines[CFG_DEVICE_SOUND_MODE]))
    return CFG_ERR_SOUND;
  if (!ReadConfigNumber("SOUNDADDR=", &keys->sound_address, &lines[CFG_DEVICE_SOUND_ADDR]) ||
      !ReadConfigNumber("SOUNDIRQ=", &keys->sound_irq, &lines[CFG_DEVICE_SOUND_IRQ]) ||
      !ReadConfigNumber("SOUNDDMA=", &keys->sound_dma, &lines[CFG_DEVICE_SOUND_DMA]))
    return CFG_ERR_SOUND_PORTS;
  return CFG_OK;
}

int ReadConfigLines(const char* path) {
  FreeConfigLines();
  g_config_file.lines = new (std::nothrow) CONFIG_LINE_TABLE;
  if (g_config_file.lines == nullptr) return CFG_ERR_NO_MEMORY;
  g_config_file.lines->count = 0;

  FILE* file = DosFopen(path, "rt");
  if (file == nullptr) {
    FreeConfigLines();
    return CFG_ERR_OPEN;
  }
  char buffer[CONFIG_READ_LIMIT];
  int result = CFG_OK;
  while (std::fgets(buffer, CONFIG_READ_LIMIT, file) != nullptr) {
    size_t length = std::strlen(buffer);
    // The length comes first, so a too-long 41st line reports its length.
    if (length >= static_cast<size_t>(CONFIG_LINE_LIMIT)) {
      result = CFG_ERR_LINE_TOO_LONG;
      break;
    }
    if (g_config_file.lines->count == CONFIG_MAX_LINES) {
      result = CFG_ERR_TOO_MANY_LINES;
      break;
    }
    if (length > 0 && buffer[length - 1] == '\n') buffer[--length] = '\0';
    std::memcpy(g_config_file.lines->lines[g_config_file.lines->count], buffer, length + 1);
    ++g_config_file.lines->count;
  }
  if (result == CFG_OK && std::ferror(file) != 0) result = CFG_ERR_OPEN;
  std::fclose(file);
  if (result != CFG_OK) FreeConfigLines();
  return result;
}

void FreeConfigLines() {
  delete g_config_file.lines;
  g_config_file.lines = nullptr;
}

const char* FindConfigKey(const char* key, int32_t* line_index) {
  Store(line_index, -1);
  if (g_config_file.lines == nullptr || key == nullptr) return nullptr;
  size_t key_length = std::strlen(key);
  for (int32_t i = 0; i < g_config_file.lines->count; ++i) {
    const char* line = g_config_file.lines->lines[i];
    size_t k = 0;
    while (k < key_length && line[k] != '\0' && UpperAscii(line[k]) == UpperAscii(key[k])) ++k;
    if (k == key_length) {
      Store(line_index, i);
      return line + key_length;
    }
  }
  return nullptr;
}

bool ReadConfigNumber(const char* key, int32_t* value, int32_t* line_index) {
  const char* text = FindConfigKey(key, line_index);
  if (text == nullptr) return false;
  size_t length = std::strlen(text);
  if (length < 1 || length > static_cast<size_t>(CONFIG_NUMBER_MAX_DIGITS) || !IsDigit(text[0])) return false;
  Store(value, ConvertDigits(text));
  return true;
}

bool ReadConfigQuotedName(const char* key, char* name, size_t name_size, int32_t* line_index) {
  const char* text = FindConfigKey(key, line_index);
  if (text == nullptr) return false;
  size_t length = std::strlen(text);
  if (length < 2 || text[0] != '"' || text[length - 1] != '"') return false;
  size_t name_length = length - 2;
  if (name == nullptr || name_length >= name_size) return false;
  std::memcpy(name, text + 1, name_length);
  name[name_length] = '\0';
  return true;
}

bool ReadConfigDirectory(const char* key, std::string* directory, int32_t* line_index) {
  const char* text = FindConfigKey(key, line_index);
  if (text == nullptr || !IsAsciiLetter(text[0])) return false;
  std::string value(text);
  if (value.back() != '\\') value += '\\';
  // A drive root is tested with its backslash: "C:" alone would name the current directory.
  std::string tested = value;
  if (tested.size() >= 2 && tested[tested.size() - 2] != ':') tested.pop_back();
  if (!DosDirectoryExists(tested.c_str())) return false;
  if (directory != nullptr) *directory = value;
  return true;
}

bool ReadConfigDevice(const char* section, char* id, size_t id_size, int32_t* mode, int32_t* id_line,
                      int32_t* mode_line) {
  std::string prefix(section != nullptr ? section : "");
  if (!ReadConfigQuotedName((prefix + "ID=").c_str(), id, id_size, id_line)) return false;
  return ReadConfigNumber((prefix + "MODE=").c_str(), mode, mode_line);
}

bool ReplaceConfigValue(int32_t line, const char* text) {
  if (g_config_file.lines == nullptr || text == nullptr || line < 0 || line >= g_config_file.lines->count) return false;
  char* stored = g_config_file.lines->lines[line];
  char* equals = std::strchr(stored, '=');
  if (equals == nullptr) return false;
  size_t kept = static_cast<size_t>(equals - stored) + 1;
  size_t added = std::strlen(text);
  // The rewritten line plus its line feed must still pass the length test of the next read.
  if (kept + added + 1 >= static_cast<size_t>(CONFIG_LINE_LIMIT)) return false;
  std::memcpy(stored + kept, text, added + 1);
  return true;
}

int ReadConfiguration(int32_t* display_mode, int32_t* input_mode, int32_t* sound_mode, int32_t* sound_address,
                      int32_t* sound_irq, int32_t* sound_dma, int32_t* sonar, int32_t* land, int32_t* mouse,
                      int32_t* sound_on, int32_t* background, int32_t* action, int32_t* comments, int32_t* fishing,
                      int free_table) {
  CONFIG_VALUES values;
  int result = ReadAndValidate(&values);
  if (result != CFG_OK) return result;

  g_program.install_path = values.install_path;
  const int32_t* option = values.options;
  g_options.sonar = option[CFG_OPTION_SONAR];
  g_options.land = option[CFG_OPTION_LAND];
  g_options.mouse = option[CFG_OPTION_MOUSE];
  g_options.sound_on = option[CFG_OPTION_SOUND_ON];
  g_options.background = option[CFG_OPTION_BACKGROUND];
  g_options.action = option[CFG_OPTION_ACTION];
  g_options.comments = option[CFG_OPTION_COMMENTS];
  g_options.fishing = option[CFG_OPTION_FISHING];

  Store(display_mode, values.display_mode);
  Store(input_mode, values.input_mode);
  Store(sound_mode, values.sound_mode);
  Store(sound_address, values.sound_address);
  Store(sound_irq, values.sound_irq);
  Store(sound_dma, values.sound_dma);
  Store(sonar, option[CFG_OPTION_SONAR]);
  Store(land, option[CFG_OPTION_LAND]);
  Store(mouse, option[CFG_OPTION_MOUSE]);
  Store(sound_on, option[CFG_OPTION_SOUND_ON]);
  Store(background, option[CFG_OPTION_BACKGROUND]);
  Store(action, option[CFG_OPTION_ACTION]);
  Store(comments, option[CFG_OPTION_COMMENTS]);
  Store(fishing, option[CFG_OPTION_FISHING]);

  if (free_table != 0) FreeConfigLines();
  return CFG_OK;
}

int WriteConfigOptions(int32_t sonar, int32_t land, int32_t mouse, int32_t sound_on, int32_t background, int32_t action,
                       int32_t comments, int32_t fishing) {
  // The file may have changed since start-up; only a file that still validates is edited.
  CONFIG_VALUES values;
  if (ReadAndValidate(&values) != CFG_OK) return CFG_ERR_WRITE_INVALID;

  const int32_t options[CFG_OPTION_COUNT] = {sonar, land, mouse, sound_on, background, action, comments, fishing};
  for (int32_t i = 0; i < CFG_OPTION_COUNT; ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(options[i]));
    if (!ReplaceConfigValue(g_config_file.option_lines[i], text)) {
      FreeConfigLines();
      return CFG_ERR_WRITE_NO_EQUALS;
    }
  }

  const int result = WriteConfigLines();
  FreeConfigLines();
  return result;
}

int WriteConfigLines() {
  if (g_config_file.lines == nullptr) return CFG_ERR_WRITE_INVALID;
  // Every line goes back with a line end; one that would then be too long to read again
  // (a last line of 79 characters that had none) is refused rather than written.
  for (int32_t i = 0; i < g_config_file.lines->count; ++i) {
    if (std::strlen(g_config_file.lines->lines[i]) + 1 >= static_cast<size_t>(CONFIG_LINE_LIMIT))
      return CFG_ERR_WRITE_INVALID;
  }

  // The backup is a whole copy before anything else changes; the file itself is never
  // renamed away, so a save cut short at any point still leaves a complete file.
  switch (DosCopyFileSafely(CONFIG_FILE_NAME, CONFIG_BACKUP_NAME)) {
    case 0: break;
    case -1: return CFG_ERR_WRITE_BACKUP_READ;
    default: return CFG_ERR_WRITE_BACKUP;
  }
  DOS_SAFE_FILE file;
  FILE* stream = file.Open(CONFIG_FILE_NAME, "wb");
  if (stream == nullptr) return CFG_ERR_WRITE_CREATE;
  if (!WriteLines(stream)) {
    file.Abort();
    return CFG_ERR_WRITE_SHORT;
  }
  switch (file.Commit()) {
    case 0: return CFG_OK;
    case -2: return CFG_ERR_WRITE_NOT_SYNCED;
    default: return CFG_ERR_WRITE_SHORT;
  }
}
