// The BIOS keyboard services on a scripted headless host: strokes come out as the BIOS codes
// with the shift flags of their moment, and a read on an empty buffer waits for the next one.
#include "kits/dos/dos_bios_keyboard.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_hosts.h"

namespace {

TEST(DosBiosKeyboardTest, StrokesComeOutInOrderAsScanCodeAndCharacterWithTheirShiftFlags) {
  struct CASE {
    const char* name;
    uint16_t code;
    uint16_t shift;
  } cases[] = {
      {"Enter", 0x1C0D, 0},
      {"a", 0x1E61, 0},
      {"A", 0x1E41, DOS_SHIFT_LEFT},
      {"Shift+Tab", 0x0F00, DOS_SHIFT_LEFT},
      {"Ctrl+C", 0x2E03, DOS_SHIFT_CTRL},
      {"Ctrl+Break", 0x0000, DOS_SHIFT_CTRL},
      {"Alt+F4", 0x6B00, DOS_SHIFT_ALT},
      {"F12", 0x8600, 0},
      {"Esc", 0x011B, 0},
  };
  std::string script;
  for (const CASE& c : cases) script += std::string("key ") + c.name + "\n";
  SCOPED_HEADLESS_HOST host(script);
  host->Poll();
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(DosBiosKeyPending());
    uint16_t shift = 0xFFFF;
    EXPECT_EQ(DosBiosReadKey(&shift), c.code);
    EXPECT_EQ(shift, c.shift);
    EXPECT_EQ(DosBiosShiftState(), 0) << "no key is held down now";
  }
  EXPECT_FALSE(DosBiosKeyPending());
}

TEST(DosBiosKeyboardTest, ReadingAnEmptyBufferWaitsForTheNextStroke) {
  SCOPED_HEADLESS_HOST host("wait 300\nkey x\n");
  host->Poll();
  EXPECT_FALSE(DosBiosKeyPending());
  const uint32_t before = host->Milliseconds();
  EXPECT_EQ(DosBiosReadKey(), 0x2D78);
  EXPECT_GE(host->Milliseconds() - before, 290u) << "the read slept until the stroke came";
  EXPECT_FALSE(DosBiosKeyPending());
}

}  // namespace
