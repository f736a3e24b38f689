// DOS file services: the standard streams opened on DOS paths, delete and rename with DOS
// rules, find-first/find-next over 8.3 names, and whole-file replacement that never leaves
// a half-written file behind.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Opens a stream on a DOS path with a standard mode ("rb", "wb", "rt", "r+b", ...). A read
// in text mode ("t") drops the CR of each CR LF and ends at a Ctrl+Z, as DOS did. Null on
// failure.
FILE* DosFopen(const char* path, const char* mode);

// Deletes a file; 0 or -1.
int DosRemove(const char* path);

// Renames a file; 0 or -1. Fails when the new name already exists, as DOS does.
int DosRename(const char* old_path, const char* new_path);

// Flushes every open output stream.
void DosFlushAllStreams();

// File attributes of find-first.
enum : uint8_t {
  DOS_ATTR_NORMAL = 0x00,
  DOS_ATTR_READ_ONLY = 0x01,
  DOS_ATTR_HIDDEN = 0x02,
  DOS_ATTR_SYSTEM = 0x04,
  DOS_ATTR_DIRECTORY = 0x10,
  DOS_ATTR_ARCHIVE = 0x20,
};

// One search of find-first/find-next; names come back as upper-case 8.3 names.
struct DOS_FIND {
  char name[13];       // "NAME.EXT"
  uint8_t attributes;  // DOS_ATTR_ bits of the found entry
  uint32_t size;       // size in bytes
  void* state_;        // search state; released by DosFindClose
};

// Starts a search for "dir\pattern" (pattern with * and ?, matched without regard to case).
// Normal files only unless DOS_ATTR_DIRECTORY is asked for. Names that are not valid 8.3
// names are skipped. 0 when found, -1 when nothing matches.
int DosFindFirst(const char* pattern, uint8_t attributes, DOS_FIND* find);

// Continues a search; 0 when found, -1 at the end.
int DosFindNext(DOS_FIND* find);

// Ends a search and releases its state (safe to call twice).
void DosFindClose(DOS_FIND* find);

// A file written in full before it replaces the old one: the bytes go to a temporary file in
// the same directory, and only a complete, flushed file is renamed over the target. The old
// file stays byte for byte when anything fails.
class DOS_SAFE_FILE {
 public:
  DOS_SAFE_FILE() = default;
  DOS_SAFE_FILE(const DOS_SAFE_FILE&) = delete;
  DOS_SAFE_FILE& operator=(const DOS_SAFE_FILE&) = delete;
  // Abandons an uncommitted file.
  ~DOS_SAFE_FILE();

  // Opens the temporary file for the target path ("wb" or "wt"); null on failure.
  FILE* Open(const char* path, const char* mode = "wb");
  // Flushes, syncs and closes the temporary file and renames it over the target; 0 on
  // success, -1 on failure (the temporary file is removed, the target untouched).
  int Commit();
  // Closes and removes the temporary file; the target is untouched.
  void Abort();

 private:
  FILE* stream_ = nullptr;
  std::string temp_host_;
  std::string target_host_;
};
