// The setup's DPMI services over the extender stand-in of the DOS layer.
#include "setup/setup_memory.h"

#include "kits/dos/dos_memory.h"

// Sends the setup's DPMI requests through a table of function pointers, which is the host's own
// until another is put in place. QueryDosExtender fills the shared state first, and the lock and
// unlock calls then read its virtual-memory flag, so before that query they do nothing. The DOS
// memory calls and the free-memory count do not depend on the flag.
SETUP_DPMI_STATE g_setup_dpmi;

namespace {

// The vendor whose interface the setup looks for.
constexpr const char* kVendor = "RATIONAL DOS/4G";
// Bytes locked from the start of each of the setup's own regions.
constexpr uint32_t kCodeLockSize = 1024;
constexpr uint32_t kStateLockSize = 256;
// Where the unlocked pages stand in the free-memory record, and the size of a page.
constexpr int32_t kUnlockedPagesOffset = 16;
constexpr uint32_t kPageBytes = 4096;

bool HostVendorEntry(const char* vendor) {
  (void)vendor;
  return DosExtenderPresent();
}

// Filled by position, so the order must follow the struct's fields; lock and unlock have the same
// signature, and swapping them would still compile.
const SETUP_DPMI_OPERATIONS kHostOperations = {
    HostVendorEntry, DosDpmiGetVersion, DosLockRegion,    DosUnlockRegion,
    DosDpmiPageSize, DosAllocDosMemory, DosFreeDosMemory, DosQueryFreeMemory,
};

const SETUP_DPMI_OPERATIONS* g_operations = &kHostOperations;

}  // namespace

const SETUP_DPMI_OPERATIONS& SetupDpmiHostOperations() { return kHostOperations; }

// Only the pointer is kept, so the caller's table must outlive its use.
void SetupUseDpmiOperations(const SETUP_DPMI_OPERATIONS* operations) {
  g_operations = operations != nullptr ? operations : &kHostOperations;
}

int32_t QueryDosExtender() {
  g_setup_dpmi.vendor_interface = g_operations->vendor_entry(kVendor) ? 1 : 0;
  uint16_t flags = 0;
  uint8_t processor = 0;
  g_operations->get_version(&flags, &processor);
  // The flag is bit 2, so flags of 5 give 1. It must be stored before the locks below, which test
  // it.
  g_setup_dpmi.virtual_memory = (flags >> 2) & 1;
  g_setup_dpmi.processor = (processor >= 1 && processor <= 5) ? processor : 0;
  if (g_setup_dpmi.virtual_memory != 0) {
    SetupLockRegion(reinterpret_cast<const void*>(&SetupLockRegion), kCodeLockSize);
    SetupLockRegion(reinterpret_cast<const void*>(&SetupUnlockRegion), kCodeLockSize);
    // Locks the smaller of the two sizes: the state is four 32-bit fields, so 16 bytes rather than
    // 256.
    SetupLockRegion(&g_setup_dpmi, kStateLockSize < sizeof g_setup_dpmi ? kStateLockSize : sizeof g_setup_dpmi);
    uint16_t high = 0, low = 0;
    g_operations->page_size(&high, &low);
    // The size comes in two 16-bit halves: high 0 and low 4096 give 4096, high 1 and low 0 give
    // 65536.
    g_setup_dpmi.page_size = static_cast<int32_t>(high) * 65536 + low;
  }
  return g_setup_dpmi.virtual_memory;
}

void SetupLockRegion(const void* address, uint32_t size) {
  if (g_setup_dpmi.virtual_memory != 0) g_operations->lock(address, size);
}

void SetupUnlockRegion(const void* address, uint32_t size) {
  if (g_setup_dpmi.virtual_memory != 0) g_operations->unlock(address, size);
}

void* SetupAllocDosMemory(uint32_t size, uint16_t* selector) {
  // Whole paragraphs, as the host hands them out.
  const uint32_t paragraphs = (size + 15) / 16;
  uint16_t taken = 0;
  // Rounded up to 16 bytes: a request for 100 becomes 7 paragraphs, or 112 bytes.
  void* block = g_operations->alloc_dos(paragraphs * 16, &taken);
  if (block == nullptr) return nullptr;
  if (selector != nullptr) *selector = taken;
  return block;
}

void SetupFreeDosMemory(uint16_t selector) { g_operations->free_dos(selector); }

uint64_t SetupFreeBytes() {
  uint8_t record[48] = {};
  if (!g_operations->free_memory(record)) return 0;
  const uint8_t* pages = record + kUnlockedPagesOffset;
  // Put together from the lowest byte up, so the result does not depend on the machine's byte
  // order or alignment.
  const uint32_t count = static_cast<uint32_t>(pages[0]) | static_cast<uint32_t>(pages[1]) << 8 |
                         static_cast<uint32_t>(pages[2]) << 16 | static_cast<uint32_t>(pages[3]) << 24;
  // Widened before multiplying, since 1048576 pages already make 2^32 bytes.
  return static_cast<uint64_t>(count) * kPageBytes;
}
