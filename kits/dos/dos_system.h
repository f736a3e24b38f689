// DOS and BIOS system services: version, break and critical-error hooks, delays, the
// standard clock and calendar time, and the C library's 15-bit random generator.
#pragma once

#include <cstdint>

// Raw DOS version (int 21h, function 30h): DOS 6.22, unless the TARNW_DOS_VERSION setting
// ("MAJOR.MINOR") names another.
void DosGetRawVersion(int* major, int* minor);

// Critical-error handler: returns what DOS should do (0 = ignore).
using DOS_CRITICAL_ERROR_HANDLER = int (*)(unsigned device_error, unsigned error_code);

// Installs the handler for DOS critical errors (int 24h). Here no error ever reaches it:
// failed file calls simply fail, which is what the "ignore" answer gives.
void DosSetCriticalErrorHandler(DOS_CRITICAL_ERROR_HANDLER handler);

// The break signals of the C library.
enum DOS_SIGNAL { DOS_SIGBREAK = 1, DOS_SIGINT = 2 };

// Ignores a break signal, so Ctrl+Break and Ctrl+C never end the program by themselves
// (the keyboard device reads them as keys).
void DosIgnoreSignal(DOS_SIGNAL signal);

// Waits `ms` milliseconds, keeping the host alive.
void DosDelay(uint32_t ms);

// Gives the rest of the time slice back to the host (int 2Fh, AX=1680h), which takes its
// pending input and shows the screen; a busy wait calls it so the window stays alive.
void DosReleaseTimeSlice();

// The C library's clock(): hundredths of a second since the program started, moving in steps
// of the DOS timer tick (18.2 a second, about 5.49 hundredths), as it did on DOS.
int32_t DosClock();

// The C library's time(): seconds since 1970.
int64_t DosTime();

// The C library's rand(): 0 to 32767.
int DosRand();

// The C library's srand().
void DosSrand(unsigned seed);

// Replaces the source of DosRand (tests script the draws); null restores the generator.
using DOS_RANDOM_SOURCE = int (*)();
void DosSetRandomSource(DOS_RANDOM_SOURCE source);
