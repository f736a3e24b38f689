// Little-endian byte building and host file output for the data-set generator.
#include "datagen/byte_writer.h"

#include <cstdio>
#include <cstring>

void BYTE_WRITER::PutU8(uint8_t value) { bytes_.push_back(value); }

void BYTE_WRITER::PutI16(int16_t value) {
  // Shifting the unsigned bits avoids sign extension: -2 is 0xFFFE and goes out as FE FF.
  uint16_t bits = static_cast<uint16_t>(value);
  PutU8(static_cast<uint8_t>(bits & 0xFF));
  PutU8(static_cast<uint8_t>(bits >> 8));
}

void BYTE_WRITER::PutI32(int32_t value) {
  uint32_t bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) PutU8(static_cast<uint8_t>((bits >> shift) & 0xFF));
}

void BYTE_WRITER::PutF32(float value) {
  static_assert(sizeof(float) == 4, "the files hold 32-bit IEEE floats");
  uint32_t bits = 0;
  // Copies the bit pattern without converting the value: 1.0f is 0x3F800000 and goes out as 00 00
  // 80 3F.
  std::memcpy(&bits, &value, sizeof bits);
  PutI32(static_cast<int32_t>(bits));
}

void BYTE_WRITER::PutBytes(const void* data, size_t size) {
  if (size == 0) return;
  const uint8_t* from = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), from, from + size);
}

void BYTE_WRITER::PutText(const std::string& text, size_t size) {
  if (size == 0) return;
  // One byte is kept back, so the field ends in at least one zero: "ABC" in 8 bytes is followed by
  // five, and a field of 32 holds 31 characters at most.
  size_t length = text.size() < size - 1 ? text.size() : size - 1;
  PutBytes(text.data(), length);
  bytes_.insert(bytes_.end(), size - length, 0);
}

// The fields add up to 6 + 2 + 2 + 2 + 4 + 32 = 48 bytes, with the description starting at byte
// 16.
std::vector<uint8_t> MakeRecordHeader(int16_t type, int16_t version, int16_t value, const std::string& description) {
  BYTE_WRITER out;
  out.PutBytes("TARNW", 6);  // the five letters and their NUL
  out.PutI16(type);
  out.PutI16(version);
  out.PutI16(value);
  out.PutI32(0);
  out.PutText(description, 32);
  return out.Take();
}

bool WriteHostFile(const std::string& host_path, const std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(host_path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose comes first in the test so that the file is closed even after a failed write; it also
  // reports errors from data still buffered until then.
  ok = std::fclose(file) == 0 && ok;
  // A half-written file would pass for a complete one later.
  if (!ok) std::remove(host_path.c_str());
  return ok;
}
