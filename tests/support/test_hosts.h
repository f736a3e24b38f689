// Host backends for tests: one with nothing at all, and a headless one put in place for the
// length of a test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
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

// Makes a fresh headless backend the process's host until destroyed; its input is the
// script text given (none by default), its settings the defaults or those given.
class SCOPED_HEADLESS_HOST {
 public:
  explicit SCOPED_HEADLESS_HOST(const std::string& script = "", HOST_SETTINGS settings = HOST_SETTINGS()) {
    std::vector<SCRIPT_ACTION> actions;
    SCRIPT_ERROR error;
    EXPECT_TRUE(ParseScript(script, &actions, &error)) << "script line " << error.line << ": " << error.reason;
    settings.backend = "headless";
    auto backend = std::make_unique<HEADLESS_BACKEND>(settings, std::move(actions));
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
