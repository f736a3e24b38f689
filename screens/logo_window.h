// The maker's logo: a full-screen picture whose palette fades in and rotates; Enter, a
// click or Esc leave it once the rotation has run.
#pragma once

#include <cstdint>

#include "frame/command_dispatch.h"
#include "screens/dialog_window.h"

// The logo's sound, picture and palette cycle.
constexpr int32_t LOGO_SOUND = 322;
constexpr const char* LOGO_PICTURE = "ZELKO00.TWI";
constexpr int32_t LOGO_CYCLE_FIRST = 16;
constexpr int32_t LOGO_CYCLE_COUNT = 208;
constexpr int32_t LOGO_CYCLE_STEPS = 105;
constexpr int32_t LOGO_START_WAIT_MS = 250;
constexpr int32_t LOGO_STEP_WAIT_MS = 25;

class LOGO_WINDOW : public DIALOG_WINDOW {
 public:
  // The logo window; loads the picture into page 3 and its palette into the intro palette
  // buffer without showing it, and adds the picture object.
  LOGO_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags, int32_t advanced_flags,
              int32_t help_context);

  // Help is swallowed, the fade-out on leaving, Enter and Esc as the logo's commands.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;

  int32_t ready = 0;        // 1 once the rotation has run
  int32_t unused = 0;       // kept for the record's layout
  int32_t load_result = 0;  // the picture loader's answer (negative: not loaded)

 protected:
  bool HandleCommand(TOOLKIT_EVENT& event) override;

 private:
  void RunStart();
};
