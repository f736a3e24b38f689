// The program-wide allocation operators. Every object of the program, the toolkit and the
// graphics kit comes from here; an allocation that cannot be met ends the program after
// leaving its size in the failure log, using a reserve held back for that moment.
#include "platform/memory.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/failure_log.h"

namespace {

constexpr std::size_t kReserveSize = 1024;

void* g_reserve = nullptr;
bool g_failing = false;
MEMORY_MALLOC_HOOK g_malloc_hook = nullptr;

void* Allocate(std::size_t size) {
  if (size == 0) size = 1;
  if (g_failing) {
    // Writing the log may allocate a little; the freed reserve covers it.
    void* block = std::malloc(size);
    if (block == nullptr) std::exit(1);
    return block;
  }
  if (g_reserve == nullptr) g_reserve = std::malloc(kReserveSize);  // retried while refused
  void* block = g_malloc_hook ? g_malloc_hook(size) : std::malloc(size);
  if (block != nullptr) return block;
  // The reserve goes back so that the log can be opened and written.
  g_failing = true;
  std::free(g_reserve);
  g_reserve = nullptr;
  char text[64];
  std::snprintf(text, sizeof text, "Error allocating %lu bytes !!!", static_cast<unsigned long>(size));
  ExitWithFailureLog(text, 1);
}

}  // namespace

void SetMallocHook(MEMORY_MALLOC_HOOK hook) { g_malloc_hook = hook; }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
