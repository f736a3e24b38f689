// The toolkit's one record of program-wide state.
#include "kits/toolkit/toolkit_state.h"

#include "kits/host/host.h"

TOOLKIT_STATE g_toolkit;

void ToolkitLog(const char* kind, const char* text) { Host().Log(kind, text != nullptr ? text : ""); }
