// The toolkit's fixed-size event queue.
#include "kits/toolkit/toolkit_queue.h"

#include <cstddef>

// Tracks the ring by a head index and a count, computing the tail from both; the minimum of one
// slot keeps the modulo divisor nonzero.
TOOLKIT_EVENT_QUEUE::TOOLKIT_EVENT_QUEUE(int32_t capacity)
    : slots_(static_cast<std::size_t>(capacity < 1 ? 1 : capacity)) {}

bool TOOLKIT_EVENT_QUEUE::Put(const TOOLKIT_EVENT& event, int32_t flags) {
  const int32_t size = Capacity();
  if (count_ == size) return false;
  if (flags == QUEUE_PUT_FRONT) {
    // Adding size first avoids a negative remainder: with size 4, head 0 becomes 3.
    head_ = (head_ + size - 1) % size;
    slots_[static_cast<std::size_t>(head_)] = event;
  } else {
    slots_[static_cast<std::size_t>((head_ + count_) % size)] = event;
  }
  ++count_;
  return true;
}

bool TOOLKIT_EVENT_QUEUE::Take(TOOLKIT_EVENT* event, int32_t flags) {
  if (count_ == 0) return false;
  const int32_t size = Capacity();
  const bool last = (flags & QUEUE_GET_LAST) != 0;
  const int32_t index = last ? (head_ + count_ - 1) % size : head_;
  *event = slots_[static_cast<std::size_t>(index)];
  if ((flags & QUEUE_GET_PEEK) == 0) {
    // Removing the last event leaves the head alone, since the smaller count already excludes its
    // slot.
    if (!last) head_ = (head_ + 1) % size;
    --count_;
  }
  return true;
}
