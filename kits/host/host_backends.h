// The factories of the backends, so that Host() can pick one while only kits/host/sdl knows
// SDL itself (and only its module links it).
#pragma once

#include <memory>
#include <string>

#include "kits/host/host.h"
#include "kits/host/host_settings.h"

// The headless backend with the settings' script; a script that cannot be read or has a bad
// line is reported on stderr and ends the process with status 2.
std::unique_ptr<HOST_BACKEND> CreateHeadlessBackend(const HOST_SETTINGS& settings);

// The SDL2 backend from its module in `module_directory`. When the module does not load, that
// is told on stderr ("Cannot load the SDL2 backend: path: reason"); then, as when SDL cannot
// start its video, the displayless backend stands in.
std::unique_ptr<HOST_BACKEND> CreateSdlBackend(const HOST_SETTINGS& settings, const std::string& module_directory);

// A backend with a wall clock, delays and the log but no display: OpenScreen says why on
// stderr ("Cannot open the SDL2 display: <reason>") and fails, so the program reports it.
std::unique_ptr<HOST_BACKEND> CreateDisplaylessBackend(const HOST_SETTINGS& settings, const std::string& reason);
