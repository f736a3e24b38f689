// The logo window: the picture loads hidden, CMD_LOGO_START fades it in and rotates its
// colour cycle, and only then do Enter, a click or Esc lead on to the intro.
#include "screens/logo_window.h"

#include "platform/ambient_device.h"
#include "platform/display_device.h"
#include "platform/pcx_picture.h"
#include "platform/window_objects/custom_bitmap_object.h"
#include "screens/intro_screen.h"
#include "screens/intro_windows.h"

LOGO_WINDOW::LOGO_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                         int32_t advanced_flags, int32_t help_context)
    : DIALOG_WINDOW(left, top, width, height, object_flags, advanced_flags, help_context) {
  result = CMD_LOGO_DONE;
  // A missing picture leaves a black page: the logo still runs and leads on.
  load_result =
      LoadPicture(LOGO_PICTURE, PCX_MODE_PALETTE, 640, 480, 0, 0, INTRO_PAGE_PICTURE, IntroPalette(), 1, 0, 0);
  // The whole picture, to the screen's last row and column.
  Add(new CUSTOM_BITMAP_WINDOW_OBJECT(0, 0, 640, 480, WOF_PIXEL_UNITS, INTRO_PAGE_PICTURE, 0, 0, CMD_LOGO_CONTINUE, 0));
}

int32_t LOGO_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  if (event.type == EVT_HELP) return EVT_HELP;
  if (event.type == DEV_KEYBOARD && MapEvent(event) == EVT_HELP) return EVT_HELP;
  if (event.type == EVT_NON_CURRENT && g_program.display != nullptr) {
    g_program.display->HoldPalette();
    g_program.display->FadePalette(-1, 10, 0, 256, nullptr);
  }
  if (event.type == DEV_KEYBOARD) {
    const int32_t character = event.key.character != 0 ? event.key.character : (event.raw_code & 0xFF);
    if (character == 13) {
      event.type = CMD_LOGO_CONTINUE;
    } else if (character == 27) {
      event.type = CMD_LOGO_SKIP;
    }
  }
  return DIALOG_WINDOW::HandleEvent(event);
}

bool LOGO_WINDOW::HandleCommand(TOOLKIT_EVENT& event) {
  switch (event.type) {
    case CMD_LOGO_START: RunStart(); return true;
    case CMD_LOGO_CONTINUE:
      // Input taken before the rotation has run is dropped, not kept for later.
      if (ready != 0) Close();
      return true;
    case CMD_LOGO_SKIP:
      if (ready != 0) CloseWithResult(CMD_LOGO_SKIPPED);
      return true;
    default: return false;
  }
}

void LOGO_WINDOW::RunStart() {
  ScreenPlaySound(LOGO_SOUND, 0);
  WaitMilliseconds(LOGO_START_WAIT_MS);
  DISPLAY_DEVICE* display = g_program.display;
  if (display != nullptr) {
    // One fade step makes palette writes live, so the rotation shows as it runs.
    display->FadePalette(1, 1, 0, 256, nullptr);
    display->SetPalette(0, 256, IntroPalette());
  }
  for (int32_t step = 0; step < LOGO_CYCLE_STEPS; ++step) {
    if (display != nullptr) display->RotatePalette(LOGO_CYCLE_FIRST, LOGO_CYCLE_COUNT, -1);
    WaitMilliseconds(LOGO_STEP_WAIT_MS);
  }
  ready = 1;
}
