// Loading a rod: its number and length from its name, and its bend table from the catalogue,
// decoded field by field so that only a whole, current record replaces the table.
#include "fishing/rod_model.h"

#include <cstring>
#include <vector>

#include "data/data_container.h"
#include "data/record_file.h"

// Builds a rod from its catalogue name: three digits give the number, the number gives the length,
// and the name plus ".ROD" selects the record that fills the shared bend table. The constructor
// runs these steps in order and resets the shape last, because the straight rod is decoded from
// the table just loaded.
int32_t RodNumberFromName(const char* name) {
  if (name == nullptr) return -1;
  int32_t number = 0;
  for (int i = 0; i < 6; ++i) {
    // Tested before the first three characters are skipped, so a short name is never read past its
    // end.
    if (name[i] == '\0') return -1;
    if (i < 3) continue;
    if (name[i] < '0' || name[i] > '9') return -1;
    number = number * 10 + (name[i] - '0');
  }
  return number;
}

float RodLengthForNumber(int32_t number) {
  float factor = 1.0f;
  if (number == 1) factor = 0.84f;
  if (number == 2) factor = 0.91f;
  return 190.0f * 0.01f * factor;
}

int LoadRodBendRecord(DATA_CONTAINER* container, const char* name, uint16_t* table) {
  if (container == nullptr || name == nullptr || table == nullptr) return 0;
  // Zero-filled, so the name ends in a NUL: at most 11 characters plus 4 use 15 of the 20 bytes.
  char entry[TACKLE_NAME_SIZE + 8] = {};
  const size_t length = strnlen(name, TACKLE_NAME_SIZE - 1);
  std::memcpy(entry, name, length);
  std::memcpy(entry + length, ".ROD", 4);
  int32_t version = 0;
  if (OpenRecordFile(entry, REC_ROD, &version, nullptr, nullptr, container) == nullptr) return 0;
  // A separate buffer, so that a failed read cannot leave the table half replaced.
  std::vector<uint8_t> body(ROD_BEND_TABLE_BYTES);
  const bool read = version == ROD_RECORD_VERSION && container->ReadEntry(body.data(), ROD_BEND_TABLE_BYTES, 1) == 1;
  container->CloseEntry();
  if (!read) return 0;
  for (int32_t i = 0; i < ROD_BEND_ENTRIES; ++i) {
    table[i] = static_cast<uint16_t>(body[2 * i] | body[2 * i + 1] << 8);  // y first, then x
  }
  return 1;
}

ROD_MODEL::ROD_MODEL(const char* rod_name) {
  // At most 11 characters are copied, which keeps the final NUL; a null name stays empty and gives
  // number -1.
  if (rod_name != nullptr) std::memcpy(name, rod_name, strnlen(rod_name, TACKLE_NAME_SIZE - 1));
  rod_number = RodNumberFromName(name);
  rod_length = RodLengthForNumber(rod_number);
  loaded = LoadRodBendRecord(Container(CONTAINER_EQUIPMENT), name, RodBendTable());
  shape = RodShape();
  ResetRodShape();
}
