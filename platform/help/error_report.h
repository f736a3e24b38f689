// The error report: the small modal window the toolkit opens when a field holds something
// it cannot take, with the message, an asterisk icon and OK (and, when offered, Cancel).
#pragma once

#include <cstdarg>
#include <cstdint>

#include "kits/toolkit/controls/toolkit_error.h"

class TOOLKIT_WINDOW_MANAGER;

// Values the report's own buttons post; outside the program's commands, so a queued Exit
// is never mistaken for OK.
constexpr int32_t ERROR_REPORT_OK = 29950;
constexpr int32_t ERROR_REPORT_CANCEL = 29951;
// Size of the buffer the message is formatted into.
constexpr int32_t ERROR_REPORT_BUFFER_SIZE = 1024;
// Width of the report window in cells.
constexpr int32_t ERROR_REPORT_WIDTH = 43;

// Beeps, shows the formatted message and waits for an answer: ERROR_OK_WITH_CANCEL when
// Cancel was offered (ERROR_OFFER_CANCEL) and OK chosen, else 0 (also without a window
// manager or a format).
int32_t ShowErrorReport(void* error_system, TOOLKIT_WINDOW_MANAGER* windows, int32_t flags, const char* format, ...);
// As ShowErrorReport, with the message's arguments already gathered.
int32_t ShowErrorReportArgs(void* error_system, TOOLKIT_WINDOW_MANAGER* windows, int32_t flags, const char* format,
                            va_list args);
// Makes the toolkit's fields report their errors through ShowErrorReport.
void InstallErrorReport();
// The report window's height in cells for a message, as the report sizes it.
int32_t ErrorReportHeight(const char* message);
