// The map's display toggles and their legend colours: a toggle that is off greys its
// swatches and label in the control strip. The colours go to the map's own palette buffer,
// the one the map screen shows.
#include <algorithm>

#include "lakeview/scene.h"
#include "platform/display_device.h"

namespace {

struct LEGEND_ENTRY {
  int32_t toggle;
  int32_t entry;
  RGB_PALETTE colour;
};

// The legend colours of toggles 1 to 5 while on (toggles 0 and 6 have none).
constexpr LEGEND_ENTRY kLegend[] = {
    {1, 63, {0, 115, 212}},   {1, 62, {0, 97, 179}}, {1, 61, {0, 79, 148}},    {1, 31, {0, 0, 0}},
    {2, 54, {191, 191, 191}}, {2, 27, {0, 0, 0}},    {3, 59, {163, 163, 163}}, {3, 30, {0, 0, 0}},
    {4, 58, {0, 128, 0}},     {4, 29, {0, 0, 0}},    {5, 57, {255, 255, 0}},   {5, 56, {163, 201, 240}},
    {5, 55, {0, 51, 107}},    {5, 28, {0, 0, 0}},
};
constexpr RGB_PALETTE kOffGrey{128, 128, 128};
constexpr int32_t kDefaultToggles[FEATURE_TYPE_COUNT] = {1, 1, 1, 0, 0, 0, 0};
// The map's entries written to the display: 10 to 201.
constexpr int32_t kFirstMapEntry = 10;
constexpr int32_t kMapEntries = 192;

}  // namespace

void SCENE::ApplyToggleColours(int32_t write, int32_t palette_buffer) {
  if (palette_buffer < 1 || palette_buffer > 4) return;
  RGB_PALETTE* buffer = g_program.palette_buffers[palette_buffer];
  if (buffer == nullptr) return;
  for (const LEGEND_ENTRY& legend : kLegend) {
    buffer[legend.entry] = display_toggles[legend.toggle] != 0 ? legend.colour : kOffGrey;
  }
  if (write != 0 && g_program.display != nullptr)
    g_program.display->SetPalette(kFirstMapEntry, kMapEntries, buffer + kFirstMapEntry);
}

void SCENE::ToggleDisplay(int32_t type) {
  if (type < 0 || type >= FEATURE_TYPE_COUNT) return;
  display_toggles[type] = display_toggles[type] != 0 ? 0 : 1;
  ApplyToggleColours(1);
}

void SCENE::LoadToggles(int32_t count, const int32_t* saved) {
  if (saved == nullptr || count < 0 || count > FEATURE_TYPE_COUNT) {
    std::copy(std::begin(kDefaultToggles), std::end(kDefaultToggles), display_toggles);
  } else {
    std::copy(saved, saved + count, display_toggles);
  }
  ApplyToggleColours(0);
}
