// The program's install list: the folders above the frame connect their window builders,
// command handlers and main-window subjects through it, so that the frame names none of them.
#pragma once

// One folder's installer: connects what the folder builds to the main window's tables.
using PROGRAM_INSTALLER = void (*)();

// Runs the installers of a list ended by a null entry (a null list runs none).
void RunInstallList(const PROGRAM_INSTALLER* installers);
