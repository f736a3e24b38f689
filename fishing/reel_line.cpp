// Reels and lines: the drag and the strength their names stand for.
#include "fishing/reel_line.h"

#include <cstring>

namespace {

// Copies no terminator: the field must arrive zero-filled, as the records' initializers leave it,
// and its last byte stays zero. A null name leaves it empty.
void CopyName(char* field, const char* name) {
  if (name != nullptr) std::memcpy(field, name, strnlen(name, TACKLE_NAME_SIZE - 1));
}

}  // namespace

int32_t TackleGradeFromName(const char* name) {
  if (name == nullptr) return -1;
  const size_t length = strnlen(name, TACKLE_NAME_SIZE - 1);
  if (length == 0) return -1;
  const char last = name[length - 1];
  // "REE002" ends in '2' and gives 1.
  return last >= '1' && last <= '3' ? last - '1' : -1;
}

float ReelDragUnit(int32_t grade) {
  static const float kUnits[3] = {3.55936f, 4.4492f, 5.33904f};
  // The range check turns grade -1 into 0 instead of an out-of-bounds read.
  return grade >= 0 && grade < 3 ? kUnits[grade] : 0.0f;
}

float LineStrength(int32_t grade) {
  static const float kStrengths[3] = {35.5936f, 44.492f, 53.3904f};
  return grade >= 0 && grade < 3 ? kStrengths[grade] : 0.0f;
}

REEL_RECORD::REEL_RECORD(const char* reel_name) {
  CopyName(name, reel_name);
  // Grades the stored copy, so CopyName must run first.
  drag_force_unit = ReelDragUnit(TackleGradeFromName(name));
}

LINE_RECORD::LINE_RECORD(const char* line_name) {
  CopyName(name, line_name);
  strength = LineStrength(TackleGradeFromName(name));
}
