// The failure log: each writer truncates it, so it holds only the last failure.
#include "platform/failure_log.h"

#include <cstdio>
#include <cstdlib>

#include "kits/dos/dos_file.h"

namespace {

constexpr const char* kFailureLog = "TARNW.BUG";

}  // namespace

void RemoveStaleFailureLog() { DosRemove(kFailureLog); }

void ExitWithFailureLog(const char* text, int code) {
  FILE* log = DosFopen(kFailureLog, "wt");
  if (log == nullptr) std::exit(1);
  std::fputs(text, log);
  std::fclose(log);
  std::exit(code);
}
