// The lake view's pictures into the picture container, each with its palette: the
// textures, backdrops, boat frames and sprite sheets with the lake view's own (sunny and
// calm, which ANGLER01 carries for the program), and the nine CAST-xy palettes, one per sky
// and wind, each a small swatch of its 256 colours.
#include <cstdio>

#include "datagen/art/pcx_writer.h"
#include "datagen/container_writer.h"
#include "datagen/pictures/lake_view_art.h"
#include "datagen/site/lake_palette.h"

namespace {

std::vector<uint8_t> Encode(const ART_CANVAS& canvas, const std::vector<uint8_t>& palette) {
  return EncodePcx(canvas.Width(), canvas.Height(), canvas.Pixels(), palette);
}

}  // namespace

void AddLakeViewPictures(CONTAINER_WRITER& pictures) {
  const std::vector<uint8_t> palette = BuildLakePalette().Rgb();
  pictures.Add("MAPPING1.TWI", Encode(LakeTexturePicture(), palette));
  pictures.Add("WATERSKY.TWI", Encode(LakeBackdropPicture(false), palette));
  pictures.Add("WATERSKR.TWI", Encode(LakeBackdropPicture(true), palette));
  for (int32_t f = 1; f <= 11; ++f) {
    char name[16];
    std::snprintf(name, sizeof name, "BOAT1-%02d.TWI", static_cast<int>(f));
    pictures.Add(name, Encode(BoatFramePicture(f), palette));
  }
  pictures.Add("ANGLER01.TWI", Encode(AnglerSheetPicture(), palette));
  pictures.Add("SPLASH01.TWI", Encode(SplashSheetPicture(), palette));
  const char skies[3] = {'S', 'C', 'R'}, winds[3] = {'C', 'B', 'W'};
  ART_CANVAS swatch(16, 16, 0);
  for (int32_t i = 0; i < 256; ++i) swatch.Plot(i % 16, i / 16, static_cast<uint8_t>(i));
  for (int32_t sky = 0; sky < 3; ++sky) {
    for (int32_t wind = 0; wind < 3; ++wind) {
      char name[16];
      std::snprintf(name, sizeof name, "CAST-%c%c.TWI", skies[sky], winds[wind]);
      pictures.Add(name, Encode(swatch, BuildLakeViewPalette(sky, wind).Rgb()));
    }
  }
}
