// The small services the frame stands on: memory locks, DOS-memory blocks, DPMI host and
// free-memory queries, the DOS version, the random seed and whole text entries.
#pragma once

#include <cstdint>

// Host information, filled once by QueryDpmiHost.
struct DPMI_HOST_INFO {
  int32_t extender_present;  // 1 when the 32-bit extender answers
  int32_t virtual_memory;    // 1 when the host offers virtual memory
  int32_t processor;         // 1 to 5 as the host reports it, else 0
  int32_t page_size;         // bytes
};

// The host information (zero until QueryDpmiHost ran).
extern DPMI_HOST_INFO g_dpmi_host;

// The 48-byte free-memory record, refreshed by GetFreeMemory.
extern uint8_t g_free_memory_info[48];

// Locks a range that interrupt-time code touches; a refusal ends the program (code 2).
int LockMemory(const void* address, uint32_t size);

// Unlocks a range; a refusal ends the program (code 2).
int UnlockMemory(const void* address, uint32_t size);

// Fills g_dpmi_host; returns the virtual-memory flag.
int QueryDpmiHost();

// Free memory in bytes, refreshing g_free_memory_info.
uint32_t GetFreeMemory();

// Free conventional memory in bytes (0 when the service is missing).
uint32_t GetLowMemory();

// A block of DOS memory: its address, or null when refused; the selector goes to `selector`.
void* AllocDosMemory(uint32_t size, uint16_t* selector);

// Releases a block of DOS memory.
void FreeDosMemory(uint16_t selector);

// The DOS version: major, and minor rounded down to a multiple of ten; returns the minor.
int GetDosVersion(int* major, int* minor);

// Seeds the random generator with the low 16 bits of the current time in seconds.
void SeedRandom();

// Reads a whole entry of the text container (number 5) into the buffer and ends it with a
// zero byte. Returns the number of bytes read (0 or more), -1 when the entry cannot be
// opened or read, -2 when its size is the limit or more.
int ReadTextFile(const char* name, char* buffer, int limit);
