// The BIOS key table: names with modifiers to scan*256+char codes, and typing ASCII text.
#include "kits/host/bios_keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

constexpr uint16_t L = HOST_SHIFT_LEFT;
constexpr uint16_t C = HOST_SHIFT_CTRL;
constexpr uint16_t A = HOST_SHIFT_ALT;

TEST(BiosKeysTest, NamesGiveTheBiosStrokes) {
  struct CASE {
    const char* name;
    // The high byte is the scan code and the low byte the character, 0 when the stroke has none:
    // Enter is scan 0x1C with 0x0D, Up is scan 0x48 with 0.
    uint16_t code;
    // The shift state the stroke must report, including a Shift that the name only implies: "A"
    // and "!" give L. With Ctrl or Alt a capital letter adds no Shift, so "Ctrl+A" gives C alone.
    uint16_t shift;
    // clang-format off
  } cases[] = {
      {"Enter", 0x1C0D, 0},      {"Esc", 0x011B, 0},        {"Tab", 0x0F09, 0},
      {"Shift+Tab", 0x0F00, L},  {"Backspace", 0x0E08, 0},  {"Up", 0x4800, 0},
      {"Down", 0x5000, 0},       {"Left", 0x4B00, 0},       {"Right", 0x4D00, 0},
      {"Home", 0x4700, 0},       {"End", 0x4F00, 0},        {"PgUp", 0x4900, 0},
      {"PgDn", 0x5100, 0},       {"Insert", 0x5200, 0},     {"Delete", 0x5300, 0},
      {"F1", 0x3B00, 0},         {"F10", 0x4400, 0},        {"Shift+F1", 0x5400, L},
      {"Alt+F4", 0x6B00, A},     {"Ctrl+F4", 0x6100, C},    {"Ctrl+C", 0x2E03, C},
      {"Ctrl+c", 0x2E03, C},     {"Ctrl+Break", 0x0000, C}, {"a", 0x1E61, 0},
      {"A", 0x1E41, L},          {"Shift+a", 0x1E41, L},    {"Ctrl+A", 0x1E01, C},
      {"Alt+A", 0x1E00, A},      {"Alt+X", 0x2D00, A},      {"1", 0x0231, 0},
      {"Alt+1", 0x7800, A},      {"Alt+0", 0x8100, A},      {"!", 0x0221, L},
      {"Space", 0x3920, 0},      {",", 0x332C, 0},          {"<", 0x333C, L},
      {"Shift++", 0x0D2B, L},    {"Ctrl+Enter", 0x1C0A, C}, {"Ctrl+Home", 0x7700, C},
      {"Ctrl+Alt+Delete", 0xA300, C | A},                   {"escape", 0x011B, 0},
      {"ENTER", 0x1C0D, 0},      {"kp7", 0x4737, 0},        {"Ctrl+[", 0x1A1B, C},
  };
  // clang-format on
  for (const CASE& c : cases) {
    // Neither field starts at a value the table expects, so a call that returns true without
    // filling both is caught, even for Ctrl+Break with its code of 0.
    HOST_KEY key{0xFFFF, 0xFFFF};
    ASSERT_TRUE(BiosStrokeFromName(c.name, &key)) << c.name;
    EXPECT_EQ(key.code, c.code) << c.name;
    EXPECT_EQ(key.shift, c.shift) << c.name;
  }
}

TEST(BiosKeysTest, NamesWithoutAStrokeAreRefused) {
  // Several of these are near misses of names that work: "Shift++" is the plus key but "Shift+"
  // lacks a key, "Alt+1" has a stroke but "Ctrl+1" has none, and Break needs Ctrl.
  const char* names[] = {"", "Foo", "Shift+", "Ctrl+1", "Break", "Alt+Kp7", "Meta+A", "é", "F13"};
  for (const char* name : names) {
    HOST_KEY key{};
    EXPECT_FALSE(BiosStrokeFromName(name, &key)) << '"' << name << '"';
  }
}

TEST(BiosKeysTest, EveryPrintableCharacterTypesItself) {
  for (int c = 0x20; c < 0x7F; ++c) {
    HOST_KEY key{};
    ASSERT_TRUE(BiosStrokeFromChar(static_cast<char>(c), &key)) << "0x" << std::hex << c;
    EXPECT_EQ(key.code & 0xFF, c) << "0x" << std::hex << c;
    EXPECT_NE(key.code >> 8, 0) << "0x" << std::hex << c;
    // Shift is held exactly for the characters that need it.
    bool shifted =
        (c >= 'A' && c <= 'Z') || std::string("~!@#$%^&*()_+{}|:\"<>?").find(static_cast<char>(c)) != std::string::npos;
    // Of the two Shift keys, typing a character reports the left one.
    EXPECT_EQ(key.shift, shifted ? L : 0) << "0x" << std::hex << c;
  }
  HOST_KEY key{};
  // Tab has a stroke by name, yet as a character it is refused: only 0x20 to 0x7E can be typed
  // this way.
  EXPECT_FALSE(BiosStrokeFromChar('\t', &key));
  EXPECT_FALSE(BiosStrokeFromChar('\x7F', &key));
  EXPECT_FALSE(BiosStrokeFromChar('\xE9', &key));
}

TEST(BiosKeysTest, CapsLockTurnsOnlyLetters) {
  struct CASE {
    const char* name;
    uint16_t shift;
    uint16_t code;
  } cases[] = {
      {"a", HOST_SHIFT_CAPS_LOCK, 0x1E41}, {"a", HOST_SHIFT_CAPS_LOCK | HOST_SHIFT_RIGHT, 0x1E61},
      {"1", HOST_SHIFT_CAPS_LOCK, 0x0231}, {"a", HOST_SHIFT_CAPS_LOCK | C, 0x1E01},
      {"Tab", HOST_SHIFT_RIGHT, 0x0F00},
  };
  for (const CASE& c : cases) {
    // The lookup gives the bare key; the shift state is applied by BiosMakeStroke. Caps Lock and
    // Shift cancel out for a letter, giving 0x61 again, while Ctrl outranks Caps Lock and gives
    // 0x01.
    const BIOS_KEY* key = BiosFindKey(c.name);
    ASSERT_NE(key, nullptr) << c.name;
    HOST_KEY stroke{};
    ASSERT_TRUE(BiosMakeStroke(*key, c.shift, &stroke)) << c.name << " shift " << c.shift;
    EXPECT_EQ(stroke.code, c.code) << c.name << " shift " << c.shift;
    // The state comes back as it was passed, so Caps Lock and the right Shift are not folded into
    // the left Shift.
    EXPECT_EQ(stroke.shift, c.shift);
  }
  // A shifted character is not a key name of its own.
  EXPECT_EQ(BiosFindKey("!"), nullptr);
}

}  // namespace
