// The Change dialogs: the devices of one kind, the highlighted one's name and comment lines,
// OK to take it (a sound card that needs settings goes on to Configure Sound Device).
#include <array>

#include "kits/toolkit/controls/toolkit_palette_map.h"
#include "kits/toolkit/controls/toolkit_prompt.h"
#include "kits/toolkit/lists/toolkit_scroll_bar.h"
#include "platform/window_objects/custom_button.h"
#include "platform/window_objects/custom_string.h"
#include "setup/setup_commands.h"
#include "setup/setup_screens.h"

namespace {

// Shows the devices of one kind and hands the index of the one taken back through the caller's
// selection. The constructor fills the list, the name line and the comments from the entries; each
// choice in the list comes to HandleCommand, and ShowEntry brings the line and the comments up to
// it. highlighted_ follows these choices, and only OK copies it to the selection. The selection
// and the entries are kept as pointers, so both must outlive the dialog.
constexpr int32_t kPromptFlags = 1088;
constexpr int32_t kLineLength = 256, kLineObjectFlags = 1092;
constexpr int32_t kItemWidth = 20, kItemObjectFlags = 2052;
constexpr int32_t kScrollFlags = SBF_VERTICAL, kScrollObjectFlags = 548;
constexpr int32_t kCommentsListFlags = 1, kCommentsObjectFlags = 1092;
constexpr int32_t kDeviceListFlags = 1;
constexpr int32_t kButtonWidth = 105, kButtonHeight = 25, kButtonFlags = 512, kButtonObjectFlags = 65;

CUSTOM_STRING* Item(const char* text, int16_t style_2) {
  return new CUSTOM_STRING(0, 0, kItemWidth, text, -1, 0, kItemObjectFlags, nullptr, 0, style_2);
}

// The comments' colours: the toolkit's, but a list that cannot be chosen still shows its
// lines black on grey, to be read.
constexpr std::array<TOOLKIT_PALETTE_MAP_ROW, TOOLKIT_PALETTE_MAP_ROWS + 1> CommentRows() {
  // Works on a copy, so other controls keep the toolkit's own colours. Only the row for lists that
  // cannot be chosen is changed.
  auto rows = ToolkitDefaultPaletteRows();
  for (auto& row : rows) {
    if (row.class_id == WID_LIST && row.state_mask == PM_NON_SELECTABLE)
      row.palette = PaletteRow(WID_LIST, 0, 0, 7).palette;
  }
  return rows;
}
// Needs static life, because the comments list is given only a pointer to these rows.
constexpr auto kCommentRows = CommentRows();

// Any id other than display and input counts as sound.
const char* CaptionOf(int32_t window_id) {
  if (window_id == SETUP_WIN_CHANGE_DISPLAY) return "Change Display Device";
  if (window_id == SETUP_WIN_CHANGE_INPUT) return "Change Input Device";
  return "Change Sound Device";
}

}  // namespace

// The command given to the base is how a choice in the list gets back to the dialog's
// HandleCommand.
DEVICE_LIST::DEVICE_LIST(int32_t left, int32_t top, int32_t width, int32_t height, int32_t help_context)
    : CUSTOM_LIST(left, top, width, height, help_context, SETUP_CHANGE_LIST_CHOICE, kDeviceListFlags) {}

// The selection must hold a valid index from 0 to count - 1 on entry, because the entry it names
// is read at once. There must therefore be at least one entry.
CHANGE_DEVICE_DIALOG::CHANGE_DEVICE_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height,
                                           int32_t object_flags, int32_t advanced_flags, int32_t window_id,
                                           int32_t* selection, int32_t count, DEVICE_LIST_ENTRY* entries,
                                           int32_t help_context)
    : SETUP_DIALOG(left, top, width, height, object_flags, advanced_flags, help_context, SETUP_CMD_SHOW_DEVICES),
      window_id_(window_id),
      selection_(selection),
      highlighted_(*selection),
      count_(count),
      entries_(entries) {
  SetupAddDecorations(this, CaptionOf(window_id));
  const DEVICE_LIST_ENTRY& chosen = entries_[highlighted_];
  Add(new TOOLKIT_PROMPT(15, 6, "Device", kPromptFlags));
  // The style is the flag turned round: flag 0 gives 1 and flag 1 gives 0. The list's items and
  // ShowEntry use the same rule, so the line and the list agree.
  device_line_ = new CUSTOM_STRING(15, 24, 262, chosen.name, kLineLength, 0, kLineObjectFlags, nullptr, 1,
                                   static_cast<int16_t>(1 - chosen.flag));
  Add(device_line_);
  list_ = new DEVICE_LIST(15, 48, 262, 195, help_context);
  list_->Add(new TOOLKIT_SCROLL_BAR(0, 0, 0, 0, kScrollFlags, kScrollObjectFlags));
  TOOLKIT_WINDOW_OBJECT* chosen_item = nullptr;
  for (int32_t i = 0; i < count_; ++i) {
    CUSTOM_STRING* item = Item(entries_[i].name, static_cast<int16_t>(1 - entries_[i].flag));
    list_->Add(item);
    if (i == highlighted_) chosen_item = item;
  }
  // Taken a second time, the chosen item becomes the current one.
  if (chosen_item != nullptr) list_->Add(chosen_item);
  Add(list_);
  Add(new TOOLKIT_PROMPT(15, 250, "Comments", kPromptFlags));
  comments_ = new TOOLKIT_VERTICAL_LIST(15, 267, 262, 100, nullptr, kCommentsListFlags, kCommentsObjectFlags, 0);
  comments_->palette_map = kCommentRows.data();
  // An entry without help leaves the comments empty.
  if (chosen.help != nullptr) {
    for (const char* line : chosen.help->lines) comments_->Add(Item(line, 0));
  }
  Add(comments_);
  Add(new CUSTOM_BUTTON(292, 22, kButtonWidth, kButtonHeight, "~OK", kButtonFlags, kButtonObjectFlags, nullptr,
                        SETUP_CHANGE_OK, nullptr));
  Add(new CUSTOM_BUTTON(292, 53, kButtonWidth, kButtonHeight, "~Cancel", kButtonFlags, kButtonObjectFlags, nullptr,
                        SETUP_CHANGE_CANCEL, nullptr));
  Add(new CUSTOM_BUTTON(292, 342, kButtonWidth, kButtonHeight, "Help", kButtonFlags, kButtonObjectFlags, nullptr,
                        SETUP_CHANGE_HELP, nullptr));
}

// Does not check the index; HandleCommand does so before the call.
void CHANGE_DEVICE_DIALOG::ShowEntry(int32_t index) {
  const DEVICE_LIST_ENTRY& entry = entries_[index];
  device_line_->style_word_2 = static_cast<int16_t>(1 - entry.flag);
  device_line_->DataSet(entry.name);
  device_line_->Draw();
  // The old lines go first, or the new ones would be added below them. This also empties the list
  // for an entry without help.
  comments_->DestroyChildren();
  if (entry.help != nullptr) {
    for (const char* line : entry.help->lines) comments_->Add(Item(line, 0));
  }
  // Drawn once, after the last line is in, and also when no line was added.
  comments_->DrawList();
  highlighted_ = index;
}

bool CHANGE_DEVICE_DIALOG::HandleCommand(TOOLKIT_EVENT& event) {
  switch (event.type) {
    case SETUP_CHANGE_LIST_CHOICE: {
      const int32_t index = list_->CurrentIndex();
      // An index outside the entries leaves the display and highlighted_ alone, yet the command
      // still counts as handled.
      if (index >= 0 && index < count_) ShowEntry(index);
      return true;
    }
    // Taking entry 2 of the sound devices sets the result to Configure Sound Device; entry 0, or
    // any display or input device, keeps the result the dialog already had.
    case SETUP_CHANGE_OK:
      // A sound card (any entry but "No Sound Device") goes on to its settings.
      if (window_id_ == SETUP_WIN_CHANGE_SOUND && highlighted_ != 0) result = SETUP_CMD_CONFIGURE_SOUND;
      *selection_ = highlighted_;
      Close();
      return true;
    // The caller's selection keeps its old value, however far highlighted_ has moved.
    case SETUP_CHANGE_CANCEL: Close(); return true;
    case SETUP_CHANGE_HELP: ShowHelp(); return true;
    default: return false;
  }
}
