// Memory locks, DOS memory, the DPMI host and DOS version queries, the random seed and the
// reading of whole text entries.
#include "platform/dos_services.h"

#include <cstdio>
#include <string>

#include "data/data_container.h"
#include "kits/dos/dos_memory.h"
#include "kits/dos/dos_system.h"
#include "platform/failure_log.h"

namespace {

// Never returns: the message goes to the failure log and the program ends there. Text longer than
// the buffer would be cut, not overrun it.
[[noreturn]] void FailLock(const char* format, uint32_t size) {
  char text[64];
  std::snprintf(text, sizeof text, format, static_cast<long>(size));
  ExitWithFailureLog(text, 2);
}

}  // namespace

// The result is 1 whenever the call returns, so callers need not test it.
int LockMemory(const void* address, uint32_t size) {
  if (!DosLockRegion(address, size)) FailLock("Unable to lock %ld bytes !!!", size);
  return 1;
}

int UnlockMemory(const void* address, uint32_t size) {
  if (!DosUnlockRegion(address, size)) FailLock("Unable to unlock %ld bytes !!!", size);
  return 1;
}

int QueryDpmiHost() {
  g_program.dpmi_host.extender_present = DosExtenderPresent() ? 1 : 0;
  // Starting from zero means that values the query leaves unset read as no virtual memory and an
  // unknown processor.
  uint16_t flags = 0;
  uint8_t processor = 0;
  DosDpmiGetVersion(&flags, &processor);
  // Takes bit 2 alone: flags of 5, binary 101, give 1.
  g_program.dpmi_host.virtual_memory = (flags >> 2) & 1;
  // Numbers outside 1 to 5 are stored as 0.
  g_program.dpmi_host.processor = (processor >= 1 && processor <= 5) ? processor : 0;
  // Locks 4096 bytes counted from the start of LockMemory's own code; a refusal ends the program
  // here.
  LockMemory(reinterpret_cast<const void*>(&LockMemory), 4096);
  LockMemory(&g_program.dpmi_host.virtual_memory, sizeof g_program.dpmi_host.virtual_memory);
  uint16_t high = 0, low = 0;
  DosDpmiPageSize(&high, &low);
  // Joins two 16-bit halves: high 0 and low 4096 give 4096, high 1 and low 0 give 65536.
  g_program.dpmi_host.page_size = static_cast<int32_t>(high) * 65536 + low;
  return g_program.dpmi_host.virtual_memory;
}

uint32_t GetFreeMemory() {
  if (!DosQueryFreeMemory(g_program.free_memory_info)) return 0;
  // Puts the first four entries together with the lowest byte first, so 0, 0, 16, 0 give 1048576.
  // A failed query has already returned 0.
  return static_cast<uint32_t>(g_program.free_memory_info[0]) |
         static_cast<uint32_t>(g_program.free_memory_info[1]) << 8 |
         static_cast<uint32_t>(g_program.free_memory_info[2]) << 16 |
         static_cast<uint32_t>(g_program.free_memory_info[3]) << 24;
}

uint32_t GetLowMemory() { return DosQueryLowMemory(); }

void* AllocDosMemory(uint32_t size, uint16_t* selector) { return DosAllocDosMemory(size, selector); }

void FreeDosMemory(uint16_t selector) { DosFreeDosMemory(selector); }

// Integer division drops the last digit of the minor number: 22 becomes 20, and 31 becomes 30.
int GetDosVersion(int* major, int* minor) {
  int raw_major = 0, raw_minor = 0;
  DosGetRawVersion(&raw_major, &raw_minor);
  *major = raw_major;
  *minor = raw_minor / 10 * 10;
  return *minor;
}

void SeedRandom() { DosSrand(static_cast<unsigned>(DosTime() & 0xFFFF)); }

// Once the entry is open, every outcome passes through CloseEntry at the end, so add new cases to
// the chain and do not return early.
int ReadTextFile(const char* name, char* buffer, int limit) {
  DATA_CONTAINER* texts = Container(CONTAINER_TEXTS);
  if (texts == nullptr || name == nullptr) return -1;
  std::string entry(name);
  if (texts->OpenEntry(entry.c_str(), "rb") == nullptr) return -1;
  int32_t size = texts->EntrySize();
  int result;
  // Equality is refused because the closing zero needs a byte: with a limit of 100, 99 bytes fit.
  // The buffer is left untouched in this case.
  if (size >= limit) {
    result = -2;
  } else if (size <= 0) {
    buffer[0] = '\0';  // an empty entry reads as an empty text
    result = 0;
  } else if (texts->ReadEntry(buffer, size, 1) != 1) {
    result = -1;
  } else {
    buffer[size] = '\0';
    result = size;
  }
  texts->CloseEntry();
  return result;
}
