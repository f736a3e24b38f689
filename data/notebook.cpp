// The notebook: the player's free text, saved as NOTEBOOK\<base>.NOT and exported as a plain
// text file TEXTFILE\<base>.TXT ended by the DOS end-of-file mark.
#include "data/notebook.h"

#include <cstring>

#include "data/field_codec.h"
#include "data/trip_state.h"
#include "kits/dos/dos_file.h"

namespace {

// Largest .NOT body: length, text and the two editor positions.
constexpr size_t kMaxBody = 4 + NOTEBOOK_TEXT_SIZE + 8;

std::string NotebookPath(const char* base) { return UserFilePath("NOTEBOOK", base, ".NOT"); }

std::string ExportPath(const char* base) { return UserFilePath("TEXTFILE", base, ".TXT"); }

// A length within the field whose last text byte is the NUL.
bool TextIsEnded(const NOTEBOOK& notebook) {
  // The range test has to come first, because text[length - 1] may be read only when that index
  // lies in 0..8191. "HELLO" has length 6 and its NUL at text[5].
  return notebook.length >= 1 && notebook.length <= NOTEBOOK_TEXT_SIZE && notebook.text[notebook.length - 1] == '\0';
}

}  // namespace

void ClearNotebookText(NOTEBOOK* notebook) {
  // The length counts the NUL, so an empty text has length 1 and still passes TextIsEnded.
  notebook->length = 1;
  std::memset(notebook->text, 0, sizeof notebook->text);
  notebook->top_line = 0;
  notebook->cursor = 0;
}

bool ReadNotebookFile(const char* base, NOTEBOOK* notebook) {
  if (!IsValidBaseName(base)) return false;
  int32_t version = 0;
  char description[RECORD_DESCRIPTION_SIZE];
  std::vector<uint8_t> body;
  if (!LoadRecordBody(NotebookPath(base), REC_NOTEBOOK, &version, description, kMaxBody, &body)) return false;
  // The fields go into a local record, so a failed read leaves the caller's notebook as it was.
  // LoadNotebook depends on this: it passes notebook.base as `base`, which is copied into
  // read.base before the whole record is overwritten.
  NOTEBOOK read{};
  FIELD_READER in(body.data(), body.size());
  // The length is checked before it sizes the copy into the text field. Bytes past it stay zero
  // from the initialiser.
  if (!in.GetI32(&read.length) || read.length < 1 || read.length > NOTEBOOK_TEXT_SIZE) return false;
  in.GetBytes(read.text, static_cast<size_t>(read.length));
  in.GetI32(&read.top_line);
  in.GetI32(&read.cursor);
  if (in.Failed() || !TextIsEnded(read)) return false;
  CopyFieldText(read.base, sizeof read.base, base);
  CopyFieldText(read.name, sizeof read.name, description);
  *notebook = read;
  return true;
}

int TRIP_STATE::NewNotebook() {
  // "+" is not a valid base name, so SaveNotebook and DeleteNotebook return 0 until the notebook
  // gets a real one.
  CopyFieldText(notebook.base, sizeof notebook.base, NOTEBOOK_NEW_BASE);
  CopyFieldText(notebook.name, sizeof notebook.name, NOTEBOOK_NEW_NAME);
  ClearNotebookText(&notebook);
  notebook_changed = 1;
  return 1;
}

int TRIP_STATE::LoadNotebook() {
  if (!ReadNotebookFile(notebook.base, &notebook)) return 0;
  notebook_changed = 0;
  return 1;
}

int TRIP_STATE::SaveNotebook() {
  if (!IsValidBaseName(notebook.base) || !TextIsEnded(notebook)) return 0;
  FIELD_WRITER out;
  // The field order must match ReadNotebookFile. Only the used text is written: length 6 gives a
  // body of 4 + 6 + 8 = 18 bytes.
  out.PutI32(notebook.length);
  out.PutBytes(notebook.text, static_cast<size_t>(notebook.length));
  out.PutI32(notebook.top_line);
  out.PutI32(notebook.cursor);
  if (SaveRecordBody(NotebookPath(notebook.base), REC_NOTEBOOK, 0, notebook.name, out.Bytes()) == 0) return 0;
  notebook_changed = 0;
  return 1;
}

// An empty notebook has nothing to export: it fails, and an old export of that name stays.
int TRIP_STATE::ExportNotebookText(const char* base) const {
  if (!IsValidBaseName(base) || !TextIsEnded(notebook) || notebook.length < 2) return 0;
  // The NUL is dropped and the end mark takes its place: length 6 gives five letters and then
  // 0x1A.
  std::vector<uint8_t> bytes(notebook.text, notebook.text + notebook.length - 1);
  bytes.push_back(NOTEBOOK_EXPORT_END);
  DOS_SAFE_FILE file;
  FILE* stream = file.Open(ExportPath(base).c_str(), "wb");
  if (stream == nullptr) return 0;
  if (!WriteFieldBlock(stream, bytes)) {
    file.Abort();
    return 0;
  }
  return file.Commit() == 0 ? 1 : 0;
}

int TRIP_STATE::NotebookTextFileExists(const char* base) const {
  if (!IsValidBaseName(base)) return 0;
  // The file counts as present only if it can be opened for reading.
  FILE* stream = DosFopen(ExportPath(base).c_str(), "rb");
  if (stream == nullptr) return 0;
  std::fclose(stream);
  return 1;
}

int TRIP_STATE::DeleteNotebook() {
  if (!IsValidBaseName(notebook.base)) return 0;
  return DosRemove(NotebookPath(notebook.base).c_str()) == 0 ? 1 : 0;
}

int TRIP_STATE::MakeNotebookFileName(const char* display_name, char base[9]) {
  return MakeRecordFileName(display_name, base);
}

int TRIP_STATE::NotebookChanged(const NOTEBOOK& copy, bool with_positions) const {
  if (notebook.length != copy.length) return 1;
  if (with_positions && (notebook.top_line != copy.top_line || notebook.cursor != copy.cursor)) return 1;
  // A length outside the field makes the comparison cover the whole field, so memcmp stays within
  // its 8192 bytes. Otherwise bytes after the counted text are ignored. Base and name are not
  // compared.
  int32_t length = notebook.length >= 0 && notebook.length <= NOTEBOOK_TEXT_SIZE ? notebook.length : NOTEBOOK_TEXT_SIZE;
  return std::memcmp(notebook.text, copy.text, static_cast<size_t>(length)) != 0 ? 1 : 0;
}
