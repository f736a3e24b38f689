// The data container reader: the directory is read and checked once against the file's
// size, so no later entry operation can reach outside the file.
#include "data/data_container.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kits/dos/dos_file.h"
#include "platform/dos_services.h"

namespace {

// The one stream buffer lent to whichever container opens an entry while it is free.
enum : int32_t { kBufferUnallocated = -1, kBufferFree = 0, kBufferTaken = 1 };
int32_t g_shared_buffer_state = kBufferUnallocated;
char* g_shared_buffer = nullptr;

// A count above this could not be addressed by the int32 offsets of any container file.
constexpr int32_t kMaxEntries = (INT32_MAX - CONTAINER_HEADER_SIZE) / CONTAINER_ENTRY_SIZE;

constexpr char kSignature[6] = {'Z', 'O', 'Z', 'U', 'V', '\0'};

int32_t GetI32(const uint8_t* at) {
  return static_cast<int32_t>(static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                              static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24);
}

void UpperCase(char* text) {
  for (; *text; ++text) *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

// Restores a stored name: complemented up to and including the FFh terminator; false when
// the 14 bytes hold no terminator.
bool RestoreName(const uint8_t* stored, char* name) {
  for (int32_t i = 0; i < CONTAINER_NAME_SIZE; ++i) {
    if (stored[i] == 0xFF) {
      name[i] = '\0';
      for (int32_t j = i + 1; j < CONTAINER_NAME_SIZE; ++j) name[j] = static_cast<char>(stored[j]);
      return true;
    }
    name[i] = static_cast<char>(~stored[i]);
  }
  return false;
}

// The search key of a "*.EXT" pattern: what follows "*.", upper-cased; empty when too short.
void MakeFindPattern(const char* pattern, char key[CONTAINER_NAME_SIZE]) {
  key[0] = '\0';
  if (pattern == nullptr || std::strlen(pattern) < 3) return;
  size_t length = std::strlen(pattern + 2);
  if (length > CONTAINER_NAME_SIZE - 1) length = CONTAINER_NAME_SIZE - 1;
  std::memcpy(key, pattern + 2, length);
  key[length] = '\0';
  UpperCase(key);
}

// True when upper-casing a name leaves it as it is.
bool IsUpperCase(const char* text) {
  for (; *text; ++text) {
    if (std::toupper(static_cast<unsigned char>(*text)) != static_cast<unsigned char>(*text)) return false;
  }
  return true;
}

// True when a stored name ends in the search key (the last three characters are compared).
bool MatchesFindPattern(const char* name, const char* key) {
  size_t length = std::strlen(name);
  return key[0] != '\0' && length >= 3 && std::strcmp(name + length - 3, key) == 0;
}

// Only reading modes: a writing mode would truncate the whole container.
bool IsReadMode(const char* mode) { return mode != nullptr && mode[0] == 'r' && std::strchr(mode, '+') == nullptr; }

}  // namespace

DATA_CONTAINER::DATA_CONTAINER(const std::string& path)
    : status_(CONTAINER_NOT_LOADED),
      path_(path),
      entry_count_(0),
      directory_(nullptr),
      stream_(nullptr),
      absolute_position_(0),
      current_entry_(nullptr),
      entry_position_(0),
      find_pattern_{},
      find_index_(-1),
      owns_shared_buffer_(0),
      directory_in_dos_memory_(false),
      directory_selector_(0) {
  if (g_shared_buffer_state == kBufferUnallocated) {
    uint16_t selector = 0;
    g_shared_buffer = static_cast<char*>(AllocDosMemory(CONTAINER_STREAM_BUFFER_SIZE, &selector));
    g_shared_buffer_state = g_shared_buffer != nullptr ? kBufferFree : kBufferTaken;
  }
  for (char& c : path_) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  LoadDirectory();
}

DATA_CONTAINER::~DATA_CONTAINER() {
  if (stream_ != nullptr) CloseEntry();
  ReleaseDirectory();
}

void DATA_CONTAINER::LoadDirectory() {
  FILE* file = DosFopen(path_.c_str(), "rb");
  if (file == nullptr) return;  // CONTAINER_NOT_LOADED
  long file_size = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) file_size = std::ftell(file);
  std::rewind(file);

  uint8_t header[CONTAINER_HEADER_SIZE];
  if (std::fread(header, 1, 6, file) != 6 || std::memcmp(header, kSignature, 6) != 0) {
    status_ = CONTAINER_BAD_SIGNATURE;
  } else if (std::fread(header + 6, 1, 4, file) != 4 || GetI32(header + 6) != CONTAINER_VERSION) {
    status_ = CONTAINER_BAD_DIRECTORY;
  } else if (std::fread(header + 10, 1, 6, file) != 6) {
    status_ = CONTAINER_BAD_COUNT;
  } else {
    int32_t count = GetI32(header + 10);
    long room = (file_size - CONTAINER_HEADER_SIZE) / CONTAINER_ENTRY_SIZE;
    if (count < 0 || count > kMaxEntries) {
      status_ = CONTAINER_BAD_COUNT;
    } else if (file_size < CONTAINER_HEADER_SIZE || count > room) {
      status_ = CONTAINER_BAD_DIRECTORY;  // the file ends inside the directory
    } else {
      entry_count_ = count;
      if (!AllocateDirectory()) {
        entry_count_ = 0;
        status_ = CONTAINER_BAD_COUNT;
      } else {
        status_ = CONTAINER_READY;
        for (int32_t i = 0; i < count; ++i) {
          uint8_t record[CONTAINER_ENTRY_SIZE];
          CONTAINER_ENTRY& entry = directory_[i];
          if (std::fread(record, 1, sizeof record, file) != sizeof record || !RestoreName(record, entry.name)) {
            status_ = CONTAINER_BAD_DIRECTORY;
            break;
          }
          entry.offset = GetI32(record + 14);
          entry.size = GetI32(record + 18);
          int64_t end = static_cast<int64_t>(entry.offset) + entry.size;
          if (entry.offset < 0 || entry.size < 0 || end > file_size || end > INT32_MAX) {
            status_ = CONTAINER_BAD_DIRECTORY;
            break;
          }
        }
      }
    }
  }
  std::fclose(file);
}

bool DATA_CONTAINER::AllocateDirectory() {
  if (entry_count_ == 0) return true;  // nothing to hold
  size_t bytes = static_cast<size_t>(entry_count_) * sizeof(CONTAINER_ENTRY);
  void* block = nullptr;
  if (bytes <= UINT32_MAX) block = AllocDosMemory(static_cast<uint32_t>(bytes), &directory_selector_);
  directory_in_dos_memory_ = block != nullptr;
  if (block == nullptr) block = std::calloc(static_cast<size_t>(entry_count_), sizeof(CONTAINER_ENTRY));
  if (block == nullptr) return false;
  directory_ = static_cast<CONTAINER_ENTRY*>(block);
  return true;
}

void DATA_CONTAINER::ReleaseDirectory() {
  if (directory_ == nullptr) return;
  if (directory_in_dos_memory_)
    FreeDosMemory(directory_selector_);
  else
    std::free(directory_);
  directory_ = nullptr;
  entry_count_ = 0;
}

const char* DATA_CONTAINER::EntryName(int32_t index) const {
  if (directory_ == nullptr || index < 0 || index >= entry_count_) return nullptr;
  return directory_[index].name;
}

CONTAINER_ENTRY* DATA_CONTAINER::FindEntry(const char* name) const {
  std::string wanted(name);
  for (char& c : wanted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (int32_t i = 0; i < entry_count_; ++i) {
    if (wanted == directory_[i].name) return &directory_[i];  // the first of equal names wins
  }
  return nullptr;
}

FILE* DATA_CONTAINER::OpenEntry(const char* name, const char* mode) {
  if (status_ != CONTAINER_READY || name == nullptr || !IsReadMode(mode)) return nullptr;
  CONTAINER_ENTRY* found = FindEntry(name);
  if (found == nullptr) return nullptr;

  FILE* stream = DosFopen(path_.c_str(), mode);
  if (stream == nullptr) return nullptr;
  // A text-mode stream has already been filled, too late for a buffer of ours.
  bool shared = g_shared_buffer_state == kBufferFree && std::strchr(mode, 't') == nullptr &&
                std::setvbuf(stream, g_shared_buffer, _IOFBF, CONTAINER_STREAM_BUFFER_SIZE) == 0;
  if (std::fseek(stream, found->offset, SEEK_SET) != 0) {
    std::fclose(stream);
    return nullptr;
  }
  if (shared) g_shared_buffer_state = kBufferTaken;
  owns_shared_buffer_ = shared ? 1 : 0;
  stream_ = stream;
  absolute_position_ = found->offset;
  entry_position_ = 0;
  current_entry_ = found;
  status_ = CONTAINER_ENTRY_OPEN;
  return stream_;
}

int DATA_CONTAINER::CloseEntry() {
  if (stream_ == nullptr) return EOF;
  int result = std::fclose(stream_);
  stream_ = nullptr;
  current_entry_ = nullptr;
  status_ = CONTAINER_READY;
  if (owns_shared_buffer_) {
    owns_shared_buffer_ = 0;
    g_shared_buffer_state = kBufferFree;
  }
  return result;
}

int DATA_CONTAINER::SeekEntry(int32_t offset, int origin) {
  if (current_entry_ == nullptr) return CONTAINER_SEEK_FAILED;
  int64_t target = entry_position_;
  if (origin == 0)
    target = offset;
  else if (origin == 1)
    target = static_cast<int64_t>(entry_position_) + offset;
  else if (origin == 2)
    target = static_cast<int64_t>(current_entry_->size) - offset;
  if (target < 0 || target > current_entry_->size) return CONTAINER_SEEK_FAILED;
  int32_t absolute = current_entry_->offset + static_cast<int32_t>(target);
  if (std::fseek(stream_, absolute, SEEK_SET) != 0) return CONTAINER_SEEK_FAILED;
  entry_position_ = static_cast<int32_t>(target);
  absolute_position_ = absolute;
  return 0;
}

int32_t DATA_CONTAINER::EntrySize() const { return current_entry_ != nullptr ? current_entry_->size : 0; }

int32_t DATA_CONTAINER::ReadEntry(void* buffer, int32_t item_size, int32_t count) {
  if (current_entry_ == nullptr || buffer == nullptr || item_size <= 0 || count <= 0) return 0;
  int32_t whole = (current_entry_->size - entry_position_) / item_size;
  int32_t wanted = count < whole ? count : whole;
  if (wanted <= 0) return 0;
  size_t got = std::fread(buffer, static_cast<size_t>(item_size), static_cast<size_t>(wanted), stream_);
  int32_t items = static_cast<int32_t>(got);
  entry_position_ += item_size * items;
  absolute_position_ += item_size * items;
  // A file cut short since the directory was read may have left a part item consumed.
  if (items < wanted) std::fseek(stream_, absolute_position_, SEEK_SET);
  return items;
}

int DATA_CONTAINER::FindFirst(const char* pattern, char name[CONTAINER_NAME_SIZE]) {
  MakeFindPattern(pattern, find_pattern_);
  return ScanFrom(0, name);
}

int DATA_CONTAINER::FindNext(char name[CONTAINER_NAME_SIZE]) { return ScanFrom(find_index_ + 1, name); }

int DATA_CONTAINER::ScanFrom(int32_t first, char name[CONTAINER_NAME_SIZE]) {
  if (find_pattern_[0] != '\0') {
    for (int32_t i = first < 0 ? 0 : first; i < entry_count_; ++i) {
      const char* entry = directory_[i].name;
      if (MatchesFindPattern(entry, find_pattern_)) {
        find_index_ = i;
        if (name != nullptr) std::memcpy(name, entry, std::strlen(entry) + 1);
        return 0;
      }
    }
  }
  find_pattern_[0] = '\0';
  return 1;
}

int32_t DATA_CONTAINER::ReadEntryHeads(const char* pattern, int32_t length, const CONTAINER_HEAD_VISITOR& visit) {
  if (status_ != CONTAINER_READY || !visit) return -1;
  char key[CONTAINER_NAME_SIZE];
  MakeFindPattern(pattern, key);
  if (key[0] == '\0') return 0;
  FILE* stream = DosFopen(path_.c_str(), "rb");
  if (stream == nullptr) return -1;
  // With the shared buffer a small container is read in one go, however many heads it has.
  const bool shared = g_shared_buffer_state == kBufferFree &&
                      std::setvbuf(stream, g_shared_buffer, _IOFBF, CONTAINER_STREAM_BUFFER_SIZE) == 0;
  if (shared) g_shared_buffer_state = kBufferTaken;
  std::vector<uint8_t> bytes(static_cast<size_t>(length > 0 ? length : 0));
  // A found name stands for the entry that opening it gives: the first of its name, looked up
  // here among the names found so far, so a long directory is not searched once an entry.
  std::unordered_map<std::string_view, const CONTAINER_ENTRY*> first_of_name;
  int32_t visited = 0;
  for (int32_t i = 0; i < entry_count_; ++i) {
    const char* name = directory_[i].name;
    if (!MatchesFindPattern(name, key)) continue;
    const CONTAINER_ENTRY* entry = &directory_[i];
    if (!IsUpperCase(name)) {
      entry = FindEntry(name);  // opened by its upper-case form: some other entry, or none
    } else {
      entry = first_of_name.emplace(name, entry).first->second;
    }
    if (entry == nullptr || std::fseek(stream, entry->offset, SEEK_SET) != 0) continue;
    const size_t wanted = std::min(bytes.size(), static_cast<size_t>(entry->size));
    const size_t got = wanted > 0 ? std::fread(bytes.data(), 1, wanted, stream) : 0;
    ++visited;
    if (!visit(CONTAINER_ENTRY_HEAD{name, entry->size, bytes.data(), static_cast<int32_t>(got)})) break;
  }
  std::fclose(stream);
  if (shared) g_shared_buffer_state = kBufferFree;
  return visited;
}
