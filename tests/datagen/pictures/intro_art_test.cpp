// The generated intro pictures: the sizes the screens copy from, the logo's colour cycle,
// the splash frames, and the still intro being the illustration with the last tile, splash
// and title in it.
#include "datagen/pictures/intro_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "datagen/container_writer.h"
#include "screens/intro_screen.h"

namespace {

// True for a spray pixel among others, as in a sheet, a jet or a drop of water high over the
// surface; a ring is a line one pixel thick and has at most three spray pixels around it.
bool InSpray(const ART_CANVAS& sheet, int x, int y) {
  auto spray = [&](int px, int py) { return sheet.At(px, py) >= 186 && sheet.At(px, py) < 198; };
  if (!spray(x, y)) return false;
  int around = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) around += (dx != 0 || dy != 0) && spray(x + dx, y + dy) ? 1 : 0;
  return around >= 4;
}

const INTRO_ART& Art() {
  static const INTRO_ART art = DrawIntroArt();
  return art;
}

TEST(IntroArtTest, SheetsHoldEveryRectangleTheScreensCopy) {
  EXPECT_EQ(Art().logo.Width(), 640);
  EXPECT_EQ(Art().logo.Height(), 480);
  EXPECT_GE(Art().title.Width(), 317);
  EXPECT_GE(Art().title.Height(), 180);
  const int32_t last = INTRO_TILE_COUNT - 1;
  EXPECT_GE(Art().tiles.Width(), INTRO_TILE_PITCH_X * (INTRO_TILES_PER_ROW - 1) + INTRO_TILE_WIDTH);
  EXPECT_GE(Art().tiles.Height(), INTRO_TILE_PITCH_Y * (last / INTRO_TILES_PER_ROW) + INTRO_TILE_HEIGHT);
  ASSERT_EQ(IntroSplashFrames().size(), static_cast<size_t>(INTRO_SPLASH_COUNT));
  for (int32_t i = 0; i < INTRO_SPLASH_COUNT; ++i) {
    const INTRO_SPLASH_ROW& row = g_intro_splash_rows[i];
    const INTRO_ART_SPLASH& drawn = IntroSplashFrames()[i];
    SCOPED_TRACE(testing::Message() << "splash row " << i + 1);
    EXPECT_EQ(drawn.left, row.left);
    EXPECT_EQ(drawn.top, row.top);
    EXPECT_EQ(drawn.right, row.right);
    EXPECT_EQ(drawn.bottom, row.bottom);
    EXPECT_EQ(drawn.x, row.x);
    EXPECT_EQ(drawn.y, row.y);
    EXPECT_LE(row.right, Art().splash.Width());
    EXPECT_LE(row.bottom, Art().splash.Height());
    EXPECT_LE(row.y + row.bottom - row.top, 480);
  }
}

TEST(IntroArtTest, LogoCycleIsSeamlessAndCarriesTheBurst) {
  const std::vector<uint8_t>& p = Art().logo_palette;
  ASSERT_EQ(p.size(), 768u);
  // Neighbouring cycle entries, the last and the first included, stay close, so the
  // rotation flows without a jump.
  for (int i = 0; i < INTRO_ART_CYCLE_COUNT; ++i) {
    const int a = INTRO_ART_CYCLE_FIRST + i;
    const int b = INTRO_ART_CYCLE_FIRST + (i + 1) % INTRO_ART_CYCLE_COUNT;
    for (int k = 0; k < 3; ++k) ASSERT_LE(std::abs(p[3 * a + k] - p[3 * b + k]), 40) << "entries " << a << ", " << b;
  }
  int cycling = 0, letters = 0;
  for (uint8_t pixel : Art().logo.Pixels()) {
    if (pixel >= INTRO_ART_CYCLE_FIRST && pixel < INTRO_ART_CYCLE_FIRST + INTRO_ART_CYCLE_COUNT) ++cycling;
    if (pixel >= 224) ++letters;
  }
  EXPECT_GT(cycling, 640 * 480 / 5);
  EXPECT_GT(letters, 5000);
}

TEST(IntroArtTest, StillIsTheIllustrationWithLastTileSplashAndTitle) {
  const INTRO_ART& art = Art();
  ART_CANVAS composed = art.illustration;
  const int32_t last = INTRO_TILE_COUNT - 1;
  composed.Paste(art.tiles.Crop(INTRO_TILE_PITCH_X * (last % INTRO_TILES_PER_ROW),
                                INTRO_TILE_PITCH_Y * (last / INTRO_TILES_PER_ROW), INTRO_TILE_WIDTH, INTRO_TILE_HEIGHT),
                 INTRO_TILE_X, INTRO_TILE_Y);
  const INTRO_SPLASH_ROW& s = g_intro_splash_rows[INTRO_SPLASH_COUNT - 1];
  composed.Paste(art.splash.Crop(s.left, s.top, s.right - s.left, s.bottom - s.top), s.x, s.y);
  composed.Paste(art.title.Crop(0, 0, 317, 180), INTRO_TITLE_RECT.left, INTRO_TITLE_RECT.top);
  EXPECT_EQ(composed.Pixels(), art.finished.Pixels());
  // Each overlay really changes the picture, and nothing else differs from it.
  int changed_title = 0, changed_elsewhere = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (art.illustration.At(x, y) == art.finished.At(x, y)) continue;
      const bool in_title = x >= 36 && x <= 352 && y >= 50 && y <= 229;
      const bool in_splash = x >= s.x && x < s.x + s.right - s.left && y >= s.y;
      if (in_title) ++changed_title;
      if (!in_title && !in_splash) ++changed_elsewhere;
    }
  }
  EXPECT_GT(changed_title, 5000);
  EXPECT_EQ(changed_elsewhere, 0);
  // The tiles leave the picture's last row alone: the screen's clip never shows it.
  for (int x = 0; x < INTRO_TILE_WIDTH; ++x) {
    ASSERT_EQ(art.tiles.At(81 * (last % 7) + x, 39 * (last / 7) + INTRO_TILE_HEIGHT - 1),
              art.illustration.At(INTRO_TILE_X + x, 479));
  }
}

TEST(IntroArtTest, SplashThrowsWaterUpUnderTheFishAndEndsInCalmWater) {
  const INTRO_ART& art = Art();
  // What the screen shows before the splash: the illustration with the last ripple tile.
  ART_CANVAS scene = art.illustration;
  const int32_t last = INTRO_TILE_COUNT - 1;
  scene.Paste(art.tiles.Crop(INTRO_TILE_PITCH_X * (last % INTRO_TILES_PER_ROW),
                             INTRO_TILE_PITCH_Y * (last / INTRO_TILES_PER_ROW), INTRO_TILE_WIDTH, INTRO_TILE_HEIGHT),
              INTRO_TILE_X, INTRO_TILE_Y);
  auto inside = [](const INTRO_SPLASH_ROW& r, int x, int y) {
    return x >= r.x && x < r.x + r.right - r.left && y >= r.y && y < r.y + r.bottom - r.top;
  };
  ART_CANVAS screen = scene;
  int most_thrown_up = 0;
  for (int32_t k = 0; k < INTRO_SPLASH_COUNT; ++k) {
    SCOPED_TRACE(testing::Message() << "splash frame " << k + 1);
    const INTRO_SPLASH_ROW& r = g_intro_splash_rows[k];
    int changed_for_good = 0, thrown_up = 0, white_water = 0;
    for (int y = r.y; y < r.y + r.bottom - r.top; ++y) {
      for (int x = r.x; x < r.x + r.right - r.left; ++x) {
        const uint8_t p = art.splash.At(r.left + x - r.x, r.top + y - r.y);
        screen.Plot(x, y, p);
        if (p == scene.At(x, y)) continue;
        bool covered_later = false;
        for (int32_t j = k + 1; j < INTRO_SPLASH_COUNT; ++j) covered_later |= inside(g_intro_splash_rows[j], x, y);
        if (!covered_later && k + 1 < INTRO_SPLASH_COUNT) ++changed_for_good;
        if (y < 450 && InSpray(art.splash, r.left + x - r.x, r.top + y - r.y)) ++thrown_up;
        if (p >= 192 && p < 198) ++white_water;
      }
    }
    // A frame changes only what a later frame draws again, so nothing of it lingers.
    EXPECT_EQ(changed_for_good, 0);
    most_thrown_up = std::max(most_thrown_up, thrown_up);
    if (k + 1 == INTRO_SPLASH_COUNT) {
      // The last frame stays under the start menu: rings and a few flecks, no spray.
      EXPECT_EQ(thrown_up, 0);
      EXPECT_LT(white_water, (r.right - r.left) * (r.bottom - r.top) / 50);
    }
  }
  EXPECT_GT(most_thrown_up, 300);
  // The frames shown in order leave what the still shows.
  const INTRO_SPLASH_ROW& s = g_intro_splash_rows[INTRO_SPLASH_COUNT - 1];
  ART_CANVAS still = scene;
  still.Paste(art.splash.Crop(s.left, s.top, s.right - s.left, s.bottom - s.top), s.x, s.y);
  EXPECT_EQ(screen.Pixels(), still.Pixels());
}

TEST(IntroArtTest, PicturesAreTheSameBytesEveryRun) {
  CONTAINER_WRITER first, second;
  AddIntroPictures(first);
  AddIntroPictures(second);
  EXPECT_EQ(first.Count(), 6u);
  EXPECT_EQ(first.Build(), second.Build());
}

}  // namespace
