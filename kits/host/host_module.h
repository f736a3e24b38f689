// Backend modules: shared objects beside the programs that each make one HOST_BACKEND. The
// host opens one only when its backend is chosen, so a headless run never maps its libraries.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "kits/host/host.h"
#include "kits/host/host_settings.h"

// The interface a module and the host must share. Raise it whenever HOST_BACKEND,
// HOST_SETTINGS or the entry points below change, so that a module left over from another
// build is refused instead of called.
constexpr int HOST_MODULE_INTERFACE_VERSION = 2;

// The SDL2 backend's module, in the directory of the programs.
constexpr char HOST_SDL_MODULE_FILE[] = "tarnw_host_sdl.so";

// The names under which a module exports its two entry points.
constexpr char HOST_MODULE_VERSION_ENTRY[] = "TarnwHostModuleVersion";
constexpr char HOST_MODULE_CREATE_ENTRY[] = "TarnwHostCreateBackend";

// Marks a module's entry point: C linkage and exported, while the rest of a module is hidden.
#define TARNW_HOST_MODULE_ENTRY extern "C" __attribute__((visibility("default")))

// The HOST_MODULE_INTERFACE_VERSION the module was built with.
TARNW_HOST_MODULE_ENTRY int TarnwHostModuleVersion();
// A new backend for `settings`, owned by the caller; null when it cannot start, with the
// reason written into `reason` (cut to `reason_size` bytes, zero-ended).
TARNW_HOST_MODULE_ENTRY HOST_BACKEND* TarnwHostCreateBackend(const HOST_SETTINGS* settings, char* reason,
                                                             size_t reason_size);

// A module's entry points, as the host finds them.
using HOST_MODULE_VERSION_FUNCTION = decltype(&TarnwHostModuleVersion);
using HOST_MODULE_CREATE_FUNCTION = decltype(&TarnwHostCreateBackend);

// Opens the module `file` in `directory` and checks its interface version. Its create entry
// point, or null with *error as "path: what went wrong" (the loader's own text when it
// failed). An opened module stays mapped for the rest of the process: the backends it
// makes run its code until they are destroyed.
HOST_MODULE_CREATE_FUNCTION HostOpenModule(const std::string& directory, const char* file, std::string* error);

// A backend from a module's create entry point; null with *error saying why it cannot start.
std::unique_ptr<HOST_BACKEND> HostCreateModuleBackend(HOST_MODULE_CREATE_FUNCTION create, const HOST_SETTINGS& settings,
                                                      std::string* error);
