// Command-line switches: prefix matches without regard to case, the first match counts.
#include "frame/switches.h"

namespace {

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool AnyArgumentMatches(int argc, char* argv[], const char* name) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] != nullptr && MatchesSwitch(argv[i], name)) return true;
  }
  return false;
}

}  // namespace

bool MatchesSwitch(const char* argument, const char* name) {
  for (; *name; ++name, ++argument) {
    // An argument that ends early fails here, so the pointer never passes its terminator: "/NOAUD"
    // fails at the 'I', while "/noaudio2" matches.
    if (*argument == '\0' || Upper(*argument) != Upper(*name)) return false;
  }
  return true;
}

PROGRAM_SWITCHES ParseSwitches(int argc, char* argv[]) {
  PROGRAM_SWITCHES switches{};
  // Each switch scans the arguments on its own, so their order and repeats make no difference.
  switches.no_audio = AnyArgumentMatches(argc, argv, "/NOAUDIO") ? 1 : 0;
  switches.lock_cast = AnyArgumentMatches(argc, argv, "/LOCKCAST") ? 1 : 0;
  return switches;
}
