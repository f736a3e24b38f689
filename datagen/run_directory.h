// The default data set: everything the programs read, written into one run directory.
#pragma once

#include <string>

// Writes the run directory (configuration, containers, user directories, trophy table...)
// into the host directory `dir`, creating it when missing. Deterministic. 0 on success,
// else prints what failed to standard error and returns 1.
int WriteRunDirectory(const std::string& dir);

// The default configuration file text (CR LF line ends).
std::string DefaultConfigurationText();
