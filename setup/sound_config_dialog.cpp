// Configure Sound Device: the chosen card's port (in hexadecimal), interrupt and DMA channel,
// or "Not Needed" for what it does not use, and Detect to fill them in.
#include "kits/toolkit/controls/toolkit_integer.h"
#include "kits/toolkit/controls/toolkit_prompt.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "platform/help/error_report.h"
#include "platform/window_objects/custom_button.h"
#include "platform/window_objects/custom_integer.h"
#include "setup/setup_commands.h"
#include "setup/setup_screens.h"

namespace {

// Lets the user edit the port, interrupt and DMA channel of one sound entry directly in the
// owner's device list. The constructor gives each number field the address of its value, or puts a
// fixed text there when the value is negative and leaves the field pointer null. The buttons'
// values arrive in HandleCommand, which closes the dialog with the command to run next, shows help
// or starts Detect. Detect writes through the fields that exist, so it depends on those null
// pointers.
constexpr int32_t kPromptFlags = 1088;
constexpr int32_t kFieldWidth = 262, kReadOnlyFlags = 1108, kReadOnlyLength = 100;
// The number fields' object flags: framed, caller's storage, pixel units.
constexpr int32_t kNumberObjectFlags = 0x4C;
constexpr int32_t kButtonWidth = 105, kButtonHeight = 25, kButtonFlags = 512, kButtonObjectFlags = 65;

// "Not Needed" in place of a field for a value the card does not use.
void AddNotNeeded(UIW_WINDOW* window, int32_t top) {
  // Stands where the number field would and has the same width. Nothing is handed back, so the
  // dialog's pointer for that value stays null.
  window->Add(new TOOLKIT_STRING(15, top, kFieldWidth, "Not Needed", kReadOnlyLength, 0, kReadOnlyFlags, nullptr));
}

}  // namespace

// The caller must pass a selection that is a valid index into entries, and the entries must
// outlive the dialog. Each value stands 18 pixels below its label, as with 6 and 24 or 50 and 68.
SOUND_CONFIG_DIALOG::SOUND_CONFIG_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                                         int32_t advanced_flags, int32_t window_id, int32_t selection, int32_t count,
                                         DEVICE_LIST_ENTRY* entries, int32_t help_context)
    : SETUP_DIALOG(left, top, width, height, object_flags, advanced_flags, help_context, SETUP_CMD_CHANGE_SOUND),
      window_id_(window_id),
      selection_(selection),
      count_(count),
      entries_(entries) {
  SetupAddDecorations(this, "Configure Sound Device");
  // A reference and not a copy, since the fields below keep addresses inside this entry.
  DEVICE_LIST_ENTRY& entry = entries_[selection_];
  Add(new TOOLKIT_PROMPT(15, 6, "Device", kPromptFlags));
  Add(new TOOLKIT_STRING(15, 24, kFieldWidth, entry.name, kReadOnlyLength, 0, kReadOnlyFlags, nullptr));
  Add(new TOOLKIT_PROMPT(15, 50, "Address", kPromptFlags));
  // Only a negative value means unused; a port of 0 still gets a field.
  if (entry.port < 0) {
    AddNotNeeded(this, 68);
  } else {
    // The one field in base 16: a port of 544 reads as 220.
    address_ = new CUSTOM_INTEGER(15, 68, kFieldWidth, &entry.port, "1....30000", 0, kNumberObjectFlags, nullptr,
                                  CUSTOM_INTEGER_STYLE_HEXADECIMAL, 0);
    Add(address_);
  }
  Add(new TOOLKIT_PROMPT(15, 96, "Interrupt", kPromptFlags));
  if (entry.irq < 0) {
    AddNotNeeded(this, 114);
  } else {
    interrupt_ = new TOOLKIT_INTEGER(15, 114, kFieldWidth, &entry.irq, "1....100", 0, kNumberObjectFlags, nullptr);
    Add(interrupt_);
  }
  Add(new TOOLKIT_PROMPT(15, 142, "DMA Channel", kPromptFlags));
  if (entry.dma < 0) {
    AddNotNeeded(this, 160);
  } else {
    dma_ = new TOOLKIT_INTEGER(15, 160, kFieldWidth, &entry.dma, "1....10", 0, kNumberObjectFlags, nullptr);
    Add(dma_);
  }
  const struct {
    int32_t top;
    const char* text;
    int32_t value;
  } buttons[] = {{22, "~OK", SETUP_SOUND_OK},
                 {53, "~Cancel", SETUP_SOUND_CANCEL},
                 {123, "Detect", SETUP_SOUND_DETECT},
                 {154, "Help", SETUP_SOUND_HELP}};
  // The column starts 15 pixels right of the fields (15 + 262 + 15 = 292) and ends 15 short of the
  // 412 wide dialog.
  for (const auto& b : buttons)
    Add(new CUSTOM_BUTTON(292, b.top, kButtonWidth, kButtonHeight, b.text, kButtonFlags, kButtonObjectFlags, nullptr,
                          b.value, nullptr));
}

void SOUND_CONFIG_DIALOG::Detect() {
  DEVICE_LIST_ENTRY& entry = entries_[selection_];
  // Detection fills locals, so a failed search leaves the entry and its fields as they were.
  int32_t port = 0, irq = 0, dma = 0;
  if (DetectSoundBoard(entry, &port, &irq, &dma) == 0) {
    ShowErrorReport(nullptr, g_toolkit.window_manager, 0, "Unable to detect sound board parameters");
    return;
  }
  // Only what the card uses takes the detected value.
  if (entry.port >= 0 && address_ != nullptr) address_->SetValue(port);
  // A card with a negative interrupt drops the detected one, and the value stays marked as unused.
  if (entry.irq >= 0 && interrupt_ != nullptr) interrupt_->SetValue(irq);
  if (entry.dma >= 0 && dma_ != nullptr) dma_->SetValue(dma);
}

bool SOUND_CONFIG_DIALOG::HandleCommand(TOOLKIT_EVENT& event) {
  switch (event.type) {
    // No values are copied on OK, because the fields work on the entry itself. The main window
    // answers the command by opening Devices Selection, or the sound list after Cancel.
    case SETUP_SOUND_OK: CloseWithResult(SETUP_CMD_SHOW_DEVICES); return true;
    case SETUP_SOUND_CANCEL: CloseWithResult(SETUP_CMD_CHANGE_SOUND); return true;
    case SETUP_SOUND_HELP: ShowHelp(); return true;
    case SETUP_SOUND_DETECT: Detect(); return true;
    default: return false;
  }
}
