// The maker's logo "ZELKO00.TWI": a spiral disc and a sunburst painted only in the colour
// cycle (entries 16 to 223), so the logo screen's palette rotation sets them turning and
// streaming outward, behind chrome lettering in colours outside the cycle.
#include <cmath>

#include "datagen/art/lettering.h"
#include "datagen/art/repeatable_math.h"
#include "datagen/pictures/intro_art.h"

namespace {

constexpr double kCentreX = 320, kCentreY = 200;
constexpr double kDisc = 148;
constexpr double kRingWidth = 9;
constexpr double kRayEnd = 262;
constexpr ART_RAMP kChrome{224, 32};
constexpr ART_RAMP kGrey{1, 15};

// A cycle entry for a continuous position; the fraction is dithered between neighbours.
uint8_t CycleColour(int32_t x, int32_t y, double position) {
  double p = position - INTRO_ART_CYCLE_COUNT * std::floor(position / INTRO_ART_CYCLE_COUNT);
  int32_t step = static_cast<int32_t>(p);
  if (p - step > DitherThreshold(x, y)) ++step;
  return static_cast<uint8_t>(INTRO_ART_CYCLE_FIRST + step % INTRO_ART_CYCLE_COUNT);
}

}  // namespace

std::vector<uint8_t> LogoPalette() {
  ART_PALETTE palette;
  palette.FillRamp(kGrey, {{0, 8, 8, 12}, {1, 96, 100, 118}});
  // Two turns of the band in the cycle: 105 rotation steps move it by just over one turn.
  const std::vector<ART_COLOUR_STOP> band = {{0.00, 10, 16, 84},    {0.18, 28, 104, 216}, {0.32, 150, 226, 255},
                                             {0.40, 255, 255, 250}, {0.50, 255, 204, 64}, {0.66, 222, 74, 22},
                                             {0.83, 104, 12, 82},   {1.00, 10, 16, 84}};
  for (int i = 0; i < INTRO_ART_CYCLE_COUNT; ++i) palette.SetBlend(INTRO_ART_CYCLE_FIRST + i, band, (i % 104) / 104.0);
  palette.FillRamp(kChrome, {{0, 18, 22, 40}, {0.35, 64, 86, 132}, {0.7, 172, 192, 224}, {1, 255, 255, 255}});
  return palette.Rgb();
}

ART_CANVAS DrawLogoPicture() {
  ART_CANVAS canvas(640, 480, 0);
  for (int32_t y = 0; y < 480; ++y) {
    for (int32_t x = 0; x < 640; ++x) {
      const double dx = x + 0.5 - kCentreX, dy = kCentreY - (y + 0.5);
      const double r = std::sqrt(dx * dx + dy * dy);
      const double a = ArtAngle(dx, dy);
      if (r < kDisc) {
        // Three arms a turn per band turn: the rotation spins the spiral.
        canvas.Plot(x, y, CycleColour(x, y, 3 * INTRO_ART_CYCLE_COUNT * a / (2 * ART_PI) + 1.7 * r));
      } else if (r < kDisc + kRingWidth) {
        const double lit = 0.5 + 0.45 * ArtCos(a - 0.75 * ART_PI);
        const double edge = (r - kDisc) / kRingWidth;
        if (edge < 0.2 || edge > 0.8) {
          canvas.Shade(x, y, kGrey, 0.2 + 0.5 * lit);
        } else {
          canvas.Shade(x, y, kChrome, lit * (1.1 - 0.5 * edge));
        }
      } else if (r < kRayEnd) {
        // Thirty rays that narrow and thin out with distance; their colours flow outward.
        const double spread = (r - kDisc - kRingWidth) / (kRayEnd - kDisc - kRingWidth);
        const double phase = 30 * a / (2 * ART_PI);
        const double offset = std::fabs(phase - std::floor(phase) - 0.5);
        if (offset < 0.22 * (1 - 0.7 * spread) && DitherThreshold(x, y) > spread * spread) {
          canvas.Plot(x, y, CycleColour(x, y, -2.2 * r));
        }
      }
    }
  }
  ART_LETTERING big{0, 0, 8.6, 6.5, 2.6, 5, kChrome, kGrey, 0};
  big.x = kCentreX - LetteringWidth("ZELKO", big.scale) / 2;
  big.y = kCentreY - 5 * big.scale;
  DrawLettering(canvas, "ZELKO", big);
  // A plaque under the burst for the small line.
  canvas.FillRect(212, 418, 427, 460, 0);
  for (int32_t x = 212; x <= 427; ++x) {
    canvas.Shade(x, 418, kChrome, 0.9);
    canvas.Shade(x, 460, kChrome, 0.5);
  }
  ART_LETTERING small{0, 427, 2.3, 1.5, 1.0, 0, kChrome, kGrey, 0};
  small.x = kCentreX - LetteringWidth("PRESENTS", small.scale) / 2;
  DrawLettering(canvas, "PRESENTS", small);
  return canvas;
}
