// Reader of the data containers: single files holding many named entries behind one
// directory, served one entry at a time as a stream bounded to that entry.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "data/container_table.h"
#include "platform/program_state.h"

// Status of a container (DATA_CONTAINER::Status).
enum : int32_t {
  CONTAINER_NOT_LOADED = -1,     // the container file could not be opened
  CONTAINER_READY = 0,           // directory loaded, no entry open
  CONTAINER_ENTRY_OPEN = 1,      // an entry is open
  CONTAINER_BAD_SIGNATURE = -3,  // the file does not start with "ZOZUV" and a NUL
  CONTAINER_BAD_DIRECTORY = -4,  // wrong version, short or inconsistent directory
  CONTAINER_BAD_COUNT = -5,      // entry count unreadable or absurd, or no memory for it
};

// Result of a seek outside the open entry.
constexpr int CONTAINER_SEEK_FAILED = 255;
// Bytes of the file header before the directory.
constexpr int32_t CONTAINER_HEADER_SIZE = 16;
// Bytes of one directory record in the file.
constexpr int32_t CONTAINER_ENTRY_SIZE = 22;
// Bytes of a stored entry name, terminator included.
constexpr int32_t CONTAINER_NAME_SIZE = 14;
// The only format version there is.
constexpr int32_t CONTAINER_VERSION = 1;
// Size of the stream buffer that open entries share.
constexpr int32_t CONTAINER_STREAM_BUFFER_SIZE = 16384;

// One directory record, its name already restored to plain text.
struct CONTAINER_ENTRY {
  char name[CONTAINER_NAME_SIZE];  // upper-case 8.3 name and its NUL
  int32_t offset;                  // first byte, from the start of the container file
  int32_t size;                    // bytes
};

// The first bytes of one entry, as DATA_CONTAINER::ReadEntryHeads hands them over.
struct CONTAINER_ENTRY_HEAD {
  const char* name;      // the name the search found
  int32_t size;          // the whole entry's size in bytes
  const uint8_t* bytes;  // its first bytes
  int32_t length;        // how many of them: the length asked for, less for a shorter entry or a cut file
};

// What ReadEntryHeads calls for each entry; false ends the pass.
using CONTAINER_HEAD_VISITOR = std::function<bool(const CONTAINER_ENTRY_HEAD&)>;

// One container file: its directory, and the one entry that may be open.
class DATA_CONTAINER {
 public:
  // Loads the directory of the container file at `path` (a DOS path); see Status().
  explicit DATA_CONTAINER(const std::string& path);
  // Closes an open entry and releases the directory.
  ~DATA_CONTAINER();
  DATA_CONTAINER(const DATA_CONTAINER&) = delete;
  DATA_CONTAINER& operator=(const DATA_CONTAINER&) = delete;

  // A CONTAINER_ status value; negative means the container is unusable.
  int32_t Status() const { return status_; }
  // Number of directory entries.
  int32_t EntryCount() const { return entry_count_; }
  // Name of directory entry `index`, or null outside the directory.
  const char* EntryName(int32_t index) const;
  // True while this container's open entry uses the shared stream buffer.
  bool OwnsSharedBuffer() const { return owns_shared_buffer_ != 0; }

  // Opens the entry `name` (any case) with the standard reading mode `mode` ("rb"); the
  // stream is at the entry's first byte. Null when the container is not ready, has no such
  // entry, or the mode would write.
  FILE* OpenEntry(const char* name, const char* mode);
  // Closes the open entry; the standard close's result (EOF when nothing was open).
  int CloseEntry();
  // Moves within the open entry (origin 0 start, 1 current, 2 back from the end); 0, or
  // CONTAINER_SEEK_FAILED for a target outside the entry.
  int SeekEntry(int32_t offset, int origin);
  // Read position within the open entry.
  int32_t TellEntry() const { return entry_position_; }
  // Size of the open entry (0 when none is open).
  int32_t EntrySize() const;
  // Reads whole items of `item_size` bytes, never past the end of the entry; the number of
  // items read.
  int32_t ReadEntry(void* buffer, int32_t item_size, int32_t count);
  // Starts a search for "*.EXT" by the last three characters of the names; 0 and the name
  // copied to `name` when found, 1 when not.
  int FindFirst(const char* pattern, char name[CONTAINER_NAME_SIZE]);
  // Continues the search after the last entry found; 0 and the name, or 1.
  int FindNext(char name[CONTAINER_NAME_SIZE]);
  // Hands `visit` the first `length` bytes of each entry that FindFirst and FindNext would find
  // for `pattern`, in their order, as opening the found name with OpenEntry would give them,
  // until `visit` answers false. The file is opened once for the whole pass instead of once an
  // entry; names that OpenEntry could not open are passed over, and the search of FindFirst is
  // left as it was. The number of entries handed over, or -1 when the container is not ready
  // (unusable, or an entry is open) or its file cannot be opened.
  int32_t ReadEntryHeads(const char* pattern, int32_t length, const CONTAINER_HEAD_VISITOR& visit);

 private:
  void LoadDirectory();
  bool AllocateDirectory();
  void ReleaseDirectory();
  int ScanFrom(int32_t first, char name[CONTAINER_NAME_SIZE]);
  CONTAINER_ENTRY* FindEntry(const char* name) const;

  int32_t status_;
  std::string path_;
  int32_t entry_count_;
  CONTAINER_ENTRY* directory_;
  FILE* stream_;
  int32_t absolute_position_;
  CONTAINER_ENTRY* current_entry_;
  int32_t entry_position_;
  char find_pattern_[CONTAINER_NAME_SIZE];
  int32_t find_index_;
  int32_t owns_shared_buffer_;
  bool directory_in_dos_memory_;
  uint16_t directory_selector_;
};

// The container numbered `number`, or null when it is not open or the number is bad.
inline DATA_CONTAINER* Container(int number) {
  return (number >= 1 && number <= CONTAINER_LAST_NUMBER) ? g_program.containers[number] : nullptr;
}
