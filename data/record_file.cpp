// Record files: header checks on opening, creation through a temporary file so no save can
// destroy the old file, and the sorted picker lists built from directories and containers.
#include "data/record_file.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "data/data_container.h"
#include "kits/dos/dos_file.h"

namespace {

// The NUL is part of the signature and is compared too, so a file starting with "TARNWX" is
// refused.
constexpr char kSignature[6] = {'T', 'A', 'R', 'N', 'W', '\0'};
constexpr int kKeyLength = 8;  // a file base name holds the first 8 characters of a description

// The temporary files of the record files being written, by their streams.
std::map<FILE*, std::unique_ptr<DOS_SAFE_FILE>>& SafeFiles() {
  // An entry owns its DOS_SAFE_FILE from CreateRecordFile until FinishRecordFile or
  // AbandonRecordFile erases it. A stream that gets neither call keeps its entry.
  static std::map<FILE*, std::unique_ptr<DOS_SAFE_FILE>> files;
  return files;
}

// Low byte first. The two bytes join as an int and the cast brings back the sign: FF FF becomes
// 65535 and then -1.
int16_t GetI16(const uint8_t* at) { return static_cast<int16_t>(at[0] | at[1] << 8); }

void PutI16(uint8_t* at, int16_t value) {
  at[0] = static_cast<uint8_t>(value & 0xFF);
  at[1] = static_cast<uint8_t>((static_cast<uint16_t>(value) >> 8) & 0xFF);
}

// One fixed case folding for every comparison of names and descriptions.
unsigned char Fold(char c) {
  // The character is made unsigned first, so bytes from 0x80 up sort after ASCII instead of
  // counting as negative. Only a-z is folded, whatever the locale.
  unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - ('a' - 'A')) : u;
}

// Length of a text, looking at no more than `limit` bytes of it.
size_t BoundedLength(const char* text, size_t limit) {
  size_t length = 0;
  while (length < limit && text[length] != '\0') ++length;
  return length;
}

// Copies a text into a fixed field, cut so that its NUL always fits.
void CopyText(char* field, size_t size, const char* text) {
  // The whole field is zeroed and at most size - 1 bytes are copied, so the last byte stays NUL
  // and no old text remains behind a shorter one. A null text gives an empty field. The text must
  // not lie in the field itself, as it would be cleared before the copy.
  std::memset(field, 0, size);
  if (text != nullptr) std::memcpy(field, text, BoundedLength(text, size - 1));
}

// An exchange sort in place. Rows with equal descriptions may change their order: B1, B2, A
// becomes A, B2, B1, because A trades places with B1.
void SortByDescription(int32_t count, RECORD_LIST_ENTRY* list) {
  for (int32_t i = 0; i + 1 < count; ++i) {
    for (int32_t j = i + 1; j < count; ++j) {
      if (CompareNoCase(list[i].description, list[j].description) > 0) {
        RECORD_LIST_ENTRY swap = list[i];
        list[i] = list[j];
        list[j] = swap;
      }
    }
  }
}

bool IsPickerChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
}

// Sets a row, whether it came from a file or from a container entry.
void FillListEntry(const std::string& base, int type, int32_t version, int32_t value, const char* description,
                   RECORD_LIST_ENTRY* entry) {
  CopyText(entry->base, sizeof entry->base, base.c_str());
  CopyText(entry->description, sizeof entry->description, description);
  entry->type = type;
  entry->version = version;
  entry->value = value;
}

// Opens and checks one listed file and fills its row; false when it does not fit.
bool ReadListFile(const char* path, const std::string& base, int type, RECORD_LIST_ENTRY* entry) {
  // These -1 values reach the row only for REC_PLAIN; OpenRecordFile replaces them for the other
  // types.
  int32_t version = -1;
  int32_t value = -1;
  char description[RECORD_DESCRIPTION_SIZE];
  if (type == REC_PLAIN) {
    // A plain file has no header to check, so it is opened only to prove that it can be read.
    FILE* file = DosFopen(path, "rb");
    if (file == nullptr) return false;
    std::fclose(file);
    CopyText(description, sizeof description, base.c_str());
  } else {
    FILE* file = OpenRecordFile(path, type, &version, &value, description, nullptr);
    if (file == nullptr) return false;
    std::fclose(file);
  }
  FillListEntry(base, type, version, value, description, entry);
  return true;
}

// The base of a found name: the extension and its dot cut off. False when nothing is left.
bool CutExtension(const char* name, size_t extension_length, std::string* base) {
  // Only lengths are compared here, since the search pattern has already matched the extension.
  // "LAKE.TXT" with an extension length of 4 gives "LAKE"; ".TXT" alone gives false.
  size_t length = std::strlen(name);
  if (length <= extension_length) return false;
  base->assign(name, length - extension_length);
  return true;
}

// One pass over the container: every entry's header is checked as OpenRecordFile checks it,
// but the file is opened once for the whole list, not once a record.
void ListContainer(DATA_CONTAINER* container, const std::string& extension, int type, int32_t capacity, int32_t* count,
                   RECORD_LIST_ENTRY* list) {
  if (container == nullptr || *count >= capacity) return;
  const std::string pattern = "*" + extension;
  container->ReadEntryHeads(pattern.c_str(), RECORD_HEADER_SIZE, [&](const CONTAINER_ENTRY_HEAD& head) {
    std::string base;
    RECORD_FILE_HEADER header;
    // The order of the tests matters: decoding reads 48 bytes, so the head must be known to hold
    // that many before DecodeRecordFileHeader sees it.
    if (CutExtension(head.name, extension.size(), &base) && head.size >= RECORD_HEADER_SIZE &&
        head.length == RECORD_HEADER_SIZE && DecodeRecordFileHeader(head.bytes, &header) && header.type == type) {
      FillListEntry(base, type, header.version, header.value, header.description, &list[*count]);
      ++*count;
    }
    // False once the list is full, because one more match would be written to list[capacity].
    return *count < capacity;
  });
}

void ListDirectory(const std::string& folder, const std::string& extension, int type, int32_t capacity, int32_t* count,
                   RECORD_LIST_ENTRY* list) {
  std::string pattern = folder + "*" + extension;
  DOS_FIND find{};
  // The count is tested before each pass, so list[*count] is a real row. The step to the next file
  // sits in the loop header, so names skipped by `continue` still advance the search.
  for (int found = DosFindFirst(pattern.c_str(), DOS_ATTR_NORMAL, &find); found == 0 && *count < capacity;
       found = DosFindNext(&find)) {
    std::string base;
    if (!CutExtension(find.name, extension.size(), &base) || !IsValidBaseName(base.c_str())) continue;
    std::string path = folder + find.name;
    // ReadListFile fills the row only after its checks succeed. A refused file leaves the count
    // alone, and the next file gets the same row.
    if (ReadListFile(path.c_str(), base, type, &list[*count])) ++*count;
  }
  DosFindClose(&find);
}

}  // namespace

// NUL sorts below every other byte, so "AB" comes before "ABC". With a limit of 8, "Blue Lake
// North" and "Blue Lake South" are equal, since they first differ after the eighth character.
int CompareNoCase(const char* a, const char* b, size_t limit) {
  for (size_t i = 0; i < limit; ++i) {
    unsigned char x = Fold(a[i]);
    unsigned char y = Fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
    if (x == '\0') return 0;
  }
  return 0;
}

void EncodeRecordFileHeader(const RECORD_FILE_HEADER& header, uint8_t bytes[RECORD_HEADER_SIZE]) {
  // Clearing first leaves the reserved bytes 12..15 zero and ends the description: at most 31
  // characters go to offset 16, so byte 47 stays NUL.
  std::memset(bytes, 0, RECORD_HEADER_SIZE);
  std::memcpy(bytes, kSignature, sizeof kSignature);
  PutI16(bytes + 6, header.type);
  PutI16(bytes + 8, header.version);
  PutI16(bytes + 10, header.value);
  size_t length = BoundedLength(header.description, RECORD_DESCRIPTION_SIZE - 1);
  std::memcpy(bytes + 16, header.description, length);
}

bool DecodeRecordFileHeader(const uint8_t bytes[RECORD_HEADER_SIZE], RECORD_FILE_HEADER* header) {
  // On a wrong signature `header` is left unset. The type is only decoded here; checking it is up
  // to the caller.
  if (std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return false;
  header->type = GetI16(bytes + 6);
  header->version = GetI16(bytes + 8);
  header->value = GetI16(bytes + 10);
  std::memcpy(header->description, bytes + 16, RECORD_DESCRIPTION_SIZE);
  header->description[RECORD_DESCRIPTION_SIZE - 1] = '\0';  // a full field is cut, not overrun
  return true;
}

FILE* OpenRecordFile(const char* path, int type, int32_t* version, int32_t* value,
                     char description[RECORD_DESCRIPTION_SIZE], DATA_CONTAINER* container) {
  if (path == nullptr) return nullptr;
  uint8_t bytes[RECORD_HEADER_SIZE];
  FILE* stream = nullptr;
  bool read = false;
  if (container != nullptr) {
    stream = container->OpenEntry(path, "rb");
    if (stream == nullptr) return nullptr;
    // The entry size is tested before reading, so a short entry is refused without a read.
    read = container->EntrySize() >= RECORD_HEADER_SIZE && container->ReadEntry(bytes, RECORD_HEADER_SIZE, 1) == 1;
  } else {
    stream = DosFopen(path, "rb");
    if (stream == nullptr) return nullptr;
    long size = -1;
    // The size stays -1 when the seek fails, and so fails the 48-byte test below. Measuring leaves
    // the stream at its end, so it must go back to the start before the header is read. That read
    // then leaves it at the body.
    if (std::fseek(stream, 0, SEEK_END) == 0) size = std::ftell(stream);
    read = size >= RECORD_HEADER_SIZE && std::fseek(stream, 0, SEEK_SET) == 0 &&
           std::fread(bytes, RECORD_HEADER_SIZE, 1, stream) == 1;
  }
  RECORD_FILE_HEADER header;
  // `read` is tested first, so `bytes` is not decoded when it was never filled. From here on the
  // stream is open, and a refusal must close it through whichever side opened it.
  if (!read || !DecodeRecordFileHeader(bytes, &header) || header.type != type) {
    if (container != nullptr)
      container->CloseEntry();
    else
      std::fclose(stream);
    return nullptr;
  }
  // The outputs are written only once every check has passed, so a null result leaves the caller's
  // variables unchanged.
  if (version != nullptr) *version = header.version;
  if (value != nullptr) *value = header.value;
  if (description != nullptr) std::memcpy(description, header.description, RECORD_DESCRIPTION_SIZE);
  return stream;
}

FILE* CreateRecordFile(const char* path, int type, int version, int value, const char* description) {
  if (path == nullptr) return nullptr;
  auto safe = std::make_unique<DOS_SAFE_FILE>();
  FILE* stream = safe->Open(path, "wb");
  if (stream == nullptr) return nullptr;
  RECORD_FILE_HEADER header;
  // The header stores 16 bits for each number, so type, version and value must fit in
  // -32768..32767.
  header.type = static_cast<int16_t>(type);
  header.version = static_cast<int16_t>(version);
  header.value = static_cast<int16_t>(value);
  CopyText(header.description, sizeof header.description, description);
  uint8_t bytes[RECORD_HEADER_SIZE];
  EncodeRecordFileHeader(header, bytes);
  // The flush makes a write error show here, before the caller gets a stream, rather than at some
  // later write.
  if (std::fwrite(bytes, sizeof bytes, 1, stream) != 1 || std::fflush(stream) != 0) {
    safe->Abort();
    return nullptr;
  }
  // The map takes ownership, because the caller gets only the plain stream and has to find the
  // safe file again through it.
  SafeFiles()[stream] = std::move(safe);
  return stream;
}

int FinishRecordFile(FILE* stream) {
  auto it = SafeFiles().find(stream);
  if (stream == nullptr || it == SafeFiles().end()) return 0;
  int result = it->second->Commit() == 0 ? 1 : 0;
  // The entry goes whether or not the commit worked, so a second call with this stream returns 0.
  // It must not linger, since a stream opened later may have the same address.
  SafeFiles().erase(it);
  return result;
}

void AbandonRecordFile(FILE* stream) {
  auto it = SafeFiles().find(stream);
  if (stream == nullptr || it == SafeFiles().end()) return;
  it->second->Abort();
  SafeFiles().erase(it);
}

// The directory argument is unused for the container types: their entries have no path.
void ListRecordFiles(const char* directory, const char* subdirectory, const char* extension, int type, int32_t capacity,
                     int32_t* count, RECORD_LIST_ENTRY** list) {
  if (capacity <= 0) capacity = RECORD_LIST_DEFAULT_CAPACITY;
  int32_t found = 0;
  // The parentheses zero every row, so the unused ones hold empty texts and zeros.
  RECORD_LIST_ENTRY* entries = new RECORD_LIST_ENTRY[capacity]();
  std::string ext = extension != nullptr ? extension : "";
  if (type == REC_SITE) {
    ListContainer(Container(CONTAINER_SITE), ext, type, capacity, &found, entries);
  } else if (type >= REC_LURE && type <= REC_LINE) {
    ListContainer(Container(CONTAINER_EQUIPMENT), ext, type, capacity, &found, entries);
  } else {
    // The parts are joined with no separator, and ListDirectory appends "*" directly, so the last
    // non-empty part must bring its own backslash.
    std::string folder =
        std::string(directory != nullptr ? directory : "") + (subdirectory != nullptr ? subdirectory : "");
    ListDirectory(folder, ext, type, capacity, &found, entries);
  }
  // Rods, reels and lines keep the catalogue's own order.
  if (type != REC_ROD && type != REC_REEL && type != REC_LINE) SortByDescription(found, entries);
  if (count != nullptr) *count = found;
  if (list != nullptr)
    *list = entries;
  else
    delete[] entries;
}

int32_t FindRecordListEntry(const char* key, int32_t count, const RECORD_LIST_ENTRY* list, int mode) {
  if (key == nullptr || list == nullptr) return -1;
  for (int32_t i = 0; i < count; ++i) {
    // Mode 0 compares 8 characters because a file base name is made from that many: two
    // descriptions alike that far lead to the same file.
    bool match = mode == 2   ? CompareNoCase(list[i].base, key) == 0
                 : mode == 1 ? CompareNoCase(list[i].description, key) == 0
                             : CompareNoCase(list[i].description, key, kKeyLength) == 0;
    if (match) return i;
  }
  return -1;
}

int InsertRecordListEntry(const char* base, const char* description, int type, int version, int value, int32_t* count,
                          RECORD_LIST_ENTRY* list, int32_t capacity) {
  // `capacity` must not exceed the rows really allocated in `list`, as the new row is written at
  // the old count.
  if (count == nullptr || list == nullptr || *count < 0 || *count >= capacity) return 0;
  RECORD_LIST_ENTRY& entry = list[*count];
  CopyText(entry.base, sizeof entry.base, base);
  CopyText(entry.description, sizeof entry.description, description);
  entry.type = type;
  entry.version = version;
  entry.value = value;
  ++*count;
  // Sorting may move any row, so indexes taken before the insertion no longer hold.
  SortByDescription(*count, list);
  return 1;
}

int32_t UpdateRecordListEntry(const char* description, int version, int32_t count, RECORD_LIST_ENTRY* list) {
  // The new description is also the search key, so it can replace only one with the same first 8
  // characters, ignoring case. The list is not sorted again and the returned index stays right.
  int32_t index = FindRecordListEntry(description, count, list, 0);
  if (index < 0) return -1;
  CopyText(list[index].description, sizeof list[index].description, description);
  list[index].version = version;
  return index;
}

int32_t RemoveRecordListEntry(const char* description, int32_t* count, RECORD_LIST_ENTRY* list) {
  if (count == nullptr) return -1;
  int32_t index = FindRecordListEntry(description, *count, list, 0);
  if (index < 0) return -1;
  // The later rows move up by one, which keeps the order. The slot behind the new count still
  // holds a copy of the last row.
  for (int32_t i = index; i + 1 < *count; ++i) list[i] = list[i + 1];
  --*count;
  return index;
}

void SelectRecordsByValue(int32_t count, const RECORD_LIST_ENTRY* list, int32_t key, int32_t maximum, int32_t* selected,
                          int32_t* indexes) {
  int32_t taken = 0;
  if (list != nullptr && indexes != nullptr) {
    for (int32_t i = 0; i < count && taken < maximum; ++i) {
      if (list[i].value == key) indexes[taken++] = i;
    }
  }
  if (selected != nullptr) *selected = taken;
}

int MakeRecordFileName(const char* display_name, char base[9]) {
  if (base == nullptr) return 0;
  // The name is emptied before the checks, so every refusal with a non-null `base` leaves an empty
  // text.
  base[0] = '\0';
  if (display_name == nullptr) return 0;
  size_t length = BoundedLength(display_name, RECORD_DESCRIPTION_SIZE);
  // A length of 32 means no NUL was found within the field size, so the name is too long.
  if (length == 0 || length >= static_cast<size_t>(RECORD_DESCRIPTION_SIZE)) return 0;
  for (size_t i = 0; i < length; ++i) {
    // Every character is checked, including those past the eighth that never reach the base name.
    if (!IsPickerChar(display_name[i])) return 0;
  }
  // Nine zeros leave a NUL after even a full 8-character name. "Big Bass Lake" becomes "BIG_BASS",
  // and so does "Big Bass Pond".
  std::memset(base, 0, 9);
  for (size_t i = 0; i < length && i < 8; ++i) {
    char c = display_name[i];
    base[i] = c == ' ' ? '_' : static_cast<char>(Fold(c));
  }
  return 1;
}

bool IsValidBaseName(const char* name) {
  if (name == nullptr) return false;
  // Looking at 9 characters is enough to tell a name of 8 from a longer one.
  size_t length = BoundedLength(name, 9);
  if (length == 0 || length > 8) return false;
  for (size_t i = 0; i < length; ++i) {
    char c = name[i];
    // Dots, colons and backslashes are refused, so a path built from the name cannot gain another
    // directory or extension. Lower-case letters are refused too.
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}
