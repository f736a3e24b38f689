// Fuzz target of the tackle name readers: any bytes as the names of a reel, a line, a rod and a
// lure (cut to their fields as the record lists keep them), read into the records the scene
// holds and into the bite model's lure row.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/record_file.h"
#include "fishing/bite_model.h"
#include "fishing/reel_line.h"
#include "fishing/rigged_lure.h"
#include "fishing/rod_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Four names, each up to a list entry's 13 characters.
  char names[4][RECORD_BASE_SIZE] = {};
  size_t at = 0;
  for (auto& name : names) {
    size_t n = 0;
    while (at < size && data[at] != '\n' && n + 1 < sizeof name) name[n++] = static_cast<char>(data[at++]);
    while (at < size && data[at] != '\n') ++at;
    ++at;
  }
  const REEL_RECORD reel(names[0]);
  const LINE_RECORD line(names[1]);
  const ROD_MODEL rod(names[2]);
  RECORD_LIST_ENTRY entry{};
  std::memcpy(entry.base, names[3], sizeof entry.base);
  const RIGGED_LURE lure(entry, nullptr);
  BITE_MODEL bite;
  bite.ComputeActivity(2, 1, 1, 0, 0, lure.lure_number - 1, 0, 0, 0, 5);
  const int32_t number = LureNumberFromName(names[3]) + RodNumberFromName(names[2]) + TackleGradeFromName(names[0]);
  const float total = reel.drag_force_unit + line.strength + rod.rod_length + lure.mass + bite.activity[0];
  return number < -3 || !(total >= 0.0f) ? 1 : 0;
}
