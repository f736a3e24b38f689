// The PC keyboard as the BIOS keyboard service reports it (standard US layout): key names,
// their scan*256+char codes under each modifier, and the strokes that type ASCII text.
#pragma once

#include <cstdint>
#include <string_view>

#include "kits/host/host.h"

// Marks a modifier combination that the BIOS drops without giving a stroke.
constexpr uint16_t BIOS_KEY_NONE = 0xFFFF;

// One key: its name and the stroke it gives alone, with Shift, with Ctrl and with Alt.
struct BIOS_KEY {
  const char* name;
  uint16_t plain;
  uint16_t shifted;
  uint16_t ctrl;
  uint16_t alt;
};

// Finds a key by name ("Enter", "PgUp", "F4", "a", ","...): multi-letter names ignore case,
// single characters do not. Null when no key has that name.
const BIOS_KEY* BiosFindKey(std::string_view name);

// The stroke of a key under a shift state: Alt wins over Ctrl and Ctrl over Shift, as the
// BIOS decides, and Caps Lock gives letters the other case. False when the BIOS gives none.
bool BiosMakeStroke(const BIOS_KEY& key, uint16_t shift, HOST_KEY* stroke);

// The stroke for a name with optional Shift+, Ctrl+ and Alt+ prefixes ("Shift+Tab",
// "Ctrl+Break", "A"); characters that need Shift get it, except letters with Ctrl or Alt,
// whose case does not matter. False for unknown names and combinations without a stroke.
bool BiosStrokeFromName(std::string_view name, HOST_KEY* stroke);

// The stroke that types one printable ASCII character (with Shift where the key needs it).
bool BiosStrokeFromChar(char c, HOST_KEY* stroke);
