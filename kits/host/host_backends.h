// The factories of the backends, so that Host() can pick one while only kits/host/sdl knows
// SDL itself.
#pragma once

#include <memory>
#include <string>

#include "kits/host/host.h"
#include "kits/host/host_settings.h"

// The headless backend with the settings' script; a script that cannot be read or has a bad
// line is reported on stderr and ends the process with status 2.
std::unique_ptr<HOST_BACKEND> CreateHeadlessBackend(const HOST_SETTINGS& settings);

// The SDL2 backend; when SDL cannot start its video it gives the displayless backend instead.
std::unique_ptr<HOST_BACKEND> CreateSdlBackend(const HOST_SETTINGS& settings);

// A backend with a wall clock, delays and the log but no display: OpenScreen says why on
// stderr ("Cannot open the SDL2 display: <reason>") and fails, so the program reports it.
std::unique_ptr<HOST_BACKEND> CreateDisplaylessBackend(const HOST_SETTINGS& settings, const std::string& reason);
