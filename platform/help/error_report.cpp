// The error report window and its local event loop, nested inside whatever toolkit routine
// found the bad entry.
#include "platform/help/error_report.h"

#include <memory>

#include "kits/toolkit/controls/toolkit_button.h"
#include "kits/toolkit/controls/toolkit_icon.h"
#include "kits/toolkit/lists/toolkit_text.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_display.h"
#include "kits/toolkit/toolkit_title.h"
#include "kits/toolkit/toolkit_window.h"
#include "kits/toolkit/toolkit_window_manager.h"

namespace {

// The first value of the program's own commands: those arriving while the report waits
// belong to the windows behind it.
constexpr int32_t kFirstProgramCommand = 10000;

// Line width the message wraps to: characters on a text display, pixels on graphics.
int32_t WrapWidth(const TOOLKIT_DISPLAY* display) {
  if (display == nullptr || display->is_text != 0) return 38;
  // Thirty cells is the width BuildReport gives the text field; with 8-pixel cells, also the
  // fallback, lines wrap at 240 pixels.
  return 30 * (display->cell_width > 0 ? display->cell_width : 8);
}

// Fits ShowErrorReportArgs to the toolkit's hook, which passes no error system.
int32_t ReportError(TOOLKIT_WINDOW_MANAGER* windows, int32_t flags, const char* format, va_list args) {
  return ShowErrorReportArgs(nullptr, windows, flags, format, args);
}

// Builds the report window for the message; `height` in cells.
UIW_WINDOW* BuildReport(const char* message, int32_t height, bool offer_cancel) {
  TOOLKIT_DISPLAY* display = g_toolkit.display;
  int32_t left = 0, top = 0;
  if (display != nullptr && display->cell_width > 0 && display->cell_height > 0) {
    // Positions are in cells: a 480-line screen with 16-line cells has 30 rows, so a report 10
    // rows high starts at row 10.
    left = (display->columns / display->cell_width - ERROR_REPORT_WIDTH) / 2;
    top = (display->lines / display->cell_height - height) / 2;
  }
  // A report larger than the screen would start at a negative cell; holding it at 0 keeps its
  // upper left corner in view.
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  auto* window = new UIW_WINDOW(left, top, ERROR_REPORT_WIDTH, height, WOF_BORDER, 0x1D0, 0);
  auto* system_button = new TOOLKIT_SYSTEM_BUTTON(0x40, 0);
  system_button->AddItem(new TOOLKIT_POPUP_ITEM("&Close\tAlt+F4", MNIF_NO_ACTION, 0x40, 0, nullptr, 0));
  window->Add(system_button);
  window->Add(new TOOLKIT_TITLE("Error", 5));
  window->Add(ToolkitIconConstruct(2, 1, "ASTERISK", "", 0, 0x401));
  // ErrorReportHeight adds 7 rows to the message's own, so after taking off 5 the field still has
  // 2 rows to spare.
  window->Add(new TOOLKIT_TEXT(8, 1, 30, height - 5, message, -1, 0, WOF_NON_SELECTABLE, nullptr));
  const int32_t buttons_top = height - 3;
  if (offer_cancel) {
    window->Add(new TOOLKIT_BUTTON(10, buttons_top, 10, "~OK", 0x221, 1, nullptr, ERROR_REPORT_OK, nullptr));
    window->Add(new TOOLKIT_BUTTON(22, buttons_top, 10, "~Cancel", 0x221, 1, nullptr, ERROR_REPORT_CANCEL, nullptr));
  } else {
    // A single button sits at column 16, midway between the places of the two.
    window->Add(new TOOLKIT_BUTTON(16, buttons_top, 10, "~OK", 0x221, 1, nullptr, ERROR_REPORT_OK, nullptr));
  }
  return window;
}

}  // namespace

int32_t ErrorReportHeight(const char* message) {
  TOOLKIT_DISPLAY* display = g_toolkit.display;
  const int32_t lines = ToolkitWrapTextLine(message, WrapWidth(display));
  if (display == nullptr || display->cell_height <= 0) return lines + 7;
  const int32_t line_height = display->MeasureTextHeight(message, 1) + display->pre_space + display->post_space;
  // Multiplying before dividing keeps part rows from being lost line by line: 4 lines of 20 pixels
  // in 16-pixel cells give 5 rows, plus 7 for the frame, title and buttons.
  return line_height * lines / display->cell_height + 7;
}

// Shows the report and waits in a nested loop until it is answered. The beep comes before the
// checks, so it sounds even when no window can be shown.
int32_t ShowErrorReportArgs(void* error_system, TOOLKIT_WINDOW_MANAGER* windows, int32_t flags, const char* format,
                            va_list args) {
  (void)error_system;
  ToolkitBeep();
  if (windows == nullptr || format == nullptr) return 0;

  std::unique_ptr<char[]> buffer(new char[ERROR_REPORT_BUFFER_SIZE]);
  // Formatting uses up `args`, so the caller must not read from it again.
  ToolkitFormatMessage(buffer.get(), ERROR_REPORT_BUFFER_SIZE, format, args);
  const bool offer_cancel = (flags & ERROR_OFFER_CANCEL) != 0;
  UIW_WINDOW* window = BuildReport(buffer.get(), ErrorReportHeight(buffer.get()), offer_cancel);
  windows->Add(window);
  // The message is freed before the loop starts, so nothing in the window may rely on this buffer
  // from here on.
  buffer.reset();

  // Stays false unless OK is chosen, so a loop that ends some other way counts as not confirmed.
  bool ok = false;
  ToolkitRunNestedLoop(window, [&ok](const TOOLKIT_EVENT& event) {
    if (event.type == ERROR_REPORT_OK || event.type == ERROR_REPORT_CANCEL) {
      ok = event.type == ERROR_REPORT_OK;
      return NESTED_END;
    }
    // An Exit or another command is for the windows behind, once the report is answered.
    return event.type >= kFirstProgramCommand ? NESTED_KEEP : NESTED_HANDLE;
  });
  // The window leaves the manager before it is deleted, or the manager would still hold a dead
  // pointer.
  windows->Subtract(window);
  delete window;
  // OK counts only where Cancel was offered as well; a report with the single button returns 0
  // whatever the answer.
  return offer_cancel && ok ? ERROR_OK_WITH_CANCEL : 0;
}

int32_t ShowErrorReport(void* error_system, TOOLKIT_WINDOW_MANAGER* windows, int32_t flags, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int32_t answer = ShowErrorReportArgs(error_system, windows, flags, format, args);
  va_end(args);
  return answer;
}

// From this call on, errors raised through the toolkit's hook open this report.
void InstallErrorReport() { g_toolkit.error_hook = ReportError; }
