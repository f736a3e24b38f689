// The host settings from the environment and the choice of backend they make.
#include "kits/host/host.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>

#include "kits/host/host_executable.h"
#include "kits/host/host_settings.h"

namespace {

// Settings parsing is checked on made-up variables, which leaves the process environment alone,
// while the last test sets real variables and goes through Host(). Parse turns a map into a lookup
// that gives null for an absent name, just as an unset variable would, and hands it to
// HostParseSettings. The last test depends on its order: the backend in place is taken out first,
// variables are set before Host() chooses, the choice is dropped before the next one, and the
// earlier backend goes back at the end.
HOST_SETTINGS Parse(const std::map<std::string, std::string>& variables) {
  // The pointers handed out point into the map's strings, and a map built in the call is gone when
  // the tests read the settings, so the parser has to copy what it keeps.
  return HostParseSettings([&variables](const char* name) -> const char* {
    auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  });
}

TEST(HostSettingsTest, DefaultsWithoutVariables) {
  HOST_SETTINGS s = Parse({});
  EXPECT_EQ(s.backend, "sdl");
  // Zero stands for no scale given; it cannot be asked for, since TARNW_SCALE=0 draws a warning in
  // the table of bad values.
  EXPECT_EQ(s.scale, 0);
  EXPECT_EQ(s.script, "");
  EXPECT_EQ(s.shots, ".");
  EXPECT_EQ(s.log, "");
  EXPECT_EQ(s.screen_width, 640);
  EXPECT_EQ(s.screen_height, 480);
  EXPECT_FALSE(s.no_mouse);
  EXPECT_EQ(s.epoch, 834667200);
  EXPECT_EQ(s.time_limit_s, 3600u);
}

TEST(HostSettingsTest, ReadsEveryVariable) {
  // The values all differ from the defaults, so a variable that is ignored shows up. "Headless"
  // and "320X200" also show that case does not matter, and that the backend name is stored in
  // lower case.
  HOST_SETTINGS s = Parse({{"TARNW_HOST", "Headless"},
                           {"TARNW_SCALE", "3"},
                           {"TARNW_SCRIPT", "/tmp/run.txt"},
                           {"TARNW_SHOTS", "shots"},
                           {"TARNW_LOG", "host.log"},
                           {"TARNW_SCREEN", "320X200"},
                           {"TARNW_NOMOUSE", "1"},
                           {"TARNW_EPOCH", "0"},
                           {"TARNW_TIME_LIMIT", "90"}});
  EXPECT_EQ(s.backend, "headless");
  EXPECT_EQ(s.scale, 3);
  EXPECT_EQ(s.script, "/tmp/run.txt");
  EXPECT_EQ(s.shots, "shots");
  EXPECT_EQ(s.log, "host.log");
  EXPECT_EQ(s.screen_width, 320);
  EXPECT_EQ(s.screen_height, 200);
  EXPECT_TRUE(s.no_mouse);
  EXPECT_EQ(s.epoch, 0);
  EXPECT_EQ(s.time_limit_s, 90u);
}

TEST(HostSettingsTest, BadValuesKeepTheirDefaultsAndAreNamed) {
  // The numbers probe the edges: "2x" has text after the digits, "0x480" and "640x-1" have one bad
  // side, and 4294967296 is 2^32, which would wrap to 0 in 32 bits.
  struct CASE {
    const char* name;
    const char* value;
  } cases[] = {
      {"TARNW_HOST", "vga"},     {"TARNW_SCALE", "0"},
      {"TARNW_SCALE", "2x"},     {"TARNW_SCREEN", "640"},
      {"TARNW_SCREEN", "0x480"}, {"TARNW_SCREEN", "640x-1"},
      {"TARNW_SCREEN", "x"},     {"TARNW_NOMOUSE", "yes"},
      {"TARNW_EPOCH", "-1"},     {"TARNW_EPOCH", "99999999999999999999"},
      {"TARNW_TIME_LIMIT", "0"}, {"TARNW_TIME_LIMIT", "4294967296"},
  };
  const HOST_SETTINGS defaults;
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << "=" << c.value);
    testing::internal::CaptureStderr();
    HOST_SETTINGS s = Parse({{c.name, c.value}});
    std::string warning = testing::internal::GetCapturedStderr();
    // Only the variable's name is required in the warning; its wording is free to change.
    EXPECT_NE(warning.find(c.name), std::string::npos) << warning;
    // The seven fields a row could alter are compared every time, so a value that lands in the
    // wrong field is caught too.
    EXPECT_EQ(s.backend, defaults.backend);
    EXPECT_EQ(s.scale, defaults.scale);
    EXPECT_EQ(s.screen_width, defaults.screen_width);
    EXPECT_EQ(s.screen_height, defaults.screen_height);
    EXPECT_EQ(s.no_mouse, defaults.no_mouse);
    EXPECT_EQ(s.epoch, defaults.epoch);
    EXPECT_EQ(s.time_limit_s, defaults.time_limit_s);
  }
  // An empty variable is an unset one, without a warning.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Parse({{"TARNW_SHOTS", ""}, {"TARNW_SCALE", ""}}).shots, ".");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Sets a variable for one test and puts the old value back.
class SCOPED_VARIABLE {
 public:
  SCOPED_VARIABLE(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv runs, because setenv may invalidate the pointer that
    // getenv returned.
    const char* old = getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv(name, value, 1);
  }
  ~SCOPED_VARIABLE() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      // Setting it to an empty string instead would leave the variable present for later getenv
      // calls.
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

TEST(HostTest, TheEnvironmentChoosesTheBackend) {
  auto previous = HostReplace(nullptr);
  {
    SCOPED_VARIABLE host("TARNW_HOST", "headless");
    // Empty counts as unset, so a script named in the caller's environment does not run here.
    SCOPED_VARIABLE script("TARNW_SCRIPT", "");
    EXPECT_STREQ(Host().Name(), "headless");
    // The same backend serves until it is replaced.
    EXPECT_EQ(&Host(), &Host());
    // Without this the headless backend would go on serving and the next block would never choose
    // one.
    HostReplace(nullptr);
  }
  {
    // An unknown name falls back to SDL, whose module is looked for beside this executable;
    // there is none, and the screen says why.
    SCOPED_VARIABLE host("TARNW_HOST", "teletype");
    // The complaint about the name can come as early as the first Host() call, so the capture
    // starts before it.
    testing::internal::CaptureStderr();
    HOST_BACKEND& backend = Host();
    EXPECT_STREQ(backend.Name(), "sdl");
    EXPECT_EQ(backend.OpenScreen(640, 480), -1);
    backend.Delay(1);
    EXPECT_LT(backend.Milliseconds(), 60000u);
    // The default epoch setting, 834667200, would fail this bound, so the time has to come from a
    // real clock.
    EXPECT_GT(backend.UnixSeconds(), 1500000000);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("unknown TARNW_HOST \"teletype\""), std::string::npos) << errors;
#ifdef TARNW_HAVE_SDL
    const std::string module = (std::filesystem::path(HostExecutableDirectory()) / "tarnw_host_sdl.so").string();
    EXPECT_NE(errors.find("Cannot load the SDL2 backend: " + module + ": "), std::string::npos) << errors;
    EXPECT_NE(errors.find("Cannot open the SDL2 display: the SDL2 backend did not load"), std::string::npos) << errors;
#else
    EXPECT_NE(errors.find("Cannot open the SDL2 display: this build has no SDL2 backend"), std::string::npos) << errors;
#endif
    HostReplace(nullptr);
  }
  HostReplace(std::move(previous));
}

}  // namespace
