// The BIOS keyboard table (standard US layout), shared by both backends and the scripts.
#include "kits/host/bios_keys.h"

#include <cctype>
#include <cstddef>
#include <iterator>

#include "kits/host/host_text.h"

namespace {

constexpr uint16_t NONE = BIOS_KEY_NONE;

// A letter key: Ctrl gives the control character, Alt only the scan code.
constexpr BIOS_KEY Letter(const char* name, uint16_t scan) {
  const uint16_t lower = static_cast<uint16_t>(name[0]);
  return {name, static_cast<uint16_t>(scan << 8 | lower), static_cast<uint16_t>(scan << 8 | (lower - 0x20)),
          static_cast<uint16_t>(scan << 8 | (lower - 0x60)), static_cast<uint16_t>(scan << 8)};
}

// A printable key other than a letter: its two characters and the Ctrl and Alt strokes.
constexpr BIOS_KEY Symbol(const char* name, uint16_t scan, char shifted, uint16_t ctrl, uint16_t alt) {
  return {name, static_cast<uint16_t>(scan << 8 | static_cast<uint8_t>(name[0])),
          static_cast<uint16_t>(scan << 8 | static_cast<uint8_t>(shifted)), ctrl, alt};
}

// A function key: each modifier has its own block of scan codes.
constexpr BIOS_KEY Function(const char* name, uint16_t plain, uint16_t shifted, uint16_t ctrl, uint16_t alt) {
  return {name, static_cast<uint16_t>(plain << 8), static_cast<uint16_t>(shifted << 8),
          static_cast<uint16_t>(ctrl << 8), static_cast<uint16_t>(alt << 8)};
}

// The printable keys come first: typing a character takes the first key that gives it.
// clang-format off
constexpr BIOS_KEY g_keys[] = {
    Letter("a", 0x1E), Letter("b", 0x30), Letter("c", 0x2E), Letter("d", 0x20), Letter("e", 0x12),
    Letter("f", 0x21), Letter("g", 0x22), Letter("h", 0x23), Letter("i", 0x17), Letter("j", 0x24),
    Letter("k", 0x25), Letter("l", 0x26), Letter("m", 0x32), Letter("n", 0x31), Letter("o", 0x18),
    Letter("p", 0x19), Letter("q", 0x10), Letter("r", 0x13), Letter("s", 0x1F), Letter("t", 0x14),
    Letter("u", 0x16), Letter("v", 0x2F), Letter("w", 0x11), Letter("x", 0x2D), Letter("y", 0x15),
    Letter("z", 0x2C),
    Symbol("1", 0x02, '!', NONE, 0x7800), Symbol("2", 0x03, '@', 0x0300, 0x7900),
    Symbol("3", 0x04, '#', NONE, 0x7A00), Symbol("4", 0x05, '$', NONE, 0x7B00),
    Symbol("5", 0x06, '%', NONE, 0x7C00), Symbol("6", 0x07, '^', 0x071E, 0x7D00),
    Symbol("7", 0x08, '&', NONE, 0x7E00), Symbol("8", 0x09, '*', NONE, 0x7F00),
    Symbol("9", 0x0A, '(', NONE, 0x8000), Symbol("0", 0x0B, ')', NONE, 0x8100),
    Symbol("-", 0x0C, '_', 0x0C1F, 0x8200), Symbol("=", 0x0D, '+', NONE, 0x8300),
    Symbol("[", 0x1A, '{', 0x1A1B, 0x1A00), Symbol("]", 0x1B, '}', 0x1B1D, 0x1B00),
    Symbol(";", 0x27, ':', NONE, 0x2700), Symbol("'", 0x28, '"', NONE, 0x2800),
    Symbol("`", 0x29, '~', NONE, 0x2900), Symbol("\\", 0x2B, '|', 0x2B1C, 0x2B00),
    Symbol(",", 0x33, '<', NONE, 0x3300), Symbol(".", 0x34, '>', NONE, 0x3400),
    Symbol("/", 0x35, '?', NONE, 0x3500),
    {"Space", 0x3920, 0x3920, 0x3920, 0x3920},
    {"Esc", 0x011B, 0x011B, 0x011B, 0x0100},
    {"Backspace", 0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    {"Tab", 0x0F09, 0x0F00, 0x9400, 0xA500},
    {"Enter", 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    Function("F1", 0x3B, 0x54, 0x5E, 0x68), Function("F2", 0x3C, 0x55, 0x5F, 0x69),
    Function("F3", 0x3D, 0x56, 0x60, 0x6A), Function("F4", 0x3E, 0x57, 0x61, 0x6B),
    Function("F5", 0x3F, 0x58, 0x62, 0x6C), Function("F6", 0x40, 0x59, 0x63, 0x6D),
    Function("F7", 0x41, 0x5A, 0x64, 0x6E), Function("F8", 0x42, 0x5B, 0x65, 0x6F),
    Function("F9", 0x43, 0x5C, 0x66, 0x70), Function("F10", 0x44, 0x5D, 0x67, 0x71),
    Function("F11", 0x85, 0x87, 0x89, 0x8B), Function("F12", 0x86, 0x88, 0x8A, 0x8C),
    Function("Home", 0x47, 0x47, 0x77, 0x97), Function("Up", 0x48, 0x48, 0x8D, 0x98),
    Function("PgUp", 0x49, 0x49, 0x84, 0x99), Function("Left", 0x4B, 0x4B, 0x73, 0x9B),
    Function("Right", 0x4D, 0x4D, 0x74, 0x9D), Function("End", 0x4F, 0x4F, 0x75, 0x9F),
    Function("Down", 0x50, 0x50, 0x91, 0xA0), Function("PgDn", 0x51, 0x51, 0x76, 0xA1),
    Function("Insert", 0x52, 0x52, 0x92, 0xA2), Function("Delete", 0x53, 0x53, 0x93, 0xA3),
    {"Break", NONE, NONE, 0x0000, NONE},
    // The keypad as Num Lock on gives it; Shift turns the digits back into movement keys.
    {"Kp7", 0x4737, 0x4700, 0x7700, NONE}, {"Kp8", 0x4838, 0x4800, 0x8D00, NONE},
    {"Kp9", 0x4939, 0x4900, 0x8400, NONE}, {"Kp4", 0x4B34, 0x4B00, 0x7300, NONE},
    {"Kp5", 0x4C35, 0x4C35, 0x8F00, NONE}, {"Kp6", 0x4D36, 0x4D00, 0x7400, NONE},
    {"Kp1", 0x4F31, 0x4F00, 0x7500, NONE}, {"Kp2", 0x5032, 0x5000, 0x9100, NONE},
    {"Kp3", 0x5133, 0x5100, 0x7600, NONE}, {"Kp0", 0x5230, 0x5200, 0x9200, NONE},
    {"Kp.", 0x532E, 0x5300, 0x9300, NONE}, {"Kp*", 0x372A, 0x372A, 0x9600, 0x3700},
    {"Kp-", 0x4A2D, 0x4A2D, 0x8E00, 0x4A00}, {"Kp+", 0x4E2B, 0x4E2B, 0x9000, 0x4E00},
    {"Kp/", 0x352F, 0x352F, 0x9500, 0xA400}, {"KpEnter", 0x1C0D, 0x1C0D, 0x1C0A, 0xA600},
};
// clang-format on

// Other spellings that scripts may use for the named keys.
constexpr struct {
  const char* alias;
  const char* name;
} g_aliases[] = {{"Escape", "Esc"},    {"Return", "Enter"}, {"PageUp", "PgUp"},
                 {"PageDown", "PgDn"}, {"Ins", "Insert"},   {"Del", "Delete"}};

bool IsLetterKey(const BIOS_KEY& key) {
  return key.name[1] == '\0' && std::isalpha(static_cast<unsigned char>(key.name[0]));
}

// The key that types `c` and whether it needs Shift for it; null for non-printable bytes.
const BIOS_KEY* FindKeyForChar(char c, bool* needs_shift) {
  *needs_shift = false;
  if (c == ' ') return BiosFindKey("Space");
  for (const BIOS_KEY& key : g_keys) {
    if (key.name[1] != '\0') continue;
    if ((key.plain & 0xFF) == static_cast<uint8_t>(c)) return &key;
    if ((key.shifted & 0xFF) == static_cast<uint8_t>(c)) {
      *needs_shift = true;
      return &key;
    }
  }
  return nullptr;
}

// Strips a leading "Shift+", "Ctrl+" or "Alt+" (any case); 0 when there is none.
uint16_t TakeModifier(std::string_view* name) {
  static constexpr struct {
    std::string_view prefix;
    uint16_t bit;
  } prefixes[] = {{"shift+", HOST_SHIFT_LEFT}, {"ctrl+", HOST_SHIFT_CTRL}, {"alt+", HOST_SHIFT_ALT}};
  for (const auto& p : prefixes) {
    // A lone "+" after the prefix is the key itself ("Shift++"), so something must follow.
    if (name->size() > p.prefix.size() && EqualsIgnoringCase(name->substr(0, p.prefix.size()), p.prefix)) {
      name->remove_prefix(p.prefix.size());
      return p.bit;
    }
  }
  return 0;
}

}  // namespace

const BIOS_KEY* BiosFindKey(std::string_view name) {
  if (name.empty()) return nullptr;
  if (name.size() == 1) {
    bool needs_shift = false;
    const BIOS_KEY* key = FindKeyForChar(name[0], &needs_shift);
    return key != nullptr && !needs_shift ? key : nullptr;
  }
  for (const auto& a : g_aliases) {
    if (EqualsIgnoringCase(name, a.alias)) name = a.name;
  }
  for (const BIOS_KEY& key : g_keys) {
    if (key.name[1] != '\0' && EqualsIgnoringCase(name, key.name)) return &key;
  }
  return nullptr;
}

bool BiosMakeStroke(const BIOS_KEY& key, uint16_t shift, HOST_KEY* stroke) {
  uint16_t code;
  if (shift & HOST_SHIFT_ALT) {
    code = key.alt;
  } else if (shift & HOST_SHIFT_CTRL) {
    code = key.ctrl;
  } else {
    bool shifted = (shift & (HOST_SHIFT_LEFT | HOST_SHIFT_RIGHT)) != 0;
    if (IsLetterKey(key) && (shift & HOST_SHIFT_CAPS_LOCK)) shifted = !shifted;
    code = shifted ? key.shifted : key.plain;
  }
  if (code == BIOS_KEY_NONE) return false;
  stroke->code = code;
  stroke->shift = shift;
  return true;
}

bool BiosStrokeFromName(std::string_view name, HOST_KEY* stroke) {
  uint16_t shift = 0;
  for (uint16_t bit = TakeModifier(&name); bit != 0; bit = TakeModifier(&name)) shift |= bit;
  const BIOS_KEY* key = nullptr;
  if (name.size() == 1) {
    bool needs_shift = false;
    key = FindKeyForChar(name[0], &needs_shift);
    // "Ctrl+C" means Ctrl and the C key: with Ctrl or Alt a letter's case asks for no Shift.
    bool letter = key != nullptr && IsLetterKey(*key);
    if (needs_shift && !(letter && (shift & (HOST_SHIFT_CTRL | HOST_SHIFT_ALT)))) shift |= HOST_SHIFT_LEFT;
  } else {
    key = BiosFindKey(name);
  }
  return key != nullptr && BiosMakeStroke(*key, shift, stroke);
}

bool BiosStrokeFromChar(char c, HOST_KEY* stroke) {
  bool needs_shift = false;
  const BIOS_KEY* key = FindKeyForChar(c, &needs_shift);
  return key != nullptr && BiosMakeStroke(*key, needs_shift ? HOST_SHIFT_LEFT : 0, stroke);
}
