// Reader of the toolkit's storage files (window resources and help texts): a small file
// system of named objects in "~"-separated directories inside one file of 256-byte blocks.
// The programs only read these files, so the reader never writes a byte.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "kits/toolkit/toolkit_state.h"

// Error numbers of a storage and of its objects.
constexpr int32_t STORAGE_ERR_NONE = 0;
// No object or directory of that name (or id).
constexpr int32_t STORAGE_ERR_NOT_FOUND = 1;
// Not a storage file: unreadable, short header, wrong magic or version, bad inode.
constexpr int32_t STORAGE_ERR_NOT_STORAGE = 9;
// The file failed to read back a block it holds; the program cannot go on.
constexpr int32_t STORAGE_ERR_INTERNAL = 14;

// Access flag of ToolkitStorageOpen: reading, the only access the programs use.
constexpr uint32_t STORAGE_READ = 0x0000;

// Size of one block of the file.
constexpr uint32_t STORAGE_BLOCK_SIZE = 256;
// Magic number at header offset 66.
constexpr uint16_t STORAGE_MAGIC = 1455;
// Longest name a directory entry may carry.
constexpr uint16_t STORAGE_MAX_NAME = 64;
// Header offset of the first-block words of inode groups 0 to 81.
constexpr uint32_t STORAGE_GROUP_WORDS = 88;
// Inode groups whose first block lies in the header.
constexpr uint32_t STORAGE_HEADER_GROUPS = 82;
// Inode groups of one group table (1024 bytes of uint16 entries).
constexpr uint32_t STORAGE_TABLE_GROUPS = 512;
// Inodes in one inode group; an inode is 64 bytes.
constexpr uint32_t STORAGE_GROUP_INODES = 16;
constexpr uint32_t STORAGE_INODE_SIZE = 64;
// Object blocks reached directly, and through the single-indirect block.
constexpr uint32_t STORAGE_DIRECT_BLOCKS = 21;
constexpr uint32_t STORAGE_INDIRECT_BLOCKS = 128;
// The inode number marking the 4-byte form of a directory entry.
constexpr uint16_t STORAGE_WIDE_INODE = 0xFFFF;
// Header offsets of the group table words beyond the header's own.
constexpr uint32_t STORAGE_TABLE_WORD = 252;
constexpr uint32_t STORAGE_TABLE_TABLE_WORD = 254;

// The part of an inode that reading uses.
struct STORAGE_INODE {
  uint32_t size = 0;                            // object size in bytes
  uint32_t mtime = 0;                           // modification time
  uint16_t direct[STORAGE_DIRECT_BLOCKS] = {};  // object blocks 0 to 20
  uint16_t single_indirect = 0;                 // block of the numbers of blocks 21 to 148
  uint16_t double_indirect = 0;                 // block of single-indirect block numbers
};

// One entry of a directory.
struct STORAGE_ENTRY {
  uint32_t inode = 0;     // inode number of the object
  int16_t object_id = 0;  // the object's id (help context, 21 bitmap, 22 icon...)
  std::string name;       // exact, case-sensitive
};

class UI_STORAGE;

// One object of a storage opened for reading, with its read position.
class TOOLKIT_STORAGE_OBJECT {
 public:
  // STORAGE_ERR_NONE when the object opened.
  int32_t Error() const { return error_; }
  // The object's size in bytes.
  uint32_t Size() const { return inode_.size; }
  // The object's id as its directory entry gives it.
  int16_t ObjectId() const { return object_id_; }
  // The read position.
  uint32_t Position() const { return position_; }
  // Moves the read position (beyond the end is allowed; reads there return 0).
  void Seek(uint32_t position) { position_ = position; }
  // Reads up to n bytes at the position and moves past them; the count read, which stops
  // at the object's size or at a block the file does not hold.
  uint32_t Transfer(void* buffer, uint32_t n);
  // Reads a string (uint16 length, then its bytes); false, with `text` emptied, when the
  // object ends inside it. Length 0 reads as an empty string.
  bool LoadString(std::string* text);

 private:
  friend class UI_STORAGE;
  UI_STORAGE* storage_ = nullptr;
  STORAGE_INODE inode_;
  int16_t object_id_ = 0;
  uint32_t position_ = 0;
  int32_t error_ = STORAGE_ERR_NOT_FOUND;
};

// A storage file opened read-only, with its current directory.
class UI_STORAGE {
 public:
  UI_STORAGE() = default;
  UI_STORAGE(const UI_STORAGE&) = delete;
  UI_STORAGE& operator=(const UI_STORAGE&) = delete;
  // Closes the file.
  ~UI_STORAGE();

  // Opens `dos_path` as it stands; the storage's error number (0 or 9).
  int32_t OpenFile(const std::string& dos_path);
  // The storage's error number.
  int32_t Error() const { return error_; }
  // The path the file was opened from (empty when none).
  const std::string& FilePath() const { return path_; }
  // Major and minor version (a 3.0 file reads as 3.1).
  uint8_t MajorVersion() const { return major_; }
  uint8_t MinorVersion() const { return minor_; }
  // The open counter as it stands in memory (the file's value plus this open).
  uint16_t OpenCounter() const { return open_counter_; }

  // Makes a "~" path the current directory: a leading "~" starts at the root, any other
  // path at the current directory. 0, 1 when a name is missing, 9 for a bad inode. The
  // current directory stays where it was on failure.
  int32_t ChangeDirectory(const std::string& path);
  // The name of the first entry of the current directory with that object id; false when
  // there is none.
  bool FindFirstId(int16_t object_id, std::string* name);
  // The entries of the current directory in file order (empty when it cannot be read).
  std::vector<STORAGE_ENTRY> ListDirectory();
  // Opens an object by name or "~" path for reading; see the object's Error().
  TOOLKIT_STORAGE_OBJECT OpenObject(const std::string& path);

  // Reads an inode; 0, or 9 when it cannot be read or claims more bytes than the file has.
  int32_t ReadInode(uint32_t number, STORAGE_INODE* inode);
  // Reads block `number` into 256 bytes; false when the file does not hold it.
  bool ReadBlock(uint32_t number, uint8_t* block);

 private:
  // Hands the entries of a directory to `visit` in file order until it returns true; 0, or
  // 9 when the directory's inode cannot be read.
  int32_t ScanEntries(uint32_t directory, const std::function<bool(STORAGE_ENTRY&&)>& visit);
  int32_t Resolve(const std::string& path, uint32_t* inode, std::string* leaf, int16_t* leaf_id);
  bool GroupFirstBlock(uint32_t group, uint32_t* block);
  bool ReadTableEntry(uint16_t table_block, uint32_t index, uint32_t* value);

  // A small direct-mapped cache of blocks: directories and indirect blocks are read over
  // and over, and the file never changes while it is open.
  struct CACHED_BLOCK {
    uint32_t number = 0;
    bool valid = false;
    uint8_t bytes[STORAGE_BLOCK_SIZE] = {};
  };
  static constexpr uint32_t kCacheSlots = 32;

  FILE* file_ = nullptr;
  uint32_t file_size_ = 0;  // bytes of the file, more than any object of it can hold
  std::string path_;
  CACHED_BLOCK cache_[kCacheSlots];
  int32_t error_ = STORAGE_ERR_NOT_STORAGE;
  uint8_t major_ = 0;
  uint8_t minor_ = 0;
  uint16_t open_counter_ = 0;
  uint16_t group_words_[STORAGE_HEADER_GROUPS] = {};
  uint16_t table_word_ = 0;
  uint16_t table_table_word_ = 0;
  uint32_t current_ = 0;  // inode of the current directory
};

// Opens a storage for reading: a name without a directory is looked for through the
// toolkit's search path. Always returns a storage (free it with ToolkitStorageClose); its
// error number goes to `error` when given.
UI_STORAGE* ToolkitStorageOpen(const std::string& name, uint32_t access, int32_t* error = nullptr);

// Closes and frees a storage (null is allowed).
void ToolkitStorageClose(UI_STORAGE* storage);

// Looks up the help topic of a context in "~UI_HELP": the first entry with that object id,
// unless it is "." or "..", read as two strings. False, leaving title and text alone, when
// there is no such topic.
bool ToolkitStorageLoadHelp(UI_STORAGE* storage, int16_t context, std::string* title, std::string* text);

// Reads a bitmap or icon object ("~UI_BITMAP" or "~UI_ICON" and the name): uint16 width,
// uint16 height, then the colour bytes row by row. False when missing or cut short.
bool ToolkitStorageLoadImage(UI_STORAGE* storage, const std::string& directory, const std::string& name, int32_t* width,
                             int32_t* height, std::vector<uint8_t>* pixels);

// Writes the storage's fatal message to the console and ends the program (exit code 1).
[[noreturn]] void ToolkitStorageFatal();
