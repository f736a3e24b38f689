// The two credits pages, laid out as the credits of a game of the time: a night-blue page in
// a gold frame over the water, the title in gold, then who made which part, and on the second
// page, under the leaping fish, the free software the game stands on with each licence, all
// in the game's own fonts.
#include <algorithm>
#include <cmath>

#include "datagen/art/canvas.h"
#include "datagen/art/lettering.h"
#include "datagen/art/repeatable_math.h"
#include "datagen/fonts.h"
#include "datagen/pictures/credits_art.h"
#include "datagen/pictures/credits_ramps.h"

namespace {

constexpr int32_t kWidth = CREDITS_ART_PAGE_WIDTH, kHeight = CREDITS_ART_PAGE_HEIGHT;
// The water along the bottom of both pages.
constexpr int32_t kWaterTop = kHeight - 26;
// Where the table's names start and its licences end.
constexpr int32_t kEntryLeft = 26, kEntryRight = kWidth - 27;

const std::vector<CREDITS_LINE> kFirstPage = {
    {10, CREDITS_TITLE, "Zelko Tarnwick", ""},
    {50, CREDITS_NOTE, "Bay of Ostrel  -  Version 1.00", ""},
    {72, CREDITS_RULE, "", ""},
    {82, CREDITS_HEADING, "PROGRAMMING", ""},
    {99, CREDITS_NAME, "The Tarnwick project", ""},
    {122, CREDITS_HEADING, "PICTURES", ""},
    {139, CREDITS_NAME, "Drawn by the data-set generator", ""},
    {162, CREDITS_HEADING, "SOUNDS AND VOICES", ""},
    {179, CREDITS_NAME, "Made by the data-set generator", ""},
    {194, CREDITS_NOTE, "The voices spoken with espeak-ng", ""},
    {217, CREDITS_HEADING, "FISHING TEXTS", ""},
    {234, CREDITS_NAME, "Tips, tales and news", ""},
    {249, CREDITS_NOTE, "The Tarnwick project", ""},
    {272, CREDITS_NOTE, "Next: the software it stands on", ""},
};

const std::vector<CREDITS_LINE> kSecondPage = {
    {62, CREDITS_HEADING, "BUILT WITH FREE SOFTWARE", ""},
    {84, CREDITS_ENTRY, "SDL2", "zlib licence"},
    {102, CREDITS_ENTRY, "FreeType", "FreeType licence"},
    {120, CREDITS_ENTRY, "DejaVu fonts", "Bitstream Vera licence"},
    {138, CREDITS_ENTRY, "espeak-ng", "GNU GPL 3"},
    {156, CREDITS_ENTRY, "libpng", "libpng licence"},
    {174, CREDITS_ENTRY, "GoogleTest", "BSD 3-clause licence"},
    {192, CREDITS_ENTRY, "Google Benchmark", "Apache licence 2.0"},
    {218, CREDITS_RULE, "", ""},
    {230, CREDITS_HEADING, "Thank you for playing", ""},
    {250, CREDITS_NAME, "Tight lines!", ""},
};

// The game's fonts: FONT11 for names and notes, FONT13 for headings and the title.
const TWF_FONT& SmallFont() {
  static const TWF_FONT font = GeneratedFont(1);
  return font;
}
const TWF_FONT& LargeFont() {
  static const TWF_FONT font = GeneratedFont(2);
  return font;
}

// The night sky: a dithered gradient from the top down to the water, with a few stars.
void DrawSky(ART_CANVAS& c) {
  for (int32_t y = 0; y < kWaterTop; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) c.Shade(x, y, CREDITS_BLUE, 0.02 + 0.36 * y / kWaterTop);
  }
  for (uint32_t i = 0; i < 60; ++i) {
    const int32_t x = 6 + static_cast<int32_t>(ArtNoise(i * 2 + 1) * (kWidth - 12));
    const int32_t y = 6 + static_cast<int32_t>(ArtNoise(i * 2 + 2) * ArtNoise(i * 2 + 2) * (kWaterTop - 60));
    c.Plot(x, y, CREDITS_GREY.Entry(3 + static_cast<int32_t>(ArtNoise(i * 5 + 3) * 5)));
  }
}

// The water: waves in the blues, lit by a path of gold dashes under the middle of the page.
void DrawWater(ART_CANVAS& c) {
  for (int32_t y = kWaterTop; y < kHeight; ++y) {
    const double depth = (y - kWaterTop) / static_cast<double>(kHeight - kWaterTop);
    for (int32_t x = 0; x < kWidth; ++x) {
      const double wave = 0.5 + 0.5 * ArtSin(x / (5 + 6 * depth) + y * 1.7);
      c.Shade(x, y, CREDITS_BLUE, 0.42 + 0.2 * wave - 0.2 * depth);
      const double off = std::fabs(x + 0.5 - kWidth / 2.0) / (12 + 60 * depth);
      if (off < 1 && ArtNoise(static_cast<uint32_t>(y * 401 + (x + y * 3) / 4)) > 0.35 + 0.6 * off) {
        c.Shade(x, y, CREDITS_GOLD, 0.9 - 0.6 * off - 0.3 * depth);
      }
    }
  }
  // The horizon: a thin light line where the sky meets the water.
  for (int32_t x = 0; x < kWidth; ++x)
    c.Shade(x, kWaterTop, CREDITS_BLUE, 0.75 - 0.5 * std::fabs(x - kWidth / 2.0) / kWidth);
}

// A double gold frame with a small diamond in each corner.
void DrawFrame(ART_CANVAS& c) {
  c.FrameRect(0, 0, kWidth - 1, kHeight - 1, CREDITS_GOLD.Entry(6));
  c.FrameRect(1, 1, kWidth - 2, kHeight - 2, CREDITS_GOLD.Entry(2));
  c.FrameRect(3, 3, kWidth - 4, kHeight - 4, CREDITS_GOLD.Entry(4));
  for (const auto& [cx, cy] : {std::pair{8, 8}, {kWidth - 9, 8}, {8, kHeight - 9}, {kWidth - 9, kHeight - 9}}) {
    c.FillPolygon({cx, cy - 3, cx + 4, cy + 1, cx, cy + 5, cx - 4, cy + 1}, CREDITS_GOLD.Entry(3));
    c.FillPolygon({cx, cy - 2, cx + 2, cy, cx, cy + 2, cx - 2, cy}, CREDITS_GOLD.Entry(7));
  }
}

// A gold rule that fades out toward both ends, with a diamond in its middle.
void DrawRule(ART_CANVAS& c, int32_t y) {
  const double half = kWidth / 2.0;
  for (int32_t x = 40; x < kWidth - 40; ++x) {
    const double fade = 1 - std::fabs(x + 0.5 - half) / (half - 40);
    if (DitherThreshold(x, y) < fade * 1.4) c.Shade(x, y, CREDITS_GOLD, 0.2 + 0.6 * fade);
  }
  const int32_t cx = kWidth / 2;
  c.FillPolygon({cx, y - 3, cx + 4, y + 1, cx, y + 5, cx - 4, y + 1}, CREDITS_GOLD.Entry(6));
}

// A line in a font with a shadow one pixel below and right, as the menus of the time had it.
void DrawShadowed(ART_CANVAS& c, const TWF_FONT& font, int32_t x, int32_t y, const std::string& text, uint8_t ink) {
  DrawFontText(c, font, x + 1, y + 1, text, CREDITS_BLUE.Entry(0), 1);
  DrawFontText(c, font, x, y, text, ink, 1);
}

// The title: the large font at twice its size, filled with a gold gradient lit from above,
// outlined in the darkest blue and dropped on a shadow.
void DrawTitle(ART_CANVAS& c, int32_t y, const std::string& text) {
  const int32_t scale = 2;
  const int32_t width = FontTextWidth(LargeFont(), text, scale);
  const int32_t height = LargeFont().height * scale;
  ART_CANVAS mask(width + 8, height + 8, 0);
  DrawFontText(mask, LargeFont(), 4, 4, text, 1, scale);
  const int32_t x0 = (kWidth - width) / 2 - 4, y0 = y - 4;
  auto ink = [&](int32_t x, int32_t yy) { return mask.At(x, yy) == 1; };
  for (int32_t yy = 0; yy < mask.Height(); ++yy) {
    for (int32_t x = 0; x < mask.Width(); ++x) {
      if (ink(x, yy)) continue;
      if (ink(x - 2, yy - 2)) c.Plot(x0 + x, y0 + yy, CREDITS_BLUE.Entry(0));  // the shadow
      bool edge = false;
      for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx) edge |= ink(x + dx, yy + dy);
      if (edge) c.Plot(x0 + x, y0 + yy, CREDITS_GOLD.Entry(0));
    }
  }
  for (int32_t yy = 0; yy < mask.Height(); ++yy) {
    for (int32_t x = 0; x < mask.Width(); ++x) {
      if (!ink(x, yy)) continue;
      const double down = (yy - 4) / static_cast<double>(height);  // 0 top to 1 bottom
      // Bright at the top, a dark band under the middle, warm again toward the base.
      const double level = down < 0.5 ? 1 - 0.8 * down : 0.45 + 0.5 * (down - 0.5);
      c.Shade(x0 + x, y0 + yy, CREDITS_GOLD, level);
    }
  }
}

void DrawLines(ART_CANVAS& c, const std::vector<CREDITS_LINE>& lines) {
  for (const CREDITS_LINE& line : lines) {
    switch (line.style) {
      case CREDITS_TITLE: DrawTitle(c, line.y, line.text); break;
      case CREDITS_RULE: DrawRule(c, line.y); break;
      case CREDITS_HEADING: {
        const int32_t x = (kWidth - FontTextWidth(LargeFont(), line.text, 1)) / 2;
        DrawShadowed(c, LargeFont(), x, line.y, line.text, CREDITS_GOLD.Entry(7));
        break;
      }
      case CREDITS_NAME:
      case CREDITS_NOTE: {
        const int32_t x = (kWidth - FontTextWidth(SmallFont(), line.text, 1)) / 2;
        DrawShadowed(c, SmallFont(), x, line.y, line.text,
                     line.style == CREDITS_NAME ? CREDITS_GREY.Entry(7) : CREDITS_GREY.Entry(5));
        break;
      }
      case CREDITS_ENTRY: {
        // The name at the left, the licence at the right, dotted leaders between them.
        const int32_t name_end = kEntryLeft + FontTextWidth(SmallFont(), line.text, 1);
        const int32_t licence_x = kEntryRight - FontTextWidth(SmallFont(), line.detail, 1);
        DrawShadowed(c, SmallFont(), kEntryLeft, line.y, line.text, CREDITS_GREY.Entry(7));
        DrawShadowed(c, SmallFont(), licence_x, line.y, line.detail, CREDITS_GOLD.Entry(6));
        const int32_t dots_y = line.y + SmallFont().baseline - 1;
        for (int32_t x = name_end + 5 + (name_end + 5) % 3; x < licence_x - 4; x += 3)
          c.Plot(x, dots_y, CREDITS_GOLD.Entry(3));
        break;
      }
      default: break;
    }
  }
}

}  // namespace

const std::vector<CREDITS_LINE>& CreditsPageLines(int32_t page) { return page == 0 ? kFirstPage : kSecondPage; }

int32_t CreditsLineWidth(const CREDITS_LINE& line) {
  switch (line.style) {
    case CREDITS_TITLE: return FontTextWidth(LargeFont(), line.text, 2) + 6;
    case CREDITS_HEADING: return FontTextWidth(LargeFont(), line.text, 1) + 1;
    case CREDITS_NAME:
    case CREDITS_NOTE: return FontTextWidth(SmallFont(), line.text, 1) + 1;
    case CREDITS_ENTRY:
      return kEntryLeft + FontTextWidth(SmallFont(), line.text, 1) + 12 + FontTextWidth(SmallFont(), line.detail, 1) +
             (kWidth - kEntryRight);
    default: return 0;
  }
}

std::vector<uint8_t> CreditsPagePixels(int32_t page) {
  ART_CANVAS canvas(kWidth, kHeight, CREDITS_BLUE.Entry(1));
  DrawSky(canvas);
  DrawWater(canvas);
  if (page != 0) {
    // A gold frame round the place where the window plays the animation (89..248, 3..50).
    canvas.FillRect(87, 1, 250, 52, CREDITS_BLUE.Entry(0));
    canvas.FrameRect(87, 1, 250, 52, CREDITS_GOLD.Entry(6));
  }
  DrawFrame(canvas);
  if (page != 0) canvas.FrameRect(87, 1, 250, 52, CREDITS_GOLD.Entry(6));
  DrawLines(canvas, CreditsPageLines(page));
  return canvas.Pixels();
}
