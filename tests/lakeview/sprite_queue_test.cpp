// The sprite queue and the animation slots on a small fixture: where queued sprites land,
// the ninth ignored, sprites composed over a two-colour water mask only (the flying lure
// everywhere), the backgrounds restored exactly; the splash sequences on a clock the test
// sets, a full set of slots, and a wait that ends even when the clock stands still.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "datagen/site/lake_files.h"
#include "lakeview/lake_fixture.h"
#include "lakeview/scene.h"
#include "platform/ambient_device.h"

namespace {

std::vector<uint8_t> OneTriangleModel() {
  const std::vector<SITE_VERTEX> v = {{0, 0, 0}, {10, -1, 0}, {0, -1, 10}};
  return BuildLakeModelFile(v, {{{0, 1, 2}, 0}}, {GroundPlane(v[0], v[1], v[2])});
}

int32_t g_now = 0;
int32_t FakeClock() { return g_now; }
int32_t g_redraws = 0;

class SpriteQueueTest : public LAKE_DISPLAY_TEST {
 protected:
  void SetUp() override {
    LAKE_DISPLAY_TEST::SetUp();
    ASSERT_EQ(scene_.LoadLakeDatabase(files_.Source()), 0);
    scene_.AttachLakeView(&panel_);  // viewport top 52: view row r is mask row 1000 + r
    display_->SelectWorkBitmap();
    display_->ClipWorkBitmap(2, 81, 637, 380);
    g_now = 1000;
    SetAmbientClockSource(FakeClock);
  }
  void TearDown() override {
    SetAmbientClockSource(nullptr);
    LAKE_DISPLAY_TEST::TearDown();
  }
  GFX_BITMAP& Page0() { return *display_->PageBitmap(0); }
  GFX_BITMAP& WorkBitmap() { return *display_->WorkBitmap(); }
  static uint8_t Background(int32_t x, int32_t y) { return static_cast<uint8_t>(112 + (x * 7 + y * 3) % 80); }
  void PaintBackground() {
    for (int32_t y = 0; y < 480; ++y)
      for (int32_t x = 0; x < 640; ++x) WorkBitmap().rows[y][x] = Background(x, y);
  }
  // Sprite `n` on page 0 in colour `colour` but for its top-left pixel, transparent (0, and
  // 255 in its own mask, as a sheet's mask is made).
  void PaintSprite(int32_t n, uint8_t colour) {
    const SPRITE_RECORD& r = scene_.lake.sprites.overlay[n];
    for (int32_t y = r.y0; y <= r.y1; ++y) {
      for (int32_t x = r.x0; x <= r.x1; ++x) {
        const bool clear = x == r.x0 && y == r.y0;
        Page0().rows[y][x] = clear ? 0 : colour;
        Page0().rows[y + OVERLAY_MASK_OFFSET][x] = clear ? 255 : 0;
      }
    }
  }
  // The view's water mask: water (255) left of column `split`, land right of it.
  void PaintWaterMask(int32_t split) {
    for (int32_t y = 52; y <= 390; ++y)
      for (int32_t x = 0; x < 640; ++x) Page0().rows[1000 + y][x] = x < split ? 255 : 0;
  }

  LAKE_FILES files_{OneTriangleModel(), BuildMapFile({})};
  PANEL_WINDOW panel_{2, 81, 637, 380};
  SCENE scene_;
};

TEST_F(SpriteQueueTest, QueuedSpritesPutTheirHotSpotOnThePointAndANinthIsIgnored) {
  const struct {
    int32_t sprite, x, y;
    SPRITE_ENTRY expected;
  } cases[] = {
      {23, 300, 200, {0, 47, 276, 191, 322, 210}},
      {1, 100, 150, {48, 0, 97, 149, 103, 151}},
      {27, 10, 20, {59, 0, 10, 20, 11, 21}},
      {24, 639, 479, {42, 39, 639, 479, 640, 480}},
  };
  SPRITE_QUEUE& queue = scene_.lake.sprites.queue;
  for (const auto& c : cases) QueueSprite(scene_, c.sprite, c.x, c.y);
  ASSERT_EQ(queue.count, 4);
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(cases[i].sprite);
    const SPRITE_ENTRY& e = queue.entries[i];
    const SPRITE_ENTRY& x = cases[i].expected;
    EXPECT_EQ(std::vector<int32_t>({e.source_x, e.source_y, e.x0, e.y0, e.x1, e.y1}),
              std::vector<int32_t>({x.source_x, x.source_y, x.x0, x.y0, x.x1, x.y1}));
  }
  for (int32_t i = 4; i < SPRITE_QUEUE_SIZE; ++i) QueueSprite(scene_, 1, 10 * i, 100);
  const SPRITE_ENTRY last = queue.entries[SPRITE_QUEUE_SIZE - 1];
  QueueSprite(scene_, 23, 400, 300);
  EXPECT_EQ(queue.count, SPRITE_QUEUE_SIZE);
  EXPECT_EQ(std::memcmp(&queue.entries[SPRITE_QUEUE_SIZE - 1], &last, sizeof last), 0);
}

TEST_F(SpriteQueueTest, SpritesShowOnlyOverWaterAndRestoreTheExactBackground) {
  PaintBackground();
  PaintSprite(23, 150);
  PaintSprite(3, 160);
  PaintWaterMask(300);
  std::vector<std::vector<uint8_t>> page_before;
  for (int32_t y = 0; y < 1391; ++y) page_before.emplace_back(Page0().rows[y], Page0().rows[y] + 640);
  for (int32_t flight = 0; flight <= 1; ++flight) {
    SCOPED_TRACE(flight);
    scene_.lure_state.flight_active = flight;
    SPRITE_QUEUE& queue = scene_.lake.sprites.queue;
    queue.count = 0;
    QueueSprite(scene_, 23, 300, 200);  // (276, 191)-(322, 210), across the water's edge
    QueueSprite(scene_, 3, 300, 250);   // (292, 248)-(308, 252)
    DrawSpriteQueue(scene_);
    for (int32_t y = 180; y <= 260; ++y) {
      for (int32_t x = 260; x <= 340; ++x) {
        const bool in23 = x >= 276 && x <= 322 && y >= 191 && y <= 210 && !(x == 276 && y == 191);
        const bool in3 = x >= 292 && x <= 308 && y >= 248 && y <= 252 && !(x == 292 && y == 248);
        // The first entry flies over everything; the others, and the first otherwise, keep
        // to the water.
        const uint8_t expected = in23 && (flight != 0 || x < 300) ? 150 : in3 && x < 300 ? 160 : Background(x, y);
        ASSERT_EQ(WorkBitmap().rows[y][x], expected) << x << ", " << y;
      }
    }
    CommitSpriteQueue(scene_, nullptr, 0);
    EXPECT_EQ(queue.restore_count, 2);
    EXPECT_EQ(queue.count, 1);  // the lure stays at the head
    RestoreSpriteBackgrounds(scene_);
    for (int32_t y = 0; y < 480; ++y)
      for (int32_t x = 0; x < 640; ++x) ASSERT_EQ(WorkBitmap().rows[y][x], Background(x, y)) << x << ", " << y;
  }
  // Only the save strip (row 922 on) and the compose scratch changed on page 0.
  for (int32_t y = 0; y < 1391; ++y) {
    if ((y >= SPRITE_SAVE_ROW && y < SPRITE_SAVE_ROW + 20) || (y >= SPRITE_SCRATCH_Y && y < SPRITE_SCRATCH_Y + 20))
      continue;
    ASSERT_EQ(std::memcmp(Page0().rows[y], page_before[static_cast<size_t>(y)].data(), 640), 0) << y;
  }
}

TEST_F(SpriteQueueTest, SplashSequencesHaveTheirStepsOfTwentyHundredths) {
  const std::vector<std::vector<int32_t>> expected = {
      {4, 5, 6, 7, 8}, {10, 10, 11, 12, 13}, {15, 15, 16, 17, 18}, {20, 20, 21, 22, 23}, {1, 2, 3}};
  for (int32_t s = 0; s < ANIMATION_SEQUENCE_COUNT; ++s) {
    int32_t sprites[ANIMATION_MAX_STEPS] = {};
    const int32_t count = AnimationSequenceSteps(s, sprites);
    EXPECT_EQ(std::vector<int32_t>(sprites, sprites + count), expected[static_cast<size_t>(s)]) << s;
  }
  EXPECT_EQ(scene_.StartAnimation(ANIMATION_SEQUENCE_COUNT, 1, 1, 0), -1);
  EXPECT_EQ(scene_.StartAnimation(-1, 1, 1, 0), -1);
}

TEST_F(SpriteQueueTest, SequenceFourShowsOneTwoThreeAndFreesItsSlot) {
  SPRITE_STATE& sprites = scene_.lake.sprites;
  sprites.queue.count = 1;
  sprites.queue.kept_count = 1;
  scene_.lure_state.screen_ix = 320;
  scene_.lure_state.screen_iy = 200;
  ASSERT_EQ(scene_.StartAnimation(4, ANIMATION_AT_LURE, 0, g_now), 0);
  EXPECT_EQ(sprites.slots[0].x, 320);  // x 10000: at the lure's last screen point
  EXPECT_EQ(sprites.slots[0].y, 200);
  // Stepped every hundredth from the start time t: 1 until t + 20, 2 from t + 21 (due
  // t + 41), 3 from t + 42 (due t + 62), free at t + 63.
  const int32_t t = g_now;
  std::vector<int32_t> shown;
  for (g_now = t; g_now <= t + 70; ++g_now) {
    StepAnimations(scene_);
    const ANIMATION_SLOT& slot = sprites.slots[0];
    shown.push_back(slot.due != 0 ? slot.sprite : 0);
    ASSERT_EQ(sprites.queue.count, slot.due != 0 ? 2 : 1) << g_now - t;
    if (slot.due != 0) {
      const SPRITE_ENTRY& e = sprites.queue.entries[1];
      const SPRITE_RECORD& r = sprites.overlay[slot.sprite];
      EXPECT_EQ(e.x0, 320 + r.x0 - r.hot_x);
    }
  }
  std::vector<int32_t> expected;
  for (int32_t k = 0; k <= 70; ++k) expected.push_back(k <= 20 ? 1 : k <= 41 ? 2 : k <= 62 ? 3 : 0);
  EXPECT_EQ(shown, expected);
}

TEST_F(SpriteQueueTest, AFifthAnimationFindsNoSlotAndChangesNothing) {
  for (int32_t i = 0; i < ANIMATION_SLOT_COUNT; ++i) EXPECT_EQ(scene_.StartAnimation(i, 100 + i, 200, g_now), i);
  ANIMATION_SLOT before[ANIMATION_SLOT_COUNT];
  std::memcpy(before, scene_.lake.sprites.slots, sizeof before);
  EXPECT_EQ(scene_.StartAnimation(4, 300, 300, g_now), -1);
  EXPECT_EQ(std::memcmp(before, scene_.lake.sprites.slots, sizeof before), 0);
  // A slot that ends frees its place for the next.
  for (int32_t k = 0; k < 6; ++k) {
    g_now += 100;
    StepAnimations(scene_);
  }
  EXPECT_EQ(scene_.StartAnimation(4, 300, 300, g_now), 0);
}

TEST_F(SpriteQueueTest, WaitingForAnimationsEndsEvenWhenTheClockStandsStill) {
  // The clock never moves, so no step ever falls due: the wait still ends, its polls
  // bounded by the longest sequence, and frees the slots it leaves.
  g_redraws = 0;
  scene_.lake.sprites.lure_redraw = [](SCENE&, TOOLKIT_WINDOW_OBJECT*) { ++g_redraws; };
  ASSERT_EQ(scene_.StartAnimation(0, 100, 200, g_now), 0);
  ASSERT_EQ(scene_.StartAnimation(3, 200, 200, g_now), 1);
  scene_.WaitForAnimations(&panel_);
  for (const ANIMATION_SLOT& slot : scene_.lake.sprites.slots) EXPECT_EQ(slot.due, 0);
  // 5 steps of 20 hundredths in polls of 50 ms, and one more.
  EXPECT_EQ(g_redraws, 5 * 20 * 10 / 50 + 1);
  // With nothing busy it returns at once.
  g_redraws = 0;
  scene_.WaitForAnimations(&panel_);
  EXPECT_EQ(g_redraws, 0);
  scene_.lake.sprites.lure_redraw = nullptr;
}

}  // namespace
