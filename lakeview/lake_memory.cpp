// The lake module's blocks: DOS memory while the extender has it, the standard allocator
// after that, and nothing that ends the program when both refuse.
#include "lakeview/lake_memory.h"

#include <cstdlib>
#include <utility>

#include "platform/dos_services.h"

LAKE_BLOCK::LAKE_BLOCK(LAKE_BLOCK&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      selector_(std::exchange(other.selector_, 0)) {}

LAKE_BLOCK& LAKE_BLOCK::operator=(LAKE_BLOCK&& other) noexcept {
  // Without this guard a self-move would free the block in Release and then take its own emptied
  // fields, losing the data.
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    selector_ = std::exchange(other.selector_, 0);
  }
  return *this;
}

void LAKE_BLOCK::Release() {
  // A non-zero selector is the only record that the block is DOS memory, so it picks the matching
  // release. An empty block has selector 0 and a null pointer, which free accepts.
  if (selector_ != 0) {
    FreeDosMemory(selector_);
  } else {
    std::free(data_);
  }
  data_ = nullptr;
  size_ = 0;
  selector_ = 0;
}

bool LAKE_MEMORY::Take(size_t size, bool dos_first, LAKE_BLOCK* block) {
  block->Release();
  const int32_t request = requests_++;
  // The request is counted before this test, so refused and zero-size requests use up a number
  // too. With two requests made, RefuseFrom(1) refuses from number 3, the fourth.
  if (refuse_from_ >= 0 && request >= refuse_from_) return false;
  if (size == 0) return true;
  if (dos_first && size <= UINT32_MAX) {
    uint16_t selector = 0;
    if (void* dos = AllocDosMemory(static_cast<uint32_t>(size), &selector); dos != nullptr) {
      block->data_ = dos;
      block->size_ = size;
      block->selector_ = selector;
      return true;
    }
  }
  void* plain = std::calloc(1, size);
  if (plain == nullptr) return false;
  block->data_ = plain;
  block->size_ = size;
  return true;
}
