// Fuzz target of the record file reader: any bytes as a record file on disk and as entries
// of the sites and equipment containers, opened, read to the end and listed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data/data_container.h"
#include "data/record_file.h"
#include "datagen/byte_writer.h"
#include "datagen/container_writer.h"
#include "fuzz/fuzz_drive.h"
#include "kits/dos/dos_path.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFuzzDrive = 25;  // Y:, out of the way of the program's own drives

const fs::path& FuzzRoot() { return FuzzDrive("record", kFuzzDrive); }

void ListAndRelease(const char* directory, const char* extension, int type) {
  int32_t count = 0;
  RECORD_LIST_ENTRY* list = nullptr;
  ListRecordFiles(directory, "", extension, type, 0, &count, &list);
  if (count > 0) FindRecordListEntry(list[0].description, count, list, 0);
  delete[] list;
}

void ReadFromFile(int type) {
  int32_t version = 0, value = 0;
  char description[RECORD_DESCRIPTION_SIZE];
  FILE* file = OpenRecordFile("Y:\\FUZZ.ANG", type, &version, &value, description, nullptr);
  if (file == nullptr) return;
  uint8_t body[256];
  while (std::fread(body, 1, sizeof body, file) > 0) {}
  std::fclose(file);
}

void ReadFromContainer(DATA_CONTAINER* container, const char* name, int type) {
  int32_t version = 0, value = 0;
  char description[RECORD_DESCRIPTION_SIZE];
  if (OpenRecordFile(name, type, &version, &value, description, container) == nullptr) return;
  uint8_t body[256];
  while (container->ReadEntry(body, 3, 85) > 0) {}
  container->CloseEntry();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& root = FuzzRoot();
  std::vector<uint8_t> bytes(data, data + size);
  // The type the input claims, so inputs get past the type check as well.
  int type = size >= 8 ? static_cast<int16_t>(data[6] | data[7] << 8) : REC_ANGLER;
  if (WriteHostFile((root / "FUZZ.ANG").string(), bytes)) {
    ReadFromFile(type);
    ReadFromFile(REC_ANGLER);
    ListAndRelease("Y:\\", ".ANG", REC_ANGLER);
    ListAndRelease("Y:\\", ".ANG", REC_PLAIN);
  }

  CONTAINER_WRITER writer;
  writer.Add("FUZZ.SIT", bytes);
  writer.Add("FUZZ.LUR", bytes);
  writer.Add("FUZZ.ROD", bytes);
  if (!writer.Write((root / "FUZZ.TCE").string())) return 0;
  DATA_CONTAINER container("Y:\\FUZZ.TCE");
  if (container.Status() != CONTAINER_READY) return 0;
  ReadFromContainer(&container, "FUZZ.SIT", type);
  ReadFromContainer(&container, "fuzz.rod", REC_ROD);
  DATA_CONTAINER* saved_sites = g_program.containers[CONTAINER_SITE];
  DATA_CONTAINER* saved_equipment = g_program.containers[CONTAINER_EQUIPMENT];
  g_program.containers[CONTAINER_SITE] = &container;
  g_program.containers[CONTAINER_EQUIPMENT] = &container;
  ListAndRelease(nullptr, ".SIT", REC_SITE);
  ListAndRelease(nullptr, ".LUR", REC_LURE);
  ListAndRelease(nullptr, ".ROD", REC_ROD);
  g_program.containers[CONTAINER_SITE] = saved_sites;
  g_program.containers[CONTAINER_EQUIPMENT] = saved_equipment;
  return 0;
}
