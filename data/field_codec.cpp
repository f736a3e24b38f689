// Little-endian field coding of the user's files, with the short-write hook of the tests.
#include "data/field_codec.h"

#include <cstring>

#include "data/record_file.h"

namespace {

// Bytes WriteFieldBlock may still write, counted down across calls; negative means no limit.
long g_write_limit = -1;

}  // namespace

void FIELD_WRITER::PutI32(int32_t value) {
  uint32_t bits = static_cast<uint32_t>(value);
  // Shifting an unsigned copy fixes the order on any host: 0x01020304 is stored as 04 03 02 01.
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void FIELD_WRITER::PutF32(float value) {
  uint32_t bits = 0;
  // Copies the bit pattern, not the number: 1.0f becomes 0x3F800000, stored as 00 00 80 3F.
  std::memcpy(&bits, &value, sizeof bits);
  PutI32(static_cast<int32_t>(bits));
}

void FIELD_WRITER::PutBytes(const void* data, size_t size) {
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), bytes, bytes + size);
}

bool FIELD_READER::GetBytes(void* data, size_t size) {
  // Comparing with the bytes left avoids overflow in position_ + size. A failure is sticky, so a
  // caller may read many fields and check Failed() once.
  if (failed_ || size > size_ - position_) {
    failed_ = true;
    return false;
  }
  std::memcpy(data, data_ + position_, size);
  position_ += size;
  return true;
}

bool FIELD_READER::GetI32(int32_t* value) {
  uint8_t bytes[4] = {};
  // The zeroed bytes survive a failed read, which is what makes the value 0.
  bool ok = GetBytes(bytes, sizeof bytes);
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(bytes[i]) << (8 * i);
  *value = static_cast<int32_t>(bits);
  return ok;
}

bool FIELD_READER::GetF32(float* value) {
  int32_t bits = 0;
  bool ok = GetI32(&bits);
  std::memcpy(value, &bits, sizeof *value);
  return ok;
}

bool WriteFieldBlock(FILE* stream, const std::vector<uint8_t>& bytes) {
  if (stream == nullptr) return false;
  size_t allowed = bytes.size();
  // With 10 bytes left, a 16-byte block writes 10, drops the limit to 0 and returns false.
  if (g_write_limit >= 0 && static_cast<size_t>(g_write_limit) < allowed) allowed = static_cast<size_t>(g_write_limit);
  size_t written = allowed == 0 ? 0 : std::fwrite(bytes.data(), 1, allowed, stream);
  if (g_write_limit >= 0) g_write_limit -= static_cast<long>(written);
  return written == bytes.size();
}

void ReadFieldBlock(FILE* stream, size_t limit, std::vector<uint8_t>* bytes) {
  // The full limit is allocated before reading, then trimmed to what arrived; a null stream leaves
  // the block empty.
  bytes->assign(limit, 0);
  size_t got = stream != nullptr && limit > 0 ? std::fread(bytes->data(), 1, limit, stream) : 0;
  bytes->resize(got);
}

void SetFieldWriteLimit(long bytes) { g_write_limit = bytes < 0 ? -1 : bytes; }

bool FieldTextEnded(const char* field, size_t size) { return std::memchr(field, '\0', size) != nullptr; }

void CopyFieldText(char* field, size_t size, const char* text) {
  std::memset(field, 0, size);
  if (text == nullptr || size == 0) return;
  // Stops at size - 1, so a 14-byte field takes at most 13 characters and the zero fill supplies
  // the NUL.
  size_t length = 0;
  while (length + 1 < size && text[length] != '\0') ++length;
  std::memcpy(field, text, length);
}

int SaveRecordBody(const std::string& path, int type, int version, const char* description,
                   const std::vector<uint8_t>& body) {
  FILE* stream = CreateRecordFile(path.c_str(), type, version, 0, description);
  if (stream == nullptr) return 0;
  // Either AbandonRecordFile or FinishRecordFile receives the stream, so it is not closed here.
  if (!WriteFieldBlock(stream, body)) {
    AbandonRecordFile(stream);
    return 0;
  }
  return FinishRecordFile(stream);
}

bool LoadRecordBody(const std::string& path, int type, int32_t* version, char description[32], size_t limit,
                    std::vector<uint8_t>* body) {
  int32_t value = 0;
  FILE* stream = OpenRecordFile(path.c_str(), type, version, &value, description, nullptr);
  if (stream == nullptr) return false;
  // A body shorter than the limit still counts as success; the caller has to check its length.
  ReadFieldBlock(stream, limit, body);
  std::fclose(stream);
  return true;
}
