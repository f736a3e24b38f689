// The notebook record and the sizes of its .NOT file; the operations are TRIP_STATE's.
#pragma once

#include <cstdint>

// Bytes of the text field, its NUL included.
constexpr int32_t NOTEBOOK_TEXT_SIZE = 8192;
// Bytes of the whole notebook in a trip file.
constexpr int32_t NOTEBOOK_SIZE = 8250;
// End-of-file mark of the text export.
constexpr uint8_t NOTEBOOK_EXPORT_END = 0x1A;
// Base and name of a notebook never saved.
inline constexpr char NOTEBOOK_NEW_BASE[] = "+";
inline constexpr char NOTEBOOK_NEW_NAME[] = "- New Notebook -";

// The player's notes.
struct NOTEBOOK {
  char base[14];                  // file base name; "+" when never saved, "" after a reset
  char name[32];                  // display name
  int32_t length;                 // text bytes with the NUL, 1..8192
  char text[NOTEBOOK_TEXT_SIZE];  // the text, NUL at length - 1
  int32_t top_line;               // the editor's first shown line
  int32_t cursor;                 // the editor's cursor
};

// Makes the notebook empty: length 1, no text, both editor positions 0 (names untouched).
void ClearNotebookText(NOTEBOOK* notebook);

// Reads NOTEBOOK\<base>.NOT whole into `notebook` (its base set to `base`); false, with
// `notebook` untouched, when the file is missing or breaks the layout.
bool ReadNotebookFile(const char* base, NOTEBOOK* notebook);
