// Opening the backend modules with the dynamic loader, and the checks that keep a module of
// another build, or a file that is no module at all, from being called.
#include "kits/host/host_module.h"

#include <dlfcn.h>

#include <filesystem>

namespace {

// "path: what went wrong", from the loader's text for the last failure, which names the
// path itself only sometimes.
std::string LoaderError(const std::string& path) {
  const char* text = dlerror();
  std::string said = text != nullptr ? text : "unknown error";
  const std::string prefix = path + ": ";
  return said.compare(0, prefix.size(), prefix) == 0 ? said : prefix + said;
}

}  // namespace

HOST_MODULE_CREATE_FUNCTION HostOpenModule(const std::string& directory, const char* file, std::string* error) {
  if (directory.empty()) {
    *error = std::string(file) + ": the program's own directory is unknown";
    return nullptr;
  }
  const std::string path = (std::filesystem::path(directory) / file).string();
  // Every symbol now, so that a module missing one of its libraries' functions fails here
  // with the loader's message, not later in the middle of a frame.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    *error = LoaderError(path);
    return nullptr;
  }
  dlerror();
  auto version = reinterpret_cast<HOST_MODULE_VERSION_FUNCTION>(dlsym(module, HOST_MODULE_VERSION_ENTRY));
  if (version == nullptr) {
    *error = LoaderError(path);
    dlclose(module);
    return nullptr;
  }
  if (const int built = version(); built != HOST_MODULE_INTERFACE_VERSION) {
    *error = path + ": built for host interface " + std::to_string(built) + ", this program needs " +
             std::to_string(HOST_MODULE_INTERFACE_VERSION);
    dlclose(module);
    return nullptr;
  }
  auto create = reinterpret_cast<HOST_MODULE_CREATE_FUNCTION>(dlsym(module, HOST_MODULE_CREATE_ENTRY));
  if (create == nullptr) {
    *error = LoaderError(path);
    dlclose(module);
    return nullptr;
  }
  return create;
}

std::unique_ptr<HOST_BACKEND> HostCreateModuleBackend(HOST_MODULE_CREATE_FUNCTION create, const HOST_SETTINGS& settings,
                                                      std::string* error) {
  char reason[512] = "";
  std::unique_ptr<HOST_BACKEND> backend(create(&settings, reason, sizeof reason));
  if (backend == nullptr) *error = reason[0] != '\0' ? reason : "the backend gave no reason";
  return backend;
}
