// Little-endian field coding of the user's files: bodies are built field by field in memory
// and read back field by field with bounds checks, never as whole structs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// A growing body of little-endian fields.
class FIELD_WRITER {
 public:
  // Appends a 32-bit integer.
  void PutI32(int32_t value);
  // Appends a 32-bit IEEE float.
  void PutF32(float value);
  // Appends a fixed text field of `size` bytes exactly as it lies in memory.
  void PutBytes(const void* data, size_t size);
  // The bytes so far.
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads fields from a byte block; every read past the end fails and sets the failed flag.
class FIELD_READER {
 public:
  // Reads from `size` bytes at `data` (not owned).
  FIELD_READER(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  // The next 32-bit integer; false (value 0) past the end.
  bool GetI32(int32_t* value);
  // The next 32-bit float; false (value 0) past the end.
  bool GetF32(float* value);
  // The next `size` bytes; false (nothing copied) past the end.
  bool GetBytes(void* data, size_t size);
  // Bytes read so far.
  size_t Position() const { return position_; }
  // True once any read ran past the end.
  bool Failed() const { return failed_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
  bool failed_ = false;
};

// Writes the block to a stream of the user's files; true when every byte was written.
bool WriteFieldBlock(FILE* stream, const std::vector<uint8_t>& bytes);

// Reads at most `limit` bytes from the stream's position to its end into `bytes`.
void ReadFieldBlock(FILE* stream, size_t limit, std::vector<uint8_t>* bytes);

// Test hook: after this many more bytes every WriteFieldBlock writes short and fails, as on a
// full disk; -1 (the default) never fails.
void SetFieldWriteLimit(long bytes);

// Saves a record file whole: header and body go to a temporary file that replaces the old
// file only when complete. 1 on success; 0 leaves any old file as it was.
int SaveRecordBody(const std::string& path, int type, int version, const char* description,
                   const std::vector<uint8_t>& body);

// Opens a record file of `type` and reads at most `limit` body bytes; false when it does not
// open as that type. The version and the description (always ended) are handed back.
bool LoadRecordBody(const std::string& path, int type, int32_t* version, char description[32], size_t limit,
                    std::vector<uint8_t>* body);

// True when a fixed text field holds its NUL within its `size` bytes.
bool FieldTextEnded(const char* field, size_t size);

// Copies a text into a fixed field, zero-filled and cut so its NUL fits.
void CopyFieldText(char* field, size_t size, const char* text);
