// Fuzz target of the configuration reader: any bytes as "tarnw.CFG" in the current
// directory of a temporary drive, read and validated as start-up does.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "data/config_file.h"
#include "fuzz/fuzz_drive.h"
#include "kits/dos/dos_path.h"
#include "platform/program_state.h"

namespace fs = std::filesystem;

namespace {

// Drive C: on a scratch directory with one subdirectory, so directory keys can pass.
const fs::path& FuzzRoot() {
  static const fs::path& root = []() -> const fs::path& {
    const fs::path& dir = FuzzDrive("config", 3);
    fs::create_directories(dir / "GAMES");
    g_program.run_path = "C:\\";
    return dir;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& root = FuzzRoot();
  {
    std::ofstream out(root / "tarnw.CFG", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  int32_t v[14] = {};
  ReadConfiguration(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12],
                    &v[13], 1);
  return 0;
}
