// The process's host backend, chosen from the settings on first use: the headless one, or the
// SDL2 one from its module beside the executable, with the displayless backend standing in
// when the SDL2 display cannot be had.
#include "kits/host/host.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <utility>

#include "kits/host/host_backends.h"
#include "kits/host/host_executable.h"
#include "kits/host/host_log.h"
#include "kits/host/host_module.h"
#include "kits/host/host_settings.h"

namespace {

std::unique_ptr<HOST_BACKEND> g_host;

// Wall clock, sleeps and the log work; the screen does not, and says why when asked for.
class DISPLAYLESS_BACKEND : public HOST_BACKEND {
 public:
  DISPLAYLESS_BACKEND(const HOST_SETTINGS& settings, std::string reason)
      : reason_(std::move(reason)), start_(std::chrono::steady_clock::now()) {
    log_.Open(settings.log);
  }

  const char* Name() const override { return "sdl"; }

  int OpenScreen(int width, int height) override {
    (void)width;
    (void)height;
    std::fprintf(stderr, "Cannot open the SDL2 display: %s\n", reason_.c_str());
    return -1;
  }

  uint32_t Milliseconds() override {
    auto elapsed = std::chrono::steady_clock::now() - start_;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  }
  int64_t UnixSeconds() override { return static_cast<int64_t>(std::time(nullptr)); }
  // No input can ever come, so a wait is a plain sleep.
  void WaitForInput(uint32_t max_ms) override { Delay(max_ms); }
  void Delay(uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

  void Log(const char* kind, const char* text) override { log_.Write(kind, text); }

 private:
  std::string reason_;
  std::chrono::steady_clock::time_point start_;
  HOST_LOG_FILE log_;
};

}  // namespace

std::unique_ptr<HOST_BACKEND> CreateDisplaylessBackend(const HOST_SETTINGS& settings, const std::string& reason) {
  return std::make_unique<DISPLAYLESS_BACKEND>(settings, reason);
}

std::unique_ptr<HOST_BACKEND> CreateSdlBackend(const HOST_SETTINGS& settings, const std::string& module_directory) {
  std::string error;
  HOST_MODULE_CREATE_FUNCTION create = HostOpenModule(module_directory, HOST_SDL_MODULE_FILE, &error);
  if (create == nullptr) {
    // Said at once: the program may fail on its sound device before it asks for a screen.
    std::fprintf(stderr, "Cannot load the SDL2 backend: %s\n", error.c_str());
    return CreateDisplaylessBackend(settings, "the SDL2 backend did not load");
  }
  std::unique_ptr<HOST_BACKEND> backend = HostCreateModuleBackend(create, settings, &error);
  return backend != nullptr ? std::move(backend) : CreateDisplaylessBackend(settings, error);
}

HOST_BACKEND& Host() {
  if (!g_host) {
    // HostReadSettings has already warned about an unknown backend name and chosen "sdl".
    HOST_SETTINGS settings = HostReadSettings();
    if (settings.backend == "headless") {
      g_host = CreateHeadlessBackend(settings);
    } else {
#ifdef TARNW_HAVE_SDL
      g_host = CreateSdlBackend(settings, HostExecutableDirectory());
#else
      g_host = CreateDisplaylessBackend(settings, "this build has no SDL2 backend");
#endif
    }
  }
  return *g_host;
}

std::unique_ptr<HOST_BACKEND> HostReplace(std::unique_ptr<HOST_BACKEND> backend) {
  std::unique_ptr<HOST_BACKEND> previous = std::move(g_host);
  g_host = std::move(backend);
  return previous;
}
