// "MAPPING1.TWI": the lake view's ground textures. Four seamless 32 x 32 tiles in their
// surface's hues, each averaging close to its surface's near colour so the distance
// speckles fade into it (forest floor and grass, a sand and gravel beach, granite, marsh
// grass), and the standing strips: reeds and a rocky bank, stems or rocks above the
// waterline and their dark base below it, transparent (colour 0) around them.
#include <algorithm>
#include <cmath>

#include "datagen/art/repeatable_math.h"
#include "datagen/pictures/lake_view_art.h"
#include "datagen/site/lake_palette.h"

namespace {

constexpr int32_t kTile = 32;

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

// Two octaves of the tile noise.
double TileField(double x, double y, uint32_t seed) {
  return 0.65 * TileNoise(x, y, kTile, 8, seed) + 0.35 * TileNoise(x, y, kTile, 4, seed + 1);
}

// The tile's pixel at (x, y), wrapped.
void TilePlot(ART_CANVAS& canvas, int32_t left, int32_t x, int32_t y, uint8_t colour) {
  canvas.Plot(left + ((x % kTile) + kTile) % kTile, ((y % kTile) + kTile) % kTile, colour);
}

// Forest floor: mottled moss and needles, with tufts of grass and patches of bare earth.
void DrawForestTile(ART_CANVAS& c, int32_t left) {
  for (int32_t y = 0; y < kTile; ++y) {
    for (int32_t x = 0; x < kTile; ++x) {
      const double v = TileField(x, y, 11);
      c.Shade(left + x, y, LAKE_FOREST_TILE, std::clamp(0.15 + 0.75 * v, 0.0, 1.0));
      if (TileNoise(x, y, kTile, 4, 17) > 0.8) c.Plot(left + x, y, LAKE_FOREST_EARTH);
    }
  }
  for (int32_t i = 0; i < 26; ++i) {
    const auto x = static_cast<int32_t>(ArtNoise(100 + i) * kTile), y = static_cast<int32_t>(ArtNoise(200 + i) * kTile);
    // A tuft: two or three blades, light at the tips.
    for (int32_t b = -1; b <= 1; ++b) {
      const int32_t height = 2 + static_cast<int32_t>(ArtNoise(300 + 3 * i + b) * 3);
      for (int32_t k = 0; k < height; ++k)
        TilePlot(c, left, x + b * (k / 2), y - k, LAKE_FOREST_TILE.Entry(k + 2 >= height ? 4 : 3));
    }
  }
}

// Beach: sand rippled by the water, pebbles with a light top and a shadowed foot.
void DrawBeachTile(ART_CANVAS& c, int32_t left) {
  for (int32_t y = 0; y < kTile; ++y) {
    for (int32_t x = 0; x < kTile; ++x) {
      const double ripple = 0.5 + 0.5 * ArtSin(2.0 * ART_PI * (y + 2.0 * TileNoise(x, y, kTile, 8, 21)) / 8.0);
      const double v = 0.55 + 0.3 * ripple + 0.25 * (TileField(x, y, 23) - 0.5);
      c.Plot(left + x, y,
             v > 0.78  ? LAKE_BEACH_TILE.Entry(3)
             : v > 0.5 ? LAKE_BEACH_TILE.Entry(2)
                       : LAKE_BAND_RAMP.Entry(3));
    }
  }
  for (int32_t i = 0; i < 22; ++i) {
    const auto x = static_cast<int32_t>(ArtNoise(400 + i) * kTile), y = static_cast<int32_t>(ArtNoise(500 + i) * kTile);
    const int32_t w = 1 + static_cast<int32_t>(ArtNoise(600 + i) * 2.5);
    for (int32_t dy = 0; dy <= 1; ++dy) {
      for (int32_t dx = 0; dx <= w; ++dx) TilePlot(c, left, x + dx, y + dy, LAKE_BEACH_TILE.Entry(1));
    }
    TilePlot(c, left, x, y, LAKE_BEACH_TILE.Entry(3));
    for (int32_t dx = 0; dx <= w; ++dx) TilePlot(c, left, x + dx, y + 2, LAKE_BEACH_TILE.Entry(0));
  }
}

// Granite: coarse grain in greys, darker seams wandering across it.
void DrawGraniteTile(ART_CANVAS& c, int32_t left) {
  for (int32_t y = 0; y < kTile; ++y) {
    for (int32_t x = 0; x < kTile; ++x) {
      const double grain = TileNoise(x, y, kTile, 2, 31);
      const double v = 0.35 + 0.4 * TileField(x, y, 33) + 0.3 * (grain - 0.5);
      c.Shade(left + x, y, LAKE_GRANITE_TILE, std::clamp(v, 0.0, 1.0));
      const double seam = std::fabs(TileNoise(x, y, kTile, 16, 35) - 0.5);
      if (seam < 0.035) c.Plot(left + x, y, LAKE_GRANITE_TILE.Entry(0));
    }
  }
}

// Marsh grass: dense blades leaning in the wind, straw among the green.
void DrawMarshTile(ART_CANVAS& c, int32_t left) {
  for (int32_t y = 0; y < kTile; ++y) {
    for (int32_t x = 0; x < kTile; ++x) {
      const double v = TileField(x, y, 41);
      c.Shade(left + x, y, LAKE_REED_TILE, std::clamp(0.2 + 0.5 * v, 0.0, 1.0));
    }
  }
  for (int32_t i = 0; i < 60; ++i) {
    const auto x = static_cast<int32_t>(ArtNoise(700 + i) * kTile), y = static_cast<int32_t>(ArtNoise(800 + i) * kTile);
    const int32_t height = 3 + static_cast<int32_t>(ArtNoise(900 + i) * 4);
    const int32_t lean = ArtNoise(1000 + i) > 0.5 ? 1 : 0;
    const uint8_t colour = ArtNoise(1100 + i) > 0.75 ? LAKE_REED_TILE.Entry(5) : LAKE_REED_TILE.Entry(3);
    for (int32_t k = 0; k < height; ++k) TilePlot(c, left, x + lean * (k / 3), y - k, colour);
  }
}

// Reeds: stems of mixed height rising from the waterline, green below, straw and seed
// heads above; below the line their dark, broken reflection in the mud.
void DrawReedStrip(ART_CANVAS& c, int32_t left) {
  for (int32_t i = 0; i < 22; ++i) {
    const int32_t x = (i * 3 + static_cast<int32_t>(ArtNoise(1200 + i) * 3)) % kTile;
    const int32_t top = static_cast<int32_t>(ArtNoise(1300 + i) * 7);
    for (int32_t y = top; y < 16; ++y) {
      const double t = static_cast<double>(y - top) / (16 - top);
      const uint8_t colour = LAKE_REED_TILE.Entry(t < 0.3 ? 5 : t < 0.65 ? 3 : 2);
      c.Plot(left + x, y, colour);
      // Thicker stems every third reed.
      if (i % 3 == 0 && y > top + 2) c.Plot(left + (x + 1) % kTile, y, LAKE_REED_TILE.Entry(1));
    }
    if (ArtNoise(1400 + i) > 0.5) {
      c.Plot(left + x, top, LAKE_FOREST_EARTH);
      if (top + 1 < 16) c.Plot(left + x, top + 1, LAKE_FOREST_EARTH);
    }
  }
  for (int32_t y = 16; y < kTile; ++y) {
    for (int32_t x = 0; x < kTile; ++x) {
      const double fade = Smooth(static_cast<double>(y - 16) / 16.0);
      if (TileNoise(x, y, kTile, 4, 51) < 0.25 + 0.55 * fade) continue;  // broken toward the bottom
      c.Plot(left + x, y, (x + y) % 3 == 0 ? LAKE_REED_TILE.Entry(0) : LAKE_MUD);
    }
  }
}

// A rocky bank: boulders with lit tops and shadowed faces above the line, wet dark rock
// below it.
void DrawBankStrip(ART_CANVAS& c, int32_t left) {
  for (int32_t y = 0; y < 16; ++y) {
    for (int32_t x = 0; x < kTile; ++x) {
      // Three rows of boulders: the top edge is the silhouette of their rounded tops.
      const double lump = 0.5 + 0.5 * ArtSin(2.0 * ART_PI * x / 11.0 + 1.3) * ArtSin(2.0 * ART_PI * x / 7.0);
      const double ridge = 2.0 + 7.0 * lump + 3.0 * TileNoise(x, 0, kTile, 4, 61);
      if (y < ridge) continue;
      const double depth = (y - ridge) / (16.0 - ridge + 1.0);
      const double light = 0.95 - 0.75 * depth + 0.2 * (TileNoise(x, y, kTile, 2, 63) - 0.5);
      c.Shade(left + x, y, LAKE_GRANITE_TILE, std::clamp(light, 0.0, 1.0));
    }
  }
  for (int32_t y = 16; y < kTile; ++y) {
    for (int32_t x = 0; x < kTile; ++x) {
      const double fade = Smooth(static_cast<double>(y - 16) / 16.0);
      if (TileNoise(x, y, kTile, 4, 65) < 0.2 + 0.6 * fade) continue;
      c.Plot(left + x, y, TileNoise(x, y, kTile, 2, 67) > 0.7 ? LAKE_GRANITE_TILE.Entry(0) : LAKE_WET_ROCK);
    }
  }
}

}  // namespace

double TileNoise(double x, double y, int32_t period, int32_t cell, uint32_t seed) {
  const int32_t cells = std::max(1, period / cell);
  const double u = x / cell, v = y / cell;
  const double fu = std::floor(u), fv = std::floor(v);
  const auto iu = static_cast<int32_t>(fu), iv = static_cast<int32_t>(fv);
  const double tu = Smooth(u - fu), tv = Smooth(v - fv);
  const auto at = [&](int32_t a, int32_t b) {
    const auto wa = static_cast<uint32_t>(((a % cells) + cells) % cells);
    const auto wb = static_cast<uint32_t>(((b % cells) + cells) % cells);
    return ArtNoise(wa * 73856093u ^ wb * 19349663u ^ seed * 83492791u);
  };
  const double top = at(iu, iv) + (at(iu + 1, iv) - at(iu, iv)) * tu;
  const double bottom = at(iu, iv + 1) + (at(iu + 1, iv + 1) - at(iu, iv + 1)) * tu;
  return top + (bottom - top) * tv;
}

ART_CANVAS LakeTexturePicture() {
  ART_CANVAS canvas(LAKE_TEXTURE_WIDTH, LAKE_TEXTURE_HEIGHT, 0);
  DrawForestTile(canvas, 0);
  DrawBeachTile(canvas, 33);
  DrawGraniteTile(canvas, 66);
  DrawMarshTile(canvas, 99);
  DrawReedStrip(canvas, 132);
  DrawBankStrip(canvas, 165);
  return canvas;
}
