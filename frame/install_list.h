// The program's install list: the folders above the frame connect their window builders,
// command handlers and main-window subjects through it, so that the frame names none of them.
#pragma once

// One folder's installer: connects what the folder builds to the main window's tables.
using PROGRAM_INSTALLER = void (*)();

// The program's installers in the order they run, ended by a null entry. Each program
// defines its own list, beside its top layer, and links it into its executable.
const PROGRAM_INSTALLER* ProgramInstallList();

// Runs the installers of a list ended by a null entry (a null list runs none).
void RunInstallList(const PROGRAM_INSTALLER* installers);
