// The program's vertical list, posting its command for each change of the selection.
#include "platform/window_objects/custom_list.h"

namespace {

// The logical events after which the current item may have changed.
bool MovesSelection(int32_t logical) {
  return logical == EVT_END_SELECT || (logical >= EVT_UP && logical <= EVT_RIGHT) ||
         (logical >= EVT_TOP && logical <= EVT_PAGE_DOWN);
}

}  // namespace

CUSTOM_LIST::CUSTOM_LIST(int32_t left, int32_t top, int32_t width, int32_t height, int32_t help_context,
                         int32_t command, int32_t list_flags)
    : TOOLKIT_VERTICAL_LIST(left, top, width, height, nullptr, list_flags | CUSTOM_LIST_FLAGS, 0x44, 0),
      command(command) {
  this->help_context = help_context;
}

int32_t CUSTOM_LIST::HandleEvent(TOOLKIT_EVENT& event) {
  const int32_t logical = MapEvent(event);
  const int32_t answer = TOOLKIT_VERTICAL_LIST::HandleEvent(event);
  if (MovesSelection(logical)) ToolkitPost(command);
  return answer;
}
