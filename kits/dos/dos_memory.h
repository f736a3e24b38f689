// DPMI host services of the extender: memory locks, conventional-memory blocks and the
// host and free-memory queries. On this platform nothing is ever paged out, so locks always
// succeed and DOS memory comes from the heap.
#pragma once

#include <cstddef>
#include <cstdint>

// Locks a range against paging (DPMI 0600h); true when the host agrees.
bool DosLockRegion(const void* address, uint32_t size);

// Unlocks a range (DPMI 0601h); true when the host agrees.
bool DosUnlockRegion(const void* address, uint32_t size);

// Allocates a block of conventional memory (DPMI 0100h); null when refused. The selector of
// the block is written to `selector`.
void* DosAllocDosMemory(uint32_t size, uint16_t* selector);

// Frees a block by its selector (DPMI 0101h); true when it was known.
bool DosFreeDosMemory(uint16_t selector);

// True when the 32-bit extender answers its presence check.
bool DosExtenderPresent();

// DPMI 0400h: host version flags word and processor type (3 = 386, 4 = 486, 5 = Pentium...).
void DosDpmiGetVersion(uint16_t* flags, uint8_t* processor);

// DPMI 0604h: page size in bytes as high and low words.
void DosDpmiPageSize(uint16_t* high, uint16_t* low);

// DPMI 0500h: fills the 48-byte free-memory information record; true on success.
bool DosQueryFreeMemory(uint8_t record[48]);

// Free conventional memory in bytes as the extender's kernel reports it.
uint32_t DosQueryLowMemory();

// Test hook: when set, an allocation of DOS memory of this many bytes or more is refused.
void DosSetDosMemoryLimit(uint32_t refuse_from_size);

// The C library's malloc: a block of `size` bytes, or null when refused. A test can make it
// refuse blocks of a size or more with DosSetMallocLimit, or a run of the program with the
// TARNW_MALLOC_LIMIT setting (bytes), read on first use.
void* DosMalloc(size_t size);

// The C library's free, for blocks of DosMalloc (null is ignored).
void DosFree(void* block);

// Test hook: from now on DosMalloc refuses blocks of this many bytes or more (0: no limit).
void DosSetMallocLimit(size_t refuse_from_size);

// The program image as the loader placed it: its code, and its data with the stack area.
void DosProgramImage(const void** code, uint32_t* code_size, const void** data, uint32_t* data_size);
