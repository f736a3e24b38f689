// The credits pictures, drawn by code in the credits colours 203 to 239: a leaping fish in
// 36 tiles for the logo animation, and two pages of credits text for this project's team.
#include "datagen/pictures/credits_art.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "datagen/art/canvas.h"
#include "datagen/art/lettering.h"
#include "datagen/art/palette_ramps.h"
#include "datagen/art/pcx_writer.h"
#include "datagen/art/repeatable_math.h"
#include "datagen/container_writer.h"
#include "datagen/fonts.h"

namespace {

// The credits colours: ramps of blue (sky and water), gold (titles), grey (text), green
// (the fish) and foam, in even steps from their darkest to their lightest colour.
constexpr ART_RAMP kBlue{203, 12}, kGold{215, 8}, kGrey{223, 8}, kGreen{231, 5}, kFoam{236, 4};
static_assert(kBlue.first == 203 && kFoam.first + kFoam.count - 1 == 239, "the ramps cover the credits colours");

// Tiles of the sheet and the animation's water line inside a tile.
constexpr int32_t kTileWidth = 160, kTileHeight = 48, kTileColumns = 4, kTiles = 36;
constexpr int32_t kWaterLine = 34;
// The window plays the sheet from tile 25 on, so tile 25 holds the leap's first frame.
constexpr int32_t kFirstPlayedTile = 25;

// Text in the generator's 13-pixel font, each font pixel a scale x scale block.
const TWF_FONT& TextFont() {
  static const TWF_FONT font = GeneratedFont(2);
  return font;
}

// Centred text with a dark shadow one pixel below and right.
void DrawCentred(ART_CANVAS& canvas, int32_t width, int32_t y, const char* text, uint8_t colour, int32_t scale) {
  const int32_t x = (width - FontTextWidth(TextFont(), text, scale)) / 2;
  DrawFontText(canvas, TextFont(), x + 1, y + 1, text, kBlue.Entry(0), scale);
  DrawFontText(canvas, TextFont(), x, y, text, colour, scale);
}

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

// The page background: a dark blue gradient with a gold double frame and water below.
void DrawPageBackground(ART_CANVAS& canvas) {
  for (int32_t y = 0; y < CREDITS_ART_PAGE_HEIGHT; ++y)
    canvas.FillRect(0, y, CREDITS_ART_PAGE_WIDTH - 1, y, kBlue.Entry(1 + y * 4 / CREDITS_ART_PAGE_HEIGHT));
  for (int32_t y = CREDITS_ART_PAGE_HEIGHT - 24; y < CREDITS_ART_PAGE_HEIGHT; ++y) {
    for (int32_t x = 0; x < CREDITS_ART_PAGE_WIDTH; ++x) {
      const int32_t wave = static_cast<int32_t>(std::lround(2 * ArtSin(x / 9.0 + y / 3.0)));
      canvas.Plot(x, y, kBlue.Entry(6 + (y + wave) % 3));
    }
  }
  canvas.FrameRect(0, 0, CREDITS_ART_PAGE_WIDTH - 1, CREDITS_ART_PAGE_HEIGHT - 1, kGold.Entry(5));
  canvas.FrameRect(2, 2, CREDITS_ART_PAGE_WIDTH - 3, CREDITS_ART_PAGE_HEIGHT - 3, kGold.Entry(2));
}

struct CREDIT_LINE {
  int32_t y;
  const char* text;
  int32_t kind;  // 0 heading (gold), 1 name (white), 2 title (gold, twice the size)
};

void DrawLines(ART_CANVAS& canvas, const CREDIT_LINE* lines, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const CREDIT_LINE& line = lines[i];
    const uint8_t colour = line.kind == 1 ? kGrey.Entry(7) : kGold.Entry(7);
    DrawCentred(canvas, CREDITS_ART_PAGE_WIDTH, line.y, line.text, colour, line.kind == 2 ? 2 : 1);
  }
}

const CREDIT_LINE kFirstPage[] = {
    {16, "Zelko Tarnwick", 2}, {52, "Version 1.00", 1},
    {84, "Design", 0},         {100, "The Tarnwick project team", 1},
    {126, "Programming", 0},   {142, "The Tarnwick project team", 1},
    {168, "Art", 0},           {184, "The Tarnwick project team", 1},
    {210, "Sound", 0},         {226, "The Tarnwick project team", 1},
    {252, "Testing", 0},       {268, "The Tarnwick project team", 1},
};

const CREDIT_LINE kSecondPage[] = {
    {70, "A game by", 0},
    {86, "The Tarnwick project team", 1},
    {118, "Lake data and maps", 0},
    {134, "The Tarnwick project team", 1},
    {166, "Special thanks", 0},
    {182, "Everyone who played the test trips", 1},
    {230, "Thank you for playing", 0},
    {254, "Tight lines!", 1},
};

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
  palette.FillRamp(kGold, {{0, 90, 60, 0}, {1, 255, 230, 120}}, ART_ROUNDING::DOWN);
  palette.FillRamp(kGrey, {{0, 60, 60, 70}, {1, 255, 255, 255}}, ART_ROUNDING::DOWN);
  palette.FillRamp(kGreen, {{0, 20, 70, 40}, {1, 150, 220, 150}}, ART_ROUNDING::DOWN);
  palette.FillRamp(kFoam, {{0, 170, 190, 200}, {1, 255, 255, 255}}, ART_ROUNDING::DOWN);
  return palette.Rgb();
}

std::vector<uint8_t> CreditsPagePixels(int32_t page) {
  ART_CANVAS canvas(CREDITS_ART_PAGE_WIDTH, CREDITS_ART_PAGE_HEIGHT, kBlue.Entry(2));
  DrawPageBackground(canvas);
  if (page == 0) {
    DrawLines(canvas, kFirstPage, std::size(kFirstPage));
  } else {
    // A gold frame round the place where the window plays the animation (89..248, 3..50).
    canvas.FrameRect(87, 1, 250, 52, kGold.Entry(6));
    DrawLines(canvas, kSecondPage, std::size(kSecondPage));
  }
  return canvas.Pixels();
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
