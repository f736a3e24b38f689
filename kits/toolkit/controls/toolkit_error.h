// The toolkit's error report: the program installs a hook that shows the message; without
// one a refused entry only beeps.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "kits/toolkit/toolkit_state.h"

class TOOLKIT_WINDOW_MANAGER;

// Flag of a report that offers Cancel besides OK.
constexpr int32_t ERROR_OFFER_CANCEL = 0x20;
// The answer of such a report when OK was chosen.
constexpr int32_t ERROR_OK_WITH_CANCEL = 32;

// Reports an error through the hook with g_toolkit.window_manager; without a hook it beeps
// and answers 0.
int32_t ToolkitReportError(int32_t flags, const char* format, ...);

// Formats a message into `buffer` of `size` bytes, always ended (nothing when size is 0);
// the length written.
int32_t ToolkitFormatMessage(char* buffer, size_t size, const char* format, va_list args);
