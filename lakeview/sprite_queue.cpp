// The sprite queue and the animation slots: the overlay records, the save strip, the sprites
// composed over the water mask, and the splash sequences stepped by the clock.
#include "lakeview/sprite_queue.h"

#include <algorithm>
#include <cstring>

#include "kits/toolkit/toolkit_window_object.h"
#include "lakeview/lake_pixels.h"
#include "lakeview/scene.h"
#include "platform/ambient_device.h"
#include "platform/display_device.h"

// Corners are inclusive, so record 4, columns 88 to 93 and rows 10 to 13, is 6 x 4 pixels. Records
// 25 and 26 hold zeros here because they are filled at run time.
const SPRITE_RECORD g_overlay_sheet_records[OVERLAY_SPRITE_COUNT] = {
    {0, 0, 0, 0, 0, 0},        {48, 0, 54, 2, 51, 1},     {48, 4, 58, 6, 53, 5},      {48, 8, 64, 12, 56, 10},
    {88, 10, 93, 13, 91, 11},  {95, 10, 103, 13, 99, 11}, {88, 15, 101, 19, 95, 17},  {88, 21, 104, 26, 96, 23},
    {88, 28, 105, 32, 97, 30}, {88, 34, 94, 38, 91, 36},  {96, 34, 107, 38, 102, 36}, {88, 40, 101, 46, 94, 43},
    {88, 48, 106, 55, 96, 51}, {88, 57, 107, 66, 97, 61}, {48, 19, 59, 26, 55, 23},   {64, 18, 82, 26, 73, 22},
    {48, 28, 75, 38, 62, 33},  {48, 40, 82, 51, 64, 45},  {48, 53, 86, 66, 67, 59},   {0, 1, 14, 9, 7, 6},
    {16, 0, 41, 9, 28, 5},     {1, 11, 31, 26, 16, 18},   {0, 28, 39, 45, 20, 36},    {0, 47, 46, 66, 24, 56},
    {42, 39, 43, 40, 42, 39},  {0, 0, 0, 0, 0, 0},        {0, 0, 0, 0, 0, 0},         {59, 0, 60, 1, 59, 0},
};

// Entries 0 and 1 have 128 columns each in the save strip, the later ones 64. A sprite wider than
// its share would save its background over its neighbour's, so wide sprites belong at the head of
// the queue.
const int32_t g_sprite_save_columns[SPRITE_QUEUE_SIZE] = {0, 128, 256, 320, 384, 448, 512, 576};

namespace {

// The splash sequences: their sprites, one step each.
struct SEQUENCE {
  // Steps in use; the places of `sprites` after them are zero and not copied out.
  int32_t count;
  int32_t sprites[5];
};
// A repeated sprite is held for two steps: sequence 1 shows sprite 10 for 40 hundredths before
// sprite 11 follows.
constexpr SEQUENCE kSequences[ANIMATION_SEQUENCE_COUNT] = {
    {5, {4, 5, 6, 7, 8}}, {5, {10, 10, 11, 12, 13}}, {5, {15, 15, 16, 17, 18}}, {5, {20, 20, 21, 22, 23}},
    {3, {1, 2, 3}},
};

// The page the sprites, their masks, the save strip and the view's water mask lie on.
constexpr int32_t kSpritePage = 0;

// The port's clip excludes its right and bottom edges while PIXEL_RECT includes them, hence the -
// 1: a right edge of 640 gives 639 as the last column.
PIXEL_RECT WorkClip(DISPLAY_DEVICE& display) {
  const GFX_RECT c = display.WorkPort()->clip;
  return PIXEL_RECT{c.left, c.top, c.right - 1, c.bottom - 1};
}

// The page byte at (x, y), 0 off the page.
uint8_t PageByte(const GFX_BITMAP& page, int32_t x, int32_t y) {
  // Off the page the water mask thus reads as clear, and ComposeSprite leaves the work pixel as it
  // was.
  return x >= 0 && y >= 0 && x < page.width && y < page.height ? page.rows[y][x] : 0;
}

// The sprite painted where the view's water mask (A) is set and its own mask (B) clear,
// through the scratch place as the display's composing copy leaves it:
// scratch = sprite AND NOT (B OR NOT A), work = (work AND (B OR NOT A)) OR scratch.
void ComposeSprite(GFX_BITMAP& page, GFX_BITMAP& work, const SPRITE_ENTRY& e, int32_t mask_a_y,
                   const PIXEL_RECT& clip) {
  const int32_t w = e.x1 - e.x0 + 1, h = e.y1 - e.y0 + 1;
  for (int32_t j = 0; j < h; ++j) {
    const int32_t y = e.y0 + j;
    const bool work_row = y >= clip.top && y <= clip.bottom;
    const int32_t scratch_y = SPRITE_SCRATCH_Y + j;
    uint8_t* scratch = scratch_y < page.height ? page.rows[scratch_y] : nullptr;
    for (int32_t i = 0; i < w; ++i) {
      const int32_t x = e.x0 + i;
      const uint8_t a = PageByte(page, x, mask_a_y + j);
      const uint8_t b = PageByte(page, e.source_x + i, e.source_y + OVERLAY_MASK_OFFSET + j);
      const uint8_t s = PageByte(page, e.source_x + i, e.source_y + j);
      // Byte by byte: with a = 255 and b = 0, keep is 0 and the sprite's byte replaces the work
      // pixel; with a = 0 or b = 255, keep is 255, paint is 0 and the pixel stays. The casts cut
      // the int that ~ yields back to a byte.
      const auto keep = static_cast<uint8_t>(b | static_cast<uint8_t>(~a));
      const auto paint = static_cast<uint8_t>(s & static_cast<uint8_t>(~keep));
      // The scratch place gets its byte even where the clip hides the work pixel; it is bounded by
      // the page alone.
      if (scratch != nullptr && SPRITE_SCRATCH_X + i < page.width) scratch[SPRITE_SCRATCH_X + i] = paint;
      if (work_row && x >= clip.left && x <= clip.right) {
        uint8_t& out = work.rows[y][x];
        out = static_cast<uint8_t>((out & keep) | paint);
      }
    }
  }
}

}  // namespace

// The records go back without the sheet's place on the page, so LoadSpriteSheets must run after
// this and before anything is queued. A restore count of -1 makes the restore and show loops run
// zero times. The lure_redraw hook is left as it is.
void ResetSpriteState(SPRITE_STATE& state) {
  std::copy(std::begin(g_overlay_sheet_records), std::end(g_overlay_sheet_records), state.overlay);
  state.queue = SPRITE_QUEUE{};
  state.queue.restore_count = -1;
  state.queue.kept_count = 1;
  for (ANIMATION_SLOT& slot : state.slots) slot = ANIMATION_SLOT{};
}

// Returns the number of steps, or 0 for an unknown sequence, which leaves `sprites` untouched.
int32_t AnimationSequenceSteps(int32_t sequence, int32_t sprites[ANIMATION_MAX_STEPS]) {
  if (sequence < 0 || sequence >= ANIMATION_SEQUENCE_COUNT) return 0;
  const SEQUENCE& s = kSequences[sequence];
  std::copy(s.sprites, s.sprites + s.count, sprites);
  return s.count;
}

void QueueSprite(SCENE& scene, int32_t sprite, int32_t x, int32_t y) {
  SPRITE_QUEUE& queue = scene.lake.sprites.queue;
  if (queue.count >= SPRITE_QUEUE_SIZE || queue.count < 0 || sprite < 0 || sprite >= OVERLAY_SPRITE_COUNT) return;
  const SPRITE_RECORD& r = scene.lake.sprites.overlay[sprite];
  SPRITE_ENTRY& e = queue.entries[queue.count++];
  e.source_x = r.x0;
  e.source_y = r.y0;
  // Adding the source corner and taking off the hot spot cancels the sheet's place on the page.
  // Record 4 on the page is (308, 490)-(313, 493) with hot spot (311, 491); queued at (100, 50) it
  // covers (97, 49)-(102, 52).
  e.x0 = x + r.x0 - r.hot_x;
  e.y0 = y + r.y0 - r.hot_y;
  e.x1 = e.x0 + r.x1 - r.x0;
  e.y1 = e.y0 + r.y1 - r.y0;
}

void DrawSpriteQueue(SCENE& scene) {
  SPRITE_QUEUE& queue = scene.lake.sprites.queue;
  DISPLAY_DEVICE* display = g_program.display;
  if (queue.count <= 0 || display == nullptr) return;
  GFX_BITMAP& work = *display->WorkBitmap();
  GFX_BITMAP& page = *display->PageBitmap(kSpritePage);
  const PIXEL_RECT clip = WorkClip(*display);
  const int32_t count = std::min(queue.count, SPRITE_QUEUE_SIZE);
  // Every background is saved before the first sprite is painted. In a single loop, a sprite
  // overlapping an earlier one would save that one's pixels and later restore them as background.
  for (int32_t i = 0; i < count; ++i) {
    const SPRITE_ENTRY& e = queue.entries[i];
    const int32_t sx = g_sprite_save_columns[i];
    CopyPixels(work, e.x0, e.y0, page,
               PIXEL_RECT{sx, SPRITE_SAVE_ROW, sx + (e.x1 - e.x0), SPRITE_SAVE_ROW + (e.y1 - e.y0)}, BitmapRect(page));
  }
  // Turns a screen row into the water mask's row on the page: the viewport's top row y0 lands on
  // LAKE_VIEW_MASK_TOP. Columns need no shift.
  const int32_t mask_row = LAKE_VIEW_MASK_TOP - scene.lake.views.viewports[VIEW_LAKE].y0;
  for (int32_t i = 0; i < count; ++i) {
    const SPRITE_ENTRY& e = queue.entries[i];
    if (i == 0 && scene.lure_state.flight_active != 0) {
      // The flying lure is seen everywhere, over land and boat too.
      CopyPixelsMasked(page, e.source_x, e.source_y, e.source_x, e.source_y + OVERLAY_MASK_OFFSET, work,
                       PIXEL_RECT{e.x0, e.y0, e.x1, e.y1}, clip);
    } else {
      ComposeSprite(page, work, e, e.y0 + mask_row, clip);
    }
  }
}

void CommitSpriteQueue(SCENE& scene, TOOLKIT_WINDOW_OBJECT* window, int32_t flush) {
  SPRITE_QUEUE& queue = scene.lake.sprites.queue;
  const int32_t count = std::clamp(queue.count, 0, SPRITE_QUEUE_SIZE);
  DISPLAY_DEVICE* display = g_program.display;
  if (flush != 0 && window != nullptr && display != nullptr) {
    const TOOLKIT_RECT* clip = &window->true_region;
    // Last step's rectangles are shown too, since a sprite that moved or ended must vanish from
    // its old place.
    for (int32_t i = 0; i < queue.restore_count; ++i) {
      const int32_t* r = queue.restore[i];
      display->CopyWorkToScreen(window->screen_id, r[0], r[1], r[2], r[3], clip);
    }
    for (int32_t i = 0; i < count; ++i) {
      const SPRITE_ENTRY& e = queue.entries[i];
      display->CopyWorkToScreen(window->screen_id, e.x0, e.y0, e.x1, e.y1, clip);
    }
  }
  // Done without a flush as well: restore[i] must describe the background that DrawSpriteQueue put
  // in save column i.
  for (int32_t i = 0; i < count; ++i) {
    const SPRITE_ENTRY& e = queue.entries[i];
    const int32_t r[4] = {e.x0, e.y0, e.x1, e.y1};
    std::copy(r, r + 4, queue.restore[i]);
  }
  queue.restore_count = count;
  queue.count = 1;
}

// Must run before the next DrawSpriteQueue, which overwrites the save strip. The order of the
// rectangles does not matter, because overlapping ones were all saved from the same unpainted
// picture.
void RestoreSpriteBackgrounds(SCENE& scene) {
  SPRITE_QUEUE& queue = scene.lake.sprites.queue;
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr) return;
  GFX_BITMAP& work = *display->WorkBitmap();
  const GFX_BITMAP& page = *display->PageBitmap(kSpritePage);
  const PIXEL_RECT clip = WorkClip(*display);
  for (int32_t i = 0; i < std::min(queue.restore_count, SPRITE_QUEUE_SIZE); ++i) {
    const int32_t* r = queue.restore[i];
    CopyPixels(page, g_sprite_save_columns[i], SPRITE_SAVE_ROW, work, PIXEL_RECT{r[0], r[1], r[2], r[3]}, clip);
  }
}

// Returns the slot taken, or -1 when the sequence is unknown or all four slots are busy; a running
// animation is not displaced.
int32_t SCENE::StartAnimation(int32_t sequence, int32_t x, int32_t y, int32_t start_time) {
  int32_t sprites[ANIMATION_MAX_STEPS] = {};
  const int32_t steps = AnimationSequenceSteps(sequence, sprites);
  if (steps == 0) return -1;
  // With this marker the y passed in is ignored as well.
  if (x == ANIMATION_AT_LURE) {
    x = lure_state.screen_ix;
    y = lure_state.screen_iy;
  }
  for (int32_t i = 0; i < ANIMATION_SLOT_COUNT; ++i) {
    ANIMATION_SLOT& slot = lake.sprites.slots[i];
    if (slot.due != 0) continue;
    slot = ANIMATION_SLOT{};
    slot.sequence = sequence;
    slot.x = x;
    slot.y = y;
    slot.step_count = steps;
    for (int32_t k = 0; k < steps; ++k) {
      slot.steps[k][0] = sprites[k];
      slot.steps[k][1] = ANIMATION_STEP_TIME;
    }
    slot.sprite = slot.steps[0][0];
    slot.step = 0;
    slot.due = start_time + slot.steps[0][1];
    // A due time of 0 would read as a free slot.
    if (slot.due == 0) slot.due = 1;
    return i;
  }
  return -1;
}

void StepAnimations(SCENE& scene) {
  const int32_t now = ReadClock();
  SPRITE_STATE& sprites = scene.lake.sprites;
  // Drops the animation sprites of the previous step and keeps the head. With 2 kept entries and 4
  // busy slots the queue reaches 6 of its 8 places.
  sprites.queue.count = sprites.queue.kept_count;
  for (ANIMATION_SLOT& slot : sprites.slots) {
    // A slot due exactly now still waits for a later call.
    if (slot.due == 0 || slot.due >= now) continue;
    if (++slot.step >= slot.step_count) {
      slot.due = 0;
      continue;
    }
    slot.sprite = slot.steps[slot.step][0];
    // Counted from now and not from the missed due time, so a late call stretches the sequence and
    // skips no sprite: due at 120 but stepped at 135, the next step comes due at 155.
    slot.due = now + slot.steps[slot.step][1];
  }
  for (const ANIMATION_SLOT& slot : sprites.slots) {
    if (slot.due != 0) QueueSprite(scene, slot.sprite, slot.x, slot.y);
  }
}

void SCENE::WaitForAnimations(TOOLKIT_WINDOW_OBJECT* window) {
  // The longest sequence lasts 5 steps of 20 hundredths: past that and one more poll every
  // slot has ended, and whatever is still marked busy (a clock that stood still) is freed,
  // so the wait can never hang.
  constexpr int32_t kPollMilliseconds = 50;
  // The factor 10 turns hundredths into milliseconds: 1000 / 50 + 1 = 21 polls.
  constexpr int32_t kPolls = 5 * ANIMATION_STEP_TIME * 10 / kPollMilliseconds + 1;
  const auto busy = [this] {
    return std::any_of(std::begin(lake.sprites.slots), std::end(lake.sprites.slots),
                       [](const ANIMATION_SLOT& slot) { return slot.due != 0; });
  };
  for (int32_t poll = 0; poll < kPolls && busy(); ++poll) {
    WaitMilliseconds(kPollMilliseconds);
    StepAnimations(*this);
    // Runs after StepAnimations so that the redraw finds this poll's sprites already queued.
    if (lake.sprites.lure_redraw != nullptr) lake.sprites.lure_redraw(*this, window);
  }
  for (ANIMATION_SLOT& slot : lake.sprites.slots) slot.due = 0;
}
