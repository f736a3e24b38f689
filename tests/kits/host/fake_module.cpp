// A stand-in backend module for the loader's tests, built three ways: a good one, one of
// another interface version, and one that lacks its create entry point.
#include <cstdio>
#include <string>

#include "kits/host/host_module.h"

namespace {

// A backend that only has a name; it runs the module's code until it is destroyed.
class FAKE_BACKEND : public HOST_BACKEND {
 public:
  const char* Name() const override { return "fake"; }
  uint32_t Milliseconds() override { return 7; }
  int64_t UnixSeconds() override { return 0; }
  void WaitForInput(uint32_t max_ms) override { (void)max_ms; }
  void Delay(uint32_t ms) override { (void)ms; }
};

}  // namespace

int TarnwHostModuleVersion() { return HOST_MODULE_INTERFACE_VERSION + FAKE_MODULE_VERSION_OFFSET; }

#ifndef FAKE_MODULE_NO_CREATE
// Refuses to start when the settings' script says so, as a backend without its device would.
HOST_BACKEND* TarnwHostCreateBackend(const HOST_SETTINGS* settings, char* reason, size_t reason_size) {
  if (settings->script == "refuse") {
    std::snprintf(reason, reason_size, "%s", "the fake device is absent");
    return nullptr;
  }
  return new FAKE_BACKEND;
}
#endif
