// The program's combo box: posts its command when a choice is made. A choice from the
// drop-down list is announced once the box is redrawn as current after the list closes.
#pragma once

#include <cstdint>

#include "kits/toolkit/lists/toolkit_combo_box.h"

class CUSTOM_COMBO_BOX : public TOOLKIT_COMBO_BOX {
 public:
  // A combo box that posts `command` for a choice and for the arrow and page keys.
  CUSTOM_COMBO_BOX(int32_t left, int32_t top, int32_t width, int32_t list_height, TOOLKIT_COMPARE_FUNCTION compare,
                   int32_t combo_flags, int32_t object_flags, int32_t advanced_flags, int32_t command);

  // Tracks the pending choice around the toolkit combo box and posts the command.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;

  int32_t command;         // the command posted for a choice
  int32_t choice_pending;  // 1 from a choice in the list until the box is redrawn as current
};

// The setup program's combo box: posts only for a completed choice, before the toolkit
// combo box sees the event, and nothing for the arrow and page keys.
class SETUP_COMBO_BOX : public CUSTOM_COMBO_BOX {
 public:
  // Arguments as CUSTOM_COMBO_BOX.
  SETUP_COMBO_BOX(int32_t left, int32_t top, int32_t width, int32_t list_height, TOOLKIT_COMPARE_FUNCTION compare,
                  int32_t combo_flags, int32_t object_flags, int32_t advanced_flags, int32_t command);

  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
};
