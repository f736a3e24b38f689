// Fuzz target of the setup's configuration keys: any bytes as "tarnw.CFG", read as the setup
// reads it; a file it takes is written back with the longest device names of its tables and
// must read again with exactly those devices, by the setup and, when the file has its
// options, by the game's reader too.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "data/config_file.h"
#include "fuzz/fuzz_drive.h"
#include "platform/program_state.h"
#include "setup/setup_config.h"

namespace fs = std::filesystem;

namespace {

const fs::path& FuzzRoot() {
  static const fs::path& root = []() -> const fs::path& {
    const fs::path& dir = FuzzDrive("setup-config", 3);
    fs::create_directories(dir / "GAMES");
    g_program.run_path = "C:\\";
    return dir;
  }();
  return root;
}

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& root = FuzzRoot();
  std::error_code ec;
  fs::remove(root / CONFIG_BACKUP_NAME, ec);
  {
    std::ofstream out(root / CONFIG_FILE_NAME, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  int32_t v[6] = {};
  if (ReadSetupConfiguration(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) != CFG_OK) return 0;
  const int32_t written[6] = {6930, 1, 57365, 0x220, 7, 1};
  const int result =
      WriteSetupConfiguration("Hewlett Packard, Ultra VGA", written[0], "Mouse driver", written[1],
                              "Sound Blaster 16 / ASP / AWE32", written[2], written[3], written[4], written[5]);
  FreeConfigLines();
  // A line too long for its new value, or a last line too long to take its line end, is
  // refused and the file left as it was.
  if (result == CFG_ERR_WRITE_NO_EQUALS || result == CFG_ERR_WRITE_INVALID) return 0;
  Require(result == CFG_OK);
  int32_t again[6] = {};
  Require(ReadSetupConfiguration(&again[0], &again[1], &again[2], &again[3], &again[4], &again[5]) == CFG_OK);
  Require(std::memcmp(again, written, sizeof written) == 0);
  Require(std::strcmp(g_setup_config_names.display, "Hewlett Packard, Ultra VGA") == 0);
  Require(std::strcmp(g_setup_config_names.sound, "Sound Blaster 16 / ASP / AWE32") == 0);
  FreeConfigLines();
  int32_t game[14] = {};
  if (ReadConfiguration(&game[0], &game[1], &game[2], &game[3], &game[4], &game[5], &game[6], &game[7], &game[8],
                        &game[9], &game[10], &game[11], &game[12], &game[13], 1) == CFG_OK)
    Require(std::memcmp(game, written, sizeof written) == 0);
  return 0;
}
