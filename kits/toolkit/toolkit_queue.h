// The toolkit's fixed-size event queue: a ring of copies, filled at the front or the back,
// that drops what does not fit rather than growing.
#pragma once

#include <cstdint>
#include <vector>

#include "kits/toolkit/toolkit_event.h"

// Put flags.
enum : int32_t {
  QUEUE_PUT_FRONT = 0,
  QUEUE_PUT_BACK = 2,
};

// Get flags (bits).
enum : int32_t {
  QUEUE_GET_WAIT = 0,
  QUEUE_GET_NO_WAIT = 1,
  QUEUE_GET_LAST = 2,
  QUEUE_GET_PEEK = 4,
  QUEUE_GET_NO_POLL = 8,
};

class TOOLKIT_EVENT_QUEUE {
 public:
  // A queue of `capacity` events (at least 1).
  explicit TOOLKIT_EVENT_QUEUE(int32_t capacity);

  // Copies the event in at the front (QUEUE_PUT_FRONT) or the back; false when full (dropped).
  bool Put(const TOOLKIT_EVENT& event, int32_t flags);
  // Copies out the first (or, with QUEUE_GET_LAST, the last) event; removes it unless
  // QUEUE_GET_PEEK. False when empty.
  bool Take(TOOLKIT_EVENT* event, int32_t flags);
  // Number of queued events.
  int32_t Count() const { return count_; }
  // Capacity of the queue.
  int32_t Capacity() const { return static_cast<int32_t>(slots_.size()); }
  // Drops every queued event.
  void Clear() {
    head_ = 0;
    count_ = 0;
  }

 private:
  std::vector<TOOLKIT_EVENT> slots_;
  int32_t head_ = 0;  // index of the first event
  int32_t count_ = 0;
};
