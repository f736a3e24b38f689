// Start-up and shutdown of TARNW.
#pragma once

#include "frame/install_list.h"

// TARNW's start-up, main loop and shutdown; the scene maker (may be null: no scene) runs at
// step 19 and the installers of the folders above the frame once the main window exists.
// Returns the program's exit code.
int RunTarnw(int argc, char* argv[], const PROGRAM_INSTALLER* installers, PROGRAM_SCENE_MAKER scene_maker = nullptr);

// DOS critical-error handler: every error is answered with "ignore" (0), so file operations
// simply fail and DOS never prompts the user.
int CriticalErrorHandler(unsigned device_error, unsigned error_code);
