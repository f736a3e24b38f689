// The toolkit's error report: formats nothing itself, hands the message to the program's
// hook, and beeps when the program has installed none.
#include "kits/toolkit/controls/toolkit_error.h"

#include <cstdio>

#include "kits/toolkit/toolkit_window_object.h"

int32_t ToolkitReportError(int32_t flags, const char* format, ...) {
  if (g_toolkit.error_hook == nullptr || format == nullptr) {
    ToolkitBeep();
    return 0;
  }
  va_list args;
  va_start(args, format);
  const int32_t answer = g_toolkit.error_hook(g_toolkit.window_manager, flags, format, args);
  va_end(args);
  return answer;
}

int32_t ToolkitFormatMessage(char* buffer, size_t size, const char* format, va_list args) {
  if (buffer == nullptr || size == 0) return 0;
  buffer[0] = '\0';
  if (format == nullptr) return 0;
  const int written = std::vsnprintf(buffer, size, format, args);
  if (written < 0) {
    buffer[0] = '\0';
    return 0;
  }
  // A cut message is as long as the buffer allows.
  return static_cast<size_t>(written) < size ? written : static_cast<int32_t>(size - 1);
}
