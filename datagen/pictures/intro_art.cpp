// The intro pictures put together: the ripple tiles, the splash frames and the title, each
// drawn over the illustration so that the finished still is the illustration with the last
// tile, the last splash frame and the title in it; and their container entries.
#include "datagen/pictures/intro_art.h"

#include <algorithm>
#include <cmath>

#include "datagen/art/lettering.h"
#include "datagen/art/pcx_writer.h"
#include "datagen/art/repeatable_math.h"
#include "datagen/container_writer.h"
#include "datagen/pictures/intro_ramps.h"

namespace {

// Entries stand in showing order, not sheet order, and the index is the frame number given to
// DrawSplashFrame. Width and height come from the sheet rectangle: the last entry is 480 by 74
// pixels and lands at 84, 405, so it covers the picture up to column 564 and row 479, both
// exclusive. An edited rectangle must stay inside the sheet and clear of its neighbours.
const std::vector<INTRO_ART_SPLASH> kSplash = {
    {0, 0, 15, 19, 318, 460},      {53, 0, 108, 19, 318, 460},     {110, 0, 165, 19, 318, 460},
    {167, 0, 216, 19, 318, 460},   {218, 0, 271, 22, 309, 457},    {273, 0, 349, 25, 297, 454},
    {351, 0, 436, 26, 289, 453},   {518, 28, 623, 60, 280, 447},   {385, 28, 516, 71, 266, 437},
    {463, 78, 616, 123, 257, 434}, {218, 28, 383, 77, 245, 430},   {258, 79, 455, 132, 228, 426},
    {0, 21, 216, 77, 216, 423},    {0, 79, 236, 138, 206, 420},    {0, 140, 256, 202, 195, 417},
    {0, 204, 321, 269, 160, 414},  {258, 134, 622, 202, 141, 411}, {0, 271, 393, 342, 127, 408},
    {0, 344, 480, 418, 84, 405},
};

}  // namespace

const std::vector<INTRO_ART_SPLASH>& IntroSplashFrames() { return kSplash; }

// The tile must already hold the picture's water, because the pixels under a ring decide whether
// it is drawn there. Frame 0 leaves the tile as it was.
void DrawRippleFrame(ART_CANVAS& tile, int32_t frame) {
  // Three rings in perspective spread from the spot where the fish went under; each fades
  // as it grows, and none reaches the tile's edges or its last row.
  const double cx = 39.5, cy = 19;
  for (int ring = 0; ring < 3; ++ring) {
    // Rings start five frames apart. In frame 19 the first would be 21.85 and is dropped, while
    // the others stand at 16.1 and 10.35.
    const double r = (frame - 5 * ring) * 1.15;
    // Skips rings not yet begun, which also keeps a zero radius out of the divisions below.
    if (r <= 0.5 || r > 21) continue;
    const double fade = 1 - r / 21;
    for (int32_t y = 0; y < INTRO_ART_TILE_H - 1; ++y) {
      for (int32_t x = 1; x < INTRO_ART_TILE_W - 1; ++x) {
        const double fx = (x + 0.5 - cx) / (r * 1.8), fy = (y + 0.5 - cy) / (r * 0.45);
        // Distance from the ring in units of its radius before flattening, negative inside: a
        // bright crest lies on the ring and a dark trough just within it.
        const double d = (std::sqrt(fx * fx + fy * fy) - 1) * r;
        // Leaves colours below the spray ramp alone unless they are water; spray passes, so a ring
        // can cross one drawn earlier.
        if (!RAMP_WATER.Holds(tile.At(x, y)) && tile.At(x, y) < RAMP_SPRAY.first) continue;
        if (std::fabs(d) < 0.9) {
          tile.Shade(x, y, RAMP_SPRAY, 0.25 + 0.6 * fade);
        } else if (d > -2.6 && d < -0.9) {
          tile.Shade(x, y, RAMP_WATER, 0.15 * fade + 0.1);
        }
      }
    }
  }
}

void DrawTitleLettering(ART_CANVAS& picture) {
  // Lettering coordinates are relative to this crop, which is pasted back at the end.
  ART_CANVAS area = picture.Crop(INTRO_ART_TITLE_X, INTRO_ART_TITLE_Y, INTRO_ART_TITLE_W, INTRO_ART_TITLE_H);
  const double centre = INTRO_ART_TITLE_W / 2.0;
  const uint8_t shadow = static_cast<uint8_t>(RAMP_EDGE.first);
  ART_LETTERING big{0, 10, 4.6, 3.2, 1.8, 3, RAMP_GOLD, RAMP_EDGE, shadow};
  big.x = centre - LetteringWidth("ZELKO", big.scale) / 2;
  DrawLettering(area, "ZELKO", big);
  big.y = 66;
  big.x = centre - LetteringWidth("TARNWICK", big.scale) / 2;
  DrawLettering(area, "TARNWICK", big);
  for (int32_t x = 28; x < INTRO_ART_TITLE_W - 28; ++x) {
    // Runs from almost 0 at the ends of the rules to 1 in the middle, so the gold goes from level
    // 0.3 to 0.9.
    const double fade = 1 - std::fabs(x + 0.5 - centre) / (centre - 28);
    area.Shade(x, 127, RAMP_GOLD, 0.3 + 0.6 * fade);
    area.Shade(x, 170, RAMP_GOLD, 0.3 + 0.6 * fade);
  }
  ART_LETTERING site{0, 136, 2.6, 1.6, 1.3, 2, RAMP_BLUE, RAMP_EDGE, shadow};
  site.x = centre - LetteringWidth("BAY OF OSTREL", site.scale) / 2;
  DrawLettering(area, "BAY OF OSTREL", site);
  picture.Paste(area, INTRO_ART_TITLE_X, INTRO_ART_TITLE_Y);
}

INTRO_ART DrawIntroArt() {
  INTRO_ART art;
  art.logo = DrawLogoPicture();
  art.logo_palette = LogoPalette();
  art.palette = IntroLakePalette();
  art.illustration = DrawLakePicture();

  ART_CANVAS scene = art.illustration;
  for (int32_t i = 0; i < 20; ++i) {
    // Cropped from the untouched illustration each time, so rings don't pile up from tile to tile.
    ART_CANVAS tile = art.illustration.Crop(INTRO_ART_TILE_X, INTRO_ART_TILE_Y, INTRO_ART_TILE_W, INTRO_ART_TILE_H);
    DrawRippleFrame(tile, i);
    // Seven tiles to a row with a one-pixel gap: tile 19 goes to column 5, row 2, at 405, 78.
    art.tiles.Paste(tile, 81 * (i % 7), 39 * (i / 7));
    if (i == 19) scene.Paste(tile, INTRO_ART_TILE_X, INTRO_ART_TILE_Y);
  }
  for (int32_t k = 0; k < static_cast<int32_t>(kSplash.size()); ++k) {
    const INTRO_ART_SPLASH& f = kSplash[k];
    // Each frame starts from the scene with the last ripple tile in it, without the earlier
    // splashes, so the tile loop must run first.
    ART_CANVAS frame = scene;
    DrawSplashFrame(frame, k);
    art.splash.Paste(frame.Crop(f.x, f.y, f.right - f.left, f.bottom - f.top), f.left, f.top);
    if (k + 1 == static_cast<int32_t>(kSplash.size()))
      scene.Paste(frame.Crop(f.x, f.y, f.right - f.left, f.bottom - f.top), f.x, f.y);
  }
  ART_CANVAS titled = scene;
  DrawTitleLettering(titled);
  // The crop carries the background behind the letters, so it must be taken after the last splash
  // frame is in the scene.
  art.title = titled.Crop(INTRO_ART_TITLE_X, INTRO_ART_TITLE_Y, INTRO_ART_TITLE_W, INTRO_ART_TITLE_H);
  art.finished = scene;
  art.finished.Paste(art.title, INTRO_ART_TITLE_X, INTRO_ART_TITLE_Y);
  return art;
}

void AddIntroPictures(CONTAINER_WRITER& pictures) {
  const INTRO_ART art = DrawIntroArt();
  // The logo goes out with its own palette; the other five pictures share one.
  auto encode = [](const ART_CANVAS& c, const std::vector<uint8_t>& palette) {
    return EncodePcx(c.Width(), c.Height(), c.Pixels(), palette);
  };
  pictures.Add("ZELKO00.TWI", encode(art.logo, art.logo_palette));
  pictures.Add("TW-I-ILL.TWI", encode(art.illustration, art.palette));
  pictures.Add("TW-I-FIN.TWI", encode(art.finished, art.palette));
  // The sheets carry the same palette so they read alone; the screens never load it.
  pictures.Add("TW-I-A-1.TWI", encode(art.tiles, art.palette));
  pictures.Add("FISH-ANI.TWI", encode(art.splash, art.palette));
  pictures.Add("TW-I-TIT.TWI", encode(art.title, art.palette));
}
