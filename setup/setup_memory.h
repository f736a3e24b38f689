// The setup program's own extender and DPMI services: the start-up query of the host, the
// region locks (nothing to do without virtual memory) and blocks of DOS memory.
#pragma once

#include <cstdint>

// What QueryDosExtender learnt of the host.
struct SETUP_DPMI_STATE {
  int32_t vendor_interface = 0;  // 1 when the extender's vendor interface answered
  int32_t virtual_memory = 0;    // 1 when the host reports virtual memory
  int32_t processor = 0;         // 1 to 5 as the host reports it, else 0
  int32_t page_size = 0;         // bytes; read only with virtual memory
};
// The setup's host state, owned by QueryDosExtender.
extern SETUP_DPMI_STATE g_setup_dpmi;

// The DPMI services the setup asks for, as one table so tests can stand in for the host.
struct SETUP_DPMI_OPERATIONS {
  bool (*vendor_entry)(const char* vendor);                  // 0A00h: true when the vendor answers
  void (*get_version)(uint16_t* flags, uint8_t* processor);  // 0400h
  bool (*lock)(const void* address, uint32_t size);          // 0600h
  bool (*unlock)(const void* address, uint32_t size);        // 0601h
  void (*page_size)(uint16_t* high, uint16_t* low);          // 0604h
  void* (*alloc_dos)(uint32_t size, uint16_t* selector);     // 0100h: null when refused
  bool (*free_dos)(uint16_t selector);                       // 0101h
  bool (*free_memory)(uint8_t record[48]);                   // 0500h
};
// The operations on the extender the program runs under.
const SETUP_DPMI_OPERATIONS& SetupDpmiHostOperations();
// Puts a table in place (null: the host's again).
void SetupUseDpmiOperations(const SETUP_DPMI_OPERATIONS* operations);

// Asks the host for its vendor interface, version and processor; with virtual memory locks
// the setup's own small regions and reads the page size. Returns the virtual-memory flag.
int32_t QueryDosExtender();
// Locks a region when the host has virtual memory; a refusal is not acted on.
void SetupLockRegion(const void* address, uint32_t size);
// Unlocks a region locked by SetupLockRegion.
void SetupUnlockRegion(const void* address, uint32_t size);
// A block of DOS memory of at least `size` bytes in whole paragraphs: its address, or null
// when the host refuses (the selector is then untouched).
void* SetupAllocDosMemory(uint32_t size, uint16_t* selector);
// Gives a block of SetupAllocDosMemory back.
void SetupFreeDosMemory(uint16_t selector);
// The host's unlocked pages times 4096, the free bytes the About box shows (0 when the host
// does not answer).
uint64_t SetupFreeBytes();
