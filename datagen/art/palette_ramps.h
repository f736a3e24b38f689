// Colour ramps and the 256-entry palettes built from them: a ramp is a run of palette
// entries, dark to light, whose colours are blended from a few stops.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// A run of palette entries from dark (first) to light (first + count - 1).
struct ART_RAMP {
  int32_t first;
  int32_t count;
  // The entry `step` places up the ramp, held to its ends.
  constexpr uint8_t Entry(int32_t step) const { return static_cast<uint8_t>(first + std::clamp(step, 0, count - 1)); }
  // True when `entry` is one of the ramp's.
  constexpr bool Holds(int32_t entry) const { return entry >= first && entry < first + count; }
};

// A colour at a place 0 to 1 along a ramp; stops are given in rising order of `at`.
struct ART_COLOUR_STOP {
  double at;
  int32_t red, green, blue;
};

// How a blended component becomes a byte: to the nearest value, or truncated (the even
// integer steps the credits pictures were coloured with).
enum class ART_ROUNDING { NEAREST, DOWN };

// A palette of 256 RGB entries, black until set.
class ART_PALETTE {
 public:
  ART_PALETTE() : rgb_(768, 0) {}
  // Sets entries 0 to 9 and 246 to 255 to the display's fixed colours.
  void SetFixedColours();
  // Sets one entry to the stops' colour at `at` (0 to 1).
  void SetBlend(int32_t entry, const std::vector<ART_COLOUR_STOP>& stops, double at,
                ART_ROUNDING rounding = ART_ROUNDING::NEAREST);
  // Sets every entry of the ramp, its first at the first stop and its last at the last.
  void FillRamp(const ART_RAMP& ramp, const std::vector<ART_COLOUR_STOP>& stops,
                ART_ROUNDING rounding = ART_ROUNDING::NEAREST);
  // The 768 bytes red, green, blue per entry, as a PCX file ends.
  const std::vector<uint8_t>& Rgb() const { return rgb_; }

 private:
  std::vector<uint8_t> rgb_;
};
