// The palette builder: colour stops blended linearly in doubles, and the display's fixed
// colours, so the files show as the program shows them.
#include "datagen/art/palette_ramps.h"

#include "platform/display_fixed_colours.h"

namespace {

// A blended component as a byte; stops outside 0 to 255 are held to it.
uint8_t Component(double value) { return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0)); }

}  // namespace

// Overwrites whatever these entries held, so where a ramp overlaps them the later call wins.
void ART_PALETTE::SetFixedColours() {
  for (int32_t i = 0; i < DISPLAY_FIXED_COUNT; ++i) {
    const RGB_PALETTE& low = DISPLAY_FIXED_LOW[i];
    const RGB_PALETTE& high = DISPLAY_FIXED_HIGH[i];
    uint8_t* out_low = &rgb_[static_cast<size_t>(3 * (DISPLAY_FIXED_LOW_FIRST + i))];
    uint8_t* out_high = &rgb_[static_cast<size_t>(3 * (DISPLAY_FIXED_HIGH_FIRST + i))];
    out_low[0] = static_cast<uint8_t>(low.red);
    out_low[1] = static_cast<uint8_t>(low.green);
    out_low[2] = static_cast<uint8_t>(low.blue);
    out_high[0] = static_cast<uint8_t>(high.red);
    out_high[1] = static_cast<uint8_t>(high.green);
    out_high[2] = static_cast<uint8_t>(high.blue);
  }
}

void ART_PALETTE::SetBlend(int32_t entry, const std::vector<ART_COLOUR_STOP>& stops, double at, ART_ROUNDING rounding) {
  // Entries outside the palette are ignored, so a ramp that runs past 255 is cut off there instead
  // of writing beyond the 768 bytes.
  if (entry < 0 || entry > 255 || stops.empty()) return;
  uint8_t* out = &rgb_[static_cast<size_t>(3 * entry)];
  // One stop has no neighbour to blend with, so it gives a flat colour.
  if (stops.size() == 1) {
    out[0] = Component(stops[0].red);
    out[1] = Component(stops[0].green);
    out[2] = Component(stops[0].blue);
    return;
  }
  // Finds the pair of stops around `at`, going no further than the last pair. With stops at 0, 0.5
  // and 1, a place of 0.75 gives k = 1 and t = 0.5.
  size_t k = 0;
  while (k + 2 < stops.size() && at > stops[k + 1].at) ++k;
  const ART_COLOUR_STOP& a = stops[k];
  const ART_COLOUR_STOP& b = stops[k + 1];
  const double t = std::clamp((at - a.at) / (b.at - a.at), 0.0, 1.0);
  // Component truncates, so adding 0.5 first rounds to nearest: 11.8 becomes 12, or 11 with DOWN.
  const double bias = rounding == ART_ROUNDING::NEAREST ? 0.5 : 0.0;
  out[0] = Component(a.red + (b.red - a.red) * t + bias);
  out[1] = Component(a.green + (b.green - a.green) * t + bias);
  out[2] = Component(a.blue + (b.blue - a.blue) * t + bias);
}

void ART_PALETTE::FillRamp(const ART_RAMP& ramp, const std::vector<ART_COLOUR_STOP>& stops, ART_ROUNDING rounding) {
  for (int32_t i = 0; i < ramp.count; ++i) {
    // Five entries fall at 0, 0.25, 0.5, 0.75 and 1. A ramp of one entry takes place 0, which
    // avoids dividing by zero.
    const double at = ramp.count > 1 ? static_cast<double>(i) / (ramp.count - 1) : 0;
    SetBlend(ramp.first + i, stops, at, rounding);
  }
}
