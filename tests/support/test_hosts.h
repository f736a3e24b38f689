// Host backends for tests: one with nothing at all, and a headless one put in place for the
// length of a test.
#pragma once

#include <memory>
#include <vector>

#include "kits/host/headless/headless_backend.h"
#include "kits/host/host.h"

// A host with no screen and no audio output; its clock stands still.
class SILENT_HOST : public HOST_BACKEND {
 public:
  const char* Name() const override { return "silent"; }
  uint32_t Milliseconds() override { return 0; }
  int64_t UnixSeconds() override { return 0; }
  void WaitForInput(uint32_t) override {}
  void Delay(uint32_t) override {}
};

// Makes a fresh headless backend (no script) the process's host until destroyed.
class SCOPED_HEADLESS_HOST {
 public:
  SCOPED_HEADLESS_HOST() {
    HOST_SETTINGS settings;
    settings.backend = "headless";
    auto backend = std::make_unique<HEADLESS_BACKEND>(settings, std::vector<SCRIPT_ACTION>{});
    host_ = backend.get();
    previous_ = HostReplace(std::move(backend));
  }
  ~SCOPED_HEADLESS_HOST() { HostReplace(std::move(previous_)); }
  SCOPED_HEADLESS_HOST(const SCOPED_HEADLESS_HOST&) = delete;
  SCOPED_HEADLESS_HOST& operator=(const SCOPED_HEADLESS_HOST&) = delete;

  // The backend in place.
  HEADLESS_BACKEND* operator->() const { return host_; }
  HEADLESS_BACKEND* Get() const { return host_; }

 private:
  HEADLESS_BACKEND* host_ = nullptr;
  std::unique_ptr<HOST_BACKEND> previous_;
};
