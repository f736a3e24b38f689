// The setup's DPMI services against a host of the test's own: locks only with virtual
// memory, the page size read only then, DOS blocks in whole paragraphs, a refusal that
// leaves the selector alone, and the About box's free bytes.
#include <gtest/gtest.h>

#include <vector>

#include "setup/setup_memory.h"

namespace {

// What the fake host was asked and what it answers.
struct FAKE_HOST {
  uint16_t flags = 0;
  uint8_t processor = 4;
  std::vector<uint32_t> locked;
  uint32_t asked_dos_bytes = 0;
  bool refuse_dos = false;
  uint32_t unlocked_pages = 0;
};
FAKE_HOST g_host;
uint8_t g_block[64];

const SETUP_DPMI_OPERATIONS kFake = {
    [](const char*) { return true; },
    [](uint16_t* flags, uint8_t* processor) {
      *flags = g_host.flags;
      *processor = g_host.processor;
    },
    [](const void*, uint32_t size) {
      g_host.locked.push_back(size);
      return true;
    },
    [](const void*, uint32_t) { return true; },
    [](uint16_t* high, uint16_t* low) {
      *high = 0;
      *low = 4096;
    },
    [](uint32_t size, uint16_t* selector) -> void* {
      g_host.asked_dos_bytes = size;
      if (g_host.refuse_dos) return nullptr;
      *selector = 0x1234;
      return g_block;
    },
    [](uint16_t) { return true; },
    [](uint8_t record[48]) {
      for (int i = 0; i < 48; ++i) record[i] = 0;
      for (int i = 0; i < 4; ++i) record[16 + i] = static_cast<uint8_t>(g_host.unlocked_pages >> (8 * i));
      return true;
    },
};

class SetupMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_host = FAKE_HOST{};
    g_setup_dpmi = SETUP_DPMI_STATE{};
    SetupUseDpmiOperations(&kFake);
  }
  void TearDown() override { SetupUseDpmiOperations(nullptr); }
};

TEST_F(SetupMemoryTest, LocksAndThePageSizeComeOnlyWithVirtualMemory) {
  g_host.flags = 0;
  g_host.processor = 9;  // not a processor the host may report
  EXPECT_EQ(QueryDosExtender(), 0);
  EXPECT_TRUE(g_host.locked.empty());
  EXPECT_EQ(g_setup_dpmi.page_size, 0);
  EXPECT_EQ(g_setup_dpmi.processor, 0);
  SetupLockRegion(g_block, 10);
  EXPECT_TRUE(g_host.locked.empty());

  g_host.flags = 4;
  g_host.processor = 5;
  EXPECT_EQ(QueryDosExtender(), 1);
  EXPECT_EQ(g_host.locked.size(), 3u);
  EXPECT_EQ(g_setup_dpmi.page_size, 4096);
  EXPECT_EQ(g_setup_dpmi.processor, 5);
  SetupLockRegion(g_block, 10);
  EXPECT_EQ(g_host.locked.back(), 10u);
}

TEST_F(SetupMemoryTest, DosBlocksAreWholeParagraphsAndARefusalLeavesTheSelector) {
  uint16_t selector = 0x7777;
  EXPECT_EQ(SetupAllocDosMemory(16385, &selector), g_block);
  EXPECT_EQ(g_host.asked_dos_bytes, 16400u);
  EXPECT_EQ(selector, 0x1234);
  g_host.refuse_dos = true;
  selector = 0x7777;
  EXPECT_EQ(SetupAllocDosMemory(100, &selector), nullptr);
  EXPECT_EQ(selector, 0x7777);
}

TEST_F(SetupMemoryTest, FreeBytesAreTheUnlockedPagesTimes4096) {
  g_host.unlocked_pages = 0x123456;
  EXPECT_EQ(SetupFreeBytes(), 0x123456ull * 4096);
}

}  // namespace
