// The storage reader: header check, inode groups and their tables, object blocks through
// the direct, single- and double-indirect numbers, directories and "~" paths.
#include "kits/toolkit/toolkit_storage.h"

#include <cstdlib>
#include <cstring>
#include <functional>

#include "kits/dos/dos_file.h"
#include "kits/dos/dos_path.h"
#include "kits/toolkit/toolkit_path.h"

namespace {

// Largest inode group any table reaches.
constexpr uint32_t kGroupLimit = STORAGE_HEADER_GROUPS + 2 * STORAGE_TABLE_GROUPS;
// Object blocks reached through the double-indirect block.
constexpr uint32_t kDoubleBlocks = STORAGE_INDIRECT_BLOCKS * STORAGE_INDIRECT_BLOCKS;
// A directory entry without its name: inode, id, two reserved words, name length.
constexpr uint32_t kEntryFixed = 10;
// Bytes a directory is read in at most, so a bogus size cannot exhaust memory.
constexpr uint32_t kDirectoryLimit = 1u << 20;

uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t Long(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// Splits a "~" path into its names, dropping empty ones.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('~', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// The block number of object block p, or 0 when the inode does not map it.
uint16_t MapBlock(UI_STORAGE* storage, const STORAGE_INODE& inode, uint32_t p) {
  if (p < STORAGE_DIRECT_BLOCKS) return inode.direct[p];
  uint8_t block[STORAGE_BLOCK_SIZE];
  p -= STORAGE_DIRECT_BLOCKS;
  if (p < STORAGE_INDIRECT_BLOCKS) {
    if (inode.single_indirect == 0 || !storage->ReadBlock(inode.single_indirect, block)) return 0;
    return Word(block + 2 * p);
  }
  p -= STORAGE_INDIRECT_BLOCKS;
  if (p >= kDoubleBlocks || inode.double_indirect == 0 || !storage->ReadBlock(inode.double_indirect, block)) return 0;
  const uint16_t single = Word(block + 2 * (p / STORAGE_INDIRECT_BLOCKS));
  if (single == 0 || !storage->ReadBlock(single, block)) return 0;
  return Word(block + 2 * (p % STORAGE_INDIRECT_BLOCKS));
}

}  // namespace

uint32_t TOOLKIT_STORAGE_OBJECT::Transfer(void* buffer, uint32_t n) {
  if (error_ != STORAGE_ERR_NONE || storage_ == nullptr || position_ >= inode_.size) return 0;
  if (n > inode_.size - position_) n = inode_.size - position_;
  uint8_t* out = static_cast<uint8_t*>(buffer);
  uint32_t done = 0;
  uint8_t block[STORAGE_BLOCK_SIZE];
  while (done < n) {
    const uint32_t p = position_ / STORAGE_BLOCK_SIZE, offset = position_ % STORAGE_BLOCK_SIZE;
    const uint16_t number = MapBlock(storage_, inode_, p);
    // Block 0 is the header, never data: an unmapped block ends the object early.
    if (number == 0 || !storage_->ReadBlock(number, block)) break;
    uint32_t take = STORAGE_BLOCK_SIZE - offset;
    if (take > n - done) take = n - done;
    std::memcpy(out + done, block + offset, take);
    done += take;
    position_ += take;
  }
  return done;
}

bool TOOLKIT_STORAGE_OBJECT::LoadString(std::string* text) {
  text->clear();
  uint8_t length_bytes[2];
  if (Transfer(length_bytes, 2) != 2) return false;
  const uint16_t length = Word(length_bytes);
  if (length > inode_.size - position_) return false;
  text->resize(length);
  if (Transfer(text->data(), length) == length) return true;
  text->clear();
  return false;
}

UI_STORAGE::~UI_STORAGE() {
  if (file_ != nullptr) std::fclose(file_);
}

int32_t UI_STORAGE::OpenFile(const std::string& dos_path) {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  file_size_ = 0;
  path_.clear();
  for (CACHED_BLOCK& slot : cache_) slot.valid = false;
  error_ = STORAGE_ERR_NOT_STORAGE;
  current_ = 0;
  FILE* file = dos_path.empty() ? nullptr : DosFopen(dos_path.c_str(), "rb");
  if (file == nullptr) return error_;
  uint8_t header[STORAGE_BLOCK_SIZE];
  if (std::fread(header, 1, sizeof(header), file) != sizeof(header) || Word(header + 66) != STORAGE_MAGIC ||
      header[64] < 3) {
    std::fclose(file);
    return error_;
  }
  long size = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  if (size < 0) {
    std::fclose(file);
    return error_;
  }
  file_ = file;
  file_size_ = size > static_cast<long>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(size);
  path_ = dos_path;
  major_ = header[64];
  minor_ = header[65];
  // A 3.0 file lacks the high word of the free-inode head; reading never needs it, so the
  // upgrade to 3.1 is only the version number.
  if (major_ == 3 && minor_ == 0) minor_ = 1;
  // The file is opened read-only: the counter counts this open in memory only.
  open_counter_ = static_cast<uint16_t>(Word(header + 82) + 1);
  for (uint32_t g = 0; g < STORAGE_HEADER_GROUPS; ++g) group_words_[g] = Word(header + STORAGE_GROUP_WORDS + 2 * g);
  table_word_ = Word(header + STORAGE_TABLE_WORD);
  table_table_word_ = Word(header + STORAGE_TABLE_TABLE_WORD);
  error_ = STORAGE_ERR_NONE;
  return error_;
}

bool UI_STORAGE::ReadBlock(uint32_t number, uint8_t* block) {
  if (file_ == nullptr) return false;
  CACHED_BLOCK& slot = cache_[number % kCacheSlots];
  if (!slot.valid || slot.number != number) {
    slot.valid = false;
    if (std::fseek(file_, static_cast<long>(number) * STORAGE_BLOCK_SIZE, SEEK_SET) != 0) return false;
    if (std::fread(slot.bytes, 1, STORAGE_BLOCK_SIZE, file_) != STORAGE_BLOCK_SIZE) {
      // A short read at the end of the file is bad data; a failing read is the file itself.
      if (std::ferror(file_)) ToolkitStorageFatal();
      return false;
    }
    slot.number = number;
    slot.valid = true;
  }
  std::memcpy(block, slot.bytes, STORAGE_BLOCK_SIZE);
  return true;
}

bool UI_STORAGE::ReadTableEntry(uint16_t table_block, uint32_t index, uint32_t* value) {
  uint8_t block[STORAGE_BLOCK_SIZE];
  if (table_block == 0) return false;
  const uint32_t per_block = STORAGE_BLOCK_SIZE / 2;
  if (!ReadBlock(table_block + index / per_block, block)) return false;
  *value = Word(block + 2 * (index % per_block));
  return *value != 0;
}

bool UI_STORAGE::GroupFirstBlock(uint32_t group, uint32_t* block) {
  if (group < STORAGE_HEADER_GROUPS) {
    *block = group_words_[group];
    return *block != 0;
  }
  group -= STORAGE_HEADER_GROUPS;
  if (group < STORAGE_TABLE_GROUPS) return ReadTableEntry(table_word_, group, block);
  group -= STORAGE_TABLE_GROUPS;
  uint32_t table = 0;
  if (!ReadTableEntry(table_table_word_, 0, &table)) return false;
  return ReadTableEntry(static_cast<uint16_t>(table), group, block);
}

int32_t UI_STORAGE::ReadInode(uint32_t number, STORAGE_INODE* inode) {
  const uint32_t group = number / STORAGE_GROUP_INODES;
  uint32_t first = 0;
  if (error_ != STORAGE_ERR_NONE || group >= kGroupLimit || !GroupFirstBlock(group, &first))
    return STORAGE_ERR_NOT_STORAGE;
  const uint32_t offset = (number % STORAGE_GROUP_INODES) * STORAGE_INODE_SIZE;
  uint8_t block[STORAGE_BLOCK_SIZE];
  if (!ReadBlock(first + offset / STORAGE_BLOCK_SIZE, block)) return STORAGE_ERR_NOT_STORAGE;
  const uint8_t* p = block + offset % STORAGE_BLOCK_SIZE;
  // An object's blocks are blocks of the file, so it cannot hold more bytes than the file;
  // a larger size could only be read by going over the same blocks again and again.
  if (Long(p) > file_size_) return STORAGE_ERR_NOT_STORAGE;
  inode->size = Long(p);
  inode->mtime = Long(p + 8);
  for (uint32_t i = 0; i < STORAGE_DIRECT_BLOCKS; ++i) inode->direct[i] = Word(p + 12 + 2 * i);
  inode->single_indirect = Word(p + 54);
  inode->double_indirect = Word(p + 56);
  return STORAGE_ERR_NONE;
}

int32_t UI_STORAGE::ScanEntries(uint32_t directory, const std::function<bool(STORAGE_ENTRY&&)>& visit) {
  TOOLKIT_STORAGE_OBJECT object;
  object.storage_ = this;
  object.error_ = ReadInode(directory, &object.inode_);
  if (object.error_ != STORAGE_ERR_NONE) return object.error_;
  // Read in pieces: a bogus size must not cost more than the blocks the file really holds.
  std::vector<uint8_t> data;
  uint8_t piece[4 * STORAGE_BLOCK_SIZE];
  while (data.size() < kDirectoryLimit) {
    const uint32_t got = object.Transfer(piece, sizeof(piece));
    data.insert(data.end(), piece, piece + got);
    if (got < sizeof(piece)) break;
  }
  size_t at = 0;
  while (data.size() - at >= kEntryFixed) {
    STORAGE_ENTRY entry;
    entry.inode = Word(&data[at]);
    at += 2;
    if (entry.inode == STORAGE_WIDE_INODE) {
      if (data.size() - at < 4 + kEntryFixed - 2) break;
      entry.inode = Long(&data[at]);
      at += 4;
    }
    entry.object_id = static_cast<int16_t>(Word(&data[at]));
    const uint16_t length = Word(&data[at + 6]);
    at += 8;
    // A longer name ends the directory, as does an entry the object cuts short.
    if (length > STORAGE_MAX_NAME || data.size() - at < length) break;
    entry.name.assign(reinterpret_cast<const char*>(&data[at]), length);
    at += length;
    if (visit(std::move(entry))) break;
  }
  return STORAGE_ERR_NONE;
}

int32_t UI_STORAGE::Resolve(const std::string& path, uint32_t* inode, std::string* leaf, int16_t* leaf_id) {
  uint32_t at = (!path.empty() && path[0] == '~') ? 0 : current_;
  for (const std::string& name : SplitPath(path)) {
    // The first entry of that name counts; the rest of the directory is not read.
    bool found = false;
    int32_t error = ScanEntries(at, [&](STORAGE_ENTRY&& entry) {
      if (entry.name != name) return false;
      found = true;
      at = entry.inode;
      if (leaf != nullptr) *leaf = std::move(entry.name);
      if (leaf_id != nullptr) *leaf_id = entry.object_id;
      return true;
    });
    if (error != STORAGE_ERR_NONE) return error;
    if (!found) return STORAGE_ERR_NOT_FOUND;
  }
  *inode = at;
  return STORAGE_ERR_NONE;
}

int32_t UI_STORAGE::ChangeDirectory(const std::string& path) {
  if (error_ != STORAGE_ERR_NONE) return error_;
  uint32_t inode = 0;
  int32_t error = Resolve(path, &inode, nullptr, nullptr);
  if (error != STORAGE_ERR_NONE) return error;
  // The target must itself read as a directory (its inode) before it becomes current.
  STORAGE_INODE target;
  error = ReadInode(inode, &target);
  if (error == STORAGE_ERR_NONE) current_ = inode;
  return error;
}

std::vector<STORAGE_ENTRY> UI_STORAGE::ListDirectory() {
  std::vector<STORAGE_ENTRY> entries;
  if (error_ == STORAGE_ERR_NONE)
    ScanEntries(current_, [&entries](STORAGE_ENTRY&& entry) {
      entries.push_back(std::move(entry));
      return false;
    });
  return entries;
}

bool UI_STORAGE::FindFirstId(int16_t object_id, std::string* name) {
  if (error_ != STORAGE_ERR_NONE) return false;
  bool found = false;
  ScanEntries(current_, [&](STORAGE_ENTRY&& entry) {
    if (entry.object_id != object_id) return false;
    *name = std::move(entry.name);
    found = true;
    return true;
  });
  return found;
}

TOOLKIT_STORAGE_OBJECT UI_STORAGE::OpenObject(const std::string& path) {
  TOOLKIT_STORAGE_OBJECT object;
  object.storage_ = this;
  if (error_ != STORAGE_ERR_NONE) {
    object.error_ = error_;
    return object;
  }
  uint32_t inode = 0;
  object.error_ = SplitPath(path).empty() ? STORAGE_ERR_NOT_FOUND : Resolve(path, &inode, nullptr, &object.object_id_);
  if (object.error_ == STORAGE_ERR_NONE) object.error_ = ReadInode(inode, &object.inode_);
  return object;
}

UI_STORAGE* ToolkitStorageOpen(const std::string& name, uint32_t /*access*/, int32_t* error) {
  auto* storage = new UI_STORAGE;
  const TOOLKIT_PATH* search = ToolkitGetSearchPath();
  std::string found;
  if (search != nullptr) {
    found = search->Find(name);
  } else if (DosFileExists(name.c_str())) {
    found = name;
  }
  // A missing file is never created: the storage reports "not a storage file".
  storage->OpenFile(found);
  if (error != nullptr) *error = storage->Error();
  return storage;
}

void ToolkitStorageClose(UI_STORAGE* storage) { delete storage; }

bool ToolkitStorageLoadHelp(UI_STORAGE* storage, int16_t context, std::string* title, std::string* text) {
  if (storage == nullptr || storage->ChangeDirectory("~UI_HELP") != STORAGE_ERR_NONE) return false;
  std::string name;
  if (!storage->FindFirstId(context, &name) || name == "." || name == "..") return false;
  TOOLKIT_STORAGE_OBJECT object = storage->OpenObject(name);
  std::string read_title, read_text;
  if (object.Error() != STORAGE_ERR_NONE || !object.LoadString(&read_title) || !object.LoadString(&read_text))
    return false;
  *title = std::move(read_title);
  *text = std::move(read_text);
  return true;
}

bool ToolkitStorageLoadImage(UI_STORAGE* storage, const std::string& directory, const std::string& name, int32_t* width,
                             int32_t* height, std::vector<uint8_t>* pixels) {
  if (storage == nullptr || name.empty() || name.find('~') != std::string::npos) return false;
  TOOLKIT_STORAGE_OBJECT object = storage->OpenObject(directory + "~" + name);
  uint8_t size[4];
  if (object.Error() != STORAGE_ERR_NONE || object.Transfer(size, 4) != 4) return false;
  const uint32_t w = Word(size), h = Word(size + 2);
  if (static_cast<uint64_t>(w) * h > object.Size() - 4u) return false;
  // Row by row, so a picture whose object claims more than the file holds costs nothing.
  std::vector<uint8_t> bytes, row(w);
  for (uint32_t y = 0; y < h; ++y) {
    if (object.Transfer(row.data(), w) != w) return false;
    bytes.insert(bytes.end(), row.begin(), row.end());
  }
  *width = static_cast<int32_t>(w);
  *height = static_cast<int32_t>(h);
  *pixels = std::move(bytes);
  return true;
}

void ToolkitStorageFatal() {
  std::fputs("Fatal internal UI_STORAGE error.\n", stdout);
  std::fflush(stdout);
  std::exit(1);
}
