// The program's command-line switches.
#pragma once

// What the switches ask for.
struct PROGRAM_SWITCHES {
  int no_audio;   // "/NOAUDIO": sound off for this run
  int lock_cast;  // "/LOCKCAST": lock picture page 0 while the fishing screen shows
};

// Reads the switches from the arguments after the program name: an argument matches when it
// starts with the switch, without regard to case.
PROGRAM_SWITCHES ParseSwitches(int argc, char* argv[]);

// True when `argument` starts with `name` without regard to ASCII case.
bool MatchesSwitch(const char* argument, const char* name);
