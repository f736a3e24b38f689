// The main loop on the headless host with a script: it shows the main window, works its
// menu from the keyboard (the screenshot of the open Trip menu), and ends on Ctrl+C or the
// window's close button with its shutdown, logged; without a mouse it stops with its message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frame/main_loop.h"
#include "kits/host/headless/headless_backend.h"
#include "kits/toolkit/toolkit_window_manager.h"
#include "platform/display_device.h"

namespace {

struct RUN {
  int code = -1;
  std::string out;
  std::vector<std::string> log;
};

RUN RunScripted(const char* script_text, bool no_mouse) {
  HOST_SETTINGS settings;
  settings.backend = "headless";
  settings.shots = TARNW_BINARY_DIR "/shots";
  settings.no_mouse = no_mouse;
  std::vector<SCRIPT_ACTION> script;
  SCRIPT_ERROR error;
  EXPECT_TRUE(ParseScript(script_text, &script, &error)) << error.reason;
  auto host = std::make_unique<HEADLESS_BACKEND>(settings, script);
  HEADLESS_BACKEND* headless = host.get();
  auto previous = HostReplace(std::move(host));
  auto* display = new DISPLAY_DEVICE(0x113, 0);
  display->SetFixedColours();
  g_program.display = display;
  RUN run;
  testing::internal::CaptureStdout();
  run.code = RunProgramLoop(display, nullptr, nullptr, nullptr, nullptr);
  run.out = testing::internal::GetCapturedStdout();
  run.log = headless->LogLines();
  EXPECT_EQ(g_program.display, nullptr);  // deleted on the way out
  EXPECT_EQ(g_toolkit.window_manager, nullptr);
  HostReplace(std::move(previous));
  return run;
}

TEST(MainLoopTest, ShowsTheMainWindowWorksTheMenuAndEndsOnCtrlC) {
  const std::string shot = TARNW_BINARY_DIR "/shots/main_window_trip_menu.png";
  std::filesystem::remove(shot);
  const RUN run = RunScripted(
      "wait 300\n"
      "key Alt+T\n"
      "wait 300\n"
      "key Down\n"
      "wait 300\n"
      "shot main_window_trip_menu.png\n"
      "wait 100\n"
      "key Ctrl+C\n"
      "wait 5000\n"
      "log not reached\n",
      false);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(std::filesystem::exists(shot));
  for (const std::string& line : run.log) EXPECT_NE(line, "script not reached");
}

TEST(MainLoopTest, CloseButtonEndsTheLoopAndTheLogNamesTitlePostsAndWindows) {
  const std::string shot = TARNW_BINARY_DIR "/shots/main_window_after_close.png";
  std::filesystem::remove(shot);
  const RUN run = RunScripted(
      "wait 300\n"
      "close\n"
      "wait 5000\n"
      "log not reached\n"
      "shot main_window_after_close.png\n",
      false);
  EXPECT_EQ(run.code, 0);
  const std::string title = "Zelko Tarnwick - [Bay of Ostrel Site]";
  auto logged = [&](const std::string& line) { return std::count(run.log.begin(), run.log.end(), line); };
  EXPECT_EQ(logged("window open 0 " + title), 1);
  EXPECT_EQ(logged("title " + title), 1);
  EXPECT_EQ(logged("post 29002"), 1);  // the logo command, posted before the loop
  EXPECT_EQ(logged("close"), 1);
  EXPECT_EQ(logged("window close 0 " + title), 1);
  EXPECT_EQ(logged("script not reached"), 0);
  // The program ended long before the shot was due: the host still takes it as it goes.
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(MainLoopTest, MissingMouseStopsWithItsMessage) {
  const RUN run = RunScripted("", true);
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "\nMouse driver not found.");
}

}  // namespace
