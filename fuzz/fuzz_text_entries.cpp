// Fuzz target of the text entries: any bytes as the text container. Every entry is read
// whole with the texts' limit and with small ones, and the tips and lure texts built on the
// reader are loaded for every species, number and lure the container names; each text must
// end inside its buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/data_container.h"
#include "data/trip_conditions.h"
#include "data/trip_state.h"
#include "datagen/byte_writer.h"
#include "fuzz/fuzz_drive.h"
#include "platform/dos_services.h"
#include "platform/program_state.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFuzzDrive = 25;  // Y:, out of the way of the program's own drives
constexpr int32_t kMaxEntries = 64;

// A text that runs past its buffer is a fault the sanitizer may not see inside an array.
void CheckEnded(const char* text, size_t size) {
  if (strnlen(text, size) == size) std::abort();
}

TRIP_STATE& Trip() {
  static TRIP_STATE trip(0, nullptr, 0, nullptr);
  return trip;
}

// Loads the tip that the entry name "INF<code><nnn>.TWT" stands for, when it is one.
void LoadTipFor(const std::string& name) {
  if (name.size() != 12 || name.compare(0, 3, "INF") != 0 || name.compare(8, 4, ".TWT") != 0) return;
  for (int32_t category = 0; category < TIP_CATEGORIES; ++category) {
    if (name.compare(3, 2, SpeciesCode(category + 1)) != 0) continue;
    const int32_t number = std::atoi(name.substr(5, 3).c_str()) - 1;
    Trip().tip_category = category;
    Trip().tip_number = number;
    Trip().LoadTipText();
    CheckEnded(Trip().tip_text, sizeof Trip().tip_text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path& root = FuzzDrive("text", kFuzzDrive);
  if (!WriteHostFile((root / "FUZZ.TCT").string(), std::vector<uint8_t>(data, data + size))) return 0;
  DATA_CONTAINER container("Y:\\FUZZ.TCT");
  if (container.Status() != CONTAINER_READY) return 0;
  g_program.containers[CONTAINER_TEXTS] = &container;
  static char buffer[TRIP_TEXT_SIZE];
  const int32_t count = container.EntryCount() < kMaxEntries ? container.EntryCount() : kMaxEntries;
  for (int32_t i = 0; i < count; ++i) {
    const std::string name = container.EntryName(i);
    for (int limit : {TRIP_TEXT_SIZE, 1 + i % 97}) {
      const int result = ReadTextFile(name.c_str(), buffer, limit);
      if (result >= limit || result < -2) std::abort();
      if (result >= 0) CheckEnded(buffer, static_cast<size_t>(limit));
    }
    LoadTipFor(name);
    const size_t dot = name.find('.');
    if (dot != std::string::npos && name.substr(dot) == ".TWT") {
      Trip().LoadLureText(name.substr(0, dot).c_str());
      CheckEnded(Trip().lure_text, sizeof Trip().lure_text);
    }
  }
  // Every tip the game can ask for, whether the container has it or not.
  for (int32_t category = 0; category < TIP_CATEGORIES; ++category) {
    Trip().tip_category = category;
    Trip().tip_number = static_cast<int32_t>(size % 4);
    Trip().LoadTipText();
    CheckEnded(Trip().tip_text, sizeof Trip().tip_text);
  }
  g_program.containers[CONTAINER_TEXTS] = nullptr;
  return 0;
}
