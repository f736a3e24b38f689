// The C run-time start-up of the programs: the process entry prepares the host and the DOS
// drives, then calls the program's main with DOS-style arguments.
#pragma once

// The program's main; argv[0] is the program's DOS path (such as "C:\TARNW").
int DosProgramMain(int argc, char* argv[]);
