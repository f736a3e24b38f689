// A display started on a headless host that records every hardware palette write and wait,
// with the work bitmap and the seven pages of start-up, for the display's tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kits/host/headless/headless_backend.h"
#include "platform/display_device.h"
#include "platform/pcx_picture.h"

// The headless backend, keeping a log of palette writes and delays.
class RECORDING_HOST : public HEADLESS_BACKEND {
 public:
  struct PALETTE_WRITE {
    int first;
    std::vector<uint8_t> rgb;
  };
  explicit RECORDING_HOST(const HOST_SETTINGS& settings) : HEADLESS_BACKEND(settings, {}) {}
  void SetPalette(int first, int count, const uint8_t* rgb) override {
    writes.push_back(PALETTE_WRITE{first, std::vector<uint8_t>(rgb, rgb + 3 * count)});
    HEADLESS_BACKEND::SetPalette(first, count, rgb);
  }
  void Delay(uint32_t ms) override {
    delays.push_back(ms);
    HEADLESS_BACKEND::Delay(ms);
  }
  std::vector<PALETTE_WRITE> writes;
  std::vector<uint32_t> delays;
};

class DISPLAY_TEST : public testing::Test {
 protected:
  void SetUp() override { Start(0x113, 640, 480); }
  void TearDown() override { Stop(); }

  void Start(int device, int width, int height, bool with_pages = true) {
    HOST_SETTINGS settings;
    settings.backend = "headless";
    settings.screen_width = width;
    settings.screen_height = height;
    auto host = std::make_unique<RECORDING_HOST>(settings);
    host_ = host.get();
    previous_ = HostReplace(std::move(host));
    display_ = std::make_unique<DISPLAY_DEVICE>(device, 0);
    ASSERT_EQ(display_->installed, 1);
    ASSERT_EQ(display_->CreateWorkBitmap(), 0);
    if (with_pages) {
      ASSERT_EQ(display_->CreatePages(DISPLAY_PAGE_COUNT, specs_), 0);
    }
    g_program.display = display_.get();
  }

  void Stop() {
    g_program.display = nullptr;
    display_.reset();
    if (previous_ != nullptr) HostReplace(std::move(previous_));
  }

  // The screen pixel at (x, y).
  uint8_t Screen(int x, int y) const { return display_->ScreenPort()->bitmap->rows[y][x]; }
  void SetScreen(int x, int y, uint8_t c) { display_->ScreenPort()->bitmap->rows[y][x] = c; }
  uint8_t Work(int x, int y) const { return display_->WorkBitmap()->rows[y][x]; }
  // A row of screen pixels as text: '.' for 0, '#' for 1, else a hex digit of the low nibble.
  std::string ScreenRow(int y, int x0, int x1) const {
    std::string out;
    for (int x = x0; x < x1; ++x) {
      const int v = Screen(x, y);
      out += v == 0 ? '.' : v == 1 ? '#' : "0123456789ABCDEF"[v & 15];
    }
    return out;
  }

  PAGE_SPEC specs_[DISPLAY_PAGE_COUNT] = {{640, 1391, 0}, {640, 430, 0}, {640, 400, 0}, {640, 480, 0},
                                          {640, 480, 0},  {640, 480, 0}, {202, 202, 0}};
  RECORDING_HOST* host_ = nullptr;
  std::unique_ptr<HOST_BACKEND> previous_;
  std::unique_ptr<DISPLAY_DEVICE> display_;
};
