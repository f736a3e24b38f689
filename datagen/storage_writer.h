// Writer of the toolkit's storage files: a tree of directories and objects laid out in
// 256-byte blocks with inode groups, direct and indirect block numbers. The programs only
// read these files; this is how the data set gets them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class BYTE_WRITER;

// Builds one storage file in memory.
class STORAGE_WRITER {
 public:
  // Starts with the root directory (inode 0).
  STORAGE_WRITER();

  // Adds a directory by "~" path (every name from the root; missing parents are made with
  // object id 0). `inode` >= 0 asks for that inode number. Its inode, or -1 when refused (a
  // name too long or taken by an object, or the inode number in use).
  int32_t AddDirectory(const std::string& path, int16_t object_id = 0, int32_t inode = -1);
  // Adds an object with its data under a "~" path; replaces the data of an object of that
  // path. Its inode, or -1 when refused.
  int32_t AddObject(const std::string& path, int16_t object_id, std::vector<uint8_t> data, int32_t inode = -1);
  // Writes every directory entry in the 4-byte inode form, not only those that need it.
  void UseWideInodeEntries(bool wide) { wide_entries_ = wide; }
  // The version written into the header (3.1 unless set).
  void SetVersion(uint8_t major, uint8_t minor);
  // The whole file: the same bytes for the same tree. Empty when an add was refused or the
  // tree outgrows the format (65535 blocks, 1106 inode groups, 16533 blocks an object).
  std::vector<uint8_t> Build() const;

 private:
  struct NODE {
    bool directory = false;
    int32_t parent = 0;  // index of the parent directory
    uint32_t inode = 0;
    std::vector<int32_t> children;  // in the order they were added
    std::string name;
    int16_t object_id = 0;
    std::vector<uint8_t> data;
  };

  int32_t FindChild(int32_t directory, const std::string& name) const;
  int32_t Place(const std::string& path, bool directory, int16_t object_id, int32_t inode);
  bool TakeInode(int32_t wanted, uint32_t* inode);
  std::vector<uint8_t> DirectoryData(const NODE& node) const;

  std::vector<NODE> nodes_;
  std::vector<bool> inode_used_;
  bool wide_entries_ = false;
  bool refused_ = false;
  uint8_t major_ = 3;
  uint8_t minor_ = 1;
};

// Appends a storage string: uint16 length, then the bytes without a terminating zero.
void PutStorageString(BYTE_WRITER* out, const std::string& text);

// The content of a bitmap or icon object: uint16 width, uint16 height, the pixels row by row.
std::vector<uint8_t> MakeStorageImage(int32_t width, int32_t height, const std::vector<uint8_t>& pixels);
