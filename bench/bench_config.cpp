// Benchmark of start-up's configuration read on the default configuration file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "data/config_file.h"
#include "datagen/run_directory.h"
#include "kits/dos/dos_path.h"
#include "platform/program_state.h"

namespace fs = std::filesystem;

namespace {

// Times ReadConfiguration on a file freshly written from DefaultConfigurationText. Drive C: is
// pointed at a temporary directory for the run, so the default paths resolve there, and the old
// mapping and current drive are put back afterwards.
void BM_ReadDefaultConfiguration(benchmark::State& state) {
  std::random_device random;
  const fs::path root = fs::temp_directory_path() / ("tarnw-bench-config-" + std::to_string(random()));
  fs::create_directories(root);
  {
    // The inner scope closes the stream, so the text is on disk before the first read; binary mode
    // keeps its line endings unchanged.
    std::ofstream out(root / "tarnw.CFG", std::ios::binary);
    out << DefaultConfigurationText();
  }
  // The default file names drive C: as both run and install directory.
  const std::string previous_root = DosDriveRoot(3);
  const int previous_drive = DosGetDrive();
  DosMapDrive(3, root.string());
  DosSetDrive(3);
  DosChdir("C:\\");
  g_program.run_path = "C:\\";

  int32_t v[14] = {};
  for (auto _ : state) {
    int result = ReadConfiguration(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11],
                                   &v[12], &v[13], 1);
    if (result != CFG_OK) {
      state.SkipWithError("the default configuration does not read");
      break;
    }
    benchmark::DoNotOptimize(v);
  }

  DosMapDrive(3, previous_root);
  DosSetDrive(previous_drive);
  // With an error code, remove_all reports a failed clean-up there instead of throwing.
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_ReadDefaultConfiguration);

}  // namespace
