// The failure log "TARNW.BUG": the one line a fatal memory failure leaves behind.
#pragma once

// Deletes the failure log an earlier run left in the current directory. Start-up calls it
// once it has changed into the run directory, so the log is looked for where it is written.
void RemoveStaleFailureLog();

// Writes one failure line (no line end) to "TARNW.BUG" in the current directory and ends the
// program with `code`; ends it with code 1 when the log cannot be opened.
[[noreturn]] void ExitWithFailureLog(const char* text, int code);
