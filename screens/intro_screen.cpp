// The intro screen and its picture object: the illustration from page 3, the tile
// animation from page 2, the splash from page 5 and the title baked into page 3.
#include "screens/intro_screen.h"

#include "frame/main_window.h"
#include "platform/ambient_device.h"
#include "platform/display_device.h"
#include "platform/pcx_picture.h"
#include "platform/sound_effects.h"
#include "screens/intro_input.h"
#include "screens/intro_windows.h"

// Plays the intro by copying picture pages into the work bitmap and from there to the screen. The
// screen object loads the pages when it is made and passes the two step commands to the picture
// object, which runs the tiles and splash in one and the title in the other. The animation runs
// inside its event handler, pausing through IntroWait, so an exit request can end it after the
// current frame. The title step relies on the work bitmap still holding the animation's last
// picture, and saves the result to page 3 for later redraws.
const INTRO_SPLASH_ROW g_intro_splash_rows[INTRO_SPLASH_COUNT] = {
    {0, 0, 15, 19, 318, 460},      {53, 0, 108, 19, 318, 460},     {110, 0, 165, 19, 318, 460},
    {167, 0, 216, 19, 318, 460},   {218, 0, 271, 22, 309, 457},    {273, 0, 349, 25, 297, 454},
    {351, 0, 436, 26, 289, 453},   {518, 28, 623, 60, 280, 447},   {385, 28, 516, 71, 266, 437},
    {463, 78, 616, 123, 257, 434}, {218, 28, 383, 77, 245, 430},   {258, 79, 455, 132, 228, 426},
    {0, 21, 216, 77, 216, 423},    {0, 79, 236, 138, 206, 420},    {0, 140, 256, 202, 195, 417},
    {0, 204, 321, 269, 160, 414},  {258, 134, 622, 202, 141, 411}, {0, 271, 393, 342, 127, 408},
    {0, 344, 480, 418, 84, 405},
};

namespace {

constexpr int32_t kIntroObjectFlags = 1540;
// At this pace the 20 tiles take 1000 ms and the 19 splash rows 950 ms, so with the pause between
// them the waits add up to 2050 ms.
constexpr int32_t kFrameWaitMs = 50;
constexpr int32_t kAfterTilesWaitMs = 100;
constexpr int32_t kSplashSoundRow = 4;

}  // namespace

INTRO_WINDOW::INTRO_WINDOW()
    : SCREEN_WINDOW_OBJECT(0, 0, 0, 0, kIntroObjectFlags, 0, CLASS_INTRO_WINDOW, "INTRO_WINDOW_OBJECT") {}

INTRO_WINDOW::~INTRO_WINDOW() {
  // The voice is set to -1 after the stop, so the same voice is not stopped a second time through
  // this record.
  if (g_program.intro_music_voice >= 0) {
    StopSound(g_program.intro_music_voice);
    g_program.intro_music_voice = -1;
  }
}

int32_t INTRO_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  switch (event.type) {
    case EVT_MOVED:
    case EVT_CREATE: {
      const int32_t answer = SCREEN_WINDOW_OBJECT::HandleEvent(event);
      // Without a parent there is no client area to fill, so the region stays as the base class
      // left it.
      if (parent != nullptr) {
        TOOLKIT_RECT client;
        parent->ClientRegion(&client);
        Layout(client, screen_id);
      }
      return answer;
    }
    // Returns only when the animation has finished or an exit request has cut it short.
    case CMD_INTRO_ANIMATION_STEP: RunAnimation(); return event.type;
    case CMD_INTRO_TITLE_STEP: RunTitle(); return event.type;
    default: return SCREEN_WINDOW_OBJECT::HandleEvent(event);
  }
}

void INTRO_WINDOW::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  SCREEN_WINDOW_OBJECT::Layout(parent_client, parent_screen_id);
  // The whole client area of its frameless screen, which is the whole screen; taken from the
  // client area each time, so repeated moves do not creep.
  true_region = parent_client;
}

bool INTRO_WINDOW::DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) {
  (void)event;
  (void)ccode;
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr || display->WorkBitmap() == nullptr) return false;
  // The clip is opened to the whole screen first, because a narrower one left from other drawing
  // would cut the page copy.
  display->ClipWorkBitmap(0, 0, 639, 479);
  display->CopyPageToWork(INTRO_PAGE_PICTURE, 0, 0, 0, 0, 0, 639, 479);
  CopyRegionToScreen();
  return true;
}

void INTRO_WINDOW::RunAnimation() {
  DISPLAY_DEVICE* display = g_program.display;
  ScreenPlaySound(INTRO_SOUND_TILES, 0);
  // Narrowed for the frames and opened again below. The frames are a method of their own so that
  // their early returns still come back to the line that restores the clip.
  if (display != nullptr)
    display->ClipWorkBitmap(true_region.left, true_region.top, true_region.right, true_region.bottom);
  RunFrames(display);
  if (display != nullptr) display->ClipWorkBitmap(0, 0, 639, 479);
}

void INTRO_WINDOW::RunFrames(DISPLAY_DEVICE* display) {
  // Every frame is a step of its own: an exit request stops the animation after it.
  const int32_t right = INTRO_TILE_X + INTRO_TILE_WIDTH - 1, bottom = INTRO_TILE_Y + INTRO_TILE_HEIGHT - 1;
  for (int32_t i = 0; i < INTRO_TILE_COUNT; ++i) {
    if (display != nullptr) {
      // The remainder gives the column and the quotient the row of the sheet. Tile 9 is in column
      // 2, row 1, so it is read from (162, 39).
      display->CopyPageToWork(INTRO_PAGE_TILES, INTRO_TILE_PITCH_X * (i % INTRO_TILES_PER_ROW),
                              INTRO_TILE_PITCH_Y * (i / INTRO_TILES_PER_ROW), 0, INTRO_TILE_X, INTRO_TILE_Y, right,
                              bottom);
      display->CopyWorkToScreen(screen_id, INTRO_TILE_X, INTRO_TILE_Y, right, bottom, &true_region);
    }
    // Outside the display test, so the timing and the watch for an exit request stay the same
    // without a display.
    if (IntroWait(kFrameWaitMs)) return;
  }
  if (IntroWait(kAfterTilesWaitMs)) return;
  for (int32_t row = 0; row < INTRO_SPLASH_COUNT; ++row) {
    const INTRO_SPLASH_ROW& r = g_intro_splash_rows[row];
    // The row counts from 0, and the sound starts just before its picture is shown.
    if (row == kSplashSoundRow) ScreenPlaySound(INTRO_SOUND_SPLASH, 0);
    if (display != nullptr) {
      // The table's right and bottom are exclusive but the copy wants inclusive edges. The first
      // row is 15 by 19, so it covers x 318 to 332 and y 460 to 478.
      const int32_t to_right = r.x + (r.right - r.left) - 1, to_bottom = r.y + (r.bottom - r.top) - 1;
      display->CopyPageToWork(INTRO_PAGE_SPLASH, r.left, r.top, 0, r.x, r.y, to_right, to_bottom);
      display->CopyWorkToScreen(screen_id, r.x, r.y, to_right, to_bottom, &true_region);
    }
    if (IntroWait(kFrameWaitMs)) return;
  }
}

void INTRO_WINDOW::RunTitle() {
  ScreenPlaySound(INTRO_SOUND_TITLE, 0);
  DISPLAY_DEVICE* display = g_program.display;
  // This overwrites the illustration in page 3, and does so even without a display.
  LoadPicture(INTRO_PICTURE_TITLE, 0, 640, 480, 0, 0, INTRO_PAGE_PICTURE, nullptr, 0, 0, 0);
  if (display == nullptr) return;
  const TOOLKIT_RECT& t = INTRO_TITLE_RECT;
  // Only the title's rectangle is taken from the page, so the tiles and splash around it survive
  // in the work bitmap. The whole bitmap must be saved after this copy, or page 3 would lose them.
  display->CopyPageToWork(INTRO_PAGE_PICTURE, 0, 0, 0, t.left, t.top, t.right, t.bottom);
  display->CopyWorkToScreen(screen_id, t.left, t.top, t.right, t.bottom, &true_region);
  // Later redraws show the intro as it now stands: tiles, splash and title included.
  display->CopyWorkToPage(INTRO_PAGE_PICTURE, 0, 0, 0, 0, 0, 639, 479);
}

INTRO_SCREEN::INTRO_SCREEN(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                           int32_t advanced_flags, MAIN_WINDOW* owner, int32_t animated)
    : UIW_WINDOW(left, top, width, height, object_flags, advanced_flags, 0), owner(owner), animated(animated) {
  const char* picture = animated != 0 ? INTRO_PICTURE_ANIMATED : INTRO_PICTURE_STILL;
  // The list is evaluated in order, and a failed load does not stop the next one. The still
  // version counts its two unused sheets as 0, which is no error.
  const int32_t loads[3] = {
      LoadPicture(picture, PCX_MODE_PALETTE, 640, 480, 0, 0, INTRO_PAGE_PICTURE, IntroPalette(), 1, 0, 0),
      animated != 0 ? LoadPicture(INTRO_PICTURE_TILES, 0, 640, 480, 0, 0, INTRO_PAGE_TILES, nullptr, 1, 0, 0) : 0,
      animated != 0 ? LoadPicture(INTRO_PICTURE_SPLASH, 0, 640, 480, 0, 0, INTRO_PAGE_SPLASH, nullptr, 1, 0, 0) : 0,
  };
  for (int32_t answer : loads) {
    // The first failure is kept and later ones are ignored. A constructor has no return value, so
    // whoever makes the screen must look here.
    if (answer < 0 && load_result == 0) load_result = answer;
  }
}

int32_t INTRO_SCREEN::HandleEvent(TOOLKIT_EVENT& event) {
  const int32_t type = event.type;
  // Both bounds belong to the toolkit side: 10000 and 30000 themselves still go to the base
  // window.
  if (type <= 10000 || type >= 30000) return UIW_WINDOW::HandleEvent(event);
  if (type == CMD_INTRO_ANIMATION_STEP || type == CMD_INTRO_TITLE_STEP) {
    // The picture object is attached after construction; until then the two steps are answered as
    // unhandled.
    return intro_window != nullptr ? intro_window->HandleEvent(event) : EVT_UNHANDLED;
  }
  // The results of the start menu and the trip set-up dialogs reach the main window while
  // this screen is in front of it.
  if (type >= 29000 && type <= 29999) return owner != nullptr ? owner->HandleEvent(event) : type;
  return EVT_UNHANDLED;
}
