// Memory of the lake model and the render buffers: blocks taken from DOS memory first, else
// from the standard allocator, each failure handed back to the caller as an error code
// instead of ending the program. A refusal can be asked for, so tests reach every code.
#pragma once

#include <cstddef>
#include <cstdint>

// One block of memory, from DOS memory or the standard allocator; freed when it goes.
class LAKE_BLOCK {
 public:
  LAKE_BLOCK() = default;
  ~LAKE_BLOCK() { Release(); }
  LAKE_BLOCK(const LAKE_BLOCK&) = delete;
  LAKE_BLOCK& operator=(const LAKE_BLOCK&) = delete;
  LAKE_BLOCK(LAKE_BLOCK&& other) noexcept;
  LAKE_BLOCK& operator=(LAKE_BLOCK&& other) noexcept;

  // The block's bytes (null when empty).
  void* Data() const { return data_; }
  // Its size in bytes.
  size_t Size() const { return size_; }
  // True when the block came from DOS memory.
  bool InDosMemory() const { return selector_ != 0; }
  // Frees the block; it is empty afterwards.
  void Release();

 private:
  friend class LAKE_MEMORY;
  void* data_ = nullptr;
  size_t size_ = 0;
  uint16_t selector_ = 0;
};

// Where the lake module takes its blocks, with the refusal that tests ask for.
class LAKE_MEMORY {
 public:
  // A zero-filled block of `size` bytes (a size of 0 gives an empty block that counts as
  // taken), from DOS memory first when `dos_first`; false and an empty block when refused.
  bool Take(size_t size, bool dos_first, LAKE_BLOCK* block);
  // Refuses the request numbered `request` (0 the next one) and every later one; -1 never.
  void RefuseFrom(int32_t request) { refuse_from_ = request < 0 ? -1 : requests_ + request; }
  // Requests made so far.
  int32_t Requests() const { return requests_; }

 private:
  int32_t requests_ = 0;
  int32_t refuse_from_ = -1;
};
