// The backend module loader: the files it refuses and what it says about each, a good
// module's backends, and the SDL2 module in the run directory where the build has one.
#include "kits/host/host_module.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "kits/host/host_backends.h"
#include "support/temp_drive.h"

namespace {

TEST(HostModuleTest, FilesThatAreNoUsableModuleAreRefusedAndNamed) {
  TEMP_DRIVE drive;
  drive.Write("garbage.so", std::string(256, 'x'));
  drive.Write("empty.so", "");
  const std::string temp = drive.Root().string();
  const std::string fakes = FAKE_MODULE_DIR;
  const std::string version = std::to_string(HOST_MODULE_INTERFACE_VERSION);
  struct CASE {
    std::string directory;
    const char* file;
    std::string said;  // what the error says after "path: "
  } cases[] = {
      {temp, "tarnw_host_sdl.so", "cannot open shared object file: No such file or directory"},
      {temp, "garbage.so", "invalid ELF header"},
      {temp, "empty.so", "file too short"},
      {fakes, "fake_module_old.so",
       "built for host interface " + std::to_string(HOST_MODULE_INTERFACE_VERSION - 1) + ", this program needs " +
           version},
      {fakes, "fake_module_no_create.so", "undefined symbol: TarnwHostCreateBackend"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.directory << " " << c.file);
    const std::string path = (std::filesystem::path(c.directory) / c.file).string();
    std::string error;
    EXPECT_EQ(HostOpenModule(c.directory, c.file, &error), nullptr);
    // The path once, at the front, whether or not the loader's own text named it.
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    EXPECT_EQ(error.find(path, 1), std::string::npos) << error;
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
  }
  std::string error;
  EXPECT_EQ(HostOpenModule("", HOST_SDL_MODULE_FILE, &error), nullptr);
  EXPECT_EQ(error, "tarnw_host_sdl.so: the program's own directory is unknown");
}

TEST(HostModuleTest, AGoodModuleMakesBackendsOrSaysWhyNot) {
  std::string error;
  HOST_MODULE_CREATE_FUNCTION create = HostOpenModule(FAKE_MODULE_DIR, "fake_module_good.so", &error);
  ASSERT_NE(create, nullptr) << error;
  HOST_SETTINGS settings;
  std::unique_ptr<HOST_BACKEND> backend = HostCreateModuleBackend(create, settings, &error);
  ASSERT_NE(backend, nullptr) << error;
  EXPECT_STREQ(backend->Name(), "fake");
  EXPECT_EQ(backend->Milliseconds(), 7u);
  // Opening it again finds the module already mapped; its backends are destroyed by its code.
  EXPECT_EQ(HostOpenModule(FAKE_MODULE_DIR, "fake_module_good.so", &error), create);
  backend.reset();

  settings.script = "refuse";
  EXPECT_EQ(HostCreateModuleBackend(create, settings, &error), nullptr);
  EXPECT_EQ(error, "the fake device is absent");
}

// Sets a variable for one test and removes it again.
class SCOPED_VARIABLE {
 public:
  SCOPED_VARIABLE(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
  ~SCOPED_VARIABLE() { unsetenv(name_); }

 private:
  const char* name_;
};

TEST(HostModuleTest, TheSdlBackendSaysWhyItHasNoDisplay) {
#ifndef TARNW_HAVE_SDL
  GTEST_SKIP() << "this build has no SDL2 module";
#endif
  HOST_SETTINGS settings;
  {
    // The module loads from the run directory, but SDL cannot start its video.
    SCOPED_VARIABLE driver("SDL_VIDEODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    std::unique_ptr<HOST_BACKEND> backend = CreateSdlBackend(settings, TARNW_GAME_DIR);
    EXPECT_STREQ(backend->Name(), "sdl");
    EXPECT_EQ(backend->OpenScreen(640, 480), -1);
    backend->Delay(1);
    EXPECT_GT(backend->UnixSeconds(), 1500000000);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot open the SDL2 display: no-such-driver not available\n");
  }
  // No module where it is looked for: that is said at once, and the display says it again.
  TEMP_DRIVE drive;
  testing::internal::CaptureStderr();
  std::unique_ptr<HOST_BACKEND> backend = CreateSdlBackend(settings, drive.Root().string());
  EXPECT_EQ(backend->OpenScreen(640, 480), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Cannot load the SDL2 backend: " + (drive.Root() / HOST_SDL_MODULE_FILE).string() +
                ": cannot open shared object file: No such file or directory\n"
                "Cannot open the SDL2 display: the SDL2 backend did not load\n");
}

}  // namespace
