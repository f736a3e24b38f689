// For the tests of the configuration file: drive D: as the run directory with D:\GAMES as
// the install directory, and nothing of a test's configuration left for the next.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "data/config_file.h"
#include "kits/dos/dos_file.h"
#include "platform/program_state.h"
#include "support/temp_drive.h"

class CONFIG_DRIVE_TEST : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(drive_.Root() / "GAMES");
    g_program.run_path = "D:\\";
  }
  // Takes away a fault hook a test set and the lines the reader kept.
  void TearDown() override {
    DosSetSafeFault(nullptr);
    FreeConfigLines();
  }

  TEMP_DRIVE drive_;
};
