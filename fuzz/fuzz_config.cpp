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
#include "data/program_paths.h"
#include "kits/dos/dos_path.h"

namespace fs = std::filesystem;

namespace {

// Drive C: on a fresh host directory with one subdirectory, so directory keys can pass; the
// directory goes again when the fuzzer exits.
class FUZZ_DRIVE {
 public:
  FUZZ_DRIVE() {
    std::random_device random;
    root_ = fs::temp_directory_path() / ("tarnw-fuzz-config-" + std::to_string(random()));
    fs::create_directories(root_ / "GAMES");
    DosMapDrive(3, root_.string());
    DosSetDrive(3);
    DosChdir("C:\\");
    g_run_path = "C:\\";
  }
  ~FUZZ_DRIVE() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

const fs::path& FuzzRoot() {
  static const FUZZ_DRIVE drive;
  return drive.Root();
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
