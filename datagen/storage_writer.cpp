// The storage writer: inode numbers first, then the blocks in one pass - inode groups, the
// group tables, then each object's data with its indirect blocks - then the bytes.
#include "datagen/storage_writer.h"

#include <algorithm>
#include <cstring>

#include "datagen/byte_writer.h"

namespace {

// Block numbers in the file are turned into byte offsets by multiplying by this size.
constexpr uint32_t kBlock = 256;
constexpr uint32_t kGroupInodes = 16;
// A group table takes the same four blocks: 512 entries of two bytes are 1024 bytes.
constexpr uint32_t kGroupBlocks = 4;  // 16 inodes x 64 bytes
// The header's group list starts at byte 88, and 88 + 2 * 82 = 252 is where the two table numbers
// begin.
constexpr uint32_t kHeaderGroups = 82;
constexpr uint32_t kTableGroups = 512;
constexpr uint32_t kGroupLimit = kHeaderGroups + 2 * kTableGroups;
// The direct block numbers of an inode fill bytes 12 to 53, just before the single-indirect number
// at 54.
constexpr uint32_t kDirect = 21;
// An indirect block is 256 bytes of two-byte block numbers.
constexpr uint32_t kIndirect = 128;
// 21 + 128 + 16384 = 16533 blocks, or 4232448 bytes of data for one object.
constexpr uint32_t kObjectBlockLimit = kDirect + kIndirect + kIndirect * kIndirect;
// Block numbers are stored in 16 bits, so 65535 is the highest usable one.
constexpr uint32_t kBlockLimit = 65536;
constexpr size_t kMaxName = 64;
// Creation and modification time of every file: fixed, so the data set is the same each build.
constexpr uint32_t kStorageTime = 788918400;  // 1 January 1995
// Header text: anything, as reading never checks it.
constexpr char kHeaderText[] = "Tarnwick storage file, version 3.1";

void SetWord(std::vector<uint8_t>* image, size_t at, uint32_t value) {
  (*image)[at] = static_cast<uint8_t>(value);
  (*image)[at + 1] = static_cast<uint8_t>(value >> 8);
}

// Stored low byte first: 0x12345678 becomes 78 56 34 12.
void SetLong(std::vector<uint8_t>* image, size_t at, uint32_t value) {
  SetWord(image, at, value & 0xFFFF);
  SetWord(image, at + 2, value >> 16);
}

// A leading '~' is optional. The result has at least one name, and empty parts are kept so that
// Place can refuse them: "~A~" gives "A" and "".
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> names;
  size_t start = (!path.empty() && path[0] == '~') ? 1 : 0;
  while (start <= path.size()) {
    size_t end = path.find('~', start);
    if (end == std::string::npos) end = path.size();
    names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

}  // namespace

// The root takes node index 0 and inode 0, so the first entry added without a wanted inode gets 1.
STORAGE_WRITER::STORAGE_WRITER() {
  NODE root;
  root.directory = true;
  nodes_.push_back(root);
  inode_used_.push_back(true);
}

void STORAGE_WRITER::SetVersion(uint8_t major, uint8_t minor) {
  major_ = major;
  minor_ = minor;
}

int32_t STORAGE_WRITER::FindChild(int32_t directory, const std::string& name) const {
  for (int32_t child : nodes_[directory].children)
    if (nodes_[child].name == name) return child;
  return -1;
}

// A negative wanted asks for the lowest free number. An explicit one is refused when taken or from
// 17696 (1106 groups of 16) on; a high one leaves a gap that later automatic numbers fill.
bool STORAGE_WRITER::TakeInode(int32_t wanted, uint32_t* inode) {
  uint32_t number = 0;
  if (wanted >= 0) {
    number = static_cast<uint32_t>(wanted);
    if (number >= kGroupLimit * kGroupInodes || (number < inode_used_.size() && inode_used_[number])) return false;
  } else {
    while (number < inode_used_.size() && inode_used_[number]) ++number;
  }
  if (number >= inode_used_.size()) inode_used_.resize(number + 1, false);
  inode_used_[number] = true;
  *inode = number;
  return true;
}

// Walks the path from the root, creating what is absent, and returns the node's index or -1.
// Directories created on the way stay after a later refusal, but the callers then set refused_, so
// Build yields nothing.
int32_t STORAGE_WRITER::Place(const std::string& path, bool directory, int16_t object_id, int32_t inode) {
  const std::vector<std::string> names = SplitPath(path);
  int32_t at = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    const bool last = i + 1 == names.size();
    if (name.empty() || name.size() > kMaxName || name == "." || name == "..") return -1;
    int32_t child = FindChild(at, name);
    if (child >= 0) {
      const bool wants_directory = !last || directory;
      // An existing entry must be of the same kind, and its inode cannot be chosen again. Adding
      // an object twice is allowed and replaces its id and data.
      if (nodes_[child].directory != wants_directory || (last && inode >= 0)) return -1;
      if (last) nodes_[child].object_id = object_id;
      at = child;
      continue;
    }
    NODE node;
    node.directory = !last || directory;
    node.parent = at;
    node.name = name;
    node.object_id = last ? object_id : 0;
    if (!TakeInode(last ? inode : -1, &node.inode)) return -1;
    nodes_.push_back(std::move(node));
    // Nodes refer to each other by index, since push_back may move the whole vector.
    child = static_cast<int32_t>(nodes_.size()) - 1;
    nodes_[at].children.push_back(child);
    at = child;
  }
  return at;
}

int32_t STORAGE_WRITER::AddDirectory(const std::string& path, int16_t object_id, int32_t inode) {
  int32_t node = Place(path, true, object_id, inode);
  if (node <= 0) {
    refused_ = true;
    return -1;
  }
  return static_cast<int32_t>(nodes_[node].inode);
}

int32_t STORAGE_WRITER::AddObject(const std::string& path, int16_t object_id, std::vector<uint8_t> data,
                                  int32_t inode) {
  int32_t node = Place(path, false, object_id, inode);
  if (node <= 0) {
    refused_ = true;
    return -1;
  }
  nodes_[node].data = std::move(data);
  return static_cast<int32_t>(nodes_[node].inode);
}

std::vector<uint8_t> STORAGE_WRITER::DirectoryData(const NODE& node) const {
  BYTE_WRITER out;
  // One entry is inode, id, two zero words, name length and the name without a terminator. "Topic"
  // takes 15 bytes, or 19 in the wide form.
  auto put_entry = [&](uint32_t inode, int16_t id, const std::string& name) {
    // 0xFFFF marks a four-byte inode that follows, so inode 0xFFFF itself must also use the wide
    // form.
    if (wide_entries_ || inode >= 0xFFFF) {
      out.PutI16(static_cast<int16_t>(0xFFFF));
      out.PutI32(static_cast<int32_t>(inode));
    } else {
      out.PutI16(static_cast<int16_t>(inode));
    }
    out.PutI16(id);
    out.PutI16(0);
    out.PutI16(0);
    out.PutI16(static_cast<int16_t>(name.size()));
    out.PutBytes(name.data(), name.size());
  };
  // "." and ".." carry id 0, which no help context uses, so an id lookup never stops on them.
  put_entry(node.inode, 0, ".");
  put_entry(nodes_[node.parent].inode, 0, "..");
  for (int32_t child : node.children) put_entry(nodes_[child].inode, nodes_[child].object_id, nodes_[child].name);
  return out.Take();
}

// All block numbers are settled before the image is sized and filled. The result is empty if any
// addition was refused or a size limit is passed; the writer itself is not changed.
std::vector<uint8_t> STORAGE_WRITER::Build() const {
  if (refused_) return {};
  std::vector<const NODE*> by_inode(inode_used_.size(), nullptr);
  std::vector<std::vector<uint8_t>> data(inode_used_.size());
  for (const NODE& node : nodes_) {
    by_inode[node.inode] = &node;
    // Directory data can be made only now, when the inodes of all children are known.
    data[node.inode] = node.directory ? DirectoryData(node) : node.data;
  }

  // Inode groups, then the group tables they need.
  uint32_t next = 1;
  const uint32_t groups = static_cast<uint32_t>((inode_used_.size() + kGroupInodes - 1) / kGroupInodes);
  std::vector<uint32_t> group_block(groups, 0);
  for (size_t i = 0; i < by_inode.size(); ++i) {
    const uint32_t g = static_cast<uint32_t>(i / kGroupInodes);
    // A group gets blocks only once a used inode is found in it; a wholly unused group keeps 0.
    if (by_inode[i] != nullptr && group_block[g] == 0) {
      group_block[g] = next;
      next += kGroupBlocks;
    }
  }
  uint32_t table = 0, table_table = 0, second_table = 0;
  if (groups > kHeaderGroups) {
    table = next;
    next += kGroupBlocks;
  }
  // Past 594 groups a second table is needed, and it is reached through table_table, whose first
  // word holds its number.
  if (groups > kHeaderGroups + kTableGroups) {
    table_table = next;
    second_table = next + kGroupBlocks;
    next += 2 * kGroupBlocks;
  }

  // Each object's blocks: data, then its single- and double-indirect blocks.
  struct LAYOUT {
    std::vector<uint32_t> blocks;
    uint32_t single = 0, twice = 0;
    std::vector<uint32_t> singles;  // of the double-indirect block
  };
  std::vector<LAYOUT> layout(by_inode.size());
  for (size_t i = 0; i < by_inode.size(); ++i) {
    if (by_inode[i] == nullptr) continue;
    // Rounds up, so empty data takes no blocks and 5639 bytes take 23. Of those, 21 are direct and
    // two are listed in the single-indirect block.
    const uint32_t count = static_cast<uint32_t>((data[i].size() + kBlock - 1) / kBlock);
    if (data[i].size() > 0xFFFFFFFFu || count > kObjectBlockLimit) return {};
    LAYOUT& l = layout[i];
    for (uint32_t b = 0; b < count; ++b) l.blocks.push_back(next++);
    if (count > kDirect) l.single = next++;
    if (count > kDirect + kIndirect) {
      l.twice = next++;
      const uint32_t beyond = count - kDirect - kIndirect;
      // For 300 blocks, 151 lie beyond the direct and single-indirect ones, so two more lists are
      // needed.
      for (uint32_t j = 0; j < (beyond + kIndirect - 1) / kIndirect; ++j) l.singles.push_back(next++);
    }
    // next is one past the last block used, so being equal to the limit is still allowed.
    if (next > kBlockLimit) return {};
  }
  if (next > kBlockLimit) return {};

  // The zero fill also supplies the unset block numbers, the unused inodes and the padding after
  // each object's last byte.
  std::vector<uint8_t> image(static_cast<size_t>(next) * kBlock, 0);
  std::memcpy(image.data(), kHeaderText, sizeof(kHeaderText) - 1);
  image[sizeof(kHeaderText) - 1] = 0x1A;
  image[64] = major_;
  image[65] = minor_;
  SetWord(&image, 66, 1455);
  SetLong(&image, 68, kStorageTime);
  SetLong(&image, 72, kStorageTime);
  for (uint32_t g = 0; g < groups; ++g) {
    if (g < kHeaderGroups) {
      SetWord(&image, 88 + 2 * g, group_block[g]);
    } else if (g < kHeaderGroups + kTableGroups) {
      // Group 100, for example, is word 18 of the first table.
      SetWord(&image, table * kBlock + 2 * (g - kHeaderGroups), group_block[g]);
    } else {
      SetWord(&image, second_table * kBlock + 2 * (g - kHeaderGroups - kTableGroups), group_block[g]);
    }
  }
  SetWord(&image, 252, table);
  SetWord(&image, 254, table_table);
  if (table_table != 0) SetWord(&image, table_table * kBlock, second_table);

  for (size_t i = 0; i < by_inode.size(); ++i) {
    if (by_inode[i] == nullptr) continue;
    const LAYOUT& l = layout[i];
    // Inode 20 is slot 4 of group 1, so it starts 256 bytes into that group's blocks.
    const size_t at = group_block[i / kGroupInodes] * kBlock + (i % kGroupInodes) * 64;
    SetLong(&image, at, static_cast<uint32_t>(data[i].size()));
    SetLong(&image, at + 8, kStorageTime);
    for (size_t b = 0; b < l.blocks.size(); ++b) {
      const uint32_t number = l.blocks[b];
      // The last block may be partial: of 5639 bytes, block 22 copies only 7.
      std::memcpy(&image[number * kBlock], data[i].data() + b * kBlock,
                  std::min<size_t>(kBlock, data[i].size() - b * kBlock));
      if (b < kDirect) {
        SetWord(&image, at + 12 + 2 * b, number);
      } else if (b < kDirect + kIndirect) {
        SetWord(&image, l.single * kBlock + 2 * (b - kDirect), number);
      } else {
        const size_t k = b - kDirect - kIndirect;
        // Block 300 gives k = 151, which is word 23 of the second list.
        SetWord(&image, l.singles[k / kIndirect] * kBlock + 2 * (k % kIndirect), number);
      }
    }
    SetWord(&image, at + 54, l.single);
    SetWord(&image, at + 56, l.twice);
    for (size_t j = 0; j < l.singles.size(); ++j) SetWord(&image, l.twice * kBlock + 2 * j, l.singles[j]);
  }
  return image;
}

// The length goes in front as 16 bits and no terminator follows, so the text must be short enough
// for that field.
void PutStorageString(BYTE_WRITER* out, const std::string& text) {
  out->PutI16(static_cast<int16_t>(text.size()));
  out->PutBytes(text.data(), text.size());
}

// The sizes are stored as 16-bit values and the pixels follow unchanged; the caller must pass
// width * height of them, as this is not checked.
std::vector<uint8_t> MakeStorageImage(int32_t width, int32_t height, const std::vector<uint8_t>& pixels) {
  BYTE_WRITER out;
  out.PutI16(static_cast<int16_t>(width));
  out.PutI16(static_cast<int16_t>(height));
  out.PutBytes(pixels.data(), pixels.size());
  return out.Take();
}
