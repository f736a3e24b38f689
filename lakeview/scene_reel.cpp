// The reel indicator: ten palette entries (192..201) that the clock device rotates while the
// reel turns, ramped from grey to black by the reel speed, and the drag setting beside it.
#include <algorithm>

#include "lakeview/scene.h"
#include "platform/ambient_device.h"
#include "platform/display_device.h"

namespace {

constexpr int32_t kFirstEntry = 192;
constexpr int32_t kEntries = 10;
constexpr int16_t kIdleGrey = 195;
constexpr int32_t kTopSpeed = 40;
constexpr float kMetresPerSecondPerStep = 0.07625f;

// Ramp r serves reel speeds 4r + 1 .. 4r + 4; grey levels of colours 0..9.
constexpr int16_t kRamps[10][kEntries] = {
    {195, 195, 195, 195, 195, 195, 195, 195, 95, 0}, {195, 195, 195, 195, 195, 195, 195, 127, 63, 0},
    {195, 195, 195, 195, 195, 195, 143, 95, 47, 0},  {195, 195, 195, 195, 195, 155, 115, 75, 39, 0},
    {195, 195, 195, 195, 159, 127, 95, 63, 31, 0},   {195, 195, 195, 167, 139, 111, 83, 55, 27, 0},
    {195, 195, 171, 143, 119, 95, 71, 47, 23, 0},    {195, 171, 151, 127, 107, 87, 63, 43, 19, 0},
    {171, 151, 131, 111, 95, 75, 55, 35, 19, 0},     {151, 131, 115, 99, 83, 67, 47, 31, 15, 0},
};

RGB_PALETTE Grey(int16_t level) { return RGB_PALETTE{level, level, level}; }

}  // namespace

int32_t SCENE::SetReelSpeed(int32_t n, int32_t write) {
  n = std::clamp(n, -1, kTopSpeed);
  RGB_PALETTE spare[256];
  RGB_PALETTE* buffer = g_program.palette_buffers[SCENE_LAKE_PALETTE_BUFFER];
  if (buffer == nullptr) buffer = spare;
  RGB_PALETTE* entries = buffer + kFirstEntry;
  // The clock may have rotated the ramp: the black entry tells where it stands now.
  if (g_program.display != nullptr) g_program.display->GetPalette(kFirstEntry, kEntries, entries);
  int32_t k = 0;
  for (int32_t i = 0; i < kEntries; ++i) {
    if (entries[i].red == 0) {
      k = i;
      break;
    }
  }
  reel_speed = 0.0f;
  if (n == -1) {
    entries[0] = Grey(0);
    for (int32_t i = 1; i < kEntries; ++i) entries[i] = Grey(kIdleGrey);
  } else if (n == 0) {
    for (int32_t i = 0; i < kEntries; ++i) entries[i] = Grey(i == k ? 0 : kIdleGrey);
  } else {
    reel_speed = static_cast<float>(n) * kMetresPerSecondPerStep;
    const int32_t r = (n - 1) / 4;
    for (int32_t i = 0; i < k; ++i) entries[i] = Grey(kRamps[r][9 - k + i]);
    entries[k] = Grey(0);
    for (int32_t i = k + 1; i < kEntries; ++i) entries[i] = Grey(kRamps[r][i - k - 1]);
    SetRotationSpeed(r + 1);
  }
  if (write != 0 && g_program.display != nullptr) g_program.display->SetPalette(kFirstEntry, kEntries, entries);
  lake.reel.speed_setting = std::max(n, 0);
  return lake.reel.speed_setting;
}

void SCENE::RestoreReelSettings(int32_t flag, int32_t drag, int32_t speed) {
  if (flag != 0) {
    drag_setting = drag;
    SetReelSpeed(speed, 0);
  } else {
    drag_setting = 1;
    SetReelSpeed(0, 0);
  }
}
