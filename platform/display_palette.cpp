// The display's palette: the shadow palette with live and held writing, the fades between
// black, the shadow and a new palette, rotation and the fixed colours.
#include <algorithm>

#include "kits/dos/dos_system.h"
#include "kits/gfx/gfx_palette.h"
#include "platform/display_device.h"
#include "platform/display_fixed_colours.h"
#include "platform/vector_math.h"

namespace {

// Time between two fade steps.
constexpr uint32_t kFadeStepMs = 50;

// Limits a range to the 256 entries; false when nothing is left.
bool ClampRange(int32_t* first, int32_t* n) {
  // A range that starts at -4 with 10 entries becomes 0 with 6. When nothing is left, both
  // arguments keep their old values.
  const int32_t begin = std::max(*first, 0), end = std::min(*first + *n, 256);
  if (end <= begin) return false;
  *first = begin;
  *n = end - begin;
  return true;
}

int16_t Component(float value) { return static_cast<int16_t>(RoundToInt(value)); }

}  // namespace

// colours[0] must belong to the first entry after clamping, since the pointer is not moved here;
// the callers clamp their range beforehand.
void DISPLAY_DEVICE::WriteHardware(int32_t first, int32_t n, const RGB_PALETTE* colours) {
  if (palette_write_buffer_ == nullptr || !ClampRange(&first, &n)) return;
  for (int32_t i = 0; i < n; ++i) {
    // The kit takes 16-bit components with the value in the high byte, so 255 is written as 65280;
    // GetPalette shifts back by 8.
    palette_write_buffer_[3 * i] = static_cast<uint16_t>((colours[i].red & 0xFF) << 8);
    palette_write_buffer_[3 * i + 1] = static_cast<uint16_t>((colours[i].green & 0xFF) << 8);
    palette_write_buffer_[3 * i + 2] = static_cast<uint16_t>((colours[i].blue & 0xFF) << 8);
  }
  GFX_PORT* previous = GfxGetPort();
  GfxSetPort(screen_port_);
  GfxWritePalette(first, n, palette_write_buffer_);
  GfxSetPort(previous);
}

void DISPLAY_DEVICE::SetPalette(int32_t first, int32_t n, const RGB_PALETTE* colours) {
  if (colours == nullptr) return;
  const int32_t asked = first;
  if (!ClampRange(&first, &n)) return;
  // Skips the colours of entries cut off at the front: with first at -4, the colour for entry 0 is
  // the fifth one given.
  colours += first - asked;
  std::copy_n(colours, n, shadow_ + first);
  // While the palette is held, only the shadow changes; a later fade can then bring the stored
  // colours up.
  if (palette_live) WriteHardware(first, n, shadow_ + first);
}

void DISPLAY_DEVICE::GetPalette(int32_t first, int32_t n, RGB_PALETTE* colours) {
  if (colours == nullptr) return;
  const int32_t asked = first;
  if (!ClampRange(&first, &n)) return;
  colours += first - asked;
  uint16_t components[256 * 3];
  // Reads through the kit and not from the shadow, so colours stored while the palette is held do
  // not show up here.
  GfxReadPalette(first, n, components);
  for (int32_t i = 0; i < n; ++i) {
    colours[i].red = static_cast<int16_t>(components[3 * i] >> 8);
    colours[i].green = static_cast<int16_t>(components[3 * i + 1] >> 8);
    colours[i].blue = static_cast<int16_t>(components[3 * i + 2] >> 8);
  }
}

// FadePalette sets the flag to 1 again, even when it then returns without fading.
void DISPLAY_DEVICE::HoldPalette() { palette_live = 0; }

// Direction -1 goes from the shadow to black, 1 from black to the shadow, and 0 from the shadow to
// target, which must then be given.
void DISPLAY_DEVICE::FadePalette(int32_t direction, int32_t steps, int32_t first, int32_t n,
                                 const RGB_PALETTE* target) {
  palette_live = 1;
  if (steps < 1) steps = 1;
  const int32_t asked = first;
  if (!ClampRange(&first, &n)) return;
  if (direction == 0 && target == nullptr) return;
  if (target != nullptr) target += first - asked;
  RGB_PALETTE step_colours[256];
  // Each step is worked out from the starting colour, so rounding does not build up. With v 200,
  // four steps and i 1, fading out gives 150, fading in 50, and moving to 100 gives 175.
  const auto blend = [&](int16_t v, int16_t p, int32_t i) -> int16_t {
    const float fi = static_cast<float>(i), fs = static_cast<float>(steps);
    if (direction == -1) return static_cast<int16_t>(v - Component(fi * v / fs));
    if (direction == 1) return Component(fi * v / fs);
    return static_cast<int16_t>(v + Component(fi * static_cast<float>(p - v) / fs));
  };
  for (int32_t i = 1; i <= steps; ++i) {
    for (int32_t k = 0; k < n; ++k) {
      const RGB_PALETTE& v = shadow_[first + k];
      const RGB_PALETTE p = target != nullptr ? target[k] : RGB_PALETTE{0, 0, 0};
      step_colours[k] = RGB_PALETTE{blend(v.red, p.red, i), blend(v.green, p.green, i), blend(v.blue, p.blue, i)};
    }
    WriteHardware(first, n, step_colours);
    // There is no wait after the last step, so 10 steps pause nine times, 450 ms in all.
    if (i < steps) DosDelay(kFadeStepMs);
  }
  // The shadow is the starting point of every step, so it may change only after the loop.
  // Direction 1 ends on the shadow and leaves it alone.
  if (direction == -1) std::fill_n(shadow_ + first, n, RGB_PALETTE{0, 0, 0});
  if (direction == 0) std::copy_n(target, n, shadow_ + first);
}

void DISPLAY_DEVICE::RotatePalette(int32_t first, int32_t n, int32_t direction) {
  if (!ClampRange(&first, &n) || n < 2) return;
  RGB_PALETTE* range = shadow_ + first;
  // Entries a b c d become d a b c for -1, and b c d a for other directions.
  if (direction == -1) {
    std::rotate(range, range + n - 1, range + n);
  } else {
    std::rotate(range, range + 1, range + n);
  }
  if (palette_live) WriteHardware(first, n, range);
}

void DISPLAY_DEVICE::SetFixedColours() {
  if (colour_count != 256) return;
  // Going through SetPalette keeps a held palette off the screen. Entries 10 to 245 are untouched.
  SetPalette(DISPLAY_FIXED_LOW_FIRST, DISPLAY_FIXED_COUNT, DISPLAY_FIXED_LOW);
  SetPalette(DISPLAY_FIXED_HIGH_FIRST, DISPLAY_FIXED_COUNT, DISPLAY_FIXED_HIGH);
}
