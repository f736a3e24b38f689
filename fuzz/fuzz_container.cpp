// Fuzz target of the container reader: any bytes as a container file; when the directory
// loads, every entry is found, opened, sought in every way and read to its end.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data/data_container.h"
#include "datagen/byte_writer.h"
#include "fuzz/fuzz_drive.h"
#include "kits/dos/dos_path.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFuzzDrive = 25;  // Y:, out of the way of the program's own drives

const fs::path& FuzzRoot() { return FuzzDrive("container", kFuzzDrive); }

void ExerciseEntry(DATA_CONTAINER* container, const char* name, int32_t index) {
  if (container->OpenEntry(name, "rb") == nullptr) return;
  int32_t size = container->EntrySize();
  container->SeekEntry(size / 2, 0);
  container->SeekEntry(-size, 1);
  container->SeekEntry(size, 1);
  container->SeekEntry(1, 2);
  container->SeekEntry(size + 1, 0);
  container->SeekEntry(-1, 0);
  container->SeekEntry(0, 0);
  std::vector<uint8_t> buffer(512);
  int32_t item_size = 1 + index % 7;
  while (container->ReadEntry(buffer.data(), item_size, static_cast<int32_t>(buffer.size()) / item_size) > 0) {}
  container->CloseEntry();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& root = FuzzRoot();
  if (!WriteHostFile((root / "FUZZ.TCS").string(), std::vector<uint8_t>(data, data + size))) return 0;
  DATA_CONTAINER container("Y:\\FUZZ.TCS");
  if (container.Status() != CONTAINER_READY) return 0;
  char found[CONTAINER_NAME_SIZE];
  for (int32_t i = 0; i < container.EntryCount(); ++i) {
    std::string name = container.EntryName(i);
    std::string pattern = "*." + (name.size() >= 3 ? name.substr(name.size() - 3) : name);
    for (int more = container.FindFirst(pattern.c_str(), found); more == 0; more = container.FindNext(found)) {}
    ExerciseEntry(&container, name.c_str(), i);
  }
  return 0;
}
