// The setup program's process entry.
#include "kits/dos/dos_crt.h"
#include "setup/setup_main.h"

int DosProgramMain(int argc, char* argv[]) { return SetupMain(argc, argv); }
