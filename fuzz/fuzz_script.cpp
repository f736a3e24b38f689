// Fuzz target of the headless script parser: any bytes as a TARNW_SCRIPT file. A script
// either parses into actions in time order, each of a known kind with its fields in range,
// or is refused with the line and the reason, and no actions.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "kits/host/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<SCRIPT_ACTION> actions;
  SCRIPT_ERROR error;
  if (!ParseScript(text, &actions, &error)) {
    if (!actions.empty() || error.line < 1 || error.reason.empty()) std::abort();
    return 0;
  }
  uint64_t time_ms = 0;
  int line = 0;
  for (const SCRIPT_ACTION& action : actions) {
    if (action.time_ms < time_ms || action.line < line || action.line < 1) std::abort();
    time_ms = action.time_ms;
    line = action.line;
    switch (action.kind) {
      case SCRIPT_MOVE:
        if (action.x < -1000000 || action.x > 1000000 || action.y < -1000000 || action.y > 1000000) std::abort();
        break;
      case SCRIPT_PRESS:
      case SCRIPT_RELEASE:
        if (action.button != HOST_BUTTON_LEFT && action.button != HOST_BUTTON_RIGHT &&
            action.button != HOST_BUTTON_MIDDLE)
          std::abort();
        break;
      case SCRIPT_SHOT:
      case SCRIPT_UNTIL:
        if (action.text.empty()) std::abort();
        break;
      case SCRIPT_KEY:
      case SCRIPT_LOG:
      case SCRIPT_CLOSE: break;
      default: std::abort();
    }
  }
  return 0;
}
