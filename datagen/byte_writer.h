// Little-endian byte building for the generated files: every field is written explicitly,
// so the layouts are exact whatever the compiler's struct packing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A growing little-endian byte buffer.
class BYTE_WRITER {
 public:
  // Appends one byte.
  void PutU8(uint8_t value);
  // Appends a 16-bit integer, little-endian.
  void PutI16(int16_t value);
  // Appends a 32-bit integer, little-endian.
  void PutI32(int32_t value);
  // Appends a 32-bit IEEE float, little-endian.
  void PutF32(float value);
  // Appends raw bytes.
  void PutBytes(const void* data, size_t size);
  // Appends a text in a fixed field of `size` bytes, zero-filled (cut to size - 1 characters).
  void PutText(const std::string& text, size_t size);
  // The bytes so far.
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  // Takes the bytes out.
  std::vector<uint8_t> Take() { return std::move(bytes_); }
  // Current size.
  size_t Size() const { return bytes_.size(); }

 private:
  std::vector<uint8_t> bytes_;
};

// The 48-byte record file header: "TARNW\0", type, version, value, 4 zero bytes, description.
std::vector<uint8_t> MakeRecordHeader(int16_t type, int16_t version, int16_t value, const std::string& description);

// Writes bytes to a host file; true on success.
bool WriteHostFile(const std::string& host_path, const std::vector<uint8_t>& bytes);
