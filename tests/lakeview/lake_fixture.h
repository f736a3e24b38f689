// The lake tests' fixtures: the display with its seven pages on a headless host and the four
// palette buffers, with the generated run directory's containers (fonts, site, hot spots,
// pictures) open from drive G:, or small lake files held in memory.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/container_table.h"
#include "data/data_container.h"
#include "datagen/site/lake_files.h"
#include "kits/dos/dos_path.h"
#include "kits/toolkit/toolkit_window_object.h"
#include "lakeview/scene.h"
#include "platform/display_test_fixture.h"

// The generated run directory as drive G:, with containers 1 to 6 open while it lives.
class GAME_CONTAINERS {
 public:
  GAME_CONTAINERS() {
    DosMapDrive(kDrive, TARNW_GAME_DIR);
    for (int n = 1; n <= kCount; ++n) {
      saved_[n] = g_program.containers[n];
      open_[n] = std::make_unique<DATA_CONTAINER>("G:\\" + ContainerDosPath(n, ""));
      g_program.containers[n] = open_[n].get();
    }
  }
  ~GAME_CONTAINERS() {
    for (int n = 1; n <= kCount; ++n) g_program.containers[n] = saved_[n];
    DosMapDrive(kDrive, "");
  }
  GAME_CONTAINERS(const GAME_CONTAINERS&) = delete;
  GAME_CONTAINERS& operator=(const GAME_CONTAINERS&) = delete;
  // True when every container opened.
  bool Ready() const {
    for (int n = 1; n <= kCount; ++n) {
      if (open_[n]->Status() < 0) return false;
    }
    return true;
  }

 private:
  static constexpr int kDrive = 7;
  static constexpr int kCount = 6;
  std::unique_ptr<DATA_CONTAINER> open_[kCount + 1];
  DATA_CONTAINER* saved_[kCount + 1] = {};
};

// A display test with the program's four palette buffers in place.
class LAKE_DISPLAY_TEST : public DISPLAY_TEST {
 protected:
  void SetUp() override {
    for (int n = 1; n <= 4; ++n) {
      saved_buffers_[n] = g_program.palette_buffers[n];
      g_program.palette_buffers[n] = buffers_[n];
    }
    DISPLAY_TEST::SetUp();
  }
  void TearDown() override {
    DISPLAY_TEST::TearDown();
    for (int n = 1; n <= 4; ++n) g_program.palette_buffers[n] = saved_buffers_[n];
  }

  RGB_PALETTE buffers_[5][256] = {};
  RGB_PALETTE* saved_buffers_[5] = {};
};

// A window object standing in for the map panel: its true region is the panel's.
class PANEL_WINDOW : public TOOLKIT_WINDOW_OBJECT {
 public:
  PANEL_WINDOW(int32_t left, int32_t top, int32_t right, int32_t bottom)
      : TOOLKIT_WINDOW_OBJECT(left, top, right - left + 1, bottom - top + 1, 0, 0) {
    true_region = TOOLKIT_RECT{left, top, right, bottom};
    screen_id = 1;
  }
};

// Lake files held in memory for a scene to load.
class LAKE_FILES {
 public:
  LAKE_FILES(std::vector<uint8_t> model, std::vector<uint8_t> map) : model_(std::move(model)), map_(std::move(map)) {
    source_.Set(LAKE_MODEL_ENTRY, model_.data(), static_cast<int32_t>(model_.size()));
    source_.Set(LAKE_MAP_ENTRY, map_.data(), static_cast<int32_t>(map_.size()));
  }
  // Adds a hot-spot file under its entry name.
  void AddHotSpot(const char* name, std::vector<uint8_t> bytes) {
    spots_.push_back(std::make_unique<std::pair<std::string, std::vector<uint8_t>>>(name, std::move(bytes)));
    source_.Set(spots_.back()->first.c_str(), spots_.back()->second.data(),
                static_cast<int32_t>(spots_.back()->second.size()));
  }
  MEMORY_ENTRY_SOURCE& Source() { return source_; }

 private:
  std::vector<uint8_t> model_, map_;
  std::vector<std::unique_ptr<std::pair<std::string, std::vector<uint8_t>>>> spots_;
  MEMORY_ENTRY_SOURCE source_;
};
