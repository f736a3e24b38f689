// The program's combo boxes: the command posted for a choice, after the drop-down closes.
#include "platform/window_objects/custom_combo_box.h"

namespace {

// The space key chooses in the list without closing it, so it does not complete a choice.
bool IsSpaceKey(const TOOLKIT_EVENT& event) { return event.type == DEV_KEYBOARD && (event.raw_code & 0xFF) == 0x20; }

}  // namespace

CUSTOM_COMBO_BOX::CUSTOM_COMBO_BOX(int32_t left, int32_t top, int32_t width, int32_t list_height,
                                   TOOLKIT_COMPARE_FUNCTION compare, int32_t combo_flags, int32_t object_flags,
                                   int32_t advanced_flags, int32_t command)
    : TOOLKIT_COMBO_BOX(left, top, width, list_height, compare, combo_flags, object_flags, advanced_flags),
      command(command),
      choice_pending(0) {}

int32_t CUSTOM_COMBO_BOX::HandleEvent(TOOLKIT_EVENT& event) {
  // The logical code is taken before the toolkit handles the event, so the tests below all judge
  // the same value, whatever the toolkit does with the event.
  const int32_t logical = MapEvent(event);
  bool post = false;
  // This test stands before the one that sets the flag, so a choice can be completed only by a
  // later event than the select that began it.
  if (choice_pending == 1 && logical == EVT_REDISPLAY_CURRENT) {
    choice_pending = 0;
    post = true;
  }
  if (logical == EVT_SELECT && !IsSpaceKey(event)) choice_pending = 1;
  const int32_t answer = TOOLKIT_COMBO_BOX::HandleEvent(event);
  if (logical == EVT_UP || logical == EVT_DOWN || logical == EVT_PAGE_UP || logical == EVT_PAGE_DOWN) post = true;
  // One flag gathers both reasons to post, so an event posts at most once, and only after the
  // toolkit combo box has handled it.
  if (post) ToolkitPost(command);
  return answer;
}

SETUP_COMBO_BOX::SETUP_COMBO_BOX(int32_t left, int32_t top, int32_t width, int32_t list_height,
                                 TOOLKIT_COMPARE_FUNCTION compare, int32_t combo_flags, int32_t object_flags,
                                 int32_t advanced_flags, int32_t command)
    : CUSTOM_COMBO_BOX(left, top, width, list_height, compare, combo_flags, object_flags, advanced_flags, command) {}

int32_t SETUP_COMBO_BOX::HandleEvent(TOOLKIT_EVENT& event) {
  const int32_t logical = MapEvent(event);
  if (choice_pending == 1 && logical == EVT_REDISPLAY_CURRENT) {
    choice_pending = 0;
    ToolkitPost(command);
  }
  if (logical == EVT_SELECT && !IsSpaceKey(event)) choice_pending = 1;
  // Calling the toolkit class directly skips CUSTOM_COMBO_BOX::HandleEvent, which would post for
  // the arrow and page keys.
  return TOOLKIT_COMBO_BOX::HandleEvent(event);
}
