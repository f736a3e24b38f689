// The program's window: the toolkit window with fixed flags that closes an active menu bar
// before a click inside it is handled, so a click never lands under an open menu.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_window.h"

// The fixed flags every program window is built with.
constexpr int32_t CUSTOM_WINDOW_OBJECT_FLAGS = 0x44;
constexpr int32_t CUSTOM_WINDOW_ADVANCED_FLAGS = 0x40C2;

class CUSTOM_WINDOW : public UIW_WINDOW {
 public:
  // A window of (width, height) at (left, top); object flags 0x44, advanced 0x40C2, help 0.
  CUSTOM_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height);

  // Deactivates an active menu bar on a select press, then the toolkit window.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
};
