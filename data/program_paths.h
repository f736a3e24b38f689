// The two directories the whole program finds its files by.
#pragma once

#include <string>

// The run path: the program's own drive and directory, ending in a backslash ("C:\").
extern std::string g_run_path;

// The install path from the configuration's INSTPATH=, ending in a backslash.
extern std::string g_install_path;
