// Start-up and shutdown of TARNW.
#pragma once

#include "frame/install_list.h"

// TARNW's start-up, main loop and shutdown; the installers of the folders above the frame
// run once the main window exists. Returns the program's exit code.
int RunTarnw(int argc, char* argv[], const PROGRAM_INSTALLER* installers);

// DOS critical-error handler: every error is answered with "ignore" (0), so file operations
// simply fail and DOS never prompts the user.
int CriticalErrorHandler(unsigned device_error, unsigned error_code);
