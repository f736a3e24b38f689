// Writer of data containers: a fixed layout (header, directory, then the data in the order
// added) so the same entries always give the same bytes.
#include "datagen/container_writer.h"

#include <cassert>
#include <cctype>
#include <cstdint>

#include "datagen/byte_writer.h"

namespace {

// Build relies on these sizes for its offsets, so they must match what it puts out: 6 + 4 + 4 + 2
// bytes of header, and 14 + 4 + 4 bytes for a directory entry.
constexpr size_t kHeaderSize = 16;
constexpr size_t kEntrySize = 22;
constexpr size_t kNameField = 14;

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void CONTAINER_WRITER::Add(const std::string& name, std::vector<uint8_t> data) {
  assert(name.size() <= CONTAINER_WRITER_MAX_NAME && "container entry names are 8.3 names");
  // With NDEBUG the assertion vanishes, so this flag carries the refusal to Build, which returns
  // before a long name could overrun its 14-byte field. Nothing clears the flag, not even Remove.
  if (name.size() > CONTAINER_WRITER_MAX_NAME) bad_name_ = true;
  std::string upper = UpperCase(name);
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == upper) {
      data_[i] = std::move(data);
      return;
    }
  }
  names_.push_back(upper);
  data_.push_back(std::move(data));
}

bool CONTAINER_WRITER::Remove(const std::string& name) {
  const std::string upper = UpperCase(name);
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == upper) {
      // Names and data are parallel vectors, so both must lose the same index.
      names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(i));
      data_.erase(data_.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  }
  return false;
}

std::vector<uint8_t> CONTAINER_WRITER::Build() const {
  if (bad_name_) return {};
  // The data begins right behind the directory: two entries of 10 and 5 bytes get the offsets 16 +
  // 44 = 60 and 70.
  size_t offset = kHeaderSize + kEntrySize * names_.size();
  BYTE_WRITER out;
  out.PutBytes("ZOZUV", 6);  // the five letters and their NUL
  out.PutI32(1);
  out.PutI32(static_cast<int32_t>(names_.size()));
  out.PutI16(0);
  for (size_t i = 0; i < names_.size(); ++i) {
    // Each name byte and the terminator complemented; the bytes after it zero.
    uint8_t field[kNameField] = {};
    const std::string& name = names_[i];
    // For example 'A' (0x41) is stored as 0xBE, and the terminating NUL as 0xFF.
    for (size_t j = 0; j < name.size(); ++j) field[j] = static_cast<uint8_t>(~static_cast<uint8_t>(name[j]));
    field[name.size()] = 0xFF;
    out.PutBytes(field, sizeof field);
    if (offset + data_[i].size() > static_cast<size_t>(INT32_MAX)) return {};
    out.PutI32(static_cast<int32_t>(offset));
    out.PutI32(static_cast<int32_t>(data_[i].size()));
    offset += data_[i].size();
  }
  for (const std::vector<uint8_t>& data : data_) out.PutBytes(data.data(), data.size());
  return out.Take();
}

bool CONTAINER_WRITER::Write(const std::string& host_path) const {
  std::vector<uint8_t> bytes = Build();
  // Even a container without entries has its 16 header bytes, so an empty result can only mean
  // that Build refused.
  if (bytes.empty()) return false;
  return WriteHostFile(host_path, bytes);
}
