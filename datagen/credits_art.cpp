// The credits pictures, drawn by code in the credits colours 203 to 239: a leaping fish in
// 36 tiles for the logo animation, and two pages of credits text for this project's team.
#include "datagen/credits_art.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "datagen/container_writer.h"
#include "datagen/fonts.h"
#include "datagen/pictures.h"
#include "datagen/storage_art.h"

namespace {

// The credits colours: ramps of blue (sky and water), gold (titles), grey (text), green
// (the fish) and foam.
constexpr int32_t kFirstColour = 203;
constexpr int32_t kLastColour = 239;
uint8_t Blue(int32_t i) { return static_cast<uint8_t>(203 + std::clamp(i, 0, 11)); }
uint8_t Gold(int32_t i) { return static_cast<uint8_t>(215 + std::clamp(i, 0, 7)); }
uint8_t Grey(int32_t i) { return static_cast<uint8_t>(223 + std::clamp(i, 0, 7)); }
uint8_t Green(int32_t i) { return static_cast<uint8_t>(231 + std::clamp(i, 0, 4)); }
uint8_t Foam(int32_t i) { return static_cast<uint8_t>(236 + std::clamp(i, 0, 3)); }

struct RAMP {
  int32_t first, count, from[3], to[3];
};
constexpr RAMP kRamps[] = {
    {203, 12, {0, 16, 48}, {150, 200, 240}},
    {215, 8, {90, 60, 0}, {255, 230, 120}},
    {223, 8, {60, 60, 70}, {255, 255, 255}},
    {231, 5, {20, 70, 40}, {150, 220, 150}},
    {236, 4, {170, 190, 200}, {255, 255, 255}},
};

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

int32_t TextWidth(const char* text, int32_t scale) {
  const TWF_FONT& font = TextFont();
  int32_t width = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    const int32_t code = static_cast<uint8_t>(*p);
    if (code < font.first || code > font.last) continue;
    const uint8_t advance = font.advances[static_cast<size_t>(code - font.first)];
    if (advance != 0xFF) width += advance;
  }
  return width * scale;
}

void DrawText(ART_CANVAS& canvas, int32_t x, int32_t y, const char* text, uint8_t colour, int32_t scale) {
  const TWF_FONT& font = TextFont();
  for (const char* p = text; *p != '\0'; ++p) {
    const int32_t code = static_cast<uint8_t>(*p);
    if (code < font.first || code > font.last) continue;
    const size_t i = static_cast<size_t>(code - font.first);
    if (font.advances[i] == 0xFF) continue;
    const int32_t left = static_cast<int8_t>(font.lefts[i]);
    for (int32_t column = font.locations[i]; column < font.locations[i + 1]; ++column) {
      for (int32_t row = 0; row < font.height; ++row) {
        const uint8_t byte = font.bits[static_cast<size_t>(row) * font.bytes_per_row + column / 8];
        if ((byte & (0x80 >> (column % 8))) == 0) continue;
        const int32_t px = x + (left + column - font.locations[i]) * scale, py = y + row * scale;
        canvas.FillRect(px, py, px + scale - 1, py + scale - 1, colour);
      }
    }
    x += font.advances[i] * scale;
  }
}

// Centred text with a dark shadow one pixel below and right.
void DrawCentred(ART_CANVAS& canvas, int32_t width, int32_t y, const char* text, uint8_t colour, int32_t scale) {
  const int32_t x = (width - TextWidth(text, scale)) / 2;
  DrawText(canvas, x + 1, y + 1, text, Blue(0), scale);
  DrawText(canvas, x, y, text, colour, scale);
}

// The picture's bytes, with any pixel left untouched given the background colour.
std::vector<uint8_t> Finish(ART_CANVAS& canvas, uint8_t background) {
  ART_IMAGE image = canvas.Take();
  std::replace(image.pixels.begin(), image.pixels.end(), ART_CLEAR, background);
  return std::move(image.pixels);
}

// One frame of the leap (phase 0 to 35) at the tile's top left.
void DrawLeapFrame(ART_CANVAS& canvas, int32_t x0, int32_t y0, int32_t phase) {
  for (int32_t y = 0; y < kTileHeight; ++y) {
    const uint8_t colour = y < kWaterLine ? Blue(11 - y / 12) : Blue(5 - (y - kWaterLine) / 5);
    canvas.FillRect(x0, y0 + y, x0 + kTileWidth - 1, y0 + y, colour);
  }
  for (int32_t x = 0; x < kTileWidth; x += 16) canvas.Line(x0 + x, y0 + kWaterLine, x0 + x + 7, y0 + kWaterLine, Foam(0));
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
    canvas.FillEllipse(px, py, radius, radius, k > 4 ? Green(4) : Green(2));
  }
  // Tail fin behind the body, and the eye.
  const int32_t tail_x = x0 + static_cast<int32_t>(std::lround(cx - ux * 12));
  const int32_t tail_y = y0 + static_cast<int32_t>(std::lround(cy - uy * 12));
  if (tail_y - y0 <= kWaterLine + 2) {
    const int32_t nx = static_cast<int32_t>(std::lround(-uy * 5)), ny = static_cast<int32_t>(std::lround(ux * 5));
    canvas.FillPolygon({tail_x + static_cast<int32_t>(std::lround(ux * 3)), tail_y + static_cast<int32_t>(std::lround(uy * 3)),
                        tail_x + nx, tail_y + ny, tail_x - nx, tail_y - ny},
                       Green(1));
  }
  const int32_t eye_x = x0 + static_cast<int32_t>(std::lround(cx + ux * 7));
  const int32_t eye_y = y0 + static_cast<int32_t>(std::lround(cy + uy * 7 - 1));
  if (eye_y - y0 <= kWaterLine) canvas.Plot(eye_x, eye_y, Grey(0));
  // Rings spread where the fish left the water and where it comes back.
  if (phase < 10) canvas.Ellipse(x0 + 22, y0 + kWaterLine + 1, 4 + phase * 2, 1 + phase / 3, Foam(3 - phase / 3));
  if (phase > 28) {
    const int32_t age = phase - 28;
    canvas.Ellipse(x0 + 138, y0 + kWaterLine + 1, 3 + age * 2, 1 + age / 3, Foam(3 - age / 3));
  }
  if (phase < 3 || phase > 32) {
    const int32_t splash_x = phase < 3 ? 22 : 138;
    for (int32_t drop = -2; drop <= 2; ++drop)
      canvas.Plot(x0 + splash_x + drop * 4, y0 + kWaterLine - 3 - (2 - std::abs(drop)) * 2, Foam(3));
  }
}

// The page background: a dark blue gradient with a gold double frame and water below.
void DrawPageBackground(ART_CANVAS& canvas) {
  for (int32_t y = 0; y < CREDITS_ART_PAGE_HEIGHT; ++y)
    canvas.FillRect(0, y, CREDITS_ART_PAGE_WIDTH - 1, y, Blue(1 + y * 4 / CREDITS_ART_PAGE_HEIGHT));
  for (int32_t y = CREDITS_ART_PAGE_HEIGHT - 24; y < CREDITS_ART_PAGE_HEIGHT; ++y) {
    for (int32_t x = 0; x < CREDITS_ART_PAGE_WIDTH; ++x) {
      const int32_t wave = static_cast<int32_t>(std::lround(2 * std::sin(x / 9.0 + y / 3.0)));
      canvas.Plot(x, y, Blue(6 + (y + wave) % 3));
    }
  }
  canvas.FrameRect(0, 0, CREDITS_ART_PAGE_WIDTH - 1, CREDITS_ART_PAGE_HEIGHT - 1, Gold(5));
  canvas.FrameRect(2, 2, CREDITS_ART_PAGE_WIDTH - 3, CREDITS_ART_PAGE_HEIGHT - 3, Gold(2));
}

struct CREDIT_LINE {
  int32_t y;
  const char* text;
  int32_t kind;  // 0 heading (gold), 1 name (white), 2 title (gold, twice the size)
};

void DrawLines(ART_CANVAS& canvas, const CREDIT_LINE* lines, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const CREDIT_LINE& line = lines[i];
    const uint8_t colour = line.kind == 1 ? Grey(7) : Gold(7);
    DrawCentred(canvas, CREDITS_ART_PAGE_WIDTH, line.y, line.text, colour, line.kind == 2 ? 2 : 1);
  }
}

const CREDIT_LINE kFirstPage[] = {
    {16, "Zelko Tarnwick", 2},       {52, "Version 1.00", 1},
    {84, "Design", 0},               {100, "The Tarnwick project team", 1},
    {126, "Programming", 0},         {142, "The Tarnwick project team", 1},
    {168, "Art", 0},                 {184, "The Tarnwick project team", 1},
    {210, "Sound", 0},               {226, "The Tarnwick project team", 1},
    {252, "Testing", 0},             {268, "The Tarnwick project team", 1},
};

const CREDIT_LINE kSecondPage[] = {
    {70, "A game by", 0},            {86, "The Tarnwick project team", 1},
    {118, "Lake data and maps", 0},  {134, "The Tarnwick project team", 1},
    {166, "Special thanks", 0},      {182, "Everyone who played the test trips", 1},
    {230, "Thank you for playing", 0}, {254, "Tight lines!", 1},
};

}  // namespace

std::vector<uint8_t> CreditsTileSheetPixels() {
  ART_CANVAS canvas(CREDITS_ART_SHEET_WIDTH, CREDITS_ART_SHEET_HEIGHT);
  for (int32_t tile = 1; tile <= kTiles; ++tile) {
    const int32_t t = tile - 1;
    const int32_t phase = (tile - kFirstPlayedTile + kTiles) % kTiles;
    DrawLeapFrame(canvas, (t % kTileColumns) * kTileWidth, (t / kTileColumns) * kTileHeight, phase);
  }
  return Finish(canvas, Blue(8));
}

std::vector<uint8_t> CreditsPalette() {
  std::vector<uint8_t> rgb(768, 0);
  for (const RAMP& ramp : kRamps) {
    for (int32_t i = 0; i < ramp.count; ++i) {
      for (int32_t c = 0; c < 3; ++c) {
        const int32_t value = ramp.from[c] + (ramp.to[c] - ramp.from[c]) * i / std::max(ramp.count - 1, 1);
        rgb[static_cast<size_t>(3 * (ramp.first + i) + c)] = static_cast<uint8_t>(value);
      }
    }
  }
  static_assert(kFirstColour == 203 && kLastColour == 239, "the ramps cover the credits colours");
  return rgb;
}

std::vector<uint8_t> CreditsPagePixels(int32_t page) {
  ART_CANVAS canvas(CREDITS_ART_PAGE_WIDTH, CREDITS_ART_PAGE_HEIGHT);
  DrawPageBackground(canvas);
  if (page == 0) {
    DrawLines(canvas, kFirstPage, std::size(kFirstPage));
  } else {
    // A gold frame round the place where the window plays the animation (89..248, 3..50).
    canvas.FrameRect(87, 1, 250, 52, Gold(6));
    DrawLines(canvas, kSecondPage, std::size(kSecondPage));
  }
  return Finish(canvas, Blue(2));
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
