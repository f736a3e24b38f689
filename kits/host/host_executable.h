// Where the running program lies: the real path of its executable, which gives the DOS
// layer its drive C: and the host the directory of its backend modules.
#pragma once

#include <string>

// The real path of the running executable, symbolic links resolved; empty when the system
// cannot tell.
std::string HostExecutablePath();

// The directory of the running executable; empty when the system cannot tell.
std::string HostExecutableDirectory();
