// Angler files: the player's persona saved as ANGLERS\<base>.ANG, a header whose
// description is the display name, then luck and level.
#include "data/angler_file.h"

#include "data/field_codec.h"
#include "data/trip_state.h"
#include "kits/dos/dos_file.h"

namespace {

// Angler file body: luck and level.
constexpr size_t kBodySize = ANGLER_FILE_SIZE - RECORD_HEADER_SIZE;

std::string AnglerPath(const char* base) { return UserFilePath("ANGLERS", base, ".ANG"); }

bool IsClass(int32_t value) { return value >= 0 && value <= 2; }

}  // namespace

// Any version loads; a body that is short or out of range is refused whole.
int TRIP_STATE::LoadAngler() {
  if (!IsValidBaseName(angler.base)) return 0;
  int32_t version = 0;
  char description[RECORD_DESCRIPTION_SIZE];
  std::vector<uint8_t> body;
  if (!LoadRecordBody(AnglerPath(angler.base), REC_ANGLER, &version, description, kBodySize, &body)) return 0;
  FIELD_READER in(body.data(), body.size());
  int32_t luck = 0, level = 0;
  if (!in.GetI32(&luck) || !in.GetI32(&level) || !IsClass(luck) || !IsClass(level)) return 0;
  CopyFieldText(angler.name, sizeof angler.name, description);
  angler.luck = luck;
  angler.level = level;
  return 1;
}

int TRIP_STATE::SaveAngler() {
  if (!IsValidBaseName(angler.base) || !FieldTextEnded(angler.name, sizeof angler.name)) return 0;
  FIELD_WRITER out;
  out.PutI32(angler.luck);
  out.PutI32(angler.level);
  return SaveRecordBody(AnglerPath(angler.base), REC_ANGLER, 0, angler.name, out.Bytes());
}

int TRIP_STATE::DeleteAngler(const char* base) {
  if (!IsValidBaseName(base)) return 0;
  return DosRemove(AnglerPath(base).c_str()) == 0 ? 1 : 0;
}

int TRIP_STATE::MakeAnglerFileName(const char* display_name, char base[9]) {
  return MakeRecordFileName(display_name, base);
}
