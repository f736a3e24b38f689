// Small overlay sprites (the lure, splashes, the practice ring, the line) over the finished
// lake view: each step puts back the backgrounds saved under last step's sprites, queues the
// new ones, saves what lies under them, composes them over the water only and shows just the
// changed rectangles; and the four animation slots that play the splash sequences.
#pragma once

#include <cstdint>

class SCENE;
class TOOLKIT_WINDOW_OBJECT;

// A sprite record: the source rectangle on its page and the point placed on the target.
struct SPRITE_RECORD {
  int32_t x0, y0, x1, y1, hot_x, hot_y;
};

// The overlay sprites: 28 records of the splash sheet.
constexpr int32_t OVERLAY_SPRITE_COUNT = 28;
// Where the splash sheet lies on page 0, and its mask below it.
constexpr int32_t OVERLAY_SHEET_X = 220, OVERLAY_SHEET_Y = 480;
constexpr int32_t OVERLAY_MASK_OFFSET = 221;
// The records filled at run time: the line (Part of the line drawing) and the practice ring.
constexpr int32_t OVERLAY_LINE_SPRITE = 25;
constexpr int32_t OVERLAY_RING_SPRITE = 26;
// The lure while it is out or a fish is on, and the lure in the water with nothing on.
constexpr int32_t OVERLAY_LURE_SPRITE = 24;
constexpr int32_t OVERLAY_RESTING_LURE_SPRITE = 27;
// The records in the splash sheet's own coordinates.
extern const SPRITE_RECORD g_overlay_sheet_records[OVERLAY_SPRITE_COUNT];

// Entries of the queue, and the save strip under them on page 0.
constexpr int32_t SPRITE_QUEUE_SIZE = 8;
constexpr int32_t SPRITE_SAVE_ROW = 922;
extern const int32_t g_sprite_save_columns[SPRITE_QUEUE_SIZE];
// Where sprites are composed on page 0.
constexpr int32_t SPRITE_SCRATCH_X = 350, SPRITE_SCRATCH_Y = 590;

// One queued sprite: its source on page 0 and its screen rectangle (inclusive).
struct SPRITE_ENTRY {
  int32_t source_x, source_y, x0, y0, x1, y1;
};

struct SPRITE_QUEUE {
  SPRITE_ENTRY entries[SPRITE_QUEUE_SIZE];
  int32_t count;
  int32_t restore[SPRITE_QUEUE_SIZE][4];  // last step's screen rectangles
  int32_t restore_count;                  // -1 before the first frame of a view
  int32_t kept_count;                     // entries an animation step keeps at the head (1 or 2)
};

// Animation slots, steps a sequence may hold, and the splash sequences.
constexpr int32_t ANIMATION_SLOT_COUNT = 4;
constexpr int32_t ANIMATION_MAX_STEPS = 8;
constexpr int32_t ANIMATION_SEQUENCE_COUNT = 5;
// Hundredths of a second every step of a sequence lasts.
constexpr int32_t ANIMATION_STEP_TIME = 20;
// The lure's last screen point, as StartAnimation's x.
constexpr int32_t ANIMATION_AT_LURE = 10000;

struct ANIMATION_SLOT {
  int32_t sequence, x, y;
  int32_t sprite;  // the current step's
  int32_t due;     // clock hundredths of the next step; 0 = the slot is free
  int32_t step, step_count;
  int32_t steps[ANIMATION_MAX_STEPS][2];  // sprite, duration
};

// The overlay records in page coordinates, the queue and the slots.
struct SPRITE_STATE {
  SPRITE_RECORD overlay[OVERLAY_SPRITE_COUNT];
  SPRITE_QUEUE queue;
  ANIMATION_SLOT slots[ANIMATION_SLOT_COUNT];
  // The redraw of one lure step, which WaitForAnimations runs between its polls once the
  // fishing screen provides it; null: the slots are only stepped.
  void (*lure_redraw)(SCENE& scene, TOOLKIT_WINDOW_OBJECT* window);
};

// Puts the records back in the splash sheet's coordinates and empties queue and slots.
void ResetSpriteState(SPRITE_STATE& state);
// Queues overlay sprite `sprite` with its hot spot on screen point (x, y); ignored when the
// queue is full or the sprite unknown.
void QueueSprite(SCENE& scene, int32_t sprite, int32_t x, int32_t y);
// Saves the work bitmap under every queued sprite and draws them: through the view's water
// mask and their own (the first during the cast flight through its own only).
void DrawSpriteQueue(SCENE& scene);
// With `flush` shows last step's and this step's rectangles of the window; then the queue
// becomes the next restore list and keeps its first entry.
void CommitSpriteQueue(SCENE& scene, TOOLKIT_WINDOW_OBJECT* window, int32_t flush);
// Puts last step's saved backgrounds back into the work bitmap.
void RestoreSpriteBackgrounds(SCENE& scene);
// Advances the busy slots by the clock and queues their sprites behind the kept entries.
void StepAnimations(SCENE& scene);
// The splash sequences: steps and their sprites.
int32_t AnimationSequenceSteps(int32_t sequence, int32_t sprites[ANIMATION_MAX_STEPS]);
