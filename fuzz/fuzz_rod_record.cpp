// Fuzz target of the rod record reader: any bytes as a rod's entry of the equipment catalogue,
// loaded by name and as the rod in use, then bent at angles, distances and tensions taken
// from the same bytes (NaN and infinities among them).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "data/data_container.h"
#include "datagen/container_writer.h"
#include "fishing/rod_model.h"
#include "fuzz/fuzz_drive.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFuzzDrive = 25;  // Y:

float FloatAt(const uint8_t* data, size_t size, size_t at) {
  float value = 0.0f;
  if (at + sizeof value <= size) std::memcpy(&value, data + at, sizeof value);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool table = InitRodTable() == 0;
  if (!table) return 0;
  const fs::path& root = FuzzDrive("rod", kFuzzDrive);
  std::vector<uint8_t> bytes(data, data + size);
  CONTAINER_WRITER writer;
  writer.Add("ROD002.ROD", bytes);
  writer.Add("FUZZ.ROD", bytes);
  if (!writer.Write((root / "FUZZ.TCE").string())) return 0;
  DATA_CONTAINER container("Y:\\FUZZ.TCE");
  if (container.Status() != CONTAINER_READY) return 0;
  LoadRodBendRecord(&container, "FUZZ", RodBendTable());
  DATA_CONTAINER* saved = g_program.containers[CONTAINER_EQUIPMENT];
  g_program.containers[CONTAINER_EQUIPMENT] = &container;
  ROD_MODEL rod("ROD002");
  g_program.containers[CONTAINER_EQUIPMENT] = saved;
  for (size_t at = 48; at + 12 <= size && at < 48 + 12 * 8; at += 12) {
    ComputeRodBend(FloatAt(data, size, at), FloatAt(data, size, at + 4), FloatAt(data, size, at + 8));
  }
  ComputeRodBend(rod.rod_length * 50.0f, 100.0f, 12.0f);
  return rod.shape == RodShape() ? 0 : 1;
}
