// DOS file services: the standard streams opened on DOS paths, delete and rename with DOS
// rules, find-first/find-next over 8.3 names, and whole-file replacement that never leaves
// a half-written file behind.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Opens a stream on a DOS path with a standard mode ("rb", "wb", "rt", "r+b", ...). A read
// in text mode ("t") drops the CR of each CR LF and ends at a Ctrl+Z, as DOS did. Only
// regular files open: a directory, FIFO or device is refused at once, without waiting for
// the other end, as if it were missing. Null on failure.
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

// The steps of a safe replacement, in their order, as a fault hook sees them.
enum DOS_SAFE_STEP : int {
  DOS_SAFE_CREATE,          // the temporary file is created
  DOS_SAFE_WRITE,           // bytes go from the stream's buffer to the temporary file
  DOS_SAFE_FLUSH,           // the stream's buffer is emptied at commit
  DOS_SAFE_SYNC,            // the temporary file reaches the disk
  DOS_SAFE_RENAME,          // the temporary file replaces the target
  DOS_SAFE_DIRECTORY_SYNC,  // the directory holding the new name reaches the disk
};

// Consulted before each step with the target's host path; a non-zero result is the errno
// with which that step then fails. Only tests install one, to fail or interrupt a save at
// a chosen step.
using DOS_SAFE_FAULT = int (*)(DOS_SAFE_STEP step, const char* target_host_path);
// Installs the fault hook (null: none) and returns the previous one.
DOS_SAFE_FAULT DosSetSafeFault(DOS_SAFE_FAULT fault);

// A file written in full before it replaces the old one: the bytes go to a temporary file in
// the same directory (NAME.$$$ for NAME.EXT, a stale one of an interrupted save removed
// first), and only a complete, flushed and synced file is renamed over the target; the
// directory is synced after the rename. The old file stays byte for byte when anything
// before the rename fails.
class DOS_SAFE_FILE {
 public:
  DOS_SAFE_FILE() = default;
  DOS_SAFE_FILE(const DOS_SAFE_FILE&) = delete;
  DOS_SAFE_FILE& operator=(const DOS_SAFE_FILE&) = delete;
  // Abandons an uncommitted file.
  ~DOS_SAFE_FILE();

  // Opens the temporary file for the target path ("wb" or "w+b"); null on failure (the
  // target a directory or another file that is not a regular file, no such directory, or a
  // stale temporary that cannot be removed).
  FILE* Open(const char* path, const char* mode = "wb");
  // Flushes, syncs and closes the temporary file and renames it over the target. 0 on
  // success; -1 when a step up to the rename failed (the temporary file is removed, the
  // target untouched); -2 when only the directory sync after the rename failed (the new
  // file is in place but may not survive a power loss).
  int Commit();
  // Closes and removes the temporary file; the target is untouched.
  void Abort();

 private:
  FILE* stream_ = nullptr;
  void* cookie_ = nullptr;  // the temporary file's own state behind the stream
  std::string temp_host_;
  std::string target_host_;
};

// Copies a file byte for byte into a new or replaced file, written as DOS_SAFE_FILE writes;
// 0, -1 when the source cannot be read, -2 when the copy cannot be written in full (the
// target is then untouched unless only the directory sync after the rename failed).
int DosCopyFileSafely(const char* from_path, const char* to_path);
