// The small services the frame stands on: memory locks, DOS-memory blocks, DPMI host and
// free-memory queries, the DOS version, the random seed and whole text entries.
#pragma once

#include <cstdint>

#include "platform/program_state.h"

// Locks a range that interrupt-time code touches; a refusal ends the program (code 2).
int LockMemory(const void* address, uint32_t size);

// Unlocks a range; a refusal ends the program (code 2).
int UnlockMemory(const void* address, uint32_t size);

// Fills g_program.dpmi_host; returns the virtual-memory flag.
int QueryDpmiHost();

// Free memory in bytes, refreshing g_program.free_memory_info.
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
