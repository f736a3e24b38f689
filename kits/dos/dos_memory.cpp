// DPMI host services: locks that always hold (nothing pages out here), conventional memory
// blocks from the heap, and host facts taken from the running system.
#include "kits/dos/dos_memory.h"

#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>

namespace {

std::map<uint16_t, void*>& DosBlocks() {
  static std::map<uint16_t, void*> blocks;
  return blocks;
}
uint16_t g_next_selector = 0x100;
uint32_t g_refuse_from = 0;  // 0: no limit

void PutU32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

bool DosLockRegion(const void*, uint32_t) { return true; }

bool DosUnlockRegion(const void*, uint32_t) { return true; }

void* DosAllocDosMemory(uint32_t size, uint16_t* selector) {
  if (g_refuse_from != 0 && size >= g_refuse_from) return nullptr;
  if (size == 0 || size > 0xFFFF0u) return nullptr;  // a real-mode block is below 1 MB
  void* block = std::calloc(1, size);
  if (block == nullptr) return nullptr;
  uint16_t sel = g_next_selector;
  g_next_selector = static_cast<uint16_t>(g_next_selector + 8);
  DosBlocks()[sel] = block;
  if (selector != nullptr) *selector = sel;
  return block;
}

bool DosFreeDosMemory(uint16_t selector) {
  auto it = DosBlocks().find(selector);
  if (it == DosBlocks().end()) return false;
  std::free(it->second);
  DosBlocks().erase(it);
  return true;
}

bool DosExtenderPresent() { return true; }

void DosDpmiGetVersion(uint16_t* flags, uint8_t* processor) {
  *flags = 0x0005;  // 32-bit host, virtual memory offered
  *processor = 5;   // the newest class the host can name
}

void DosDpmiPageSize(uint16_t* high, uint16_t* low) {
  long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) page = 4096;
  *high = static_cast<uint16_t>(static_cast<uint32_t>(page) >> 16);
  *low = static_cast<uint16_t>(page & 0xFFFF);
}

bool DosQueryFreeMemory(uint8_t record[48]) {
  std::memset(record, 0xFF, 48);  // fields a host cannot tell are -1, as DPMI specifies
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return false;
  long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) page = 4096;
  uint64_t unit = info.mem_unit ? info.mem_unit : 1;
  uint64_t free_bytes = static_cast<uint64_t>(info.freeram) * unit;
  uint64_t total_bytes = static_cast<uint64_t>(info.totalram) * unit;
  auto clamp = [](uint64_t v) { return static_cast<uint32_t>(v > 0xFFFFFFFFu ? 0xFFFFFFFFu : v); };
  PutU32(record + 0, clamp(free_bytes));                                  // largest free block
  PutU32(record + 4, clamp(free_bytes / static_cast<uint64_t>(page)));    // max unlocked pages
  PutU32(record + 8, clamp(free_bytes / static_cast<uint64_t>(page)));    // max locked pages
  PutU32(record + 12, clamp(total_bytes / static_cast<uint64_t>(page)));  // linear space pages
  PutU32(record + 16, clamp(free_bytes / static_cast<uint64_t>(page)));   // unlocked pages
  PutU32(record + 20, clamp(free_bytes / static_cast<uint64_t>(page)));   // free pages
  PutU32(record + 24, clamp(total_bytes / static_cast<uint64_t>(page)));  // physical pages
  return true;
}

uint32_t DosQueryLowMemory() { return 589824; }  // what a well-tuned 640 KB machine had free

void DosSetDosMemoryLimit(uint32_t refuse_from_size) { g_refuse_from = refuse_from_size; }

namespace {

// The malloc limit: unread until first use, then from the setting (0 or none: no limit).
bool g_malloc_limit_read = false;
size_t g_malloc_refuse_from = 0;

size_t MallocLimit() {
  if (!g_malloc_limit_read) {
    g_malloc_limit_read = true;
    if (const char* text = std::getenv("TARNW_MALLOC_LIMIT")) g_malloc_refuse_from = std::strtoull(text, nullptr, 10);
  }
  return g_malloc_refuse_from;
}

}  // namespace

void* DosMalloc(size_t size) {
  const size_t limit = MallocLimit();
  if (limit != 0 && size >= limit) return nullptr;
  return std::malloc(size);
}

void DosFree(void* block) { std::free(block); }

void DosSetMallocLimit(size_t refuse_from_size) {
  g_malloc_limit_read = true;
  g_malloc_refuse_from = refuse_from_size;
}

// The linker marks where the code ends and where the initialised and uninitialised data lie.
extern "C" char __executable_start[];
extern "C" char etext[];
extern "C" char __data_start[];
extern "C" char end[];

void DosProgramImage(const void** code, uint32_t* code_size, const void** data, uint32_t* data_size) {
  *code = __executable_start;
  *code_size = static_cast<uint32_t>(etext - __executable_start);
  *data = __data_start;
  *data_size = static_cast<uint32_t>(end - __data_start);
}
