// DOS version, break and critical-error hooks, the tick-stepped clock, time and rand().
#include "kits/dos/dos_system.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "kits/host/host.h"

namespace {

DOS_CRITICAL_ERROR_HANDLER g_critical_handler = nullptr;
DOS_RANDOM_SOURCE g_random_source = nullptr;
uint32_t g_random_state = 1;

}  // namespace

void DosGetRawVersion(int* major, int* minor) {
  // TARNW_DOS_VERSION ("4.01") lets a test start the program on an older DOS.
  *major = 6;
  *minor = 22;
  if (const char* text = std::getenv("TARNW_DOS_VERSION")) {
    int a = 0, b = 0;
    if (std::sscanf(text, "%d.%d", &a, &b) == 2 && a >= 0 && b >= 0 && b < 100) {
      *major = a;
      *minor = b;
    }
  }
}

void DosSetCriticalErrorHandler(DOS_CRITICAL_ERROR_HANDLER handler) { g_critical_handler = handler; }

void DosIgnoreSignal(DOS_SIGNAL signal) {
  // The host has no break signal of its own; Ctrl+Break reaches the program as a key.
  if (signal == DOS_SIGINT) std::signal(SIGINT, SIG_IGN);
}

void DosDelay(uint32_t ms) { Host().Delay(ms); }

void DosReleaseTimeSlice() { Host().Poll(); }

int32_t DosClock() {
  // The DOS timer ticks 1193182 / 65536 times a second; the clock moves once per tick.
  uint64_t ms = Host().Milliseconds();
  uint64_t ticks = ms * 1193182u / (65536u * 1000u);
  return static_cast<int32_t>(ticks * 6553600u / 1193182u);
}

int64_t DosTime() { return Host().UnixSeconds(); }

int DosRand() {
  if (g_random_source != nullptr) return g_random_source() & 0x7FFF;
  g_random_state = g_random_state * 1103515245u + 12345u;
  return static_cast<int>((g_random_state >> 16) & 0x7FFF);
}

void DosSrand(unsigned seed) { g_random_state = seed; }

void DosSetRandomSource(DOS_RANDOM_SOURCE source) { g_random_source = source; }
