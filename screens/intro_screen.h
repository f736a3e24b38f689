// The intro: the screen that holds the intro picture under the start menu, and its picture
// object with the tile animation, the splash and the title step.
#pragma once

#include <cstdint>

#include "screens/dialog_window.h"
#include "screens/screen_object.h"

class DISPLAY_DEVICE;
class MAIN_WINDOW;

// The intro's commands.
enum : int32_t {
  CMD_INTRO_ANIMATION_STEP = 10017,
  CMD_INTRO_TITLE_STEP = 10018,
};

// Sounds of the intro.
constexpr int32_t INTRO_SOUND_MUSIC = 216;
constexpr int32_t INTRO_SOUND_CLIP_1 = 10025;
constexpr int32_t INTRO_SOUND_CLIP_2 = 10001;
constexpr int32_t INTRO_SOUND_TILES = 720;
constexpr int32_t INTRO_SOUND_SPLASH = 10034;
constexpr int32_t INTRO_SOUND_TITLE = 1000;

// Pictures and pages of the intro.
constexpr const char* INTRO_PICTURE_ANIMATED = "TW-I-ILL.TWI";
constexpr const char* INTRO_PICTURE_STILL = "TW-I-FIN.TWI";
constexpr const char* INTRO_PICTURE_TILES = "TW-I-A-1.TWI";
constexpr const char* INTRO_PICTURE_SPLASH = "FISH-ANI.TWI";
constexpr const char* INTRO_PICTURE_TITLE = "TW-I-TIT.TWI";
constexpr int32_t INTRO_PAGE_PICTURE = 3;
constexpr int32_t INTRO_PAGE_TILES = 2;
constexpr int32_t INTRO_PAGE_SPLASH = 5;

// The tile animation: 20 tiles of 80 x 38 on an 81 x 39 pitch, 7 a row, shown at (283, 442).
constexpr int32_t INTRO_TILE_COUNT = 20;
constexpr int32_t INTRO_TILE_WIDTH = 80, INTRO_TILE_HEIGHT = 38;
constexpr int32_t INTRO_TILE_PITCH_X = 81, INTRO_TILE_PITCH_Y = 39, INTRO_TILES_PER_ROW = 7;
constexpr int32_t INTRO_TILE_X = 283, INTRO_TILE_Y = 442;
// The title's place on the screen (inclusive).
constexpr TOOLKIT_RECT INTRO_TITLE_RECT = {36, 50, 352, 229};

// One splash row: source rectangle (right and bottom exclusive) in page 5 and destination.
struct INTRO_SPLASH_ROW {
  int32_t left, top, right, bottom, x, y;
};
constexpr int32_t INTRO_SPLASH_COUNT = 19;
// The splash rows in the order they are shown; the fifth plays the splash sound.
extern const INTRO_SPLASH_ROW g_intro_splash_rows[INTRO_SPLASH_COUNT];

class INTRO_WINDOW : public SCREEN_WINDOW_OBJECT {
 public:
  // The picture object: fills its screen's client area.
  INTRO_WINDOW();
  // Stops the intro music.
  ~INTRO_WINDOW() override;

  // Moves and creation adjust the region; 10017 and 10018 run the animation and the title.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // The client area of its screen (the whole screen).
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;
  // Page 3 into the work bitmap, the region to the screen.
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;

 private:
  void RunAnimation();
  void RunFrames(DISPLAY_DEVICE* display);
  void RunTitle();
};

class INTRO_SCREEN : public UIW_WINDOW {
 public:
  // The screen with its owner; loads the still or (animated) the illustration with its
  // palette into the intro palette buffer, and the tile and splash sheets.
  INTRO_SCREEN(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags, int32_t advanced_flags,
               MAIN_WINDOW* owner, int32_t animated);

  // Toolkit values to the window, 10017/10018 to the picture, internal values to the owner,
  // other commands unhandled without a beep.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;

  INTRO_WINDOW* intro_window = nullptr;  // the picture object (kept by the builder)
  MAIN_WINDOW* owner;                    // the main window
  int32_t animated;                      // 1 with the animation
  int32_t load_result = 0;               // the first negative loader answer, else 0
};
