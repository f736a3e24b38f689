// The lure pictures as a whole: each catalogue lure's look, its palette of colours 203-239,
// the pale backdrop with the lure's soft shadow on it, and the container's entries.
#include "datagen/pictures/lure_art.h"

#include <algorithm>
#include <cstdio>

#include "datagen/art/palette_ramps.h"
#include "datagen/art/pcx_writer.h"
#include "datagen/catalogue.h"
#include "datagen/container_writer.h"

namespace {

// Turns a row of the look table into a finished, palettised picture for each lure the catalogue
// names. AddLurePictures walks the catalogue numbers, LureLook maps a number to its row or to
// nothing, DrawLurePicture paints colour indices from that row, and LurePalette gives those
// indices their RGB values. The drawing and the palette must come from the same row, because the
// pixels hold only ramp entries and the actual body, accent and metal colours exist only in the
// palette.
constexpr LURE_RGB kWhite{236, 234, 224}, kRed{200, 32, 28}, kBlack{44, 42, 46}, kGrey{134, 142, 150},
    kSilver{188, 198, 210}, kChartreuse{186, 228, 36}, kOrange{236, 124, 32}, kBrown{130, 80, 42},
    kYellow{240, 208, 60};

// The catalogue's lures by number - 1, as its texts describe them.
const LURE_LOOK kLooks[CATALOGUE_LURES] = {
    {LURE_SHAPE_CRANKBAIT, 2.625, kRed, kWhite, false, false, 1},
    {LURE_SHAPE_CRANKBAIT, 2.25, kGrey, kWhite, false, false, 1},
    {LURE_SHAPE_CRANKBAIT, 2.25, kRed, {246, 200, 170}, false, false, 1},
    {LURE_SHAPE_CRANKBAIT, 2.25, kSilver, {40, 70, 120}, false, false, 1},
    {LURE_SHAPE_CRANKBAIT, 2.25, kBrown, kOrange, true, false, 1},
    {LURE_SHAPE_JOINTED, 3.25, kGrey, kWhite, false, false, 1},
    {LURE_SHAPE_WOBBLER, 4.0, kBlack, {90, 92, 96}, false, false, 0},
    {LURE_SHAPE_JIG, 2.75, kChartreuse, kYellow, false, true, 0},
    {LURE_SHAPE_SPINNER, 3.0, kSilver, kRed, false, false, 0},
    {LURE_SHAPE_SPINNER, 3.0, kRed, kWhite, false, false, 0},
    {LURE_SHAPE_CRANKBAIT, 1.5, kGrey, kWhite, false, false, 1},
    {LURE_SHAPE_DEEP_DIVER, 3.75, kRed, kWhite, false, false, 2},
    {LURE_SHAPE_POPPER, 2.5, kBlack, kRed, false, false, 0},
    {LURE_SHAPE_POPPER, 2.375, kBlack, kYellow, false, false, 0},
    {LURE_SHAPE_FROG, 3.0, {52, 86, 40}, kYellow, false, true, 0},
    {LURE_SHAPE_MOUSE, 2.625, kGrey, {226, 170, 170}, false, true, 0},
    {LURE_SHAPE_SPOON, 3.0, {196, 110, 60}, {250, 190, 130}, true, false, 0},
    {LURE_SHAPE_MINNOW, 6.0, kRed, kWhite, false, false, 2},
    {LURE_SHAPE_MINNOW, 5.5, kRed, kWhite, false, false, 1},
    {LURE_SHAPE_MINNOW, 4.5, kChartreuse, kWhite, false, false, 1},
    {LURE_SHAPE_MINNOW, 4.5, kRed, kWhite, false, false, 1},
    {LURE_SHAPE_WOBBLER, 4.0, kGrey, kWhite, false, false, 0},
    {LURE_SHAPE_PROP, 2.5, kChartreuse, kWhite, false, false, 0},
    {LURE_SHAPE_LIPLESS, 3.5, kRed, kWhite, false, false, 0},
    {LURE_SHAPE_LIPLESS, 3.0, kRed, kWhite, false, false, 0},
    {LURE_SHAPE_LIPLESS, 3.0, kOrange, kYellow, false, false, 0},
    {LURE_SHAPE_LIPLESS, 2.375, kRed, kWhite, false, false, 0},
    {LURE_SHAPE_CRANKBAIT, 0, kWhite, kWhite, false, false, 0},  // 28: no lure
    {LURE_SHAPE_CRANKBAIT, 0, kWhite, kWhite, false, false, 0},  // 29: no lure
    {LURE_SHAPE_WORM, 6.0, {150, 22, 34}, {200, 60, 70}, false, false, 0},
    {LURE_SHAPE_LIZARD, 5.0, {170, 112, 44}, {90, 60, 24}, false, true, 0},
    {LURE_SHAPE_BUCKTAIL_JIG, 2.375, kOrange, kWhite, false, false, 0},
    {LURE_SHAPE_JIG, 2.5, kBlack, {70, 60, 120}, false, false, 0},
    {LURE_SHAPE_MUSKIE_SPINNER, 5.0, kRed, kBlack, false, false, 0},
    {LURE_SHAPE_SHINER, 3.5, kSilver, {70, 110, 90}, false, false, 0},
    {LURE_SHAPE_NIGHTCRAWLER, 4.0, {160, 84, 80}, {210, 130, 120}, false, false, 0},
    {LURE_SHAPE_CRAYFISH, 2.75, {120, 84, 50}, {200, 110, 60}, false, false, 0},
    {LURE_SHAPE_CUT_BAIT, 3.5, {210, 120, 110}, {180, 184, 170}, false, false, 0},
};

// A ramp from a dark shade of `c` through `c` to a pale one.
std::vector<ART_COLOUR_STOP> Through(const LURE_RGB& c, double dark, double light) {
  // Moves a channel the fraction `light` of its remaining way to 255, so it cannot overflow while
  // `light` stays within 0 to 1: 200 at 0.75 gives 200 + 55 * 0.75 = 241 after truncation.
  auto lit = [&](int32_t v) { return static_cast<int32_t>(v + (255 - v) * light); };
  return {{0, static_cast<int32_t>(c.red * dark), static_cast<int32_t>(c.green * dark),
           static_cast<int32_t>(c.blue * dark)},
          {0.55, c.red, c.green, c.blue},
          {1, lit(c.red), lit(c.green), lit(c.blue)}};
}

}  // namespace

// The result points into the static table, so callers must not free it, and null means there is no
// lure to draw.
const LURE_LOOK* LureLook(int32_t number) {
  // The range test has to come first, as it guards the catalogue index. The name test then rejects
  // numbers that have a row in the table only to keep later rows at number - 1.
  if (number < 1 || number > CATALOGUE_LURES || g_catalogue_lures[number - 1].name == nullptr) return nullptr;
  return &kLooks[number - 1];
}

std::vector<uint8_t> LurePalette(const LURE_LOOK& look) {
  ART_PALETTE palette;
  palette.SetFixedColours();
  palette.FillRamp(LURE_BACKDROP, {{0, 120, 128, 138}, {0.5, 196, 202, 206}, {1, 240, 238, 228}});
  // The body ramp reaches darker and paler than the accent's, which leaves more room for modelling
  // the rounded form.
  palette.FillRamp(LURE_BODY, Through(look.body, 0.22, 0.75));
  palette.FillRamp(LURE_ACCENT, Through(look.accent, 0.45, 0.6));
  // This flag changes only the metal ramp, to warm copper tones instead of neutral greys; the
  // shape is drawn with the same entries either way.
  if (look.gold) {
    palette.FillRamp(LURE_METAL, {{0, 80, 44, 18}, {0.5, 196, 128, 64}, {1, 255, 226, 170}});
  } else {
    palette.FillRamp(LURE_METAL, {{0, 52, 56, 62}, {0.5, 150, 156, 164}, {1, 252, 252, 255}});
  }
  palette.FillRamp(LURE_CLEAR, {{0, 150, 160, 156}, {0.5, 204, 214, 208}, {1, 246, 250, 246}});
  palette.FillRamp(LURE_DARK, {{0, 12, 10, 12}, {1, 52, 46, 40}});
  return palette.Rgb();
}

ART_CANVAS DrawLurePicture(const LURE_LOOK& look) {
  ART_CANVAS backdrop(LURE_ART_SIZE, LURE_ART_SIZE, LURE_BACKDROP.Entry(7));
  // The weights 1 and 1.4 sum to the divisor's 2.4, so the light runs from 0.95 at the top left to
  // just above 0.65 at the bottom right, falling faster downwards than across.
  for (int32_t y = 0; y < LURE_ART_SIZE; ++y) {
    for (int32_t x = 0; x < LURE_ART_SIZE; ++x) {
      // Lit from the top left, like a studio sweep.
      backdrop.Shade(x, y, LURE_BACKDROP, 0.95 - 0.3 * (x + 1.4 * y) / (2.4 * LURE_ART_SIZE));
    }
  }
  // The lure gets its own clear canvas so that its outline can serve as the mask for both the
  // shadow and the final copy.
  ART_CANVAS lure(LURE_ART_SIZE, LURE_ART_SIZE, ART_CLEAR);
  DrawLureShape(lure, look);
  // The lure's soft shadow below and to the right, then the lure over it.
  for (int32_t y = 0; y < LURE_ART_SIZE; ++y) {
    for (int32_t x = 0; x < LURE_ART_SIZE; ++x) {
      // A pixel is in shadow when the lure covers the point 3 left and 4 up from it, which shifts
      // the silhouette right and down. Near the top and left edges these coordinates go negative,
      // so the lookup depends on At accepting them.
      if (lure.At(x - 3, y - 4) != ART_CLEAR && lure.At(x, y) == ART_CLEAR) {
        // Replaces the backdrop's shade rather than blending with it: 0.42 at the top left rising
        // towards 0.52, below the backdrop's own level everywhere.
        backdrop.Shade(x, y, LURE_BACKDROP, 0.42 + 0.1 * (x + 1.4 * y) / (2.4 * LURE_ART_SIZE));
      }
    }
  }
  for (int32_t y = 0; y < LURE_ART_SIZE; ++y) {
    for (int32_t x = 0; x < LURE_ART_SIZE; ++x) {
      if (lure.At(x, y) != ART_CLEAR) backdrop.Plot(x, y, lure.At(x, y));
    }
  }
  return backdrop;
}

void AddLurePictures(CONTAINER_WRITER& pictures) {
  for (int32_t n = 1; n <= CATALOGUE_LURES; ++n) {
    const LURE_LOOK* look = LureLook(n);
    // Skipped numbers leave a gap in the names instead of shifting later lures, so a picture's
    // name always carries its catalogue number.
    if (look == nullptr) continue;
    char name[16];
    std::snprintf(name, sizeof name, "LURE%03d.TWI", static_cast<int>(n));
    const ART_CANVAS picture = DrawLurePicture(*look);
    pictures.Add(name, EncodePcx(picture.Width(), picture.Height(), picture.Pixels(), LurePalette(*look)));
  }
}
