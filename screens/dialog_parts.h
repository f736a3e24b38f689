// The pieces the trip dialogs are built from: push and radio buttons, titled read-only
// lines, pick lists filled from a record list, refusal boxes under the dialog's title, and
// the bounded reading of the trip's name fields and table values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class TOOLKIT_BUTTON;
class TOOLKIT_COMBO_BOX;
class TOOLKIT_STRING;
class UIW_WINDOW;
struct RECORD_LIST_ENTRY;

// Height, button flags and object flags of every dialog push button.
constexpr int32_t DIALOG_BUTTON_HEIGHT = 25;
constexpr int32_t DIALOG_BUTTON_FLAGS = 512;
constexpr int32_t DIALOG_BUTTON_OBJECT_FLAGS = 65;
// Button flags of the radio-look buttons.
constexpr int32_t DIALOG_RADIO_FLAGS = 768;
// Object flags of prompts and of read-only groups; of read-only lines.
constexpr int32_t DIALOG_PROMPT_FLAGS = 1088;
constexpr int32_t DIALOG_LINE_FLAGS = 1092;
// Object flags of the items of a pick list, and its list height and combo flags.
constexpr int32_t DIALOG_ITEM_FLAGS = 2052;
constexpr int32_t DIALOG_LIST_HEIGHT = 100;
constexpr int32_t DIALOG_COMBO_FLAGS = 1;

// Adds a push button of (width x 25) posting `command`.
TOOLKIT_BUTTON* AddDialogButton(UIW_WINDOW* parent, int32_t left, int32_t top, int32_t width, const char* text,
                                int32_t command);
// Adds a radio-look button ("radioButton") posting `command`.
TOOLKIT_BUTTON* AddRadioButton(UIW_WINDOW* parent, int32_t left, int32_t top, int32_t width, const char* text,
                               int32_t command);
// Adds a group box titled `title` holding one read-only line; returns the line.
TOOLKIT_STRING* AddReadOnlyLine(UIW_WINDOW* parent, int32_t left, int32_t top, int32_t width, int32_t height,
                                const char* title, const char* text);
// Puts the scroll bar and one item per entry (its description) into a pick list; the entry
// whose description equals `current` (case ignored) is added a second time, which makes it
// the list's current one. True when one did.
bool FillPickList(TOOLKIT_COMBO_BOX* box, int32_t count, const RECORD_LIST_ENTRY* entries, const std::string& current);
// A refusal inside a dialog: a beeping message box under the dialog's title with the
// exclamation icon and centred lines (null lines end them).
void ShowDialogRefusal(UIW_WINDOW* dialog, const char* line1, const char* line2 = nullptr, const char* line3 = nullptr);

// The text of a fixed name field up to its first NUL or its end, so a field read from an
// outside file that lost its end still gives a bounded name.
std::string FieldName(const char* field, size_t size);
// Copies a name into a fixed field, cut to fit and always ended.
void SetFieldName(char* field, size_t size, const std::string& text);
// A table value held to its range: values outside first..last count as the first.
int32_t ValueInRange(int32_t value, int32_t first, int32_t last);
