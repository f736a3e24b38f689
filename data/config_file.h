// The text configuration file shared by both programs: its line table, the key lookups the
// setup program reuses, the start-up reader and the writer of the eight option keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Result codes of ReadConfiguration (and of the line reading every reader shares).
enum : int {
  CFG_OK = 0,                        // the file is valid
  CFG_ERR_OPEN = -1,                 // the file cannot be opened
  CFG_ERR_LINE_TOO_LONG = -2,        // a line, counting its line feed, is 80 characters or more
  CFG_ERR_TOO_MANY_LINES = -3,       // more than 40 lines
  CFG_ERR_VERSION_MISSING = -4,      // no VERSION= key
  CFG_ERR_RUN_PATH = -5,             // RUNPATH= missing or not an existing directory
  CFG_ERR_INSTALL_PATH = -6,         // INSTPATH= missing or not an existing directory
  CFG_ERR_VERSION = -10,             // VERSION= outside 100 to the program's version
  CFG_ERR_DISPLAY = -11,             // DISPLAYID= or DISPLAYMODE= missing or malformed
  CFG_ERR_INPUT = -12,               // INPUTID= or INPUTMODE= missing or malformed
  CFG_ERR_SOUND = -13,               // SOUNDID= or SOUNDMODE= missing or malformed
  CFG_ERR_SOUND_PORTS = -14,         // SOUNDADDR=, SOUNDIRQ= or SOUNDDMA= missing or malformed
  CFG_ERR_FISHING_OPTIONS = -15,     // an FOPTION key missing or out of range
  CFG_ERR_SOUND_OPTIONS = -16,       // an SOPTION key missing or out of range
  CFG_ERR_NO_DEVICE_MODE = -100,     // display or input mode is 0
  CFG_ERR_NO_MEMORY = -100,          // the line table cannot be allocated
  CFG_ERR_RUN_PATH_MISMATCH = -200,  // RUNPATH= is not the directory the program runs in
};

// Result codes of WriteConfigLines and WriteConfigOptions.
enum : int {
  CFG_ERR_WRITE_INVALID = -1000,   // the file on disk no longer validates, or a line would not read back
  CFG_ERR_WRITE_NO_EQUALS = -10,   // an option line cannot take its new value
  CFG_ERR_WRITE_BACKUP_READ = -1,  // the file cannot be read again to copy it to the backup
  CFG_ERR_WRITE_BACKUP = -2,       // the backup copy cannot be written in full
  CFG_ERR_WRITE_CREATE = -3,       // the new file cannot be created
  CFG_ERR_WRITE_SHORT = -4,        // the new file cannot be written in full or put in place
  CFG_ERR_WRITE_NOT_SYNCED = -5,   // the new file is in place, but its directory could not be synced
};

// The configuration file in the current directory.
inline constexpr const char* CONFIG_FILE_NAME = "tarnw.CFG";
// The copy of the previous file that a rewrite leaves behind.
inline constexpr const char* CONFIG_BACKUP_NAME = "tarnw.CF_";
// The temporary name under which the backup, then the new file, are written in full.
inline constexpr const char* CONFIG_TEMP_NAME = "tarnw.$$$";
// Most lines a configuration may have.
constexpr int32_t CONFIG_MAX_LINES = 40;
// Bytes of one stored line, terminator included.
constexpr int32_t CONFIG_LINE_SIZE = 81;
// A line counting its line feed must be shorter than this.
constexpr int32_t CONFIG_LINE_LIMIT = 80;
// Characters asked for by each read of a line.
constexpr int32_t CONFIG_READ_LIMIT = 100;
// The newest configuration version the program understands (and the oldest, 100).
constexpr int32_t CONFIG_VERSION = 100;
// Most characters of a number value.
constexpr int32_t CONFIG_NUMBER_MAX_DIGITS = 5;

// Places of the device keys in g_config_file.device_lines.
enum : int32_t {
  CFG_DEVICE_DISPLAY_ID,
  CFG_DEVICE_DISPLAY_MODE,
  CFG_DEVICE_INPUT_ID,
  CFG_DEVICE_INPUT_MODE,
  CFG_DEVICE_SOUND_ID,
  CFG_DEVICE_SOUND_MODE,
  CFG_DEVICE_SOUND_ADDR,
  CFG_DEVICE_SOUND_IRQ,
  CFG_DEVICE_SOUND_DMA,
  CFG_DEVICE_COUNT,
};

// Places of the option keys in g_config_file.option_lines, in the order the file's values go.
enum : int32_t {
  CFG_OPTION_SONAR,
  CFG_OPTION_LAND,
  CFG_OPTION_MOUSE,
  CFG_OPTION_SOUND_ON,
  CFG_OPTION_BACKGROUND,
  CFG_OPTION_ACTION,
  CFG_OPTION_COMMENTS,
  CFG_OPTION_FISHING,
  CFG_OPTION_COUNT,
};

// The lines of the file as read, each without its line feed.
struct CONFIG_LINE_TABLE {
  char lines[CONFIG_MAX_LINES][CONFIG_LINE_SIZE];  // NUL-terminated line texts
  int32_t count;                                   // lines stored
};

// What the configuration reader keeps between a read and the rewrite of the options.
struct CONFIG_FILE_STATE {
  CONFIG_LINE_TABLE* lines = nullptr;  // the line table; null while no read or write is under way
  // Line of each device key found by the last read, -1 when not found.
  int32_t device_lines[CFG_DEVICE_COUNT] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
  // Line of each option key found by the last read, -1 when not found.
  int32_t option_lines[CFG_OPTION_COUNT] = {-1, -1, -1, -1, -1, -1, -1, -1};
};
// The configuration reader's state, owned by the reader.
extern CONFIG_FILE_STATE g_config_file;

// The option values of the running program (the FOPTION and SOPTION keys): read at start-up,
// changed by the options dialogs, written back by SaveOptions.
struct GAME_OPTIONS {
  int32_t sonar = 0;       // FOPTIONSONAR=
  int32_t land = 0;        // FOPTIONLAND=
  int32_t mouse = 0;       // FOPTIONMOUSE=
  int32_t sound_on = 0;    // SOPTIONON=: the "sound on" option
  int32_t background = 0;  // SOPTIONBACKGROUND=
  int32_t action = 0;      // SOPTIONACTION=
  int32_t comments = 0;    // SOPTIONCOMMENTS=
  int32_t fishing = 0;     // SOPTIONFISHING=
};
// The options, owned by the configuration reader.
extern GAME_OPTIONS g_options;

// The keys both programs read before the options: the paths and the nine device keys.
struct CONFIG_DEVICE_KEYS {
  std::string install_path;                // INSTPATH=, with its trailing backslash
  char display_id[CONFIG_LINE_SIZE] = {};  // DISPLAYID= without its quotes
  int32_t display_mode = 0;                // DISPLAYMODE=
  char input_id[CONFIG_LINE_SIZE] = {};    // INPUTID=
  int32_t input_mode = 0;                  // INPUTMODE=
  char sound_id[CONFIG_LINE_SIZE] = {};    // SOUNDID=
  int32_t sound_mode = 0;                  // SOUNDMODE=
  int32_t sound_address = 0;               // SOUNDADDR=
  int32_t sound_irq = 0;                   // SOUNDIRQ=
  int32_t sound_dma = 0;                   // SOUNDDMA=
};

// Checks VERSION=, RUNPATH=, INSTPATH= and the device keys of the line table in their order
// and fills `keys`; 0 or the CFG_ERR_ code of the first that fails. The line of each device
// key found goes to g_config_file.device_lines (the option lines are cleared).
int CheckConfigDeviceKeys(CONFIG_DEVICE_KEYS* keys);

// Reads the lines of the named file into a new line table; 0, CFG_ERR_NO_MEMORY, CFG_ERR_OPEN,
// CFG_ERR_LINE_TOO_LONG or CFG_ERR_TOO_MANY_LINES. The table is freed on every failure.
int ReadConfigLines(const char* path);

// Frees the line table (safe when there is none).
void FreeConfigLines();

// Finds the first line that starts with `key` (ASCII case ignored); returns the text after the
// key, or null. `line_index` gets the line, or -1.
const char* FindConfigKey(const char* key, int32_t* line_index);

// Reads a number value (1 to 5 characters, the first a digit); false when missing or malformed.
bool ReadConfigNumber(const char* key, int32_t* value, int32_t* line_index);

// Reads a quoted name into `name` (the text between the quotes); false when missing, malformed
// or longer than `name_size` allows.
bool ReadConfigQuotedName(const char* key, char* name, size_t name_size, int32_t* line_index);

// Reads a directory value, a backslash appended when missing; false when missing, not starting
// with a letter or not an existing directory.
bool ReadConfigDirectory(const char* key, std::string* directory, int32_t* line_index);

// Reads a section's "ID=" quoted name and "MODE=" number ("DISPLAY" reads DISPLAYID= and
// DISPLAYMODE=); false when either is missing or malformed.
bool ReadConfigDevice(const char* section, char* id, size_t id_size, int32_t* mode, int32_t* id_line,
                      int32_t* mode_line);

// Replaces the text after the first "=" of line `line`; false (line unchanged) when the line
// does not exist, has no "=", or would grow too long to be read back.
bool ReplaceConfigValue(int32_t line, const char* text);

// Writes the line table back to the configuration file, every line followed by CR LF, and
// keeps the file it replaces as the backup. The backup is first made a complete copy of the
// file, then the complete new file takes the file's name in one rename, so a whole old or a
// whole new file is there at every moment. 0 or a CFG_ERR_WRITE_ code; the table is kept.
// The option save and the setup program's save of the device keys both write through it.
int WriteConfigLines();

// Reads and validates the configuration file; 0 or a CFG_ERR_ code. On success it stores the
// install path, the option variables and every out-value, and frees the table when asked.
int ReadConfiguration(int32_t* display_mode, int32_t* input_mode, int32_t* sound_mode, int32_t* sound_address,
                      int32_t* sound_irq, int32_t* sound_dma, int32_t* sonar, int32_t* land, int32_t* mouse,
                      int32_t* sound_on, int32_t* background, int32_t* action, int32_t* comments, int32_t* fishing,
                      int free_table);

// Rewrites the eight option values of the configuration file, keeping every other line and a
// backup of the previous file; 0 or a CFG_ERR_WRITE_ code.
int WriteConfigOptions(int32_t sonar, int32_t land, int32_t mouse, int32_t sound_on, int32_t background, int32_t action,
                       int32_t comments, int32_t fishing);
