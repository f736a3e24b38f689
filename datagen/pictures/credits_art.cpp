// The credits pictures, drawn by code in the credits colours 203 to 239: a leaping fish in
// 36 tiles for the logo animation, the palette and the picture files (the two pages are
// credits_pages.cpp's).
#include "datagen/pictures/credits_art.h"

#include <cmath>
#include <cstdlib>

#include "datagen/art/canvas.h"
#include "datagen/art/palette_ramps.h"
#include "datagen/art/pcx_writer.h"
#include "datagen/art/repeatable_math.h"
#include "datagen/container_writer.h"
#include "datagen/pictures/credits_ramps.h"

namespace {

constexpr ART_RAMP kBlue = CREDITS_BLUE, kGrey = CREDITS_GREY, kGreen = CREDITS_GREEN, kFoam = CREDITS_FOAM;

// Tiles of the sheet and the animation's water line inside a tile.
constexpr int32_t kTileWidth = 160, kTileHeight = 48, kTileColumns = 4, kTiles = 36;
constexpr int32_t kWaterLine = 34;
// The window plays the sheet from tile 25 on, so tile 25 holds the leap's first frame.
constexpr int32_t kFirstPlayedTile = 25;

// One frame of the leap (phase 0 to 35) at the tile's top left.
void DrawLeapFrame(ART_CANVAS& canvas, int32_t x0, int32_t y0, int32_t phase) {
  for (int32_t y = 0; y < kTileHeight; ++y) {
    const uint8_t colour = y < kWaterLine ? kBlue.Entry(11 - y / 12) : kBlue.Entry(5 - (y - kWaterLine) / 5);
    canvas.FillRect(x0, y0 + y, x0 + kTileWidth - 1, y0 + y, colour);
  }
  for (int32_t x = 0; x < kTileWidth; x += 16)
    canvas.Line(x0 + x, y0 + kWaterLine, x0 + x + 7, y0 + kWaterLine, kFoam.Entry(0));
  // The fish follows a parabola from the left ripple to the right one.
  const double t = phase / static_cast<double>(kTiles - 1);
  const double cx = 22 + 116 * t, cy = kWaterLine + 4 - 30 * 4 * t * (1 - t);
  const double dx = 116, dy = -30 * 4 * (1 - 2 * t), length = std::sqrt(dx * dx + dy * dy);
  const double ux = dx / length, uy = dy / length;
  for (int32_t k = -10; k <= 10; ++k) {
    const int32_t radius = static_cast<int32_t>(std::lround(4.5 * (1.0 - (k * k) / 121.0)));
    const int32_t px = x0 + static_cast<int32_t>(std::lround(cx + ux * k));
    const int32_t py = y0 + static_cast<int32_t>(std::lround(cy + uy * k));
    if (py - y0 > kWaterLine + 2) continue;  // under the surface: hidden by the water
    canvas.FillPixelEllipse(px, py, radius, radius, k > 4 ? kGreen.Entry(4) : kGreen.Entry(2));
  }
  // Tail fin behind the body, and the eye.
  const int32_t tail_x = x0 + static_cast<int32_t>(std::lround(cx - ux * 12));
  const int32_t tail_y = y0 + static_cast<int32_t>(std::lround(cy - uy * 12));
  if (tail_y - y0 <= kWaterLine + 2) {
    const int32_t nx = static_cast<int32_t>(std::lround(-uy * 5)), ny = static_cast<int32_t>(std::lround(ux * 5));
    canvas.FillPolygon(
        {tail_x + static_cast<int32_t>(std::lround(ux * 3)), tail_y + static_cast<int32_t>(std::lround(uy * 3)),
         tail_x + nx, tail_y + ny, tail_x - nx, tail_y - ny},
        kGreen.Entry(1));
  }
  const int32_t eye_x = x0 + static_cast<int32_t>(std::lround(cx + ux * 7));
  const int32_t eye_y = y0 + static_cast<int32_t>(std::lround(cy + uy * 7 - 1));
  if (eye_y - y0 <= kWaterLine) canvas.Plot(eye_x, eye_y, kGrey.Entry(0));
  // Rings spread where the fish left the water and where it comes back.
  if (phase < 10)
    canvas.FramePixelEllipse(x0 + 22, y0 + kWaterLine + 1, 4 + phase * 2, 1 + phase / 3, kFoam.Entry(3 - phase / 3));
  if (phase > 28) {
    const int32_t age = phase - 28;
    canvas.FramePixelEllipse(x0 + 138, y0 + kWaterLine + 1, 3 + age * 2, 1 + age / 3, kFoam.Entry(3 - age / 3));
  }
  if (phase < 3 || phase > 32) {
    const int32_t splash_x = phase < 3 ? 22 : 138;
    for (int32_t drop = -2; drop <= 2; ++drop)
      canvas.Plot(x0 + splash_x + drop * 4, y0 + kWaterLine - 3 - (2 - std::abs(drop)) * 2, kFoam.Entry(3));
  }
}

}  // namespace

std::vector<uint8_t> CreditsTileSheetPixels() {
  ART_CANVAS canvas(CREDITS_ART_SHEET_WIDTH, CREDITS_ART_SHEET_HEIGHT, kBlue.Entry(8));
  for (int32_t tile = 1; tile <= kTiles; ++tile) {
    const int32_t t = tile - 1;
    const int32_t phase = (tile - kFirstPlayedTile + kTiles) % kTiles;
    DrawLeapFrame(canvas, (t % kTileColumns) * kTileWidth, (t / kTileColumns) * kTileHeight, phase);
  }
  return canvas.Pixels();
}

std::vector<uint8_t> CreditsPalette() {
  ART_PALETTE palette;
  palette.FillRamp(kBlue, {{0, 0, 16, 48}, {1, 150, 200, 240}}, ART_ROUNDING::DOWN);
  palette.FillRamp(CREDITS_GOLD, {{0, 90, 60, 0}, {1, 255, 230, 120}}, ART_ROUNDING::DOWN);
  palette.FillRamp(kGrey, {{0, 60, 60, 70}, {1, 255, 255, 255}}, ART_ROUNDING::DOWN);
  palette.FillRamp(kGreen, {{0, 20, 70, 40}, {1, 150, 220, 150}}, ART_ROUNDING::DOWN);
  palette.FillRamp(kFoam, {{0, 170, 190, 200}, {1, 255, 255, 255}}, ART_ROUNDING::DOWN);
  return palette.Rgb();
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> CreditsPictureFiles() {
  const std::vector<uint8_t> palette = CreditsPalette();
  return {
      {"KOV-LOGO.TWI", EncodePcx(CREDITS_ART_SHEET_WIDTH, CREDITS_ART_SHEET_HEIGHT, CreditsTileSheetPixels(), palette)},
      {"ZLKCREDI.TWI", EncodePcx(CREDITS_ART_PAGE_WIDTH, CREDITS_ART_PAGE_HEIGHT, CreditsPagePixels(0), palette)},
      {"KOVCREDI.TWI", EncodePcx(CREDITS_ART_PAGE_WIDTH, CREDITS_ART_PAGE_HEIGHT, CreditsPagePixels(1), palette)},
  };
}

void AddCreditsPictures(CONTAINER_WRITER& pictures) {
  for (auto& [name, bytes] : CreditsPictureFiles()) pictures.Add(name, std::move(bytes));
}
