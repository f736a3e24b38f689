// The builder of the setup's windows by id, and the About box.
#include <cstdio>

#include "kits/toolkit/controls/toolkit_button.h"
#include "kits/toolkit/controls/toolkit_icon.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_display.h"
#include "setup/setup_commands.h"
#include "setup/setup_main_window.h"
#include "setup/setup_memory.h"
#include "setup/setup_screens.h"

namespace {

// Every setup window but the main one and About has these flags.
constexpr int32_t kObjectFlags = 68;
constexpr int32_t kDialogAdvancedFlags = 448;
// The same bits as kDialogAdvancedFlags with 512 added.
constexpr int32_t kDevicesAdvancedFlags = 960;

// The About box's size in cells and its parts' flags.
constexpr int32_t kAboutColumns = 42, kAboutLines = 8;
constexpr int32_t kAboutObjectFlags = 4, kAboutPartFlags = 1025;
constexpr int32_t kOkButtonFlags = 545, kOkObjectFlags = 1;

// About: the product line, the version and the free memory, in cell units centred on the
// screen.
UIW_WINDOW* BuildAbout() {
  const TOOLKIT_DISPLAY* display = g_toolkit.display;
  // A missing display or a cell size of zero falls back to 8 by 16, which also keeps the divisions
  // below from dividing by zero.
  const int32_t cell_width = display != nullptr && display->cell_width > 0 ? display->cell_width : 8;
  const int32_t cell_height = display != nullptr && display->cell_height > 0 ? display->cell_height : 16;
  // With 8 by 16 cells the screen is 80 by 30, so the box stands at column (80 - 42) / 2 = 19 and
  // line (30 - 8) / 2 = 11.
  const int32_t column = (640 / cell_width - kAboutColumns) / 2;
  const int32_t line = (480 / cell_height - kAboutLines) / 2;
  auto* about = new UIW_WINDOW(column, line, kAboutColumns, kAboutLines, kAboutObjectFlags, kDialogAdvancedFlags, 0);
  SetupAddDecorations(about, "About...");
  // The box is still complete without its icon: when none is made, the step is skipped.
  if (TOOLKIT_ICON* icon = ToolkitIconConstruct(3, 2, "MAIN", nullptr, 0, kAboutPartFlags)) about->Add(icon);
  char free_bytes[48];
  // When the host does not answer, SetupFreeBytes gives 0 and the line reads "0 Bytes Available".
  std::snprintf(free_bytes, sizeof free_bytes, "%ld Bytes Available", static_cast<long>(SetupFreeBytes()));
  const char* lines[] = {"Zelko Tarnwick - Setup", "Version 1.00", free_bytes};
  for (int32_t i = 0; i < 3; ++i)
    about->Add(new TOOLKIT_STRING(8, 1 + i, 32, lines[i], 100, 0, kAboutPartFlags, nullptr));
  // The button carries EVT_CLOSE itself, so the box can be a plain UIW_WINDOW with no command
  // handler of its own.
  about->Add(new TOOLKIT_BUTTON(15, 5, 10, "~OK", kOkButtonFlags, kOkObjectFlags, nullptr, EVT_CLOSE, nullptr));
  return about;
}

}  // namespace

namespace {

// The owner must not be null here; BuildSetupWindow tests it first. The positions are in pixels
// and centre the dialogs on 640 by 480: 114 + 412 + 114 = 640 and 38 + 404 + 38 = 480.
UIW_WINDOW* MakeSetupWindow(SETUP_MAIN_WINDOW* owner, int32_t window_id) {
  switch (window_id) {
    case SETUP_WIN_DEVICES:
      return new DEVICE_SELECTION_WINDOW(50, 134, 539, 211, kObjectFlags, kDevicesAdvancedFlags, owner, 2);
    case SETUP_WIN_CHANGE_DISPLAY:
      // The dialog gets the address of the owner's selection, so that its OK can change the
      // choice; the list itself stays the owner's.
      return new CHANGE_DEVICE_DIALOG(114, 38, 412, 404, kObjectFlags, kDialogAdvancedFlags, window_id,
                                      &owner->display_selection, owner->display_count, owner->display_list, 3);
    case SETUP_WIN_CHANGE_INPUT:
      return new CHANGE_DEVICE_DIALOG(114, 38, 412, 404, kObjectFlags, kDialogAdvancedFlags, window_id,
                                      &owner->input_selection, owner->input_count, owner->input_list, 4);
    case SETUP_WIN_CHANGE_SOUND:
      return new CHANGE_DEVICE_DIALOG(114, 38, 412, 404, kObjectFlags, kDialogAdvancedFlags, window_id,
                                      &owner->sound_selection, owner->sound_count, owner->sound_list, 5);
    case SETUP_WIN_CONFIGURE_SOUND:
      // The selection goes by value here, because this dialog edits the chosen entry and not the
      // choice.
      return new SOUND_CONFIG_DIALOG(114, 129, 412, 221, kObjectFlags, kDialogAdvancedFlags, window_id,
                                     owner->sound_selection, owner->sound_count, owner->sound_list, 6);
    case SETUP_WIN_ABOUT: return BuildAbout();
    default: return nullptr;
  }
}

}  // namespace

UIW_WINDOW* BuildSetupWindow(SETUP_MAIN_WINDOW* owner, int32_t window_id) {
  if (owner == nullptr) return nullptr;
  // An unknown id gives null, which passes through to the caller; SETUP_MAIN_WINDOW::Open turns it
  // into false. Until the window is added to a manager, the caller must delete it.
  UIW_WINDOW* window = MakeSetupWindow(owner, window_id);
  // The window's number is its id, as the log names it.
  if (window != nullptr) window->number_id = window_id;
  return window;
}
