// The program's vertical list: posts its command whenever the user moves or releases the
// selection, so the dialog reads the new current item when the command arrives.
#pragma once

#include <cstdint>

#include "kits/toolkit/lists/toolkit_list.h"

// Bits every program list adds to the caller's list flags.
constexpr int32_t CUSTOM_LIST_FLAGS = 0x11;

class CUSTOM_LIST : public TOOLKIT_VERTICAL_LIST {
 public:
  // A list without compare function; object flags 0x44, advanced 0, list flags | 0x11.
  CUSTOM_LIST(int32_t left, int32_t top, int32_t width, int32_t height, int32_t help_context, int32_t command,
              int32_t list_flags);

  // The toolkit list, then the command after a release or a movement key.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;

  int32_t command;  // the command posted for a change of the selection
};
