// The run path and the install path, set by start-up and the configuration reader.
#include "data/program_paths.h"

std::string g_run_path;
std::string g_install_path;
