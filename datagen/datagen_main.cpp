// tarnw_datagen: writes the run directory of the programs, or the seeds of the fuzz targets.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "datagen/byte_writer.h"
#include "datagen/fonts.h"
#include "datagen/fuzz_seeds.h"
#include "datagen/game_data_seeds.h"
#include "datagen/reader_seeds.h"
#include "datagen/run_directory.h"
#include "datagen/site/site_entries.h"
#include "datagen/storage_contents.h"

namespace {

// The configuration reader's seeds: the default file and a few near misses.
bool WriteConfigSeeds(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string base = DefaultConfigurationText();
  // Besides the default text: a lower-case key with bare LF line ends, the default with one more
  // line after it, and a line of 79 characters without an equals sign.
  const std::string seeds[] = {
      base,
      "version=100\nRUNPATH=C:\\\n",
      base + "DISPLAYMODE=0\r\n",
      std::string("VERSION=100\n") + std::string(79, 'x') + "\n",
  };
  // The seeds become seed0.cfg to seed3.cfg; the first write that fails ends the loop and leaves
  // the earlier files in place.
  int index = 0;
  for (const std::string& seed : seeds) {
    const std::string name = (dir / ("seed" + std::to_string(index++) + ".cfg")).string();
    if (!WriteHostFile(name, std::vector<uint8_t>(seed.begin(), seed.end()))) return false;
  }
  return true;
}

}  // namespace

// Exit codes: 0 when the seeds are written, 1 when a seed writer fails, 2 for a wrong command
// line; for a run directory, whatever WriteRunDirectory returns.
int main(int argc, char* argv[]) {
  if (argc == 3 && std::strcmp(argv[1], "--fuzz-seeds") == 0) {
    const std::filesystem::path dir(argv[2]);
    // The chain stops at the first writer that returns false, so later seed groups are then not
    // attempted.
    if (!WriteFuzzSeeds(dir.string()) || !WriteConfigSeeds(dir / "config") || !WriteGameDataFuzzSeeds(dir.string()) ||
        !WriteDisplayFuzzSeeds(dir.string()) || !WriteStorageFuzzSeeds(dir.string()) ||
        !WriteLakeFuzzSeeds(dir.string()) || !WriteReaderFuzzSeeds(dir.string())) {
      std::fprintf(stderr, "tarnw_datagen: cannot write the fuzz seeds into %s\n", argv[2]);
      return 1;
    }
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: tarnw_datagen RUN_DIRECTORY\n       tarnw_datagen --fuzz-seeds DIRECTORY\n");
    return 2;
  }
  return WriteRunDirectory(argv[1]);
}
