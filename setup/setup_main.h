// The setup program's main.
#pragma once

// Starts the setup, runs it until Accept or Cancel and takes it down again: 0 after a normal
// end or on a screen too small, 1 after a start-up failure (with its message printed).
int SetupMain(int argc, char* argv[]);
