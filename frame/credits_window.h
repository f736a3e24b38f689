// The Credits window: two credits pictures shown one after the other in a picture object,
// the second with a 36-frame logo animation stepped by the clock device's credits tick.
#pragma once

#include <cstdint>
#include <string>

#include "kits/toolkit/toolkit_window.h"

// Commands of the Credits window and its picture object.
enum : int32_t {
  CMD_CREDITS_NEXT = 25701,  // the Next button; also sent to the object to show the second picture
  CMD_CREDITS_STEP = 25702,  // one animation step, sent to the object
};

// Size of the Credits window.
constexpr int32_t CREDITS_WINDOW_WIDTH = 389;
constexpr int32_t CREDITS_WINDOW_HEIGHT = 377;
// The toolkit class id of the picture object.
constexpr int32_t WID_CREDITS_WINDOW_OBJECT = 3020;
// Picture pages: the credits picture (shared with the lake-view backdrop) and the tiles.
constexpr int32_t CREDITS_PICTURE_PAGE = 1;
constexpr int32_t CREDITS_TILE_PAGE = 5;
// Palette buffer that receives each credits picture's palette.
constexpr int32_t CREDITS_PALETTE_BUFFER = 4;
// The credits colours of that palette.
constexpr int32_t CREDITS_FIRST_COLOUR = 203;
constexpr int32_t CREDITS_COLOUR_COUNT = 37;
// The animation: frames, tile size, grid columns, steps of one cycle and the starting count.
constexpr int32_t CREDITS_FRAMES = 36;
constexpr int32_t CREDITS_TILE_WIDTH = 160;
constexpr int32_t CREDITS_TILE_HEIGHT = 48;
constexpr int32_t CREDITS_TILE_COLUMNS = 4;
constexpr int32_t CREDITS_CYCLE_LAST = 136;
constexpr int32_t CREDITS_COUNTER_START = 100;
// Where the tile goes inside the object (offsets from its true region's top left).
constexpr int32_t CREDITS_TILE_X = 89;
constexpr int32_t CREDITS_TILE_Y = 3;
// The credits pictures.
constexpr const char* CREDITS_TILES_PICTURE = "KOV-LOGO.TWI";
constexpr const char* CREDITS_FIRST_PICTURE = "ZLKCREDI.TWI";
constexpr const char* CREDITS_SECOND_PICTURE = "KOVCREDI.TWI";

class CREDITS_WINDOW_OBJECT : public TOOLKIT_WINDOW_OBJECT {
 public:
  // The picture object at (left, top) of (width, height) pixels.
  CREDITS_WINDOW_OBJECT(int32_t left, int32_t top, int32_t width, int32_t height);

  // Next and step commands, redisplays, and the true region's trim after moves.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // Fills the object with the top left of page 1; ccode CMD_CREDITS_NEXT also sets the
  // credits colours first.
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;
  // Places the object, one column wider on the left and one row taller below.
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;

  // The animation's frame counter (100 at the start, -1 to 136).
  int32_t FrameCounter() const { return frame_counter_; }

 private:
  void Step();

  int32_t frame_counter_ = CREDITS_COUNTER_START;
};

class CREDITS_WINDOW : public UIW_WINDOW {
 public:
  // The window at (left, top): loads the tiles and the first picture and sets its colours.
  CREDITS_WINDOW(int32_t left, int32_t top);

  // Next, start, tick, the restore on leaving the front and the tick's end on removal.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;

  // The picture object (owned as a child).
  CREDITS_WINDOW_OBJECT* PictureObject() const { return object_; }
  // 0 until Next was pressed once, then 1.
  int32_t NextCount() const { return next_count_; }

 private:
  void LeaveFront();

  CREDITS_WINDOW_OBJECT* object_ = nullptr;
  int32_t next_count_ = 0;
};
