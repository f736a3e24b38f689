// The toolkit's text caret device, as both programs add it to their event managers.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_device.h"

// The text caret: created off with the arrow image; the fields that draw it come with them.
class CURSOR_DEVICE : public TOOLKIT_DEVICE {
 public:
  // A caret device in `state` showing pointer image `image`.
  CURSOR_DEVICE(int32_t state, int32_t image) : TOOLKIT_DEVICE(DEV_CURSOR, state), image_(image) { installed = 1; }
  // Takes the state changes and pointer images sent to it.
  int32_t HandleEvent(const TOOLKIT_EVENT& event) override {
    if (event.type == DEV_STATE_OFF || event.type == DEV_STATE_ON || event.type == DEV_STATE_HIDE) state = event.type;
    if (event.type >= DEV_POINTER_FIRST && event.type <= DEV_POINTER_LAST) image_ = event.type;
    return state;
  }
  void Poll() override {}

 private:
  int32_t image_;
};
