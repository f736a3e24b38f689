// The trip dialogs' shared pieces: buttons, read-only lines, pick lists and refusals.
#include "screens/dialog_parts.h"

#include <cstring>

#include "data/record_file.h"
#include "frame/message_box.h"
#include "kits/toolkit/controls/toolkit_group.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/lists/toolkit_combo_box.h"
#include "kits/toolkit/lists/toolkit_scroll_bar.h"
#include "platform/window_objects/custom_button.h"

namespace {

// The most characters a read-only line holds, and the width of a pick list's items.
constexpr int32_t kLineLength = 100;
constexpr int32_t kItemWidth = 40;
// Where a read-only line sits inside its group.
constexpr int32_t kLineLeft = 7, kLineTop = 20;
// The scroll bar of a pick list: laid out by the list at its right edge.
constexpr int32_t kScrollFlags = 548;

}  // namespace

// The command is the button's only link to the dialog: it must be one that the dialog's
// HandleCommand knows, or the press ends in the base class's beep.
TOOLKIT_BUTTON* AddDialogButton(UIW_WINDOW* parent, int32_t left, int32_t top, int32_t width, const char* text,
                                int32_t command) {
  auto* button = new CUSTOM_BUTTON(left, top, width, DIALOG_BUTTON_HEIGHT, text, DIALOG_BUTTON_FLAGS,
                                   DIALOG_BUTTON_OBJECT_FLAGS, nullptr, command, nullptr);
  parent->Add(button);
  return button;
}

TOOLKIT_BUTTON* AddRadioButton(UIW_WINDOW* parent, int32_t left, int32_t top, int32_t width, const char* text,
                               int32_t command) {
  auto* button = new TOOLKIT_BUTTON(left, top, width, text, DIALOG_RADIO_FLAGS, DIALOG_BUTTON_OBJECT_FLAGS, nullptr,
                                    command, "radioButton");
  parent->Add(button);
  return button;
}

// The line's position counts from its group, and its width leaves 7 on both sides: a group 200
// wide holds a line of 186. The height applies to the group alone.
TOOLKIT_STRING* AddReadOnlyLine(UIW_WINDOW* parent, int32_t left, int32_t top, int32_t width, int32_t height,
                                const char* title, const char* text) {
  auto* group = new TOOLKIT_GROUP(left, top, width, height, title, 0, DIALOG_PROMPT_FLAGS);
  auto* line =
      new TOOLKIT_STRING(kLineLeft, kLineTop, width - 2 * kLineLeft, text, kLineLength, 0, DIALOG_LINE_FLAGS, nullptr);
  group->Add(line);
  parent->Add(group);
  return line;
}

bool FillPickList(TOOLKIT_COMBO_BOX* box, int32_t count, const RECORD_LIST_ENTRY* entries, const std::string& current) {
  box->Add(new TOOLKIT_SCROLL_BAR(0, 0, 0, 0, SBF_VERTICAL, kScrollFlags));
  TOOLKIT_STRING* chosen = nullptr;
  // Null entries give a list with just its scroll bar, whatever the count says.
  for (int32_t i = 0; entries != nullptr && i < count; ++i) {
    // Read with its size, because a description may fill its field without a closing NUL.
    const std::string description = FieldName(entries[i].description, sizeof entries[i].description);
    auto* item = new TOOLKIT_STRING(0, 0, kItemWidth, description.c_str(), -1, 0, DIALOG_ITEM_FLAGS, nullptr);
    box->Add(item);
    // Among equal descriptions the first one wins.
    if (chosen == nullptr && CompareNoCase(description.c_str(), current.c_str()) == 0) chosen = item;
  }
  // Done after the loop, when every item is already in the list, so the order of the items is not
  // disturbed.
  if (chosen != nullptr) box->Add(chosen);
  return chosen != nullptr;
}

// "#" ends the lines, so line3 needs a line2 before it; the last "#" closes a message that uses
// all three.
void ShowDialogRefusal(UIW_WINDOW* dialog, const char* line1, const char* line2, const char* line3) {
  ShowMessageBox(dialog, MESSAGE_STYLE_EXCLAMATION, 1, 1, nullptr, line1, line2 != nullptr ? line2 : "#",
                 line3 != nullptr ? line3 : "#", "#");
}

std::string FieldName(const char* field, size_t size) {
  if (field == nullptr) return "";
  // The length is compared before the character is read, so a full field of 8 without a NUL gives
  // 8 characters and no read past its end.
  size_t length = 0;
  while (length < size && field[length] != '\0') ++length;
  return std::string(field, length);
}

void SetFieldName(char* field, size_t size, const std::string& text) {
  if (field == nullptr || size == 0) return;
  // One byte is kept for the NUL: a field of 8 takes 7 characters of a longer name. Size 0 had to
  // be refused above, as size - 1 would wrap around.
  const size_t length = text.size() < size - 1 ? text.size() : size - 1;
  // Clearing the whole field supplies the closing NUL and leaves nothing of a longer former name
  // behind.
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), length);
}

// Not a clamp to the nearer end: with a range of 0 to 4, both -1 and 9 give 0.
int32_t ValueInRange(int32_t value, int32_t first, int32_t last) {
  return value >= first && value <= last ? value : first;
}
