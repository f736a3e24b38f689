// Random draws over the 15-bit generator of the C library stand-in.
#include "platform/random_draws.h"

#include <cstdint>

#include "kits/dos/dos_system.h"

int DrawScaled(int n) { return static_cast<int>((static_cast<int64_t>(n) * DosRand()) >> 15); }

int DrawModulo(int n) { return n > 0 ? DosRand() % n : 0; }
